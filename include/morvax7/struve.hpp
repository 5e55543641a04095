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
//   both are defined for |x| <= 4503599630000000.0 (xhigh). Y0 and Y1 below
//   are the Bessel functions of the second kind.
//
// Accuracy: for |x| above about 1e6 the phase v - pi/4 (v - 3pi/4) is
// rounded to the spacing of doubles near v, which costs accuracy in the
// oscillating part Y: about 1e-11 relative to its amplitude sqrt(2/(pi*v))
// at 1e6, growing roughly in proportion to v, with no correct digits left in
// it near xhigh. The smooth part H - Y keeps full accuracy. Measured over the
// whole domain against 40-digit values (tests/data), the peak error per
// range of each function follows.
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
// Peak error in ulp of the value; from v = 3 on, where H0 passes through
// zero, in ulp of its amplitude sqrt(2/(pi*v)) (or of |H0| where larger):
//   v < 3.1610136e-8       1.6 ulp
//   v <= 11                16 ulp (1.8e-15 of the amplitude)
//   11 < v <= 1e6          2.6e5 ulp (3e-11): the rounded phase shows from 11
//                          on, in proportion to v (21 ulp up to 100, 227 up
//                          to 1e3, 1.9e3 up to 1e4, 1.1e4 up to 1e5)
//   v > 1e6                1.8e15 ulp (0.21 of the amplitude)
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
// Peak error in ulp of the value:
//   v < 4.08085106e-8      2.3 ulp
//   v <= 9                 15 ulp (2.3e-15 relative)
//   9 < v <= 1e6           337 ulp (5.9e-14; 6 ulp up to 100, 9 up to 1e3,
//                          24 up to 1e4)
//   v > 1e6                3.7e7 ulp (6.4e-9 relative, at xhigh)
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
