// Precise Debye functions D1 to D4,
//   D_n(x) = (n/x^n) * integral from 0 to x of t^n/(e^t - 1) dt,
// faithfully rounded for every x >= 0 (tools/precise/gen_debye.py fits the
// coefficients, src/precise/debye_coefficients.inc holds them).
//
// Method, by range of x (the array kernel's classes):
//   0 .. 7   [0, 1/2], (1/2, 1], ..., (7/2, 4]: a polynomial of degree 10
//            in t = x - centre (centre i/2 + 1/4), its c0 and c1
//            double-doubles.
//   8, 9     (4, 8] and (8, x1]: n/x^n * (n! zeta(n+1) - e^-x W), W =
//            P_n(x, 1) + sum over k = 2 .. M of e^-(k-1)x P_n(x, k), with
//            P_n(x, k) = sum_i n!/(n-i)! x^(n-i)/k^(i+1): e^-x, P_n(x, 1),
//            the products, the difference and the quotient by x^n in
//            double-double; M = 11, and 5 or 6 above 8 (the truncation is
//            below 2^-66 of the result).
//   10       (x1, x2]: the same with the first term only, e^-x rounded.
//   11       (x2, x3]: n n! zeta(n+1)/y^n, y = x 2^-s (s = 512/n rounded
//            down), y^n a double-double, one division, scaled back by
//            2^-(n s) exactly: y^n, the quotient and their error terms are
//            normal numbers, and x3 is the largest x whose result is.
//   12       (x3, x4]: the same quotient rounded once into the subnormals.
//   13       x > x4 and +inf: 0, the true value being below half the least
//            subnormal number.
//   x1 = 24, 25.5, 27, 28; x2 = 49.5, 53, 56.5, 59; x3 = 7.39e307,
//   1.47e154, 9.57e102, 2.59e77; x4 = the largest double (D1), 1.40e162,
//   1.99e108, 2.52e81. The scalar function tests x > x2 first.
//   14       NaN and x < 0: the scalar function (the report).
//
// Accuracy: the largest error found by tools/precise/search.py, in ulp of
// the true value (of 2^-1074 below the normal numbers): per range, 10^5
// random points, both sides of every end, refinement around the worst.
//   range          D1      D2      D3      D4
//   [0, 1/2]       0.5016  0.5030  0.5036  0.5025
//   (1/2, 1]       0.5011  0.5040  0.5036  0.5041
//   (1, 3/2]       0.5009  0.5034  0.5046  0.5031
//   (3/2, 2]       0.5015  0.5034  0.5078  0.5076
//   (2, 5/2]       0.5020  0.5042  0.5057  0.5071
//   (5/2, 3]       0.5031  0.5025  0.5031  0.5062
//   (3, 7/2]       0.5027  0.5035  0.5065  0.5074
//   (7/2, 4]       0.5009  0.5081  0.5074  0.5050
//   series to 8    0.5000  0.5020  0.5034  0.5083
//   series to x1   0.5000  0.5000  0.5000  0.5000
//   one term       0.5000  0.5000  0.5000  0.5000
//   limit          0.5000  0.5000  0.5000  0.5000
//   subnormal      0.5000  0.5000  0.5000  0.5000
//   zero           -       0.5000  0.5000  0.5000
//   debye1: 0.5031 ulp at x = 2.973897963393098, 1326591 points searched
//   debye2: 0.5081 ulp at x = 3.9909578814553544, 1429080 points searched
//   debye3: 0.5078 ulp at x = 1.997356217866868, 1432056 points searched
//   debye4: 0.5083 ulp at x = 4.602690717968967, 1428406 points searched
// The worst points and their neighbours are tests/data/precise/debyeN.csv.
//
// Speed against the standard functions (tools/precise/speed.py, 2^20
// arguments per range, on a loaded machine: ratios of time): scalar 0.13
// to 1.2 up to x2 (0.13 to 0.5 on the two series ranges, where the
// standard sums up to 177 terms); 0.7 to 1.8 on the limit, where the
// standard function is one division; 1.2 to 1.7 where the result is 0,
// mostly the dispatched call; about 2 (D1) and 4.5 (D2 to D4, where the
// standard's 3 to 6 ns give up to 5e15 ulp) on the subnormal limit. Array
// 0.12 to 0.85 up to x2, 0.53 to 0.81 on the limit, 0.5 to 1.7 on the
// subnormal limit, 0.3 to 0.7 for the zeros; geometric mean over the
// ranges 0.45 to 0.56.
//
// Errors, as the standard functions:
//   condition   report                                          returns
//   x < 0       "DEBYEn - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                            NaN
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/debye.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/core-inl.h"

