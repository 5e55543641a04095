// Precise integrals of the Airy functions,
//   AI(x) = integral from 0 to x of Ai(t) dt,
//   BI(x) = integral from 0 to x of Bi(t) dt,
// for every x (tools/precise/gen_airy_integrals.py fits the coefficients,
// src/precise/airy_integrals_coefficients.inc holds them).
//
// Both oscillate for x < 0 with the phase z + pi/4, z = (2/3)|x|^(3/2):
// with y = -x, H(y) = integral from y to infinity of Ai(-t) - i Bi(-t)
// = A e^(i theta) gives AI = -2/3 + A cos(theta), BI = -A sin(theta), A =
// sqrt(2/(3 pi z)) (1 + w alpha(w)), theta = z + pi/4 + s beta(w), s =
// 1/z, w = s^2 (the integrals of Ai and Bi over the negative axis are 2/3
// and 0).
//
// What "faithful" means for each:
//   AI stays between -0.97 and -0.37 for x < 0 and its only zero is 0,
//   where it is Ai(0) x to first order: faithful to the value everywhere.
//   BI passes through zero at -2.436, -4.379, -5.797, ... At a zero its
//   relative condition number x BI'(x)/BI(x) is unbounded: near a zero c it
//   is about c/(x - c), so one ulp of x moves BI by |Bi(c)| ulp(c), and
//   within a few ulp of c the value is decided by the argument's last bits.
//   On [-12, 0] the pieces holding a zero are centred on it (the zero in
//   three doubles, c0 = 0), so the error stays relative to the value
//   through the zero. Below -12 the error is absolute, a small part of the
//   amplitude A: faithful to the envelope (max(|BI|, A), as
//   docs/accuracy.md measures it) everywhere, and to the value wherever
//   |BI| is not a small part of A.
//
// The phase. z = (2/3) y^(3/2) is formed from the exact y and reduced
// modulo pi/2 by precise/airy_phase-inl.h, which Gi shares: up to y = 2^64
// (AI: 2^80) from sqrt(y) in three doubles (z right to about 2^-158 of
// itself, within 2^-60 up to y = 2^64, and for AI, whose amplitude is then
// below 2^-48 of its value, within its needs up to 2^80); beyond 2^64 BI's
// phase needs up to 1600 bits of y^(3/2), in fixed-point integer arithmetic,
// exact on every platform. The amplitude takes one division: u = y^(-3/4)
// (A = u/sqrt(pi) to first order, s = (3/2) u^2).
//
// Method, by range of x (one class of the array kernel each, but the far
// range of BI, which the array kernel leaves to the scalar function):
//   AI:
//     x < -2^80       -2/3 (-inf included): A is below 2^-60.
//     x < -12         the modulus-phase form, A, theta and the sum in
//                     double-double (alpha of degree 12, beta of degree 14).
//     -12 <= x <= 16  the polynomial of the half-unit interval holding x,
//                     degree 14 in t = x - centre, c0 and c1
//                     double-doubles, the centre the midpoint or, for the
//                     two intervals that end at 0, 0 itself, where the
//                     polynomial is AI/t and AI = t (AI/t); the array kernel
//                     gathers each lane's row.
//     |x| < 1e-140    Ai(0) x, formed at x 2^128 and rounded once
//                     (subnormal results included; the next term is
//                     2^-460 of it).
//     x > 16          1/3 (the distance to it is below 2^-66).
//   BI:
//     x = -inf        0.
//     x < -2^64       the modulus-phase form with the phase in fixed point,
//                     A = y^(-3/4)/sqrt(pi).
//     x < -12         the modulus-phase form.
//     -12 <= x <= 8   pieces as AI's, a quarter unit wide (BI grows faster),
//                     centred on BI's zeros where they hold one or lie
//                     within 1/16 of one.
//     |x| < 1e-140    Bi(0) x.
//     8 < x <= kTop   e^z h(x), h in quarter octaves of degree 16, z a
//                     double-double whose exponential is not rounded; kTop
//                     = 104.66360982389503 is the largest double whose BI
//                     rounds to a finite double.
//
// Accuracy: the largest error found by tools/precise/search.py (ulp of
// the value for AI and, for BI, of its envelope where x < 0; argument;
// points searched, about 102000 per range, 100000 of them random); the
// worst points are tests/data/precise/airy_ai_int.csv and airy_bi_int.csv:
//   airy_ai_int, faithful to the value (817935 points; the modulus-phase
//   ranges again on the shared Airy phase, 100000 random points each and
//   1000 in each other range, 325252 points):
//     x < -2^80              0.3377 at -1.2092784192237676e+24
//     -2^80 .. -1e10         0.5000 at -1.9193053044690216e+16
//     -1e10 .. -1e4          0.5000 at -533259634.2738367
//     -1e4 .. -12            0.5000 at -9987.980418456302
//     pieces -12 .. 0        0.5395 at -4.023819041774128
//     |x| < 1e-140           0.5000 at 3.006313635684117e-141
//     pieces 0 .. 16         0.5101 at 0.5066125537039525
//     x > 16                 0.3333 at 1.7976931348623157e+308
//   airy_bi_int (919557 points, its zeros on [-12, 0) approached, after a
//   search of 920776 points of the same method, whose worst points the data
//   keep too), in ulp of the envelope / of the value:
//     x < -2^64              0.5000 at -9.210229971500254e+307 / 0.5000
//     -2^64 .. -1e10         0.5001 at -1.5646910143094262e+19 / 1.108 at
//                            -1.37018559053793e+19 (3.244 at
//                            -1.616614505029553e+19 in the earlier search;
//                            near a zero, where |BI| is a small part of the
//                            envelope)
//     -1e10 .. -1e4          0.5000 at -8148042268.790131 / 0.5000
//     -1e4 .. -12            0.5001 at -12.350740247570887 / 0.5001
//     pieces -12 .. 0        0.6621 at -9.75884585168042, of the value too
//     |x| < 1e-140           0.5000 at 1.9714292635265276e-242
//     pieces 0 .. 8          0.6190 at 7.765198401413025
//     e^z h(x) 8 .. 32       0.5061 at 15.996618762020276
//     e^z h(x) 32 .. kTop    0.5054 at 63.97911224371314
//
// Errors:
//   condition              report                           returns
//   BI: x > kTop, +inf     "AIRY_BI_INT - Warning!" /       1.79e308
//   (BI overflows)         "  Argument is too large for accurate computation."
//   x is NaN               none                             NaN
// The standard functions reject x < -2.727134e10 and -inf because their
// phase is rounded there; these have the true values, and AI(-inf) = -2/3,
// AI(+inf) = 1/3, BI(-inf) = 0, the limits.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/airy_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"
#include "precise/airy_phase-inl.h"
#include "precise/core-inl.h"
#include "precise/trig-inl.h"

