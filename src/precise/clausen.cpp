// Precise Clausen and Lobachevsky functions and inverse tangent integral,
// faithfully rounded over their domains; all three are odd, computed on |x|
// with the sign of x restored. tools/precise/gen_clausen.py fits the
// polynomials (src/precise/clausen_coefficients.inc holds them).
//
// Cl2 and L share two forms on a remainder u, |u| <= pi/2, s = u^2:
//   about 0    Cl2(u)      = u (1 + s P(s) - ln|u|),  P of degree 18 in s,
//   about pi   Cl2(pi - u) = u (ln 2 - s R(s)),       R of degree 18 in s,
// and L(y) = u^3 R(s)/2 for u = 2y (integrating ln|2 cos t| = ln 2 +
// ln|cos t| from 0 to y gives Cl2(pi - 2y) = 2y ln 2 - 2 L(y)). Each lane
// takes its form by its quadrant; the two polynomials run as one chain, the
// coefficients chosen per lane. The reduction modulo pi/2 is the tier's
// exact one (src/precise/trig-inl.h: three-double pi/2 below 2^50, the
// table of the bits of 2/pi above), r within about 2^-100 of the true
// remainder for every double.
//
// clausen(x) = Cl2(x) = -(integral from 0 to x of ln|2 sin(t/2)| dt), every
// finite x. With v = |x|, by piece:
//   v (1 - ln v)   v < 2^-30: v^3/72 is below 2^-70 of it; below 2^-800
//                  formed at v 2^128 and scaled back with one rounding
//                  (subnormal results for subnormal v), above at v (the
//                  same bits); -0.0 gives +0.0, as in the standard function.
//   reduced        finite v >= 2^-30: v/2 = q pi/2 + r (exact: v is
//                  normal), u = 2r, v = q pi + u: Cl2(v) = Cl2(u) (about 0)
//                  for an even q, -Cl2(pi - u) (about pi) for an odd one, the
//                  factor in double-double and its product with u rounded
//                  once. Two pieces take its forms with less work where q
//                  is known: about 0, v <= 1.5707963267948966 (pi/2
//                  rounded; q = 0, u = v, no reduction), and about pi, v <=
//                  4.712388980384689 (q = 1 before the normalisation: no n
//                  to form and none of the products it makes exact, the
//                  reduction's bits).
//   NaN gives NaN; +-inf the report.
// The zeros of Cl2 are the multiples of pi, where u is the distance to the
// zero and Cl2 about u ln 2 (odd multiples) or u (1 - ln|u|) (even ones),
// with the condition number x/|u|: the error stays relative to the value,
// faithful to the value, while the reduction's absolute error is below
// 2^-56 |u|: about 2^-109 below 2^51, so for x farther than 2^-53 from a
// multiple of pi (by the count of doubles and multiples in a binade the
// nearest come to about 2^-55; not searched exhaustively); and
// about 2^-100 from 2^51 on (the table), where doubles come within 1e-15
// of a zero and the error is measured, as the accuracy tools measure the
// standard function's, against the amplitude max |Cl2| = Cl2(pi/3) =
// 1.0149 (faithful to it; in ulp of the value, the search's nearest points
// to a zero lose up to 6 ulp at 1.24e308, a value of 1.0e-15).
//
// lobachevsky(x) = L(x) = -(integral from 0 to x of ln|cos u| du), every
// finite x. With v = |x|, by piece:
//   zero           v < 2^-359: 0 (v^3/6 < 2^-1080).
//   leading term   v < 2^-30: v^3/6, below 2^-250 formed at v 2^64 and
//                  scaled back with one rounding (subnormal below 2^-340),
//                  above at v (the same bits).
//   v s R(s)       v <= pi/4 (rounded down): s = (2v)^2, L = v s R(s).
//   reduced        v <= 2^62: v = q pi/2 + r, u = 2r: L(v) = (v - r) ln 2 +
//                  r f, f = 1 + ln 2 + s P(s) - ln|u| (about 0) for an odd q,
//                  s R(s) (about pi) for an even one, from L(x) = x ln 2 -
//                  Cl2(pi - 2x)/2; about pi/2, v <= 2.3561944901923444 (3pi/4
//                  rounded), gives its bits with q = 1 known before the
//                  normalisation.
//   v ln 2         finite v > 2^62: L - v ln 2 = -Cl2(pi - 2v)/2 is at most
//                  0.51, below 2^-8 of the result's unit in the last place.
//   NaN gives NaN; +-inf the report.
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
//            of it); +-inf gives +-inf. The scalar function tests t > 2^62
//            first.
//   8        NaN: the scalar function (NaN).
// Every polynomial has c0, c1, c2 double-doubles.
//
// Accuracy: the largest error found by tools/precise/search.py (every
// range's ends approached from both sides, random points per range,
// refinement around the worst; for clausen also the doubles nearest to
// multiples of pi, and both sides of the bounds where a piece changes its
// way to the same value: 2^-800 for clausen, 2^-250 and 3pi/4 for
// lobachevsky); the worst points and their neighbours are
// tests/data/precise/NAME.csv:
//   clausen, 716,417 points, 100,000 random per range (ulp of the value;
//   from 2^51 on of max(|Cl2|, 1.0149)):
//     x(1 - ln x) [0, 2^-30)       0.5000 at 9.175814946951483e-193
//     about 0 [2^-30, pi/2]        0.5000 at 1.0599801382302505
//     about pi (pi/2, 3pi/2]       0.5001 at 1.850471474940778
//     reduced (3pi/2, 1e4]         0.5000 at 7947.222881625618
//     reduced (1e4, 2^51)          0.5000 at 347213.5012298483
//     table [2^51, 1e100]          0.4997 at 8.366922965540526e+99
//     table (1e100, max]           0.5000 at 1.2362760820268547e+306
//   lobachevsky, 714,391 points, 100,000 random per range (ulp of the value):
//     zero [0, 2^-359)             0.0208 at 8.515919680016301e-109
//     leading term [2^-359, 2^-30) 0.5003 at 8.343405246738835e-10
//     v s R(s) [2^-30, pi/4]       0.5002 at 0.6767000821168334
//     reduced (pi/4, pi/2]         0.5000 at 1.4807220320926895
//     reduced (pi/2, 100]          0.5000 at 6.009142404352742
//     reduced (100, 2^62]          0.5000 at 2061560.2190784933
//     v ln 2 (2^62, max]           0.5000 at 1.0675148424415567e+308
//   arctan_int, 816,194 points, 100,000 random per range:
//     leading term              0.0009 at 9.313225746154785e-10 (100,990 points)
//     t g(t) (2^-30 .. 0.5]     0.5032 at 0.4703480070078642 (102,969 points)
//     t g(t) (0.5 .. 0.75]      0.5000 at 0.6469630818011702 (102,043 points)
//     t g(t) (0.75 .. 1]        0.5000 at 0.8524065261061471 (102,046 points)
//     log + g(1/t) (1 .. 4/3]   0.5000 at 1.0034272053390045 (102,057 points)
//     log + g(1/t) (4/3 .. 2)   0.5000 at 1.3508459112159732 (102,044 points)
//     log + g(1/t) [2 .. 2^62)  0.5000 at 3.157056661703193e+18 (102,061 points)
//     logarithm [2^62 .. inf]   0.5000 at 2.409202248379702e+293 (101,984 points)
//
// Errors, as the standard functions (arctan_int rejects nothing):
//   condition          report                                  returns
//   x = +-inf          "CLAUSEN - Warning!" / "  Argument      0.0
//                      magnitude too large for accurate
//                      computation."
//   x = +-inf          "LOBACHEVSKY - Fatal error!" /          0.0
//                      "  Argument magnitude too large."
//   x is NaN           none                                    NaN
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/clausen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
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
// with the caller's constant c0 for each. In rounded_form each lane takes its
// own form (about_zero: the parity of its quadrant); the polynomials run as one
// (of the same layout): in a vector each step takes the coefficient of the
// lane's form, so that a vector whose lanes mix the forms runs one chain,
// not two; the logarithm runs where some lane needs it.
struct ClausenForms {
    static constexpr int kTerms = 19;  // each table: 3 double-doubles, 16 doubles

