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
#if HWY_ARCH_X86
#include <xmmintrin.h>  // _mm_getcsr
#endif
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

// Whether lane j holds the bits of lane j - 1. Such a lane takes that lane's
// result instead of calling the C library again (its functions are pure):
// the copies that pad a class's last vector cost no call.
HWY_INLINE bool repeats_previous(const double* lane, std::size_t j) {
    return j > 0 && std::memcmp(lane + j, lane + j - 1, sizeof(double)) == 0;
}

template <class F>
HWY_INLINE Lanes per_lane(F f, Lanes x) {
    const LaneTag d;
    alignas(HWY_MAX_BYTES) double lane[kMaxLanes];
    alignas(HWY_MAX_BYTES) double result[kMaxLanes];
    hn::Store(x.v, d, lane);
    for (std::size_t j = 0; j < hn::Lanes(d); ++j) {
        result[j] = repeats_previous(lane, j) ? result[j - 1] : f(lane[j]);
    }
    return hn::Load(d, result);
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
    const auto called = [&](std::size_t j) { return ((bits[0] >> j) & 1) == 0; };
    for (std::size_t j = 0; j < hn::Lanes(d); ++j) {
        if (called(j)) {
            result[j] = repeats_previous(lane, j) && called(j - 1) ? result[j - 1] : f(lane[j]);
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
        if (repeats_previous(lane, j)) {
            sin[j] = sin[j - 1];
            cos[j] = cos[j - 1];
        } else {
            const SinCos<double> r = lane_sin_cos(lane[j]);
            sin[j] = r.sin;
            cos[j] = r.cos;
        }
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
// and, where classes share one range (split only so that a vector's lanes
// run alike), template <int C> static constexpr int kRangeClass, the class
// whose range class C runs: their loops are then compiled once.
// array_form<F> takes the array in chunks. It classifies a chunk, orders it
// by class (a stable counting sort into one buffer, unless one class holds
// the whole chunk, which then runs straight from x to y), evaluates each
// vector class in whole vectors (the last one padded with copies of its last
// argument) and passes the scalar class to the scalar function in index
// order, so that failure reports come in the order of the elements. The one
// buffer lives on the stack (about 3.6 KiB, and a few bytes per class), so a
// call allocates nothing and threads share nothing.
//
// The floating-point environment. Classifying and the vector classes compute
// some values that the scalar function would not (both sides of a where,
// every class's variable in classify, lanes that keep looping after their
// own count has ended), which may raise exceptions, or trap, where the
// scalar loop does neither. They run with the caller's environment held
// (no trap, flags collected: HeldEnvironment), and the caller's environment
// comes back for the scalar class, so that its reports, flags and traps are
// the scalar loop's. A flag that the vector work raised is raised in the
// caller's environment (where it traps if the caller asked for that) only
// once the scalar function is seen to raise it: when a class raises an
// exception that the call has not seen yet, it runs again (results dropped)
// until a vector raises it, whose elements then go through the scalar
// function, and so on until the scalar function has raised it too or the
// class's elements end; the flags this raises are raised at the end of the
// chunk. So an array call leaves the flags of the scalar loop over the same
// elements, and traps where that loop would, at the end of the chunk of 256
// elements holding the element that raises. This rests on the vector lanes of an element doing
// every operation that the scalar function does on it (they share the range
// templates), which the tests check on every function's data.
//
// A mode that flushes subnormal numbers to zero (x86's FTZ and DAZ, Arm's
// FZ) applies to vector and scalar instructions in ways that need not agree
// (the C library's functions, the scalar code's own constants and
// comparisons), and so does a directed rounding (a vector instruction may
// round to nearest by its own encoding where the double code rounds as the
// mode says): in such a mode the array form is the scalar loop.

constexpr std::size_t kChunk = 256;

using IndexTag = hn::Rebind<std::int32_t, LaneTag>;

// Whether the caller's mode flushes subnormal numbers to zero (ARMv7's NEON
// always does) or rounds other than to nearest.
HWY_INLINE bool scalar_mode() {
#if HWY_ARCH_X86
    constexpr unsigned kFlushToZero = 0x8000;
    constexpr unsigned kDenormalsAreZero = 0x0040;
    constexpr unsigned kRounding = 0x6000;
    return (_mm_getcsr() & (kFlushToZero | kDenormalsAreZero | kRounding)) != 0;
#elif HWY_ARCH_ARM_A64
    std::uint64_t fpcr;
    __asm__ volatile("mrs %0, fpcr" : "=r"(fpcr));
    constexpr std::uint64_t kFlushToZero = std::uint64_t{1} << 24;
    constexpr std::uint64_t kRounding = std::uint64_t{3} << 22;
    return (fpcr & (kFlushToZero | kRounding)) != 0;
#elif HWY_ARCH_ARM_V7
    return true;
#else
    return std::fegetround() != FE_TONEAREST;
#endif
}

// The caller's floating-point environment, held while the vector work runs
// (no trap, the flags cleared and then collected) and given back; and flags
// raised in the environment in force. On x86-64 the vector instructions and
// the C library's double functions use the SSE unit alone, so holding its
// control and status register (MXCSR) is holding the environment, at a few
// nanoseconds where feholdexcept and fesetenv, which also store and load the
// x87 unit's, take over a hundred.
class HeldEnvironment {
public:
    HWY_INLINE HeldEnvironment() { hold(); }
    HeldEnvironment(const HeldEnvironment&) = delete;
    HeldEnvironment& operator=(const HeldEnvironment&) = delete;

#if HWY_ARCH_X86_64
    HWY_INLINE void hold() {
        caller_ = _mm_getcsr();
        _mm_setcsr((caller_ | kMasks) & ~kFlags);
    }
    HWY_INLINE int raised() const { return static_cast<int>(_mm_getcsr() & FE_ALL_EXCEPT); }
    HWY_INLINE void clear() { _mm_setcsr(_mm_getcsr() & ~kFlags); }
    HWY_INLINE void release() { _mm_setcsr(caller_); }
    // The flags are MXCSR's low bits, each one's mask seven bits higher: a
    // flag whose trap is off is simply set, the others raised by operations
    // that trap.
    static HWY_INLINE void raise(int flags) {
        const unsigned csr = _mm_getcsr();
        const auto f = static_cast<unsigned>(flags);
        if ((f & ~(csr >> 7)) == 0) {
            _mm_setcsr(csr | f);
        } else {
            std::feraiseexcept(flags);
        }
    }

private:
    static constexpr unsigned kFlags = 0x3f;
    static constexpr unsigned kMasks = kFlags << 7;
    unsigned caller_;
#else
    HWY_INLINE void hold() { std::feholdexcept(&caller_); }
    HWY_INLINE int raised() const { return std::fetestexcept(FE_ALL_EXCEPT); }
    HWY_INLINE void clear() { std::feclearexcept(FE_ALL_EXCEPT); }
    HWY_INLINE void release() { std::fesetenv(&caller_); }
    static HWY_INLINE void raise(int flags) { std::feraiseexcept(flags); }

private:
    std::fenv_t caller_;
#endif
};

// One chunk ordered by class: class k's arguments at x[start[k]] to
// x[start[k + 1] - 1], in index order, each with its position in the chunk.
template <int K>
struct ChunkByClass {
    alignas(HWY_MAX_BYTES) double x[kChunk];
    std::int32_t index[kChunk];
    std::uint8_t klass[kChunk];         // each element's class, in mixed vectors
    std::uint8_t vector_class[kChunk];  // each whole vector's class, K if mixed
    std::size_t start[K + 1];
};

// The n arguments at x (at most a vector's) as a vector; one short of a
// vector is padded in lane with copies of its last (so that the padding
// costs no call of the C library: see per_lane).
HWY_INLINE LaneVec padded_load(const double* x, std::size_t n, double* lane) {
    const LaneTag d;
    const std::size_t lanes = hn::Lanes(d);
    if (n == lanes) {
        return hn::LoadU(d, x);
    }
    for (std::size_t j = 0; j < lanes; ++j) {
        lane[j] = x[j < n ? j : n - 1];
    }
    return hn::Load(d, lane);
}

// The exceptions the scalar function raises on the count arguments at x,
// taken in turn until those in wanted are among them (results dropped).
template <class F>
HWY_NOINLINE int scalar_exceptions(HeldEnvironment& held, const double* x, std::size_t count,
                                   int wanted) {
    held.clear();
    int raised = 0;
    for (std::size_t i = 0; i < count && (raised & wanted) != wanted; ++i) {
        volatile double result = F::scalar(x[i]);
        static_cast<void>(result);
        raised = held.raised();
    }
    return raised;
}

// After a vector's work on the count arguments at x: of the exceptions it
// raised that the call has not seen, those that the scalar function raises
// on these arguments too join seen and fresh (the flags then set are all
// seen ones).
template <class F>
HWY_INLINE void certify(HeldEnvironment& held, const double* x, std::size_t count, int& seen,
                        int& fresh) {
    const int unseen = held.raised() & ~seen;
    if (unseen != 0) {
        const int raised = scalar_exceptions<F>(held, x, count, unseen) & ~seen;
        seen |= raised;
        fresh |= raised;
    }
}

// A second run of a class's vectors after the first raised exceptions that
// the call has not seen (unseen): each vector's flags certified, until
// those exceptions are all seen or the arguments end.
struct Recheck {
    HeldEnvironment& held;
    int unseen;
    int& seen;
    int& fresh;
};

// Out of line, and one copy of it: GCC would otherwise clone it for the
// calls whose arguments are constants (no index, no recheck), compiling the
// class's code again for each clone.
#ifndef MORVAX7_ONE_COPY
#if defined(__GNUC__) && !defined(__clang__)
#define MORVAX7_ONE_COPY __attribute__((noinline, noclone))
#else
#define MORVAX7_ONE_COPY HWY_NOINLINE
#endif
#endif

// Class C on the count arguments at x in vectors (the last one padded),
// results to y[index[j]] for the j-th, or to y[j] if index is null; with a
// recheck, each vector's flags certified after it. One function for both
// runs, so that each class's code is compiled once. Out of line: inside
// array_form, whose size reaches GCC's limit on a function's growth by
// inlining, the range templates would stay calls.
template <class F, int C>
MORVAX7_ONE_COPY void run_vectors(const double* x, std::size_t count, const std::int32_t* index,
                              double* y, Recheck* recheck) {
    const LaneTag d;
    const std::size_t lanes = hn::Lanes(d);
    alignas(HWY_MAX_BYTES) double lane[kMaxLanes];
    for (std::size_t j = 0; j < count; j += lanes) {
        if (recheck != nullptr && (recheck->unseen & ~recheck->seen) == 0) {
            return;
        }
        const std::size_t n = count - j < lanes ? count - j : lanes;
        const LaneVec r = F::template range<C>(padded_load(x + j, n, lane)).v;
        if (index == nullptr && n == lanes) {
            hn::StoreU(r, d, y + j);
        } else {
            hn::Store(r, d, lane);
            for (std::size_t l = 0; l < n; ++l) {
                y[index == nullptr ? j + l : static_cast<std::size_t>(index[j + l])] = lane[l];
            }
        }
        if (recheck != nullptr) {
            certify<F>(recheck->held, x + j, n, recheck->seen, recheck->fresh);
        }
    }
}

// F::kRangeClass<C>, or C where F does not say.
template <class F, int C, class = void>
struct RangeClass : std::integral_constant<int, C> {};
template <class F, int C>
struct RangeClass<F, C, std::void_t<decltype(F::template kRangeClass<C>)>>
    : std::integral_constant<int, F::template kRangeClass<C>> {};

// run_vectors, its flags tested once; when it raised an exception that the
// call has not seen, run again on the same arguments (results dropped) to
// certify them.
template <class F, int C>
HWY_INLINE void run_certified(const double* x, std::size_t count, const std::int32_t* index,
                              double* y, HeldEnvironment& held, int& seen, int& fresh) {
    if (count == 0) {
        return;
    }
    constexpr int R = RangeClass<F, C>::value;
    run_vectors<F, R>(x, count, index, y, nullptr);
    const int unseen = held.raised() & ~seen;
    if (unseen != 0) {
        held.clear();
        Recheck recheck{held, unseen, seen, fresh};
        alignas(HWY_MAX_BYTES) double dropped[kChunk];
        run_vectors<F, R>(x, count, nullptr, dropped, &recheck);
    }
}

// Class C's arguments of b, results scattered to the chunk y.
template <class F, int C, int K>
HWY_INLINE void run_class(const ChunkByClass<K>& b, double* y, HeldEnvironment& held, int& seen,
                          int& fresh) {
    run_certified<F, C>(b.x + b.start[C], b.start[C + 1] - b.start[C], b.index + b.start[C], y,
                        held, seen, fresh);
}

template <class F, int K, int... C>
HWY_INLINE void run_vector_classes(const ChunkByClass<K>& b, double* y, HeldEnvironment& held,
                                   int& seen, int& fresh, std::integer_sequence<int, C...>) {
    (run_class<F, C>(b, y, held, seen, fresh), ...);
}

// Class k, the class of all m arguments at x, results straight to y.
template <class F, int... C>
HWY_INLINE void run_straight(std::size_t k, const double* x, double* y, std::size_t m,
                             HeldEnvironment& held, int& seen, int& fresh,
                             std::integer_sequence<int, C...>) {
    ((k == C ? run_certified<F, C>(x, m, nullptr, y, held, seen, fresh) : void()), ...);
}

// Classifies the m arguments at x into b.klass and b.vector_class; returns
// the class of all of them if they have one, else K (and then b.start).
template <class F, int K>
HWY_INLINE std::size_t classify_chunk(const double* x, std::size_t m, ChunkByClass<K>& b) {
    const LaneTag d;
    const std::size_t lanes = hn::Lanes(d);
    std::size_t count[K] = {};
    // The class of the latest whole vectors of one class, and its count,
    // kept out of count while the run lasts (no store and reload per vector).
    std::size_t run = K;
    std::size_t run_count = 0;
    std::size_t i = 0;
    for (std::size_t v = 0; i + lanes <= m; i += lanes, ++v) {
        const LaneVec c = F::classify(hn::LoadU(d, x + i)).v;
        // Classes are the kernel's own small whole numbers, never NaN, so
        // they convert to an index.
        const double c0 = hn::GetLane(c);
        if (hn::AllTrue(d, hn::Eq(c, hn::Set(d, c0)))) {
            const auto k = static_cast<std::size_t>(c0);
            if (k != run) {
                if (run < K) {
                    count[run] = run_count;
                }
                run = k;
                run_count = count[k];
            }
            run_count += lanes;
            b.vector_class[v] = static_cast<std::uint8_t>(k);
        } else {
            if (run < K) {
                count[run] = run_count;
                run = K;
            }
            alignas(HWY_MAX_BYTES) double lane_c[kMaxLanes];
            hn::Store(c, d, lane_c);
            for (std::size_t j = 0; j < lanes; ++j) {
                const auto k = static_cast<std::size_t>(lane_c[j]);
                b.klass[i + j] = static_cast<std::uint8_t>(k);
                ++count[k];
            }
            b.vector_class[v] = K;
        }
    }
    if (run < K) {
        count[run] = run_count;
    }
    for (; i < m; ++i) {
        const auto k = static_cast<std::size_t>(hn::GetLane(F::classify(x[i]).v));
        b.klass[i] = static_cast<std::uint8_t>(k);
        ++count[k];
    }
    b.start[0] = 0;
    for (std::size_t k = 0; k < K; ++k) {
        if (count[k] == m) {
            return k;
        }
        b.start[k + 1] = b.start[k] + count[k];
    }
    return K;
}

// Orders the m arguments at x by the classes classify_chunk found.
template <int K>
HWY_INLINE void order_by_class(const double* x, std::size_t m, ChunkByClass<K>& b) {
    const LaneTag d;
    const IndexTag di;
    const std::size_t lanes = hn::Lanes(d);
    std::size_t at[K];
    for (std::size_t k = 0; k < K; ++k) {
        at[k] = b.start[k];
    }
    const auto one = [&](std::size_t i) {
        const std::size_t k = b.klass[i];
        b.x[at[k]] = x[i];
        b.index[at[k]] = static_cast<std::int32_t>(i);
        ++at[k];
    };
    std::size_t i = 0;
    for (std::size_t v = 0; i + lanes <= m; i += lanes, ++v) {
        const std::size_t k = b.vector_class[v];
        if (k < K) {
            hn::StoreU(hn::LoadU(d, x + i), d, b.x + at[k]);
            hn::StoreU(hn::Iota(di, static_cast<std::int32_t>(i)), di, b.index + at[k]);
            at[k] += lanes;
        } else {
            for (std::size_t j = 0; j < lanes; ++j) {
                one(i + j);
            }
        }
    }
    for (; i < m; ++i) {
        one(i);
    }
}

template <class F>
HWY_INLINE void scalar_loop(const double* x, double* y, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        y[i] = F::scalar(x[i]);
    }
}

// The kernel name##_array of a function, F its kernel class (in the target
// region, for MORVAX7_DISPATCHED_ARRAY_FORM(name)).
#define MORVAX7_ARRAY_KERNEL(name, ...)                          \
    void name##_array(const double* x, double* y, std::size_t n) { \
        array_form<__VA_ARGS__>(x, y, n);                        \
    }

// y[i] = F::scalar(x[i]) for i < n, bit for bit, with the scalar loop's
// reports and flags; x == y is allowed.
template <class F>
HWY_INLINE void array_form(const double* x, double* y, std::size_t n) {
#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128
    // With one or two lanes of plain C++ the split costs more than it saves.
    scalar_loop<F>(x, y, n);
#else
    if (n == 0) {
        return;
    }
    if (scalar_mode()) {
        scalar_loop<F>(x, y, n);
        return;
    }
    constexpr std::size_t kScalar = F::kScalar;
    constexpr int K = F::kScalar + 1;
    using VectorClasses = std::make_integer_sequence<int, F::kScalar>;
    ChunkByClass<K> b;
    HeldEnvironment held;
    int seen = 0;  // the exceptions the scalar function raised in this call
    for (std::size_t i0 = 0; i0 < n; i0 += kChunk) {
        const std::size_t m = n - i0 < kChunk ? n - i0 : kChunk;
        const double* args = x + i0;
        const std::size_t whole = classify_chunk<F>(args, m, b);
        if ((held.raised() & ~seen) != 0) {
            held.clear();  // never the scalar function's
        }
        std::size_t vector_count = 0;
        int fresh = 0;  // the exceptions first seen in this chunk
        if (whole < kScalar) {
            if (x == y) {  // the arguments, for a second run
                std::memcpy(b.x, args, m * sizeof(double));
                args = b.x;
            }
            run_straight<F>(whole, args, y + i0, m, held, seen, fresh, VectorClasses());
            vector_count = m;
        } else if (whole == K) {
            order_by_class(args, m, b);
            run_vector_classes<F>(b, y + i0, held, seen, fresh, VectorClasses());
            vector_count = b.start[kScalar];
        }
        if (fresh != 0 || vector_count < m) {
            held.release();
            if (whole == kScalar) {
                scalar_loop<F>(x + i0, y + i0, m);
            } else {
                for (std::size_t j = vector_count; j < m; ++j) {
                    y[i0 + b.index[j]] = F::scalar(b.x[j]);
                }
            }
            if (fresh != 0) {
                HeldEnvironment::raise(fresh);
            }
            if (i0 + m == n) {
                return;
            }
            held.hold();
        }
    }
    held.release();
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