#ifndef MORVAX7_PRECISE_AIRY_INTEGRALS_DATA
#define MORVAX7_PRECISE_AIRY_INTEGRALS_DATA

#include <limits>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/airy_integrals_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_AIRY_INTEGRALS_DATA

MORVAX7_TARGET_BEGIN

// The modulus-phase form for 12 < y <= 2^80: A and the phase theta
// reduced. One division: u = y^(-3/4) from the rounded reciprocal of y^(1/4)
// sqrt(y) and its exact remainder, then A = u/sqrt(pi) (1 + w alpha(w))
// and s = 1/z = (3/2) u^2.
template <class T>
struct AiryIntOscillation {
    DD<T> amplitude;
    SinCosDD<T> phase;

    MORVAX7_PRECISE_INLINE explicit AiryIntOscillation(T y) {
        using namespace precise_data;
        const AiryPhase<T> a = airy_phase(y);
        const DD<T> d = dd_mul(a.quarter_power, a.root);  // y^(3/4)
        const T u0 = 1.0 / d.hi;
        const DD<T> e = two_prod(d.hi, u0);
        const DD<T> u = fast_two_sum(u0, u0 * (((1.0 - e.hi) - e.lo) - d.lo * u0));
        const DD<T> uu = dd_mul(u, u);
        const DD<T> s0 = two_prod(uu.hi, T(1.5));
        const DD<T> inverse_z = fast_two_sum(s0.hi, s0.lo + uu.lo * 1.5);
        const T w = inverse_z.hi * inverse_z.hi;
        // theta = z + pi/4 + s beta(w): pi/4 and the small angle onto the remainder
        const DD<T> beta = fast_two_sum(T(kAiryIntBeta[0]),
                                        kAiryIntBeta[1] + w * horner<kAiryIntBetaDegree>(kAiryIntBeta + 2, w));
        Quadrant<T> theta = a.zeta;
        theta.r = dd_add(theta.r, dd_constant<T>(0.5 * kHalfPi1, 0.5 * kHalfPi2));
        theta.r = dd_add(theta.r, dd_mul(inverse_z, beta));
        phase = sin_cos(normalise(theta));
        const DD<T> correction = fast_two_sum(T(1.0), w * horner<kAiryIntAlphaDegree + 1>(kAiryIntAlpha, w));
        amplitude = dd_mul(dd_mul(u, dd_constant<T>(kInvSqrtPiHi, kInvSqrtPiLo)), correction);
    }
};

