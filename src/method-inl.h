// The method of a function, written once as data: its rejections, its NaN
// handling and symmetry, its ordered pieces (each a range template, the
// bound it holds below or up to, the Chebyshev series it sums and how the
// array kernel splits it further), and what is left beyond the last piece.
// From that one object come the scalar function (evaluate), the array
// kernel's classes and ranges (MethodKernel) and the printed description
// (method_description.hpp). A family source writes, in its target region,
//
//     constexpr auto name_method = method<Symmetry::none>("NAME", nan_first(value),
//         rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
//         pieces(piece("leading term", below(xlow), range, no_series()),
//                piece("Chebyshev series", upto(4.0), range, series(a), by_recurrence(t)),
//                ...),
//         otherwise("limit", range));
//     MORVAX7_METHOD_KERNEL(name)
//
// and under #if MORVAX7_ONCE MORVAX7_METHOD_FUNCTION(name), which defines the
// scalar function, its dispatched array form and its description. A range
// and a Chebyshev variable are generic lambdas over the arithmetic T.
//
// A piece may also hold one range per array class, each taking the class
// (ranges_at(points) or ranges_at(points, index): pieces of one form on
// consecutive intervals, the range's data chosen by the class, the scalar
// function finding it by index where the family has a quicker form), or be
// split by a function of v (split_by<K>(f)) whose range decides between its
// forms by the same test (choose). The precise tier writes its functions
// this way too (src/precise/forms.hpp).
//
// The scalar function tests, in this order: NaN (where nan_first says what
// it returns, or nan_returned returns it as it is), each rejection on x,
// then the pieces on v (x, or |x| for a symmetric function) in their order,
// each the first whose bound holds,
// and else what otherwise says (a NaN v that no test caught ends there too);
// a method may name a test of v made first (tested_first(above(at)), after
// the NaN test), beyond which it skips the rejections and pieces that
// cannot hold, the outcome the same;
// an odd function's result takes the sign of x. A function of a periodic
// argument (reduced_method) reduces x after the rejections, the pieces
// testing the reduced v, and forms its result from the piece's value and
// the reduction.
//
// Re-included once per SIMD target, hence the per-target include guard.
#if MORVAX7_HAVE_HWY
#if defined(MORVAX7_METHOD_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MORVAX7_METHOD_INL_H_
#undef MORVAX7_METHOD_INL_H_
#else
#define MORVAX7_METHOD_INL_H_
#endif
#define MORVAX7_METHOD_PASS
#endif
#elif !defined(MORVAX7_METHOD_INL_H_)
#define MORVAX7_METHOD_INL_H_
#define MORVAX7_METHOD_PASS
#endif

#ifdef MORVAX7_METHOD_PASS
#undef MORVAX7_METHOD_PASS

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "array_lanes-inl.h"
#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "method_description.hpp"

MORVAX7_TARGET_BEGIN

namespace method_parts {

// ---------------------------------------------------------------------------
// Tests of one argument against one bound.

enum class Compare { less, less_equal, greater, greater_equal };

inline bool negate(bool m) { return !m; }
#if MORVAX7_HAVE_HWY
HWY_INLINE LaneMask negate(LaneMask m) { return hn::Not(m); }
#endif

// v op at; with OrNaN written as the negation of the opposite test, so that
// a NaN passes it too.
template <Compare Op, bool OrNaN = false>
struct Test {
    static constexpr Compare op = Op;
    static constexpr bool or_nan = OrNaN;
    double at;

