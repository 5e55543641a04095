// Precise modified Airy functions for x >= 0,
//   Gi(x) = (1/pi) * integral from 0 to infinity of sin(u^3/3 + x*u) du,
//   Hi(x) = (1/pi) * integral from 0 to infinity of exp(-u^3/3 + x*u) du,
// faithfully rounded for every x >= 0 (tools/precise/gen_modified_airy.py
// fits the coefficients, src/precise/modified_airy_coefficients.inc holds
// them). For x < 0, until a later change, precise::airy_gi and
// precise::airy_hi forward to the standard functions airy_gi and airy_hi
// (their values, reports and bits, with the standard accuracy): Gi
// oscillates there, and Hi's side x < 0 follows with it.
//
// Polynomials in x converge slowly here: across the lines arg x = +-pi/3,
// at a distance 0.87x from the positive axis, Gi and Hi e^-z (z =
// (2/3) x^(3/2)) switch to exponential growth, so a range of half-width h
// at x gives about log2(1.7x/h) bits per degree; and the series in 1/x^3 of
// Gi diverges, its smallest term about e^-z. Hence ranges a quarter of an
// octave wide, and the series form only from x = 2^(17/4) = 19.03 on, where
// e^-z is below 2^-79.
//
// Method, by range of x (the array kernel's classes), polynomials in
// t = x - centre with c0 and c1 double-doubles:
//   Gi:
//     0 .. 3    [0, 1/4], ..., (3/4, 1]: Gi, degree kGiNearDegree.
//     4 .. 20   (2^(k/4), 2^((k+1)/4)], k = 0 .. 16 (up to 19.03):
//               Gi = R(x) / (pi x), R of degree kGiMidDegree, 1/(pi x) a
//               double-double.
//     21        x <= 2^512: Gi = (1 + w H(w)) / (pi x), w = 1/x^3 and H in
//               double (w H <= 3e-4), degree kGiFarDegree.
//     22        x > 2^512: 1/(pi x), rounded once, subnormal results
//               (from 1.43e307 on) included.
//     23        +inf: 0.
//   Hi:
//     0 .. 3    [0, 1/4], ..., (3/4, 1]: Hi, degree kHiNearDegree.
//     4 ..      (2^(k/4), 2^((k+1)/4)], the last one ending at kHiTop: Hi =
//               e^z h(x), h of degree kHiMidDegree, z a double-double
//               (x sqrt_dd(x) 2/3) whose exponential is not rounded.
//   x < 0: the standard function; NaN: NaN.
//
// Accuracy: the largest error found by the worst-case search (ulp of the
// true value, its argument, points searched); the worst points are
// tests/data/precise/airy_gi.csv and airy_hi.csv:
//   airy_gi  see docs/accuracy.md
//   airy_hi  see docs/accuracy.md
//
// Errors:
//   condition                      report                       returns
//   x < 0                          as the standard functions
//   Hi: x > kHiTop (and +inf)      "AIRY_HI - Fatal error!" /   1.79e308
//                                  "  Argument too large."
//   x is NaN                       none                         NaN
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/modified_airy.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "precise/core-inl.h"

#ifndef MORVAX7_PRECISE_MODIFIED_AIRY_DATA
#define MORVAX7_PRECISE_MODIFIED_AIRY_DATA

#include <cmath>
#include <limits>

#include "morvax7/modified_airy.hpp"
#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/modified_airy_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_MODIFIED_AIRY_DATA

MORVAX7_TARGET_BEGIN

// The range of x >= 0 a scalar argument falls in: ends[i-1] < x <= ends[i]
// (x >= 0 in the first), or n for x above the last end.
inline int piece_of(double x, const double* ends, int n) {
    int i = 0;
    while (i < n && x > ends[i]) {
        ++i;
    }
    return i;
}

struct PreciseGi {
    static constexpr int kNear = 4;
    static constexpr int kMid = precise_data::kGiMidRanges;
    static constexpr int kFar = kNear + kMid;  // class of the series in 1/x^3
    static constexpr double kFarEnd = 1.3407807929942597e154;  // 2^512

    template <int I, class T>
    static T near(T x) {
        using namespace precise_data;
        return rounded(poly_dd2<kGiNearDegree + 1>(kGiNear[I], two_sum(x, T(-kGiNearCentre[I]))));
    }

    // 1/(pi x) as a double-double.
    template <class T>
    static DD<T> inverse(T x) {
        using namespace precise_data;
        return dd_div(dd_constant<T>(kInvPiHi, kInvPiLo), x);
    }

    template <int I, class T>
    static T mid(T x) {
        using namespace precise_data;
        // x - centre is exact: the range lies within a factor 2 of its centre
        const DD<T> r = poly_dd2<kGiMidDegree + 1>(kGiMid[I], x - kGiMidCentre[I]);
        return rounded(dd_mul(inverse(x), r));
    }

