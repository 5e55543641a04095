// What the precise functions that grow like e^v / sqrt(v) share: L0 and L1
// (modified_struve.cpp) and the integral of I0 (bessel_i0_k0_integrals.cpp).
// tools/precise/growing.py fits their data; each such function F, in
// v = |x|, takes the forms
//   v < 2^-30      c0 v^m, the leading term (the next is below 2^-60 of it),
//                  rounded once, subnormal results included;
//   v <= 2         v^m S(v^2), S F's power series in w = v^2;
//   2 < v <= 16    e^v G(v), G = F e^-v in six pieces of v;
//   v > 16         e^v / sqrt(v) H(1/v), H = F e^-v sqrt(v) in three pieces
//                  of u = 1/v, up to the largest v whose F is finite;
// each polynomial with its leading coefficients double-doubles, the
// exponential, the square root, the products and the quotient in
// double-double, and one rounding at the end.
//
// Included by a precise family source after precise/core-inl.h; re-included
// once per SIMD target, hence the per-target guard.
#if MORVAX7_HAVE_HWY
#if defined(MORVAX7_PRECISE_GROWING_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MORVAX7_PRECISE_GROWING_INL_H_
#undef MORVAX7_PRECISE_GROWING_INL_H_
#else
#define MORVAX7_PRECISE_GROWING_INL_H_
#endif
#define MORVAX7_PRECISE_GROWING_PASS
#endif
#elif !defined(MORVAX7_PRECISE_GROWING_INL_H_)
#define MORVAX7_PRECISE_GROWING_INL_H_
#define MORVAX7_PRECISE_GROWING_PASS
#endif

#ifdef MORVAX7_PRECISE_GROWING_PASS
#undef MORVAX7_PRECISE_GROWING_PASS

#include <cstddef>
#include <utility>

#include "method-inl.h"
#include "precise/core-inl.h"

MORVAX7_TARGET_BEGIN

// F's forms, from its data D:
//   kPower                 m
//   kSeries, kSeriesTerms  S (three double-double coefficients)
//   kMid, kMidCentre, kMidTerms   G's pieces, ending at 3, 4, 6, 8, 12, 16
//   kFar, kFarCentre, kFarTerms   H's pieces, ending at 32, 64, kOverflow
//   kOverflow              the largest v whose F is finite
template <class D>
struct Growing {
    // The upper ends (included) of G's and H's pieces.
    static constexpr double mid_ends[6] = {3.0, 4.0, 6.0, 8.0, 12.0, 16.0};
    static constexpr double far_ends[3] = {32.0, 64.0, D::kOverflow};

    // c0 v^m, v scaled by 2^200 so that the products stay exact and the
    // one rounding, into the subnormals too, is scale_round's; for c0 = 1
    // and m = 1 that is v itself. For m = 2 below 2^-600 the result is 0
    // (and v^2 would underflow).
    template <class T>
    static T tiny(T v) {
        if constexpr (D::kPower == 1 && D::kSeries[0] == 1.0 && D::kSeries[1] == 0.0) {
            return v;
        }
        constexpr double up = 1.6069380442589903e60;  // 2^200
        const DD<T> c0 = dd_constant<T>(D::kSeries[0], D::kSeries[1]);
        if constexpr (D::kPower == 1) {
            // -0.0 stays -0.0 (the products would give +0.0)
            return where(v > 0.0, scale_round(dd_mul(c0, v * up), T(-200.0)), v);
        } else {
            // +0.0 below 2^-600 in every rounding mode (a product of zeros
            // with its error term may be -0.0 under downward rounding).
            const T vs = where(v < 2.409919865102884e-181, T(0.0), v) * up;  // 2^-600
            return where(vs > 0.0, scale_round(dd_mul(c0, two_prod(vs, vs)), T(-400.0)), T(0.0));
        }
    }

    template <class T>
    static T series(T v) {
        const DD<T> w = two_prod(v, v);
        const DD<T> s = poly_dd<D::kSeriesTerms, 3, DDSum::estrin>(D::kSeries, w);
        if constexpr (D::kPower == 1) {
            return rounded(dd_mul(s, v));
        } else {
            return rounded(dd_mul(s, w));
        }
    }

    template <int I, class T>
    static T mid(T v) {
        const DD<T> g = poly_dd<D::kMidTerms[I], 3, DDSum::estrin>(D::kMid[I], v - D::kMidCentre[I]);
        return rounded(dd_mul(exp_dd(v), g));
    }

    // u = 1/v as a double-double; e^v = e * 2^k with e near 1, so that the
    // product and the quotient stay finite where e^v alone would overflow
    // (from v = 709.78 on).
    template <int I, class T>
    static T far(T v) {
        const DD<T> u = dd_div(dd_constant<T>(1.0, 0.0), v);
        const DD<T> t = {u.hi - D::kFarCentre[I], u.lo};  // exact
        const DD<T> h = poly_dd<D::kFarTerms[I], 1, DDSum::estrin>(D::kFar[I], t);
        T k;
        const DD<T> e = exp_reduced(DD<T>{v, T(0.0)}, k);
        return times_pow2(rounded(dd_div(dd_mul(e, h), sqrt_dd(v))), k);
    }

    // F's pieces of v, in order; the last ends at kOverflow, beyond which
    // the function's rejections leave no argument.
    template <std::size_t... M, std::size_t... F>
    static constexpr auto pieces_of_v(std::index_sequence<M...>, std::index_sequence<F...>) {
        return pieces(
            piece("leading term", below(9.313225746154785e-10), [](auto v) { return tiny(v); },  // 2^-30
                  no_series()),
            piece("v^m S(v^2)", upto(2.0), [](auto v) { return series(v); }, no_series()),
            piece("e^v G(v)", upto(mid_ends[M]), [](auto v) { return mid<M>(v); }, no_series())...,
            piece("e^v/sqrt(v) H(1/v)", upto(far_ends[F]), [](auto v) { return far<F>(v); },
                  no_series())...);
    }
    // The rejections of |x| beyond kOverflow: reason and value, the value
    // of x < 0 negated for an odd F.
    static constexpr auto beyond_overflow(const char* reason, double value, Symmetry symmetry) {
        return rejections(
            reject(above(D::kOverflow), MORVAX7_FATAL, reason, value),
            reject(below(-D::kOverflow), MORVAX7_FATAL, reason, symmetry == Symmetry::odd ? -value : value));
    }
    static constexpr auto method_pieces() {
        return pieces_of_v(std::make_index_sequence<6>(), std::make_index_sequence<3>());
    }
};

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_GROWING_PASS