    template <class T>
    [[gnu::always_inline]] static auto plain(T v, double b) {
        if constexpr (Op == Compare::less) {
            return v < b;
        } else if constexpr (Op == Compare::less_equal) {
            return v <= b;
        } else if constexpr (Op == Compare::greater) {
            return v > b;
        } else {
            return v >= b;
        }
    }
    template <class T>
    [[gnu::always_inline]] auto operator()(T v) const {
        if constexpr (OrNaN) {
            constexpr Compare opposite = Op == Compare::less           ? Compare::greater_equal
                                         : Op == Compare::less_equal   ? Compare::greater
                                         : Op == Compare::greater      ? Compare::less_equal
                                                                       : Compare::less;
            return negate(Test<opposite>::plain(v, at));
        } else {
            return plain(v, at);
        }
    }
};

// The tests beyond a piece's bound (not holding it, a NaN excluded).
template <Compare Op>
constexpr Test<Op == Compare::less ? Compare::greater_equal : Compare::greater> beyond(Test<Op> t) {
    return {t.at};
}

// A bound on a variable of v in place of v itself, f(v) op at (as the
// distance of a reduced argument from the end of its range); named for the
// description.
template <class F, class T>
struct TestOf {
    static constexpr Compare op = T::op;
    static constexpr bool or_nan = T::or_nan;
    const char* variable;
    F f;
    T test;
    template <class V>
    [[gnu::always_inline]] auto operator()(V v) const {
        return test(f(v));
    }
};

// An ordered list of parts, each reached by get<I> (a tuple that costs the
// compiler less than std::tuple).
template <std::size_t I, class P>
struct Slot {
    P part;
};
template <class Indices, class... P>
struct ListOf;
template <std::size_t... I, class... P>
struct ListOf<std::index_sequence<I...>, P...> : Slot<I, P>... {
    static constexpr std::size_t kSize = sizeof...(P);
};
template <class... P>
using List = ListOf<std::index_sequence_for<P...>, P...>;

template <std::size_t I, class P>
constexpr const P& get(const Slot<I, P>& s) {
    return s.part;
}

// ---------------------------------------------------------------------------
// How the array kernel splits a piece into classes.

// One class.
struct OneClass {
    static constexpr int kClasses = 1;
    static constexpr const char* kBy = "none";
    template <class T>
    T operator()(T) const {
        return 0.0;
    }
};

// No class: the piece's arguments go to the scalar function (for those too
// rare to deserve a class).
struct LeftToScalar {
    static constexpr int kClasses = 0;
    static constexpr const char* kBy = "scalar";
};

// 2N + 1 classes, by the sum of the recurrences (0 to 2 each) that the
// piece's N Chebyshev variables t(v) take, so that a vector's lanes run the
// same recurrences.
template <class... Variable>
struct ByRecurrence {
    static constexpr int kClasses = 2 * static_cast<int>(sizeof...(Variable)) + 1;
    static constexpr const char* kBy = "recurrence";
    List<Variable...> t;
    template <class T>
    T operator()(T v) const {
        return branches(v, std::index_sequence_for<Variable...>());
    }
    template <class T, std::size_t... I>
    T branches(T v, std::index_sequence<I...>) const {
        return (cheval_branch(get<I>(t)(v)) + ...);
    }
};

// N + 1 classes, split at the N given points (ascending, each in the lower
// class), so that a vector's lanes run similar term counts.
template <std::size_t N>
struct SplitAt {
    static constexpr int kClasses = static_cast<int>(N) + 1;
    static constexpr const char* kBy = "points";
    double at[N];
    template <class T>
    T operator()(T v) const {
        T c = static_cast<double>(N);
        for (std::size_t i = N; i-- > 0;) {
            c = where(v <= at[i], static_cast<double>(i), c);
        }
        return c;
    }
};

// N + 1 classes, each a range of its own, split at the N given points as
// SplitAt: the piece's range takes (v, i), i the class (0 .. N), an int in
// the scalar function and a std::integral_constant in the array kernel's
// class. The scalar function finds i by Index (index(v), the family's
// quicker form of the same split, for v within the piece) or, for
// PointsInTurn, by the points in turn.
struct PointsInTurn {};
template <std::size_t N, class Index>
struct RangesAt : SplitAt<N> {
    static constexpr const char* kBy = "ranges at points";
    Index index;
    int scalar_index(double v) const {
        if constexpr (std::is_same_v<Index, PointsInTurn>) {
            std::size_t i = 0;
            while (i < N && !(v <= this->at[i])) {
                ++i;
            }
            return static_cast<int>(i);
        } else {
            return index(v);
        }
    }
};

// K classes by by(v), a whole number 0 .. K-1 in T for v within the piece,
// whose range is one for all of them (and decides between its forms by the
// same test: choose).
template <int K, class By>
struct SplitBy {
    static constexpr int kClasses = K;
    static constexpr const char* kBy = "function";
    By by;
    template <class T>
    T operator()(T v) const {
        return by(v);
    }
};

// ---------------------------------------------------------------------------
// The parts of a method.

// The sizes of the Chebyshev series a piece sums, for its description.
template <std::size_t N>
struct SeriesUsed {
    detail::SeriesInfo item[N];
};
template <>
struct SeriesUsed<0> {};

template <class Bound, class Range, std::size_t S, class Split>
struct Piece {
    const char* name;
    Bound bound;
    Range range;
    SeriesUsed<S> series;
    Split split;
};

// What is left beyond the last piece: a range of its own (a class of the
// array kernel), a fixed value (left to the scalar function by the array
// kernel, for arguments too rare to deserve a class), or a rejection
// (reported with x, the value returned); a NaN v that no test caught gets
// the same.
template <class Range>
struct OtherwiseRange {
    const char* name;
    Range range;
};
struct OtherwiseValue {
    const char* name;
    double value;
};
// Scalar code of the family's own, range(report name, x, v), which may
// report; left to the scalar function by the array kernel.
template <class Range>
struct OtherwiseScalar {
    const char* name;
    Range range;
};
// Nothing: the rejections leave no argument beyond the last piece, whose
// range the scalar function then takes without testing its bound (which
// still bounds the array kernel's classes).
struct NothingBeyond {};
struct OtherwiseReject {
    morvax7_severity severity;
    const char* reason;
    double value;
};

template <class Predicate>
struct Rejection {
    Predicate test;
    morvax7_severity severity;
    const char* reason;
    double value;
};

// A NaN's result, tested before everything else; or none (a NaN takes the
// tests as they come).
struct NanFirst {
    double value;
};
// A NaN returned as it is (its payload kept), tested before everything else.
struct NanReturned {};
struct NanInOrder {};

enum class Symmetry { none, odd, even };

// The argument reduction of a periodic function, between the rejections and
// the pieces: reduce(x) gives a state whose member v the pieces test, and
// finish(x, state, r) the result from r, the piece's value at v. Or none.
template <class Reduce, class Finish>
struct Reduction {
    const char* name;
    Reduce reduce;
    Finish finish;
};
struct NoReduction {};

// A test of v (x, or |x| for a symmetric function) that the scalar function
// makes first, after the NaN test: where v > at, it goes straight to the
// rejections and pieces that can hold there, skipping those that cannot (a
// test v < b or v <= b with b <= at; the rejections, which test x, only
// where v is x), so that a cheap range far along the pieces does not wait
// for the tests before it. The array kernel's classes are unchanged. Or
// none.
struct FirstTest {
    Test<Compare::greater> beyond;
};
struct NoFirstTest {};

template <class Nan, Symmetry Sym, class Rejections, class Pieces, class Otherwise,
          class Reduce = NoReduction, class First = NoFirstTest>
struct Method {
    static constexpr Symmetry kSymmetry = Sym;
    static constexpr std::size_t kPieces = Pieces::kSize;
    static constexpr std::size_t kRejections = Rejections::kSize;
    static constexpr bool kReduced = !std::is_same_v<Reduce, NoReduction>;
    static constexpr bool kFirstTest = std::is_same_v<First, FirstTest>;
    static_assert(!kFirstTest || !kReduced, "a test made first is on v, before any reduction");
    const char* name;
    Nan nan;
    Rejections rejections;
    Pieces pieces;
    Otherwise otherwise;
    Reduce reduction;
    First first;
};

template <const auto& M>
using MethodType = std::remove_cv_t<std::remove_reference_t<decltype(M)>>;

}  // namespace method_parts