    // P(s) or R(s), c their coefficients: a long tail of doubles, by
    // Estrin's halves
    template <class C, class T>
    static DD<T> series(C c, DD<T> s) {
        return poly_dd<kTerms, 3, DDSum::halves_fast_first>(c, s);
    }
    // plus(w f) rounded, f each lane's factor (about_zero: the parity of
    // its quadrant), plus the caller's further terms. ln|u| = ln|u.hi| +
    // u.lo/u.hi to 2^-104: its second part is taken into c0 + s P(s), and
    // w ln|u.hi| is subtracted last, so that the chain after the logarithm
    // (what a scalar call waits for) is one product and one sum. The lanes
    // about pi take the logarithm of 1 (their u.hi may be 0: Cl2(pi)).
    template <class M, class T, class Plus>
    MORVAX7_PRECISE_INLINE static T rounded_form(M about_zero, DD<T> u, DD<T> c0_zero, DD<T> c0_pi, DD<T> w,
                                                 Plus plus) {
        using namespace precise_data;
        const DD<T> uu = two_prod(u.hi, u.hi);
        const DD<T> s = fast_two_sum(uu.hi, uu.lo + (u.hi + u.hi) * u.lo);
        DD<T> g = dd_add(dd_where(about_zero, c0_zero, c0_pi),
                         dd_mul(s, series(either(about_zero, kClausenAboutZero, kClausenAboutPi), s)));
        if (!any(about_zero)) {
            return rounded(plus(dd_mul(w, g)));
        }
        const T a = where(about_zero, u.hi, T(1.0));
        g = dd_add(g, -where(about_zero, u.lo / a, T(0.0)));
        const DD<T> y = plus(dd_mul(w, g));
        return rounded(dd_where(about_zero, dd_sub(y, dd_mul(w, log_dd(absolute(a)))), y));
    }
    // The factor about 0 of every lane for a remainder u > 0 that is a
    // double.
    template <class T>
    static DD<T> about_zero(T u, DD<T> c0) {
        const DD<T> s = two_prod(u, u);
        const DD<T> f = dd_add(c0, dd_mul(s, series(precise_data::kClausenAboutZero, s)));
        return dd_sub(f, log_dd(u));
    }
};

