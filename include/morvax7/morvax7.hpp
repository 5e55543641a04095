#ifndef MORVAX7_MORVAX7_HPP
#define MORVAX7_MORVAX7_HPP

// morvax7: special functions of one real argument in IEEE double precision.
//
// Each function splits its argument range into fixed intervals and uses on
// each a leading-term formula, a Chebyshev expansion (summed by cheval), an
// asymptotic expansion times elementary factors, or a limit value. Every
// function is a pure function of its argument, except that an argument
// outside its domain makes it write a three-line failure report to standard
// output (a line holding one blank, "NAME - Fatal error!" or
// "NAME - Warning!", and the reason) before it returns the fixed value stated
// in its comment.
//
// Each function NAME has a reference-table routine NAME_values holding 20
// tabulated (x, f(x)) pairs, walked with a cursor: start with cursor = 0 (or
// any negative value); each call delivers the next entry in x and fx and sets
// cursor to its number (1 to 20); after the 20th entry the next call sets
// cursor to 0 and x = fx = 0.0.

#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Debye functions
// ===========================================================================
//
// D_n(x) = (n / x^n) * integral from 0 to x of t^n / (e^t - 1) dt, for
// x >= 0 and n = 1, 2, 3, 4; D_n(0) = 1. D_n decreases from 1 towards 0 like
// n * n! * zeta(n+1) / x^n.
//
// Method, by range of x:
//   x < 2.98023e-8         1 - n*x/(2(n+1)) + n*x^2/(12(n+2)) (Maclaurin).
//   x <= 4                 Chebyshev series in t = x*x/8 - 1, minus the linear
//                          term n*x/(2(n+1)) that the series leaves out.
//   4 < x <= 35.35051      the integral to infinity, n*n!*zeta(n+1)/x^n, minus
//                          the tail (n/x^n) * integral from x to infinity, summed
//                          as a series of exp(-k*x) terms (177 terms just above 4,
//                          20 at 35.35051).
//   35.35051 < x < 708.39642  the same with the first tail term only.
//   x >= 708.39642         n*n!*zeta(n+1)/x^n alone (the tail is below its
//                          rounding).
//   D2, D3, D4: 0.0 above 2.1572317e154, 9.487163e102, 2.5826924e77 in turn,
//   where the result would underflow.
//
// Accuracy: relative error below 2e-15 on the reference table. The tail
// series steps its k*x down by repeated subtraction, which costs accuracy
// just above x = 4: up to about 3e-13 relative for D3 and 1e-12 for D4.
//
// Errors:
//   condition   report                                          returns
//   x < 0       "DEBYEn - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                            NaN
// +0.0 and -0.0 give 1.0; +inf gives 0.0.
double debye1(double x);
double debye2(double x);
double debye3(double x);
double debye4(double x);
void debye1_values(std::int32_t& cursor, double& x, double& fx);
void debye2_values(std::int32_t& cursor, double& x, double& fx);
void debye3_values(std::int32_t& cursor, double& x, double& fx);
void debye4_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Abramowitz functions
// ===========================================================================

