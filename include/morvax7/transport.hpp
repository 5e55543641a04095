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
//   J_n(x), the transport integral of order n (not a Bessel function), is
//   the integral from 0 to x of t^n e^t / (e^t - 1)^2 dt, for x >= 0 and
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
//                          is below 2^-52: x > xhigh2, about n * 2^52
//                          (9.00719925e15, 1.35107988e16, 1.80143985e16,
//                          2.25179981e16, 2.70215977e16, 3.15251973e16,
//                          3.6028797e16, 4.05323966e16 for n = 2 .. 9).
//   large x                n! * zeta(n) exactly once the tail is below half a
//                          unit in its last place (from x = 43.65 in J2,
//                          46.97 in J3, ..., 61.49 in J9); the tail is not
//                          formed once n ln x - x + ln S < -36.73680056.
// x^(n-1) is x (J2), x*x (J3), std::pow(x, n-1) (J4 to J8) and three
// squarings of x (J9).
//
// Accuracy: above 4 the subtraction from the limit cancels digits, the more
// the higher n. Over the whole domain, against 40-digit values, the largest
// error found per range of each function follows, where "one tail term" is
// 36.04365668 < x up to where the tail is last formed, "limit" the rest up to
// xhigh2 and "far limit" above it (P_n taken as 1).
//
// Errors:
//   condition   report                                           returns
//   x < 0       "TRAN0n - Fatal error!" / "  Argument X < 0."    0.0
//   x is NaN    none                                             NaN
// +0.0 gives 0.0; +inf gives n! * zeta(n).

// tran02(x) = J2(x) = integral from 0 to x of t^2 e^t / (e^t - 1)^2 dt,
// the transport integral of order 2; J2(infinity) = 2! * zeta(2) = pi^2/3.
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 2e-16 above 4.
// Largest error found per range (docs/accuracy.md):
//   leading term: 0.222 ulp (2.5e-17 relative)
//     at x = 2.980232238769531e-08, 11774 points searched
//   chebyshev: 2.46 ulp (2.7e-16 relative)
//     at x = 1.0240784683299569, 15044 points searched
//   tail sum: 0.895 ulp (1.4e-16 relative)
//     at x = 4.505457084999487, 18174 points searched
//   one tail term: 0.637 ulp (8.6e-17 relative)
//     at x = 40.26541408348491, 6919 points searched
//   limit: 0.137 ulp (1.8e-17 relative)
//     at x = 84.10391907279839, 7809 points searched
//   far limit: 0.137 ulp (1.8e-17 relative)
//     at x = 9007199250000001.0, 6319 points searched
// Errors: -0.0 gives -0.0.
// Example: tran02(1.0) = 0.9730325613551701, as in the reference table.
double tran02(double x);

// tran03(x) = J3(x) = integral from 0 to x of t^3 e^t / (e^t - 1)^2 dt,
// the transport integral of order 3; J3(infinity) = 3! * zeta(3).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 2e-16 above 4.
// Largest error found per range (docs/accuracy.md):
//   leading term: 0.833 ulp (9.3e-17 relative)
//     at x = 2.9802321800220508e-08, 10219 points searched
//   chebyshev: 2.8 ulp (3.2e-16 relative)
//     at x = 1.003136520176061, 15043 points searched
//   tail sum: 3.51 ulp (6.8e-16 relative)
//     at x = 4.004850742355549, 18169 points searched
//   one tail term: 0.671 ulp (8.3e-17 relative)
//     at x = 46.9631250077112, 6918 points searched
//   limit: 0.296 ulp (3.6e-17 relative)
//     at x = 48.440343969197606, 8346 points searched
//   far limit: 0.171 ulp (2.1e-17 relative)
//     at x = 1.3510798800000002e+16, 6318 points searched
// Errors: -0.0 gives 0.0.
// Example: tran03(1.0) = 0.4798410065724175, as in the reference table.
double tran03(double x);

// tran04(x) = J4(x) = integral from 0 to x of t^4 e^t / (e^t - 1)^2 dt,
// the transport integral of order 4; J4(infinity) = 4! * zeta(4).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 6e-16 above 4.
// Largest error found per range (docs/accuracy.md):
//   leading term: 1.3 ulp (1.5e-16 relative)
//     at x = 2.6648664256220132e-08, 10221 points searched
//   chebyshev: 3.65 ulp (4.1e-16 relative)
//     at x = 1.9191199117266629, 15043 points searched
//   tail sum: 7.78 ulp (1.3e-15 relative)
//     at x = 4.004850770517486, 18203 points searched
//   one tail term: 0.821 ulp (1.1e-16 relative)
//     at x = 49.667768946011165, 6919 points searched
//   limit: 0.321 ulp (4.4e-17 relative)
//     at x = 83.96937640481009, 7808 points searched
//   far limit: 0.321 ulp (4.4e-17 relative)
//     at x = 1.8014398500000002e+16, 6317 points searched
// Errors: -0.0 gives 0.0.
// Example: tran04(1.0) = 0.3172440452344265, as in the reference table.
double tran04(double x);

