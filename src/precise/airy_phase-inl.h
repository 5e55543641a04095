// The phase of the Airy functions for x = -y < 0, zeta = (2/3) y^(3/2),
// reduced modulo pi/2, shared by the integrals of Ai and Bi and by Gi
// (tools/precise/gen_airy_phase.py generates the constants,
// src/precise/airy_phase_coefficients.inc holds them). zeta 2/pi = P c
// with P = y^(3/2) and c = 4/(3 pi), taken modulo 4:
//   y <= 2^80    airy_phase: sqrt(y) = s0 + s1 + s2 to about 2^-159 by two
//                Newton corrections, P = y s0 + y s1 + y s2 with the first
//                two products exact (two_prod); each part times c (in
//                three doubles) modulo 1, a part from 2^50 on by the table
//                of (2^(E-52) c) mod 4 like trig-inl.h's reduction modulo
//                pi/2; the fractions summed in double-double and times
//                pi/2. zeta is right to about 2^-158 of itself (2^-62
//                absolute at y = 2^64), vectorised.
//   y > 2^12     airy_phase_far (scalar, for y > 2^64, where P needs more
//                than three doubles of sqrt(y)): with y = M 4^k, M an
//                integer in [2^52, 2^54) and m = M 2^-54, P = m^(3/2)
//                2^(81+3k), and P c mod 4 needs m^(3/2) to 81 + 3k + 64
//                bits (up to 1600): fixed-point numbers of kLimbs limbs of
//                32 bits below the point (1728 bits) and one above, x =
//                1/sqrt(m) by Newton's steps x (3 - m x^2)/2 from the
//                double's 53 bits (six steps, each truncated to the last
//                limb), m^(3/2) = m m x, times the limbs of c: the quadrant
//                and 128 bits of the fraction, the bits at 2^(81+3k) of the
//                product and below. The integer arithmetic gives the same
//                bits everywhere.
//
// Included by a precise family source after trig-inl.h; re-included once
// per SIMD target, hence the per-target guard.
#if MORVAX7_HAVE_HWY
#if defined(MORVAX7_PRECISE_AIRY_PHASE_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MORVAX7_PRECISE_AIRY_PHASE_INL_H_
#undef MORVAX7_PRECISE_AIRY_PHASE_INL_H_
#else
#define MORVAX7_PRECISE_AIRY_PHASE_INL_H_
#endif
#define MORVAX7_PRECISE_AIRY_PHASE_PASS
#endif
#elif !defined(MORVAX7_PRECISE_AIRY_PHASE_INL_H_)
#define MORVAX7_PRECISE_AIRY_PHASE_INL_H_
#define MORVAX7_PRECISE_AIRY_PHASE_PASS
#endif

#ifdef MORVAX7_PRECISE_AIRY_PHASE_PASS
#undef MORVAX7_PRECISE_AIRY_PHASE_PASS

#include "precise/core-inl.h"
#include "precise/trig-inl.h"

#ifndef MORVAX7_PRECISE_AIRY_PHASE_DATA
#define MORVAX7_PRECISE_AIRY_PHASE_DATA

#include <array>
#include <cstdint>
#include <cstring>

namespace morvax7::precise_data {
#include "precise/airy_phase_coefficients.inc"
}  // namespace morvax7::precise_data

// The fixed-point arithmetic of airy_phase_far: one copy for every target.
namespace morvax7::airy_phase_fixed {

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

// 1/sqrt(m) for m = M 2^-54 in [1/4, 1), from its double x0 (x0 2^52 an
// integer): six Newton steps.
inline Fixed inverse_root(std::uint64_t big_m, double x0) {
    const Fixed m = placed(big_m, 32 * kN - 54);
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
    return r;
}

}  // namespace morvax7::airy_phase_fixed

#endif  // MORVAX7_PRECISE_AIRY_PHASE_DATA

MORVAX7_TARGET_BEGIN

// sqrt of a double-double, to first order in its low part.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> sqrt_of_dd(DD<T> x) {
    const DD<T> r = sqrt_dd(x.hi);
    return fast_two_sum(r.hi, r.lo + x.lo / (r.hi + r.hi));
}

// zeta as q pi/2 + r (r not normalised), with what the amplitudes need:
// sqrt(y) = s0 + s1, y^(1/4) and y^(3/2) (to a double).
template <class T>
struct AiryPhase {
    Quadrant<T> zeta;
    DD<T> root;
    DD<T> quarter_power;
    T three_halves;
};

