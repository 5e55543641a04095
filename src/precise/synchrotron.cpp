// Precise synchrotron radiation functions
//   F1(x) = x * integral from x to infinity of K_{5/3}(t) dt,
//   F2(x) = x * K_{2/3}(x),
// faithfully rounded for every x >= 0, subnormal results included
// (tools/precise/gen_synchrotron.py fits the coefficients,
// src/precise/synchrotron_coefficients.inc holds them).
//
// Method, by range of x (the array kernel's classes), with p = x^(1/3) and
// q = p^2 as double-doubles (cbrt_dd), u = x^2 and C = pi/sqrt(3):
//   0      0 < x <= 2^-60: F1 = p (a0 - C q) and F2 = p a0, the leading terms
//          of the series below (the others are below 2^-80 of the result).
//   1      x <= 0.512: the ascending series of I_{+-nu} summed as
//          F1 = p (A1(u) - C q - q^2 u B1(u)) and F2 = p (A2(u) - q^2 B2(u)),
//          A and B of degree 8 with a0, a1, b0, b1 double-doubles; the parts
//          cancel by at most a factor 3 (F1) or 2 (F2) here.
//   2 .. 4 x <= 1.331, 2.744, 5 (p <= 1.1, 1.4, 1.71): F = p e^-x V(p), V of
//          degree 14 in p - centre.
//   5 .. 8 x <= 12, 40, 200, 760: F = sqrt(x) e^-x g(1/x), g of degree 16,
//          14, 10, 7 in 1/x - centre (1/x a double-double); on the last range
//          the exponential is e^-(x - 16), with e^-16 in g, so that its
//          argument stays in exp's range, and the result is rounded once into
//          the subnormal numbers (from about x = 712 on).
//   9      x > 760 and +inf: 0.0 (above 760 both are below 2^-1090).
//   10     x = 0 (either sign; 0.0), x < 0 (the standard function's report
//          and value) and NaN.
//
// Accuracy: the largest error found by the worst-case search
// (tools/precise/search.py), in ulp of the true value, per range with its
// argument (points searched; the standard function's largest error on the
// same points); the worst points are
// tests/data/precise/synch1.csv and synch2.csv:
//   synch1: 918481 points searched, largest error 0.5044 ulp at x = 2.6350364458891313
//     leading terms [0 .. 8.67362e-19]: 0.5000 at 4.856141453473839e-19 (102046; standard 115.3)
//     series (8.67362e-19 .. 0.512]: 0.5027 at 0.4976559475464782 (102069; standard 29.18)
//     p e^-x V(p) (0.512 .. 1.331]: 0.5030 at 0.5332644073350178 (102034; standard 47.21)
//     p e^-x V(p) (1.331 .. 2.744]: 0.5044 at 2.6350364458891313 (102109; standard 538.9)
//     p e^-x V(p) (2.744 .. 5]: 0.5011 at 2.8332332193297884 (101993; standard 1.188e+04)
//     sqrt(x) e^-x g(s) (5 .. 12]: 0.5018 at 11.225468177084478 (102074; standard 16)
//     sqrt(x) e^-x g(s) (12 .. 40]: 0.5004 at 21.919957994045433 (102048; standard 39.62)
//     sqrt(x) e^-x g(s) (40 .. 200]: 0.5010 at 96.09377111370618 (102025; standard 189.1)
//     sqrt(x) e^-x g(s) (200 .. 760]: 0.5001 at 435.8213244445079 (102083; standard 4.492e+15)
//   synch2: 918411 points searched, largest error 0.5056 ulp at x = 0.5110792620628319
//     leading terms [0 .. 8.67362e-19]: 0.5000 at 2.174745241674729e-157 (102046; standard 115.4)
//     series (8.67362e-19 .. 0.512]: 0.5056 at 0.5110792620628319 (102028; standard 57.35)
//     p e^-x V(p) (0.512 .. 1.331]: 0.5010 at 1.2163359314341646 (102096; standard 141.8)
//     p e^-x V(p) (1.331 .. 2.744]: 0.5003 at 1.3325782681996725 (102022; standard 575.2)
//     p e^-x V(p) (2.744 .. 5]: 0.5002 at 4.866911183719557 (102043; standard 8956)
//     sqrt(x) e^-x g(s) (5 .. 12]: 0.5001 at 6.330819691714103 (102043; standard 17.31)
//     sqrt(x) e^-x g(s) (12 .. 40]: 0.5001 at 35.6148793438576 (102047; standard 38.27)
//     sqrt(x) e^-x g(s) (40 .. 200]: 0.5001 at 179.25647817715975 (102043; standard 186.2)
//     sqrt(x) e^-x g(s) (200 .. 760]: 0.5000 at 253.6976083023619 (102043; standard 4.5e+15)
//
// Errors:
//   condition   report                                          returns
//   x < 0       "SYNCHn - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                            NaN (the standard functions: 0.0)
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/synchrotron.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/core-inl.h"

#ifndef MORVAX7_PRECISE_SYNCHROTRON_DATA
#define MORVAX7_PRECISE_SYNCHROTRON_DATA

#include <cstddef>
#include <limits>
#include <utility>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/synchrotron_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_SYNCHROTRON_DATA

MORVAX7_TARGET_BEGIN

