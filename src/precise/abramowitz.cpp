// Precise Abramowitz functions
//   J_n(x) = integral from 0 to infinity of u^n exp(-u^2 - x/u) du, n = 0, 1, 2,
// faithfully rounded for every x >= 0, subnormal results included
// (tools/precise/gen_abramowitz.py fits the coefficients,
// src/precise/abramowitz_coefficients.inc holds them).
//
// Method, by range of x (the array kernel's classes):
//   0      0 <= x <= 2^-60: J_n = p0 + x (p1 + ln x, for J0 only), the first
//          two terms of the series below (the others are below 2^-110 of J_n).
//   1      x <= 0.5: J_n = P_n(x) + (-1)^n x^(n+1) ln(x) Q_n(x^2), the
//          residue series of J_n's Mellin transform, P of degree 16 with its
//          first six coefficients double-doubles (at 0.5 its terms up to x^5
//          exceed 2^-7 of J_n, and P and the logarithm cancel by a factor 2),
//          Q of degree 6, ln x from log_dd.
//   2 .. 7 x <= 1, 2.5, 6.5, 26, 136, 8000: with c = (x/2)^(1/3) (cbrt_dd)
//          and v = 3 c^2, J_n = e^-v c^n g_n(1/v), g_n of degree 16, 15, 14,
//          12, 10, 9 in 1/v - centre, v and 1/v double-doubles and e^-v of
//          the double-double v, so that the exponent is not rounded; on the
//          last range the exponential is e^-(v - 16), with e^-16 in g, and
//          the result is rounded once into the subnormal numbers.
//   8      x > 8000 and +inf: 0.0 (every J_n is below 2^-1082 there).
//   9      x < 0 (the standard function: its report and value) and NaN.
//
// Accuracy: the largest error found by the worst-case search
// (tools/precise/search.py), in ulp of the true value, per range with its
// argument (points searched; the standard function's largest error on the
// same points); the worst points are
// tests/data/precise/abram0.csv, abram1.csv and abram2.csv:
//   abram0: 823630 points searched, largest error 0.5016 ulp at x = 17.050404975777177
//     leading terms [0 .. 8.67362e-19]: 0.5000 at 4.0432422737661593e-19 (105669; standard 0.6712)
//     series (8.67362e-19 .. 0.5]: 0.5000 at 8.890433170326799e-18 (105654; standard 8.83)
//     e^-v c^n g(s) (0.5 .. 1]: 0.5002 at 0.9750805722855338 (102044; standard 15.16)
//     e^-v c^n g(s) (1 .. 2.5]: 0.5001 at 1.0227354309093344 (102039; standard 131.3)
//     e^-v c^n g(s) (2.5 .. 6.5]: 0.5002 at 6.387187965707177 (102063; standard 16.12)
//     e^-v c^n g(s) (6.5 .. 26]: 0.5016 at 17.050404975777177 (102059; standard 49.44)
//     e^-v c^n g(s) (26 .. 136]: 0.5004 at 88.85049383770844 (102059; standard 176.6)
//     e^-v c^n g(s) (136 .. 8000]: 0.5002 at 3940.609947461058 (102043; standard 4.444e+15)
//   abram1: 820097 points searched, largest error 0.5013 ulp at x = 25.043885289588065
//     leading terms [0 .. 8.67362e-19]: 0.0138 at 8.673617379884035e-19 (100988; standard 0.01385)
//     series (8.67362e-19 .. 0.5]: 0.5000 at 5.950574526127654e-16 (106636; standard 5.383)
//     e^-v c^n g(s) (0.5 .. 1]: 0.5004 at 0.5095931761872267 (102080; standard 16.46)
//     e^-v c^n g(s) (1 .. 2.5]: 0.5006 at 2.3810983580811524 (102079; standard 94.16)
//     e^-v c^n g(s) (2.5 .. 6.5]: 0.5001 at 6.341351289423445 (102075; standard 15.92)
//     e^-v c^n g(s) (6.5 .. 26]: 0.5013 at 25.043885289588065 (102075; standard 45.22)
//     e^-v c^n g(s) (26 .. 136]: 0.5002 at 105.88044769268636 (102075; standard 176.5)
//     e^-v c^n g(s) (136 .. 8000]: 0.5000 at 5793.358721051407 (102089; standard 4.503e+15)
//   abram2: 816298 points searched, largest error 0.5006 ulp at x = 22.685842745601455
//     leading terms [0 .. 8.67362e-19]: 0.3531 at 8.673617379884035e-19 (101056; standard 0.3531)
//     series (8.67362e-19 .. 0.5]: 0.5000 at 0.41847479097762896 (102965; standard 7.905)
//     e^-v c^n g(s) (0.5 .. 1]: 0.5002 at 0.9334591597315216 (102044; standard 19.69)
//     e^-v c^n g(s) (1 .. 2.5]: 0.5003 at 1.3742228927392788 (102043; standard 63.42)
//     e^-v c^n g(s) (2.5 .. 6.5]: 0.5002 at 6.478542706868936 (102042; standard 15.89)
//     e^-v c^n g(s) (6.5 .. 26]: 0.5006 at 22.685842745601455 (102044; standard 47.17)
//     e^-v c^n g(s) (26 .. 136]: 0.5002 at 34.79103072764676 (102043; standard 163)
//     e^-v c^n g(s) (136 .. 8000]: 0.5001 at 2522.18840242175 (102061; standard 4.425e+15)
//
// Errors:
//   condition   report                                          returns
//   x < 0       "ABRAMn - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                            NaN (the standard functions
//                                                               report it as x < 0)
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/abramowitz.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/core-inl.h"

