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
// amplitude r. Over the whole domain (docs/accuracy.md: about 1100 points per
// function), the peak error by range of each function follows, in ulp and as
// a relative error.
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
//   x < -1e8              2.6e7 ulp  4.3e-9
//   -1e8 ... -1e6         5.3e5 ulp  8.9e-11
//   -1e6 ... -1e4         1.6e4 ulp  2.6e-12
//   -1e4 ... -100         730 ulp    1.2e-13
//   -100 ... -8           21 ulp     3.4e-15
//   -8 ... 0              3.9 ulp    6.3e-16
//   |x| < 2.22e-16        1.2 ulp    1.8e-16 (of normal results; subnormal
//                                    ones are within 0.75 ulp)
//   0 ... 4               3.1 ulp    5.2e-16
//   4 ... 14.480884       0.82 ulp   1.4e-16
//   x > 14.480884         0.33 ulp   5.6e-17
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
// 30, 2.4e-13 near 104.587632. At x < 0 the peak figures below are of the
// envelope: r for x < -7, min(r, Bi(0)|x|) for -7 <= x <= -2.22e-16.
//   x < -1e8              1.5e15 ulp 0.30 of r
//   -1e8 ... -1e6         4.8e11 ulp 7.8e-5 of r
//   -1e6 ... -1e4         6.3e8 ulp  1.1e-7 of r
//   -1e4 ... -100         6.6e5 ulp  1.1e-10 of r
//   -100 ... -7           760 ulp    1.5e-13 of r
//   -7 ... 0              20 ulp     4.2e-15
//   |x| < 2.22e-16        1.3 ulp    2.2e-16 (of normal results; subnormal
//                                    ones are within 0.75 ulp)
//   0 ... 8               11 ulp     1.6e-15
//   8 ... 104.587632      1100 ulp   1.7e-13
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
