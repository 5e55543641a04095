// The arithmetic of the precise tier: double-double values, error-free
// transformations, and the elementary functions built on them (exp, log,
// cube root, square root, integer powers), with an exact final rounding of
// results that fall among the subnormal numbers. Every helper is a template
// over T = double (the scalar functions) and T = Lanes (the array kernels),
// made of IEEE operations only: no C library call, so that a lane of a
// vector, the scalar function, every SIMD target and every platform give
// the same bits.
//
// The one operation that differs between targets is the error term of a
// product, a*b - fl(a*b): a fused multiply-subtract where the target has
// one natively, Dekker's split elsewhere. Both give it exactly (and hence
// the same bits) when |a|, |b| < 2^995 and a*b is zero or of magnitude at
// least 2^-969; every caller keeps to that. All other arithmetic stays
// unfused (-ffp-contract=off).
//
// A double-double {hi, lo} stands for hi + lo with |lo| <= ulp(hi)/2 (the
// helpers return them so normalised). The relative errors quoted are of the
// helper alone, measured or bounded in tools/precise/gen_core.py.
//
// Included by a precise family source after array_lanes-inl.h; re-included
// once per SIMD target, hence the per-target guard.
#if MORVAX7_HAVE_HWY
#if defined(MORVAX7_PRECISE_CORE_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MORVAX7_PRECISE_CORE_INL_H_
#undef MORVAX7_PRECISE_CORE_INL_H_
#else
#define MORVAX7_PRECISE_CORE_INL_H_
#endif
#define MORVAX7_PRECISE_CORE_PASS
#endif
#elif !defined(MORVAX7_PRECISE_CORE_INL_H_)
#define MORVAX7_PRECISE_CORE_INL_H_
#define MORVAX7_PRECISE_CORE_PASS
#endif

#ifdef MORVAX7_PRECISE_CORE_PASS
#undef MORVAX7_PRECISE_CORE_PASS

#include <cstdint>
#include <cstring>

#include "array_lanes-inl.h"

#ifndef MORVAX7_PRECISE_CORE_DATA
#define MORVAX7_PRECISE_CORE_DATA
namespace morvax7::precise_data {
#include "precise/core_coefficients.inc"
}  // namespace morvax7::precise_data
#endif

// Whether the target being compiled has a fused multiply-add instruction.
#undef MORVAX7_PRECISE_NATIVE_FMA
#if MORVAX7_HAVE_HWY
#define MORVAX7_PRECISE_NATIVE_FMA HWY_NATIVE_FMA
#elif defined(__FP_FAST_FMA)
#define MORVAX7_PRECISE_NATIVE_FMA 1
#else
#define MORVAX7_PRECISE_NATIVE_FMA 0
#endif

// The core's helpers are small and called in the inner loops of the
// kernels: always inlined.
#ifndef MORVAX7_PRECISE_INLINE
#if MORVAX7_HAVE_HWY
#define MORVAX7_PRECISE_INLINE HWY_INLINE
#else
#define MORVAX7_PRECISE_INLINE inline __attribute__((always_inline))
#endif
#endif

MORVAX7_TARGET_BEGIN

// ---------------------------------------------------------------------------
// Operations on the bits, the product's error term and the rounding to an
// integer, in a double and a Lanes form.