// x c = n + fraction for a part x of P: turns_near below 2^50, the table's
// turns_far from there on (in the lanes that need it).
template <class T>
MORVAX7_PRECISE_INLINE Turns<T> airy_turns(T x) {
    using namespace precise_data;
    const T ax = absolute(x);
    const auto far = ax >= kReductionTableStart;
    Turns<T> t = turns_near(where(far, T(0.0), x), kFourOverThreePi);
    if (any(far)) {
        const Turns<T> f = turns_far(ax, kFourOverThreePiRows, kFourOverThreePiRowCount - 1.0);
        const auto negative = x < 0.0;
        t = {where(far, where(negative, -f.n, f.n), t.n),
             dd_where(far, dd_where(negative, dd_neg(f.fraction), f.fraction), t.fraction)};
    }
    return t;
}

// zeta for 0 < y <= 2^80.
template <class T>
MORVAX7_PRECISE_INLINE AiryPhase<T> airy_phase(T y) {
    using namespace precise_data;
    const T s0 = square_root(y);
    const T twice = s0 + s0;
    const DD<T> p = two_prod(s0, s0);
    const T e1 = (y - p.hi) - p.lo;  // y - s0^2, exact
    const T s1 = e1 / twice;
    const DD<T> q = two_prod(twice, s1);
    const T s2 = (((e1 - q.hi) - q.lo) - s1 * s1) / twice;
    const DD<T> a = two_prod(y, s0);
    const DD<T> b = two_prod(y, s1);
    const Turns<T> t = airy_turns(a.hi);
    const Turns<T> ta = airy_turns(a.lo);
    const Turns<T> tb = airy_turns(b.hi);
    DD<T> fraction = dd_add(t.fraction, ta.fraction);
    fraction = dd_add(fraction, tb.fraction);
    fraction = dd_add(fraction, (b.lo + y * s2) * kFourOverThreePi[0]);
    const Quadrant<T> zeta{t.n + ta.n + tb.n, dd_mul(fraction, dd_constant<T>(kHalfPi1, kHalfPi2))};
    // y^(1/4) = sqrt(s0) (1 + s1/(2 s0)) to first order
    DD<T> quarter = sqrt_dd(s0);
    quarter.lo = quarter.lo + quarter.hi * (s1 / twice);
    return {zeta, fast_two_sum(s0, s1), quarter, a.hi};
}

// zeta for a finite y > 2^12 (scalar): q in 0 .. 4, |r| <= pi/4.
inline Quadrant<double> airy_phase_far(double y) {
    using namespace precise_data;
    using namespace airy_phase_fixed;
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    const int e = static_cast<int>(b >> 52) - 1075;  // y = significand 2^e, e >= 12
    std::uint64_t big_m = (b & 0xFFFFFFFFFFFFFull) | 0x10000000000000ull;
    if (e % 2 != 0) {
        big_m <<= 1;
    }
    const int k = (e - e % 2) / 2;
    const double md = static_cast<double>(big_m) * 5.551115123125783e-17;  // M 2^-54, exact
    const Fixed r = inverse_root(big_m, 1.0 / square_root(md));  // 1/sqrt(md) in (1, 2]
    const Fixed m = placed(big_m, 32 * kN - 54);
    const Fixed m32 = times(m, times(m, r));
    Fixed c;
    for (int i = 0; i <= kN; ++i) {
        c[i] = kFourOverThreePiLimbs[i];
    }
    const Product z = multiply(m32, c);
    const int unit = 64 * kN - 81 - 3 * k;  // the bit of weight 1 in zeta 2/pi
    const double q = static_cast<double>(bits_at(z, unit, 2));
    const double f1 = static_cast<double>(bits_at(z, unit - 48, 48)) * 3.552713678800501e-15;   // 2^-48
    const double f2 = static_cast<double>(bits_at(z, unit - 96, 48)) * 1.262177448353619e-29;   // 2^-96
    const double f3 = static_cast<double>(bits_at(z, unit - 128, 32)) * 2.938735877055719e-39;  // 2^-128
    DD<double> f = fast_two_sum(f1, f2 + f3);
    const bool up = f.hi >= 0.5;
    f = fast_two_sum(up ? f.hi - 1.0 : f.hi, f.lo);
    return {up ? q + 1.0 : q, dd_mul(f, dd_constant<double>(kHalfPi1, kHalfPi2))};
}

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_AIRY_PHASE_PASS
