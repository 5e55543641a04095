#ifndef MORVAX7_BESSEL_J0_Y0_INTEGRALS_HPP
#define MORVAX7_BESSEL_J0_Y0_INTEGRALS_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Integrals of the Bessel functions J0 and Y0
// ===========================================================================
//
// Method: above 16 the asymptotic forms, with P and Q Chebyshev
// series in t = 512/(x*x) - 1 and the phase th = x - pi/4 formed as
// (x - 201/256) - (pi/4 - 201/256).
//
// Accuracy: large arguments: the rounded phase. The phase is only as good as
// the rounding of x - pi/4 to the spacing of doubles near x, so the
// oscillating part (amplitude sqrt(2/(pi x))) carries a relative error of
// roughly x * 4e-17: about 3e-11 at x = 1e6, 4e-3 at 1e14 and 4e-2 at 1e15.
// From 2^53 (9.007e15) on, x - 201/256 rounds back to x, the phase is off by
// pi/4 and near the upper limits the oscillating part has no correct digit.
// Over the whole domain, against 40-digit values, the largest error found per
// range of each function follows.

// bessel_j0_int(x) = integral from 0 to x of J0(t) dt.
// Definition:
//   for |x| <= 9.0072e15. It is odd, bessel_j0_int(-x) = -bessel_j0_int(x)
//   (the failure value included), and oscillates about 1 for large x.
// Method, by range of v = |x|:
//   v < 3.650024e-8        v (the next term, -v^3/12, is below the rounding).
//   v <= 16                v S(t), S a Chebyshev series in t = v*v/128 - 1.
//   v > 16, up to the limit
//                          1 - sqrt(2/(pi v)) (P cos(th)/v - Q sin(th)).
// Accuracy: on the reference table relative error below 1e-15 (largest
// 2.5e-16). Measured against 50-digit values: below 8e-16 relative for
// |x| <= 16 and 1.3e-15 up to 1000. Near the upper limit bessel_j0_int is
// still 1 to within 8.4e-9.
// Largest error found per range (docs/accuracy.md):
//   leading term: 0.667 ulp (7.4e-17 relative)
//     at x = 2.980232238223216e-08, 10576 points searched
//   chebyshev: 7.87 ulp (9e-16 relative)
//     at x = -4.151115383401877, 16789 points searched
//   asymptotic 16..1e3: 12 ulp (1.3e-15 relative)
//     at x = 258.3472669379971, 14148 points searched
//   asymptotic 1e3..1e6: 385 ulp (4.3e-14 relative)
//     at x = -269637.3918380826, 6226 points searched
//   asymptotic 1e6..1e9: 1.17e+04 ulp (1.3e-12 relative)
//     at x = -539605100.8815408, 6258 points searched
//   asymptotic 1e9..1e12: 8.63e+04 ulp (9.6e-12 relative)
//     at x = -17474763718.259556, 6226 points searched
//   asymptotic 1e12..2^53: 3.23e+07 ulp (3.6e-09 relative)
//     at x = 2270910897418602.5, 7214 points searched
//   asymptotic beyond 2^53: 5.8e+07 ulp (6.4e-09 relative)
//     at x = 9007199628343522.0, 2562 points searched
// Errors:
//   condition                 report                               returns
//   |x| > 9007200000000000.0  "BESSEL_J0_INT - Fatal error!" /     1.0 with the
//   (+-inf included)          "  Argument magnitude too large."    sign of x
//   x is NaN                  the same report                      +1.0
// +0.0 gives +0.0 and -0.0 gives -0.0.
// Example: bessel_j0_int(1.0) = 0.9197304100897602, as in the reference table.
double bessel_j0_int(double x);

// bessel_y0_int(x) = integral from 0 to x of Y0(t) dt.
// Definition:
//   for 0 <= x <= 9.007199256e15. It is negative near 0 (like
//   (2/pi) x ln x) and oscillates about 0 for large x.
// Method, by range of x:
//   x < 3.16101364e-8      (2/pi) x (ln x + gamma - ln 2 - 1), the leading
//                          terms.
//   x <= 16                (2/pi) x ((ln x + gamma - ln 2) S(t) - R(t)), S and
//                          R Chebyshev series in t = x*x/128 - 1 (S that of
//                          bessel_j0_int), the logarithm of Y0 at the origin
//                          carried explicitly.
//   x > 16, up to the limit
//                          -sqrt(2/(pi x)) (Q cos(th) + P sin(th)/x).
// Accuracy: on the reference table absolute error below 1e-15 (largest
// 6.1e-16), which is below 1e-13 relative (largest 3.8e-14 at x = 40, where
// the value is small; the relative error grows without bound near its
// zeros). Measured against 50-digit values: below 1.6e-15 absolute for
// x <= 1000. Near the upper limit bessel_y0_int is right only in being below
// about 8.4e-9 in magnitude. Its errors are of its envelope, the amplitude
// sqrt(2/(pi x)) or, for x < 2, the smaller of that and the size of the
// leading terms, (2/pi) x (1 + ln 2 - gamma - ln x). For subnormal x,
// x * (2/pi) is formed first and keeps only a subnormal's bits, while the
// result is about 470 x.
// Largest error found per range (docs/accuracy.md):
//   zero: 0 ulp (0 relative)
//     at x = 0.0, 1 point searched
//   leading terms (subnormal x): 370 ulp (0.0043 relative)
//     at x = 9.04e-322, 6425 points searched
//   leading terms: 3.07 ulp (4.4e-16 relative)
//     at x = 3.154464562735242e-08, 8705 points searched
//   chebyshev: 70.2 ulp (9.8e-15 of the envelope)
//     at x = 15.999999999619739, 19740 points searched
//   asymptotic 16..1e3: 280 ulp (3.1e-14 of the envelope)
//     at x = 652.6562988582701, 11596 points searched
//   asymptotic 1e3..1e6: 2.73e+05 ulp (3e-11 of the envelope)
//     at x = 671454.9230657495, 4635 points searched
//   asymptotic 1e6..1e9: 3.4e+08 ulp (3.8e-08 of the envelope)
//     at x = 683650597.0854278, 6193 points searched
//   asymptotic 1e9..1e12: 2.01e+10 ulp (2.2e-06 of the envelope)
//     at x = 700428937573.1726, 5191 points searched
//   asymptotic 1e12..2^53: no bound, the phase is lost (1.93e+15 ulp, 0.21 of the envelope)
//     at x = 2867460447508188.0, 5079 points searched
//   asymptotic beyond 2^53: no bound, the phase is lost (3.89e+15 ulp, 0.77 of the envelope)
//     at x = 9007199254788786.0, 1697 points searched
// Errors:
//   condition                 report                               returns
//   x < 0 (-inf included)     "BESSEL_Y0_INT - Fatal error!" /     0.0
//   or x is NaN               "  Argument X < 0."
//   x > 9007199256000000.0    "BESSEL_Y0_INT - Fatal error!" /     0.0
//   (+inf included)           "  Argument too large."
// +0.0 and -0.0 give +0.0.
// Example: bessel_y0_int(1.0) = -0.6370693766074232; the reference table gives
// -0.6370693766074231.
double bessel_y0_int(double x);

void bessel_j0_int_values(std::int32_t& cursor, double& x, double& fx);
void bessel_y0_int_values(std::int32_t& cursor, double& x, double& fx);
void bessel_j0_int(const double* x, double* y, std::size_t n);
void bessel_y0_int(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_BESSEL_J0_Y0_INTEGRALS_HPP
