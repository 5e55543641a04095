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
// The phase. Up to y = 2^64 (AI: 2^80) z is formed from the exact y:
// sqrt(y) in three doubles s0 + s1 + s2 (relative error about 2^-158), P =
// y sqrt(y) = y s0 + y s1 + y s2 with the first two products exact, and z
// = (2/3) P reduced as P modulo 3pi/4 (precise/trig-inl.h with this
// family's table of the bits of 4/(3pi)), each part of P apart: z is right
// to about 2^-158 of itself, within 2^-60 up to y = 2^64, and for AI, whose
// amplitude is then below 2^-48 of its value, within its needs up to 2^80.
// Beyond 2^64 the phase of BI needs up to 1600 bits of y^(3/2): fixed-point
// integer arithmetic (airy_int_far below), exact on every platform.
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
//     x < -2^64       the modulus-phase form with the phase from the
//                     integer arithmetic, A = y^(-3/4)/sqrt(pi).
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
//   airy_ai_int, faithful to the value (817935 points):
//     x < -2^80              0.3377 at -1.2092784192237676e+24
//     -2^80 .. -1e10         0.4999 at -9.200659034517424e+21
//     -1e10 .. -1e4          0.5000 at -298840887.42990875
//     -1e4 .. -12            0.5000 at -3679.9521941859175
//     pieces -12 .. 0        0.5395 at -4.023819041774128
//     |x| < 1e-140           0.5000 at 3.006313635684117e-141
//     pieces 0 .. 16         0.5101 at 0.5066125537039525
//     x > 16                 0.3333 at 1.7976931348623157e+308
//   airy_bi_int (920776 points, its zeros on [-12, 0) approached), in
//   ulp of the envelope / of the value:
//     x < -2^64              0.5000 at -9.210229971500254e+307 / 0.5000
//     -2^64 .. -1e10         0.5001 at -1.5646910143094262e+19 / 3.244 at
//                            -1.616614505029553e+19 (near a zero, where |BI|
//                            is a small part of the envelope)
//     -1e10 .. -1e4          0.5000 at -6757958975.825561 / 0.5000
//     -1e4 .. -12            0.5000 at -2445.1167537273213 / 0.5000
//     pieces -12 .. 0        0.6522 at -9.75103047470141, of the value too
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
#include "precise/core-inl.h"
#include "precise/trig-inl.h"

#ifndef MORVAX7_PRECISE_AIRY_INTEGRALS_DATA
#define MORVAX7_PRECISE_AIRY_INTEGRALS_DATA

#include <array>
#include <cstdint>
#include <cstring>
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

