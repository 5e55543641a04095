#ifndef MORVAX7_MORVAX7_HPP
#define MORVAX7_MORVAX7_HPP

// morvax7: special functions of one real argument in IEEE double precision.
//
// Each function splits its argument range into fixed intervals and uses on
// each a leading-term formula, a Chebyshev expansion (summed by cheval), an
// asymptotic expansion times elementary factors, or a limit value. Every
// function is a pure function of its argument, except that an argument
// outside its domain makes it write a three-line failure report to standard
// output (a line holding one blank, "NAME - Fatal error!" or
// "NAME - Warning!", and the reason) before it returns the fixed value stated
// in its comment.
//
// Each function NAME has a reference-table routine NAME_values holding 20
// tabulated (x, f(x)) pairs, walked with a cursor: start with cursor = 0 (or
// any negative value); each call delivers the next entry in x and fx and sets
// cursor to its number (1 to 20); after the 20th entry the next call sets
// cursor to 0 and x = fx = 0.0.

#include <cstdint>

namespace morvax7 {

// ===========================================================================
// Debye functions
// ===========================================================================
//
// D_n(x) = (n / x^n) * integral from 0 to x of t^n / (e^t - 1) dt, for
// x >= 0 and n = 1, 2, 3, 4; D_n(0) = 1. D_n decreases from 1 towards 0 like
// n * n! * zeta(n+1) / x^n.
//
// Method, by range of x:
//   x < 2.98023e-8         1 - n*x/(2(n+1)) + n*x^2/(12(n+2)) (Maclaurin).
//   x <= 4                 Chebyshev series in t = x*x/8 - 1, minus the linear
//                          term n*x/(2(n+1)) that the series leaves out.
//   4 < x <= 35.35051      the integral to infinity, n*n!*zeta(n+1)/x^n, minus
//                          the tail (n/x^n) * integral from x to infinity, summed
//                          as a series of exp(-k*x) terms (177 terms just above 4,
//                          20 at 35.35051).
//   35.35051 < x < 708.39642  the same with the first tail term only.
//   x >= 708.39642         n*n!*zeta(n+1)/x^n alone (the tail is below its
//                          rounding).
//   D2, D3, D4: 0.0 above 2.1572317e154, 9.487163e102, 2.5826924e77 in turn,
//   where the result would underflow.
//
// Accuracy: relative error below 2e-15 on the reference table. The tail
// series steps its k*x down by repeated subtraction, which costs accuracy
// just above x = 4: up to about 3e-13 relative for D3 and 1e-12 for D4.
//
// Errors:
//   condition   report                                          returns
//   x < 0       "DEBYEn - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                            NaN
// +0.0 and -0.0 give 1.0; +inf gives 0.0.
double debye1(double x);
double debye2(double x);
double debye3(double x);
double debye4(double x);
void debye1_values(std::int32_t& cursor, double& x, double& fx);
void debye2_values(std::int32_t& cursor, double& x, double& fx);
void debye3_values(std::int32_t& cursor, double& x, double& fx);
void debye4_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Abramowitz functions
// ===========================================================================

// ===========================================================================
// Integrals of the Airy functions
// ===========================================================================

// ===========================================================================
// Modified Airy functions Gi and Hi
// ===========================================================================

// ===========================================================================
// Clausen, Lobachevsky and inverse tangent integrals
// ===========================================================================

// ===========================================================================
// Integrals of the modified Bessel functions I0 and K0
// ===========================================================================
//
// bessel_i0_int(x) = integral from 0 to x of I0(t) dt, for |x| <= 713.758339.
// It is odd, bessel_i0_int(-x) = -bessel_i0_int(x) (the failure value
// included), and grows like e^|x| / sqrt(2 pi |x|).
//
// Method, by range of v = |x|:
//   v < 5.161914e-8        v (the next term, v^3/12, is below the rounding).
//   v <= 18                v e^v S(t), S a Chebyshev series in
//                          t = (3v - 18)/(v + 18).
//   v <= 713.758339        c e^v / sqrt(2 pi v), c a Chebyshev series in
//                          t = 36/v - 1, formed as exp(ln c + (v - ln(v)/2)
//                          - ln sqrt(2 pi)) so that e^v, which overflows from
//                          709.78 on, is never formed alone. At the limit the
//                          result is about 1.43e308.
//
// Accuracy: relative error below 8e-15 on the reference table (largest at
// x = 18). The exponential passes on the rounding error of its argument, which
// grows with v: measured against 40-digit values, up to 1.3e-14 on
// 0 < v <= 18 and 1.5e-13 near v = 640.
//
// Errors:
//   condition           report                               returns
//   |x| > 713.758339    "BESSEL_I0_INT - Fatal error!" /     1.4303506192388193e308
//   (+-inf included)    "  Argument magnitude too large."    with the sign of x
//   x is NaN            the same report                      +1.4303506192388193e308
// +0.0 gives +0.0 and -0.0 gives -0.0.
double bessel_i0_int(double x);

// bessel_k0_int(x) = integral from 0 to x of K0(t) dt, for x >= 0. It rises
// from 0 towards pi/2, which it reaches to double precision at 36.0436534.
//
// Method, by range of x:
//   x < 4.47034836e-8      x (1 - gamma + ln 2 - ln x), the leading terms.
//   x <= 6                 x (A(t) - (ln x + gamma - ln 2) B(t)), A and B
//                          Chebyshev series in t = x*x/18 - 1; the logarithm
//                          of K0 at the origin is carried explicitly.
//   x < 36.0436534         pi/2 - c e^-x sqrt(pi/(2x)), c a Chebyshev series
//                          in t = 12/x - 1 (the tail integral from x to
//                          infinity).
//   x >= 36.0436534        pi/2 exactly (1.5707963267948966).
//
// Accuracy: relative error below 6e-15 on the reference table (largest at
// x = 5; at x = 30 the result is one unit in the last place below the
// tabulated value). The two series of the middle range cancel in part as x
// nears 6: measured against 40-digit values, up to 2.5e-14 on 4 < x <= 6,
// 6e-15 on 0 < x <= 4 (3e-16 near and below 4.47034836e-8); above 6 the
// error stays within about half a unit in the last place.
//
// Errors:
//   condition           report                               returns
//   x < 0               "BESSEL_K0_INT - Fatal error!" /     0.0
//   (-inf included)     "  Argument X < 0."
//   x is NaN            the same report                      0.0
// +0.0 and -0.0 give 0.0; +inf gives pi/2.
double bessel_k0_int(double x);
void bessel_i0_int_values(std::int32_t& cursor, double& x, double& fx);
void bessel_k0_int_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Integrals of the Bessel functions J0 and Y0
// ===========================================================================
//
// bessel_j0_int(x) = integral from 0 to x of J0(t) dt, for |x| <= 9.0072e15.
// It is odd, bessel_j0_int(-x) = -bessel_j0_int(x) (the failure value
// included), and oscillates about 1 for large x.
//
// bessel_y0_int(x) = integral from 0 to x of Y0(t) dt, for
// 0 <= x <= 9.007199256e15. It is negative near 0 (like (2/pi) x ln x) and
// oscillates about 0 for large x.
//
// Method, by range (v = |x| for bessel_j0_int):
//   v < 3.650024e-8        j0: v (the next term, -v^3/12, is below the rounding).
//   x < 3.16101364e-8      y0: (2/pi) x (ln x + gamma - ln 2 - 1), the leading
//                          terms.
//   up to 16               Chebyshev series in t = x*x/128 - 1: j0 is x S(t);
//                          y0 is (2/pi) x ((ln x + gamma - ln 2) S(t) - R(t)),
//                          the logarithm of Y0 at the origin carried
//                          explicitly and multiplying the same S.
//   above 16, up to the limits
//                          j0: 1 - sqrt(2/(pi x)) (P cos(th)/x - Q sin(th)),
//                          y0:   - sqrt(2/(pi x)) (Q cos(th) + P sin(th)/x),
//                          P and Q Chebyshev series in t = 512/(x*x) - 1 and
//                          the phase th = x - pi/4 formed as
//                          (x - 201/256) - (pi/4 - 201/256).
//
// Accuracy: on the reference tables, j0 relative error below 1e-15 (largest
// 2.5e-16); y0 absolute error below 1e-15 (largest 6.1e-16), which is below
// 1e-13 relative (largest 3.8e-14 at x = 40, where the value is small; the
// relative error of y0 grows without bound near its zeros). Measured against
// 50-digit values: j0 below 8e-16 relative for |x| <= 16 and 1.3e-15 up to
// 1000; y0 below 1.6e-15 absolute for x <= 1000.
//
// Large arguments: the rounded phase. The phase is only as good as the
// rounding of x - pi/4 to the spacing of doubles near x, so the oscillating
// part (amplitude sqrt(2/(pi x))) carries a relative error of roughly
// x * 4e-17: about 3e-11 at x = 1e6, 4e-3 at 1e14 and 4e-2 at 1e15. From 2^53
// (9.007e15) on, x - 201/256 rounds back to x, the phase is off by pi/4 and
// near the upper limits the oscillating part has no correct digit:
// bessel_j0_int is then still 1 to within 8.4e-9, while bessel_y0_int is
// right only in being below about 8.4e-9 in magnitude.
//
// Errors (the two functions have different limits and texts):
//   condition                 report                               returns
//   |x| > 9007200000000000.0  "BESSEL_J0_INT - Fatal error!" /     1.0 with the
//   (+-inf included)          "  Argument magnitude too large."    sign of x
//   x is NaN                  the same report                      +1.0
//   x < 0 (-inf included)     "BESSEL_Y0_INT - Fatal error!" /     0.0
//   or x is NaN               "  Argument X < 0."
//   x > 9007199256000000.0    "BESSEL_Y0_INT - Fatal error!" /     0.0
//   (+inf included)           "  Argument too large."
// bessel_j0_int: +0.0 gives +0.0 and -0.0 gives -0.0. bessel_y0_int: +0.0
// and -0.0 give +0.0.
double bessel_j0_int(double x);
double bessel_y0_int(double x);
void bessel_j0_int_values(std::int32_t& cursor, double& x, double& fx);
void bessel_y0_int_values(std::int32_t& cursor, double& x, double& fx);

// ===========================================================================
// Struve functions H0 and H1
// ===========================================================================

// ===========================================================================
// Modified Struve functions and I - L differences
// ===========================================================================

// ===========================================================================
// Synchrotron radiation functions
// ===========================================================================

// ===========================================================================
// Transport integrals
// ===========================================================================

// ===========================================================================
// Exponential, Goodwin-Staton and Stromgren integrals
// ===========================================================================

}  // namespace morvax7

#endif  // MORVAX7_MORVAX7_HPP
