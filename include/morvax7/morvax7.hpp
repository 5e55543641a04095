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
//
// J_n(x) = integral from 0 to infinity of u^n * exp(-u^2 - x/u) du, for
// x >= 0 and n = 0, 1, 2; J0(0) = sqrt(pi)/2, J1(0) = 1/2, J2(0) = sqrt(pi)/4.
// J_n decreases towards 0 roughly like exp(-3*(x/2)^(2/3)).
//
// Method, by range of x:
//   x = 0 (either sign)    the value at 0.
//   0 < x < xlow           J1, J2 only (xlow = 1.11023e-16, 2.22045e-16): the
//                          value at 0, whose first-order term is below its
//                          rounding.
//   x < 1.490116e-8        the leading terms of the expansion at 0:
//                          J0 = sqrt(pi)/2 + x*(ln x - 0.1341765026477007),
//                          J1 = (1 - x*sqrt(pi) - x*x*ln x)/2,
//                          J2 = sqrt(pi)/4 - x/2 + x^3*ln x/6.
//                          J0 uses this down to the smallest positive x.
//   x <= 2                 three Chebyshev series F, G, H in t = x*x/2 - 1,
//                          combined with ln x:
//                          J0 = sqrt(pi)*F + x*(H*ln x - G),
//                          J1 = F - x*(sqrt(pi)*G + H*x*ln x),
//                          J2 = sqrt(pi)*F + x*(H*x*x*ln x - G).
//   x > 2                  with p = (x/2)^(2/3) and v = 3p, a Chebyshev series
//                          S in t = 6/v - 1 times sqrt(pi/3) * p^(n/2) *
//                          exp(-v), formed as the exponential of one sum of
//                          logarithms; 0.0 once that exponent is below
//                          -708.3964 (the result would no longer be a normal
//                          number: x above about 7257, 7300 and 7342 for J0,
//                          J1, J2), and at +inf.
//
// Accuracy: largest relative error on the reference tables 2.3e-15 (J0),
// 2.3e-15 (J1) and 2.7e-15 (J2). Elsewhere on 1 < x <= 2 up to about 6e-15
// (measured near x = 1.8), where sqrt(pi)*F and the logarithmic terms nearly
// cancel. For x > 2 the rounding of v enters the exponential, so the relative
// error grows roughly in proportion to v: measured up to 8e-15 near x = 50,
// 2e-14 at x = 1000, 2e-13 at x = 7000.
//
// Errors:
//   condition          report                                          returns
//   x < 0 or x is NaN  "ABRAMn - Fatal error!" / "  Argument X < 0."   0.0
// +inf gives 0.0 without a report.
double abram0(double x);
double abram1(double x);
double abram2(double x);
void abram0_values(std::int32_t& cursor, double& x, double& fx);
void abram1_values(std::int32_t& cursor, double& x, double& fx);
void abram2_values(std::int32_t& cursor, double& x, double& fx);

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
//
// All three are odd: f(-x) = -f(x) exactly, and +0.0 and -0.0 give zero.

// Clausen's integral
//   Cl2(x) = -(integral from 0 to x of ln|2 sin(u/2)| du),
// for |x| <= 4503600000000000 (just above 2^52). Cl2 has period 2*pi and
// Cl2(2*pi - x) = -Cl2(x); its zeros are the multiples of pi and its extremes
// +-1.01494 at pi/3 + 2*k*pi and -pi/3 + 2*k*pi.
//
// Method: v = |x| is reduced by the count n of whole periods,
// v - n*6.28125 - n*0.001935307179586477 (2*pi split into an 8-bit leading
// part and a remainder), then reflected into [0, pi] by v -> 2*pi - v with a
// change of sign. A reduced v that rounding leaves just below zero (at and
// next to multiples of 2*pi) is taken as -v with a change of sign, as Cl2 is
// odd. On [0, pi]:
//   v = 0                  0.
//   v < 2.3406689e-8       v*(1 - ln v) (leading terms).
//   otherwise              v*(S(t) - ln v), S a Chebyshev series in
//                          t = 2*v*v/pi^2 - 1 (kept at most 1).
//
// Accuracy: relative error below 1e-14 on the reference table (largest
// 9.8e-15 at x = -3, where Cl2 is small). For |x| <= 50 the absolute error
// is below about 2e-15; near the zeros at multiples of pi the relative error
// is correspondingly larger. The reduction loses accuracy as |x| grows:
// typical absolute error 1e-10 at |x| = 1e10, 1e-8 at 1e12 and 1e-6 at 1e14;
// above about 2.2e14, where n*6.28125 is no longer exact, about 0.02 at 1e15
// (up to 0.2) and 0.07 near the upper limit (up to 0.7).
// Measured against 40-digit values (docs/accuracy.md), peak error in units
// in the last place of the value up to pi/2, and of the largest |Cl2|,
// 1.0149, beyond (where Cl2 passes through zero):
//   |x| < 2.3406689e-8     1.0 ulp.
//   up to pi/2             4.3 ulp (relative 5.1e-16).
//   pi/2 to pi             4.5 ulp (absolute 1.0e-15).
//   pi to 2*pi             4.8 ulp (1.1e-15).
//   2*pi to 1e4            6.0 ulp (1.3e-15), except next to the multiples of
//                          2*pi, where the slope -ln v of Cl2 magnifies the
//                          error of the reduced v: just above one (where v may
//                          come out below zero) 29 ulp (6.5e-15), just below
//                          one 62 ulp (1.4e-14).
//   1e4 to 2.8e14          2.7e10 ulp (6.1e-6), growing like |x|.
//   2.8e14 to the limit    1.5e15 ulp (0.33), where n*6.28125 rounds.
//
// Errors:
//   condition                    report                                 returns
//   |x| > 4503600000000000,      "CLAUSEN - Warning!" /                 0.0
//   +-inf or NaN                 "  Argument magnitude too large for
//                                accurate computation."
double clausen(double x);
void clausen_values(std::int32_t& cursor, double& x, double& fx);