#ifndef MORVAX7_PRECISE_DEBYE_DATA
#define MORVAX7_PRECISE_DEBYE_DATA

#include <limits>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/debye_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_DEBYE_DATA

MORVAX7_TARGET_BEGIN

// D_n's ranges.
template <int N>
struct PreciseDebye {
    static constexpr double series_end = precise_data::kDebyeEnds[5 * (N - 1)];
    static constexpr double second_series_end = precise_data::kDebyeEnds[5 * (N - 1) + 1];
    static constexpr double one_term_end = precise_data::kDebyeEnds[5 * (N - 1) + 2];
    static constexpr double limit_end = precise_data::kDebyeEnds[5 * (N - 1) + 3];
    static constexpr double subnormal_limit_end = precise_data::kDebyeEnds[5 * (N - 1) + 4];
    static constexpr int series_terms = precise_data::kDebyeTerms[2 * (N - 1)];
    static constexpr int second_series_terms = precise_data::kDebyeTerms[2 * (N - 1) + 1];

    template <class T>
    static T piece(int i, T x) {
        using namespace precise_data;
        const double* c = kDebyePieces[8 * (N - 1) + i];
        // x - centre is exact but below 1/8, where its rounding is kept
        return rounded(poly_dd<kDebyeDegree + 1, 2>(c, two_sum(x, T(-kDebyeCentre[i]))));
    }

    // P_n(x, k) in double, from its coefficients of x^n down.
    template <class T>
    static T tail_term(int k, T x) {
        const double* c = precise_data::kDebyeTail + 5 * ((precise_data::kDebyeMostTerms + 1) * (N - 1) + k);
        T p = T(c[0]);
        for (int i = 1; i <= N; ++i) {
            p = p * x + c[i];
        }
        return p;
    }

    // P_n(x, 1) = x^n + n x^(n-1) + ... + n!, in double-double.
    template <class T>
    static DD<T> first_tail_term(T x) {
        const double* c = precise_data::kDebyeTail + 5 * ((precise_data::kDebyeMostTerms + 1) * (N - 1) + 1);
        DD<T> p = two_sum(x, T(c[1]));
        for (int i = 2; i <= N; ++i) {
            p = dd_add(dd_mul(p, x), T(c[i]));
        }
        return p;
    }

    // n! zeta(n+1) and n n! zeta(n+1).
    template <class T>
    static DD<T> zeta() {
        return dd_constant<T>(precise_data::kDebyeZeta[2 * (N - 1)], precise_data::kDebyeZeta[2 * (N - 1) + 1]);
    }
    template <class T>
    static DD<T> limit_constant() {
        return dd_constant<T>(precise_data::kDebyeLimit[2 * (N - 1)], precise_data::kDebyeLimit[2 * (N - 1) + 1]);
    }

    // n * numerator / x^n, rounded.
    template <class T>
    static T over_power(DD<T> numerator, T x) {
        if constexpr (N == 1) {
            return rounded_quotient(numerator, x);
        } else {
            return rounded_quotient(dd_mul(numerator, T(N)), power_dd<N>(x));
        }
    }

    template <int M, class T>
    static T series(T x) {
        const DD<T> q = exp_dd(-x);
        T s = tail_term(M, x);
        for (int k = M - 1; k >= 2; --k) {
            s = s * q.hi + tail_term(k, x);
        }
        const DD<T> w = dd_add(first_tail_term(x), q.hi * s);
        return over_power(dd_sub(zeta<T>(), dd_mul(q, w)), x);
    }

