#ifndef MORVAX7_DEBYE_HPP
#define MORVAX7_DEBYE_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Debye functions
// ===========================================================================
//
// Definition:
//   D_n(x) = (n / x^n) * integral from 0 to x of t^n / (e^t - 1) dt, for
//   x >= 0 and n = 1, 2, 3, 4; D_n(0) = 1. D_n decreases from 1 towards 0 like
//   n * n! * zeta(n+1) / x^n.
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
// Measured against 40-digit values (docs/accuracy.md), the peak error by
// range of each function follows, in ulp (relative error).
//
// Errors:
//   condition   report                                          returns
//   x < 0       "DEBYEn - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                            NaN
// +0.0 and -0.0 give 1.0; +inf gives 0.0.

// debye1(x) = D_1(x) = (1/x) * integral from 0 to x of t / (e^t - 1) dt,
// the Debye function of order 1; it falls like (pi^2/6)/x.
// Accuracy:
//   Maclaurin       1.3 (1.4e-16)
//   Chebyshev       6.6 (9.1e-16)
//   tail series     8.6 (1.5e-15)
//   first tail term 1.6 (1.9e-16)
//   limit           1.4 (2.4e-16)
// Example: debye1(1.0) = 0.7775046341122482, as in the reference table.
double debye1(double x);

// debye2(x) = D_2(x) = (2/x^2) * integral from 0 to x of t^2 / (e^t - 1) dt,
// the Debye function of order 2; it falls like 4*zeta(3)/x^2.
// Accuracy:
//   Maclaurin       1.0 (1.1e-16)
//   Chebyshev       11 (1.3e-15)
//   tail series     381 (4.7e-14)
//   first tail term 1.9 (2.3e-16)
//   limit           1.2 (2.3e-16)
// Example: debye2(1.0) = 0.7078784756278294; the reference table gives
// 0.7078784756278292.
double debye2(double x);

// debye3(x) = D_3(x) = (3/x^3) * integral from 0 to x of t^3 / (e^t - 1) dt,
// the Debye function of order 3; it falls like (pi^4/5)/x^3.
// Accuracy:
//   Maclaurin       1.2 (1.3e-16)
//   Chebyshev       11 (1.3e-15)
//   tail series     1119 (1.9e-13)
//   first tail term 2.4 (2.9e-16)
//   limit           1.9 (3.0e-16)
// Example: debye3(1.0) = 0.6744155640778147, as in the reference table.
double debye3(double x);

// debye4(x) = D_4(x) = (4/x^4) * integral from 0 to x of t^4 / (e^t - 1) dt,
// the Debye function of order 4; it falls like 96*zeta(5)/x^4.
// Accuracy:
//   Maclaurin       1.0 (1.2e-16)
//   Chebyshev       12 (2.2e-15)
//   tail series     3984 (6.2e-13)
//   first tail term 2.4 (4.7e-16)
//   limit           4.6 (5.3e-16)
// Example: debye4(1.0) = 0.654874068886737; the reference table gives
// 0.6548740688867369.
double debye4(double x);

void debye1_values(std::int32_t& cursor, double& x, double& fx);
void debye2_values(std::int32_t& cursor, double& x, double& fx);
void debye3_values(std::int32_t& cursor, double& x, double& fx);
void debye4_values(std::int32_t& cursor, double& x, double& fx);
void debye1(const double* x, double* y, std::size_t n);
void debye2(const double* x, double* y, std::size_t n);
void debye3(const double* x, double* y, std::size_t n);
void debye4(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_DEBYE_HPP
