// Precise integrals of the Airy functions,
//   AI(x) = integral from 0 to x of Ai(t) dt,
//   BI(x) = integral from 0 to x of Bi(t) dt,
// (tools/precise/gen_airy_integrals.py fits the coefficients,
// src/precise/airy_integrals_coefficients.inc holds them).
//
// Both oscillate for x < 0 with the phase z + pi/4, z = (2/3)|x|^(3/2):
// with y = -x, H(y) = integral from y to infinity of Ai(-t) - i Bi(-t)
// = A e^(i theta) gives AI = -2/3 + A cos(theta), BI = -A sin(theta), A =
// sqrt(2/(3 pi z)) (1 + w alpha(w)), theta = z + pi/4 + s beta(w), s =
// 1/z, w = s^2 (the integrals of Ai and Bi over the negative axis are 2/3
// and 0). AI stays between -0.97 and -0.37 there: its only zero is 0, and
// it is faithful to its value everywhere. BI passes through zero at
// -2.436, -4.379, ...; at a zero its relative condition number x BI'/BI is
// unbounded (one ulp of x moves BI by about |Bi(zero)| ulp(zero)), so on
// [-12, 0] the pieces holding a zero are centred on it and the error stays
// relative to the value; below -12 the error is absolute, a small part of
// the amplitude A: faithful to the envelope (as docs/accuracy.md measures
// it).
//
// The phase. z is formed from the exact y: sqrt(y) in three doubles
// s0 + s1 + s2 (relative error about 2^-158), P = y sqrt(y) = y s0 + y s1
// + y s2 with the first two products exact, and z = (2/3) P reduced as P
// modulo 3pi/4 (precise/trig-inl.h with this family's table of the bits of
// 4/(3pi)), each part of P apart: z is right to 2^-158 of itself, which
// keeps the phase of AI within its amplitude's needs up to |x| = 2^80 and
// that of BI within 2^-60 up to |x| = 2^64.
//
// Method, by range of x (one class of the array kernel each):
//   AI:
//     x < -2^80      -2/3: the amplitude is below 2^-60 (-inf included).
//     x < -12        the modulus-phase form above, A, theta and the sum in
//                    double-double.
//     -12 <= x <= 16 the polynomial of the half-unit interval holding x,
//                    degree 14 in t = x - centre, c0 and c1 double-doubles,
//                    the centre the midpoint or 0 (then c0 = 0); the array
//                    kernel gathers each lane's row.
//     |x| < 1e-140   Ai(0) x, formed at x 2^128 and rounded once.
//     x > 16         1/3 (the distance to it is below 2^-66).
//   BI:
//     x < -12        the modulus-phase form.
//     -12 <= x <= 8  the half-unit pieces, centred on BI's zeros where they
//                    hold one.
//     |x| < 1e-140   Bi(0) x.
//     8 < x <= kTop  e^z h(x), h in quarter octaves of degree 16, z a
//                    double-double whose exponential is not rounded.
//
// Errors:
//   condition              report                           returns
//   BI: x > 104.66360982389503 (its result would overflow), +inf
//                          "AIRY_BI_INT - Warning!" /       1.79e308
//                          "  Argument is too large for accurate computation."
//   x is NaN               none                             NaN
// AI(-inf) = -2/3, AI(+inf) = 1/3, BI(-inf) = 0: the limits.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/airy_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"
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

// P = y^(3/2) modulo 3pi/4, that is z = (2/3) P modulo pi/2.
struct ThreeQuarterPiPeriod {
    static constexpr double k1 = precise_data::kThreeQuarterPi1;
    static constexpr double k2 = precise_data::kThreeQuarterPi2;
    static constexpr double k3 = precise_data::kThreeQuarterPi3;
    static constexpr double kInverse = precise_data::kFourOverThreePi;
    static constexpr const double* kRows = precise_data::kFourOverThreePiRows;
};

// sqrt of a double-double, to first order in its low part.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> sqrt_of_dd(DD<T> x) {
    const DD<T> r = sqrt_dd(x.hi);
    return fast_two_sum(r.hi, r.lo + x.lo / (r.hi + r.hi));
}

// The modulus-phase form for y = -x > 12: A and the phase theta reduced.
template <class T>
struct AiryIntOscillation {
    DD<T> amplitude;
    SinCosDD<T> phase;

