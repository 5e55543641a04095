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
// Measured against 40-digit values (docs/accuracy.md), peak error in ulp
// (relative error) by range:
//                   D1            D2            D3            D4
//   Maclaurin       1.3 (1.4e-16) 1.0 (1.1e-16) 1.2 (1.3e-16) 1.0 (1.2e-16)
//   Chebyshev       6.6 (9.1e-16) 11 (1.3e-15)  11 (1.3e-15)  12 (2.2e-15)
//   tail series     8.6 (1.5e-15) 381 (4.7e-14) 1119 (1.9e-13) 3984 (6.2e-13)
//   first tail term 1.6 (1.9e-16) 1.9 (2.3e-16) 2.4 (2.9e-16) 2.4 (4.7e-16)
//   limit           1.4 (2.4e-16) 1.2 (2.3e-16) 1.9 (3.0e-16) 4.6 (5.3e-16)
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
// 2.3e-15 (J1) and 2.7e-15 (J2). Over the whole domain, against 40-digit
// values, the peak error per range in ulp (and relative), J0 / J1 / J2:
//   x = 0               0.35 / 0 / 0.35 ulp
//   0 < x < xlow        J1 1.8 ulp (2.0e-16), J2 2.4 ulp (2.9e-16), at xlow:
//                       the first-order term dropped there is 1.8 and 2 ulp
//   x < 1.490116e-8     2.3 / 1.5 / 1.8 ulp (2.9e-16 / 1.7e-16 / 2.2e-16),
//                       near 1.49e-8, from the x^2 term the formulas leave out
//   x <= 2              65 / 59 / 39 ulp (8.4e-15 / 6.6e-15 / 6.4e-15)
//   x > 2               2500 / 2700 / 2600 ulp (3.0e-13 / 3.0e-13 / 3.3e-13)
// On 1 < x <= 2, sqrt(pi)*F and the logarithmic terms nearly cancel (J0 by a
// factor of about 40 at x = 2): up to 4.0e-15 on 1 < x <= 1.5 and the figures
// above on 1.5 < x <= 2 (near x = 1.9 to 2). For x > 2 the rounding of v
// enters the exponential, so the relative error grows roughly in proportion
// to v (about 3e-16 * v): measured up to 6e-15 for x <= 50, 1.8e-14 for
// x <= 200, 6e-14 for x <= 1000 and 3.3e-13 near the cut-off.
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
//
// Gi(x) = (1/pi) * integral from 0 to infinity of sin(u^3/3 + x*u) du,
// Hi(x) = (1/pi) * integral from 0 to infinity of exp(-u^3/3 + x*u) du,
// solutions of y'' - x*y = -1/pi (Gi) and y'' - x*y = 1/pi (Hi), with
// Gi + Hi = Bi, the Airy function of the second kind; Gi(0) = Bi(0)/3 and
// Hi(0) = 2*Bi(0)/3. Below, z is
// (2/3)*|x|^(3/2) and A = 1/(sqrt(pi) * (-x)^(1/4)) is the amplitude of the
// oscillation for x < 0. Both take any double.
//
// airy_gi, by range of x:
//   x < -(208063.8307^2) = -4.3290557645558e10
//                          rejected: there (-x)^(3/2) reaches 2^53 and the
//                          phase z is no longer held to a fraction of a radian.
//   x <= -2097152          Gi = Bi - Hi, with Bi from its leading terms
//                          A*(cos(z + pi/4) + (5/72)*sin(z + pi/4)/z) and
//                          Hi = -S/(pi*x), S a Chebyshev series in
//                          t = (x^3 + 1200)/(176 - x^3).
//   x < -8                 the same with Bi's two amplitudes as Chebyshev
//                          series in t = -1 - 1024/x^3.
//   x <= -2.22045e-16      Chebyshev series in t = -(x + 4)/4.
//   |x| < 2.22045e-16      Gi(0) = 0.20497554248200026.
//   x <= 7                 Chebyshev series in t = (9x - 28)/(x + 28).
//   x <= 208063.8307       (1/(pi*x)) times a Chebyshev series in
//                          t = (1200 - x^3)/(x^3 + 514).
//   x <= 1.4274e307        1/(pi*x), the leading term of (1/(pi*x)) *
//                          (1 + 2/x^3 + ...).
//   x > 1.4274e307         0.0: 1/(pi*x) is at the foot of the normal range
//                          there (2.23e-308 at 1.4274e307; subnormal from
//                          1.4306e307 on), and is flushed to zero.
//
// airy_hi, by range of x:
//   x < -1.4274e307        0.0, flushed to zero as Gi above 1.4274e307.
//   x < -208063.831        -1/(pi*x), the leading term of -(1/(pi*x)) *
//                          (1 + 2/x^3 + ...).
//   x < -8                 -(1/(pi*x)) times a Chebyshev series in
//                          t = (x^3 + 1200)/(176 - x^3).
//   x <= -2.220446e-16     Chebyshev series in t = (4x + 12)/(x - 12).
//   |x| < 2.220446e-16     Hi(0) = 0.4099510849640005.
//   x <= 7                 exp(1.5*x) times a Chebyshev series in t = 2x/7 - 1.
//   x <= 104.4175          Hi = Bi - Gi: B*exp(z)/(sqrt(pi)*x^(1/4)), formed as
//                          one exponential, with B a Chebyshev series in
//                          t = 2*sqrt(343/x^3) - 1, minus Gi as in airy_gi.
//   x > 104.4175           rejected: Hi would overflow (Hi(104.4175) is
//                          1.485e308).
//
// Accuracy (u = 2^-53), measured against the defining integrals evaluated to
// 40 digits: on the reference tables the relative error is below 5e-15 (at
// most 4.8e-15 for Gi, at x = -13, and 3.6e-15 for Hi, at x = 10).
//   Gi, -8 <= x < 0        absolute error below 1.4e-16.
//   Gi, x >= 0             relative error below 6e-16.
//   Gi, x < -8             the phase z is rounded to a double, so the
//                          absolute error grows like 3*u*z*A: 1.3e-14*A for
//                          x >= -20, 5e-12*A near -1000, 3.4e-7*A near
//                          -2.1e6, 0.1*A near -1e10. Near the lower rejection
//                          limit the phase is off by a radian or more and the
//                          oscillating part has few or no correct digits. (Gi
//                          has zeros here, so no relative bound holds.)
//   Hi, x <= 7             relative error below 1.4e-15.
//   Hi, x > 7              the rounding of the exponent z carries into the
//                          result: relative error about 3*u*z, 5e-15 at
//                          x = 10, 5e-14 at 40, 1.5e-13 near 104.
//   The leading terms from 208063.8307 (Gi) and below -208063.831 (Hi) are
//   correct to 4e-16 relative, down to the flush to 0.0.
// Over the whole domain, against 40-digit values (1048 points for Gi, 788 for
// Hi), the peak error per range in ulp, and as a relative error. For Gi
// below -8 both are taken against the amplitude A; on -8 <= x < 0 against
// sqrt(Ai^2 + Bi^2), the size of Gi's oscillation there (0.71 at 0, A at -8):
//   Gi  -4.329e10 <= x < -1e8     5.1e15 ulp (0.89*A), at the rejection limit
//       -1e8 <= x <= -2097152     7.3e11 ulp (1.1e-4*A)
//       -2097152 < x < -1e4       2.1e9 ulp (2.5e-7*A)
//       -1e4 <= x < -100          8.3e5 ulp (1.0e-10*A)
//       -100 <= x < -8            851 ulp (1.3e-13*A); across all five the
//                                 error is 1.8 to 2.3 times u*z*A
//       -8 <= x <= -2.22045e-16   2.5 ulp (3.8e-16; 1.4e-16 absolute)
//       |x| < 2.22045e-16         1.6 ulp (2.2e-16)
//       2.22045e-16 <= x <= 7     3.8 ulp (5.6e-16)
//       7 < x <= 208063.8307      3.3 ulp (4.5e-16)
//       208063.8307 < x <= 1.4274e307
//                                 1.0 ulp (1.5e-16)
//   Hi  -1.4274e307 <= x < -208063.831
//                                 2.5 ulp (3.5e-16), next to -208063.831
//       -208063.831 <= x < -8     2.3 ulp (3.0e-16)
//       -8 <= x <= -2.220446e-16  4.6 ulp (7.9e-16)
//       |x| < 2.220446e-16        1.6 ulp (2.2e-16)
//       2.220446e-16 <= x <= 7    9.2 ulp (1.3e-15)
//       7 < x <= 104.4175         1084 ulp (1.5e-13)
//
// Errors:
//   function  condition                 report                       returns
//   airy_gi   x < -(208063.8307^2)      "AIRY_GI - Fatal error!" /   0.0
//                                       "  Argument too negative for
//                                       accurate computation."
//   airy_hi   x > 104.4175 or x is NaN  "AIRY_HI - Fatal error!" /   1.79e308
//                                       "  Argument too large."
// airy_gi: NaN gives NaN without a report, +inf gives 0.0 and -inf the
// report and 0.0. airy_hi: -inf gives 0.0, +inf the report and 1.79e308.
// +0.0 and -0.0 give Gi(0) and Hi(0).
double airy_gi(double x);
double airy_hi(double x);
void airy_gi_values(std::int32_t& cursor, double& x, double& fx);
void airy_hi_values(std::int32_t& cursor, double& x, double& fx);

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
//
// bessel_i0_int(x) = integral from 0 to x of I0(t) dt, for |x| <= 713.758339.
// It is odd, bessel_i0_int(-x) = -bessel_i0_int(x) (the failure value
// included), and grows like e^|x| / sqrt(2 pi |x|).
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
// Over the whole domain, against 40-digit values (tests/data), the largest
// error by range of v, in ulp (relative):
//   v < 5.161914e-8     1.7 (2.2e-16), at the threshold, where the v^3/12
//                       left out is 1.7 ulp of v
//   v <= 8              15 (1.8e-15)
//   8 < v <= 18         82 (1.3e-14), growing towards 18, where the series
//                       sums to 5e-3 from coefficients near 0.4
//   18 < v <= 100       119 (1.7e-14)
//   100 < v <= 709.78   986 (1.3e-13), near v = 701
//   709.78 < v          1020 (1.4e-13), up to the limit 713.758339, where e^v
//                       alone would overflow
//
// Errors:
//   condition           report                               returns
//   |x| > 713.758339    "BESSEL_I0_INT - Fatal error!" /     1.4303506192388193e308
//   (+-inf included)    "  Argument magnitude too large."    with the sign of x
//   x is NaN            the same report                      +1.4303506192388193e308
// +0.0 gives +0.0 and -0.0 gives -0.0.
double bessel_i0_int(double x);