// The sum of series s at t (double or Lanes), to its own degree.
template <std::size_t S, class T>
[[gnu::always_inline]] inline T cheval(const detail::ChebyshevSeries<S>& s, T t) {
    return cheval(s.degree, s.a, t);
}

// ---------------------------------------------------------------------------
// The words a method is written in.

using method_parts::Compare;
using method_parts::Symmetry;

// Piece bounds: v < at, v <= at.
constexpr method_parts::Test<Compare::less> below(double at) { return {at}; }
constexpr method_parts::Test<Compare::less_equal> upto(double at) { return {at}; }
// Rejection tests besides those: v > at, v >= at, and the forms that a NaN
// passes too.
constexpr method_parts::Test<Compare::greater> above(double at) { return {at}; }
constexpr method_parts::Test<Compare::less, true> below_or_nan(double at) { return {at}; }
constexpr method_parts::Test<Compare::less_equal, true> upto_or_nan(double at) { return {at}; }
constexpr method_parts::Test<Compare::greater, true> above_or_nan(double at) { return {at}; }

// A bound on variable(v), named for the description: of("pi/2 - v",
// [](auto v) { return ...; }, below(at)).
template <class F, class T>
constexpr method_parts::TestOf<F, T> of(const char* variable, F f, T test) {
    return {variable, f, test};
}

template <class... S>
constexpr method_parts::SeriesUsed<sizeof...(S)> series(const S&... s) {
    return {{{s.degree + 1, static_cast<std::int32_t>(sizeof(s.a) / sizeof(double))}...}};
}
constexpr method_parts::SeriesUsed<0> no_series() { return {}; }

constexpr method_parts::LeftToScalar left_to_scalar() { return {}; }
template <class... Variable>
constexpr method_parts::ByRecurrence<Variable...> by_recurrence(Variable... t) {
    return {{{t}...}};
}
template <class... P>
constexpr method_parts::SplitAt<sizeof...(P)> split_at(P... at) {
    return {{at...}};
}
template <class... P>
constexpr method_parts::RangesAt<sizeof...(P), method_parts::PointsInTurn> ranges_at(P... at) {
    return {{{at...}}, {}};
}
template <std::size_t N, class Index = method_parts::PointsInTurn>
constexpr method_parts::RangesAt<N, Index> ranges_at(const double (&at)[N], Index index = {}) {
    method_parts::RangesAt<N, Index> r{{{}}, index};
    for (std::size_t i = 0; i < N; ++i) {
        r.at[i] = at[i];
    }
    return r;
}
template <int K, class By>
constexpr method_parts::SplitBy<K, By> split_by(By by) {
    return {by};
}

