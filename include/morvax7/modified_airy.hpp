#ifndef MORVAX7_MODIFIED_AIRY_HPP
#define MORVAX7_MODIFIED_AIRY_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Modified Airy functions Gi and Hi
// ===========================================================================
//
// Definition:
//   Gi(x) = (1/pi) * integral from 0 to infinity of sin(u^3/3 + x*u) du,
//   Hi(x) = (1/pi) * integral from 0 to infinity of exp(-u^3/3 + x*u) du,
//   solutions of y'' - x*y = -1/pi (Gi) and y'' - x*y = 1/pi (Hi), with
//   Gi + Hi = Bi, the Airy function of the second kind; Gi(0) = Bi(0)/3 and
//   Hi(0) = 2*Bi(0)/3. Below, z is (2/3)*|x|^(3/2) and
//   A = 1/(sqrt(pi) * (-x)^(1/4)) is the amplitude of the oscillation for
//   x < 0. Defined for every double.
//
// Accuracy (u = 2^-53): measured against the defining integrals evaluated
// to 40 digits, on the reference tables the relative error is below 5e-15.
// Over the whole domain, against 40-digit values, the largest error found per
// range of each function follows, in ulp and as a relative error.
//

// airy_gi(x) = Gi(x), the modified Airy function of the first kind.
// Method, by range of x:
//   x < -(208063.8307^2) = -4.329055764555826e10
//                          rejected: there (-x)^(3/2) reaches 2^53 and the
//                          phase z is no longer held to a fraction of a radian.
//   x <= -2097152          Gi = Bi - Hi, with Bi from its leading terms
//                          A*(cos(z + pi/4) + (5/72)*sin(z + pi/4)/z) and
//                          Hi = -S/(pi*x), S a Chebyshev series in
//                          t = (x^3 + 1200)/(176 - x^3).
//   x < -8                 the same with Bi's two amplitudes as Chebyshev
//                          series in t = -1 - 1024/x^3.
//   x <= -2.22045e-16      Chebyshev series in t = -(x + 4)/4.
//   |x| < 2.22045e-16      Gi(0) = 0.20497554248200026.
//   x <= 7                 Chebyshev series in t = (9x - 28)/(x + 28).
//   x <= 208063.8307       (1/(pi*x)) times a Chebyshev series in
//                          t = (1200 - x^3)/(x^3 + 514).
//   x <= 1.4274e307        1/(pi*x), the leading term of (1/(pi*x)) *
//                          (1 + 2/x^3 + ...).
//   x > 1.4274e307         0.0: 1/(pi*x) is at the foot of the normal range
//                          there (2.23e-308 at 1.4274e307; subnormal from
//                          1.4306e307 on), and is flushed to zero.
// Accuracy: on the reference table the relative error is at most 4.8e-15,
// at x = -13.
//   -8 <= x < 0            absolute error below 1.4e-16.
//   x >= 0                 relative error below 6e-16.
//   x < -8                 the phase z is rounded to a double, so the
//                          absolute error grows like 3*u*z*A: 1.3e-14*A for
//                          x >= -20, 5e-12*A near -1000, 3.4e-7*A near
//                          -2.1e6, 0.1*A near -1e10. Near the lower rejection
//                          limit the phase is off by a radian or more and the
//                          oscillating part has few or no correct digits. (Gi
//                          has zeros here, so no relative bound holds.)
//   The leading term from 208063.8307 is correct to 4e-16 relative, down to
//   the flush to 0.0.
// Below -8 the errors are of the amplitude A, on -8 <= x < 0 of
// sqrt(Ai^2 + Bi^2), the size of Gi's oscillation there (0.71 at 0, A at -8).
// Largest error found per range (docs/accuracy.md):
//   leading terms x < -1e8: no bound, the phase is lost (6.04e+15 ulp, 1.1 of the envelope)
//     at x = -43290557645.50472, 5539 points searched
//   leading terms -1e8..-2097152: 1.01e+12 ulp (0.00016 of the envelope)
//     at x = -99999970.82063244, 5039 points searched
//   amplitude series -2097152..-1e4: 3.32e+09 ulp (3.9e-07 of the envelope)
//     at x = -2097151.80890277, 5546 points searched
//   amplitude series -1e4..-100: 1.42e+06 ulp (1.7e-10 of the envelope)
//     at x = -9929.369239661772, 6036 points searched
//   amplitude series -100..-8: 1.18e+03 ulp (1.8e-13 of the envelope)
//     at x = -99.99990632177862, 8981 points searched
//   chebyshev x < 0: 4.56 ulp (5.1e-16 of the envelope)
//     at x = -1.5606786017383254, 9103 points searched
//   value at zero x < 0: 1.58 ulp (2.1e-16 relative)
//     at x = -2.2204499999999994e-16, 4473 points searched
//   value at zero x >= 0: 0.807 ulp (1.1e-16 relative)
//     at x = 2.220449999996249e-16, 4495 points searched
//   chebyshev x > 0: 5.02 ulp (7.6e-16 relative)
//     at x = 6.999999999982551, 9034 points searched
//   1/x series: 4.46 ulp (5.4e-16 relative)
//     at x = 45471.628701039794, 7038 points searched
//   leading term: 1.65 ulp (2.3e-16 relative)
//     at x = 208063.83070000287, 5025 points searched
// Errors:
//   condition                 report                       returns
//   x < -(208063.8307^2)      "AIRY_GI - Fatal error!" /   0.0
//                             "  Argument too negative for
//                             accurate computation."
// +0.0 and -0.0 give Gi(0). NaN gives NaN without a report, +inf gives 0.0
// and -inf the report and 0.0.
// Example: airy_gi(1.0) = 0.23521843981043794, as in the reference table.
double airy_gi(double x);