// a*b - p exactly, p = fl(a*b), by Dekker's split into halves of 26 bits
// (within the limits above).
template <class T>
MORVAX7_PRECISE_INLINE T split_product_error(T a, T b, T p) {
    constexpr double split = 134217729.0;  // 2^27 + 1
    const T ca = a * split;
    const T ah = ca - (ca - a);
    const T al = a - ah;
    const T cb = b * split;
    const T bh = cb - (cb - b);
    const T bl = b - bh;
    return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// The same bits, a fused multiply-subtract where the target has one.
inline double product_error(double a, double b, double p) {
#if MORVAX7_PRECISE_NATIVE_FMA
    return __builtin_fma(a, b, -p);
#else
    return split_product_error(a, b, p);
#endif
}

// 2^k for an integer-valued k in [-1022, 1023], from its bits.
inline double pow2i(double k) {
    const double u = k + 6755399441056767.0;  // 0x1.8p52 + 1023: k + 1023 in the low bits
    std::uint64_t b;
    std::memcpy(&b, &u, sizeof b);
    b <<= 52;
    double r;
    std::memcpy(&r, &b, sizeof r);
    return r;
}

// m 2^-1074 for an integer-valued m in [0, 2^52] (a subnormal number, or
// the smallest normal one), from the bits of m + 2^52: no floating-point
// operation has a subnormal result, which is slow on many processors.
inline double subnormal_steps(double m) {
    const double u = m + 4503599627370496.0;  // 2^52: m in the low bits (2^52 itself carries)
    std::uint64_t b;
    std::memcpy(&b, &u, sizeof b);
    b -= 0x4330000000000000ULL;
    double r;
    std::memcpy(&r, &b, sizeof r);
    return r;
}

// x rounded to an integer (ties to even), for |x| < 2^51.
inline double round_int(double x) {
    constexpr double shift = 6755399441056768.0;  // 0x1.8p52
    return (x + shift) - shift;
}

// The biased exponent field of x, as a double.
inline double exponent_field(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return static_cast<double>(b >> 52 & 0x7ff);
}

// The significand of a positive normal x, in [1, 2).
inline double significand(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    b = (b & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL;
    double m;
    std::memcpy(&m, &b, sizeof m);
    return m;
}

#if MORVAX7_HAVE_HWY
MORVAX7_PRECISE_INLINE Lanes product_error(Lanes a, Lanes b, Lanes p) {
#if MORVAX7_PRECISE_NATIVE_FMA
    return hn::MulSub(a.v, b.v, p.v);
#else
    return split_product_error(a, b, p);
#endif
}

MORVAX7_PRECISE_INLINE Lanes pow2i(Lanes k) {
    const hn::RebindToUnsigned<LaneTag> du;
    const Lanes u = k + 6755399441056767.0;
    return hn::BitCast(LaneTag(), hn::ShiftLeft<52>(hn::BitCast(du, u.v)));
}

MORVAX7_PRECISE_INLINE Lanes subnormal_steps(Lanes m) {
    const hn::RebindToUnsigned<LaneTag> du;
    const Lanes u = m + 4503599627370496.0;
    return hn::BitCast(LaneTag(), hn::Sub(hn::BitCast(du, u.v), hn::Set(du, 0x4330000000000000ULL)));
}

MORVAX7_PRECISE_INLINE Lanes round_int(Lanes x) {
    constexpr double shift = 6755399441056768.0;
    return (x + shift) - shift;
}

MORVAX7_PRECISE_INLINE Lanes exponent_field(Lanes x) {
    const hn::RebindToUnsigned<LaneTag> du;
    constexpr double two52 = 4503599627370496.0;
    // the field as the low bits of 2^52's significand: 2^52 + field
    const auto f = hn::And(hn::ShiftRight<52>(hn::BitCast(du, x.v)), hn::Set(du, 0x7ffULL));
    const auto b = hn::Or(f, hn::BitCast(du, hn::Set(LaneTag(), two52)));
    return Lanes(hn::BitCast(LaneTag(), b)) - two52;
}

MORVAX7_PRECISE_INLINE Lanes significand(Lanes x) {
    const hn::RebindToUnsigned<LaneTag> du;
    const auto b = hn::Or(hn::And(hn::BitCast(du, x.v), hn::Set(du, 0x000fffffffffffffULL)),
                          hn::Set(du, 0x3ff0000000000000ULL));
    return hn::BitCast(LaneTag(), b);
}
#endif  // MORVAX7_HAVE_HWY

// v * 2^k for an integer-valued k in [-2044, 2046], exact where the result
// is normal, as two factors of at most 2^1023 each.
template <class T>
MORVAX7_PRECISE_INLINE T times_pow2(T v, T k) {
    const T ka = round_int(k * 0.5);
    return (v * pow2i(ka)) * pow2i(k - ka);
}

// 1/v^2 for v >= 0, and 0 from v = 2^512 on, where v^2 would overflow: the
// square is not formed there, so that a finite result raises no overflow.
template <class T>
MORVAX7_PRECISE_INLINE T inverse_square(T v) {
    constexpr double square_overflows = 1.3407807929942597e154;  // 2^512
    const auto finite = v < square_overflows;
    const T w = where(finite, v, T(1.0));
    return where(finite, 1.0 / (w * w), T(0.0));
}

// ---------------------------------------------------------------------------
// Double-double values and their arithmetic.

template <class T>
struct DD {
    T hi;
    T lo;
};

// s + e = a + b exactly, for |a| >= |b| (or a = 0).
template <class T>
MORVAX7_PRECISE_INLINE DD<T> fast_two_sum(T a, T b) {
    const T s = a + b;
    return {s, b - (s - a)};
}

// s + e = a + b exactly.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> two_sum(T a, T b) {
    const T s = a + b;
    const T bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// p + e = a * b exactly (within the limits of product_error).
template <class T>
MORVAX7_PRECISE_INLINE DD<T> two_prod(T a, T b) {
    const T p = a * b;
    return {p, product_error(a, b, p)};
}

template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_neg(DD<T> a) {
    return {-a.hi, -a.lo};
}

// a + b, relative error about 2^-104 (also where a + b cancels).
template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_add(DD<T> a, DD<T> b) {
    const DD<T> s = two_sum(a.hi, b.hi);
    const DD<T> t = two_sum(a.lo, b.lo);
    const DD<T> u = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(u.hi, u.lo + t.lo);
}

template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_add(DD<T> a, T b) {
    const DD<T> s = two_sum(a.hi, b);
    return fast_two_sum(s.hi, s.lo + a.lo);
}

template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_sub(DD<T> a, DD<T> b) {
    return dd_add(a, dd_neg(b));
}

// a * b, relative error about 2^-104.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_mul(DD<T> a, DD<T> b) {
    const DD<T> p = two_prod(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_mul(DD<T> a, T b) {
    const DD<T> p = two_prod(a.hi, b);
    return fast_two_sum(p.hi, p.lo + a.lo * b);
}

// a / b: the rounded quotient plus the exact remainder's quotient.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_div(DD<T> a, DD<T> b) {
    const T q = a.hi / b.hi;
    const DD<T> p = two_prod(q, b.hi);
    const T r = (((a.hi - p.hi) - p.lo) + a.lo) - q * b.lo;
    return fast_two_sum(q, r / b.hi);
}

template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_div(DD<T> a, T b) {
    const T q = a.hi / b;
    const DD<T> p = two_prod(q, b);
    const T r = ((a.hi - p.hi) - p.lo) + a.lo;
    return fast_two_sum(q, r / b);
}

// a / b rounded to double with one division: q = a.hi * (1/b.hi), then
// q + (a - q*b)/b with the remainder formed exactly and divided by the
// same reciprocal (it only corrects q, so its own error does not count):
// relative error about 2^-104 before the final rounding.
template <class T>
MORVAX7_PRECISE_INLINE T rounded_quotient(DD<T> a, DD<T> b) {
    const T inv = 1.0 / b.hi;
    const T q = a.hi * inv;
    const DD<T> p = two_prod(q, b.hi);
    const T r = (((a.hi - p.hi) - p.lo) + a.lo) - q * b.lo;
    return q + r * inv;
}

template <class T>
MORVAX7_PRECISE_INLINE T rounded_quotient(DD<T> a, T b) {
    const T inv = 1.0 / b;
    const T q = a.hi * inv;
    const DD<T> p = two_prod(q, b);
    return q + ((((a.hi - p.hi) - p.lo) + a.lo) * inv);
}

// The double nearest to a (up to ties of hi + lo).
template <class T>
MORVAX7_PRECISE_INLINE T rounded(DD<T> a) {
    return a.hi + a.lo;
}

// A double-double constant (a generated hi, lo pair) in T.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_constant(double hi, double lo) {
    return {T(hi), T(lo)};
}

// x as a double-double, and its square.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> as_dd(T x) {
    return {x, T(0.0)};
}
template <class T>
MORVAX7_PRECISE_INLINE DD<T> as_dd(DD<T> x) {
    return x;
}
template <class T>
MORVAX7_PRECISE_INLINE DD<T> square_dd(T x) {
    return two_prod(x, x);
}
template <class T>
MORVAX7_PRECISE_INLINE DD<T> square_dd(DD<T> x) {
    return dd_mul(x, x);
}

