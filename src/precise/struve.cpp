// Precise Struve functions H0 (odd) and H1 (even),
//   H0(x) = (2/pi) * integral from 0 to pi/2 of sin(x cos t) dt,
//   H1(x) = (2x/pi) * integral from 0 to pi/2 of sin(t)^2 sin(x cos t) dt,
// for every finite x (tools/precise/gen_struve.py fits the coefficients,
// src/precise/struve_coefficients.inc holds them).
//
// What "faithful" means for each:
//   H1 is positive for x != 0 and oscillates about 2/pi with an amplitude
//   below 2/pi from |x| = 1.57 on: its value never comes near zero, and the
//   result is faithful (within 1 ulp) to the value itself everywhere.
//   H0 passes through zero at 4.333, 6.781, 10.469, 13.140, ... and
//   oscillates with the amplitude sqrt(2/(pi v)) of Y0 about 2/(pi v). At a
//   zero z its relative condition number x H0'(x)/H0(x) is unbounded: near
//   z it is about z/|x - z|, so one ulp of x moves H0 by |H0'(z)| ulp(z)
//   (H0' = 2/pi - H1, 0.37 at 4.333), and within a few ulp of z the value is
//   decided by the argument's last bits. On [0, 16] the pieces holding the
//   zeros are centred on them (the zero in three doubles, c0 = 0), so the
//   error stays relative to the value through the zero: faithful to the
//   value on [0, 16]. Above 16 the error is absolute, below 2^-58 of the
//   amplitude before the final rounding: faithful to the envelope
//   (max(|H0|, sqrt(2/(pi v))), as docs/accuracy.md measures it) everywhere,
//   and to the value wherever |H0| is at least a sixteenth of the amplitude.
//
// Method, by range of v = |x| (the array kernel's classes):
//   0  v < 1e-140    H0: (2/pi) x, formed at x 2^128 and rounded once;
//                    H1: (2/(3pi)) v^2 from v's significand and exponent,
//                    rounded once (subnormal results and 0 included). The
//                    next terms are 2^-460 of these.
//   1  v <= 1/2      v P(u) and u P(u), u = v^2 exactly, P of degree 7.
//   2  v <= 16       the polynomial of the half-unit interval holding v,
//                    degree 12 in t = v - centre (c0 and c1 double-doubles,
//                    for H1 c2 too; the centre the midpoint or the zero; the
//                    array kernel gathers each lane's row).
//   3  v finite      M sin(theta) + K, M = sqrt(2/(pi v)) (1 + s m(s)),
//                    theta = v - (2nu+1)pi/4 + psi(s)/v, s = 1/v^2, K =
//                    (2/(pi v)) (1 + s k(s)) for H0, (2/pi)(1 + s k(s)) for
//                    H1. v - pi/4 is reduced modulo pi/2 exactly for every
//                    double, in one reduction (precise/trig-inl.h), psi/v
//                    added to the remainder, the sine alone in
//                    double-double; m, psi and k by Estrin's rule; M, K and
//                    the sum in double-double. Beyond the standard functions'
//                    cut-off 4503599630000000 too, where the true values
//                    are about +-1e-8 (H0) and 2/pi (H1).
//   4  v = inf       the limits, +-0 and 2/pi.
//   5  NaN           the scalar function: NaN.
//
// Accuracy: the largest error found by tools/precise/search.py (ulp of the
// value for H1 and, for H0, of its envelope from v = 3 on; argument;
// points searched); the worst points are tests/data/precise/struve_h0.csv
// and struve_h1.csv. Two searches of the present bits: one with 100000
// random points in every range, one with 100000 in each asymptotic range
// and the ends and zeros of the others (it found H1's peak next to v = 1/2,
// in the pieces, whose bits are those of the earlier searches, which had
// missed it):
//   struve_h1, faithful to the value (926581 points):
//     tiny        0.5000 at 1.5466963718174354e-142
//     series      0.5000 at 1.2191936088950806e-41
//     pieces      0.5151 at 0.5000000688141333 (0.7265 at
//                 0.5289810418552067 with c2 a double)
//     16..1e6     0.5040 at 21.79075706760745
//     1e6..2^53   0.5000 at 7140817535279088.0
//     above 2^53  0.5000 at 2.4203210909209857e+33
//   struve_h0 (927075 points, the neighbourhoods of its four zeros on
//   [0, 16] included), in ulp of the envelope / of the value:
//     tiny        0.5000 / 0.5000 at 2.1509979237813248e-141
//     series      0.5000 / 0.5000 at 0.40452586079205954
//     pieces      0.5396 at 0.5034841642846879 / 0.608 at 10.999281215650416
//     16..1e6     0.5023 at 20.356715980037716 / 17.1 at 22.9491168396653
//                 (near a zero, where |H0| is a small part of the envelope)
//     1e6..2^53   0.5000 / 0.5000 at 5654038152519034.0
//     above 2^53  0.5000 at 1.9946175011733115e+142 / 0.5000 at
//                 1.1432965014804724e+270
//
// Errors: none. The standard functions reject |x| > 4503599630000000 and
// +-inf because their phase is rounded there; these have the true values.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/struve.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/core-inl.h"
#include "precise/oscillating-inl.h"

#ifndef MORVAX7_PRECISE_STRUVE_DATA
#define MORVAX7_PRECISE_STRUVE_DATA

#include <limits>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/struve_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_STRUVE_DATA

MORVAX7_TARGET_BEGIN