    MORVAX7_PRECISE_INLINE explicit AiryIntOscillation(T y) {
        using namespace precise_data;
        // sqrt(y) = s0 + s1 + s2: s0 + s1 from sqrt_dd, s2 from the exact
        // residual y - s0^2 - 2 s0 s1 - s1^2
        const DD<T> s = sqrt_dd(y);
        const DD<T> s0s0 = two_prod(s.hi, s.hi);
        const DD<T> e1 = two_sum(y - s0s0.hi, -s0s0.lo);
        const DD<T> e2 = dd_sub(e1, two_prod(s.hi + s.hi, s.lo));
        const T s2 = (e2.hi - s.lo * s.lo + e2.lo) / (s.hi + s.hi);
        // P = y s0 + y s1 + y s2 in three parts, the first two exact
        const DD<T> a = two_prod(y, s.hi);
        const DD<T> b = two_prod(y, s.lo);
        const DD<T> l = two_sum(a.lo, b.hi);
        const T rest = l.lo + (b.lo + y * s2);
        const Quadrant<T> r0 = reduce_modulo<ThreeQuarterPiPeriod>(a.hi);
        const Quadrant<T> r1 = reduce_modulo<ThreeQuarterPiPeriod>(l.hi);
        const Quadrant<T> r2 = reduce_near<ThreeQuarterPiPeriod>(rest);
        const DD<T> two_thirds = dd_constant<T>(kTwoThirdsHi, kTwoThirdsLo);
        DD<T> r = dd_mul(dd_add(dd_add(r0.r, r1.r), r2.r), two_thirds);
        // z itself, for s = 1/z and w = s^2
        const DD<T> z = dd_mul(fast_two_sum(a.hi, l.hi + rest), two_thirds);
        const DD<T> inverse_z = dd_div(dd_constant<T>(1.0, 0.0), z);
        const T w = inverse_z.hi * inverse_z.hi;
        // theta = z + pi/4 + s beta(w): pi/4 and the small angle onto the remainder
        const DD<T> beta = fast_two_sum(T(kAiryIntBeta[0]),
                                        kAiryIntBeta[1] + w * horner<kAiryIntBetaDegree>(kAiryIntBeta + 2, w));
        r = dd_add(r, dd_constant<T>(0.5 * kHalfPi1, 0.5 * kHalfPi2));
        r = dd_add(r, dd_mul(inverse_z, beta));
        phase = sin_cos(normalise(Quadrant<T>{(r0.q + r1.q) + r2.q, r}));
        // A = sqrt(2/(3pi)) / sqrt(z) (1 + w alpha(w))
        const DD<T> correction = fast_two_sum(T(1.0), w * horner<kAiryIntAlphaDegree + 1>(kAiryIntAlpha, w));
        amplitude = dd_mul(dd_div(dd_constant<T>(kAiryIntAmplitudeHi, kAiryIntAmplitudeLo), sqrt_of_dd(z)),
                           correction);
    }
};

// The polynomial of the half-unit interval holding x, from -12 on (a lane
// of another class, even NaN, gets a row all the same); t = x - centre with
// the centre in three doubles, x - its first exact (Sterbenz, or the
// centre 0).
template <class T>
MORVAX7_PRECISE_INLINE T half_unit_piece(T x, const double* rows, const double* centres, int pieces) {
    using namespace precise_data;
    const T f = truncate((x + 12.0) * 2.0);
    const T i = where(f > pieces - 1.0, T(pieces - 1.0), where(f >= 0.0, f, T(0.0)));
    const T ci = i * 3.0;
    const DD<T> t1 = two_sum(x - table_entry(centres, ci), -table_entry(centres + 1, ci));
    const DD<T> t = fast_two_sum(t1.hi, t1.lo - table_entry(centres + 2, ci));
    return rounded(row_poly_dd2<kAiryIntPieceDegree>(rows, i * (kAiryIntPieceDegree + 3.0), t));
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
        return half_unit_piece(x, &kAiIntPiece[0][0], kAiIntCentre, kAiIntPieces);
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
        return half_unit_piece(x, &kBiIntPiece[0][0], kBiIntCentre, kBiIntPieces);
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
        const DD<T> h = row_poly_dd2<kBiIntGrowthDegree>(&kBiIntGrowth[0][0], i * (kBiIntGrowthDegree + 3.0),
                                                          DD<T>{t, T(0.0)});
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
           piece("modulus-phase", below(-12.0), [](auto x) { return PreciseBiInt::oscillation(x); }, no_series()),
           piece("pieces x < 0", below(-1e-140), [](auto x) { return PreciseBiInt::piece(x); }, no_series()),
           piece("leading term", below(1e-140),
                 [](auto x) { return leading_term(x, precise_data::kBiZeroHi, precise_data::kBiZeroLo); },
                 no_series()),
           piece("pieces x > 0", upto(8.0), [](auto x) { return PreciseBiInt::piece(x); }, no_series()),
           piece("exponential form", upto(PreciseBiInt::kTop), [](auto x) { return PreciseBiInt::growth(x); },
                 no_series())),
    otherwise_reject(MORVAX7_WARNING, "  Argument is too large for accurate computation.", 1.79e+308));

double precise_airy_ai_int_scalar(double x) { return evaluate<precise_airy_ai_int_method>(x); }
double precise_airy_bi_int_scalar(double x) { return evaluate<precise_airy_bi_int_method>(x); }

#if MORVAX7_HAVE_HWY
MORVAX7_ARRAY_KERNEL(precise_airy_ai_int, MethodKernel<precise_airy_ai_int_method, precise_airy_ai_int_scalar>)
MORVAX7_ARRAY_KERNEL(precise_airy_bi_int, MethodKernel<precise_airy_bi_int_method, precise_airy_bi_int_scalar>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_FORMS(airy_ai_int)
MORVAX7_PRECISE_FORMS(airy_bi_int)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
