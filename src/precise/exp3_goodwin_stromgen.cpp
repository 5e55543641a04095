// Precise exponential and Stromgren integrals, faithfully rounded for
// every x >= 0; tools/precise/gen_exp3_goodwin_stromgen.py fits them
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
//            Gamma(1/3, x^3)/3 being below 2^-66 of it.
//   8        NaN and x < 0: the scalar function (the report).
// Every polynomial has c0, c1, c2 double-doubles (limit_minus_tail-inl.h's
// poly_dd3); the product with x is formed in double-double and rounded once.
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
// true value, argument, points searched); the worst points are
// tests/data/precise/NAME.csv: see docs/accuracy.md.
//
// Errors, as the standard functions:
//   condition   report                                            returns
//   x < 0       "EXP3_INT - Fatal error!" / "  Argument X < 0."   0.0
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
        const DD<T> g = poly_dd3<kCoefficients>(precise_data::kExp3Pieces[0], power_dd<3>(x));
        return rounded(dd_mul(g, x));
    }
    // piece i = 1 .. 5, (i/2 + 1/2, i/2 + 1]
    template <class T>
    static T piece(int i, T x) {
        const DD<T> g = poly_dd3<kCoefficients>(precise_data::kExp3Pieces[i], x - (0.5 * i + 0.75));
        return rounded(dd_mul(g, x));
    }
    template <int C, class T>
    static T range(T x) {
        if constexpr (C == 0) {
            return x;
        } else if constexpr (C == 1) {
            return series(x);
        } else if constexpr (C < 7) {
            return piece(C - 1, x);
        } else {
            return T(precise_data::kExp3Limit);
        }
    }
};

double precise_exp3_int_scalar(double x) {
    using R = PreciseExp3;
    if (std::isnan(x)) {
        return x;
    }
    if (x < 0.0) {
        detail::failure_report("EXP3_INT", MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    if (x < R::tiny_end) {
        return x;
    }
    if (x <= 1.0) {
        return R::series(x);
    }
    if (x <= R::limit_end) {
        // the piece (k/2, (k+1)/2] holding x is piece k - 1
        const double u = x + x;
        int k = static_cast<int>(u);
        if (u == k) {
            --k;
        }
        return R::piece(k - 1, x);
    }
    return precise_data::kExp3Limit;
}

double precise_stromgen_scalar(double x) {
    return LimitMinusTailForm<precise_data::kStromgen>::scalar(x, "STROMGEN");
}

#if MORVAX7_HAVE_HWY
struct PreciseExp3Kernel {
    using R = PreciseExp3;
    static constexpr int kScalar = 8;

    static Lanes classify(Lanes x) {
        Lanes c = where(x > R::limit_end, 7.0, double(kScalar));
        for (int k = 6; k >= 2; --k) {
            c = where(x <= 0.5 * (k + 1), double(k), c);
        }
        c = where(x <= 1.0, 1.0, c);
        c = where(x < R::tiny_end, 0.0, c);
        return where(x < 0.0, double(kScalar), c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        return R::range<C>(x);
    }
    static double scalar(double x) { return precise_exp3_int_scalar(x); }
};
MORVAX7_ARRAY_KERNEL(precise_exp3_int, PreciseExp3Kernel)
MORVAX7_ARRAY_KERNEL(precise_stromgen, LimitMinusTailKernel<precise_data::kStromgen, precise_stromgen_scalar>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_FORMS(exp3_int)
MORVAX7_PRECISE_FORMS(stromgen)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
