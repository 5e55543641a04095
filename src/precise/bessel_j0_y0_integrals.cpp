// Precise integrals of the Bessel functions J0 and Y0 from 0 to x,
//   Ji(x) = integral from 0 to x of J0(t) dt   (odd, every x),
//   Yi(x) = integral from 0 to x of Y0(t) dt   (x >= 0),
// (tools/precise/gen_bessel_j0_y0_integrals.py derives the forms and fits
// the coefficients, src/precise/bessel_j0_y0_integrals_coefficients.inc
// holds them).
//
// What "faithful" means for each:
//   Ji is positive for x > 0: it rises to 1.47 at the first zero of J0
//   (2.405), never falls below 0.67 after it, and oscillates about 1 with
//   the amplitude sqrt(2/(pi v)). Its errors are relative to the value
//   everywhere.
//   Yi is negative up to its first zero 2.550, then crosses zero once in
//   every half period (5.601, 8.709, 11.833, 14.964, ...), oscillating
//   about 0 with the amplitude sqrt(2/(pi x)). At a zero z its relative
//   condition number x Y0(x)/Yi(x) is unbounded: near z about z/|x - z|, so
//   that one ulp of x moves Yi by |Y0(z)| ulp(z) (|Y0| is near its
//   amplitude there, 0.5 at 2.55), and within a few ulp of z the value is
//   decided by the argument's last bits. On [0, 24] the pieces holding the
//   zeros are centred on them (the zero in three doubles, c0 = 0), so the
//   error stays relative to the value through every zero: faithful to the
//   value on [0, 24]. Above 24 the error is absolute, a small part of the
//   amplitude before the final rounding: faithful to the envelope
//   (max(|Yi|, sqrt(2/(pi x))), as docs/accuracy.md measures it) everywhere,
//   and to the value wherever |Yi| is not a small part of the amplitude.
//
// Method, by range of v = |x| for Ji and of x for Yi (the array kernels'
// classes):
//   0  Ji: v < 1e-8     x (v - v^3/12 rounds to v).
//      Yi: x < 1e-140   (2/pi) x (ln x + gamma - ln 2 - 1), on x 2^200 and
//                       rounded once (subnormal results included); the
//                       next terms are 2^-900 of these.
//   1  Ji: v <= 1/2     v A(u), u = v^2 exactly, A of degree 7 (the series
//                       of Ji/v).
//      Yi: x <= 2       (2/pi) x ((ln x + gamma - ln 2) A(u) - B(u)), Y0's
//                       logarithm at the origin carried explicitly, A and B
//                       entire (degree 12 in u, the first three
//                       coefficients double-doubles), ln x a double-double.
//   2  v <= 24          the polynomial of the half-unit interval holding v,
//                       degree 12 (Ji) or 14 (Yi, whose logarithm at 0 is
//                       near the first pieces) in t = v - centre, c0 and c1
//                       double-doubles (the array kernel gathers each lane's
//                       row).
//   3  v finite         Ji - 1 + i Yi = M e^(i phi) (the tail integral from
//                       v to infinity of J0 + i Y0, negated):
//                       Ji = 1 + M cos(phi), Yi = M sin(phi), M =
//                       sqrt(2/(pi v)) (1 + s m(s)), phi = v - 3pi/4 +
//                       psi(s)/v, s = 1/v^2: v - pi/4 reduced modulo pi/2
//                       exactly for every double, in one reduction
//                       (precise/trig-inl.h), psi/v added to the remainder
//                       (m and psi by Estrin's rule), the cosine (Ji) or sine
//                       (Yi) alone and the sum in double-double. Beyond the
//                       standard functions' cut-offs near 2^53 too.
//   4  v = inf          the limits, +-1 and 0.
//   5  the scalar function: NaN (NaN), and for Yi x < 0 (the report) and
//      +-0 (+0).
//
// Accuracy: the largest error found by tools/precise/search.py (ulp of the
// value for Ji and, for Yi, of its envelope from x = 2 on; argument;
// points searched); the worst points are tests/data/precise/bessel_j0_int.csv
// and bessel_y0_int.csv. Two searches of the present bits: one with 100000
// random points in every range, one with 100000 in each asymptotic range
// and the ends and zeros of the others; the second found the peaks next to
// x = 1/2 (Ji) and x = 2 (Yi), in ranges whose bits are those of the
// earlier search, which had missed them.
//   bessel_j0_int, faithful to the value (928187 points):
//     tiny        0.0504 at 1e-08
//     series      0.5002 at 0.4724505542965191
//     pieces      0.5429 at 0.500475841979519
//     24..1e6     0.5027 at 25.345181268842605
//     1e6..2^53   0.5000 at 5722579299644693.0
//     above 2^53  0.5000 at 1.36378138628691e+17
//   bessel_y0_int (928345 points, the neighbourhoods of its seven zeros on
//   [2, 24] included), in ulp of the envelope / of the value:
//     tiny        0.5000 / 0.5000 at 6.772873501898002e-141
//     logarithm   0.5377 / 0.5377 at 1.9991322637965179
//     pieces      0.5321 at 6.99136295667004 / 0.597 at 2.085784054415014
//     24..1e6     0.5123 at 29.550378057878223 / 284 at 30.650913777767634
//                 (next to a zero, where |Yi| is a small part of the
//                 envelope)
//     1e6..2^53   0.5000 / 0.5000 at 3789540865855096.5
//     above 2^53  0.5000 / 0.5000 at 1.2158954682809994e+48
//
// Errors, as the standard function (NaN gives NaN without a report):
//   condition                 report                               returns
//   Yi: x < 0 (-inf)          "BESSEL_Y0_INT - Fatal error!" /     0.0
//                             "  Argument X < 0."
// The standard functions reject |x| beyond about 2^53 and +-inf because
// their phase is lost there; these have the true values.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/bessel_j0_y0_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"
#include "precise/core-inl.h"
#include "precise/oscillating-inl.h"

