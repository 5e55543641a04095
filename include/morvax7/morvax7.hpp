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

// ===========================================================================
// Modified Struve functions and I - L differences
// ===========================================================================

// ===========================================================================
// Synchrotron radiation functions
// ===========================================================================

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
// Accuracy: relative error at most 2.6e-16 on the reference table.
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
// Accuracy: relative error at most 3.8e-16 on the reference table.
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