// airy_hi(x) = Hi(x), the modified Airy function of the second kind.
// Method, by range of x:
//   x < -1.4274e307        0.0, flushed to zero as Gi above 1.4274e307.
//   x < -208063.831        -1/(pi*x), the leading term of -(1/(pi*x)) *
//                          (1 + 2/x^3 + ...).
//   x < -8                 -(1/(pi*x)) times a Chebyshev series in
//                          t = (x^3 + 1200)/(176 - x^3).
//   x <= -2.220446e-16     Chebyshev series in t = (4x + 12)/(x - 12).
//   |x| < 2.220446e-16     Hi(0) = 0.4099510849640005.
//   x <= 7                 exp(1.5*x) times a Chebyshev series in t = 2x/7 - 1.
//   x <= 104.4175          Hi = Bi - Gi: B*exp(z)/(sqrt(pi)*x^(1/4)), formed as
//                          one exponential, with B a Chebyshev series in
//                          t = 2*sqrt(343/x^3) - 1, minus Gi as in airy_gi.
//   x > 104.4175           rejected: Hi would overflow (Hi(104.4175) is
//                          1.485e308).
// Accuracy: on the reference table the relative error is at most 3.6e-15,
// at x = 10.
//   x <= 7                 relative error below 1.4e-15.
//   x > 7                  the rounding of the exponent z carries into the
//                          result: relative error about 3*u*z, 5e-15 at
//                          x = 10, 5e-14 at 40, 1.5e-13 near 104.
//   The leading term below -208063.831 is correct to 4e-16 relative, down to
//   the flush to 0.0.
// Largest error found per range (docs/accuracy.md):
//   leading term: 2.54 ulp (3.5e-16 relative)
//     at x = -208063.8312802324, 6274 points searched
//   1/x series: 3.23 ulp (4e-16 relative)
//     at x = -93020.69669122166, 8824 points searched
//   chebyshev x < 0: 5.37 ulp (8.3e-16 relative)
//     at x = -7.073269598223232, 11368 points searched
//   value at zero x < 0: 1.58 ulp (2.1e-16 relative)
//     at x = -2.2204459999999997e-16, 5163 points searched
//   exponential: 2.02e+03 ulp (2.3e-13 relative)
//     at x = 102.80032722836782, 19522 points searched
//   chebyshev x > 0: 13.1 ulp (1.5e-15 relative)
//     at x = 3.079725680689685, 11368 points searched
//   value at zero x >= 0: 0.807 ulp (1.1e-16 relative)
//     at x = 2.2204459999996252e-16, 5216 points searched
// Errors:
//   condition                 report                       returns
//   x > 104.4175 or x is NaN  "AIRY_HI - Fatal error!" /   1.79e308
//                             "  Argument too large."
// +0.0 and -0.0 give Hi(0), -inf gives 0.0, +inf the report and 1.79e308.
// Example: airy_hi(1.0) = 0.9722051551424336; the reference table gives
// 0.9722051551424333.
double airy_hi(double x);

void airy_gi_values(std::int32_t& cursor, double& x, double& fx);
void airy_hi_values(std::int32_t& cursor, double& x, double& fx);
void airy_gi(const double* x, double* y, std::size_t n);
void airy_hi(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_MODIFIED_AIRY_HPP