// a() where m holds, else b(): a branch in double; in Lanes one of them
// where every lane agrees (as a split by the same test makes them), else
// both, each lane keeping its own.
template <class A, class B>
[[gnu::always_inline]] inline auto choose(bool m, A a, B b) {
    return m ? a() : b();
}
#if MORVAX7_HAVE_HWY
template <class A, class B>
[[gnu::always_inline]] inline Lanes choose(LaneMask m, A a, B b) {
    const LaneTag d;
    if (hn::AllTrue(d, m)) {
        return a();
    }
    if (hn::AllFalse(d, m)) {
        return b();
    }
    return where(m, a(), b());
}
#endif

template <class Bound, class Range, std::size_t S, class Split = method_parts::OneClass>
constexpr auto piece(const char* name, Bound bound, Range range, method_parts::SeriesUsed<S> s,
                     Split split = {}) {
    return method_parts::Piece<Bound, Range, S, Split>{name, bound, range, s, split};
}

template <class... P>
constexpr auto pieces(P... p) {
    return method_parts::List<P...>{{p}...};
}

template <class Predicate>
constexpr auto reject(Predicate test, morvax7_severity severity, const char* reason,
                      double value) {
    return method_parts::Rejection<Predicate>{test, severity, reason, value};
}
template <class... R>
constexpr auto rejections(R... r) {
    return method_parts::List<R...>{{r}...};
}

template <class Range>
constexpr auto otherwise(const char* name, Range range) {
    return method_parts::OtherwiseRange<Range>{name, range};
}
template <class Range>
constexpr auto otherwise_scalar(const char* name, Range range) {
    return method_parts::OtherwiseScalar<Range>{name, range};
}
constexpr method_parts::OtherwiseValue otherwise_value(const char* name, double value) {
    return {name, value};
}
constexpr method_parts::OtherwiseReject otherwise_reject(morvax7_severity severity,
                                                         const char* reason, double value) {
    return {severity, reason, value};
}

constexpr method_parts::NothingBeyond nothing_beyond() { return {}; }

constexpr method_parts::NanFirst nan_first(double value) { return {value}; }
constexpr method_parts::NanReturned nan_returned{};
constexpr method_parts::NanInOrder nan_in_order{};

template <Symmetry Sym, class Nan, class Rejections, class Pieces, class Otherwise>
constexpr auto method(const char* name, Nan nan, Rejections r, Pieces p, Otherwise o) {
    return method_parts::Method<Nan, Sym, Rejections, Pieces, Otherwise>{name, nan, r, p, o, {}, {}};
}

// x > at tested first (FirstTest): method<Symmetry::none>(..., otherwise(...),
// tested_first(above(at))).
constexpr method_parts::FirstTest tested_first(method_parts::Test<Compare::greater> beyond) {
    return {beyond};
}
template <Symmetry Sym, class Nan, class Rejections, class Pieces, class Otherwise>
constexpr auto method(const char* name, Nan nan, Rejections r, Pieces p, Otherwise o,
                      method_parts::FirstTest first) {
    return method_parts::Method<Nan, Sym, Rejections, Pieces, Otherwise, method_parts::NoReduction,
                                method_parts::FirstTest>{name, nan, r, p, o, {}, first};
}

// The reduction of a periodic function, named for the description.
template <class Reduce, class Finish>
constexpr method_parts::Reduction<Reduce, Finish> reduction(const char* name, Reduce reduce,
                                                            Finish finish) {
    return {name, reduce, finish};
}
// A method whose pieces test the reduced argument.
template <class Nan, class Rejections, class Reduce, class Pieces, class Otherwise>
constexpr auto reduced_method(const char* name, Nan nan, Rejections r, Reduce reduce, Pieces p,
                              Otherwise o) {
    return method_parts::Method<Nan, Symmetry::none, Rejections, Pieces, Otherwise, Reduce>{
        name, nan, r, p, o, reduce, {}};
}