// H_Nu of v = |x| by range; H0 takes the sign of x back.
template <int Nu>
struct PreciseStruve {
    static constexpr double tiny_end = 1e-140;
    static constexpr double series_end = 0.5;
    static constexpr double pieces_end = 16.0;
    static constexpr const double* series_coefficients = Nu == 0 ? precise_data::kH0Series : precise_data::kH1Series;
    static constexpr const double* piece_rows = Nu == 0 ? &precise_data::kH0Piece[0][0] : &precise_data::kH1Piece[0][0];
    // H1's pieces hold c2 as a double-double too: next to the series, at
    // v = 0.53, H1 is 0.06 and c2 t^2 rounded was 0.16 ulp of it
    static constexpr int piece_pairs = Nu == 0 ? 2 : 3;
    static constexpr const double* centres = Nu == 0 ? precise_data::kH0Centre : precise_data::kH1Centre;
    static constexpr const double* m_coefficients = Nu == 0 ? precise_data::kH0M : precise_data::kH1M;
    static constexpr const double* psi_coefficients = Nu == 0 ? precise_data::kH0Psi : precise_data::kH1Psi;
    static constexpr const double* k_coefficients = Nu == 0 ? precise_data::kH0K : precise_data::kH1K;

    // H0: (2/pi) x, formed at x 2^128 (where the product's error term is
    // exact) and rounded once. H1: 2/(3pi) m^2 2^(2e) for v = m 2^e.
    template <class T>
    static T tiny(T x) {
        using namespace precise_data;
        if constexpr (Nu == 0) {
            constexpr double two128 = 3.402823669209385e38;
            const DD<T> r = dd_mul(dd_constant<T>(kStruveTwoOverPiHi, kStruveTwoOverPiLo), x * two128);
            return where(absolute(x) > 0.0, scale_round(r, T(-128.0)), x);  // +-0 kept
        } else {
            constexpr double smallest_normal = 2.2250738585072014e-308;
            constexpr double two54 = 18014398509481984.0;
            const T v = absolute(x);
            const auto subnormal = v < smallest_normal;
            const T vs = where(subnormal, v * two54, v);
            const T e = exponent_field(vs) - where(subnormal, T(1077.0), T(1023.0));
            const T m = significand(vs);
            const DD<T> r = dd_mul(two_prod(m, m), dd_constant<T>(kStruveTwoOverThreePiHi, kStruveTwoOverThreePiLo));
            const T k = e * 2.0;  // below -1100 the result is 0 all the same
            return scale_round(r, where(k < -1100.0, T(-1100.0), k));
        }
    }

    // v P(u) or u P(u), u = v^2 exactly.
    template <class T>
    static T series(T v) {
        using namespace precise_data;
        const DD<T> u = two_prod(v, v);
        const DD<T> p = poly_dd<kStruveSeriesDegree + 1, 2>(series_coefficients, u);
        return rounded(Nu == 0 ? dd_mul(p, v) : dd_mul(u, p));
    }

    template <class T>
    static T piece(T v) {
        using namespace precise_data;
        return rounded(half_unit_piece<kStruvePieceDegree, piece_pairs>(piece_rows, centres, kStruvePieces, 0.5, v));
    }

    template <class T>
    static T asymptotic(T v) {
        using namespace precise_data;
        const T s = inverse_square(v);
        const T k = estrin<kStruveKDegree + 1>(k_coefficients, s);
        // theta = v - (2Nu+1)pi/4 + psi/v: for H1 a quarter turn back in
        // the quadrant
        const ModulusPhase<T> mp = modulus_phase<kStruveMDegree + 1, kStruvePsiDegree + 1>(
            v, s, m_coefficients, psi_coefficients, 3.0 * Nu,
            dd_constant<T>(kStruveSqrtTwoOverPiHi, kStruveSqrtTwoOverPiLo));
        DD<T> smooth = dd_mul(dd_constant<T>(kStruveTwoOverPiHi, kStruveTwoOverPiLo), fast_two_sum(T(1.0), s * k));
        if constexpr (Nu == 0) {
            // 2/(pi v) k: v held at 2^900 beyond (where the quotient's error
            // term would leave the exact range), 2^-450 of the amplitude
            constexpr double two900 = 8.452712498170644e270;
            smooth = dd_div(smooth, where(v > two900, T(two900), v));
        }
        return rounded(dd_add(smooth, dd_mul(mp.modulus, mp.sine)));
    }
    // The value at +inf: 0 for H0, 2/pi for H1.
    static constexpr double at_infinity = Nu == 0 ? 0.0 : precise_data::kStruveTwoOverPiHi;
};

// H0 is odd, H1 even; NaN gives NaN, the ranges of v = |x| in order.
template <int Nu>
constexpr auto precise_struve_method(const char* name) {
    using R = PreciseStruve<Nu>;
    return method<Nu == 0 ? Symmetry::odd : Symmetry::even>(
        name, nan_first(std::numeric_limits<double>::quiet_NaN()), rejections(),
        pieces(piece("leading term", below(R::tiny_end), [](auto v) { return R::tiny(v); }, no_series()),
               piece("series", upto(R::series_end), [](auto v) { return R::series(v); }, no_series()),
               piece("pieces centred on zeros", upto(R::pieces_end), [](auto v) { return R::piece(v); },
                     no_series()),
               piece("modulus and phase", below(std::numeric_limits<double>::infinity()),
                     [](auto v) { return R::asymptotic(v); }, no_series())),
        otherwise("limit at +inf", [](auto) { return R::at_infinity; }));
}

constexpr auto precise_struve_h0_method = precise_struve_method<0>("STRUVE_H0");
constexpr auto precise_struve_h1_method = precise_struve_method<1>("STRUVE_H1");
MORVAX7_PRECISE_METHOD_KERNEL(struve_h0)
MORVAX7_PRECISE_METHOD_KERNEL(struve_h1)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(struve_h0)
MORVAX7_PRECISE_METHOD_FUNCTION(struve_h1)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
