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

// ===========================================================================
// Transport integrals
// ===========================================================================

// ===========================================================================
// Exponential, Goodwin-Staton and Stromgren integrals
// ===========================================================================

}  // namespace morvax7

#endif  // MORVAX7_MORVAX7_HPP