// The pieces of a chain of ranges that many functions share, after the
// pieces first (if any):
//   v < R::xlow     leading terms
//   v <= R::xcheb   Chebyshev series (split by recurrence in R::chebyshev_t)
//   v <= R::xhigh   asymptotic form (split by recurrence in R::asymptotic_t)
// with the series each sums for the description.
template <class R, class S1, class S2, class... First>
constexpr auto chain_pieces(S1 chebyshev_series, S2 asymptotic_series, First... first) {
    return pieces(
        first...,
        piece("leading terms", below(R::xlow), [](auto v) { return R::leading(v); }, no_series()),
        piece("Chebyshev series", upto(R::xcheb), [](auto v) { return R::chebyshev(v); },
              chebyshev_series, by_recurrence([](auto v) { return R::chebyshev_t(v); })),
        piece("asymptotic form", upto(R::xhigh), [](auto v) { return R::asymptotic(v); },
              asymptotic_series, by_recurrence([](auto v) { return R::asymptotic_t(v); })));
}

// ---------------------------------------------------------------------------
// The scalar function.

namespace method_parts {

template <class O>
struct is_otherwise_scalar : std::false_type {};
template <class Range>
struct is_otherwise_scalar<OtherwiseScalar<Range>> : std::true_type {};

template <class Split>
struct is_ranges_at : std::false_type {};
template <std::size_t N, class Index>
struct is_ranges_at<RangesAt<N, Index>> : std::true_type {};

// Piece p's range at v in the scalar function.
template <class P>
[[gnu::always_inline]] inline double piece_range(const P& p, double v) {
    if constexpr (is_ranges_at<decltype(p.split)>::value) {
        return p.range(v, p.split.scalar_index(v));
    } else {
        return p.range(v);
    }
}

template <const auto& M, std::size_t I>
[[gnu::always_inline]] inline double scalar_pieces(double x, double v) {
    using Mt = MethodType<M>;
    using O = std::remove_cv_t<decltype(M.otherwise)>;
    if constexpr (I + 1 == Mt::kPieces && std::is_same_v<O, NothingBeyond>) {
        return piece_range(method_parts::get<I>(M.pieces), v);
    } else if constexpr (I < Mt::kPieces) {
        constexpr auto& p = method_parts::get<I>(M.pieces);
        if (p.bound(v)) {
            return piece_range(p, v);
        }
        return scalar_pieces<M, I + 1>(x, v);
    } else if constexpr (std::is_same_v<std::remove_cv_t<decltype(M.otherwise)>, OtherwiseReject>) {
        detail::failure_report(M.name, M.otherwise.severity, M.otherwise.reason, x);
        return M.otherwise.value;
    } else if constexpr (std::is_same_v<std::remove_cv_t<decltype(M.otherwise)>, OtherwiseValue>) {
        return M.otherwise.value;
    } else if constexpr (is_otherwise_scalar<std::remove_cv_t<decltype(M.otherwise)>>::value) {
        return M.otherwise.range(M.name, x, v);
    } else {
        return M.otherwise.range(v);
    }
}

// Whether test t cannot hold beyond at (for every v > at).
template <class T>
constexpr bool fails_beyond(const T&, double) {
    return false;
}
template <Compare Op, bool OrNaN>
constexpr bool fails_beyond(const Test<Op, OrNaN>& t, double at) {
    return (Op == Compare::less || Op == Compare::less_equal) && t.at <= at;
}

// The first piece of M that can hold beyond its first test (v > at).
template <const auto& M, std::size_t I = 0>
constexpr std::size_t first_piece_beyond() {
    if constexpr (I < MethodType<M>::kPieces) {
        if constexpr (fails_beyond(get<I>(M.pieces).bound, M.first.beyond.at)) {
            return first_piece_beyond<M, I + 1>();
        } else {
            return I;
        }
    } else {
        return I;
    }
}

// The first piece to test, Beyond where M's first test has held.
template <const auto& M, bool Beyond>
constexpr std::size_t first_piece() {
    if constexpr (Beyond) {
        return first_piece_beyond<M>();
    } else {
        return 0;
    }
}
// Whether rejection test t is left out there (where v is x).
template <const auto& M, bool Beyond, class T>
constexpr bool left_out(const T& t) {
    if constexpr (Beyond) {
        return MethodType<M>::kSymmetry == Symmetry::none && fails_beyond(t, M.first.beyond.at);
    } else {
        return false;
    }
}

// The rejections from the I-th on, then the pieces; Beyond where M's first
// test has held, the rejections and pieces that cannot hold beyond it left
// out (a rejection of x only where the pieces test x itself).
template <const auto& M, std::size_t I, bool Beyond = false>
[[gnu::always_inline]] inline double scalar_rejections(double x) {
    using Mt = MethodType<M>;
    if constexpr (I < Mt::kRejections) {
        constexpr auto& r = method_parts::get<I>(M.rejections);
        if constexpr (!left_out<M, Beyond>(r.test)) {
            if (r.test(x)) {
                detail::failure_report(M.name, r.severity, r.reason, x);
                return r.value;
            }
        }
        return scalar_rejections<M, I + 1, Beyond>(x);
    } else {
        constexpr std::size_t K = first_piece<M, Beyond>();
        if constexpr (Mt::kReduced) {
            const auto s = M.reduction.reduce(x);
            return M.reduction.finish(x, s, scalar_pieces<M, 0>(x, s.v));
        } else if constexpr (Mt::kSymmetry == Symmetry::odd) {
            return odd_function(x, [x](double v) { return scalar_pieces<M, K>(x, v); });
        } else if constexpr (Mt::kSymmetry == Symmetry::even) {
            return scalar_pieces<M, K>(x, absolute(x));
        } else {
            return scalar_pieces<M, K>(x, x);
        }
    }
}

template <const auto& M, std::size_t I>
int piece_at(double v) {
    if constexpr (I < MethodType<M>::kPieces) {
        return get<I>(M.pieces).bound(v) ? static_cast<int>(I) : piece_at<M, I + 1>(v);
    } else {
        return static_cast<int>(I);
    }
}

// The piece that the scalar function of M takes at x: its index, the count
// of pieces for what lies beyond them, or -1 where the NaN test or a
// rejection decides first. For the tools that sort arguments by piece
// (morvax7_describe --pieces).
template <const auto& M, std::size_t... R>
int piece_of(double x, std::index_sequence<R...>) {
    using Mt = MethodType<M>;
    if constexpr (!std::is_same_v<std::remove_cv_t<decltype(M.nan)>, NanInOrder>) {
        if (std::isnan(x)) {
            return -1;
        }
    }
    if ((get<R>(M.rejections).test(x) || ...)) {
        return -1;
    }
    if constexpr (Mt::kReduced) {
        return piece_at<M, 0>(M.reduction.reduce(x).v);
    } else if constexpr (Mt::kSymmetry == Symmetry::none) {
        return piece_at<M, 0>(x);
    } else {
        return piece_at<M, 0>(absolute(x));
    }
}
template <const auto& M>
int piece_of(double x) {
    return piece_of<M>(x, std::make_index_sequence<MethodType<M>::kRejections>());
}

}  // namespace method_parts

