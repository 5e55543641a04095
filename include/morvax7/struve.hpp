#ifndef MORVAX7_STRUVE_HPP
#define MORVAX7_STRUVE_HPP

// Part of morvax7: this family's declarations and the comments that document
// them. morvax7/morvax7.hpp says what all the functions share.

#include <cstddef>
#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Struve functions H0 and H1
// ===========================================================================
//
// Definition:
//   defined for |x| <= 4503599630000000.0 (xhigh). Y0 and Y1 below are the
//   Bessel functions of the second kind.
//
// Accuracy: for |x| above about 1e6 the phase v - pi/4 (v - 3pi/4) is
// rounded to the spacing of doubles near v, which costs accuracy in the
// oscillating part Y: about 1e-11 relative to its amplitude sqrt(2/(pi*v))
// at 1e6, growing roughly in proportion to v, with no correct digits left in
// it near xhigh. The smooth part H - Y keeps full accuracy. Over the whole
// domain, against 40-digit values, the largest error found per range of each
// function follows.
//
// Errors: +-inf are reported as too large.

// struve_h0(x) = H0(x) = (2/pi) * integral from 0 to pi/2 of sin(x*cos(t)) dt.
// Definition:
//   odd in x; for large |x|, H0 - Y0 tends to 2/(pi*x).
// Method, by range of v = |x| (H0 takes the sign of x back at the end):
//   v < 3.1610136e-8       (2/pi)*v, the leading power-series term.
//   v <= 11                (2/pi)*v times a Chebyshev series in
//                          t = v*v/60.5 - 1.
//   11 < v <= xhigh        Y0(v) + (H0 - Y0)(v): Y0 from its asymptotic
//                          form sqrt(2/(pi*v)) * (P*sin(v - pi/4)
//                          - Q*cos(v - pi/4)/(8v)), P and Q Chebyshev
//                          series in t = (262 - v*v)/(v*v + 20); H0 - Y0
//                          as 2/(pi*v) times a series in
//                          t = (302.5 - v*v)/(v*v + 60.5).
// Accuracy: on the reference table the largest relative error is 3.6e-15
// (at x = -80); the rounded phase costs 1.3e-11 of the amplitude at 1e6.
// From v = 3 on, where H0 passes through zero, errors are of its amplitude
// sqrt(2/(pi*v)) (or of |H0| where larger).
// Largest error found per range (docs/accuracy.md):
//   leading term: 1.59 ulp (1.8e-16 relative)
//     at x = 2.332325826757567e-08, 13966 points searched
//   series: 19.8 ulp (2.3e-15 of the envelope)
//     at x = 10.995429269555535, 19417 points searched
//   asymptotic 11..1e3: 280 ulp (3.1e-14 of the envelope)
//     at x = 654.2396056256993, 11095 points searched
//   asymptotic 1e3..1e6: 2.73e+05 ulp (3e-11 of the envelope)
//     at x = 670413.5044445222, 11103 points searched
//   asymptotic above 1e6: no bound, the phase is lost (1.93e+15 ulp, 0.21 of the envelope)
//     at x = 2867280571968078.5, 11099 points searched
// Errors:
//   condition              report                                 returns
//   |x| > xhigh, x is NaN  "STRUVE_H0 - Fatal error!" /           0.0 with the
//                          "  Argument magnitude too large."      sign of x
// A NaN gives +0.0 whatever its sign bit. H0(+-0.0) = +-0.0.
// Example: struve_h0(1.0) = 0.5686566270482882; the reference table gives
// 0.5686566270482879.
double struve_h0(double x);

// struve_h1(x) = H1(x) = (2x/pi) * integral from 0 to pi/2 of
// sin(t)^2 * sin(x*cos(t)) dt.
// Definition:
//   even in x; for large |x|, H1 - Y1 tends to 2/pi.
// Method, by range of v = |x|:
//   v < 2.23750222e-154    0.0 (the result would not be a normal number).
//   v < 4.08085106e-8      2*v*v/(3*pi), the leading power-series term.
//   v <= 9                 (2/pi)*v*v times a Chebyshev series in
//                          t = v*v/40.5 - 1.
//   9 < v <= xhigh         Y1(v) + (H1 - Y1)(v): Y1 from
//                          sqrt(2/(pi*v)) * (P*sin(v - 3pi/4)
//                          + Q*cos(v - 3pi/4)/(8v)), P and Q series in
//                          t = (182 - v*v)/(v*v + 20); H1 - Y1 as 2/pi
//                          times a series in t = (202.5 - v*v)/(v*v + 40.5).
// Accuracy: on the reference table the largest relative error is 8.8e-16
// (at x = -125); the rounded phase costs 2.3e-11 of the amplitude at 1e6.
// Largest error found per range (docs/accuracy.md):
//   leading term: 2.81 ulp (3.3e-16 relative)
//     at x = 3.121577648197292e-08, 13442 points searched
//   series: 20.3 ulp (3e-15 relative)
//     at x = 8.999967269841775, 19412 points searched
//   asymptotic 9..1e3: 11.3 ulp (2e-15 relative)
//     at x = 282.1007450747083, 11093 points searched
//   asymptotic 1e3..1e6: 355 ulp (6.2e-14 relative)
//     at x = 262705.4836416369, 11102 points searched
//   asymptotic above 1e6: 3.79e+07 ulp (6.6e-09 relative)
//     at x = 4503599629997964.0, 11066 points searched
// Errors:
//   condition              report                                 returns
//   |x| > xhigh, x is NaN  "STRUVE_H1 - Fatal error!" /           0.0
//                          "  Argument magnitude too large."
// H1(+-0.0) = 0.0.
// Example: struve_h1(1.0) = 0.19845733620194442; the reference table gives
// 0.1984573362019444.
double struve_h1(double x);

void struve_h0_values(std::int32_t& cursor, double& x, double& fx);
void struve_h1_values(std::int32_t& cursor, double& x, double& fx);
void struve_h0(const double* x, double* y, std::size_t n);
void struve_h1(const double* x, double* y, std::size_t n);

}  // namespace morvax7

#endif  // MORVAX7_STRUVE_HPP