// tran05(x) = J5(x) = integral from 0 to x of t^5 e^t / (e^t - 1)^2 dt,
// the transport integral of order 5; J5(infinity) = 5! * zeta(5).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 1.5e-15 above 4.
// Largest error found per range (docs/accuracy.md):
//   leading term: 0.944 ulp (1e-16 relative)
//     at x = 2.9802303033899868e-08, 10217 points searched
//   chebyshev: 3.22 ulp (3.7e-16 relative)
//     at x = 3.201814361938583, 15041 points searched
//   tail sum: 40.4 ulp (4.9e-15 relative)
//     at x = 4.000024503257285, 18205 points searched
//   one tail term: 0.78 ulp (8.9e-17 relative)
//     at x = 49.10848742206258, 6919 points searched
//   limit: 0.288 ulp (3.3e-17 relative)
//     at x = 57.04605369640127, 8397 points searched
//   far limit: 0.28 ulp (3.2e-17 relative)
//     at x = 2.2517998100000004e+16, 6318 points searched
// Errors: -0.0 gives 0.0.
// Example: tran05(1.0) = 0.23661587923909477; the reference table gives
// 0.2366158792390948.
double tran05(double x);

// tran06(x) = J6(x) = integral from 0 to x of t^6 e^t / (e^t - 1)^2 dt,
// the transport integral of order 6; J6(infinity) = 6! * zeta(6).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 5e-15 above 4.
// Largest error found per range (docs/accuracy.md):
//   leading term: 1.59 ulp (1.8e-16 relative)
//     at x = 2.703528757313683e-08, 10220 points searched
//   chebyshev: 3.51 ulp (4.8e-16 relative)
//     at x = 2.9119759280180326, 15045 points searched
//   tail sum: 97.1 ulp (1.5e-14 relative)
//     at x = 4.04584172369426, 18199 points searched
//   one tail term: 0.913 ulp (1.4e-16 relative)
//     at x = 54.6141902493754, 6927 points searched
//   limit: 0.413 ulp (6.4e-17 relative)
//     at x = 94.63260350389172, 7807 points searched
//   far limit: 0.413 ulp (6.4e-17 relative)
//     at x = 2.7021597700000004e+16, 6316 points searched
// Errors: -0.0 gives 0.0.
// Example: tran06(1.0) = 0.18854360275680837; the reference table gives
// 0.1885436027568084.
double tran06(double x);

// tran07(x) = J7(x) = integral from 0 to x of t^7 e^t / (e^t - 1)^2 dt,
// the transport integral of order 7; J7(infinity) = 7! * zeta(7).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 1.1e-14 above 4, 2e-14 just above 4.
// Largest error found per range (docs/accuracy.md):
//   leading term: 1.43 ulp (1.6e-16 relative)
//     at x = 2.8340653956599863e-08, 10218 points searched
//   chebyshev: 3.88 ulp (4.3e-16 relative)
//     at x = 3.912290920324415, 15046 points searched
//   tail sum: 224 ulp (2.6e-14 relative)
//     at x = 4.575395726301352, 18199 points searched
//   one tail term: 0.913 ulp (1.6e-16 relative)
//     at x = 56.827994602314355, 6919 points searched
//   limit: 0.413 ulp (7.4e-17 relative)
//     at x = 66.19486421646083, 8292 points searched
//   far limit: 0.413 ulp (7.4e-17 relative)
//     at x = 3.1525197300000004e+16, 6316 points searched
// Errors: -0.0 gives 0.0.
// Example: tran07(1.0) = 0.1566532899381165, as in the reference table.
double tran07(double x);

// tran08(x) = J8(x) = integral from 0 to x of t^8 e^t / (e^t - 1)^2 dt,
// the transport integral of order 8; J8(infinity) = 8! * zeta(8).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, at most 8e-15 above 4, 2e-14 just above 4.
// Largest error found per range (docs/accuracy.md):
//   leading term: 1.48 ulp (1.7e-16 relative)
//     at x = 2.9212479990624475e-08, 10216 points searched
//   chebyshev: 3.6 ulp (4.6e-16 relative)
//     at x = 3.9664106932007757, 15044 points searched
//   tail sum: 727 ulp (8.8e-14 relative)
//     at x = 4.004850742215456, 18190 points searched
//   one tail term: 0.811 ulp (1.5e-16 relative)
//     at x = 59.118400300588135, 6923 points searched
//   limit: 0.311 ulp (5.6e-17 relative)
//     at x = 70.95032613721696, 8420 points searched
//   far limit: 0.311 ulp (5.6e-17 relative)
//     at x = 3.6028797000000004e+16, 6316 points searched
// Errors: -0.0 gives 0.0.
// Example: tran08(1.0) = 0.13396432776187883, as in the reference table.
double tran08(double x);

// tran09(x) = J9(x) = integral from 0 to x of t^9 e^t / (e^t - 1)^2 dt,
// the transport integral of order 9; J9(infinity) = 9! * zeta(9).
// Accuracy: relative error on the reference table at most 2.6e-16 for
// x <= 4, 1.9e-13 at x = 4.25, 6.1e-14 at 5.0 and 1.4e-14 at 5.5.
// Largest error found per range (docs/accuracy.md):
//   leading term: 5.17 ulp (6.1e-16 relative)
//     at x = 2.2810556647977004e-08, 10219 points searched
//   chebyshev: 6.36 ulp (7.5e-16 relative)
//     at x = 1.0005743712728667, 15045 points searched
//   tail sum: 2.97e+03 ulp (3.8e-13 relative)
//     at x = 4.0668528446700405, 18203 points searched
//   one tail term: 0.911 ulp (1.5e-16 relative)
//     at x = 61.484334522590494, 11134 points searched
//   limit: 0.411 ulp (6.6e-17 relative)
//     at x = 103.88264015890235, 7804 points searched
//   far limit: 0.411 ulp (6.6e-17 relative)
//     at x = 4.053239660000001e+16, 6317 points searched
// Errors: -0.0 gives 0.0.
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
