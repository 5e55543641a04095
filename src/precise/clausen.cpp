// Precise inverse tangent integral,
//   arctan_int(x) = Ti2(x) = integral from 0 to x of arctan(u)/u du,
// faithfully rounded for every x; odd, computed on t = |x| with the sign of
// x restored (-0.0 gives -0.0). tools/precise/gen_clausen.py fits the
// polynomials (src/precise/clausen_coefficients.inc holds them).
//
// Method, by range of t (the array kernel's classes):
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
// true value, argument, points searched); the worst points are
// tests/data/precise/arctan_int.csv: see docs/accuracy.md.
//
// Errors: none, as the standard function; no argument is rejected.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/clausen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "precise/limit_minus_tail-inl.h"

#ifndef MORVAX7_PRECISE_CLAUSEN_DATA
#define MORVAX7_PRECISE_CLAUSEN_DATA

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/clausen_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_CLAUSEN_DATA

MORVAX7_TARGET_BEGIN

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
struct PreciseArctanIntKernel {
    using R = PreciseArctanInt;
    static constexpr int kScalar = 8;

    static Lanes classify(Lanes x) {
        const Lanes t = absolute(x);
        Lanes c = where(t >= R::log_end, 7.0, double(kScalar));
        c = where(t < R::log_end, 6.0, c);
        c = where(t < 2.0, 5.0, c);
        c = where(t <= R::third_end, 4.0, c);
        c = where(t <= 1.0, 3.0, c);
        c = where(t <= 0.75, 2.0, c);
        c = where(t <= 0.5, 1.0, c);
        return where(t < R::tiny_end, 0.0, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        return R::range<C>(x);
    }
    static double scalar(double x) { return precise_arctan_int_scalar(x); }
};
MORVAX7_ARRAY_KERNEL(precise_arctan_int, PreciseArctanIntKernel)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_FORMS(arctan_int)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
