// Precise Lobachevsky function and inverse tangent integral, faithfully
// rounded over their domains; both are odd, computed on |x| with the sign
// of x restored (-0.0 gives -0.0). tools/precise/gen_clausen.py fits the
// polynomials (src/precise/clausen_coefficients.inc holds them).
//
// lobachevsky(x) = L(x) = -(integral from 0 to x of ln|cos u| du), every
// finite x. With v = |x|, by range (the array kernel's classes):
//   0        v < 2^-359: 0 (v^3/6 < 2^-1080).
//   1        v < 2^-30: v^3/6, formed at v 2^64 and scaled back with one
//            rounding (subnormal below 2^-340).
//   2        v <= pi/4: v^3 S1(v^2), S1 a polynomial of degree 18 in v^2.
//   3        v <= pi/2: (pi/2) ln 2 - g(r), r = pi/2 - v in double-double,
//            g(r) = integral from 0 to r of -ln sin u du = r (S2(r^2) - ln r),
//            S2 a polynomial of degree 12 in r^2, ln r in double-double.
//   4, 5     v <= 2^62: v = N pi + y, |y| <= pi/2, in two steps (N rounded
//            to an integer, then the rest's multiple of pi), each y - n pi
//            with pi in three parts and the products exact (two_prod), y a
//            double-double to about 2^-100; L = N pi ln 2 + L(y), L(y) by
//            class 2's form where |y| <= pi/4 (4), else by class 3's (5, on
//            either side of pi/2), all in double-double.
//   6        finite v > 2^62: v ln 2 (L - v ln 2 = -Cl2(2v + pi)/2 is at most
//            0.51, below 2^-8 of the result's unit in the last place).
//   7        NaN and +-inf: the scalar function (NaN; the report for +-inf).
// Every polynomial has c0, c1, c2 double-doubles.
//
// arctan_int(x) = Ti2(x) = integral from 0 to x of arctan(u)/u du,
// every x. By range of t = |x| (the array kernel's classes):
//   0        t < 2^-30: t (t^3/9 is below 2^-60 of it).
//   1 .. 3   [0, 1/2], (1/2, 3/4], (3/4, 1]: t g(t), g = Ti2/t a polynomial
//            of degree 18 in t - centre (0, 5/8, 7/8; exact).
//   4 .. 6   (1, 4/3], (4/3, 2), [2, 2^62): (pi/2) ln t + Ti2(v), v = 1/t a
//            double-double in [3/4, 1), (1/2, 3/4), (0, 1/2] and Ti2(v) as
//            above (Ti2(t) - Ti2(1/t) = (pi/2) ln t): the logarithm, the
//            products and the sum in double-double.
//   7        t >= 2^62 and inf: (pi/2) ln t (Ti2(1/t) < 1/t is below 2^-62
//            of it); +-inf gives +-inf.
//   8        NaN: the scalar function (NaN).
// Every polynomial has c0, c1, c2 double-doubles.
//
// Accuracy: the largest error found by tools/precise/search.py (ulp of the
// true value; every range's ends approached from both sides, 100,000 random
// points per range for arctan_int (its peak per range given), 10,000 for
// lobachevsky, refinement around the worst; lobachevsky searched up to 1e60,
// where its truth still reduces x); the worst points and their neighbours
// are tests/data/precise/NAME.csv:
//   arctan_int (816,194 points):
//     leading term              0.0009 at 9.313225746154785e-10 (100,990 points)
//     t g(t) (2^-30 .. 0.5]     0.5032 at 0.4703480070078642 (102,969 points)
//     t g(t) (0.5 .. 0.75]      0.5000 at 0.6469630818011702 (102,043 points)
//     t g(t) (0.75 .. 1]        0.5000 at 0.8524065261061471 (102,046 points)
//     log + g(1/t) (1 .. 4/3]   0.5000 at 1.0034272053390045 (102,057 points)
//     log + g(1/t) (4/3 .. 2)   0.5000 at 1.3508459112159732 (102,044 points)
//     log + g(1/t) [2 .. 2^62)  0.5000 at 3.157056661703193e+18 (102,061 points)
//     logarithm [2^62 .. inf]   0.5000 at 2.409202248379702e+293 (101,984 points)
//   lobachevsky  0.5001 ulp at x = 5.360629803075048e-10, 84,342 points
//
// Errors, as the standard functions (arctan_int rejects nothing):
//   condition          report                                  returns
//   x = +-inf          "LOBACHEVSKY - Fatal error!" /          0.0
//                      "  Argument magnitude too large."
//   x is NaN           none                                    NaN
// Clausen's function keeps its standard form: its reduction for large |x|
// is not yet faithful.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/clausen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/limit_minus_tail-inl.h"

#ifndef MORVAX7_PRECISE_CLAUSEN_DATA
#define MORVAX7_PRECISE_CLAUSEN_DATA

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/clausen_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_CLAUSEN_DATA

MORVAX7_TARGET_BEGIN

