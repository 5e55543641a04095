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
//   x < 0. Both take any double.
//
// Accuracy (u = 2^-53): measured against the defining integrals evaluated
// to 40 digits, on the reference tables the relative error is below 5e-15.
// Over the whole domain, against 40-digit values, the peak error per range
// of each function follows, in ulp and as a relative error.
//
// Errors: +0.0 and -0.0 give Gi(0) and Hi(0).

// airy_gi(x) = Gi(x), the modified Airy function of the first kind.
// Method, by range of x:
//   x < -(208063.8307^2) = -4.3290557645558e10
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
// Over the whole domain (1048 points) the peak error, below -8 taken against
// the amplitude A and on -8 <= x < 0 against sqrt(Ai^2 + Bi^2), the size of
// Gi's oscillation there (0.71 at 0, A at -8):
//   -4.329e10 <= x < -1e8     5.1e15 ulp (0.89*A), at the rejection limit
//   -1e8 <= x <= -2097152     7.3e11 ulp (1.1e-4*A)
//   -2097152 < x < -1e4       2.1e9 ulp (2.5e-7*A)
//   -1e4 <= x < -100          8.3e5 ulp (1.0e-10*A)
//   -100 <= x < -8            851 ulp (1.3e-13*A); across all five the
//                             error is 1.8 to 2.3 times u*z*A
//   -8 <= x <= -2.22045e-16   2.5 ulp (3.8e-16; 1.4e-16 absolute)
//   |x| < 2.22045e-16         1.6 ulp (2.2e-16)
//   2.22045e-16 <= x <= 7     3.8 ulp (5.6e-16)
//   7 < x <= 208063.8307      3.3 ulp (4.5e-16)
//   208063.8307 < x <= 1.4274e307
//                             1.0 ulp (1.5e-16)
// Errors:
//   condition                 report                       returns
//   x < -(208063.8307^2)      "AIRY_GI - Fatal error!" /   0.0
//                             "  Argument too negative for
//                             accurate computation."
// NaN gives NaN without a report, +inf gives 0.0 and -inf the report and 0.0.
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
// Over the whole domain (788 points) the peak error:
//   -1.4274e307 <= x < -208063.831
//                             2.5 ulp (3.5e-16), next to -208063.831
//   -208063.831 <= x < -8     2.3 ulp (3.0e-16)
//   -8 <= x <= -2.220446e-16  4.6 ulp (7.9e-16)
//   |x| < 2.220446e-16        1.6 ulp (2.2e-16)
//   2.220446e-16 <= x <= 7    9.2 ulp (1.3e-15)
//   7 < x <= 104.4175         1084 ulp (1.5e-13)
// Errors:
//   condition                 report                       returns
//   x > 104.4175 or x is NaN  "AIRY_HI - Fatal error!" /   1.79e308
//                             "  Argument too large."
// -inf gives 0.0, +inf the report and 1.79e308.
// Example: airy_hi(1.0) = 0.9722051551424336; the reference table gives
// 0.9722051551424333.
double airy_hi(double x);

void airy_gi_values(std::int32_t& cursor, double& x, double& fx);
void airy_hi_values(std::int32_t& cursor, double& x, double& fx);
void airy_gi(const double* x, double* y, std::size_t n);
void airy_hi(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_MODIFIED_AIRY_HPP
