#ifndef MORVAX7_SYNCHROTRON_HPP
#define MORVAX7_SYNCHROTRON_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Synchrotron radiation functions
// ===========================================================================
//
// Definition:
//   for x >= 0, K_nu being the modified Bessel function of the second kind.
//   each is 0 at x = 0, rises like a constant times x^(1/3) and falls like
//   sqrt(pi*x/2)*exp(-x).
//
// Method, by range of x (p = x^(1/3), computed as pow(x, 0.3333333333333333)):
//   4 < x <= 809.595907    exp(ln(sqrt(pi/2)) - x + ln(c*sqrt(x))), c a
//                          Chebyshev series in t = (12 - x)/(x + 4) (F1)
//                          or (10 - x)/(x + 2) (F2); 0.0 where that
//                          logarithm is below -708.396418, just above the
//                          logarithm of the smallest normal double (from a
//                          little below x = 712 on).
//   x > 809.595907         0.0.
//
// Accuracy: relative error below 3.3e-15 on the reference tables, except
// near x = 4, where the terms of the series range cancel. Documented losses
// elsewhere:
//   - tiny x: the exponent 0.3333333333333333 is 1.85e-17 below 1/3, so p
//     exceeds the cube root by 1.85e-17*|ln x| relative: 5e-16 at 1e-12,
//     4.3e-15 at 1e-100, 1.3e-14 at 1e-300;
//   - large x: the exponent ln(sqrt(pi/2)) - x is rounded to the spacing of
//     doubles near x (1.1e-13 near 700), which costs up to about 1e-13
//     relative (measured 7e-14 at x = 711.5).
// Over the whole domain, against 40-digit values, the largest error found per
// range of each function follows, in ulp (and relative).
//
// Errors: a NaN argument gives 0.0 without a report; +0.0 and -0.0 give
// 0.0; +inf gives 0.0, -inf the report and 0.0.

// synch1(x) = F1(x) = x * integral from x to infinity of K_{5/3}(t) dt, the
// first synchrotron radiation function.
// Method, below 4:
//   x < 2.98023224e-8      2.1495282415344787*p - (pi/sqrt(3))*x, the
//                          first two terms of the expansion at 0.
//   x <= 4                 p*S1 - p^11*S2 - (pi/sqrt(3))*x, S1 and S2
//                          Chebyshev series in t = x*x/8 - 1.
// Accuracy: at x = 4, F1 is 59.4 - 52.1 - 7.26 = 0.0528: measured 2.7e-14
// at x = 2.5, 1.9e-14 at x = 3, 7.3e-13 at x = 4. Between the reference
// entries the series range loses more than on them: up to 1.1e-14 at
// x = 1.87 relative below x = 2.
// Largest error found per range (docs/accuracy.md):
//   leading terms: 121 ulp (1.3e-14 relative)
//     at x = 3.367324231e-314, 12774 points searched
//   leading terms near xlow: 4.89 ulp (5.4e-16 relative)
//     at x = 5.953435583808849e-09, 7727 points searched
//   series: 1.09e+04 ulp (1.4e-12 relative)
//     at x = 3.999999054879416, 24499 points searched
//   exponential: 710 ulp (7.9e-14 relative)
//     at x = 626.5913044201394, 18512 points searched
// Errors:
//   condition   report                                          returns
//   x < 0       "SYNCH1 - Fatal error!" / "  Argument X < 0."   0.0
// Example: synch1(1.0) = 0.6514228153553634; the reference table gives
// 0.651422815355364.
double synch1(double x);

// synch2(x) = F2(x) = x * K_{2/3}(x), the second synchrotron radiation
// function.
// Method, below 4:
//   x < 1e-12              1.0747641207672394*p, the leading term.
//   x <= 4                 p*S1 - p^5*S2, S1 and S2 Chebyshev series in
//                          t = x*x/8 - 1.
// Accuracy: at x = 4, F2 is 76.8 - 76.8 = 0.0469: measured 2.4e-14 at
// x = 2.5, 4.2e-14 at x = 3, 3.6e-13 at x = 4. Between the reference entries
// the series range loses more than on them: up to 1.7e-14 at x = 1.79
// relative below x = 2.
// Largest error found per range (docs/accuracy.md):
//   leading term: 119 ulp (1.3e-14 relative)
//     at x = 1.3722504633415e-310, 11425 points searched
//   leading term near xlow: 6.56 ulp (7.3e-16 relative)
//     at x = 2.2708835303989812e-14, 6863 points searched
//   series below 2.98e-8: 13 ulp (1.7e-15 relative)
//     at x = 2.980226619441874e-08, 7943 points searched
//   series: 8.13e+03 ulp (1.2e-12 relative)
//     at x = 3.9506359105214597, 21659 points searched
//   exponential: 712 ulp (7.9e-14 relative)
//     at x = 693.8737875485521, 16381 points searched
// Errors:
//   condition   report                                          returns
//   x < 0       "SYNCH2 - Fatal error!" / "  Argument X < 0."   0.0
// Example: synch2(1.0) = 0.49447506210420666; the reference table gives
// 0.4944750621042083.
double synch2(double x);

void synch1_values(std::int32_t& cursor, double& x, double& fx);
void synch2_values(std::int32_t& cursor, double& x, double& fx);
void synch1(const double* x, double* y, std::size_t n);
void synch2(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_SYNCHROTRON_HPP