#ifndef MORVAX7_PRECISE_BESSEL_J0_Y0_INTEGRALS_DATA
#define MORVAX7_PRECISE_BESSEL_J0_Y0_INTEGRALS_DATA

#include <limits>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/bessel_j0_y0_integrals_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_BESSEL_J0_Y0_INTEGRALS_DATA

MORVAX7_TARGET_BEGIN

// What the two share: the end of the pieces and the modulus-phase form.
struct PreciseJ0Y0Int {
    static constexpr double pieces_end = 24.0;

    // M and sin(phi + j pi/2) at v > 24 (finite): phi = v - 3pi/4 +
    // psi/v, a quarter turn back in the quadrant, and j more (1 for the
    // cosine).
    template <int J, class T>
    static MORVAX7_PRECISE_INLINE ModulusPhase<T> tail(T v) {
        using namespace precise_data;
        const T s = inverse_square(v);
        return modulus_phase<kJYIntMDegree + 1, kJYIntPsiDegree + 1>(
            v, s, kJYIntM, kJYIntPsi, 3.0 + J, dd_constant<T>(kJYIntSqrtTwoOverPiHi, kJYIntSqrtTwoOverPiLo));
    }
};

// Ji on v = |x| (the method gives the sign of x back).
struct PreciseJ0Int : PreciseJ0Y0Int {
    static constexpr double tiny_end = 1e-8;
    static constexpr double series_end = 0.5;

    template <class T>
    static T series(T v) {
        using namespace precise_data;
        const DD<T> p = poly_dd<kJYIntSeriesDegree + 1, 2>(kJ0IntSeries, two_prod(v, v));
        return rounded(dd_mul(p, v));
    }
    template <class T>
    static T piece(T v) {
        using namespace precise_data;
        return rounded(
            half_unit_piece<kJYIntJ0PieceDegree>(&kJ0IntPiece[0][0], kJ0IntCentre, kJYIntJ0Pieces, series_end, v));
    }
    template <class T>
    static T asymptotic(T v) {
        const ModulusPhase<T> a = tail<1>(v);
        return rounded(dd_add(dd_mul(a.modulus, a.sine), T(1.0)));
    }
};

// Yi for x > 0.
struct PreciseY0Int : PreciseJ0Y0Int {
    static constexpr double tiny_end = 1e-140;
    static constexpr double log_end = 2.0;

