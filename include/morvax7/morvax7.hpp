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
// error below 2e-16.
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