// The scalar function of method M.
template <const auto& M>
inline double evaluate(double x) {
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(M.nan)>, method_parts::NanFirst>) {
        if (std::isnan(x)) {
            return M.nan.value;
        }
    } else if constexpr (std::is_same_v<std::remove_cv_t<decltype(M.nan)>, method_parts::NanReturned>) {
        if (std::isnan(x)) {
            return x;
        }
    }
    if constexpr (method_parts::MethodType<M>::kFirstTest) {
        const double v = M.kSymmetry == Symmetry::none ? x : absolute(x);
        if (M.first.beyond(v)) {
            return method_parts::scalar_rejections<M, 0, true>(x);
        }
    }
    return method_parts::scalar_rejections<M, 0>(x);
}

#if MORVAX7_HAVE_HWY
// ---------------------------------------------------------------------------
// The array kernel (the interface array_form reads).

namespace method_parts {

// The first class of each piece (the classes of the pieces before it), and
// after the last the number of the pieces' classes: one table per method,
// so that finding a class's piece costs no recursion of templates.
template <std::size_t N>
struct ClassStarts {
    int at[N + 1];
};
template <const auto& M, std::size_t... I>
constexpr ClassStarts<sizeof...(I)> class_starts(std::index_sequence<I...>) {
    constexpr int classes[] = {decltype(get<I>(M.pieces).split)::kClasses..., 0};
    ClassStarts<sizeof...(I)> s{};
    for (std::size_t k = 0; k < sizeof...(I); ++k) {
        s.at[k + 1] = s.at[k] + classes[k];
    }
    return s;
}
template <const auto& M>
constexpr ClassStarts<MethodType<M>::kPieces> kClassStarts =
    class_starts<M>(std::make_index_sequence<MethodType<M>::kPieces>());

template <const auto& M, std::size_t I>
constexpr int first_class() {
    return kClassStarts<M>.at[I];
}

// The piece of class C (kPieces for the range beyond the last piece).
template <const auto& M>
constexpr std::size_t piece_of_class(int c) {
    std::size_t i = 0;
    while (i < MethodType<M>::kPieces && c >= kClassStarts<M>.at[i + 1]) {
        ++i;
    }
    return i;
}

template <class O>
struct OtherwiseClasses : std::integral_constant<int, 0> {};
template <class Range>
struct OtherwiseClasses<OtherwiseRange<Range>> : std::integral_constant<int, 1> {};

}  // namespace method_parts

// The array kernel of method M, Scalar its scalar function: one class per
// piece (or per sub-class of its split), then one for a range beyond the
// last piece; a rejected x and a NaN (which fails every bound) go to the
// scalar function.
template <const auto& M, double (*Scalar)(double)>
struct MethodKernel {
    using Mt = method_parts::MethodType<M>;
    static constexpr int kPieceClasses = method_parts::first_class<M, Mt::kPieces>();
    using Otherwise = std::remove_cv_t<decltype(M.otherwise)>;
    static constexpr int kScalar =
        kPieceClasses + method_parts::OtherwiseClasses<Otherwise>::value;