struct PreciseClausen {
    static constexpr double tiny_end = 0x1p-30;
    // the largest v whose v/2 rounds to no multiple of pi/2 (pi/2
    // rounded), and to the first one (3pi/2 rounded, less an ulp)
    static constexpr double about_zero_end = 1.5707963267948966;
    static constexpr double about_pi_end = 4.712388980384689;

    // Cl2(v) from v/2 = q pi/2 + r: v = q pi + u with u = 2r, and Cl2(v) =
    // Cl2(u) for an even q, Cl2(pi + u) = -Cl2(pi - u) for an odd one
    template <class T>
    MORVAX7_PRECISE_INLINE static T reduced(Quadrant<T> a) {
        using namespace precise_data;
        const DD<T> u = {a.r.hi * 2.0, a.r.lo * 2.0};
        return ClausenForms::rounded_form(quadrant_parity(a.q) < 0.5, u, dd_constant<T>(1.0, 0.0),
                                          dd_constant<T>(-kLn2Hi, -kLn2Lo), u, [](DD<T> y) { return y; });
    }
    // v on class C
    template <int C, class T>
    static T magnitude(T v) {
        if constexpr (C == 0) {
            // v (1 - ln v): the next term, v^3/72, is below 2^-70 of it;
            // where some v is below 2^-800, at v 2^128 (the product's error
            // term within range) and scaled back with one rounding
            // (subnormal results for subnormal v; v = 0 takes the logarithm
            // of 1 and gives v); above, the product's terms that could
            // underflow are below half an ulp of the others at either
            // scale, so that the product at v itself has the same bits
            const DD<T> f = dd_sub(dd_constant<T>(1.0, 0.0), log_dd(where(v > 0.0, v, T(1.0))));
            if (!any(v < 0x1p-800)) {
                return rounded(dd_mul(f, v));
            }
            return scale_round(dd_mul(f, v * 0x1p128), T(-128.0));
        } else if constexpr (C == 1) {
            // q = 0 and u = v: no reduction
            return rounded(dd_mul(ClausenForms::about_zero(v, dd_constant<T>(1.0, 0.0)), v));
        } else if constexpr (C == 2) {
            // q = 1 before the normalisation
            return reduced(normalise(reduce_near_once(v * 0.5)));
        } else {
            return reduced(reduce_phase(v * 0.5));
        }
    }
};

constexpr auto precise_clausen_method = method<Symmetry::odd>(
    "CLAUSEN", nan_returned,
    rejections(reject(above(std::numeric_limits<double>::max()), MORVAX7_WARNING,
                      "  Argument magnitude too large for accurate computation.", 0.0),
               reject(below(-std::numeric_limits<double>::max()), MORVAX7_WARNING,
                      "  Argument magnitude too large for accurate computation.", 0.0)),
    pieces(piece("v (1 - ln v)", below(PreciseClausen::tiny_end), [](auto v) { return PreciseClausen::magnitude<0>(v); },
                 no_series()),
           piece("about 0", upto(PreciseClausen::about_zero_end),
                 [](auto v) { return PreciseClausen::magnitude<1>(v); }, no_series()),
           piece("about pi", upto(PreciseClausen::about_pi_end),
                 [](auto v) { return PreciseClausen::magnitude<2>(v); }, no_series()),
           piece("reduced by pi/2", upto(std::numeric_limits<double>::max()),
                 [](auto v) { return PreciseClausen::magnitude<3>(v); }, no_series())),
    nothing_beyond());
