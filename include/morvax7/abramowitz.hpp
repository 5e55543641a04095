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
//   J_n(x) = integral from 0 to infinity of u^n * exp(-u^2 - x/u) du, for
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
// Accuracy: over the whole domain, against 40-digit values, the peak error
// per range of each function follows, in ulp (and relative).
// On 1 < x <= 2, sqrt(pi)*F and the logarithmic terms nearly cancel (J0 by a
// factor of about 40 at x = 2): up to 4.0e-15 on 1 < x <= 1.5 and the peak
// figures on 1.5 < x <= 2 (near x = 1.9 to 2). For x > 2 the rounding of v
// enters the exponential, so the relative error grows roughly in proportion
// to v (about 3e-16 * v): measured up to 6e-15 for x <= 50, 1.8e-14 for
// x <= 200, 6e-14 for x <= 1000 and 3.3e-13 near the cut-off.
//
// Errors:
//   condition          report                                          returns
//   x < 0 or x is NaN  "ABRAMn - Fatal error!" / "  Argument X < 0."   0.0
// +inf gives 0.0 without a report.

// abram0(x) = J_0(x) = integral from 0 to infinity of exp(-u^2 - x/u) du;
// J0(0) = sqrt(pi)/2.
// Accuracy: largest relative error on the reference table 2.3e-15.
//   x = 0               0.35 ulp
//   x < 1.490116e-8     2.3 ulp (2.9e-16), near 1.49e-8, from the x^2 term
//                       the formula leaves out
//   x <= 2              65 ulp (8.4e-15)
//   x > 2               2500 ulp (3.0e-13)
// Example: abram0(1.0) = 0.15004596450516394; the reference table gives
// 0.1500459645051639.
double abram0(double x);

// abram1(x) = J_1(x) = integral from 0 to infinity of u * exp(-u^2 - x/u) du;
// J1(0) = 1/2.
// Accuracy: largest relative error on the reference table 2.3e-15.
//   x = 0               0 ulp
//   0 < x < xlow        1.8 ulp (2.0e-16), at xlow: the first-order term
//                       dropped there is 1.8 ulp
//   x < 1.490116e-8     1.5 ulp (1.7e-16), near 1.49e-8, from the x^2 term
//                       the formula leaves out
//   x <= 2              59 ulp (6.6e-15)
//   x > 2               2700 ulp (3.0e-13)
// Example: abram1(1.0) = 0.1465633813859778; the reference table gives
// 0.14656338138597777.
double abram1(double x);

// abram2(x) = J_2(x) = integral from 0 to infinity of u^2 * exp(-u^2 - x/u) du;
// J2(0) = sqrt(pi)/4.
// Accuracy: largest relative error on the reference table 2.7e-15.
//   x = 0               0.35 ulp
//   0 < x < xlow        2.4 ulp (2.9e-16), at xlow: the first-order term
//                       dropped there is 2 ulp
//   x < 1.490116e-8     1.8 ulp (2.2e-16), near 1.49e-8, from the x^2 term
//                       the formula leaves out
//   x <= 2              39 ulp (6.4e-15)
//   x > 2               2600 ulp (3.3e-13)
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