#ifndef MORVAX7_PRECISE_ABRAMOWITZ_DATA
#define MORVAX7_PRECISE_ABRAMOWITZ_DATA

#include <cstddef>
#include <limits>
#include <utility>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/abramowitz_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_ABRAMOWITZ_DATA

MORVAX7_TARGET_BEGIN

// J_n by range.
template <int N>
struct PreciseAbramowitz {
    static constexpr int kRanges = 6;  // of the exponential form
    static constexpr double kLeadingEnd = 8.673617379884035e-19;  // 2^-60

    // Up to 2^-60, J_n = p0 + x (p1 + ln x, for J0), the rest below 2^-110 of
    // J_n: the first order in double, beside p0 a double-double.
    template <class T>
    static T leading(T x) {
        using namespace precise_data;
        const double* p = N == 0 ? kJ0P : N == 1 ? kJ1P : kJ2P;
        T d = T(p[2]);
        if constexpr (N == 0) {
            d = d + log_dd(x).hi;
        }
        const DD<T> s = fast_two_sum(T(p[0]), x * d);
        return rounded(DD<T>{s.hi, s.lo + p[1]});
    }

    template <class T>
    static T series(T x) {
        using namespace precise_data;
        const double* p = N == 0 ? kJ0P : N == 1 ? kJ1P : kJ2P;
        const double* q = N == 0 ? kJ0Q : N == 1 ? kJ1Q : kJ2Q;
        // the sums exact: at 0.5 the terms up to x^5 exceed 2^-7 of J_n
        const DD<T> sp = poly_dd<kSeriesDegree + 1, kSeriesDoubleDoubles, DDSum::exact_sums>(p, x);
        const DD<T> sq = poly_dd<kLogSeriesDegree + 1, 2>(q, two_prod(x, x));
        const DD<T> l = dd_mul(dd_mul(power_dd<N + 1>(x), log_dd(x)), sq);
        return rounded(N == 1 ? dd_sub(sp, l) : dd_add(sp, l));
    }

    template <int I, class T>
    static T exponential(T x) {
        using namespace precise_data;
        constexpr bool last = I == kRanges - 1;
        const double* g = N == 0 ? kJ0Tail[I] : N == 1 ? kJ1Tail[I] : kJ2Tail[I];
        const DD<T> c = cbrt_dd(x * 0.5);
        const DD<T> c2 = dd_mul(c, c);
        const DD<T> v = dd_mul(c2, T(3.0));
        const DD<T> s = dd_div(dd_constant<T>(1.0, 0.0), v);
        DD<T> t = two_sum(s.hi, T(-kCentres[I]));
        t.lo = t.lo + s.lo;
        DD<T> f = poly_dd<kDegrees[I] + 1, 2>(g, t);
        if constexpr (N == 1) {
            f = dd_mul(f, c);
        } else if constexpr (N == 2) {
            f = dd_mul(f, c2);
        }
        T y = -v.hi;
        if constexpr (last) {
            y = double(kExpShift) - v.hi;  // exact: v >= 50
        }
        T k;
        f = dd_mul(f, exp_reduced(DD<T>{y, -v.lo}, k));
        if constexpr (last) {
            return scale_round(f, k);
        } else {
            return times_pow2(rounded(f), k);
        }
    }
};

// J_n's method: NaN gives NaN (the standard functions report it as x < 0),
// x < 0 is rejected, and the ranges of x >= 0 in order, the exponential
// form's six with their ends and degrees from the fits.
template <int N, std::size_t... I>
constexpr auto precise_abramowitz_method(const char* name, std::index_sequence<I...>) {
    using R = PreciseAbramowitz<N>;
    using precise_data::kEnds;
    return method<Symmetry::none>(
        name, nan_first(std::numeric_limits<double>::quiet_NaN()),
        rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        pieces(piece("leading terms", upto(R::kLeadingEnd), [](auto x) { return R::leading(x); },
                     no_series()),
               piece("series", upto(kEnds[0]), [](auto x) { return R::series(x); }, no_series()),
               piece("e^-v c^n g(s)", upto(kEnds[I + 1]),
                     [](auto x) { return R::template exponential<I>(x); }, no_series())...),
        otherwise("0 (below 2^-1082)", [](auto) { return 0.0; }));
}

constexpr auto precise_abram0_method =
    precise_abramowitz_method<0>("ABRAM0", std::make_index_sequence<PreciseAbramowitz<0>::kRanges>());
constexpr auto precise_abram1_method =
    precise_abramowitz_method<1>("ABRAM1", std::make_index_sequence<PreciseAbramowitz<1>::kRanges>());
constexpr auto precise_abram2_method =
    precise_abramowitz_method<2>("ABRAM2", std::make_index_sequence<PreciseAbramowitz<2>::kRanges>());
MORVAX7_PRECISE_METHOD_KERNEL(abram0)
MORVAX7_PRECISE_METHOD_KERNEL(abram1)
MORVAX7_PRECISE_METHOD_KERNEL(abram2)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(abram0)
MORVAX7_PRECISE_METHOD_FUNCTION(abram1)
MORVAX7_PRECISE_METHOD_FUNCTION(abram2)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
