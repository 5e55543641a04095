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
