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