    template <std::size_t I>
    [[gnu::always_inline]] static Lanes classify_pieces(Lanes v, Lanes c) {
        constexpr auto& p = method_parts::get<I>(M.pieces);
        constexpr double first = method_parts::first_class<M, I>();
        if constexpr (decltype(p.split)::kClasses == 0) {
            c = where(p.bound(v), kScalar, c);
        } else if constexpr (decltype(p.split)::kClasses == 1) {
            c = where(p.bound(v), first, c);
        } else {
            c = where(p.bound(v), first + p.split(v), c);
        }
        if constexpr (I > 0) {
            return classify_pieces<I - 1>(v, c);
        } else {
            return c;
        }
    }
    template <std::size_t I>
    [[gnu::always_inline]] static Lanes classify_rejections(Lanes x, Lanes c) {
        if constexpr (I < Mt::kRejections) {
            c = where(method_parts::get<I>(M.rejections).test(x), kScalar, c);
            return classify_rejections<I + 1>(x, c);
        } else {
            return c;
        }
    }
    static Lanes classify(Lanes x) {
        Lanes v = x;
        if constexpr (Mt::kReduced) {
            v = M.reduction.reduce(x).v;
        } else if constexpr (Mt::kSymmetry == Symmetry::odd) {
            v = odd_magnitude(x);
        } else if constexpr (Mt::kSymmetry == Symmetry::even) {
            v = absolute(x);
        }
        Lanes c = kScalar;
        if constexpr (kScalar > kPieceClasses) {
            constexpr auto& last = method_parts::get<Mt::kPieces - 1>(M.pieces);
            c = where(method_parts::beyond(last.bound)(v), kPieceClasses, c);
        }
        return classify_rejections<0>(x, classify_pieces<Mt::kPieces - 1>(v, c));
    }

    template <int C>
    [[gnu::always_inline]] static Lanes on_range(Lanes v) {
        constexpr std::size_t I = method_parts::piece_of_class<M>(C);
        if constexpr (I == Mt::kPieces) {
            return M.otherwise.range(v);
        } else {
            constexpr auto& p = method_parts::get<I>(M.pieces);
            if constexpr (method_parts::is_ranges_at<decltype(p.split)>::value) {
                return p.range(v, std::integral_constant<int, C - method_parts::first_class<M, I>()>());
            } else {
                return p.range(v);
            }
        }
    }
    // The first class of class C's piece, whose range it runs (each class its
    // own where the split gives each its own range, and beyond the pieces).
    template <int C, std::size_t I = 0>
    static constexpr int range_class() {
        if constexpr (I == Mt::kPieces) {
            return C;
        } else if constexpr (C < method_parts::first_class<M, I + 1>()) {
            using Split = std::remove_cv_t<decltype(method_parts::get<I>(M.pieces).split)>;
            return method_parts::is_ranges_at<Split>::value ? C : method_parts::first_class<M, I>();
        } else {
            return range_class<C, I + 1>();
        }
    }
    template <int C>
    static constexpr int kRangeClass = range_class<C>();

    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (Mt::kReduced) {
            const auto s = M.reduction.reduce(x);
            return M.reduction.finish(x, s, on_range<C>(s.v));
        } else if constexpr (Mt::kSymmetry == Symmetry::odd) {
            return odd_function(x, [](Lanes v) { return on_range<C>(v); });
        } else if constexpr (Mt::kSymmetry == Symmetry::even) {
            return on_range<C>(absolute(x));
        } else {
            return on_range<C>(x);
        }
    }
    static double scalar(double x) { return Scalar(x); }
};

// The kernel name##_array of the function name from its method name##_method.
#define MORVAX7_METHOD_KERNEL(name) MORVAX7_ARRAY_KERNEL(name, MethodKernel<name##_method, name>)
#endif  // MORVAX7_HAVE_HWY

// ---------------------------------------------------------------------------
// The description: constant data (method_description.hpp), no code of its own.