// bessel_k0_int(x) = integral from 0 to x of K0(t) dt, for x >= 0. It rises
// from 0 towards pi/2, which it reaches to double precision at 36.0436534.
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
// Over the whole domain, against 40-digit values (tests/data), the largest
// error by range, in ulp (relative):
//   x = 0               0
//   x < 4.47034836e-8   1.6 (2.0e-16 for normal x), at the threshold
//   x <= 4              32 (4.5e-15)
//   4 < x <= 6          135 (1.9e-14), near x = 5.9
//   6 < x < 36.0436534  0.77 (1.1e-16)
//   x >= 36.0436534     0.28 (3.9e-17), +inf included: the rounding of pi/2
//
// Errors:
//   condition           report                               returns
//   x < 0               "BESSEL_K0_INT - Fatal error!" /     0.0
//   (-inf included)     "  Argument X < 0."
//   x is NaN            the same report                      0.0
// +0.0 and -0.0 give 0.0; +inf gives pi/2.
double bessel_k0_int(double x);
void bessel_i0_int_values(std::int32_t& cursor, double& x, double& fx);
void bessel_k0_int_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Integrals of the Bessel functions J0 and Y0
// ===========================================================================
//
// bessel_j0_int(x) = integral from 0 to x of J0(t) dt, for |x| <= 9.0072e15.
// It is odd, bessel_j0_int(-x) = -bessel_j0_int(x) (the failure value
// included), and oscillates about 1 for large x.
//
// bessel_y0_int(x) = integral from 0 to x of Y0(t) dt, for
// 0 <= x <= 9.007199256e15. It is negative near 0 (like (2/pi) x ln x) and
// oscillates about 0 for large x.
//
// Method, by range (v = |x| for bessel_j0_int):
//   v < 3.650024e-8        j0: v (the next term, -v^3/12, is below the rounding).
//   x < 3.16101364e-8      y0: (2/pi) x (ln x + gamma - ln 2 - 1), the leading
//                          terms.
//   up to 16               Chebyshev series in t = x*x/128 - 1: j0 is x S(t);
//                          y0 is (2/pi) x ((ln x + gamma - ln 2) S(t) - R(t)),
//                          the logarithm of Y0 at the origin carried
//                          explicitly and multiplying the same S.
//   above 16, up to the limits
//                          j0: 1 - sqrt(2/(pi x)) (P cos(th)/x - Q sin(th)),
//                          y0:   - sqrt(2/(pi x)) (Q cos(th) + P sin(th)/x),
//                          P and Q Chebyshev series in t = 512/(x*x) - 1 and
//                          the phase th = x - pi/4 formed as
//                          (x - 201/256) - (pi/4 - 201/256).
//
// Accuracy: on the reference tables, j0 relative error below 1e-15 (largest
// 2.5e-16); y0 absolute error below 1e-15 (largest 6.1e-16), which is below
// 1e-13 relative (largest 3.8e-14 at x = 40, where the value is small; the
// relative error of y0 grows without bound near its zeros). Measured against
// 50-digit values: j0 below 8e-16 relative for |x| <= 16 and 1.3e-15 up to
// 1000; y0 below 1.6e-15 absolute for x <= 1000.
// Over the whole domain, against 40-digit values, the peak error per range:
// j0 in ulp of the value (and relative); y0 in ulp of its envelope (and as a
// fraction of it), the amplitude sqrt(2/(pi x)) or, for x < 2, the smaller of
// that and the size of the leading terms, (2/pi) x (1 + ln 2 - gamma - ln x):
//   j0, |x| < 3.650024e-8     0.61 ulp (1.1e-16)
//   j0, |x| <= 16             6.3 ulp (7.5e-16)
//   j0, 16 < |x| <= 1e3       10 ulp (1.3e-15)
//   j0, 1e3 < |x| <= 1e6      340 ulp (3.9e-14)
//   j0, 1e6 < |x| <= 1e9      9500 ulp (1.1e-12)
//   j0, 1e9 < |x| <= 1e12     6.8e4 ulp (9.4e-12)
//   j0, 1e12 < |x| <= 2^53    2.3e7 ulp (3.3e-9)
//   j0, beyond 2^53           5.7e7 ulp (6.4e-9)
//   y0, x = 0                 exact
//   y0, x subnormal           360 ulp of the smallest subnormal: x * (2/pi)
//                             is formed first and keeps only a subnormal's
//                             bits, while the result is about 470 x
//   y0, x < 3.16101364e-8     2.0 ulp (2.8e-16)
//   y0, x <= 16               45 ulp (5.7e-15; absolute 1.3e-15)
//   y0, 16 < x <= 1e3         270 ulp (3.1e-14; absolute 1.2e-15)
//   y0, 1e3 < x <= 1e6        2.6e5 ulp (3.0e-11)
//   y0, 1e6 < x <= 1e9        3.0e8 ulp (3.8e-8)
//   y0, 1e9 < x <= 1e12       1.8e10 ulp (2.2e-6)
//   y0, 1e12 < x <= 2^53      1.7e15 ulp (0.21)
//   y0, beyond 2^53           3.9e15 ulp (0.77)
//
// Large arguments: the rounded phase. The phase is only as good as the
// rounding of x - pi/4 to the spacing of doubles near x, so the oscillating
// part (amplitude sqrt(2/(pi x))) carries a relative error of roughly
// x * 4e-17: about 3e-11 at x = 1e6, 4e-3 at 1e14 and 4e-2 at 1e15. From 2^53
// (9.007e15) on, x - 201/256 rounds back to x, the phase is off by pi/4 and
// near the upper limits the oscillating part has no correct digit:
// bessel_j0_int is then still 1 to within 8.4e-9, while bessel_y0_int is
// right only in being below about 8.4e-9 in magnitude.
//
// Errors (the two functions have different limits and texts):
//   condition                 report                               returns
//   |x| > 9007200000000000.0  "BESSEL_J0_INT - Fatal error!" /     1.0 with the
//   (+-inf included)          "  Argument magnitude too large."    sign of x
//   x is NaN                  the same report                      +1.0
//   x < 0 (-inf included)     "BESSEL_Y0_INT - Fatal error!" /     0.0
//   or x is NaN               "  Argument X < 0."
//   x > 9007199256000000.0    "BESSEL_Y0_INT - Fatal error!" /     0.0
//   (+inf included)           "  Argument too large."
// bessel_j0_int: +0.0 gives +0.0 and -0.0 gives -0.0. bessel_y0_int: +0.0
// and -0.0 give +0.0.
double bessel_j0_int(double x);
double bessel_y0_int(double x);
void bessel_j0_int_values(std::int32_t& cursor, double& x, double& fx);
void bessel_y0_int_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Struve functions H0 and H1
// ===========================================================================
//
// H0(x) = (2/pi) * integral from 0 to pi/2 of sin(x*cos(t)) dt, odd in x;
// H1(x) = (2x/pi) * integral from 0 to pi/2 of sin(t)^2 * sin(x*cos(t)) dt,
// even in x. Both are defined for |x| <= 4503599630000000.0 (xhigh). For
// large |x|, H0 - Y0 tends to 2/(pi*x) and H1 - Y1 to 2/pi, where Y0 and Y1
// are the Bessel functions of the second kind.
//
// Method, by range of v = |x| (H0 takes the sign of x back at the end):
//   H0: v < 3.1610136e-8      (2/pi)*v, the leading power-series term.
//       v <= 11               (2/pi)*v times a Chebyshev series in
//                             t = v*v/60.5 - 1.
//       11 < v <= xhigh       Y0(v) + (H0 - Y0)(v): Y0 from its asymptotic
//                             form sqrt(2/(pi*v)) * (P*sin(v - pi/4)
//                             - Q*cos(v - pi/4)/(8v)), P and Q Chebyshev
//                             series in t = (262 - v*v)/(v*v + 20); H0 - Y0
//                             as 2/(pi*v) times a series in
//                             t = (302.5 - v*v)/(v*v + 60.5).
//   H1: v < 2.23750222e-154   0.0 (the result would not be a normal number).
//       v < 4.08085106e-8     2*v*v/(3*pi), the leading power-series term.
//       v <= 9                (2/pi)*v*v times a Chebyshev series in
//                             t = v*v/40.5 - 1.
//       9 < v <= xhigh        Y1(v) + (H1 - Y1)(v): Y1 from
//                             sqrt(2/(pi*v)) * (P*sin(v - 3pi/4)
//                             + Q*cos(v - 3pi/4)/(8v)), P and Q series in
//                             t = (182 - v*v)/(v*v + 20); H1 - Y1 as 2/pi
//                             times a series in t = (202.5 - v*v)/(v*v + 40.5).
//
// Accuracy: on the reference tables the largest relative error is 3.6e-15
// for H0 (at x = -80) and 8.8e-16 for H1 (at x = -125). For |x| above about
// 1e6 the phase v - pi/4 (v - 3pi/4) is rounded to the spacing of doubles
// near v, which costs accuracy in the oscillating part Y: about 1e-11
// relative to its amplitude sqrt(2/(pi*v)) at 1e6 (measured 1.3e-11 for H0,
// 2.3e-11 for H1), growing roughly in proportion to v, with no correct digits
// left in it near xhigh. The smooth part H - Y keeps full accuracy.
// Measured over the whole domain against 40-digit values (tests/data), peak
// error in ulp of the value; for H0 from v = 3 on, where it passes through
// zero, in ulp of its amplitude sqrt(2/(pi*v)) (or of |H0| where larger):
//   H0: v < 3.1610136e-8 1.6 ulp; v <= 11 16 ulp (1.8e-15 of the amplitude);
//       11 < v <= 1e6 2.6e5 ulp (3e-11): the rounded phase shows from 11 on,
//       in proportion to v (21 ulp up to 100, 227 up to 1e3, 1.9e3 up to 1e4,
//       1.1e4 up to 1e5); v > 1e6 1.8e15 ulp (0.21 of the amplitude).
//   H1: v < 4.08085106e-8 2.3 ulp; v <= 9 15 ulp (2.3e-15 relative);
//       9 < v <= 1e6 337 ulp (5.9e-14; 6 ulp up to 100, 9 up to 1e3, 24 up
//       to 1e4); v > 1e6 3.7e7 ulp (6.4e-9 relative, at xhigh).
//
// Errors:
//   condition              report                                 returns
//   |x| > xhigh, x is NaN  "STRUVE_H0 - Fatal error!" /           0.0 with the
//                          "  Argument magnitude too large."      sign of x
//   |x| > xhigh, x is NaN  "STRUVE_H1 - Fatal error!" /           0.0
//                          "  Argument magnitude too large."
// +-inf are reported as too large; a NaN gives +0.0 from H0 whatever its sign
// bit. H0(+-0.0) = +-0.0; H1(+-0.0) = 0.0.
double struve_h0(double x);
double struve_h1(double x);
void struve_h0_values(std::int32_t& cursor, double& x, double& fx);
void struve_h1_values(std::int32_t& cursor, double& x, double& fx);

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
// Over the whole domain, against 40-digit values (tests/data), the largest
// error by range, in ulp (relative):
//   struve_l0  v < 4.47e-8: 1.8 (2.1e-16); v <= 16: 40 (7.1e-15);
//              16 < v < 713.99: 434 (5.6e-14).
//   struve_l1  3.34e-154 < v < 5.77e-8: 1.4 (2.2e-16); v <= 16: 256 (3.2e-14),
//              growing towards 16, where the series sums to 2e-3 from
//              coefficients near 0.4; 16 < v < 713.99: 498 (5.7e-14).
//   i0ml0      x < 1.11e-16: 0.64 (7.1e-17); x <= 16: 8.4 (1.4e-15);
//              x <= 1898125300: 4.7 (6.2e-16); above: 0.98 (1.7e-16).
//   i1ml1      x < 2.22e-16: 0.79 (9.4e-17); x <= 16: 5.6 (9.8e-16);
//              x <= 1898125300: 1.6 (2.9e-16); above: 0.36 (6.2e-17).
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
//
// synch1(x) = F1(x) = x * integral from x to infinity of K_{5/3}(t) dt;
// synch2(x) = F2(x) = x * K_{2/3}(x), for x >= 0, where K_nu is the modified
// Bessel function of the second kind. Both are 0 at x = 0, rise like a
// constant times x^(1/3) and fall like sqrt(pi*x/2)*exp(-x).
//
// Method, by range of x (p = x^(1/3), computed as pow(x, 0.3333333333333333)):
//   F1: x < 2.98023224e-8     2.1495282415344787*p - (pi/sqrt(3))*x, the
//                             first two terms of the expansion at 0.
//       x <= 4                p*S1 - p^11*S2 - (pi/sqrt(3))*x, S1 and S2
//                             Chebyshev series in t = x*x/8 - 1.
//   F2: x < 1e-12             1.0747641207672394*p, the leading term.
//       x <= 4                p*S1 - p^5*S2, S1 and S2 Chebyshev series in
//                             t = x*x/8 - 1.
//   Both, 4 < x <= 809.595907: exp(ln(sqrt(pi/2)) - x + ln(c*sqrt(x))), c a
//                             Chebyshev series in t = (12 - x)/(x + 4) (F1)
//                             or (10 - x)/(x + 2) (F2); 0.0 where that
//                             logarithm is below -708.396418, just above the
//                             logarithm of the smallest normal double (from a
//                             little below x = 712 on).
//   Both, x > 809.595907:     0.0.
//
// Accuracy: relative error below 3.3e-15 on the reference tables, except
// near x = 4, where the terms of the series range cancel (at x = 4, F1 is
// 59.4 - 52.1 - 7.26 = 0.0528 and F2 is 76.8 - 76.8 = 0.0469): measured
// 2.7e-14 and 2.4e-14 at x = 2.5, 1.9e-14 and 4.2e-14 at x = 3, 7.3e-13 and
// 3.6e-13 at x = 4 (F1 and F2). Documented losses elsewhere:
//   - tiny x: the exponent 0.3333333333333333 is 1.85e-17 below 1/3, so p
//     exceeds the cube root by 1.85e-17*|ln x| relative: 5e-16 at 1e-12,
//     4.3e-15 at 1e-100, 1.3e-14 at 1e-300;
//   - large x: the exponent ln(sqrt(pi/2)) - x is rounded to the spacing of
//     doubles near x (1.1e-13 near 700), which costs up to about 1e-13
//     relative (measured 7e-14 at x = 711.5).
// Measured over the whole domain against 40-digit values (tests/data), peak
// error in ulp of the value (relative error in brackets):
//   F1: x < 1e-9 103 ulp (1.4e-14, from the exponent of p); 1e-9 <= x <
//       2.98023224e-8 4.2 ulp (6.4e-16); x <= 4 5.6e3 ulp (7.8e-13, near 4;
//       30 ulp up to 1, 64 up to 2, 440 up to 3); 4 < x <= 711.907 594 ulp
//       (7.3e-14).
//   F2: x < 1e-14 109 ulp (1.4e-14); 1e-14 <= x < 1e-12 5.9 ulp (7.7e-16);
//       1e-12 <= x < 2.98023224e-8 12 ulp (1.6e-15); x <= 4 4.6e3 ulp
//       (5.7e-13, near 4; 38 ulp up to 1, 100 up to 2, 970 up to 3);
//       4 < x <= 711.906 598 ulp (7.8e-14).
// Between the reference entries the series range loses more than on them:
// up to 1.1e-14 (F1, at x = 1.87) and 1.7e-14 (F2, at x = 1.79) relative
// below x = 2.
//
// Errors:
//   condition   report                                          returns
//   x < 0       "SYNCH1 - Fatal error!" / "  Argument X < 0."   0.0
//   x < 0       "SYNCH2 - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                            0.0
// +0.0 and -0.0 give 0.0; +inf gives 0.0, -inf the report and 0.0.
double synch1(double x);
double synch2(double x);
void synch1_values(std::int32_t& cursor, double& x, double& fx);
void synch2_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Transport integrals
// ===========================================================================
//
// J_n(x) = integral from 0 to x of t^n e^t / (e^t - 1)^2 dt, for x >= 0 and
// n = 2, ..., 9 (tran02 is J2, ..., tran09 is J9). Near 0 J_n(x) is
// x^(n-1)/(n-1); it rises to J_n(infinity) = n! * zeta(n) (pi^2/3 for J2).
//
// Method, by range of x:
//   x < xlow2              0.0, where x^(n-1)/(n-1) would underflow (J3 to J9;
//                          xlow2 = 2.10953733e-154, 4.05653502e-103,
//                          1.72723372e-77, 4.06689432e-62, 7.14906557e-52,
//                          1.48029723e-44, 4.5321503e-39 for n = 3 .. 9).
//   x < 2.98023224e-8      the leading term x^(n-1)/(n-1); J2(x) = x.
//   x <= 4                 x^(n-1) times a Chebyshev series in t = x*x/8 - 1.
//   x > 4                  n! * zeta(n) minus the tail: the sum over k of
//                          x^n e^(-kx) P_n(1/(kx)), P_n(y) = sum over
//                          i = 0..n of n!/(n-i)! y^i, cut after
//                          m = INT(36.04365668/x) + 1 terms (10 just above 4,
//                          2 at 30, 1 beyond 36.04365668), formed as
//                          exp(n ln x - x + ln S); P_n is taken as 1 once n/x
//                          is below 2^-52 (x > about n * 2^52).
//   large x                n! * zeta(n) exactly once the tail is below half a
//                          unit in its last place (from x = 43.65 in J2,
//                          46.97 in J3, ..., 61.49 in J9); the tail is not
//                          formed once n ln x - x + ln S < -36.73680056.
// x^(n-1) is x (J2), x*x (J3), std::pow(x, n-1) (J4 to J8) and three
// squarings of x (J9).
//
// Accuracy, relative error on the reference tables: at most 2.6e-16 for
// x <= 4. Above 4 the subtraction from the limit cancels digits, the more the
// higher n: at most 2e-16 (J2, J3), 6e-16 (J4), 1.5e-15 (J5), 5e-15 (J6),
// 1.1e-14 (J7), 8e-15 (J8); J9 1.9e-13 at x = 4.25, 6.1e-14 at 5.0 and
// 1.4e-14 at 5.5. Just above 4 J7 and J8 reach 2e-14.
//
// Accuracy over the whole domain, against 40-digit values at about 1060
// points per member (docs/accuracy.md): peak error in ulp per range, where
// "one term" is 36.04365668 < x up to where the tail is last formed (44.37 in
// J2, 48.44, 52.67, 57.05, 61.56, 66.19, 70.95, 75.82 in J9), "limit" the
// rest up to xhigh2 and "far" above it (P_n taken as 1):
//        leading  chebyshev  tail sum  one term  limit  far
//   J2   0.22     1.9        0.63      0.63      0.14   0.14
//   J3   0.68     2.6        1.5       0.66      0.30   0.17
//   J4   1.1      2.8        6.5       0.82      0.32   0.32
//   J5   0.67     2.0        30        0.76      0.29   0.28
//   J6   1.4      2.1        58        0.91      0.41   0.41
//   J7   1.1      2.5        152       0.86      0.41   0.41
//   J8   1.1      2.4        447       0.81      0.31   0.31
//   J9   3.9      4.5        660       0.91      0.41   0.41
// As relative errors: below 6.2e-16 for x <= 4 (J9's three squarings give it
// the most) and below 1.6e-16 above 36.04365668; on 4 < x <= 36.04365668 at
// most 9.4e-17 (J2), 2.7e-16 (J3), 9e-16 (J4), 3.6e-15 (J5), 7.8e-15 (J6),
// 3e-14 (J7), 5.4e-14 (J8) and 1.2e-13 (J9), the largest within 4 < x < 4.6;
// from x = 10 on below 2.1e-15 for every member.
//
// Errors:
//   condition   report                                           returns
//   x < 0       "TRAN0n - Fatal error!" / "  Argument X < 0."    0.0
//   x is NaN    none                                             NaN
// +0.0 and -0.0 give 0.0 (J2(-0.0) is -0.0); +inf gives n! * zeta(n).
double tran02(double x);
double tran03(double x);
double tran04(double x);
double tran05(double x);
double tran06(double x);
double tran07(double x);
double tran08(double x);
double tran09(double x);
void tran02_values(std::int32_t& cursor, double& x, double& fx);
void tran03_values(std::int32_t& cursor, double& x, double& fx);
void tran04_values(std::int32_t& cursor, double& x, double& fx);
void tran05_values(std::int32_t& cursor, double& x, double& fx);
void tran06_values(std::int32_t& cursor, double& x, double& fx);
void tran07_values(std::int32_t& cursor, double& x, double& fx);
void tran08_values(std::int32_t& cursor, double& x, double& fx);
void tran09_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Exponential, Goodwin-Staton and Stromgren integrals
// ===========================================================================
//
// exp3_int(x) = integral from 0 to x of exp(-t^3) dt, for x >= 0. It is
// x - x^4/4 + ... near 0 and rises to Gamma(4/3) = 0.8929795115692493.
//
// Method, by range of x:
//   x < 7.62939e-6         x itself.
//   x <= 2                 x times a Chebyshev series in t = x^3/4 - 1.
//   2 < x <= 3.3243018     Gamma(4/3) minus exp(-x^3)/(3x^2) times a Chebyshev
//                          series in t = 16/x^3 - 1.
//   x > 3.3243018          Gamma(4/3) (the tail is below 2^-53; the result is
//                          Gamma(4/3) exactly from about 3.24 on).
//
// Accuracy: relative error at most 2.6e-16 on the reference table. Over the
// whole domain, against 40-digit values at 883 points (docs/accuracy.md), the
// peak error per range in ulp (relative): x < 7.62939e-6: 1.0 (1.1e-16), at
// its end, from the x^4/4 left out; x <= 2: 3.3 (4.1e-16); x <= 3.3243018:
// 0.95 (1.2e-16); beyond, and at +inf: 0.49 (6.1e-17), the rounding of
// Gamma(4/3).
//
// Errors:
//   condition   report                                            returns
//   x < 0       "EXP3_INT - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                              NaN
// +0.0 gives 0.0 and -0.0 gives -0.0; +inf gives Gamma(4/3).
double exp3_int(double x);