// x^N for N >= 1 and x a double or a double-double, by squaring: relative
// error about (N-1) 2^-104.
template <int N, class B>
MORVAX7_PRECISE_INLINE auto power_dd(B x) {
    static_assert(N >= 1, "positive powers only");
    if constexpr (N == 1) {
        return as_dd(x);
    } else if constexpr (N == 2) {
        return square_dd(x);
    } else {
        const auto s = square_dd(power_dd<N / 2>(x));
        if constexpr (N % 2 == 1) {
            return dd_mul(s, x);
        } else {
            return s;
        }
    }
}

// ---------------------------------------------------------------------------
// Polynomials.

// table[i] for an integer-valued i: a load, or a gather in Lanes.
inline double table_entry(const double* table, double i) { return table[static_cast<int>(i)]; }

#if MORVAX7_HAVE_HWY
MORVAX7_PRECISE_INLINE Lanes table_entry(const double* table, Lanes i) {
    const hn::RebindToSigned<LaneTag> di;
    return hn::GatherIndex(LaneTag(), table, hn::ConvertTo(di, i.v));
}
#endif

// A polynomial's coefficients are an array c (c[k], every lane's the same)
// or each lane's own row of a table: c[k] = table[row + k], row an
// integer-valued T; c + k is the array from coefficient k on, either way.
template <class T>
struct TableRow {
    const double* table;
    T row;
    MORVAX7_PRECISE_INLINE T operator[](int k) const { return table_entry(table + k, row); }
    MORVAX7_PRECISE_INLINE TableRow operator+(int k) const { return {table + k, row}; }
};