// Lobachevsky's function
//   L(x) = -(integral from 0 to x of ln|cos u| du),
// for |x| <= 4503599600000000. L(x + pi) = L(x) + pi*ln 2,
// L(pi - x) = pi*ln 2 - L(x), L(pi/2) = (pi/2)*ln 2; L(x) - x*ln 2 is
// periodic and bounded.
//
// Method: |x| is reduced by the count n of whole quasi-periods (a 64-bit
// integer, up to 1.43e15), |x| - n*3.140625 - n*0.0009676535897932385, and
// reflected into [0, pi/2] by x -> pi - x. Then, with y the reduced argument:
//   y < 5.11091385e-103    0 (y^3/6 would be below the smallest normal).
//   y < 4.71216091e-8      y^3/6 (leading term).
//   y <= pi/4              y^3*S1(t), S1 a Chebyshev series in
//                          t = 32*y*y/pi^2 - 1.
//   y > pi/4               (pi/2)*ln 2 - g(r), r = pi/2 - y, where
//                          g(r) = r*(1 - ln r) for r < 6.32202727e-8 and
//                          r*(S2(t) - ln r) otherwise, S2 a Chebyshev series in
//                          t = 32*r*r/pi^2 - 1.
// Finally L = pi*ln 2 - L after a reflection and L + n*pi*ln 2, with pi*ln 2
// split into 1115/512 and a remainder.
//
// Accuracy: relative error below 1e-14 on the reference table (largest
// 4.4e-16). Measured on 0 < x <= pi: below 7e-16, except from pi/4 to about
// 1.2, where the upper-quarter form cancels against (pi/2)*ln 2, and within
// a few units of the last place above pi/2, where the steep slope magnifies
// the rounding of the reflected argument: up to about 4e-15 in both. For
// large |x| the reduction's absolute error grows (up to about 0.2 near the
// upper limit) but stays below the rounding of L(x), about x*ln 2: relative
// error below 2e-16 up to 1.4e14 and below 4e-16 above.
// Measured against 40-digit values (docs/accuracy.md), peak relative error
// in units in the last place:
//   5.11091385e-103 <= |x| < 4.71216091e-8    2.1 ulp (3.5e-16).
//   up to pi/4             2.8 ulp (3.4e-16).
//   pi/4 to pi/2           25 ulp (4.0e-15) just above pi/4; within 6.3e-8
//                          below pi/2 (g(r) = r*(1 - ln r)) 0.6 ulp.
//   pi/2 to pi             7.7 ulp (1.6e-15); within 6.3e-8 above pi/2 16 ulp
//                          (3.3e-15), from the rounding of pi - x.
//   pi to 1e4              0.7 ulp (1.1e-16).
//   1e4 to 1.4e14          1.0 ulp (1.9e-16).
//   1.4e14 to the limit    2.6 ulp (3.7e-16), where n*3.140625 rounds.
//
// Errors:
//   condition                    report                                 returns
//   |x| > 4503599600000000,      "LOBACHEVSKY - Fatal error!" /         0.0
//   +-inf or NaN                 "  Argument magnitude too large."
double lobachevsky(double x);
void lobachevsky_values(std::int32_t& cursor, double& x, double& fx);

// The inverse tangent integral
//   Ti2(x) = integral from 0 to x of arctan(u)/u du,
// for every real x. Ti2(1) is Catalan's constant and
// Ti2(x) = Ti2(1/x) + (pi/2)*ln x for x > 0.
//
// Method, by range of t = |x|:
//   t < 7.4505806e-9       t (leading term).
//   t <= 1                 t*S(u), S a Chebyshev series in u = 2*t*t - 1.
//   1 < t <= 4503600000000000   (pi/2)*ln t + S(u)/t, the same series at 1/t,
//                          u = 2/(t*t) - 1.
//   t > 4503600000000000   (pi/2)*ln t (Ti2(1/t) < 1/t is below its rounding).
//
// Accuracy: relative error below 1e-14 on the reference table (largest
// 2.6e-16), and below 3e-16 from 1e-9 to 1e9.
// Measured against 40-digit values (docs/accuracy.md), peak relative error
// in units in the last place:
//   |x| < 7.4505806e-9     0.05 ulp.
//   up to 1                1.3 ulp (2.5e-16).
//   1 to 4503600000000000  1.5 ulp (2.0e-16).
//   beyond                 0.9 ulp (1.7e-16).
//
// Errors: none; no argument is rejected and nothing is reported.
// +-inf gives +-inf; NaN gives NaN.
double arctan_int(double x);
void arctan_int_values(std::int32_t& cursor, double& x, double& fx);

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
