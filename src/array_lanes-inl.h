// The arithmetic that a family's range templates are written in, and the
// driver of the array forms. Every helper here has a double form, which the
// scalar functions use, and (with Highway) a form on Lanes, a vector of
// doubles, which the array kernels use; the two perform the same IEEE
// operations lane by lane, so that the array forms give the scalar bits.
//
// Re-included once per SIMD target (see array_targets.hpp), hence the
// per-target include guard.
#if MORVAX7_HAVE_HWY
#if defined(MORVAX7_ARRAY_LANES_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MORVAX7_ARRAY_LANES_INL_H_
#undef MORVAX7_ARRAY_LANES_INL_H_
#else
#define MORVAX7_ARRAY_LANES_INL_H_
#endif
#define MORVAX7_ARRAY_LANES_PASS
#endif
#elif !defined(MORVAX7_ARRAY_LANES_INL_H_)
#define MORVAX7_ARRAY_LANES_INL_H_
#define MORVAX7_ARRAY_LANES_PASS
#endif

#ifdef MORVAX7_ARRAY_LANES_PASS
#undef MORVAX7_ARRAY_LANES_PASS

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "array_targets.hpp"
#include "chebyshev_series.hpp"
#if MORVAX7_HAVE_HWY
#include "hwy/highway.h"  // once per target: the target's HWY_NAMESPACE
#endif

MORVAX7_TARGET_BEGIN

// ---------------------------------------------------------------------------
// Double forms.

// a where m holds, else b (both already evaluated).
inline double where(bool m, double a, double b) { return m ? a : b; }

// Whether m holds in some lane.
inline bool any(bool m) { return m; }

inline bool is_nan(double x) { return std::isnan(x); }

// Rounding towards zero (exact).
inline double truncate(double x) { return std::trunc(x); }

// |x| with the sign bit cleared (+0.0 for -0.0).
inline double absolute(double x) { return std::fabs(x); }

// The correctly rounded square root.
inline double square_root(double x) { return std::sqrt(x); }

// sin and cos of one x (GCC makes the pair one sincos call; on Lanes lane
// by lane, each lane's pair one call).
template <class T>
struct SinCos {
    T sin;
    T cos;
};

inline SinCos<double> lane_sin_cos(double x) { return {std::sin(x), std::cos(x)}; }

// f (a C library call: exp, log, sin, cos, pow) on x; on Lanes, lane by lane.
template <class F>
inline double per_lane(F f, double x) {
    return f(x);
}

// a where m holds, else f(x); on Lanes f is called only for the lanes where
// m fails.
template <class F>
inline double where_or_per_lane(bool m, double a, F f, double x) {
    return m ? a : f(x);
}

// The scalar Chebyshev sum, chosen by t.
using detail::cheval;

#if MORVAX7_HAVE_HWY
// ---------------------------------------------------------------------------
// Lanes forms.

namespace hn = hwy::HWY_NAMESPACE;
using LaneTag = hn::ScalableTag<double>;
using LaneVec = hn::Vec<LaneTag>;
using LaneMask = hn::Mask<LaneTag>;

// A vector of doubles with the operators of double; a double operand is
// broadcast to every lane. No operation fuses (no multiply-add).
struct Lanes {
    LaneVec v;

    Lanes() = default;
    HWY_INLINE Lanes(LaneVec w) : v(w) {}                      // NOLINT: implicit by design
    HWY_INLINE Lanes(double c) : v(hn::Set(LaneTag(), c)) {}  // NOLINT: implicit by design

    HWY_INLINE friend Lanes operator+(Lanes a, Lanes b) { return hn::Add(a.v, b.v); }
    HWY_INLINE friend Lanes operator-(Lanes a, Lanes b) { return hn::Sub(a.v, b.v); }
    HWY_INLINE friend Lanes operator*(Lanes a, Lanes b) { return hn::Mul(a.v, b.v); }
    HWY_INLINE friend Lanes operator/(Lanes a, Lanes b) { return hn::Div(a.v, b.v); }
    HWY_INLINE friend Lanes operator-(Lanes a) { return hn::Neg(a.v); }
    HWY_INLINE friend LaneMask operator<(Lanes a, Lanes b) { return hn::Lt(a.v, b.v); }
    HWY_INLINE friend LaneMask operator<=(Lanes a, Lanes b) { return hn::Le(a.v, b.v); }
    HWY_INLINE friend LaneMask operator>(Lanes a, Lanes b) { return hn::Gt(a.v, b.v); }
    HWY_INLINE friend LaneMask operator>=(Lanes a, Lanes b) { return hn::Ge(a.v, b.v); }
};