// Or each lane's choice between two arrays of one layout, c[k] = a[k] where
// first holds, else b[k]: either(first, a, b) (for a double, the array
// chosen).
inline const double* either(bool first, const double* a, const double* b) { return first ? a : b; }

#if MORVAX7_HAVE_HWY
struct EitherArray {
    LaneMask first;
    const double* a;
    const double* b;
    MORVAX7_PRECISE_INLINE Lanes operator[](int k) const { return where(first, Lanes(a[k]), Lanes(b[k])); }
    MORVAX7_PRECISE_INLINE EitherArray operator+(int k) const { return {first, a + k, b + k}; }
};
MORVAX7_PRECISE_INLINE EitherArray either(LaneMask first, const double* a, const double* b) {
    return {first, a, b};
}
#endif

// c[0] + t*(c[1] + ... + t*c[N-1]), in double.
template <int N, class C, class T>
MORVAX7_PRECISE_INLINE T horner(C c, T t) {
    T p = T(c[N - 1]);
    for (int k = N - 2; k >= 0; --k) {
        p = p * t + c[k];
    }
    return p;
}

// The same in pairs c[2i] + t*c[2i+1] summed by Horner in t^2: half the
// latency of Horner's rule in t, which bounds the scalar functions' speed.
template <int K, class C, class T>
MORVAX7_PRECISE_INLINE T estrin(C c, T t) {
    if constexpr (K == 1) {
        return T(c[0]);
    } else {
        const T t2 = t * t;
        T p = K % 2 == 1 ? T(c[K - 1]) : c[K - 2] + t * c[K - 1];
        for (int i = K % 2 == 1 ? K - 3 : K - 4; i >= 0; i -= 2) {
            p = p * t2 + (c[i] + t * c[i + 1]);
        }
        return p;
    }
}

// x^H for H a power of 2, by squaring.
template <int H, class T>
MORVAX7_PRECISE_INLINE T power_of_power2(T x) {
    if constexpr (H == 1) {
        return x;
    } else {
        const T y = power_of_power2<H / 2>(x);
        return y * y;
    }
}

// c[0] + t*c[1] + ... + t^(N-1)*c[N-1] by Estrin's scheme in halves: the
// first H coefficients plus t^H times the rest, H the largest power of 2
// below N (at most 8), each part the same way: a chain of about 2 log2(N)
// operations where Horner's is 2N.
template <int N, class C, class T>
MORVAX7_PRECISE_INLINE T estrin_halves(C c, T t) {
    if constexpr (N == 1) {
        return T(c[0]);
    } else {
        constexpr int H = N > 8 ? 8 : N > 4 ? 4 : N > 2 ? 2 : 1;
        return estrin_halves<H>(c, t) + power_of_power2<H>(t) * estrin_halves<N - H>(c + H, t);
    }
}

// c + t*r, a Horner step wholly in double-double, for |t*r| < |c|.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> dd_horner_step(DD<T> c, DD<T> t, DD<T> r) {
    const DD<T> p = two_prod(t.hi, r.hi);
    const DD<T> s = fast_two_sum(c.hi, p.hi);
    return fast_two_sum(s.hi, s.lo + (c.lo + (p.lo + (t.hi * r.lo + t.lo * r.hi))));
}

