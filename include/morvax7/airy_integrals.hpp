#ifndef MORVAX7_AIRY_INTEGRALS_HPP
#define MORVAX7_AIRY_INTEGRALS_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Integrals of the Airy functions
// ===========================================================================
//
// Definition:
//   the integrals from 0 to x of Ai and Bi, the Airy functions of the first
//   and second kind, for real x. Below z = (2/3)|x|^(3/2), the phase is
//   p = z + pi/4 and the amplitude r = sqrt(2/(3*pi*z)).
//
// Accuracy: far out in the oscillatory ranges the phase z is itself rounded,
// so the error of the oscillating part is about 2z*1.1e-16 times its
// amplitude r. Over the whole domain, against 40-digit values, the largest
// error found by range of each function follows, in ulp and as a relative
// error.
//
// Errors: +0.0 and -0.0 give themselves.

// airy_ai_int(x) = integral from 0 to x of Ai(t) dt, for
// x >= -2.727134e10. It tends to 1/3 as x -> +inf and oscillates about -2/3
// for negative x.
// Method, by range of x:
//   -2.727134e10 <= x < -8     -2/3 + r*(A4*cos(p) + A5*sin(p)/z), A4 and A5
//                              Chebyshev series in t = (4996 - 9z^2)/(900 + 9z^2).
//   -8 <= x <= -2.22045e-16    x times a Chebyshev series in t = -x/4 - 1.
//   |x| < 2.22045e-16          x*Ai(0), the leading term.
//   2.22045e-16 <= x <= 4      x times a Chebyshev series in t = x/2 - 1.
//   4 < x <= 14.480884         1/3 - S*exp(-z)/sqrt(6*pi*z), S a Chebyshev series
//                              in t = (41 - 2x^(3/2))/(2x^(3/2) + 9).
//   x > 14.480884              1/3 exactly (the distance to it, below
//                              exp(-z) = 1.11e-16, is lost in its rounding).
// Accuracy: relative error below 6e-15 on the reference table (largest
// measured 3.4e-16). Against 40-digit values at 3000 random points per
// range: for -30 < x < 0 the absolute error is below 1.3e-15 (the relative
// error below 1.9e-15); for x > 0 the relative error is below 7e-16. The
// rounded phase costs 1.4e-13 of r at x = -100 (absolute 3e-15), 1.4e-7 at
// -1e6 (absolute 2.6e-12), 1.4e-4 at -1e8 (8e-11), and close to
// -2.727134e10 up to 0.6 of r: there the oscillating part has no correct
// digit, although the result keeps an absolute error below 5e-9 (about the
// amplitude r itself).
// Largest error found per range (docs/accuracy.md):
//   asymptotic x < -1e8: 4.73e+07 ulp (7.9e-09 relative)
//     at x = -18968141989.351364, 3977 points searched
//   asymptotic -1e8..-1e6: 8.48e+05 ulp (1.4e-10 relative)
//     at x = -91223862.6542585, 3940 points searched
//   asymptotic -1e6..-1e4: 3.03e+04 ulp (5e-12 relative)
//     at x = -998532.2289490789, 3977 points searched
//   asymptotic -1e4..-100: 894 ulp (1.5e-13 relative)
//     at x = -8874.750068629164, 3975 points searched
//   asymptotic -100..-8: 33 ulp (5.5e-15 relative)
//     at x = -86.99886142577083, 9016 points searched
//   chebyshev x < 0: 3.92 ulp (6.3e-16 relative)
//     at x = -7.472319837105597, 11240 points searched
//   leading term x < 0: 1.51 ulp (1.7e-16 relative)
//     at x = -1.543824498869448e-16, 4254 points searched
//   leading term x >= 0: 1.02 ulp (1.1e-16 relative)
//     at x = 2.283088451534645e-55, 4254 points searched
//   chebyshev x > 0: 4.21 ulp (7e-16 relative)
//     at x = 3.9996294421932825, 9106 points searched
//   tail: 0.838 ulp (1.4e-16 relative)
//     at x = 4.000069881471892, 10362 points searched
//   limit: 0.333 ulp (5.6e-17 relative)
//     at x = 22.560937386559935, 5267 points searched
// Errors:
//   condition              report                           returns
//   x < -2.727134e10       "AIRY_AI_INT - Fatal error!" /   -0.6666666666666666
//   (-inf too)             "  X too negative for accurate computation."
//   x is NaN               none                             NaN
// airy_ai_int(+inf) is 1/3 (0.3333333333333333).
// Example: airy_ai_int(1.0) = 0.2363173419171098, as in the reference table.
double airy_ai_int(double x);

