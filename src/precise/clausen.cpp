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
// true value; every range's ends approached from both sides, 20,000 random
// points per range for arctan_int, 10,000 for lobachevsky, refinement around
// the worst; lobachevsky searched up to 1e60, where its truth still reduces
// x); the worst points and their neighbours are tests/data/precise/NAME.csv:
//   arctan_int   0.5021 ulp at x = 0.4450781930197571, 176,273 points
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
#include "precise/limit_minus_tail-inl.h"
#include "precise/trig-inl.h"

#ifndef MORVAX7_PRECISE_CLAUSEN_DATA
#define MORVAX7_PRECISE_CLAUSEN_DATA

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/clausen_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_CLAUSEN_DATA

MORVAX7_TARGET_BEGIN

// The two forms that Cl2 and L share, on a remainder u (|u| <= pi/2, a
// double-double; s = u^2), as the factor that multiplies u:
//   about 0    c0 + s P(s) - ln|u|    (Cl2(u) = u (1 + s P(s) - ln|u|))
//   about pi   c0 + s R(s)            (Cl2(pi - u) = u (ln 2 - s R(s)))
// each lane by its own form, chosen by the parity of its quadrant (odd:
// about 0 for L, about pi for Cl2), with the caller's constant c0 for each.
// The polynomials run as one: each step takes the coefficient of the lane's
// form (P has fewer; its higher ones are 0), so that a vector whose lanes
// mix the forms runs one chain, not two.
template <bool OddAboutZero>
struct ClausenForms {
    static constexpr int kAboutZero = 14;  // kClausenAboutZero: 3 double-doubles, 8 doubles
    static constexpr int kAboutPi = 22;    // kClausenAboutPi: 3 double-doubles, 16 doubles

    // the lane's value of the form about 0 (zero) or about pi
    template <class M, class V>
    static V pick(M odd, V zero, V pi) {
        if constexpr (OddAboutZero) {
            return where(odd, zero, pi);
        } else {
            return where(odd, pi, zero);
        }
    }
    template <class M, class T>
    static DD<T> pick(M odd, DD<T> zero, DD<T> pi) {
        return {pick(odd, zero.hi, pi.hi), pick(odd, zero.lo, pi.lo)};
    }
    template <class M, class T>
    static DD<T> factor(M odd, DD<T> u, DD<T> c0_zero, DD<T> c0_pi) {
        using namespace precise_data;
        const DD<T> uu = two_prod(u.hi, u.hi);
        const DD<T> s = fast_two_sum(uu.hi, uu.lo + (u.hi + u.hi) * u.lo);
        const DD<T> w = poly_dd3_of<kAboutPi - 3, T>(
            [odd](int k) { return pick(odd, T(k < kAboutZero ? kClausenAboutZero[k] : 0.0), T(kClausenAboutPi[k])); },
            s);
        const DD<T> f = dd_add(pick(odd, c0_zero, c0_pi), dd_mul(s, w));
        // ln|u| = ln|u.hi| + u.lo/u.hi to 2^-104; the lanes about pi take the
        // logarithm of 1, and their u.hi may be 0 (Cl2(pi))
        const T a = pick(odd, u.hi, T(1.0));
        const DD<T> log_u = dd_add(log_dd(absolute(a)), u.lo / a);
        return pick(odd, dd_sub(f, log_u), f);
    }
};

struct PreciseClausen {
    static constexpr int kScalar = 2;
    static constexpr double tiny_end = 0x1p-30;