HWY_INLINE Lanes where(LaneMask m, Lanes a, Lanes b) { return hn::IfThenElse(m, a.v, b.v); }
HWY_INLINE bool any(LaneMask m) { return !hn::AllFalse(LaneTag(), m); }
HWY_INLINE LaneMask is_nan(Lanes x) { return hn::IsNaN(x.v); }
HWY_INLINE Lanes truncate(Lanes x) { return hn::Trunc(x.v); }
HWY_INLINE Lanes absolute(Lanes x) { return hn::Abs(x.v); }
HWY_INLINE Lanes square_root(Lanes x) { return hn::Sqrt(x.v); }

// Lanes hold at most this many doubles on any target.
constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(double);

template <class F>
HWY_INLINE Lanes per_lane(F f, Lanes x) {
    const LaneTag d;
    alignas(HWY_MAX_BYTES) double lane[kMaxLanes];
    hn::Store(x.v, d, lane);
    for (std::size_t j = 0; j < hn::Lanes(d); ++j) {
        lane[j] = f(lane[j]);
    }
    return hn::Load(d, lane);
}

template <class F>
HWY_INLINE Lanes where_or_per_lane(LaneMask m, Lanes a, F f, Lanes x) {
    const LaneTag d;
    alignas(HWY_MAX_BYTES) double lane[kMaxLanes];
    alignas(HWY_MAX_BYTES) double result[kMaxLanes];
    std::uint8_t bits[8] = {};
    hn::Store(x.v, d, lane);
    hn::Store(a.v, d, result);
    hn::StoreMaskBits(d, m, bits);
    for (std::size_t j = 0; j < hn::Lanes(d); ++j) {
        if (((bits[0] >> j) & 1) == 0) {
            result[j] = f(lane[j]);
        }
    }
    return hn::Load(d, result);
}

HWY_INLINE SinCos<Lanes> lane_sin_cos(Lanes x) {
    const LaneTag d;
    alignas(HWY_MAX_BYTES) double lane[kMaxLanes];
    alignas(HWY_MAX_BYTES) double sin[kMaxLanes];
    alignas(HWY_MAX_BYTES) double cos[kMaxLanes];
    hn::Store(x.v, d, lane);
    for (std::size_t j = 0; j < hn::Lanes(d); ++j) {
        const SinCos<double> r = lane_sin_cos(lane[j]);
        sin[j] = r.sin;
        cos[j] = r.cos;
    }
    return {hn::Load(d, sin), hn::Load(d, cos)};
}

#include "chebyshev_recurrences.inc"

// The Chebyshev sum of every lane by the recurrence its own t selects. A
// vector whose lanes agree runs that one recurrence (the array driver makes
// them agree where a family splits its arguments by cheval_branch); else
// each recurrence some lane needs runs over all lanes and each lane keeps
// its own.
HWY_INLINE Lanes cheval(std::int32_t n, const double* a, Lanes t) {
    const LaneTag d;
    const LaneMask low = t <= -cheval_switch;
    const LaneMask high = hn::Not(t < cheval_switch);
    const LaneMask mid = hn::Not(hn::Or(low, high));
    if (hn::AllTrue(d, mid)) {
        return cheval_clenshaw(n, a, t);
    }
    if (hn::AllTrue(d, low)) {
        return cheval_reinsch_low(n, a, t);
    }
    if (hn::AllTrue(d, high)) {
        return cheval_reinsch_high(n, a, t);
    }
    Lanes r = 0.0;
    if (any(low)) {
        r = where(low, cheval_reinsch_low(n, a, t), r);
    }
    if (any(mid)) {
        r = where(mid, cheval_clenshaw(n, a, t), r);
    }
    if (any(high)) {
        r = where(high, cheval_reinsch_high(n, a, t), r);
    }
    return r;
}