// BI for y > 2^64 (scalar: the array kernel leaves these lanes to the
// scalar function): the phase from airy_phase_far, A = y^(-3/4)/sqrt(pi)
// in double-double (w alpha and s beta are below 2^-96 here).
inline double airy_bi_int_far(double x) {
    using namespace precise_data;
    const double y = -x;
    Quadrant<double> theta = airy_phase_far(y);
    theta.r = dd_add(theta.r, dd_constant<double>(0.5 * kHalfPi1, 0.5 * kHalfPi2));
    const SinCosDD<double> phase = sin_cos(normalise(theta));
    const DD<double> s = sqrt_dd(y);
    const DD<double> amplitude =
        dd_div(dd_constant<double>(kInvSqrtPiHi, kInvSqrtPiLo), dd_mul(s, sqrt_of_dd(s)));
    return rounded(dd_neg(dd_mul(amplitude, phase.sin)));
}

// The polynomial of the interval, 1/per_unit wide, holding x, from -12 on
// (a lane of another class, even NaN, gets a row all the same); t = x -
// centre with the centre in three doubles, x - its first exact (Sterbenz,
// or the centre 0). Where the centre is a zero the row is f/t, and f =
// t (f/t).
template <class T>
MORVAX7_PRECISE_INLINE T table_piece(T x, const double* rows, const double* centres, int pieces, double per_unit) {
    using namespace precise_data;
    const T f = truncate((x + 12.0) * per_unit);
    const T i = where(f > pieces - 1.0, T(pieces - 1.0), where(f >= 0.0, f, T(0.0)));
    const T ci = i * 4.0;
    const DD<T> t1 = two_sum(x - table_entry(centres, ci), -table_entry(centres + 1, ci));
    const DD<T> t = fast_two_sum(t1.hi, t1.lo - table_entry(centres + 2, ci));
    const DD<T> p = poly_dd<kAiryIntPieceDegree + 1, 2>(TableRow<T>{rows, i * (kAiryIntPieceDegree + 3.0)}, t);
    return rounded(dd_where(table_entry(centres + 3, ci) > 0.5, dd_mul(p, t), p));
}

// c x for |x| < 1e-140, formed at x 2^128 (where the product's error term
// is exact) and rounded once; +-0 kept.
template <class T>
MORVAX7_PRECISE_INLINE T leading_term(T x, double hi, double lo) {
    constexpr double two128 = 3.402823669209385e38;
    const DD<T> r = dd_mul(dd_constant<T>(hi, lo), x * two128);
    return where(absolute(x) > 0.0, scale_round(r, T(-128.0)), x);
}

struct PreciseAiInt {
    static constexpr double kLimitFrom = -1.2089258196146292e24;  // -2^80
    template <class T>
    static T oscillation(T x) {
        using namespace precise_data;
        const AiryIntOscillation<T> o(-x);
        return rounded(dd_add(dd_constant<T>(-kTwoThirdsHi, -kTwoThirdsLo), dd_mul(o.amplitude, o.phase.cos)));
    }
    template <class T>
    static T piece(T x) {
        using namespace precise_data;
        return table_piece(x, &kAiIntPiece[0][0], kAiIntCentre, kAiIntPieces, kAiIntPerUnit);
    }
};