namespace method_parts {

template <Compare Op, bool OrNaN>
constexpr detail::TestInfo test_info(const Test<Op, OrNaN>& b) {
    return {Op == Compare::less         ? "<"
            : Op == Compare::less_equal ? "<="
            : Op == Compare::greater    ? ">"
                                        : ">=",
            b.at, OrNaN, nullptr};
}
template <class F, class T>
constexpr detail::TestInfo test_info(const TestOf<F, T>& b) {
    detail::TestInfo info = test_info(b.test);
    info.variable = b.variable;
    return info;
}

template <class Split>
struct is_split_at : std::false_type {};
template <std::size_t N>
struct is_split_at<SplitAt<N>> : std::true_type {};
template <std::size_t N, class Index>
struct is_split_at<RangesAt<N, Index>> : std::true_type {};

template <class Bound, class Range, std::size_t S, class Split>
constexpr detail::PieceInfo piece_info(const Piece<Bound, Range, S, Split>& p) {
    detail::PieceInfo info{p.name, test_info(p.bound), nullptr, 0, Split::kClasses, Split::kBy,
                           nullptr, 0};
    if constexpr (S > 0) {
        info.series = p.series.item;
        info.series_count = static_cast<std::int32_t>(S);
    }
    if constexpr (is_split_at<Split>::value) {
        info.split_at = p.split.at;
        info.split_points = static_cast<std::int32_t>(sizeof(p.split.at) / sizeof(double));
    }
    return info;
}

template <class R>
constexpr detail::RejectionInfo rejection_info(const R& r) {
    return {test_info(r.test), r.severity, r.reason, r.value};
}

template <const auto& M, class Pieces = std::make_index_sequence<MethodType<M>::kPieces>,
          class Rejections = std::make_index_sequence<MethodType<M>::kRejections + 1>>
struct Description;
template <const auto& M, std::size_t... P, std::size_t... R>
struct Description<M, std::index_sequence<P...>, std::index_sequence<R...>> {
    using Mt = MethodType<M>;
    static constexpr detail::PieceInfo pieces[] = {piece_info(method_parts::get<P>(M.pieces))...};
    // One entry more than there are rejections, so that the array is never empty.
    template <std::size_t I>
    static constexpr detail::RejectionInfo rejection() {
        if constexpr (I < Mt::kRejections) {
            return rejection_info(get<I>(M.rejections));
        } else {
            return {};
        }
    }
    static constexpr detail::RejectionInfo rejections[] = {rejection<R>()...};

    static constexpr detail::MethodInfo info(const char* function) {
        detail::MethodInfo m{function, M.name,
                             Mt::kSymmetry == Symmetry::odd    ? "odd"
                             : Mt::kSymmetry == Symmetry::even ? "even"
                                                               : "none",
                             false, 0.0, rejections, static_cast<std::int32_t>(Mt::kRejections),
                             pieces, static_cast<std::int32_t>(Mt::kPieces), "range",
                             nullptr, nullptr, MORVAX7_FATAL, 0.0, nullptr, &piece_of<M>, false,
                             {}};
        if constexpr (Mt::kFirstTest) {
            m.first_test = test_info(M.first.beyond);
        }
        if constexpr (Mt::kReduced) {
            m.reduction = M.reduction.name;
        }
        if constexpr (std::is_same_v<std::remove_cv_t<decltype(M.nan)>, NanFirst>) {
            m.nan_first = true;
            m.nan_value = M.nan.value;
        } else if constexpr (std::is_same_v<std::remove_cv_t<decltype(M.nan)>, NanReturned>) {
            m.nan_first = true;
            m.nan_returned = true;
        }
        using O = std::remove_cv_t<decltype(M.otherwise)>;
        if constexpr (std::is_same_v<O, OtherwiseReject>) {
            m.otherwise_kind = "rejection";
            m.otherwise_reason = M.otherwise.reason;
            m.otherwise_severity = M.otherwise.severity;
            m.otherwise_value = M.otherwise.value;
        } else if constexpr (std::is_same_v<O, NothingBeyond>) {
            m.otherwise_kind = "nothing";
            m.otherwise_name = "";
        } else {
            m.otherwise_name = M.otherwise.name;
            if constexpr (is_otherwise_scalar<O>::value) {
                m.otherwise_kind = "scalar";
            } else if constexpr (std::is_same_v<O, OtherwiseValue>) {
                m.otherwise_kind = "value";
                m.otherwise_value = M.otherwise.value;
            }
        }
        return m;
    }
};

}  // namespace method_parts

MORVAX7_TARGET_END

// The scalar function name, its dispatched array form and its description,
// from name##_method (under #if MORVAX7_ONCE, inside namespace morvax7).
#define MORVAX7_METHOD_FUNCTION(name)                                           \
    double name(double x) { return MORVAX7_TARGET::evaluate<MORVAX7_TARGET::name##_method>(x); } \
    MORVAX7_DISPATCHED_ARRAY_FORM(name)                                         \
    const detail::MethodInfo* detail::describe_##name() {                       \
        static constexpr MethodInfo info =                                      \
            MORVAX7_TARGET::method_parts::Description<MORVAX7_TARGET::name##_method>::info(#name); \
        return &info;                                                           \
    }

#endif  // MORVAX7_METHOD_PASS