// The phase and amplitude for y > 2^64 (scalar: the array kernel leaves
// these lanes to the scalar function). With y = M 4^k, M an integer in
// [2^52, 2^54) and m = M 2^-54, y^(3/2) = m^(3/2) 2^(81+3k), and z 2/pi =
// y^(3/2) 4/(3pi) mod 4 needs m^(3/2) to 81 + 3k + 64 bits (up to 1600):
// fixed-point numbers of kLimbs limbs of 32 bits below the point (1728
// bits) and one above, x = 1/sqrt(m) by Newton's steps x (3 - m x^2)/2
// from the double's 53 bits (six steps, each truncated to the last limb),
// m^(3/2) = m m x, times the limbs of 4/(3pi): the quadrant and 128 bits
// of the fraction, the bits at 2^(81+3k) of the product and below. The
// integer arithmetic gives the same bits everywhere. A = y^(-3/4)/sqrt(pi)
// in double-double (w alpha and s beta are below 2^-96 here).
namespace airy_int_far {

constexpr int kN = precise_data::kLimbs;
using Fixed = std::array<std::uint32_t, kN + 1>;  // value / 2^(32 kN)
using Product = std::array<std::uint32_t, 2 * kN + 2>;

inline Product multiply(const Fixed& a, const Fixed& b) {
    Product p{};
    for (int i = 0; i <= kN; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j <= kN; ++j) {
            const std::uint64_t t = std::uint64_t(a[i]) * b[j] + p[i + j] + carry;
            p[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        p[i + kN + 1] = static_cast<std::uint32_t>(carry);
    }
    return p;
}

// a b truncated to kN limbs below the point (the products here stay below 4).
inline Fixed times(const Fixed& a, const Fixed& b) {
    const Product p = multiply(a, b);
    Fixed r;
    for (int k = 0; k <= kN; ++k) {
        r[k] = p[k + kN];
    }
    return r;
}

// v = u << shift (shift >= 0, u shifted into kN + 1 limbs).
inline Fixed placed(std::uint64_t u, int shift) {
    Fixed r{};
    const int limb = shift / 32;
    const int bit = shift % 32;
    const std::uint64_t low = u << bit;
    const std::uint64_t high = bit == 0 ? 0 : u >> (64 - bit);
    const std::uint32_t parts[3] = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
                                    static_cast<std::uint32_t>(high)};
    for (int k = 0; k < 3 && limb + k <= kN; ++k) {
        r[limb + k] = parts[k];
    }
    return r;
}

inline std::uint64_t bits_at(const Product& p, int lowest, int count) {
    std::uint64_t v = 0;
    for (int i = lowest + count - 1; i >= lowest; --i) {
        v = (v << 1) | ((p[i / 32] >> (i % 32)) & 1u);
    }
    return v;
}

inline double oscillation(double x) {
    using namespace precise_data;
    const double y = -x;
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    const int e = static_cast<int>(b >> 52) - 1075;  // y = significand 2^e, e >= 12
    std::uint64_t big_m = (b & 0xFFFFFFFFFFFFFull) | 0x10000000000000ull;
    if (e % 2 != 0) {
        big_m <<= 1;
    }
    const int k = (e - e % 2) / 2;
    const double md = static_cast<double>(big_m) * 5.551115123125783e-17;  // M 2^-54, exact
    const Fixed m = placed(big_m, 32 * kN - 54);
    const double x0 = 1.0 / square_root(md);  // in (1, 2]: x0 2^52 an integer
    Fixed r = placed(static_cast<std::uint64_t>(x0 * 4503599627370496.0), 32 * kN - 52);
    for (int step = 0; step < 6; ++step) {
        const Fixed t = times(times(r, r), m);
        // 3 - t, t near 1
        Fixed u{};
        std::uint64_t borrow = 0;
        for (int i = 0; i <= kN; ++i) {
            const std::uint64_t minuend = i == kN ? 3u : 0u;
            const std::uint64_t d = minuend - t[i] - borrow;
            u[i] = static_cast<std::uint32_t>(d);
            borrow = (d >> 63) & 1u;
        }
        r = times(r, u);
        for (int i = 0; i <= kN; ++i) {  // halved
            r[i] = (r[i] >> 1) | (i < kN ? r[i + 1] << 31 : 0u);
        }
    }
    const Fixed m32 = times(m, times(m, r));
    Fixed c;
    for (int i = 0; i <= kN; ++i) {
        c[i] = kFourOverThreePiLimbs[i];
    }
    const Product z = multiply(m32, c);
    const int unit = 64 * kN - 81 - 3 * k;  // the bit of weight 1 in z 2/pi
    const double q = static_cast<double>(bits_at(z, unit, 2));
    const double f1 = static_cast<double>(bits_at(z, unit - 48, 48)) * 3.552713678800501e-15;   // 2^-48
    const double f2 = static_cast<double>(bits_at(z, unit - 96, 48)) * 1.262177448353619e-29;   // 2^-96
    const double f3 = static_cast<double>(bits_at(z, unit - 128, 32)) * 2.938735877055719e-39;  // 2^-128
    DD<double> f = fast_two_sum(f1, f2 + f3);
    const bool up = f.hi >= 0.5;
    f = fast_two_sum(up ? f.hi - 1.0 : f.hi, f.lo);
    DD<double> rem = dd_mul(f, dd_constant<double>(kHalfPi1, kHalfPi2));
    rem = dd_add(rem, dd_constant<double>(0.5 * kHalfPi1, 0.5 * kHalfPi2));
    const SinCosDD<double> phase = sin_cos(normalise(Quadrant<double>{up ? q + 1.0 : q, rem}));
    const DD<double> s = sqrt_dd(y);
    const DD<double> amplitude =
        dd_div(dd_constant<double>(kInvSqrtPiHi, kInvSqrtPiLo), dd_mul(s, sqrt_of_dd(s)));
    return rounded(dd_neg(dd_mul(amplitude, phase.sin)));
}

}  // namespace airy_int_far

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
                 [](auto x) { return airy_int_far::oscillation(x); }, no_series(), left_to_scalar()),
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