    template <class T>
    static T far(T x) {
        using namespace precise_data;
        // w below 2^-300 counts for nothing; x^3 is not formed where it would overflow
        const T xm = where(x < 1.2676506002282294e30, x, T(1.2676506002282294e30));  // 2^100
        const T w = 1.0 / ((xm * xm) * xm);
        const DD<T> r = fast_two_sum(T(1.0), w * horner<kGiFarDegree + 1>(kGiFar, w));
        return rounded(dd_mul(inverse(x), r));
    }

    // 1/(pi x) for x > 2^512, formed at x 2^-600 and scaled back with one rounding.
    template <class T>
    static T limit(T x) {
        return scale_round(inverse(x * 2.409919865102884e-181), T(-600.0));
    }

    template <int C, class T>
    static T range(T x) {
        if constexpr (C < kNear) {
            return near<C>(x);
        } else if constexpr (C < kFar) {
            return mid<C - kNear>(x);
        } else if constexpr (C == kFar) {
            return far(x);
        } else if constexpr (C == kFar + 1) {
            return limit(x);
        } else {
            return T(0.0);
        }
    }

    template <int... C>
    static double dispatch(double x, int c, std::integer_sequence<int, C...>) {
        double y = 0.0;
        ((c == C ? (y = range<C>(x), true) : false) || ...);
        return y;
    }

    static double scalar(double x) {
        using namespace precise_data;
        if (std::isnan(x)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (x < 0.0) {
            return morvax7::airy_gi(x);
        }
        int c = piece_of(x, kGiEnds, kFar);
        if (c == kFar && !(x <= kFarEnd)) {
            c = x <= 1.7976931348623157e308 ? kFar + 1 : kFar + 2;
        }
        return dispatch(x, c, std::make_integer_sequence<int, kFar + 3>());
    }
};

struct PreciseHi {
    static constexpr int kNear = 4;
    static constexpr int kMid = precise_data::kHiMidRanges;

    template <int I, class T>
    static T near(T x) {
        using namespace precise_data;
        return rounded(poly_dd2<kHiNearDegree + 1>(kHiNear[I], two_sum(x, T(-kHiNearCentre[I]))));
    }

    template <int I, class T>
    static T mid(T x) {
        using namespace precise_data;
        const DD<T> h = poly_dd2<kHiMidDegree + 1>(kHiMid[I], x - kHiMidCentre[I]);
        const DD<T> z = dd_mul(dd_mul(sqrt_dd(x), x), dd_constant<T>(kTwoThirdsHi, kTwoThirdsLo));
        T k;
        const DD<T> e = exp_reduced(z, k);
        return times_pow2(rounded(dd_mul(h, e)), k);
    }

    template <int C, class T>
    static T range(T x) {
        if constexpr (C < kNear) {
            return near<C>(x);
        } else {
            return mid<C - kNear>(x);
        }
    }

    template <int... C>
    static double dispatch(double x, int c, std::integer_sequence<int, C...>) {
        double y = 0.0;
        ((c == C ? (y = range<C>(x), true) : false) || ...);
        return y;
    }

    static double scalar(double x) {
        using namespace precise_data;
        if (std::isnan(x)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (x < 0.0 || !(x <= kHiEnds[kNear + kMid - 1])) {
            return morvax7::airy_hi(x);  // x < 0, and the report where Hi overflows
        }
        constexpr int n = kNear + kMid;
        return dispatch(x, piece_of(x, kHiEnds, n), std::make_integer_sequence<int, n>());
    }
};

double precise_airy_gi_scalar(double x) { return PreciseGi::scalar(x); }
double precise_airy_hi_scalar(double x) { return PreciseHi::scalar(x); }

#if MORVAX7_HAVE_HWY
struct PreciseGiKernel {
    using R = PreciseGi;
    static constexpr int kScalar = R::kFar + 3;

    static Lanes classify(Lanes x) {
        using precise_data::kGiEnds;
        Lanes c = where(x > 1.7976931348623157e308, double(R::kFar + 2), kScalar);
        c = where(x <= 1.7976931348623157e308, double(R::kFar + 1), c);
        c = where(x <= R::kFarEnd, double(R::kFar), c);
        for (int i = R::kFar - 1; i >= 0; --i) {
            c = where(x <= kGiEnds[i], double(i), c);
        }
        return where(x < 0.0, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        return R::template range<C>(x);
    }
    static double scalar(double x) { return precise_airy_gi_scalar(x); }
};

struct PreciseHiKernel {
    using R = PreciseHi;
    static constexpr int kScalar = R::kNear + R::kMid;

    static Lanes classify(Lanes x) {
        using precise_data::kHiEnds;
        Lanes c = kScalar;
        for (int i = kScalar - 1; i >= 0; --i) {
            c = where(x <= kHiEnds[i], double(i), c);
        }
        return where(x < 0.0, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        return R::template range<C>(x);
    }
    static double scalar(double x) { return precise_airy_hi_scalar(x); }
};

MORVAX7_ARRAY_KERNEL(precise_airy_gi, PreciseGiKernel)
MORVAX7_ARRAY_KERNEL(precise_airy_hi, PreciseHiKernel)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_FORMS(airy_gi)
MORVAX7_PRECISE_FORMS(airy_hi)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
