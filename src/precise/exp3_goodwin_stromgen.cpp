// Precise exponential, Goodwin-Staton and Stromgren integrals, faithfully
// rounded over their domains; tools/precise/gen_exp3_goodwin_stromgen.py fits them
// (src/precise/exp3_goodwin_stromgen_coefficients.inc holds the data).
//
// exp3_int(x) = integral from 0 to x of exp(-t^3) dt = x G(x^3), G entire.
// Method, by range of x (the array kernel's classes):
//   0        x < 2^-20: x (the next term, x^4/4, is below 2^-62 of it).
//   1        x <= 1: x G(s), G a polynomial of degree 18 in s = x^3 (a
//            double-double, x^3 moves G by up to a third as much).
//   2 .. 6   (k/2, (k+1)/2], k = 2 .. 6: x g(x), g = exp3_int/x a
//            polynomial of degree 18 in t = x - (k/2 + 1/4) (exact).
//   7        x > 3.5 and +inf: Gamma(4/3) rounded, the tail
//            Gamma(1/3, x^3)/3 being below 2^-66 of it; tested first by
//            the scalar function.
//   8        NaN and x < 0: the scalar function (the report).
// Every polynomial has c0, c1, c2 double-doubles (limit_minus_tail-inl.h's
// poly_dd); the product with x is formed in double-double and rounded once.
//
// goodwin(x) = integral from 0 to infinity of exp(-t^2)/(t + x) dt, x > 0,
//   = e^(-x^2) ((pi/2) erfi(x) - Ei(x^2)/2) = S(x) - e^(-x^2) ln x, S entire.
// Method, by range of x (the array kernel's classes):
//   0 .. 7   (0, 2]: S(x) - e^(-x^2) ln x, S a polynomial in t = x - centre
//            on [0, 1/4] (centre 0) and (k/4, (k+1)/4] (centre k/4 + 1/8);
//            e^(-x^2) and ln x in double-double (the logarithm carries the
//            result down to the smallest x: -gamma/2 - ln x).
//   8 .. 13  (2, 3], (3, 4], (4, 6], (6, 8], (8, 12], (12, 16]: (x goodwin)/x,
//            x goodwin a polynomial in t = x - centre (the middle, exact).
//   14       (16, 2^62]: H(u) u, H = x goodwin a polynomial in u = 1/x (a
//            double-double) on [0, 1/16].
//   15       (2^62, x_n]: (sqrt(pi)/2)/x, x_n = 3.98e307 the largest x with
//            a normal result, as (sqrt(pi)/2)/(x 2^-512) rounded and scaled
//            back exactly (the quotient and its error terms normal).
//   16       x > x_n and +inf: the same quotient rounded once into the
//            subnormals; 0 at +inf.
//   17       NaN and x <= 0: the scalar function (the report).
// The scalar function tests x > 2^62 first.
// All of degree 18, c0, c1, c2 double-doubles.
//
// stromgen(x) = (15/(4 pi^4)) integral from 0 to x of t^7 e^(2t)/(e^t - 1)^3 dt.
// Method: = (15/(4 pi^4)) integral from 0 to x of t^7 e^(2t)/(e^t - 1)^3 dt,
// with e^(2t)/(e^t - 1)^3 = sum over k >= 1 of k(k+1)/2 e^(-kt), as
// limit_minus_tail-inl.h describes, with w_k = k(k+1)/2, C = 15/(4 pi^4),
// p = 5, c0 = 3/(4 pi^4) and the limit C 7! (zeta(6) + zeta(7))/2 =
// 196.51956920868988...: pieces up to 6, one tail term from 31, the limit
// above 67.
//
// Accuracy: the largest error found by tools/precise/search.py (ulp of the
// true value; every range's ends approached from both sides, 100,000 random
// points per range, refinement around the worst; stromgen's search kept
// the worst points of an earlier one with 10,000 per range); the worst
// points and their neighbours are
// tests/data/precise/NAME.csv:
//   exp3_int (818,672 points):
//     leading term                   0.0020 at 9.5367431640625e-07 (101,009 points)
//     series in x^3 (2^-20 .. 1]     0.5069 at 0.9411988744849835 (102,950 points)
//     poly (1 .. 1.5]                0.5051 at 1.4706505029301256 (102,043 points)
//     poly (1.5 .. 2]                0.5013 at 1.978939249630728 (102,121 points)
//     poly (2 .. 2.5]                0.5010 at 2.4780662584936093 (103,840 points)
//     poly (2.5 .. 3]                0.5007 at 2.520213069373426 (102,739 points)
//     poly (3 .. 3.5]                0.5004 at 3.0060415438866928 (102,786 points)
//     limit (3.5 .. inf]             0.4612 at 3.500000000000008 (101,184 points)
//   goodwin (1,734,798 points):
//     S - e^-x^2 ln x (0 .. 0.25]    0.5149 at 0.24999999994179234 (101,985 points)
//     S - e^-x^2 ln x (0.25 .. 0.5]  0.5002 at 0.4765590440386778 (102,131 points)
//     S - e^-x^2 ln x (0.5 .. 0.75]  0.5004 at 0.7407033525432033 (102,055 points)
//     S - e^-x^2 ln x (0.75 .. 1]    0.5016 at 0.7620290105526892 (102,087 points)
//     S - e^-x^2 ln x (1 .. 1.25]    0.5008 at 1.0091754215697608 (102,012 points)
//     S - e^-x^2 ln x (1.25 .. 1.5]  0.5005 at 1.4911572256868704 (102,077 points)
//     S - e^-x^2 ln x (1.5 .. 1.75]  0.5001 at 1.5194103347406716 (102,020 points)
//     S - e^-x^2 ln x (1.75 .. 2]    0.5000 at 1.9975121849191542 (102,049 points)
//     x goodwin (2 .. 3]             0.5009 at 2.001058378573817 (102,047 points)
//     x goodwin (3 .. 4]             0.5000 at 3.0263847611120447 (102,072 points)
//     x goodwin (4 .. 6]             0.5003 at 4.032238301947038 (102,059 points)
//     x goodwin (6 .. 8]             0.5001 at 6.059067698925791 (102,052 points)
//     x goodwin (8 .. 12]            0.5001 at 11.51653906019023 (102,051 points)
//     x goodwin (12 .. 16]           0.5000 at 12.103792077271137 (102,044 points)
//     H(1/x) (16 .. 2^62]            0.5000 at 2.3185785389068785e+18 (102,045 points)
//     (sqrt(pi)/2)/x (2^62 .. x_n]   0.5000 at 5.855170676012865e+286 (102,044 points)
//     subnormal (x_n .. inf]         0.5000 at 6.782719244676126e+307 (101,968 points)
//   stromgen (1,431,718 points):
//     leading term                   0.5001 at 3.8939349966306154e-20 (102,060 points)
//     poly (0 .. 0.5]                0.5015 at 0.47054345086524213 (102,053 points)
//     poly (0.5 .. 1]                0.5000 at 0.5291086772822268 (102,123 points)
//     poly (1 .. 2]                  0.5012 at 1.0445841004587266 (102,084 points)
//     poly (2 .. 3]                  0.5003 at 2.8773203263560747 (102,064 points)
//     poly (3 .. 4]                  0.5008 at 3.0321301189528946 (102,091 points)
//     poly (4 .. 5]                  0.5005 at 4.011957601678363 (102,102 points)
//     poly (5 .. 6]                  0.5009 at 5.010540249911798 (102,056 points)
//     8 tail terms (6 .. 8]          0.5119 at 6.135055306158177 (102,068 points)
//     6 tail terms (8 .. 12]         0.5002 at 8.11136952948955 (102,079 points)
//     4 tail terms (12 .. 20]        0.5000 at 16.566471835847636 (102,075 points)
//     2 tail terms (20 .. 31]        0.5000 at 29.714390759705964 (102,038 points)
//     one tail term (31 .. 67]       0.5000 at 57.52212948179266 (105,884 points)
//     limit (67 .. inf]              0.1656 at 67.00000000000026 (100,941 points)
//
// Errors, as the standard functions:
//   condition   report                                            returns
//   x < 0       "EXP3_INT - Fatal error!" / "  Argument X < 0."   0.0
//   x <= 0      "GOODWIN - Fatal error!" / "  Argument X <= 0."   0.0
//               "STROMGEN - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                              NaN
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/exp3_goodwin_stromgen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "precise/limit_minus_tail-inl.h"