    // v on class C
    template <int C, class T>
    static T magnitude(T v) {
        using namespace precise_data;
        if constexpr (C == 0) {
            // v (1 - ln v): the next term, v^3/72, is below 2^-70 of it; at
            // v 2^128 (the product's error term within range) and scaled
            // back with one rounding (subnormal results for subnormal v);
            // v = 0 takes the logarithm of 1 and gives v
            const DD<T> f = dd_sub(dd_constant<T>(1.0, 0.0), log_dd(where(v > 0.0, v, T(1.0))));
            return scale_round(dd_mul(f, v * 0x1p128), T(-128.0));
        } else {
            // v = 2w, w = q pi/2 + r: v = q pi + u with u = 2r, and
            // Cl2(v) = Cl2(u) for an even q, Cl2(pi + u) = -Cl2(pi - u) for
            // an odd one
            const Quadrant<T> a = reduce_phase(v * 0.5);
            const DD<T> u = {a.r.hi * 2.0, a.r.lo * 2.0};
            const DD<T> f = ClausenForms<false>::factor(odd_quadrant(a.q), u, dd_constant<T>(1.0, 0.0),
                                                        dd_constant<T>(-kLn2Hi, -kLn2Lo));
            return rounded(dd_mul(u, f));
        }
    }
    template <int C, class T>
    static T range(T x) {
        return odd_function(x, [](T v) { return magnitude<C>(v); });
    }

#if MORVAX7_HAVE_HWY
    static Lanes classify(Lanes x) {
        const Lanes v = absolute(x);
        const Lanes c = where(v <= std::numeric_limits<double>::max(), 1.0, double(kScalar));
        return where(v < tiny_end, 0.0, c);
    }
#endif
};

double precise_clausen_scalar(double x) {
    using R = PreciseClausen;
    const double v = x < 0.0 ? -x : x;
    if (std::isnan(x)) {
        return x;
    }
    if (v > std::numeric_limits<double>::max()) {
        detail::failure_report("CLAUSEN", MORVAX7_WARNING,
                               "  Argument magnitude too large for accurate computation.", x);
        return 0.0;
    }
    if (v < R::tiny_end) {
        return R::range<0>(x);
    }
    return R::range<1>(x);
}

struct PreciseLobachevsky {
    static constexpr int kScalar = 4;
    static constexpr double zero_end = 0x1p-359;
    static constexpr double tiny_end = 0x1p-30;
    static constexpr double reduced_end = 0x1p62;

    // v on class C
    template <int C, class T>
    static T magnitude(T v) {
        using namespace precise_data;
        if constexpr (C == 0) {
            return T(0.0);
        } else if constexpr (C == 1) {
            return scale_round(dd_mul(power_dd<3>(v * 0x1p64), dd_constant<T>(kSixthHi, kSixthLo)), T(-192.0));
        } else if constexpr (C == 2) {
            // v = q pi/2 + r, u = 2r; from L(x) = x ln 2 - Cl2(pi - 2x)/2,
            // L(v) = (v - r) ln 2 + r f, f the factor of the form about 0
            // (c0 = 1 + ln 2) for an odd q, about pi (c0 = 0) for an even
            // one; v - r = 0 exactly where v <= pi/4, and f = s R(s) there:
            // L(v) = 4 v^3 R(4 v^2) with nothing cancelled
            const Quadrant<T> a = reduce_phase(v);
            const DD<T> u = {a.r.hi * 2.0, a.r.lo * 2.0};
            const DD<T> f = ClausenForms<true>::factor(odd_quadrant(a.q), u,
                                                       dd_constant<T>(kOnePlusLn2Hi, kOnePlusLn2Lo),
                                                       dd_constant<T>(0.0, 0.0));
            const DD<T> m = dd_sub(DD<T>{v, T(0.0)}, a.r);
            return rounded(dd_add(dd_mul(m, dd_constant<T>(kLn2Hi, kLn2Lo)), dd_mul(a.r, f)));
        } else {
            // v ln 2 at v 2^-64 (the product's error term within range), scaled back exactly
            return rounded(dd_mul(dd_constant<T>(kLn2Hi, kLn2Lo), v * 0x1p-64)) * 0x1p64;
        }
    }
    template <int C, class T>
    static T range(T x) {
        return odd_function(x, [](T v) { return magnitude<C>(v); });
    }

#if MORVAX7_HAVE_HWY
    static Lanes classify(Lanes x) {
        const Lanes v = absolute(x);
        Lanes c = where(v <= std::numeric_limits<double>::max(), 3.0, double(kScalar));
        c = where(v <= reduced_end, 2.0, c);
        c = where(v < tiny_end, 1.0, c);
        return where(v < zero_end, 0.0, c);
    }
#endif
};

