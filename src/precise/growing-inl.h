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
// double-double, and one rounding at the end. Also the polynomial helper
// these families share (poly_dd).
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

#include "precise/core-inl.h"

MORVAX7_TARGET_BEGIN

// c[0] + t*(c[1] + ... + t*c[K-1]) in double, in pairs c[2i] + t*c[2i+1]
// summed by Horner in t^2: half the latency of Horner's rule in t, which
// bounds the scalar functions' speed.
template <int K, class T>
MORVAX7_PRECISE_INLINE T estrin(const double* c, T t) {
    if constexpr (K == 1) {
        return T(c[0]);
    } else {
        const T t2 = t * t;
        T p = K % 2 == 1 ? T(c[K - 1]) : c[K - 2] + t * c[K - 1];
        for (int i = K % 2 == 1 ? K - 3 : K - 4; i >= 0; i -= 2) {
            p = p * t2 + (c[i] + t * c[i + 1]);
        }
        return p;
    }
}

// A polynomial of N coefficients whose first M (>= 1) are double-doubles,
// c = {c0hi, c0lo, ..., c[M-1]hi, c[M-1]lo, c[M], ..., c[N-1]}, at
// t = t.hi + t.lo: c[N-1] .. c[M] in double on t.hi (estrin), then the M
// double-double Horner steps on t (first order in t.lo), for |t * r| <
// |c_k| at each (the pieces are fitted so that the part in double is a
// small correction).
template <int N, int M, class T>
MORVAX7_PRECISE_INLINE DD<T> poly_dd(const double* c, DD<T> t) {
    static_assert(N > M && M >= 1, "M double-double coefficients and at least one more");
    const T p = estrin<N - M>(c + 2 * M, t.hi);
    const DD<T> s = two_sum(T(c[2 * M - 2]), p * t.hi);
    DD<T> r = fast_two_sum(s.hi, s.lo + (c[2 * M - 1] + p * t.lo));
    for (int k = M - 2; k >= 0; --k) {
        r = dd_horner_step(dd_constant<T>(c[2 * k], c[2 * k + 1]), t, r);
    }
    return r;
}

template <int N, int M, class T>
MORVAX7_PRECISE_INLINE DD<T> poly_dd(const double* c, T t) {
    return poly_dd<N, M>(c, DD<T>{t, T(0.0)});
}

// F's forms, from its data D:
//   kPower                 m
//   kSeries, kSeriesTerms  S (three double-double coefficients)
//   kMid, kMidCentre, kMidTerms   G's pieces, ending at 3, 4, 6, 8, 12, 16
//   kFar, kFarCentre, kFarTerms   H's pieces, ending at 32, 64, kOverflow
//   kOverflow              the largest v whose F is finite
template <class D>
struct Growing {
    static constexpr int kMid = 6;
    static constexpr int kClasses = 2 + kMid + 3;
    // The upper end of each class's range of v, the first excluded, the
    // others included.
    static constexpr double ends[kClasses] = {
        9.313225746154785e-10,  // 2^-30
        2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 32.0, 64.0, D::kOverflow};

    // c0 v^m, v scaled by 2^200 so that the products stay exact and the
    // one rounding, into the subnormals too, is scale_round's. For m = 2
    // below 2^-600 the result is 0 (and v^2 would underflow).
    template <class T>
    static T tiny(T v) {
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
        const DD<T> s = poly_dd<D::kSeriesTerms, 3>(D::kSeries, w);
        if constexpr (D::kPower == 1) {
            return rounded(dd_mul(s, v));
        } else {
            return rounded(dd_mul(s, w));
        }
    }

    template <int I, class T>
    static T mid(T v) {
        const DD<T> g = poly_dd<D::kMidTerms[I], 3>(D::kMid[I], v - D::kMidCentre[I]);
        return rounded(dd_mul(exp_dd(v), g));
    }

    // u = 1/v as a double-double; e^v = e * 2^k with e near 1, so that the
    // product and the quotient stay finite where e^v alone would overflow
    // (from v = 709.78 on).
    template <int I, class T>
    static T far(T v) {
        const DD<T> u = dd_div(dd_constant<T>(1.0, 0.0), v);
        const DD<T> t = {u.hi - D::kFarCentre[I], u.lo};  // exact
        const DD<T> h = poly_dd<D::kFarTerms[I], 1>(D::kFar[I], t);
        T k;
        const DD<T> e = exp_reduced(DD<T>{v, T(0.0)}, k);
        return times_pow2(rounded(dd_div(dd_mul(e, h), sqrt_dd(v))), k);
    }

    // The form of class C: 0 tiny, 1 series, 2 .. 7 mid, 8 .. 10 far.
    template <int C, class T>
    static T form(T v) {
        if constexpr (C == 0) {
            return tiny(v);
        } else if constexpr (C == 1) {
            return series(v);
        } else if constexpr (C < 2 + kMid) {
            return mid<C - 2>(v);
        } else {
            return far<C - 2 - kMid>(v);
        }
    }

    // The class of v (kClasses beyond the last range and for NaN).
    template <class T>
    static T classify(T v) {
        T c = T(double(kClasses));
        for (int i = kClasses - 1; i >= 1; --i) {
            c = where(v <= ends[i], T(double(i)), c);
        }
        return where(v < ends[0], T(0.0), c);
    }

    // F(v) for the scalar function, from class C on, v <= kOverflow.
    template <int C = 0>
    static double scalar(double v) {
        if constexpr (C == kClasses - 1) {
            return form<C>(v);
        } else {
            if (C == 0 ? v < ends[0] : v <= ends[C]) {
                return form<C>(v);
            }
            return scalar<C + 1>(v);
        }
    }
};

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_GROWING_PASS