struct PreciseLobachevsky {
    static constexpr double zero_end = 0x1p-359;
    static constexpr double tiny_end = 0x1p-30;
    static constexpr double quarter_pi = 0.7853981633974483;  // pi/4 rounded
    static constexpr double half_pi = precise_data::kHalfPiHi;
    static constexpr double reduced_end = 0x1p62;

    // L(y) for |y| <= pi/4 (and a rounding beyond), y >= 0 a double-double
    template <class T>
    static DD<T> near_zero(DD<T> y) {
        const DD<T> s = dd_mul(y, y);
        return dd_mul(poly_dd<19, 3>(precise_data::kLobachevskyNearZero, s), power_dd<3>(y));
    }
    // L(y) for |pi/2 - y| <= pi/4, on either side of pi/2:
    // L(pi/2 -+ r) = (pi/2) ln 2 -+ g(r)
    template <class T>
    static DD<T> near_half_pi(DD<T> y) {
        using namespace precise_data;
        const DD<T> d = dd_sub(dd_constant<T>(kHalfPiHi, kHalfPiLo), y);
        const T sign = where(d.hi < 0.0, T(-1.0), T(1.0));
        const DD<T> r = {d.hi * sign, d.lo * sign};
        const DD<T> log_r = dd_add(log_dd(r.hi), r.lo / r.hi);
        const DD<T> s = dd_mul(r, r);
        const DD<T> g = dd_mul(dd_sub(poly_dd<13, 3>(kLobachevskyNearHalfPi, s), log_r), r);
        return dd_sub(dd_constant<T>(kHalfPiLn2Hi, kHalfPiLn2Lo), DD<T>{g.hi * sign, g.lo * sign});
    }
    // a - n pi, n an integer-valued double (|n| < 2^61)
    template <class T>
    static DD<T> minus_multiple_of_pi(DD<T> a, T n) {
        using namespace precise_data;
        const DD<T> p1 = two_prod(n, T(kPi1));
        const DD<T> p2 = two_prod(n, T(kPi2));
        DD<T> r = dd_add(DD<T>{a.hi - p1.hi, a.lo}, -p1.lo);  // a.hi - p1.hi exact (Sterbenz)
        r = dd_add(r, -p2.hi);
        r = dd_add(r, -p2.lo);
        return dd_add(r, -(n * kPi3));
    }
    // the integer nearest to q (|q| < 2^52), or q (an integer above)
    template <class T>
    static T nearest_integer(T q) {
        constexpr double shift = 0x1.8p52;
        return where(q < 0x1p52, (q + shift) - shift, q);
    }
    // v = (n1 + n2) pi + y
    template <class T>
    struct Reduced {
        T n1;
        T n2;
        DD<T> y;
    };
    template <class T>
    static Reduced<T> reduce(T v) {
        const T n1 = nearest_integer(v * precise_data::kInvPi);
        const DD<T> y1 = minus_multiple_of_pi(DD<T>{v, T(0.0)}, n1);
        const T n2 = nearest_integer(y1.hi * precise_data::kInvPi);
        return {n1, n2, minus_multiple_of_pi(y1, n2)};
    }
    // L(v) from its reduction, by the form for |y| <= pi/4 (Low) or the other
    template <bool Low, class T>
    static T reduced(const Reduced<T>& r) {
        using namespace precise_data;
        const T sign = where(r.y.hi < 0.0, T(-1.0), T(1.0));
        const DD<T> a = {r.y.hi * sign, r.y.lo * sign};
        const DD<T> f = Low ? near_zero(a) : near_half_pi(a);
        const DD<T> k = dd_constant<T>(kPiLn2Hi, kPiLn2Lo);
        return rounded(dd_add(dd_add(dd_mul(k, r.n1), dd_mul(k, r.n2)), DD<T>{f.hi * sign, f.lo * sign}));
    }
    // v on class C
    template <int C, class T>
    static T magnitude(T v) {
        using namespace precise_data;
        if constexpr (C == 0) {
            return T(0.0);
        } else if constexpr (C == 1) {
            return scale_round(dd_mul(power_dd<3>(v * 0x1p64), dd_constant<T>(kSixthHi, kSixthLo)), T(-192.0));
        } else if constexpr (C == 2) {
            return rounded(near_zero(DD<T>{v, T(0.0)}));
        } else if constexpr (C == 3) {
            return rounded(near_half_pi(DD<T>{v, T(0.0)}));
        } else {
            // v ln 2 at v 2^-64 (the product's error term within range), scaled back exactly
            return rounded(dd_mul(dd_constant<T>(kLn2Hi, kLn2Lo), v * 0x1p-64)) * 0x1p64;
        }
    }
    // The class of v in the reduced range: 0 for |y| <= pi/4, 1 beyond.
    template <class T>
    static T reduced_class(T v) {
        return where(absolute(reduce(v).y.hi) <= quarter_pi, T(0.0), T(1.0));
    }
    template <class T>
    static T by_reduction(T v) {
        const Reduced<T> r = reduce(v);
        return choose(absolute(r.y.hi) <= quarter_pi, [&] { return reduced<true>(r); },
                      [&] { return reduced<false>(r); });
    }
};

