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

// ===========================================================================
// Exponential, Goodwin-Staton and Stromgren integrals
// ===========================================================================

}  // namespace morvax7

#endif  // MORVAX7_MORVAX7_HPP