// How poly_dd sums a polynomial whose leading coefficients are
// double-doubles. In each, the coefficients past them are summed in double
// (the fits make that part a small correction), the innermost
// double-double coefficients taken onto it by a short step, the others by
// full double-double Horner steps (dd_horner_step), t.lo to first order:
//   horner       the rest by Horner; c1 + t*p and then c0 + t*r with the
//                products exact and the sum with c0 exact (c0 may be 0 or
//                small, near a zero of the function); further
//                coefficients before them (M > 2) by full steps.
//   estrin       the rest by Estrin on t.hi, c[M-1] + t*p with the sum
//                exact and renormalised, then full steps.
//   fast_first   the rest by Horner on t.hi, c[M-1] + t*p by fast_two_sum
//                (|t*p| < |c[M-1]|), then full steps.
//   halves_fast_first  the same, the rest by estrin_halves on t.hi (for a
//                long rest, whose chain a scalar call waits for).
//   exact_sums   (t a double) the rest by Horner, then c[k] + t*r with the
//                sum with each coefficient exact however large t*r is.
enum class DDSum { horner, estrin, fast_first, halves_fast_first, exact_sums };

// The coefficient k of c as a double-double (from its pair c[2k], c[2k+1]).
template <class T, class C>
MORVAX7_PRECISE_INLINE DD<T> dd_coefficient(C c, int k) {
    return {T(c[2 * k]), T(c[2 * k + 1])};
}

// A polynomial of N coefficients whose first M are double-doubles,
// c = {c0hi, c0lo, ..., c[M-1]hi, c[M-1]lo, c[M], ..., c[N-1]}, at
// t = t.hi + t.lo, summed as S says.
template <int N, int M, DDSum S = DDSum::horner, class C, class T>
MORVAX7_PRECISE_INLINE DD<T> poly_dd(C c, DD<T> t) {
    static_assert(N > M && M >= 1, "M double-double coefficients and at least one more");
    static_assert(S != DDSum::exact_sums, "exact_sums takes a double t");
    if constexpr (S == DDSum::horner && M > 2) {
        return dd_horner_step(dd_coefficient<T>(c, 0), t, poly_dd<N - 1, M - 1, S>(c + 2, t));
    } else if constexpr (S == DDSum::horner) {
        static_assert(M == 2, "two double-double coefficients at least");
        const T p = horner<N - 2>(c + 4, t.hi);
        const DD<T> r1 = two_sum(T(c[2]), p * t.hi);
        const T r1lo = r1.lo + c[3];
        const DD<T> q = two_prod(r1.hi, t.hi);
        const DD<T> s = two_sum(T(c[0]), q.hi);
        // the derivative at t, c1 + 2 c2 t + ..., to first order: r1 + t p
        const T dt = (r1.hi + p * t.hi) * t.lo;
        return fast_two_sum(s.hi, s.lo + (((q.lo + r1lo * t.hi) + dt) + c[1]));
    } else {
        DD<T> r;
        if constexpr (S == DDSum::estrin) {
            const T p = estrin<N - M>(c + 2 * M, t.hi);
            const DD<T> s = two_sum(T(c[2 * M - 2]), p * t.hi);
            r = fast_two_sum(s.hi, s.lo + (c[2 * M - 1] + p * t.lo));
        } else {
            T p;
            if constexpr (S == DDSum::halves_fast_first) {
                p = estrin_halves<N - M>(c + 2 * M, t.hi);
            } else {
                p = horner<N - M>(c + 2 * M, t.hi);
            }
            const DD<T> s = fast_two_sum(T(c[2 * M - 2]), t.hi * p);
            r = {s.hi, s.lo + c[2 * M - 1]};
        }
        for (int k = M - 2; k >= 0; --k) {
            r = dd_horner_step(dd_coefficient<T>(c, k), t, r);
        }
        return r;
    }
}

template <int N, int M, DDSum S = DDSum::horner, class C, class T>
MORVAX7_PRECISE_INLINE DD<T> poly_dd(C c, T t) {
    static_assert(N > M && M >= 1, "M double-double coefficients and at least one more");
    if constexpr (S == DDSum::horner && M > 2) {
        return dd_horner_step(dd_coefficient<T>(c, 0), DD<T>{t, T(0.0)}, poly_dd<N - 1, M - 1, S>(c + 2, t));
    } else if constexpr (S == DDSum::horner) {
        static_assert(M == 2, "two double-double coefficients at least");
        const T p = horner<N - 2>(c + 4, t);
        const DD<T> r1 = two_sum(T(c[2]), p * t);
        const T r1lo = r1.lo + c[3];
        const DD<T> q = two_prod(r1.hi, t);
        const DD<T> s = two_sum(T(c[0]), q.hi);
        return fast_two_sum(s.hi, s.lo + ((q.lo + r1lo * t) + c[1]));
    } else if constexpr (S == DDSum::exact_sums) {
        const T p = horner<N - M>(c + 2 * M, t);
        DD<T> r = two_sum(T(c[2 * M - 2]), p * t);
        r.lo = r.lo + c[2 * M - 1];
        for (int k = M - 2; k >= 0; --k) {
            const DD<T> q = two_prod(r.hi, t);
            const DD<T> s = two_sum(T(c[2 * k]), q.hi);
            r = fast_two_sum(s.hi, s.lo + (c[2 * k + 1] + (q.lo + r.lo * t)));
        }
        return r;
    } else {
        return poly_dd<N, M, S>(c, DD<T>{t, T(0.0)});
    }
}