// goodwin(x) = integral from 0 to infinity of exp(-t^2)/(t + x) dt, for
// x > 0 (the Goodwin-Staton integral). It is -gamma/2 - ln x + O(x) near 0
// (gamma is Euler's constant) and (sqrt(pi)/2)/x + O(1/x^2) for large x.
//
// Method, by range of x:
//   x < 1.11022303e-16     -gamma/2 - ln x.
//   x <= 2                 a Chebyshev series in t = x - 1, minus
//                          exp(-x^2) ln x (the logarithmic part in closed form).
//   2 < x <= 1.80144e16    (sqrt(pi)/2)/x times a Chebyshev series in
//                          t = (6 - x)/(x + 2).
//   x > 1.80144e16         (sqrt(pi)/2)/x.
//
// Accuracy: relative error at most 3.8e-16 on the reference table. Over the
// whole domain, against 40-digit values at 1038 points (docs/accuracy.md), the
// peak error per range in ulp (relative): x < 1.11022303e-16: 0.68
// (1.3e-16); x <= 2: 2.4 (3.7e-16); x <= 1.80144e16: 1.8 (2.9e-16); beyond:
// 1.05 (1.4e-16), in units of the subnormal spacing once the result is
// subnormal (from about 4e307 on; relative 4.5e-16 at the largest double).
//
// Errors:
//   condition   report                                            returns
//   x <= 0      "GOODWIN - Fatal error!" / "  Argument X <= 0."   0.0
//   x is NaN    none                                              NaN
// +0.0, -0.0 and -inf are reported as x <= 0; +inf gives 0.0.
double goodwin(double x);

