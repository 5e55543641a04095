#ifndef MORVAX7_EXP3_GOODWIN_STROMGEN_HPP
#define MORVAX7_EXP3_GOODWIN_STROMGEN_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Exponential, Goodwin-Staton and Stromgren integrals
// ===========================================================================

// exp3_int(x) = integral from 0 to x of exp(-t^3) dt.
// Definition:
//   for x >= 0. It is x - x^4/4 + ... near 0 and rises to
//   Gamma(4/3) = 0.8929795115692493.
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
// Largest error found per range (docs/accuracy.md):
//   leading term: 1 ulp (1.1e-16 relative)
//     at x = 7.6293899999999995e-06, 14055 points searched
//   chebyshev: 3.58 ulp (4.5e-16 relative)
//     at x = 1.6451968287609537, 24499 points searched
//   asymptotic: 0.961 ulp (1.2e-16 relative)
//     at x = 3.168423067793496, 10603 points searched
//   limit: 0.491 ulp (6.1e-17 relative)
//     at x = 3.3243018000000006, 7708 points searched
//
// Errors:
//   condition   report                                            returns
//   x < 0       "EXP3_INT - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                              NaN
// +0.0 gives 0.0 and -0.0 gives -0.0; +inf gives Gamma(4/3).
// Example: exp3_int(1.0) = 0.8075111821396714, as in the reference table.
double exp3_int(double x);

// goodwin(x) = integral from 0 to infinity of exp(-t^2)/(t + x) dt, the
// Goodwin-Staton integral.
// Definition:
//   for x > 0. It is -gamma/2 - ln x + O(x) near 0 (gamma is Euler's
//   constant) and (sqrt(pi)/2)/x + O(1/x^2) for large x.
//
// Method, by range of x:
//   x < 1.11022303e-16     -gamma/2 - ln x.
//   x <= 2                 a Chebyshev series in t = x - 1, minus
//                          exp(-x^2) ln x (the logarithmic part in closed form).
//   2 < x <= 1.80144e16    (sqrt(pi)/2)/x times a Chebyshev series in
//                          t = (6 - x)/(x + 2).
//   x > 1.80144e16         (sqrt(pi)/2)/x.
//
// Accuracy: relative error at most 3.8e-16 on the reference table. From
// about 4e307 on the result is subnormal, and its error is in units of the
// subnormal spacing.
// Largest error found per range (docs/accuracy.md):
//   leading terms: 0.738 ulp (1.2e-16 relative)
//     at x = 2.225024793266329e-308, 12469 points searched
//   chebyshev: 3.75 ulp (5.9e-16 relative)
//     at x = 1.9999999999999405, 22963 points searched
//   asymptotic: 2.36 ulp (2.7e-16 relative)
//     at x = 3.14195521001761, 21306 points searched
//   leading term: 1.09 ulp (1.4e-16 relative)
//     at x = 1.801440000095318e+16, 7334 points searched
//
// Errors:
//   condition   report                                            returns
//   x <= 0      "GOODWIN - Fatal error!" / "  Argument X <= 0."   0.0
//   x is NaN    none                                              NaN
// +0.0, -0.0 and -inf are reported as x <= 0; +inf gives 0.0.
// Example: goodwin(1.0) = 0.6051336525033445; the reference table gives
// 0.6051336525033446.
double goodwin(double x);

// stromgen(x) = (15/(4 pi^4)) * integral from 0 to x of
// t^7 e^(2t) / (e^t - 1)^3 dt, the Stromgren integral.
// Definition:
//   for x >= 0. It is x^5/(4 pi^4/3) near 0 and rises to
//   (15/(4 pi^4)) * 2520 * (zeta(6) + zeta(7)) = 196.5195692086899.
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
// Just above 4 the rounding of T, about 1 ulp of T = 8.48, passes into the
// tail and is magnified by the subtraction.
// Largest error found per range (docs/accuracy.md):
//   leading term: 4.58 ulp (5.1e-16 relative)
//     at x = 5.566412344776222e-17, 9851 points searched
//   chebyshev: 5.12 ulp (5.8e-16 relative)
//     at x = 0.007797517083241636, 16833 points searched
//   tail sum: 268 ulp (4.1e-14 relative)
//     at x = 4.009789575412207, 18082 points searched
//   one tail term: 0.666 ulp (9.6e-17 relative)
//     at x = 57.065161028468175, 6742 points searched
//   limit: 0.166 ulp (2.4e-17 relative)
//     at x = 66.19486426110497, 8158 points searched
//   far limit: 0.166 ulp (2.4e-17 relative)
//     at x = 3.1525197000000004e+16, 6104 points searched
//
// Errors:
//   condition   report                                            returns
//   x < 0       "STROMGEN - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                              NaN
// +0.0 and -0.0 give 0.0; +inf gives the limit.
// Example: stromgen(1.0) = 0.010698146390809715, as in the reference table.
double stromgen(double x);
void exp3_int_values(std::int32_t& cursor, double& x, double& fx);
void goodwin_values(std::int32_t& cursor, double& x, double& fx);
void stromgen_values(std::int32_t& cursor, double& x, double& fx);
void exp3_int(const double* x, double* y, std::size_t n);
void goodwin(const double* x, double* y, std::size_t n);
void stromgen(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_EXP3_GOODWIN_STROMGEN_HPP