// ---------------------------------------------------------------------------
// Scaling by a power of two with one rounding.

// r, the rounding of a z.hi to a grid (e = z.hi - r, exact, |e| <= half a
// step of the grid), moved one step of r's own grid where z.hi was halfway
// between two steps and lo, z's low part, decides the side.
template <class T>
MORVAX7_PRECISE_INLINE T halfway_moved(T r, T e, T half, T lo, T step) {
    const T up = where(e >= half, where(lo > 0.0, r + step, r), r);  // r keeps the sign of a 0
    return where(e <= -half, where(lo < 0.0, r - step, up), up);
}

// (z.hi + z.lo) * 2^k rounded once to a double, subnormal results included,
// for an integer-valued k in [-2044, 0] and a normalised z whose z.hi *
// 2^round(k/2) is normal. A normal result is the rounded sum scaled
// exactly. A subnormal one is z.hi scaled (rounded once, to the subnormal
// grid) and then moved one step of that grid where z.hi was halfway between
// two steps and z.lo decides the side: |z.lo| <= ulp(z.hi)/2 is below half a
// step otherwise, so it cannot change the rounding. Which one is decided on
// the rounded sum before its last scaling: a sum just below the smallest
// normal number, scaled, may round up to it, a second rounding.
template <class T>
MORVAX7_PRECISE_INLINE T scale_round(DD<T> z, T k) {
    const T ka = round_int(k * 0.5);
    const T kb = k - ka;
    const T sa = pow2i(ka);
    const T sb = pow2i(kb);
    const T t = (z.hi + z.lo) * sa;  // exact
    const T normal = t * sb;
    const T r0 = (z.hi * sa) * sb;                           // one rounding
    const T back = (r0 * pow2i(-kb)) * pow2i(-ka);           // exact
    const T e = z.hi - back;                                 // exact, |e| <= half
    const T half = pow2i(-537.0 - ka) * pow2i(-538.0 - kb);  // 2^-1075 * 2^-k
    constexpr double step = 4.9406564584124654e-324;         // 2^-1074
    const T r = halfway_moved(r0, e, half, z.lo, T(step));
    return where(absolute(t) >= pow2i(-1022.0 - kb), normal, r);  // 2^-1022 * 2^-kb
}

// The same for a result known to be below the smallest normal number (or
// that rounded up to it): 0 <= z.hi + z.lo < 2^(-1022-k), k an integer in
// [-1022, -53]. z.hi is rounded to the subnormal grid scaled by 2^-k, where
// the numbers are normal, moved one step where it was halfway and z.lo
// decides (as above), and made the subnormal number of that many steps
// from its bits: no operation has a subnormal result.
template <class T>
MORVAX7_PRECISE_INLINE T round_subnormal(DD<T> z, T k) {
    const T grid = pow2i(-1022.0 - k);  // 2^52 steps: z.hi + grid has one step as its ulp
    const T step = pow2i(-1074.0 - k);
    const T half = step * 0.5;
    const T rh = (z.hi + grid) - grid;  // z.hi to the grid, ties to even; exact
    const T e = z.hi - rh;              // exact, |e| <= half
    return subnormal_steps(halfway_moved(rh, e, half, z.lo, step) * pow2i(1074.0 + k));  // the steps, exact
}

// ---------------------------------------------------------------------------
// The exponential.