// ===========================================================================
// Integrals of the Airy functions
// ===========================================================================
//
// airy_ai_int(x) = integral from 0 to x of Ai(t) dt,
// airy_bi_int(x) = integral from 0 to x of Bi(t) dt,
// for real x, Ai and Bi being the Airy functions of the first and second kind.
// airy_ai_int tends to 1/3 as x -> +inf and oscillates about -2/3 for
// negative x; airy_bi_int grows like exp((2/3) x^(3/2)) and oscillates about 0
// for negative x. Domain: x >= -2.727134e10 for both; x <= 104.587632 for
// airy_bi_int, where it reaches 8.27e307.
//
// Method, by range of x, with z = (2/3)|x|^(3/2), the phase p = z + pi/4 and
// the amplitude r = sqrt(2/(3*pi*z)):
//   airy_ai_int
//     -2.727134e10 <= x < -8     -2/3 + r*(A4*cos(p) + A5*sin(p)/z), A4 and A5
//                                Chebyshev series in t = (4996 - 9z^2)/(900 + 9z^2).
//     -8 <= x <= -2.22045e-16    x times a Chebyshev series in t = -x/4 - 1.
//     |x| < 2.22045e-16          x*Ai(0), the leading term.
//     2.22045e-16 <= x <= 4      x times a Chebyshev series in t = x/2 - 1.
//     4 < x <= 14.480884         1/3 - S*exp(-z)/sqrt(6*pi*z), S a Chebyshev series
//                                in t = (41 - 2x^(3/2))/(2x^(3/2) + 9).
//     x > 14.480884              1/3 exactly (the distance to it, below
//                                exp(-z) = 1.11e-16, is lost in its rounding).
//   airy_bi_int
//     -2.727134e10 <= x < -7     r*(B5*cos(p)/z - B4*sin(p)), B4 and B5 Chebyshev
//                                series in t = (3644 - 9z^2)/(900 + 9z^2).
//     -7 <= x <= -2.22044604e-16 x times a Chebyshev series in t = -2x/7 - 1.
//     |x| < 2.22044604e-16       x*Bi(0), the leading term.
//     2.22044604e-16 <= x <= 8   x*exp(3x/2) times a Chebyshev series in t = x/4 - 1.
//     8 < x <= 104.587632        exp(z + ln(r*S)), S a Chebyshev series in
//                                t = 16*sqrt(8)/x^(3/2) - 1, formed as one
//                                exponential so that nothing overflows before
//                                the result does.
//
// Accuracy: relative error below 6e-15 on the reference tables (largest
// measured: 3.4e-16 for airy_ai_int; 5.6e-15 for airy_bi_int at x = -8, where
// the integral is small). Against 40-digit values at 3000 random points per
// range: for -30 < x < 0 the absolute error is below 1.3e-15 for both
// functions (the relative error of airy_ai_int below 1.9e-15; airy_bi_int has
// zeros there, so read its error as absolute); for x > 0 the relative error
// is below 7e-16 for airy_ai_int, below 1.8e-15 for airy_bi_int up to 8, and
// then grows with z, whose rounding passes into the exponential: 3.1e-14 up
// to 30, 2.4e-13 near 104.587632.
// Far out in the oscillatory ranges the phase z is itself rounded, so the
// error of the oscillating part is about 2z*1.1e-16 times its amplitude r:
// 1.4e-13 of r at x = -100 (absolute 3e-15), 1.4e-7 at -1e6 (absolute 2.6e-12),
// 1.4e-4 at -1e8 (8e-11), and close to -2.727134e10 up to 0.6 of r: there the
// oscillating part has no correct digit, although the result keeps an absolute
// error below 5e-9 (about the amplitude r itself).
// Over the whole domain (docs/accuracy.md: about 1100 points per function),
// peak error in ulp and as a relative error; for airy_bi_int at x < 0 both
// are of the envelope: r for x < -7, min(r, Bi(0)|x|) for -7 <= x <= -2.22e-16.
//   airy_ai_int                                   airy_bi_int
//   x < -1e8          2.6e7 ulp  4.3e-9           1.5e15 ulp 0.30 of r
//   -1e8 ... -1e6     5.3e5 ulp  8.9e-11          4.8e11 ulp 7.8e-5 of r
//   -1e6 ... -1e4     1.6e4 ulp  2.6e-12          6.3e8 ulp  1.1e-7 of r
//   -1e4 ... -100     730 ulp    1.2e-13          6.6e5 ulp  1.1e-10 of r
//   -100 ... -8 (-7)  21 ulp     3.4e-15          760 ulp    1.5e-13 of r
//   -8 (-7) ... 0     3.9 ulp    6.3e-16          20 ulp     4.2e-15
//   |x| < 2.22e-16    1.2 ulp    1.8e-16          1.3 ulp    2.2e-16
//   0 ... 4 (8)       3.1 ulp    5.2e-16          11 ulp     1.6e-15
//   4 ... 14.480884   0.82 ulp   1.4e-16
//   x > 14.480884     0.33 ulp   5.6e-17
//   8 ... 104.587632                              1100 ulp   1.7e-13
// (bounds in parentheses are those of airy_bi_int; for |x| < 2.22e-16 the
// relative errors are of normal results, subnormal ones are within 0.75 ulp.)
//
// Errors:
//   function     condition              report (second and third line)   returns
//   airy_ai_int  x < -2.727134e10       "AIRY_AI_INT - Fatal error!"     -0.6666666666666666
//                (-inf too)             "  X too negative for accurate computation."
//   airy_bi_int  x < -2.727134e10       "AIRY_BI_INT - Warning!"         0.0
//                (-inf too)             "  Argument is too negative for accurate computation."
//   airy_bi_int  x > 104.587632, +inf   "AIRY_BI_INT - Warning!"         1.79e308
//                or x is NaN            "  Argument is too large for accurate computation."
//   airy_ai_int  x is NaN               none                             NaN
// airy_ai_int(+inf) is 1/3 (0.3333333333333333). +0.0 and -0.0 give
// themselves, for both functions.
double airy_ai_int(double x);
double airy_bi_int(double x);
void airy_ai_int_values(std::int32_t& cursor, double& x, double& fx);
void airy_bi_int_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Modified Airy functions Gi and Hi
// ===========================================================================

// ===========================================================================
// Clausen, Lobachevsky and inverse tangent integrals
// ===========================================================================

// ===========================================================================
// Integrals of the modified Bessel functions I0 and K0
// ===========================================================================

// ===========================================================================
// Integrals of the Bessel functions J0 and Y0
// ===========================================================================

// ===========================================================================
// Struve functions H0 and H1
// ===========================================================================

