// Precise Debye functions D1 to D4,
//   D_n(x) = (n/x^n) * integral from 0 to x of t^n/(e^t - 1) dt,
// faithfully rounded for every x >= 0 (tools/precise/gen_debye.py fits the
// coefficients, src/precise/debye_coefficients.inc holds them).
//
// Method, by range of x (the array kernel's classes):
//   0 .. 7   [0, 1/2], (1/2, 1], ..., (7/2, 4]: a polynomial of degree 10
//            in t = x - centre (exact), its c0 and c1 double-doubles.
//   8, 9     (4, 8] and (8, x1]: n/x^n * (n! zeta(n+1) - e^-x W), W =
//            P_n(x, 1) + sum over k = 2 .. M of e^-(k-1)x P_n(x, k), with
//            P_n(x, k) = sum_i n!/(n-i)! x^(n-i)/k^(i+1): e^-x, P_n(x, 1),
//            the products, the difference and the quotient by x^n in
//            double-double; M = 11, and 5 or 6 above 8 (the truncation is
//            below 2^-66 of the result).
//   10       (x1, x2]: the same with the first term only, e^-x rounded.
//   11       x > x2 and +inf: n n! zeta(n+1)/x^n, formed as (n n! zeta(n+1)
//            / m^n) * 2^(-n e) for x = 2^e m and rounded once, subnormal
//            results (and 0) included.
//   x1 = 24, 25.5, 27, 28 and x2 = 49.5, 53, 56.5, 59 for n = 1 .. 4.
//   12       NaN and x < 0: the scalar function (the report).
//
// Accuracy: the largest error found by tools/precise/search.py, per
// function (ulp of the true value, argument, points searched); the worst
// points are tests/data/precise/debyeN.csv:
//   debye1  see docs/accuracy.md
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
#include "precise/core-inl.h"

#ifndef MORVAX7_PRECISE_DEBYE_DATA
#define MORVAX7_PRECISE_DEBYE_DATA

#include <cmath>
#include <limits>

#include "failure_report.hpp"
#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/debye_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_DEBYE_DATA

MORVAX7_TARGET_BEGIN

// D_n's ranges.
template <int N>
struct PreciseDebye {
    static constexpr double series_end = precise_data::kDebyeEnds[3 * (N - 1)];
    static constexpr double second_series_end = precise_data::kDebyeEnds[3 * (N - 1) + 1];
    static constexpr double one_term_end = precise_data::kDebyeEnds[3 * (N - 1) + 2];
    static constexpr int series_terms = precise_data::kDebyeTerms[2 * (N - 1)];
    static constexpr int second_series_terms = precise_data::kDebyeTerms[2 * (N - 1) + 1];

    template <class T>
    static T piece(int i, T x) {
        using namespace precise_data;
        const double* c = kDebyePieces[8 * (N - 1) + i];
        return rounded(poly_dd2<kDebyeDegree + 1>(c, x - kDebyeCentre[i]));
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

    static DD<double> zeta() {
        return {precise_data::kDebyeZeta[2 * (N - 1)], precise_data::kDebyeZeta[2 * (N - 1) + 1]};
    }

    // n * numerator / x^n, rounded.
    template <class T>
    static T over_power(DD<T> numerator, T x) {
        const DD<T> scaled = N == 1 ? numerator : dd_mul(numerator, T(N));
        if constexpr (N == 1) {
            return rounded(dd_div(scaled, x));
        } else {
            return rounded(dd_div(scaled, power_dd<N>(x)));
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
        const DD<T> z = dd_constant<T>(zeta().hi, zeta().lo);
        return over_power(dd_sub(z, dd_mul(q, w)), x);
    }

    template <class T>
    static T one_term(T x) {
        const T t = exp_d(-x) * tail_term(1, x);
        return over_power(dd_add(dd_constant<T>(zeta().hi, zeta().lo), -t), x);
    }

    // The exponent n*e of x^n can pass the doubles' range: the result is
    // then 0 (clamping n*e at 1100 keeps it 0 and the scaling in range);
    // +inf gives 0.
    template <class T>
    static T limit(T x) {
        const T e = exponent_field(x) - 1023.0;
        const DD<T> z = dd_mul(dd_constant<T>(zeta().hi, zeta().lo), T(N));
        const DD<T> r = dd_div(z, power_dd<N>(significand(x)));
        const T k = e * double(-N);
        const T v = scale_round(r, where(k < -1100.0, T(-1100.0), k));
        return where(x < std::numeric_limits<double>::infinity(), v, T(0.0));
    }

    template <int C, class T>
    static T range(T x) {
        if constexpr (C < 8) {
            return piece(C, x);
        } else if constexpr (C == 8) {
            return series<series_terms>(x);
        } else if constexpr (C == 9) {
            return series<second_series_terms>(x);
        } else if constexpr (C == 10) {
            return one_term(x);
        } else {
            return limit(x);
        }
    }

    static double scalar(double x, const char* name) {
        if (std::isnan(x)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (x < 0.0) {
            detail::failure_report(name, MORVAX7_FATAL, "  Argument X < 0.", x);
            return 0.0;
        }
        if (x <= 4.0) {
            // the piece (i/2, (i+1)/2] holding x, [0, 1/2] for i = 0
            const double u = x + x;
            int i = static_cast<int>(u);
            if (i > 0 && u == i) {
                --i;
            }
            return piece(i, x);
        }
        if (x <= series_end) {
            return range<8>(x);
        }
        if (x <= second_series_end) {
            return range<9>(x);
        }
        if (x <= one_term_end) {
            return range<10>(x);
        }
        return range<11>(x);
    }
};

double precise_debye1_scalar(double x) { return PreciseDebye<1>::scalar(x, "DEBYE1"); }
double precise_debye2_scalar(double x) { return PreciseDebye<2>::scalar(x, "DEBYE2"); }
double precise_debye3_scalar(double x) { return PreciseDebye<3>::scalar(x, "DEBYE3"); }
double precise_debye4_scalar(double x) { return PreciseDebye<4>::scalar(x, "DEBYE4"); }

#if MORVAX7_HAVE_HWY
template <int N, double (*F)(double)>
struct PreciseDebyeKernel {
    using R = PreciseDebye<N>;
    static constexpr int kScalar = 12;

    static Lanes classify(Lanes x) {
        Lanes c = where(x > R::one_term_end, 11.0, kScalar);
        c = where(x <= R::one_term_end, 10.0, c);
        c = where(x <= R::second_series_end, 9.0, c);
        c = where(x <= R::series_end, 8.0, c);
        for (int i = 7; i >= 0; --i) {
            c = where(x <= 0.5 * (i + 1), double(i), c);
        }
        return where(x < 0.0, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        return R::template range<C>(x);
    }
    static double scalar(double x) { return F(x); }
};

MORVAX7_ARRAY_KERNEL(precise_debye1, PreciseDebyeKernel<1, precise_debye1_scalar>)
MORVAX7_ARRAY_KERNEL(precise_debye2, PreciseDebyeKernel<2, precise_debye2_scalar>)
MORVAX7_ARRAY_KERNEL(precise_debye3, PreciseDebyeKernel<3, precise_debye3_scalar>)
MORVAX7_ARRAY_KERNEL(precise_debye4, PreciseDebyeKernel<4, precise_debye4_scalar>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_FORMS(debye1)
MORVAX7_PRECISE_FORMS(debye2)
MORVAX7_PRECISE_FORMS(debye3)
MORVAX7_PRECISE_FORMS(debye4)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