// e^(y.hi + y.lo) = (hi + lo) * 2^k, hi + lo in [0.84, 1.42], relative error
// below 2^-63 (the polynomial's 2^-67, gen_core.py, and the roundings), for
// |y.hi| <= 745.2 and |y.lo| <= ulp(y.hi); k is returned as a double in
// [-1076, 1024]. n = round(4y/ln2) = 4k + j, r = y - n ln2/4 (|r| <= ln2/8)
// as a double-double, e^r = 1 + r + r^2/2 + r^3 P(r), times 2^(j/4) (chosen
// by comparisons: no table to gather from).
template <class T>
MORVAX7_PRECISE_INLINE DD<T> exp_reduced(DD<T> y, T& k) {
    using namespace precise_data;
    const T n = round_int(y.hi * kFourOverLn2);
    k = round_int(n * 0.25 - 0.375);            // floor(n/4)
    const T j = n - k * 4.0;                    // 0 .. 3
    const T s = y.hi - n * kLn2Quarter1;        // exact: |n| < 2^13, 40-bit constant
    const DD<T> m = two_prod(n, T(kLn2Quarter2));
    const DD<T> r0 = two_sum(s, -m.hi);
    const DD<T> r = fast_two_sum(r0.hi, ((r0.lo - m.lo) - n * kLn2Quarter3) + y.lo);
    const T p = horner<kExpDegree + 1>(kExpP, r.hi);
    // r^2 exactly, unless r is so small that its square underflows (where it
    // does not count, and where the two forms of the error term could differ)
    const T rs = where(absolute(r.hi) < 1e-150, T(0.0), r.hi);
    const DD<T> sq = two_prod(rs, rs);
    const DD<T> a = fast_two_sum(T(1.0), r.hi);
    const DD<T> b = fast_two_sum(a.hi, sq.hi * 0.5);
    const T lo = ((a.lo + b.lo) + r.lo) + ((sq.lo * 0.5 + r.hi * r.lo) + (sq.hi * r.hi) * p);
    const DD<T> e = fast_two_sum(b.hi, lo);
    const T thi = where(j < 0.5, T(kExp2Quarter0Hi),
                        where(j < 1.5, T(kExp2Quarter1Hi),
                              where(j < 2.5, T(kExp2Quarter2Hi), T(kExp2Quarter3Hi))));
    const T tlo = where(j < 0.5, T(kExp2Quarter0Lo),
                        where(j < 1.5, T(kExp2Quarter1Lo),
                              where(j < 2.5, T(kExp2Quarter2Lo), T(kExp2Quarter3Lo))));
    const DD<T> pr = two_prod(thi, e.hi);
    return fast_two_sum(pr.hi, pr.lo + (thi * e.lo + tlo * e.hi));
}

// e^y as a double-double, for results that are normal with their low part
// (y in [-670, 709.78]); below, the low part loses bits to underflow, and
// callers scale exp_reduced's result themselves (scale_round). The scale
// is 2 * 2^(k-1): k reaches 1024.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> exp_dd(DD<T> y) {
    T k;
    const DD<T> e = exp_reduced(y, k);
    const T s = pow2i(k - 1.0);
    return {(e.hi * 2.0) * s, (e.lo * 2.0) * s};
}

template <class T>
MORVAX7_PRECISE_INLINE DD<T> exp_dd(T y) {
    return exp_dd(DD<T>{y, T(0.0)});
}

// e^y rounded to double (correctly rounded but for about 2 results in
// 10^5), for |y| <= 745.2: rounded once for y in [-708.39, 709.78] (normal
// results); above, +inf; below, a subnormal or 0 rounded twice.
template <class T>
MORVAX7_PRECISE_INLINE T exp_d(T y) {
    T k;
    const DD<T> e = exp_reduced(DD<T>{y, T(0.0)}, k);
    return times_pow2(rounded(e), k);
}

// ---------------------------------------------------------------------------
// The logarithm.

