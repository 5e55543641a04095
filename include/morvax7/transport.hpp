#ifndef MORVAX7_TRANSPORT_HPP
#define MORVAX7_TRANSPORT_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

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
void tran02(const double* x, double* y, std::size_t n);
void tran03(const double* x, double* y, std::size_t n);
void tran04(const double* x, double* y, std::size_t n);
void tran05(const double* x, double* y, std::size_t n);
void tran06(const double* x, double* y, std::size_t n);
void tran07(const double* x, double* y, std::size_t n);
void tran08(const double* x, double* y, std::size_t n);
void tran09(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_TRANSPORT_HPP
