#ifndef MORVAX7_CLAUSEN_HPP
#define MORVAX7_CLAUSEN_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Clausen, Lobachevsky and inverse tangent integrals
// ===========================================================================
//
// Definition:
//   odd: f(-x) = -f(x) exactly, and +0.0 and -0.0 give zero.

// clausen(x) = Cl2(x), Clausen's integral.
// Definition:
//   Cl2(x) = -(integral from 0 to x of ln|2 sin(u/2)| du),
//   for |x| <= 4503600000000000 (just above 2^52). Cl2 has period 2*pi and
//   Cl2(2*pi - x) = -Cl2(x); its zeros are the multiples of pi and its
//   extremes +-1.01494 at pi/3 + 2*k*pi and -pi/3 + 2*k*pi.
//
// Method: v = |x| is reduced by the count n of whole periods,
// v - n*6.28125 - n*0.001935307179586477 (2*pi split into an 8-bit leading
// part and a remainder), then reflected into [0, pi] by v -> 2*pi - v with a
// change of sign. A reduced v that rounding leaves just below zero (at and
// next to multiples of 2*pi) is taken as -v with a change of sign, as Cl2 is
// odd. On [0, pi]:
//   v = 0                  0.
//   v < 2.3406689e-8       v*(1 - ln v) (leading terms).
//   otherwise              v*(S(t) - ln v), S a Chebyshev series in
//                          t = 2*v*v/pi^2 - 1 (kept at most 1).
//
// Accuracy: relative error below 1e-14 on the reference table (largest
// 9.8e-15 at x = -3, where Cl2 is small). For |x| <= 50 the absolute error
// is below about 2e-15; near the zeros at multiples of pi the relative error
// is correspondingly larger. The reduction loses accuracy as |x| grows:
// typical absolute error 1e-10 at |x| = 1e10, 1e-8 at 1e12 and 1e-6 at 1e14;
// above about 2.2e14, where n*6.28125 is no longer exact, about 0.02 at 1e15
// (up to 0.2) and 0.07 near the upper limit (up to 0.7).
// Against 40-digit values, errors are of the value up to pi/2, and of the
// largest |Cl2|, 1.0149, beyond (where Cl2 passes through zero); next to the
// multiples of 2*pi the slope -ln v of Cl2 magnifies the error of the
// reduced v.
// Largest error found per range (docs/accuracy.md):
//   leading terms: 1.23 ulp (1.5e-16 relative)
//     at x = 2.3406688999999864e-08, 8593 points searched
//   chebyshev: 5.53 ulp (6.7e-16 relative)
//     at x = 1.570795960193414, 9643 points searched
//   chebyshev to the zero at pi: 5.84 ulp (1.3e-15 of the envelope)
//     at x = 3.1415926535897873, 5782 points searched
//   reflected: 6.46 ulp (1.4e-15 of the envelope)
//     at x = -3.1415926535897993, 7265 points searched
//   reduced: 44.1 ulp (9.6e-15 of the envelope)
//     at x = -9424.777960745972, 49836 points searched
//   just above 2k*pi: 39.7 ulp (8.7e-15 of the envelope)
//     at x = -9424.77796076938, 9561 points searched
//   just below 2k*pi: 67.2 ulp (1.5e-14 of the envelope)
//     at x = -9424.777960769377, 9201 points searched
//   large argument: 2.35e+11 ulp (5.2e-05 of the envelope)
//     at x = -242899652564970.3, 8414 points searched
//   inexact reduction: no bound, the phase is lost (3.47e+15 ulp, 0.76 of the envelope)
//     at x = 3514497158353480.0, 5756 points searched
//
// Errors:
//   condition                    report                                 returns
//   |x| > 4503600000000000,      "CLAUSEN - Warning!" /                 0.0
//   +-inf or NaN                 "  Argument magnitude too large for
//                                accurate computation."
// Example: clausen(1.0) = 1.0139591323607684, as in the reference table.
double clausen(double x);
void clausen_values(std::int32_t& cursor, double& x, double& fx);