// L is odd; a NaN is returned, an infinite x rejected, the ranges of |x| in
// order.
constexpr auto precise_lobachevsky_method = method<Symmetry::odd>(
    "LOBACHEVSKY", nan_returned,
    rejections(reject(above(std::numeric_limits<double>::max()), MORVAX7_FATAL,
                      "  Argument magnitude too large.", 0.0),
               reject(below(-std::numeric_limits<double>::max()), MORVAX7_FATAL,
                      "  Argument magnitude too large.", 0.0)),
    pieces(piece("zero", below(PreciseLobachevsky::zero_end), [](auto v) { return PreciseLobachevsky::magnitude<0>(v); },
                 no_series()),
           piece("leading term", below(PreciseLobachevsky::tiny_end),
                 [](auto v) { return PreciseLobachevsky::magnitude<1>(v); }, no_series()),
           piece("near 0", upto(PreciseLobachevsky::quarter_pi),
                 [](auto v) { return PreciseLobachevsky::magnitude<2>(v); }, no_series()),
           piece("near pi/2", upto(PreciseLobachevsky::half_pi),
                 [](auto v) { return PreciseLobachevsky::magnitude<3>(v); }, no_series()),
           piece("reduced by pi", upto(PreciseLobachevsky::reduced_end),
                 [](auto v) { return PreciseLobachevsky::by_reduction(v); }, no_series(),
                 split_by<2>([](auto v) { return PreciseLobachevsky::reduced_class(v); }))),
    otherwise("v ln 2", [](auto v) { return PreciseLobachevsky::magnitude<6>(v); }));
MORVAX7_PRECISE_METHOD_KERNEL(lobachevsky)

struct PreciseArctanInt {
    static constexpr double tiny_end = 0x1p-30;
    static constexpr double third_end = 1.3333333333333333;  // 4/3 rounded down
    static constexpr double log_end = 0x1p62;
    static constexpr int kCoefficients = 19;
    static constexpr double centre[3] = {0.0, 0.625, 0.875};

    // Ti2(v) for v in piece i, v a double-double (v.hi - centre is exact).
    template <class T>
    static DD<T> unit(int i, DD<T> v) {
        const DD<T> t = {v.hi - centre[i], v.lo};
        return dd_mul(poly_dd<kCoefficients, 3>(precise_data::kArctanIntPieces[i], t), v);
    }
    template <class T>
    static DD<T> half_pi_log(T t) {
        return dd_mul(dd_constant<T>(precise_data::kHalfPiHi, precise_data::kHalfPiLo), log_dd(t));
    }
    template <class T>
    static T inverse(int i, T t) {
        const DD<T> v = dd_div(dd_constant<T>(1.0, 0.0), t);
        return rounded(dd_add(half_pi_log(t), unit(i, v)));
    }
    // t on class C
    template <int C, class T>
    static T magnitude(T t) {
        if constexpr (C == 0) {
            return t;
        } else if constexpr (C < 4) {
            return rounded(unit(C - 1, DD<T>{t, T(0.0)}));
        } else if constexpr (C < 7) {
            return inverse(6 - C, t);
        } else {
            return where(t < std::numeric_limits<double>::infinity(), rounded(half_pi_log(t)), t);
        }
    }
};

// Ti2 is odd; a NaN is returned, the ranges of |x| in order.
constexpr auto precise_arctan_int_method = method<Symmetry::odd>(
    "ARCTAN_INT", nan_returned, rejections(),
    pieces(piece("leading term", below(PreciseArctanInt::tiny_end),
                 [](auto t) { return PreciseArctanInt::magnitude<0>(t); }, no_series()),
           piece("t P(t)", upto(0.5), [](auto t) { return PreciseArctanInt::magnitude<1>(t); }, no_series()),
           piece("t P(t)", upto(0.75), [](auto t) { return PreciseArctanInt::magnitude<2>(t); }, no_series()),
           piece("t P(t)", upto(1.0), [](auto t) { return PreciseArctanInt::magnitude<3>(t); }, no_series()),
           piece("(pi/2) ln t + Ti2(1/t)", upto(PreciseArctanInt::third_end),
                 [](auto t) { return PreciseArctanInt::magnitude<4>(t); }, no_series()),
           piece("(pi/2) ln t + Ti2(1/t)", below(2.0), [](auto t) { return PreciseArctanInt::magnitude<5>(t); },
                 no_series()),
           piece("(pi/2) ln t + Ti2(1/t)", below(PreciseArctanInt::log_end),
                 [](auto t) { return PreciseArctanInt::magnitude<6>(t); }, no_series())),
    otherwise("(pi/2) ln t", [](auto t) { return PreciseArctanInt::magnitude<7>(t); }));
MORVAX7_PRECISE_METHOD_KERNEL(arctan_int)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(arctan_int)
MORVAX7_PRECISE_METHOD_FUNCTION(lobachevsky)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