#ifndef MORVAX7_PRECISE_EXP3_GOODWIN_STROMGEN_DATA
#define MORVAX7_PRECISE_EXP3_GOODWIN_STROMGEN_DATA

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/exp3_goodwin_stromgen_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_EXP3_GOODWIN_STROMGEN_DATA

MORVAX7_TARGET_BEGIN

struct PreciseExp3 {
    static constexpr double tiny_end = 0x1p-20;
    static constexpr double limit_end = 3.5;
    static constexpr int kCoefficients = 19;

    template <class T>
    static T series(T x) {
        const DD<T> g = poly_dd<kCoefficients, 3>(precise_data::kExp3Pieces[0], power_dd<3>(x));
        return rounded(dd_mul(g, x));
    }
    // piece i = 1 .. 5, (i/2 + 1/2, i/2 + 1]
    template <class T>
    static T piece(int i, T x) {
        const DD<T> g = poly_dd<kCoefficients, 3>(precise_data::kExp3Pieces[i], x - (0.5 * i + 0.75));
        return rounded(dd_mul(g, x));
    }
    // The piece (k/2, (k+1)/2] of (1, 3.5] holding x, as k - 2.
    static int piece_index(double x) {
        const double u = x + x;
        int k = static_cast<int>(u);
        if (u == k) {
            --k;
        }
        return k - 2;
    }
};

