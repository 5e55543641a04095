#ifndef MORVAX7_MODIFIED_STRUVE_HPP
#define MORVAX7_MODIFIED_STRUVE_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Modified Struve functions and I - L differences
// ===========================================================================
//
// Definition:
//   modified Struve functions of orders 0 and 1, and their differences from
//   the modified Bessel functions of the first kind I0 and I1. L0 and L1 grow
//   like e^|x| / sqrt(2 pi |x|).
//
// Accuracy: relative error below 1e-14 on the reference tables. Over the
// whole domain, against 40-digit values, the largest error found by range of
// each function follows, in ulp (relative).

// struve_l0(x) = L0(x) = (2/pi) * integral from 0 to pi/2 of sinh(x cos t) dt.
// Definition:
//   odd in x.
// Method, by range of v = |x|:
//   v < 4.4703484e-8       (2/pi) v, with the sign of x.
//   v <= 16                e^v * (2/pi) v * a Chebyshev series in (4v - 24)/(v + 24).
//   v > 16                 I0 - (I0 - L0). I0 = e^B, B = v + ln c1 - ln sqrt(2 pi)
//                          - (ln v)/2, with c1 a Chebyshev series in (v - 28)/(4 - v)
//                          (1 above 2.5220158e17); B is tested against ln 1.797693e308
//                          before e^B is formed. I0 - L0 = (2/(pi v)) c2, with c2 a
//                          Chebyshev series in (800 - v^2)/(v^2 + 288) (1 above
//                          519823030). The array form runs v <= 709 in vectors
//                          (B < ln xmax there) and larger v as the scalar function.
// Accuracy: largest on the reference table 6.4e-15 at x = -70. Above 16, L0
// is formed as e^B, so the rounding of B costs about |x| * 1e-16 relative:
// 5e-14 at |x| = 713.
// Largest error found per range (docs/accuracy.md):
//   leading term: 1.88 ulp (2.2e-16 relative)
//     at x = 4.4703040010133425e-08, 15233 points searched
//   series: 60.6 ulp (7.9e-15 relative)
//     at x = 15.999999997049589, 25271 points searched
//   I - (I - L): 516 ulp (5.7e-14 relative)
//     at x = 713.9868999255137, 23752 points searched
// Errors:
//   condition                       report                          returns
//   |x| >= 713.9869084688961        "STRUVE_L0 - Fatal error!" /    1.797693e308 with
//   (B > ln xmax), +-inf or NaN     "  Argument would cause         the sign of x
//                                   overflow."                      (+ for NaN)
// struve_l0(-0.0) is -0.0.
// Example: struve_l0(1.0) = 0.7102431859378909, as in the reference table.
double struve_l0(double x);

// struve_l1(x) = L1(x) = (2x/pi) * integral from 0 to pi/2 of
// sin^2(t) sinh(x cos t) dt.
// Definition:
//   even in x.
// Method, by range of v = |x|:
//   v <= 3.3354714e-154    0.0 (the leading term would be subnormal).
//   v < 5.7711949e-8       v^2 / (3 pi/2).
//   v <= 16                e^v * v^2/(3 pi/2) * a Chebyshev series in (4v - 24)/(v + 24).
//   v > 16                 I1 - (I1 - L1) as for L0: c1 in (v - 30)/(2 - v) (1 above
//                          2.7021597e17); I1 - L1 = (2/pi) c2, c2 in (800 - v^2)/(v^2 + 288)
//                          (1 above 519823025). Vectors up to 709, as for L0.
// Accuracy: largest on the reference table 3.2e-15, and 1.8e-14 at x = 16,
// the end of its first series. Above 16, L1 is formed as e^B, so the
// rounding of B costs about |x| * 1e-16 relative: 5e-14 at |x| = 713.
// Largest error found per range (docs/accuracy.md):
//   leading term: 2.19 ulp (3e-16 relative)
//     at x = 5.7711307785485755e-08, 14930 points searched
//   series: 424 ulp (5.7e-14 relative)
//     at x = -15.999999999999956, 25229 points searched
//   I - (I - L): 518 ulp (5.8e-14 relative)
//     at x = -713.9876097291207, 23748 points searched
// Errors:
//   condition                       report                          returns
//   |x| >= 713.9876097434702,       "STRUVE_L1 - Fatal error!" /    1.797693e308
//   or +-inf                        "  Argument would cause
//                                   overflow."
// A NaN argument gives 0.0 without a report.
// Example: struve_l1(1.0) = 0.22676438105580865, as in the reference table.
double struve_l1(double x);