    template <class T>
    static DD<T> two_over_pi() {
        return dd_constant<T>(precise_data::kJYIntTwoOverPiHi, precise_data::kJYIntTwoOverPiLo);
    }
    // on x 2^200, where the products' error terms are exact
    template <class T>
    static T tiny(T x) {
        using namespace precise_data;
        constexpr double two200 = 1.6069380442589903e60;
        const DD<T> f = dd_add(log_dd(x), dd_constant<T>(kJYIntGammaMinusLn2Minus1Hi, kJYIntGammaMinusLn2Minus1Lo));
        return scale_round(dd_mul(dd_mul(f, two_over_pi<T>()), x * two200), T(-200.0));
    }
    template <class T>
    static T logarithm(T x) {
        using namespace precise_data;
        const DD<T> u = two_prod(x, x);
        const DD<T> a = poly_dd<kJYIntLogDegree + 1, 3, DDSum::fast_first>(kY0IntA, u);
        const DD<T> b = poly_dd<kJYIntLogDegree + 1, 3, DDSum::fast_first>(kY0IntB, u);
        const DD<T> f = dd_add(log_dd(x), dd_constant<T>(kJYIntGammaMinusLn2Hi, kJYIntGammaMinusLn2Lo));
        return rounded(dd_mul(dd_mul(dd_sub(dd_mul(f, a), b), two_over_pi<T>()), x));
    }
    template <class T>
    static T piece(T x) {
        using namespace precise_data;
        return rounded(
            half_unit_piece<kJYIntY0PieceDegree>(&kY0IntPiece[0][0], kY0IntCentre, kJYIntY0Pieces, log_end, x));
    }
    template <class T>
    static T asymptotic(T x) {
        const ModulusPhase<T> a = tail<0>(x);
        return rounded(dd_mul(a.modulus, a.sine));
    }
};

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Odd: the pieces run on v = |x| and the result takes the sign of x (-0.0
// gives -0.0); +-inf the limits +-1.
constexpr auto precise_bessel_j0_int_method = method<Symmetry::odd>(
    "BESSEL_J0_INT", nan_first(kNan), rejections(),
    pieces(piece("v", below(PreciseJ0Int::tiny_end), [](auto v) { return v; }, no_series()),
           piece("v A(v^2)", upto(PreciseJ0Int::series_end), [](auto v) { return PreciseJ0Int::series(v); },
                 no_series()),
           piece("half-unit pieces", upto(PreciseJ0Int::pieces_end), [](auto v) { return PreciseJ0Int::piece(v); },
                 no_series()),
           piece("1 + M cos(phi)", upto(kLargest), [](auto v) { return PreciseJ0Int::asymptotic(v); },
                 no_series())),
    otherwise("the limit 1", [](auto) { return 1.0; }));

// +-0 gives +0 (the scalar function: the logarithm would meet 0); +inf the
// limit 0.
constexpr auto precise_bessel_y0_int_method = method<Symmetry::none>(
    "BESSEL_Y0_INT", nan_first(kNan), rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
    pieces(piece("zero", upto(0.0), [](auto) { return 0.0; }, no_series(), left_to_scalar()),
           piece("leading terms", below(PreciseY0Int::tiny_end), [](auto x) { return PreciseY0Int::tiny(x); },
                 no_series()),
           piece("(2/pi) x ((ln x + gamma - ln 2) A - B)", upto(PreciseY0Int::log_end),
                 [](auto x) { return PreciseY0Int::logarithm(x); }, no_series()),
           piece("half-unit pieces", upto(PreciseY0Int::pieces_end), [](auto x) { return PreciseY0Int::piece(x); },
                 no_series()),
           piece("M sin(phi)", upto(kLargest), [](auto x) { return PreciseY0Int::asymptotic(x); }, no_series())),
    otherwise("the limit 0", [](auto) { return 0.0; }));

MORVAX7_PRECISE_METHOD_KERNEL(bessel_j0_int)
MORVAX7_PRECISE_METHOD_KERNEL(bessel_y0_int)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(bessel_j0_int)
MORVAX7_PRECISE_METHOD_FUNCTION(bessel_y0_int)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
