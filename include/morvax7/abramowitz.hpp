#ifndef MORVAX7_ABRAMOWITZ_HPP
#define MORVAX7_ABRAMOWITZ_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Abramowitz functions
// ===========================================================================
//
// Definition:
//   J_n(x), the Abramowitz function of order n (not a Bessel function), is
//   the integral from 0 to infinity of u^n * exp(-u^2 - x/u) du, for
//   x >= 0 and n = 0, 1, 2. J_n decreases towards 0 roughly like
//   exp(-3*(x/2)^(2/3)).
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
// Accuracy: over the whole domain, against 40-digit values, the largest error
// found per range of each function follows, in ulp (and relative).
// On 1 < x <= 2, sqrt(pi)*F and the logarithmic terms nearly cancel (J0 by a
// factor of about 40 at x = 2): up to 4.0e-15 on 1 < x <= 1.5 and the peak
// errors on 1.5 < x <= 2 (near x = 1.9 to 2). For x > 2 the rounding of v
// enters the exponential, so the relative error grows roughly in proportion
// to v (about 3e-16 * v) up to the cut-off.
//
// Errors:
//   condition          report                                          returns
//   x < 0 or x is NaN  "ABRAMn - Fatal error!" / "  Argument X < 0."   0.0
// +inf gives 0.0 without a report.

// abram0(x) = J_0(x) = integral from 0 to infinity of exp(-u^2 - x/u) du;
// J0(0) = sqrt(pi)/2.
// Accuracy: largest relative error on the reference table 2.3e-15.
// Largest error found per range (docs/accuracy.md):
//   zero: 0.345 ulp (4.3e-17 relative)
//     at x = 0.0, 1 point searched
//   leading terms: 2.62 ulp (3.3e-16 relative)
//     at x = 1.4901159801281884e-08, 13797 points searched
//   chebyshev: 129 ulp (1.8e-14 relative)
//     at x = 1.975623317201597, 24501 points searched
//   asymptotic x <= 50: 73.1 ulp (8.2e-15 relative)
//     at x = 48.081612584345194, 12517 points searched
//   asymptotic 50..1000: 633 ulp (7.5e-14 relative)
//     at x = 899.8577984069534, 6538 points searched
//   asymptotic x > 1000: 3.19e+03 ulp (3.6e-13 relative)
//     at x = 7246.998711006867, 6503 points searched
// Example: abram0(1.0) = 0.15004596450516394; the reference table gives
// 0.1500459645051639.
double abram0(double x);

// abram1(x) = J_1(x) = integral from 0 to infinity of u * exp(-u^2 - x/u) du;
// J1(0) = 1/2.
// Accuracy: largest relative error on the reference table 2.3e-15.
// Largest error found per range (docs/accuracy.md):
//   zero: 0 ulp (0 relative)
//     at x = 0.0, 1 point searched
//   value at 0: 1.77 ulp (2e-16 relative)
//     at x = 1.1102299999999996e-16, 12107 points searched
//   leading terms: 1.77 ulp (2e-16 relative)
//     at x = 1.48921629009212e-08, 12159 points searched
//   chebyshev: 86.9 ulp (1e-14 relative)
//     at x = 1.9916698539384694, 20644 points searched
//   asymptotic x <= 50: 71.4 ulp (8.2e-15 relative)
//     at x = 47.215851015324944, 10591 points searched
//   asymptotic 50..1000: 655 ulp (7.7e-14 relative)
//     at x = 958.703137774648, 5574 points searched
//   asymptotic x > 1000: 2.95e+03 ulp (3.3e-13 relative)
//     at x = 6006.302476244652, 5538 points searched
// Example: abram1(1.0) = 0.1465633813859778; the reference table gives
// 0.14656338138597777.
double abram1(double x);

// abram2(x) = J_2(x) = integral from 0 to infinity of u^2 * exp(-u^2 - x/u) du;
// J2(0) = sqrt(pi)/4.
// Accuracy: largest relative error on the reference table 2.7e-15.
// Largest error found per range (docs/accuracy.md):
//   zero: 0.345 ulp (4.3e-17 relative)
//     at x = 0.0, 1 point searched
//   value at 0: 2.35 ulp (2.9e-16 relative)
//     at x = 2.220449999999999e-16, 12090 points searched
//   leading terms: 1.93 ulp (2.4e-16 relative)
//     at x = 1.4901046674342891e-08, 12159 points searched
//   chebyshev: 64.4 ulp (1e-14 relative)
//     at x = 1.7874911193845096, 20645 points searched
//   asymptotic x <= 50: 69 ulp (8.2e-15 relative)
//     at x = 48.55367868096337, 10591 points searched
//   asymptotic 50..1000: 671 ulp (7.6e-14 relative)
//     at x = 904.2299087790307, 5575 points searched
//   asymptotic x > 1000: 3.07e+03 ulp (3.4e-13 relative)
//     at x = 6368.821429894523, 5536 points searched
// Example: abram2(1.0) = 0.1684873483833461; the reference table gives
// 0.16848734838334595.
double abram2(double x);

void abram0_values(std::int32_t& cursor, double& x, double& fx);
void abram1_values(std::int32_t& cursor, double& x, double& fx);
void abram2_values(std::int32_t& cursor, double& x, double& fx);
void abram0(const double* x, double* y, std::size_t n);
void abram1(const double* x, double* y, std::size_t n);
void abram2(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_ABRAMOWITZ_HPP