double precise_lobachevsky_scalar(double x) {
    using R = PreciseLobachevsky;
    const double v = x < 0.0 ? -x : x;
    if (std::isnan(x)) {
        return x;
    }
    if (v > std::numeric_limits<double>::max()) {
        detail::failure_report("LOBACHEVSKY", MORVAX7_FATAL, "  Argument magnitude too large.", x);
        return 0.0;
    }
    if (v < R::zero_end) {
        return R::range<0>(x);
    }
    if (v < R::tiny_end) {
        return R::range<1>(x);
    }
    if (v <= R::reduced_end) {
        return R::range<2>(x);
    }
    return R::range<3>(x);
}

struct PreciseArctanInt {
    static constexpr int kScalar = 8;
    static constexpr double tiny_end = 0x1p-30;
    static constexpr double third_end = 1.3333333333333333;  // 4/3 rounded down
    static constexpr double log_end = 0x1p62;
    static constexpr int kCoefficients = 19;
    static constexpr double centre[3] = {0.0, 0.625, 0.875};

    // Ti2(v) for v in piece i, v a double-double (v.hi - centre is exact).
    template <class T>
    static DD<T> unit(int i, DD<T> v) {
        const DD<T> t = {v.hi - centre[i], v.lo};
        return dd_mul(poly_dd3<kCoefficients>(precise_data::kArctanIntPieces[i], t), v);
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
    template <int C, class T>
    static T range(T x) {
        return odd_function(x, [](T t) { return magnitude<C>(t); });
    }

#if MORVAX7_HAVE_HWY
    static Lanes classify(Lanes x) {
        const Lanes t = absolute(x);
        Lanes c = where(t >= log_end, 7.0, double(kScalar));
        c = where(t < log_end, 6.0, c);
        c = where(t < 2.0, 5.0, c);
        c = where(t <= third_end, 4.0, c);
        c = where(t <= 1.0, 3.0, c);
        c = where(t <= 0.75, 2.0, c);
        c = where(t <= 0.5, 1.0, c);
        return where(t < tiny_end, 0.0, c);
    }
#endif
};

double precise_arctan_int_scalar(double x) {
    using R = PreciseArctanInt;
    const double t = x < 0.0 ? -x : x;
    if (std::isnan(x)) {
        return x;
    }
    if (t < R::tiny_end) {
        return R::range<0>(x);
    }
    if (t <= 0.5) {
        return R::range<1>(x);
    }
    if (t <= 0.75) {
        return R::range<2>(x);
    }
    if (t <= 1.0) {
        return R::range<3>(x);
    }
    if (t <= R::third_end) {
        return R::range<4>(x);
    }
    if (t < 2.0) {
        return R::range<5>(x);
    }
    if (t < R::log_end) {
        return R::range<6>(x);
    }
    return R::range<7>(x);
}

#if MORVAX7_HAVE_HWY
MORVAX7_ARRAY_KERNEL(precise_arctan_int, RangesKernel<PreciseArctanInt, precise_arctan_int_scalar>)

MORVAX7_ARRAY_KERNEL(precise_lobachevsky, RangesKernel<PreciseLobachevsky, precise_lobachevsky_scalar>)

MORVAX7_ARRAY_KERNEL(precise_clausen, RangesKernel<PreciseClausen, precise_clausen_scalar>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_FORMS(clausen)
MORVAX7_PRECISE_FORMS(arctan_int)
MORVAX7_PRECISE_FORMS(lobachevsky)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