// stromgen(x) = (15/(4 pi^4)) * integral from 0 to x of
// t^7 e^(2t) / (e^t - 1)^3 dt, for x >= 0 (the Stromgren integral). It is
// x^5/(4 pi^4/3) near 0 and rises to (15/(4 pi^4)) * 2520 * (zeta(6) +
// zeta(7)) = 196.5195692086899.
//
// Method, by range of x:
//   x < 7.80293e-62        0.0, where x^5/(4 pi^4/3) would underflow.
//   x < 2.22045e-16        x^5/(4 pi^4/3).
//   x <= 4                 x^5 * 15/(4 pi^4) times a Chebyshev series in
//                          t = x/2 - 1.
//   x > 4                  the limit minus the tail (15/(4 pi^4)) x^7 e^(-x) S,
//                          S = sum over k of e^(-(k-1)x) (k+1)/2 P_7(1/(kx)),
//                          P_7(y) = sum over i = 0..7 of 7!/(7-i)! y^i, cut
//                          after m = INT(-36.0436534/(0.4055 - x)) + 1 terms
//                          (11 just above 4, 10 at 4.125, 2 at 20, 1 beyond
//                          36.4491534); S is 1 beyond 3.1525197e16. The tail
//                          is formed as exp(7 ln x - x + ln S).
//   large x                the limit exactly once the tail is below half a
//                          unit in its last place (from about x = 57); the
//                          tail is not formed once 7 ln x - x + ln S
//                          < -36.7368006 (from about x = 66.2).
//
// Accuracy, relative error on the reference table: at most 3.4e-16 for
// x <= 4. Above 4 the subtraction from the limit cancels digits: 2.0e-14 at
// x = 4.125, 6.1e-15 at 5.0, at most 1.6e-15 from 6 on.
// Over the whole domain, against 40-digit values at 1117 points
// (docs/accuracy.md), the peak error per range in ulp (relative):
//   7.80293e-62 <= x < 2.22045e-16     2.9 (3.5e-16)
//   x <= 4                             3.3 (4.1e-16)
//   4 < x < 36.4491534 (m >= 2)        186 (2.9e-14) at 4.00986534; the
//                                      rounding of T, about 1 ulp of T = 8.48,
//                                      passes into the tail and is magnified
//                                      16-fold by the subtraction: up to
//                                      7.1e-15 on 5..6, 3.2e-15 on 6..10,
//                                      5.6e-16 (3.4 ulp) from 10 on
//   one term, up to 66.19486426        0.66 (9.6e-17)
//   the limit beyond, and at +inf      0.17 (2.4e-17), the rounding of the limit
//
// Errors:
//   condition   report                                            returns
//   x < 0       "STROMGEN - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                              NaN
// +0.0 and -0.0 give 0.0; +inf gives the limit.
double stromgen(double x);
void exp3_int_values(std::int32_t& cursor, double& x, double& fx);
void goodwin_values(std::int32_t& cursor, double& x, double& fx);
void stromgen_values(std::int32_t& cursor, double& x, double& fx);

}  // namespace morvax7

#endif  // MORVAX7_MORVAX7_HPP
