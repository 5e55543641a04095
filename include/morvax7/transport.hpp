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
// Definition:
//   J_n(x) = integral from 0 to x of t^n e^t / (e^t - 1)^2 dt, for x >= 0 and
//   n = 2, ..., 9 (tran02 is J2, ..., tran09 is J9). Near 0 J_n(x) is
//   x^(n-1)/(n-1); it rises to J_n(infinity) = n! * zeta(n).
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
// Accuracy: above 4 the subtraction from the limit cancels digits, the more
// the higher n. Over the whole domain, against 40-digit values at about 1060
// points per member (docs/accuracy.md), the peak error in ulp per range of
// each function follows, where "one term" is 36.04365668 < x up to where the
// tail is last formed, "limit" the rest up to xhigh2 and "far" above it (P_n
// taken as 1); in brackets the relative error on 4 < x <= 36.04365668, the
// largest within 4 < x < 4.6. As relative errors: below 6.2e-16 for x <= 4
// (J9's three squarings give it the most) and below 1.6e-16 above
// 36.04365668; from x = 10 on below 2.1e-15 for every member.
//
// Errors:
//   condition   report                                           returns
//   x < 0       "TRAN0n - Fatal error!" / "  Argument X < 0."    0.0
//   x is NaN    none                                             NaN
// +0.0 and -0.0 give 0.0 (J2(-0.0) is -0.0); +inf gives n! * zeta(n).

// tran02(x) = J2(x) = integral from 0 to x of t^2 e^t / (e^t - 1)^2 dt,
// the transport integral of order 2; J2(infinity) = 2! * zeta(2) = pi^2/3.
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 2e-16 above 4.
//   leading     0.22
//   chebyshev   1.9
//   tail sum    0.63 (9.4e-17)
//   one term    0.63 (tail last formed at 44.37)
//   limit       0.14
//   far         0.14
// Example: tran02(1.0) = 0.9730325613551701, as in the reference table.
double tran02(double x);

// tran03(x) = J3(x) = integral from 0 to x of t^3 e^t / (e^t - 1)^2 dt,
// the transport integral of order 3; J3(infinity) = 3! * zeta(3).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 2e-16 above 4.
//   leading     0.68
//   chebyshev   2.6
//   tail sum    1.5 (2.7e-16)
//   one term    0.66 (tail last formed at 48.44)
//   limit       0.30
//   far         0.17
// Example: tran03(1.0) = 0.4798410065724175, as in the reference table.
double tran03(double x);

// tran04(x) = J4(x) = integral from 0 to x of t^4 e^t / (e^t - 1)^2 dt,
// the transport integral of order 4; J4(infinity) = 4! * zeta(4).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 6e-16 above 4.
//   leading     1.1
//   chebyshev   2.8
//   tail sum    6.5 (9e-16)
//   one term    0.82 (tail last formed at 52.67)
//   limit       0.32
//   far         0.32
// Example: tran04(1.0) = 0.3172440452344265, as in the reference table.
double tran04(double x);

// tran05(x) = J5(x) = integral from 0 to x of t^5 e^t / (e^t - 1)^2 dt,
// the transport integral of order 5; J5(infinity) = 5! * zeta(5).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 1.5e-15 above 4.
//   leading     0.67
//   chebyshev   2.0
//   tail sum    30 (3.6e-15)
//   one term    0.76 (tail last formed at 57.05)
//   limit       0.29
//   far         0.28
// Example: tran05(1.0) = 0.23661587923909477; the reference table gives
// 0.2366158792390948.
double tran05(double x);

// tran06(x) = J6(x) = integral from 0 to x of t^6 e^t / (e^t - 1)^2 dt,
// the transport integral of order 6; J6(infinity) = 6! * zeta(6).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 5e-15 above 4.
//   leading     1.4
//   chebyshev   2.1
//   tail sum    58 (7.8e-15)
//   one term    0.91 (tail last formed at 61.56)
//   limit       0.41
//   far         0.41
// Example: tran06(1.0) = 0.18854360275680837; the reference table gives
// 0.1885436027568084.
double tran06(double x);

// tran07(x) = J7(x) = integral from 0 to x of t^7 e^t / (e^t - 1)^2 dt,
// the transport integral of order 7; J7(infinity) = 7! * zeta(7).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 1.1e-14 above 4, 2e-14 just above 4.
//   leading     1.1
//   chebyshev   2.5
//   tail sum    152 (3e-14)
//   one term    0.86 (tail last formed at 66.19)
//   limit       0.41
//   far         0.41
// Example: tran07(1.0) = 0.1566532899381165, as in the reference table.
double tran07(double x);

// tran08(x) = J8(x) = integral from 0 to x of t^8 e^t / (e^t - 1)^2 dt,
// the transport integral of order 8; J8(infinity) = 8! * zeta(8).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 8e-15 above 4, 2e-14 just above 4.
//   leading     1.1
//   chebyshev   2.4
//   tail sum    447 (5.4e-14)
//   one term    0.81 (tail last formed at 70.95)
//   limit       0.31
//   far         0.31
// Example: tran08(1.0) = 0.13396432776187883, as in the reference table.
double tran08(double x);

// tran09(x) = J9(x) = integral from 0 to x of t^9 e^t / (e^t - 1)^2 dt,
// the transport integral of order 9; J9(infinity) = 9! * zeta(9).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, 1.9e-13 at x = 4.25, 6.1e-14 at 5.0 and 1.4e-14 at 5.5.
//   leading     3.9
//   chebyshev   4.5
//   tail sum    660 (1.2e-13)
//   one term    0.91 (tail last formed at 75.82)
//   limit       0.41
//   far         0.41
// Example: tran09(1.0) = 0.11700243014358677, as in the reference table.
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