// i0ml0(x) = I0(x) - L0(x) = (2/pi) * integral from 0 to pi/2 of
// e^(-x cos t) dt, for x >= 0.
// Definition:
//   falls from 1 at 0 like 2/(pi x).
// Method, by range of x:
//   x < 1.11022303e-16     1.0.
//   x <= 16                a Chebyshev series in (6x - 40)/(x + 40).
//   x <= 1898125300        (2/pi)/x times the series c2 of struve_l0.
//   x > 1898125300         2/(pi x), the limit.
// Accuracy: largest on the reference table 5.2e-16.
// Largest error found per range (docs/accuracy.md):
//   leading term: 0.637 ulp (7.1e-17 relative)
//     at x = 1.1102230299999994e-16, 12338 points searched
//   series: 12.7 ulp (2.1e-15 relative)
//     at x = 15.317198563109761, 18838 points searched
//   asymptotic series: 5.06 ulp (5.7e-16 relative)
//     at x = 41.22979068467254, 22127 points searched
//   limit: 1.04 ulp (1.2e-16 relative)
//     at x = 1.0276600082733614e+147, 11989 points searched
// Errors:
//   condition                       report                          returns
//   x < 0 (also -inf)               "I0ML0 - Fatal error!" /        0.0
//                                   "  Argument X < 0."
// Without a report, a NaN argument gives NaN and +inf gives 0.0.
// i0ml0(-0.0) is 1.0.
// Example: i0ml0(1.0) = 0.5558226918141174; the reference table gives
// 0.5558226918141175.
double i0ml0(double x);

// i1ml1(x) = I1(x) - L1(x) = (2x/pi) * integral from 0 to pi/2 of
// sin^2(t) e^(-x cos t) dt, for x >= 0.
// Definition:
//   rises from 0 towards 2/pi.
// Method, by range of x:
//   x < 2.22044605e-16     x/2.
//   x <= 16                x/2 times a Chebyshev series in (6x - 40)/(x + 40).
//   x <= 1898125300        2/pi times the series c2 of struve_l1.
//   x > 1898125300         2/pi (0.6366197723675814), the limit.
// Accuracy: largest on the reference table 3.5e-16.
// Largest error found per range (docs/accuracy.md):
//   leading term: 0.849 ulp (9.4e-17 relative)
//     at x = 2.220446049250313e-16, 12396 points searched
//   series: 8.1 ulp (1.4e-15 relative)
//     at x = 15.999999999999982, 18791 points searched
//   asymptotic series: 1.96 ulp (3.4e-16 relative)
//     at x = 16.0000000016708, 23165 points searched
//   limit: 0.356 ulp (6.2e-17 relative)
//     at x = 1898125300.0000002, 11942 points searched
// Errors:
//   condition                       report                          returns
//   x < 0 (also -inf)               "I1ML1 - Fatal error!" /        0.0
//                                   "  Argument X < 0."
// Without a report, a NaN argument gives 2/pi and +inf gives 2/pi.
// Example: i1ml1(1.0) = 0.33839472293667633; the reference table gives
// 0.3383947229366764.
double i1ml1(double x);

void struve_l0_values(std::int32_t& cursor, double& x, double& fx);
void struve_l1_values(std::int32_t& cursor, double& x, double& fx);
void i0ml0_values(std::int32_t& cursor, double& x, double& fx);
void i1ml1_values(std::int32_t& cursor, double& x, double& fx);
void struve_l0(const double* x, double* y, std::size_t n);
void struve_l1(const double* x, double* y, std::size_t n);
void i0ml0(const double* x, double* y, std::size_t n);
void i1ml1(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_MODIFIED_STRUVE_HPP