// F1 (N = 1) or F2 (N = 2) by range.
template <int N>
struct PreciseSynchrotron {
    static constexpr double leading_end = 8.673617379884035e-19;  // 2^-60
    static constexpr double series_end = 0.512;
    static constexpr double value_ends[3] = {1.331, 2.744, 5.0};
    static constexpr double tail_ends[4] = {12.0, 40.0, 200.0, 760.0};

    // Up to 2^-60: F1 = p (a0 - C q), F2 = p a0, the terms in u and q^2
    // being below 2^-80 of the result.
    template <class T>
    static T leading(T x) {
        using namespace precise_data;
        const double* a = N == 1 ? kF1SeriesA : kF2SeriesA;
        const DD<T> p = cbrt_dd(x);
        DD<T> g = dd_constant<T>(a[0], a[1]);
        if constexpr (N == 1) {
            g = dd_sub(g, dd_mul(dd_mul(p, p), dd_constant<T>(kPiOverRoot3Hi, kPiOverRoot3Lo)));
        }
        return rounded(dd_mul(p, g));
    }

    template <class T>
    static T series(T x) {
        using namespace precise_data;
        const double* a = N == 1 ? kF1SeriesA : kF2SeriesA;
        const double* b = N == 1 ? kF1SeriesB : kF2SeriesB;
        const DD<T> p = cbrt_dd(x);
        const DD<T> q = dd_mul(p, p);
        const DD<T> u = two_prod(x, x);
        const DD<T> sa = poly_dd<kSeriesDegree + 1, 2>(a, u);
        DD<T> sb = dd_mul(dd_mul(q, q), poly_dd<kSeriesDegree + 1, 2>(b, u));
        DD<T> g;
        if constexpr (N == 1) {
            sb = dd_mul(sb, u);
            g = dd_sub(dd_sub(sa, dd_mul(q, dd_constant<T>(kPiOverRoot3Hi, kPiOverRoot3Lo))), sb);
        } else {
            g = dd_sub(sa, sb);
        }
        return rounded(dd_mul(p, g));
    }

    template <int I, class T>
    static T value(T x) {
        using namespace precise_data;
        const double* c = N == 1 ? kF1Value[I] : kF2Value[I];
        const DD<T> p = cbrt_dd(x);
        // p.hi - centre is exact: each range's p lies within a factor 2 of its centre
        const DD<T> v = poly_dd<kValueDegree + 1, 2>(c, DD<T>{p.hi - kValueCentre[I], p.lo});
        return rounded(dd_mul(dd_mul(p, exp_dd(-x)), v));
    }

    template <int I, class T>
    static T tail(T x) {
        using namespace precise_data;
        constexpr bool last = I == 3;
        const double* c = N == 1 ? kF1Tail[I] : kF2Tail[I];
        const T s = 1.0 / x;
        const DD<T> sx = two_prod(s, x);
        DD<T> t = two_sum(s, T(-kTailCentre[I]));
        t.lo = t.lo + ((1.0 - sx.hi) - sx.lo) * s;
        const DD<T> g = poly_dd<kTailDegree[I] + 1, 2>(c, t);
        T y = -x;
        if constexpr (last) {
            y = double(kTailShift) - x;  // exact: x >= 200
        }
        T k;
        const DD<T> e = exp_reduced(DD<T>{y, T(0.0)}, k);
        const DD<T> f = dd_mul(dd_mul(sqrt_dd(x), e), g);
        if constexpr (last) {
            return scale_round(f, k);
        } else {
            return times_pow2(rounded(f), k);
        }
    }
};

// F_N's method: NaN gives NaN, x < 0 is rejected, 0 at 0, then the ranges
// in order, the value form's three and the tail's four with their ends from
// the fits; 0 beyond (every result below the subnormals) and at +inf.
template <int N, std::size_t... V, std::size_t... I>
constexpr auto precise_synchrotron_method(const char* name, std::index_sequence<V...>,
                                          std::index_sequence<I...>) {
    using R = PreciseSynchrotron<N>;
    return method<Symmetry::none>(
        name, nan_first(std::numeric_limits<double>::quiet_NaN()),
        rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        pieces(piece("zero", upto(0.0), [](double) { return 0.0; }, no_series(), left_to_scalar()),
               piece("leading terms", upto(R::leading_end), [](auto x) { return R::leading(x); },
                     no_series()),
               piece("series", upto(R::series_end), [](auto x) { return R::series(x); }, no_series()),
               piece("p e^-x V(p)", upto(R::value_ends[V]), [](auto x) { return R::template value<V>(x); },
                     no_series())...,
               piece("sqrt(x) e^-x g(s)", upto(R::tail_ends[I]),
                     [](auto x) { return R::template tail<I>(x); }, no_series())...),
        otherwise("0 (underflow)", [](auto) { return 0.0; }));
}

constexpr auto precise_synch1_method =
    precise_synchrotron_method<1>("SYNCH1", std::make_index_sequence<3>(), std::make_index_sequence<4>());
constexpr auto precise_synch2_method =
    precise_synchrotron_method<2>("SYNCH2", std::make_index_sequence<3>(), std::make_index_sequence<4>());
MORVAX7_PRECISE_METHOD_KERNEL(synch1)
MORVAX7_PRECISE_METHOD_KERNEL(synch2)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(synch1)
MORVAX7_PRECISE_METHOD_FUNCTION(synch2)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
