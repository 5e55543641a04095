#ifndef MORVAX7_BESSEL_I0_K0_INTEGRALS_HPP
#define MORVAX7_BESSEL_I0_K0_INTEGRALS_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Integrals of the modified Bessel functions I0 and K0
// ===========================================================================

// bessel_i0_int(x) = integral from 0 to x of I0(t) dt.
// Definition:
//   for |x| <= 713.758339. It is odd, bessel_i0_int(-x) = -bessel_i0_int(x)
//   (the failure value included), and grows like e^|x| / sqrt(2 pi |x|).
//
// Method, by range of v = |x|:
//   v < 5.161914e-8        v (the next term, v^3/12, is at most 2.2e-16 of it).
//   v <= 18                v e^v S(t), S a Chebyshev series in
//                          t = (3v - 18)/(v + 18).
//   v <= 713.758339        c e^v / sqrt(2 pi v), c a Chebyshev series in
//                          t = 36/v - 1, formed as exp(ln c + (v - ln(v)/2)
//                          - ln sqrt(2 pi)) so that e^v, which overflows from
//                          709.78 on, is never formed alone. At the limit the
//                          result is about 1.43e308.
//
// Accuracy: relative error below 8e-15 on the reference table (largest at
// x = 18). The exponential passes on the rounding error of its argument, which
// grows with v: measured against 40-digit values, up to 1.3e-14 on
// 0 < v <= 18 and 1.5e-13 near v = 640.
// Largest error found per range (docs/accuracy.md):
//   leading term: 1.73 ulp (2.2e-16 relative)
//     at x = -5.1619139999999986e-08, 11647 points searched
//   chebyshev v <= 8: 17.3 ulp (2.1e-15 relative)
//     at x = 7.271272203764865, 13739 points searched
//   chebyshev 8 < v <= 18: 122 ulp (1.5e-14 relative)
//     at x = -17.487950571307397, 11502 points searched
//   exponential v <= 100: 174 ulp (2e-14 relative)
//     at x = -82.80590241472164, 11527 points searched
//   exponential 100 < v <= ln(max): 1.33e+03 ulp (1.5e-13 relative)
//     at x = 700.1044000736438, 12594 points searched
//   exponential beyond ln(max): 1.3e+03 ulp (1.5e-13 relative)
//     at x = -709.7828968019749, 4867 points searched
//
// Errors:
//   condition           report                               returns
//   |x| > 713.758339    "BESSEL_I0_INT - Fatal error!" /     1.4303506192388193e308
//   (+-inf included)    "  Argument magnitude too large."    with the sign of x
//   x is NaN            the same report                      +1.4303506192388193e308
// +0.0 gives +0.0 and -0.0 gives -0.0.
// Example: bessel_i0_int(1.0) = 1.08652109702359, as in the reference table.
double bessel_i0_int(double x);

// bessel_k0_int(x) = integral from 0 to x of K0(t) dt.
// Definition:
//   for x >= 0. It rises from 0 towards pi/2, which it reaches to double
//   precision at 36.0436534.
//
// Method, by range of x:
//   x < 4.47034836e-8      x (1 - gamma + ln 2 - ln x), the leading terms.
//   x <= 6                 x (A(t) - (ln x + gamma - ln 2) B(t)), A and B
//                          Chebyshev series in t = x*x/18 - 1; the logarithm
//                          of K0 at the origin is carried explicitly.
//   x < 36.0436534         pi/2 - c e^-x sqrt(pi/(2x)), c a Chebyshev series
//                          in t = 12/x - 1 (the tail integral from x to
//                          infinity).
//   x >= 36.0436534        pi/2 exactly (1.5707963267948966).
//
// Accuracy: relative error below 6e-15 on the reference table (largest at
// x = 5; at x = 30 the result is one unit in the last place below the
// tabulated value). The two series of the middle range cancel in part as x
// nears 6: measured against 40-digit values, up to 2.5e-14 on 4 < x <= 6,
// 6e-15 on 0 < x <= 4 (3e-16 near and below 4.47034836e-8); above 6 the
// error stays within about half a unit in the last place.
// Largest error found per range (docs/accuracy.md):
//   zero: 0 ulp (0 relative)
//     at x = 0.0, 1 point searched
//   leading terms: 1.96 ulp (2.6e-16 relative)
//     at x = 4.460645625579543e-08, 10945 points searched
//   series x <= 4: 45.1 ulp (6.4e-15 relative)
//     at x = 3.999999999977342, 15564 points searched
//   series 4 < x <= 6: 228 ulp (3.2e-14 relative)
//     at x = 5.927470409525952, 6099 points searched
//   tail: 0.776 ulp (1.1e-16 relative)
//     at x = 22.88921766443857, 17642 points searched
//   limit: 0.276 ulp (3.9e-17 relative)
//     at x = 72.52298767729863, 8768 points searched
//
// Errors:
//   condition           report                               returns
//   x < 0               "BESSEL_K0_INT - Fatal error!" /     0.0
//   (-inf included)     "  Argument X < 0."
//   x is NaN            the same report                      0.0
// +0.0 and -0.0 give 0.0; +inf gives pi/2.
// Example: bessel_k0_int(1.0) = 1.2425098486237762; the reference table gives
// 1.2425098486237782.
double bessel_k0_int(double x);
void bessel_i0_int_values(std::int32_t& cursor, double& x, double& fx);
void bessel_k0_int_values(std::int32_t& cursor, double& x, double& fx);
void bessel_i0_int(const double* x, double* y, std::size_t n);
void bessel_k0_int(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_BESSEL_I0_K0_INTEGRALS_HPP