constexpr auto precise_exp3_int_method = method<Symmetry::none>(
    "EXP3_INT", nan_returned, rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
    pieces(piece("leading term", below(PreciseExp3::tiny_end), [](auto x) { return x; }, no_series()),
           piece("x G(x^3)", upto(1.0), [](auto x) { return PreciseExp3::series(x); }, no_series()),
           piece("x g(x)", upto(PreciseExp3::limit_end),
                 [](auto x, auto i) { return PreciseExp3::piece(i + 1, x); }, no_series(),
                 ranges_at({1.5, 2.0, 2.5, 3.0}, PreciseExp3::piece_index))),
    otherwise("limit", [](auto) { return precise_data::kExp3Limit; }),
    tested_first(above(PreciseExp3::limit_end)));
MORVAX7_PRECISE_METHOD_KERNEL(exp3_int)

struct PreciseGoodwin {
    static constexpr double limit_end = 0x1p62;
    static constexpr int kCoefficients = 19;
    static constexpr double middle_centre[6] = {2.5, 3.5, 5.0, 7.0, 10.0, 14.0};

    // piece i = 0 .. 7 of (0, 2]
    template <class T>
    static T small(int i, T x) {
        const double centre = i == 0 ? 0.0 : 0.25 * i + 0.125;
        const DD<T> s = poly_dd<kCoefficients, 3>(precise_data::kGoodwinPieces[i], x - centre);
        // x^2 exactly, but 0 where it would underflow (e^-x^2 is 1 there)
        const T xs = where(x < 1e-150, T(0.0), x);
        const DD<T> e = exp_dd(dd_neg(two_prod(xs, xs)));
        return rounded(dd_sub(s, dd_mul(e, log_dd(x))));
    }
    // piece i = 0 .. 5 of (2, 16]
    template <class T>
    static T middle(int i, T x) {
        const DD<T> p = poly_dd<kCoefficients, 3>(precise_data::kGoodwinPieces[8 + i], x - middle_centre[i]);
        return rounded(dd_div(p, x));
    }
    template <class T>
    static T large(T x) {
        const DD<T> u = dd_div(dd_constant<T>(1.0, 0.0), x);
        return rounded(dd_mul(poly_dd<kCoefficients, 3>(precise_data::kGoodwinPieces[14], u), u));
    }
    // x 2^-512, whose quotient and its error terms stay normal numbers from
    // 2^62 to the largest double.
    static constexpr double down = 0x1p-512;
    template <class T>
    static T limit(T x) {
        using namespace precise_data;
        const DD<T> c = dd_constant<T>(kGoodwinHalfRootPiHi, kGoodwinHalfRootPiLo);
        return rounded_quotient(c, x * down) * down;
    }
    // The same rounded once into the subnormals; 0 at +inf.
    template <class T>
    static T subnormal_limit(T x) {
        using namespace precise_data;
        const auto finite = x < std::numeric_limits<double>::infinity();
        const DD<T> c = dd_constant<T>(kGoodwinHalfRootPiHi, kGoodwinHalfRootPiLo);
        const T y = where(finite, x, T(std::numeric_limits<double>::max())) * down;
        const T v = round_subnormal(dd_div(c, y), T(-512.0));
        return where(finite, v, T(0.0));
    }
    // The piece (k/4, (k+1)/4] of [0, 2] holding x, [0, 1/4] for k = 0.
    static int small_index(double x) {
        const double u = 4.0 * x;
        int k = static_cast<int>(u);
        if (k > 0 && u == k) {
            --k;
        }
        return k;
    }
};

constexpr auto precise_goodwin_method = method<Symmetry::none>(
    "GOODWIN", nan_returned, rejections(reject(upto(0.0), MORVAX7_FATAL, "  Argument X <= 0.", 0.0)),
    pieces(piece("S(x) - e^(-x^2) ln x", upto(2.0), [](auto x, auto i) { return PreciseGoodwin::small(i, x); },
                 no_series(), ranges_at({0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75}, PreciseGoodwin::small_index)),
           piece("(x goodwin)/x", upto(16.0), [](auto x, auto i) { return PreciseGoodwin::middle(i, x); },
                 no_series(), ranges_at(3.0, 4.0, 6.0, 8.0, 12.0)),
           piece("H(u) u", upto(PreciseGoodwin::limit_end), [](auto x) { return PreciseGoodwin::large(x); },
                 no_series()),
           piece("(sqrt(pi)/2)/x", upto(precise_data::kGoodwinNormalEnd),
                 [](auto x) { return PreciseGoodwin::limit(x); }, no_series())),
    otherwise("(sqrt(pi)/2)/x, subnormal", [](auto x) { return PreciseGoodwin::subnormal_limit(x); }),
    tested_first(above(PreciseGoodwin::limit_end)));
MORVAX7_PRECISE_METHOD_KERNEL(goodwin)

constexpr auto precise_stromgen_method = limit_minus_tail_method<precise_data::kStromgen>("STROMGEN");
MORVAX7_PRECISE_METHOD_KERNEL(stromgen)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(exp3_int)
MORVAX7_PRECISE_METHOD_FUNCTION(goodwin)
MORVAX7_PRECISE_METHOD_FUNCTION(stromgen)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