// ===========================================================================
// Modified Struve functions and I - L differences
// ===========================================================================
//
// Modified Struve functions of orders 0 and 1, and their differences from the
// modified Bessel functions of the first kind I0 and I1:
//
//   L0(x)         = (2/pi)  * integral from 0 to pi/2 of sinh(x cos t) dt
//   L1(x)         = (2x/pi) * integral from 0 to pi/2 of sin^2(t) sinh(x cos t) dt
//   I0(x) - L0(x) = (2/pi)  * integral from 0 to pi/2 of e^(-x cos t) dt        (x >= 0)
//   I1(x) - L1(x) = (2x/pi) * integral from 0 to pi/2 of sin^2(t) e^(-x cos t) dt  (x >= 0)
//
// L0 is odd and L1 even; both grow like e^|x| / sqrt(2 pi |x|). I0 - L0 falls
// from 1 at 0 like 2/(pi x); I1 - L1 rises from 0 towards 2/pi.
//
// Method, by range of v = |x| (struve_l0, struve_l1) or of x (i0ml0, i1ml1):
//   struve_l0
//     v < 4.4703484e-8       (2/pi) v, with the sign of x.
//     v <= 16                e^v * (2/pi) v * a Chebyshev series in (4v - 24)/(v + 24).
//     v > 16                 I0 - (I0 - L0). I0 = e^B, B = v + ln c1 - ln sqrt(2 pi)
//                            - (ln v)/2, with c1 a Chebyshev series in (v - 28)/(4 - v)
//                            (1 above 2.5220158e17); B is tested against ln 1.797693e308
//                            before e^B is formed. I0 - L0 = (2/(pi v)) c2, with c2 a
//                            Chebyshev series in (800 - v^2)/(v^2 + 288) (1 above
//                            519823030).
//   struve_l1
//     v <= 3.3354714e-154    0.0 (the leading term would be subnormal).
//     v < 5.7711949e-8       v^2 / (3 pi/2).
//     v <= 16                e^v * v^2/(3 pi/2) * a Chebyshev series in (4v - 24)/(v + 24).
//     v > 16                 I1 - (I1 - L1) as for L0: c1 in (v - 30)/(2 - v) (1 above
//                            2.7021597e17); I1 - L1 = (2/pi) c2, c2 in (800 - v^2)/(v^2 + 288)
//                            (1 above 519823025).
//   i0ml0
//     x < 1.11022303e-16     1.0.
//     x <= 16                a Chebyshev series in (6x - 40)/(x + 40).
//     x <= 1898125300        (2/pi)/x times the series c2 of struve_l0.
//     x > 1898125300         2/(pi x), the limit.
//   i1ml1
//     x < 2.22044605e-16     x/2.
//     x <= 16                x/2 times a Chebyshev series in (6x - 40)/(x + 40).
//     x <= 1898125300        2/pi times the series c2 of struve_l1.
//     x > 1898125300         2/pi (0.6366197723675814), the limit.
//
// Accuracy: relative error below 1e-14 on the reference tables (largest:
// struve_l0 6.4e-15 at x = -70; struve_l1 3.2e-15, and 1.8e-14 at x = 16, the
// end of its first series; i0ml0 5.2e-16; i1ml1 3.5e-16). Above 16, L0 and L1
// are formed as e^B, so the rounding of B costs about |x| * 1e-16 relative:
// 5e-14 at |x| = 713.
//
// Errors:
//   function   condition                       report                          returns
//   struve_l0  |x| >= 713.9869084688961        "STRUVE_L0 - Fatal error!" /    1.797693e308 with
//              (B > ln xmax), +-inf or NaN     "  Argument would cause         the sign of x
//                                              overflow."                      (+ for NaN)
//   struve_l1  |x| >= 713.9876097434702,       "STRUVE_L1 - Fatal error!" /    1.797693e308
//              or +-inf                        "  Argument would cause
//                                              overflow."
//   i0ml0      x < 0 (also -inf)               "I0ML0 - Fatal error!" /        0.0
//                                              "  Argument X < 0."
//   i1ml1      x < 0 (also -inf)               "I1ML1 - Fatal error!" /        0.0
//                                              "  Argument X < 0."
// Without a report, a NaN argument gives 0.0 from struve_l1, NaN from i0ml0
// and 2/pi from i1ml1; +inf gives 0.0 from i0ml0 and 2/pi from i1ml1.
// struve_l0(-0.0) is -0.0; i0ml0(-0.0) is 1.0.
double struve_l0(double x);
double struve_l1(double x);
double i0ml0(double x);
double i1ml1(double x);
void struve_l0_values(std::int32_t& cursor, double& x, double& fx);
void struve_l1_values(std::int32_t& cursor, double& x, double& fx);
void i0ml0_values(std::int32_t& cursor, double& x, double& fx);
void i1ml1_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Synchrotron radiation functions
// ===========================================================================

// ===========================================================================
// Transport integrals
// ===========================================================================

// ===========================================================================
// Exponential, Goodwin-Staton and Stromgren integrals
// ===========================================================================

}  // namespace morvax7

#endif  // MORVAX7_MORVAX7_HPP