MORVAX7_PRECISE_METHOD_KERNEL(clausen)

struct PreciseLobachevsky {
    static constexpr double zero_end = 0x1p-359;
    static constexpr double tiny_end = 0x1p-30;
    static constexpr double quarter_pi = 0.7853981633974483;  // pi/4 rounded down: 2v <= pi/2
    // the largest v nearest to the first multiple of pi/2 (3pi/4 rounded)
    static constexpr double about_half_pi_end = 2.3561944901923444;
    static constexpr double reduced_end = 0x1p62;

    // From v = q pi/2 + r, u = 2r, and L(x) = x ln 2 - Cl2(pi - 2x)/2:
    // L(v) = (v - r) ln 2 + r f, f the factor of the form about 0 (c0 =
    // 1 + ln 2) for an odd q, about pi (c0 = 0) for an even one
    template <class T>
    MORVAX7_PRECISE_INLINE static T reduced(T v, Quadrant<T> a) {
        using namespace precise_data;
        const DD<T> u = {a.r.hi * 2.0, a.r.lo * 2.0};
        const DD<T> m_ln2 = dd_mul(dd_add(dd_neg(a.r), v), dd_constant<T>(kLn2Hi, kLn2Lo));
        return ClausenForms::rounded_form(quadrant_parity(a.q) > 0.5, u,
                                          dd_constant<T>(kOnePlusLn2Hi, kOnePlusLn2Lo), dd_constant<T>(0.0, 0.0),
                                          a.r, [m_ln2](DD<T> y) { return dd_add(m_ln2, y); });
    }
    // v on class C
    template <int C, class T>
    static T magnitude(T v) {
        using namespace precise_data;
        if constexpr (C == 0) {
            return T(0.0);
        } else if constexpr (C == 1) {
            // at v 2^64 and scaled back with one rounding where some v is
            // below 2^-250; above, every term of the products at v itself
            // is normal (or 0): the same bits
            const DD<T> sixth = dd_constant<T>(kSixthHi, kSixthLo);
            if (!any(v < 0x1p-250)) {
                return rounded(dd_mul(power_dd<3>(v), sixth));
            }
            return scale_round(dd_mul(power_dd<3>(v * 0x1p64), sixth), T(-192.0));
        } else if constexpr (C == 2) {
            // L(v) = v s R(s), s = (2v)^2 (exact)
            const DD<T> s0 = two_prod(v, v);
            const DD<T> s = {s0.hi * 4.0, s0.lo * 4.0};
            const DD<T> w = ClausenForms::series(kClausenAboutPi, s);
            return rounded(dd_mul(dd_mul(s, w), v));
        } else if constexpr (C == 3) {
            // q = 1 before the normalisation
            return reduced(v, normalise(reduce_near_once(v)));
        } else if constexpr (C == 4) {
            return reduced(v, reduce_phase(v));
        } else {
            // v ln 2 at v 2^-64 (the product's error term within range), scaled back exactly
            return rounded(dd_mul(dd_constant<T>(kLn2Hi, kLn2Lo), v * 0x1p-64)) * 0x1p64;
        }
    }
};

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
           piece("v s R(s)", upto(PreciseLobachevsky::quarter_pi),
                 [](auto v) { return PreciseLobachevsky::magnitude<2>(v); }, no_series()),
           piece("about pi/2", upto(PreciseLobachevsky::about_half_pi_end),
                 [](auto v) { return PreciseLobachevsky::magnitude<3>(v); }, no_series()),
           piece("reduced by pi/2", upto(PreciseLobachevsky::reduced_end),
                 [](auto v) { return PreciseLobachevsky::magnitude<4>(v); }, no_series())),
    otherwise("v ln 2", [](auto v) { return PreciseLobachevsky::magnitude<5>(v); }));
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
    otherwise("(pi/2) ln t", [](auto t) { return PreciseArctanInt::magnitude<7>(t); }),
    tested_first(above(PreciseArctanInt::log_end)));
MORVAX7_PRECISE_METHOD_KERNEL(arctan_int)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(clausen)
MORVAX7_PRECISE_METHOD_FUNCTION(arctan_int)
MORVAX7_PRECISE_METHOD_FUNCTION(lobachevsky)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
