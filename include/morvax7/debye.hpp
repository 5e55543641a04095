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
// just above x = 4, the more the higher n. Against 40-digit values, the
// largest error found per range of each function follows, in ulp (relative
// error).
//
// Errors:
//   condition   report                                          returns
//   x < 0       "DEBYEn - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                            NaN
// +0.0 and -0.0 give 1.0; +inf gives 0.0.

// debye1(x) = D_1(x) = (1/x) * integral from 0 to x of t / (e^t - 1) dt,
// the Debye function of order 1; it falls like (pi^2/6)/x.
// Accuracy:
// Largest error found per range (docs/accuracy.md):
//   maclaurin: 1.33 ulp (1.5e-16 relative)
//     at x = 2.9802299985861684e-08, 12054 points searched
//   chebyshev: 7.07 ulp (1e-15 relative)
//     at x = 3.9618365078864874, 15872 points searched
//   tail series: 66 ulp (9.4e-15 relative)
//     at x = 4.0002357194811395, 15837 points searched
//   first tail term: 1.74 ulp (2e-16 relative)
//     at x = 107.54998173396345, 10749 points searched
//   limit: 1.75 ulp (2e-16 relative)
//     at x = 3.803598304669429e+164, 11677 points searched
// Example: debye1(1.0) = 0.7775046341122482, as in the reference table.
double debye1(double x);

// debye2(x) = D_2(x) = (2/x^2) * integral from 0 to x of t^2 / (e^t - 1) dt,
// the Debye function of order 2; it falls like 4*zeta(3)/x^2.
// Accuracy:
// Largest error found per range (docs/accuracy.md):
//   maclaurin: 1 ulp (1.1e-16 relative)
//     at x = 2.1119191118349597e-08, 12569 points searched
//   chebyshev: 15 ulp (1.7e-15 relative)
//     at x = 3.951340692801762, 15871 points searched
//   tail series: 788 ulp (9.1e-14 relative)
//     at x = 4.0000000000214015, 15761 points searched
//   first tail term: 2.42 ulp (2.7e-16 relative)
//     at x = 35.40379559598468, 10751 points searched
//   limit: 1.61 ulp (1.8e-16 relative)
//     at x = 5.251605296728088e+153, 11632 points searched
// Example: debye2(1.0) = 0.7078784756278294; the reference table gives
// 0.7078784756278292.
double debye2(double x);

// debye3(x) = D_3(x) = (3/x^3) * integral from 0 to x of t^3 / (e^t - 1) dt,
// the Debye function of order 3; it falls like (pi^4/5)/x^3.
// Accuracy:
// Largest error found per range (docs/accuracy.md):
//   maclaurin: 1.2 ulp (1.3e-16 relative)
//     at x = 5.1869618480799864e-14, 12568 points searched
//   chebyshev: 17 ulp (2.6e-15 relative)
//     at x = 3.9999999999882982, 15873 points searched
//   tail series: 2.81e+03 ulp (4.3e-13 relative)
//     at x = 4.000000000000028, 15723 points searched
//   first tail term: 2.94 ulp (3.3e-16 relative)
//     at x = 345.3051032332551, 10752 points searched
//   limit: 2.88 ulp (3.4e-16 relative)
//     at x = 1.0261331157529767e+80, 11222 points searched
// Example: debye3(1.0) = 0.6744155640778147, as in the reference table.
double debye3(double x);

// debye4(x) = D_4(x) = (4/x^4) * integral from 0 to x of t^4 / (e^t - 1) dt,
// the Debye function of order 4; it falls like 96*zeta(5)/x^4.
// Accuracy:
// Largest error found per range (docs/accuracy.md):
//   maclaurin: 1.2 ulp (1.3e-16 relative)
//     at x = 2.245887571802419e-08, 12567 points searched
//   chebyshev: 15.5 ulp (2.5e-15 relative)
//     at x = 3.774870975360118, 15872 points searched
//   tail series: 8.41e+03 ulp (1.5e-12 relative)
//     at x = 4.000001949950757, 15762 points searched
//   first tail term: 3.53 ulp (4.1e-16 relative)
//     at x = 409.973252623643, 10749 points searched
//   limit: 5.05 ulp (6.6e-16 relative)
//     at x = 1.1333346364964621e+77, 11141 points searched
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