// ---------------------------------------------------------------------------
// The array driver.
//
// A family describes one function's array kernel by a class F with
//   static constexpr int kScalar;          the class evaluated by the scalar
//                                          function; classes 0 .. kScalar-1
//                                          run in vectors
//   static Lanes classify(Lanes x);        each lane's class, as a double
//   template <int C> static Lanes range(Lanes x);   class C (< kScalar)
//   static double scalar(double x);        the public scalar function
// array_form<F> splits each chunk of the array into one buffer per class
// (a whole vector of one class is stored as it is), evaluates each vector
// class's buffer in whole vectors, scatters the results back, and passes
// the scalar class to the scalar function in index order, so that failure
// reports come in the order of the elements. The buffers live on the stack
// (a few KiB per class), so a call allocates nothing and threads share
// nothing.

constexpr std::size_t kChunk = 256;

using IndexTag = hn::Rebind<std::int32_t, LaneTag>;

template <int K>
struct ClassBuffers {
    alignas(HWY_MAX_BYTES) double x[K][kChunk + kMaxLanes];
    std::int32_t index[K][kChunk + kMaxLanes];
    std::size_t count[K];

    // A whole vector v of class k at position at of its buffer, its first
    // element at i of the chunk.
    HWY_INLINE void store(std::size_t k, std::size_t at, LaneVec v, std::size_t i) {
        const LaneTag d;
        const IndexTag di;
        hn::StoreU(v, d, x[k] + at);
        hn::StoreU(hn::Iota(di, static_cast<std::int32_t>(i)), di, index[k] + at);
    }
    HWY_INLINE void append(std::size_t k, double v, std::size_t i) {
        x[k][count[k]] = v;
        index[k][count[k]] = static_cast<std::int32_t>(i);
        ++count[k];
    }
};

// Class C's buffer in whole vectors (padded with its own first argument),
// its results scattered to the chunk y.
template <class F, int C, int K>
HWY_INLINE void run_class(ClassBuffers<K>& b, double* HWY_RESTRICT out, double* y,
                          std::size_t m) {
    const LaneTag d;
    const std::size_t lanes = hn::Lanes(d);
    const std::size_t count = b.count[C];
    if (count == 0) {
        return;
    }
    double* in = b.x[C];
    for (std::size_t j = count; j % lanes != 0; ++j) {
        in[j] = in[0];
    }
    if (count == m) {  // the whole chunk: straight to y
        std::size_t j = 0;
        for (; j + lanes <= count; j += lanes) {
            hn::StoreU(F::template range<C>(hn::Load(d, in + j)).v, d, y + j);
        }
        if (j < count) {
            hn::Store(F::template range<C>(hn::Load(d, in + j)).v, d, out);
            std::memcpy(y + j, out, (count - j) * sizeof(double));
        }
        return;
    }
    for (std::size_t j = 0; j < count; j += lanes) {
        hn::Store(F::template range<C>(hn::Load(d, in + j)).v, d, out + j);
    }
    for (std::size_t j = 0; j < count; ++j) {
        y[b.index[C][j]] = out[j];
    }
}

template <class F, int K, int... C>
HWY_INLINE void run_vector_classes(ClassBuffers<K>& b, double* HWY_RESTRICT out, double* y,
                                   std::size_t m, std::integer_sequence<int, C...>) {
    (run_class<F, C>(b, out, y, m), ...);
}

// The kernel name##_array of a function, F its kernel class (in the target
// region, for MORVAX7_DISPATCHED_ARRAY_FORM(name)).
#define MORVAX7_ARRAY_KERNEL(name, ...)                          \
    void name##_array(const double* x, double* y, std::size_t n) { \
        array_form<__VA_ARGS__>(x, y, n);                        \
    }