// airy_bi_int(x) = integral from 0 to x of Bi(t) dt, for
// -2.727134e10 <= x <= 104.587632, where it reaches 8.27e307. It grows like
// exp((2/3) x^(3/2)) and oscillates about 0 for negative x.
// Method, by range of x:
//   -2.727134e10 <= x < -7     r*(B5*cos(p)/z - B4*sin(p)), B4 and B5 Chebyshev
//                              series in t = (3644 - 9z^2)/(900 + 9z^2).
//   -7 <= x <= -2.22044604e-16 x times a Chebyshev series in t = -2x/7 - 1.
//   |x| < 2.22044604e-16       x*Bi(0), the leading term.
//   2.22044604e-16 <= x <= 8   x*exp(3x/2) times a Chebyshev series in t = x/4 - 1.
//   8 < x <= 104.587632        exp(z + ln(r*S)), S a Chebyshev series in
//                              t = 16*sqrt(8)/x^(3/2) - 1, formed as one
//                              exponential so that nothing overflows before
//                              the result does.
// Accuracy: relative error below 6e-15 on the reference table (largest
// measured 5.6e-15 at x = -8, where the integral is small). Against 40-digit
// values at 3000 random points per range: for -30 < x < 0 the absolute error
// is below 1.3e-15 (airy_bi_int has zeros there, so read its error as
// absolute); for x > 0 the relative error is below 1.8e-15 up to 8, and then
// grows with z, whose rounding passes into the exponential: 3.1e-14 up to
// 30, 2.4e-13 near 104.587632. At x < 0 the figures below are of the
// envelope: r for x < -7, min(r, Bi(0)|x|) for -7 <= x <= -2.22e-16.
// Largest error found per range (docs/accuracy.md):
//   asymptotic x < -1e8: no bound, the phase is lost (3.17e+15 ulp, 0.47 of the envelope)
//     at x = -18752934738.543793, 4175 points searched
//   asymptotic -1e8..-1e6: 8.27e+11 ulp (0.00016 of the envelope)
//     at x = -99999999.99828926, 4172 points searched
//   asymptotic -1e6..-1e4: 9.67e+08 ulp (1.7e-07 of the envelope)
//     at x = -877857.3154911022, 4170 points searched
//   asymptotic -1e4..-100: 1e+06 ulp (1.7e-10 of the envelope)
//     at x = -8580.01147398355, 4170 points searched
//   asymptotic -100..-7: 1.03e+03 ulp (1.8e-13 of the envelope)
//     at x = -87.17873291741421, 9515 points searched
//   chebyshev x < 0: 23.7 ulp (5e-15 of the envelope)
//     at x = -6.999999999993227, 11843 points searched
//   leading term x < 0: 1.23 ulp (1.4e-16 relative)
//     at x = -1.7113142972924053e-50, 4431 points searched
//   leading term x >= 0: 1.83 ulp (2e-16 relative)
//     at x = 1.801891000741341e-16, 4429 points searched
//   chebyshev x > 0: 14.3 ulp (1.7e-15 relative)
//     at x = 3.734003684735529, 9595 points searched
//   exponential: 1.85e+03 ulp (2.2e-13 relative)
//     at x = 104.58745808688307, 12126 points searched
// Errors:
//   condition              report                           returns
//   x < -2.727134e10       "AIRY_BI_INT - Warning!" /       0.0
//   (-inf too)             "  Argument is too negative for accurate computation."
//   x > 104.587632, +inf   "AIRY_BI_INT - Warning!" /       1.79e308
//   or x is NaN            "  Argument is too large for accurate computation."
// Example: airy_bi_int(1.0) = 0.8727691167380079; the reference table gives
// 0.8727691167380082.
double airy_bi_int(double x);

void airy_ai_int_values(std::int32_t& cursor, double& x, double& fx);
void airy_bi_int_values(std::int32_t& cursor, double& x, double& fx);
void airy_ai_int(const double* x, double* y, std::size_t n);
void airy_bi_int(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_AIRY_INTEGRALS_HPP