// log x as a double-double, relative error below 2^-78, for a positive
// finite x (subnormal included). x = 2^e m with m in [1, 2); the table row
// i = round(256 (m - 1)) holds r_i, near 1/(1 + i/256), and T_i = -log r_i
// (-log 2 r_i from m above sqrt 2 on, with e + 1), so that log x =
// e ln2 + T_i + log1p(z), z = m r_i - 1 exactly as a double-double, |z| <=
// 2^-9. T_i and e ln2 have first parts on one grid whose sum is exact; T_i
// = 0 where x is near 1, where log x is about z. log1p(z) = z - z^2/2 +
// z^3/3 + z^4 P(z) (gen_core.py), its first three terms with the products
// exact.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> log_dd(T x) {
    using namespace precise_data;
    constexpr double smallest_normal = 2.2250738585072014e-308;
    constexpr double two54 = 18014398509481984.0;
    const auto tiny = x < smallest_normal;
    const T xs = x * where(tiny, T(two54), T(1.0));  // no overflow from the lanes not scaled
    const T m = significand(xs);
    const T i = round_int((m - 1.0) * static_cast<double>(kLogTableSize));  // exact product, 0 .. 256
    const T row = i * 3.0;
    const auto high = i >= static_cast<double>(kLogHighStart);
    const T e = exponent_field(xs) - where(tiny, T(1077.0), T(1023.0)) + where(high, T(1.0), T(0.0));
    const DD<T> p = two_prod(m, table_entry(kLogTable, row));
    const DD<T> z = fast_two_sum(p.hi - 1.0, p.lo);  // p.hi - 1 exact, and 0 or above |p.lo|
    const DD<T> z2 = two_prod(z.hi, z.hi);
    const DD<T> z3 = two_prod(z2.hi, z.hi);
    // z^3/3 + z^4 P(z), its leading product exact
    const DD<T> c = two_prod(z3.hi, T(kLogThirdHi));
    const T c_lo = c.lo + ((z3.hi * kLogThirdLo + (z3.lo + z2.lo * z.hi) * kLogThirdHi) +
                           z3.hi * (z.hi * horner<kLogDegree + 1>(kLogP, z.hi)));
    const DD<T> b = fast_two_sum(z2.hi * -0.5, c.hi);
    // z.lo's part, to the order that counts: z.lo (1 - z + z^2)
    const T z_lo = z.lo * ((1.0 - z.hi) + z2.hi);
    const DD<T> l = fast_two_sum(z.hi, b.hi);
    const T l_lo = l.lo + ((b.lo + (c_lo - z2.lo * 0.5)) + z_lo);
    const T s = e * kLn2Part1 + table_entry(kLogTable + 1, row);  // exact
    const DD<T> h = fast_two_sum(s, l.hi);  // s is 0 or larger than l
    return fast_two_sum(h.hi, h.lo + (l_lo + (table_entry(kLogTable + 2, row) + e * kLn2Part2)));
}

// ---------------------------------------------------------------------------
// Roots.

// sqrt(x) as a double-double (x > 0 finite): the rounded root s plus the
// correction (x - s^2)/(2s), x - s^2 formed exactly; on x scaled by 2^200
// where it is so small that s^2's error term would underflow, by 2^-200
// where s^2 could overflow.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> sqrt_dd(T x) {
    constexpr double up = 1.6069380442589903e60;     // 2^200
    constexpr double down = 6.223015277861142e-61;   // 2^-200
    const auto tiny = x < 1e-270;
    const auto huge = x > 1e300;
    // one product by the chosen factor: x * 2^200 is not formed where it
    // would overflow (a vector's unused lanes would raise the flag)
    const T xs = x * where(tiny, T(up), where(huge, T(down), T(1.0)));
    const T s = square_root(xs);
    const DD<T> p = two_prod(s, s);
    const T r = (xs - p.hi) - p.lo;
    const DD<T> d = fast_two_sum(s, r / (s + s));
    const T back = where(tiny, T(7.888609052210118e-31), where(huge, T(1.2676506002282294e30), T(1.0)));
    return {d.hi * back, d.lo * back};
}

// x^(1/3) as a double-double, relative error about 2^-85, for a positive
// finite x (subnormal included). x = 2^(3a+b) m, m in [1, 2), b in 0 .. 2:
// a starting polynomial for m^(1/3) (2^-22), one Newton step in double and
// one in double-double, times 2^(b/3) and 2^a.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> cbrt_dd(T x) {
    using namespace precise_data;
    constexpr double smallest_normal = 2.2250738585072014e-308;
    constexpr double two54 = 18014398509481984.0;
    const auto tiny = x < smallest_normal;
    const T xs = x * where(tiny, T(two54), T(1.0));  // no overflow from the lanes not scaled
    const T e = exponent_field(xs) - where(tiny, T(1077.0), T(1023.0));
    const T a = round_int((e - 1.0) * 0.3333333333333333);  // floor(e/3)
    const T b = e - a * 3.0;
    const T m = significand(xs);
    T y = horner<kCbrtDegree + 1>(kCbrtStart, m - 1.5);
    y = y - (y * y * y - m) / (y * y * 3.0);
    const DD<T> y2 = two_prod(y, y);
    const DD<T> y3 = dd_mul(y2, y);
    const DD<T> r = fast_two_sum(y, ((m - y3.hi) - y3.lo) / (y2.hi * 3.0));
    const T chi = where(b < 0.5, T(1.0), where(b < 1.5, T(kCbrt2Hi), T(kCbrt4Hi)));
    const T clo = where(b < 0.5, T(0.0), where(b < 1.5, T(kCbrt2Lo), T(kCbrt4Lo)));
    const DD<T> rc = dd_mul(r, DD<T>{chi, clo});
    const T s = pow2i(a);
    return {rc.hi * s, rc.lo * s};
}

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_CORE_PASS