struct PreciseBiInt {
    static constexpr double kTop = 104.66360982389503;
    template <class T>
    static T oscillation(T x) {
        const AiryIntOscillation<T> o(-x);
        return rounded(dd_neg(dd_mul(o.amplitude, o.phase.sin)));
    }
    template <class T>
    static T piece(T x) {
        using namespace precise_data;
        return table_piece(x, &kBiIntPiece[0][0], kBiIntCentre, kBiIntPieces, kBiIntPerUnit);
    }
    // e^z h(x): the quarter octave holding x by counting the ends below it;
    // x - centre exact (within a factor 2 of it).
    template <class T>
    static T growth(T x) {
        using namespace precise_data;
        constexpr int n = sizeof(kBiIntGrowthEnds) / sizeof(kBiIntGrowthEnds[0]);
        T i(0.0);
        for (int k = 0; k < n - 1; ++k) {
            i = i + where(x > kBiIntGrowthEnds[k], T(1.0), T(0.0));
        }
        const T t = x - table_entry(kBiIntGrowthCentre, i);
        const DD<T> h = poly_dd<kBiIntGrowthDegree + 1, 2>(
            TableRow<T>{&kBiIntGrowth[0][0], i * (kBiIntGrowthDegree + 3.0)}, DD<T>{t, T(0.0)});
        const DD<T> z = dd_mul(dd_mul(sqrt_dd(x), x), dd_constant<T>(kTwoThirdsHi, kTwoThirdsLo));
        T k;
        const DD<T> e = exp_reduced(z, k);
        return times_pow2(rounded(dd_mul(h, e)), k);
    }
};

constexpr auto precise_airy_ai_int_method = method<Symmetry::none>(
    "AIRY_AI_INT", nan_first(std::numeric_limits<double>::quiet_NaN()), rejections(),
    pieces(piece("limit -2/3", below(PreciseAiInt::kLimitFrom),
                 [](auto x) { return decltype(x)(-0.6666666666666666); }, no_series()),
           piece("modulus-phase", below(-12.0), [](auto x) { return PreciseAiInt::oscillation(x); }, no_series()),
           piece("pieces x < 0", below(-1e-140), [](auto x) { return PreciseAiInt::piece(x); }, no_series()),
           piece("leading term", below(1e-140),
                 [](auto x) { return leading_term(x, precise_data::kAiZeroHi, precise_data::kAiZeroLo); },
                 no_series()),
           piece("pieces x > 0", upto(16.0), [](auto x) { return PreciseAiInt::piece(x); }, no_series())),
    otherwise("limit 1/3", [](auto x) { return decltype(x)(0.3333333333333333); }));

constexpr auto precise_airy_bi_int_method = method<Symmetry::none>(
    "AIRY_BI_INT", nan_first(std::numeric_limits<double>::quiet_NaN()), rejections(),
    pieces(piece("limit 0", below(-std::numeric_limits<double>::max()),
                 [](auto x) { return decltype(x)(0.0); }, no_series()),
           piece("modulus-phase, far", below(-18446744073709551616.0),
                 [](auto x) { return airy_bi_int_far(x); }, no_series(), left_to_scalar()),
           piece("modulus-phase", below(-12.0), [](auto x) { return PreciseBiInt::oscillation(x); }, no_series()),
           piece("pieces x < 0", below(-1e-140), [](auto x) { return PreciseBiInt::piece(x); }, no_series()),
           piece("leading term", below(1e-140),
                 [](auto x) { return leading_term(x, precise_data::kBiZeroHi, precise_data::kBiZeroLo); },
                 no_series()),
           piece("pieces x > 0", upto(8.0), [](auto x) { return PreciseBiInt::piece(x); }, no_series()),
           piece("exponential form", upto(PreciseBiInt::kTop), [](auto x) { return PreciseBiInt::growth(x); },
                 no_series())),
    otherwise_reject(MORVAX7_WARNING, "  Argument is too large for accurate computation.", 1.79e+308));

MORVAX7_PRECISE_METHOD_KERNEL(airy_ai_int)
MORVAX7_PRECISE_METHOD_KERNEL(airy_bi_int)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(airy_ai_int)
MORVAX7_PRECISE_METHOD_FUNCTION(airy_bi_int)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