    template <class T>
    static T one_term(T x) {
        const T t = exp_d(-x) * tail_term(1, x);
        return over_power(dd_add(zeta<T>(), -t), x);
    }

    // x 2^-s, s = 512/n rounded down, whose n-th power and n n! zeta(n+1)
    // over it are normal numbers from x2 to x4, products and quotients
    // exact in the range of their error terms: y^n = x^n 2^-(n s) exactly.
    static constexpr int scale = 512 / N;
    static constexpr double power_of_half(int k) {
        double p = 1.0;
        for (int i = 0; i < k; ++i) {
            p *= 0.5;
        }
        return p;
    }
    static constexpr double down = power_of_half(scale);
    static constexpr double back = power_of_half(N * scale);
    template <class T>
    static auto scaled_power(T x) {
        if constexpr (N == 1) {
            return x * down;
        } else {
            return power_dd<N>(x * down);
        }
    }

    // n n! zeta(n+1)/y^n rounded, scaled back exactly (the result normal).
    template <class T>
    static T limit(T x) {
        return rounded_quotient(limit_constant<T>(), scaled_power(x)) * back;
    }

    // The same scaled back and rounded once into the subnormals.
    template <class T>
    static T subnormal_limit(T x) {
        return round_subnormal(dd_div(limit_constant<T>(), scaled_power(x)), T(-double(N * scale)));
    }
};

// The piece (i/2, (i+1)/2] of [0, 4] holding v, [0, 1/2] for i = 0.
inline int debye_piece(double v) {
    const double u = v + v;
    int i = static_cast<int>(u);
    if (i > 0 && u == i) {
        --i;
    }
    return i;
}

// D_n's method: NaN gives NaN, x < 0 is rejected, then the ranges in order;
// 0 beyond the scaled limit (and at +inf). Beyond the one-term range the
// scalar function goes to the limits first.
template <int N>
constexpr auto precise_debye_method(const char* name) {
    using R = PreciseDebye<N>;
    return method<Symmetry::none>(
        name, nan_first(std::numeric_limits<double>::quiet_NaN()),
        rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        pieces(piece("polynomial pieces", upto(4.0), [](auto x, auto i) { return R::piece(i, x); }, no_series(),
                     ranges_at({0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}, debye_piece)),
               piece("series to 8", upto(R::series_end),
                     [](auto x) { return R::template series<R::series_terms>(x); }, no_series()),
               piece("series to x1", upto(R::second_series_end),
                     [](auto x) { return R::template series<R::second_series_terms>(x); }, no_series()),
               piece("one term", upto(R::one_term_end), [](auto x) { return R::one_term(x); },
                     no_series()),
               piece("limit", upto(R::limit_end), [](auto x) { return R::limit(x); }, no_series()),
               piece("subnormal limit", upto(R::subnormal_limit_end), [](auto x) { return R::subnormal_limit(x); },
                     no_series())),
        otherwise("zero", [](auto) { return 0.0; }),
        // the limits' few operations would otherwise wait for six tests
        tested_first(above(R::one_term_end)));
}

constexpr auto precise_debye1_method = precise_debye_method<1>("DEBYE1");
constexpr auto precise_debye2_method = precise_debye_method<2>("DEBYE2");
constexpr auto precise_debye3_method = precise_debye_method<3>("DEBYE3");
constexpr auto precise_debye4_method = precise_debye_method<4>("DEBYE4");
MORVAX7_PRECISE_METHOD_KERNEL(debye1)
MORVAX7_PRECISE_METHOD_KERNEL(debye2)
MORVAX7_PRECISE_METHOD_KERNEL(debye3)
MORVAX7_PRECISE_METHOD_KERNEL(debye4)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(debye1)
MORVAX7_PRECISE_METHOD_FUNCTION(debye2)
MORVAX7_PRECISE_METHOD_FUNCTION(debye3)
MORVAX7_PRECISE_METHOD_FUNCTION(debye4)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