// lobachevsky(x) = L(x), Lobachevsky's function.
// Definition:
//   L(x) = -(integral from 0 to x of ln|cos u| du),
//   for |x| <= 4503599600000000. L(x + pi) = L(x) + pi*ln 2,
//   L(pi - x) = pi*ln 2 - L(x), L(pi/2) = (pi/2)*ln 2; L(x) - x*ln 2 is
//   periodic and bounded.
//
// Method: |x| is reduced by the count n of whole quasi-periods (a 64-bit
// integer, up to 1.43e15), |x| - n*3.140625 - n*0.0009676535897932385, and
// reflected into [0, pi/2] by x -> pi - x. Then, with y the reduced argument:
//   y < 5.11091385e-103    0 (y^3/6 would be below the smallest normal).
//   y < 4.71216091e-8      y^3/6 (leading term).
//   y <= pi/4              y^3*S1(t), S1 a Chebyshev series in
//                          t = 32*y*y/pi^2 - 1.
//   y > pi/4               (pi/2)*ln 2 - g(r), r = pi/2 - y, where
//                          g(r) = r*(1 - ln r) for r < 6.32202727e-8 and
//                          r*(S2(t) - ln r) otherwise, S2 a Chebyshev series in
//                          t = 32*r*r/pi^2 - 1.
// Finally L = pi*ln 2 - L after a reflection and L + n*pi*ln 2, with pi*ln 2
// split into 1115/512 and a remainder.
//
// Accuracy: relative error below 1e-14 on the reference table (largest
// 4.4e-16). Measured on 0 < x <= pi: below 7e-16, except from pi/4 to about
// 1.2, where the upper-quarter form cancels against (pi/2)*ln 2, and within
// a few units of the last place above pi/2, where the steep slope magnifies
// the rounding of the reflected argument: up to about 4e-15 in either. For
// large |x| the reduction's absolute error grows (up to about 0.2 near the
// upper limit) but stays below the rounding of L(x), about x*ln 2: relative
// error below 2e-16 up to 1.4e14 and below 4e-16 above.
// Next to the odd multiples of pi/2 beyond the first period the same slope
// magnifies the rounding of the reduced argument.
// Largest error found per range (docs/accuracy.md):
//   leading term: 3.68 ulp (4.3e-16 relative)
//     at x = -4.23993195017602e-08, 6731 points searched
//   lower quarter: 3.69 ulp (4.1e-16 relative)
//     at x = 8.565542240573796e-08, 8213 points searched
//   upper quarter: 30.9 ulp (5e-15 relative)
//     at x = -0.7853981774245452, 5534 points searched
//   next to pi/2: 0.594 ulp (1.2e-16 relative)
//     at x = 1.5707962816109122, 4182 points searched
//   reflected next to pi/2: 16.1 ulp (3.3e-15 relative)
//     at x = -1.5707963267948972, 4089 points searched
//   reflected: 7.83 ulp (1.6e-15 relative)
//     at x = -1.5707963900151702, 7319 points searched
//   reduced: 15.3 ulp (2.1e-15 relative)
//     at x = -4.712388980384691, 52775 points searched
//   large argument: 0.998 ulp (1.5e-16 relative)
//     at x = -38479175421467.47, 15950 points searched
//   inexact reduction: 5.75 ulp (9.2e-16 relative)
//     at x = 140781767660590.75, 4987 points searched
//
// Errors:
//   condition                    report                                 returns
//   |x| > 4503599600000000,      "LOBACHEVSKY - Fatal error!" /         0.0
//   +-inf or NaN                 "  Argument magnitude too large."
// Example: lobachevsky(1.0) = 0.18753816902083817; the reference table gives
// 0.18753816902083825.
double lobachevsky(double x);
void lobachevsky_values(std::int32_t& cursor, double& x, double& fx);

// arctan_int(x) = Ti2(x), the inverse tangent integral.
// Definition:
//   Ti2(x) = integral from 0 to x of arctan(u)/u du,
//   for every real x. Ti2(1) is Catalan's constant and
//   Ti2(x) = Ti2(1/x) + (pi/2)*ln x for x > 0.
//
// Method, by range of t = |x|:
//   t < 7.4505806e-9       t (leading term).
//   t <= 1                 t*S(u), S a Chebyshev series in u = 2*t*t - 1.
//   1 < t <= 4503600000000000   (pi/2)*ln t + S(u)/t, the same series at 1/t,
//                          u = 2/(t*t) - 1.
//   t > 4503600000000000   (pi/2)*ln t (Ti2(1/t) < 1/t is below its rounding).
//
// Accuracy: relative error below 1e-14 on the reference table (largest
// 2.6e-16), and below 3e-16 from 1e-9 to 1e9.
// Largest error found per range (docs/accuracy.md):
//   leading term: 0.0556 ulp (6.2e-18 relative)
//     at x = -7.450580596923671e-09, 15583 points searched
//   chebyshev: 1.92 ulp (2.3e-16 relative)
//     at x = 0.9964215163180731, 18938 points searched
//   inverse series: 2.09 ulp (2.5e-16 relative)
//     at x = -1.0000000009137167, 19911 points searched
//   logarithm: 1.57 ulp (2e-16 relative)
//     at x = -4503600000000083.0, 12914 points searched
//
// Errors: none; no argument is rejected and nothing is reported.
// +-inf gives +-inf; NaN gives NaN.
// Example: arctan_int(1.0) = 0.915965594177219, as in the reference table.
double arctan_int(double x);
void arctan_int_values(std::int32_t& cursor, double& x, double& fx);
void clausen(const double* x, double* y, std::size_t n);
void lobachevsky(const double* x, double* y, std::size_t n);
void arctan_int(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_CLAUSEN_HPP