// y[i] = F::scalar(x[i]) for i < n, bit for bit; x == y is allowed.
template <class F>
HWY_INLINE void array_form(const double* x, double* y, std::size_t n) {
#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128
    // With one or two lanes of plain C++ the split costs more than it saves.
    for (std::size_t i = 0; i < n; ++i) {
        y[i] = F::scalar(x[i]);
    }
#else
    constexpr int K = F::kScalar + 1;
    const LaneTag d;
    const std::size_t lanes = hn::Lanes(d);
    ClassBuffers<K> b;
    alignas(HWY_MAX_BYTES) double out[kChunk + kMaxLanes];
    for (std::size_t i0 = 0; i0 < n; i0 += kChunk) {
        const std::size_t m = n - i0 < kChunk ? n - i0 : kChunk;
        // Classifying and the vector kernels evaluate some operations on
        // lanes whose results are not kept (the other side of a where, the
        // padding of a buffer), which can raise floating-point exceptions
        // that the scalar function would not: the flags are put back as they
        // were before the scalar class runs, so that a caller testing them
        // (NumPy does, after each loop) sees only what the scalar calls raise.
        std::fexcept_t flags;
        std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
        for (int k = 0; k < K; ++k) {
            b.count[k] = 0;
        }
        // The class of the latest whole vectors of one class, and its count,
        // kept out of b.count while the run lasts (no store and reload of the
        // count per vector).
        std::size_t run = K;
        std::size_t run_count = 0;
        std::size_t i = 0;
        for (; i + lanes <= m; i += lanes) {
            const LaneVec v = hn::LoadU(d, x + i0 + i);
            const LaneVec c = F::classify(v).v;
            // Classes are the kernel's own small whole numbers, never NaN,
            // so they convert to an index.
            const double c0 = hn::GetLane(c);
            if (hn::AllTrue(d, hn::Eq(c, hn::Set(d, c0)))) {
                const auto k = static_cast<std::size_t>(c0);
                if (k != run) {
                    if (run < K) {
                        b.count[run] = run_count;
                    }
                    run = k;
                    run_count = b.count[k];
                }
                b.store(k, run_count, v, i);
                run_count += lanes;
            } else {
                if (run < K) {
                    b.count[run] = run_count;
                    run = K;
                }
                alignas(HWY_MAX_BYTES) double lane_x[kMaxLanes];
                alignas(HWY_MAX_BYTES) double lane_c[kMaxLanes];
                hn::Store(v, d, lane_x);
                hn::Store(c, d, lane_c);
                for (std::size_t j = 0; j < lanes; ++j) {
                    b.append(static_cast<std::size_t>(lane_c[j]), lane_x[j], i + j);
                }
            }
        }
        if (run < K) {
            b.count[run] = run_count;
        }
        for (; i < m; ++i) {
            const double v = x[i0 + i];
            b.append(static_cast<std::size_t>(hn::GetLane(F::classify(v).v)), v, i);
        }
        run_vector_classes<F>(b, out, y + i0, m, std::make_integer_sequence<int, F::kScalar>());
        std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
        for (std::size_t j = 0; j < b.count[F::kScalar]; ++j) {
            y[i0 + b.index[F::kScalar][j]] = F::scalar(b.x[F::kScalar][j]);
        }
    }
#endif
}
#endif  // MORVAX7_HAVE_HWY

// The recurrence cheval takes for t: 0 (near -1), 1 (Clenshaw), 2 (near +1,
// and NaN), for splitting arguments by it.
template <class T>
inline T cheval_branch(T t) {
    return where(t <= -detail::cheval_switch, 0.0, where(t < detail::cheval_switch, 1.0, 2.0));
}

// For an odd function: |x| as x < 0 ? -x : x, which keeps -0.0 (and a NaN)
// as it is, and f of it with the sign of x restored.
template <class T>
inline T odd_magnitude(T x) {
    return where(x < 0.0, -x, x);
}
template <class T, class F>
inline T odd_function(T x, F f) {
    return where(x < 0.0, -1.0, 1.0) * f(odd_magnitude(x));
}

// The C library's exp and log, lane by lane on Lanes.
template <class T>
inline T lane_exp(T x) {
    return per_lane([](double v) { return std::exp(v); }, x);
}
template <class T>
inline T lane_log(T x) {
    return per_lane([](double v) { return std::log(v); }, x);
}

MORVAX7_TARGET_END

#endif  // MORVAX7_ARRAY_LANES_PASS
