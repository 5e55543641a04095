// Precise integrals of the modified Bessel functions I0 and K0 from 0 to x,
// faithfully rounded over their whole domains
// (tools/precise/gen_bessel_i0_k0_integrals.py fits the coefficients,
// src/precise/bessel_i0_k0_integrals_coefficients.inc holds them).
//
// Method for the integral of I0 (odd), by range of v = |x| (the array
// kernel's classes; precise/growing-inl.h):
//   0        v < 2^-30: v, rounded once (subnormal results included).
//   1        v <= 2: v S(v^2), S the power series.
//   2 .. 7   (2, 3], (3, 4], (4, 6], (6, 8], (8, 12], (12, 16]: e^v G(v),
//            G a polynomial in v - centre.
//   8 .. 10  (16, 32], (32, 64], (64, 713.9862062816657]: e^v / sqrt(v)
//            H(1/v), H a polynomial in 1/v - centre.
//   11       NaN (NaN) and v beyond the last finite result (the report).
// Method for the integral of K0 (x >= 0), by range of x:
//   0, 1     x < 2^-30: x (1 - gamma + ln 2 - ln x), rounded once
//            (subnormal results included), below and from 2^-1022.
//   2        x <= 1/2: x (A(x^2) - B(x^2) ln x), the series of K0
//            integrated (B that of I0), both of positive terms; ln x a
//            double-double.
//   3 .. 5   (1/2, 1], (1, 3/2], (3/2, 2]: a polynomial in x - centre.
//   6 .. 8   (2, 4], (4, 8], (8, 40]: pi/2 - e^-x / sqrt(x) T(1/x), the
//            tail integral from x to infinity, T a polynomial in
//            1/x - centre.
//   9        x > 40 and +inf: pi/2 rounded (the tail is below 2^-62 of it),
//            tested first by the scalar function.
//   10       NaN (NaN), x < 0 (the report) and 0 (0).
// Every form ends in one rounding of a double-double.
//
// Accuracy: the largest error found by tools/precise/search.py per range,
// in ulp of the true value, at the argument given (x >= 0: at -x the
// symmetric functions give the same bits, sign changed where odd). The
// worst points are tests/data/precise/NAME.csv:
//   bessel_i0_int (1,122,457 points):
//     tiny [0 .. 2^-30)           0.0007 at 9.313225746154784e-10 (101,010 points)
//     series [2^-30 .. 2]         0.5022 at 1.985334130214294 (102,934 points)
//     e^v G (2 .. 3]              0.5027 at 2.0031712831346624 (102,074 points)
//     e^v G (3 .. 4]              0.5002 at 3.935270149335701 (102,073 points)
//     e^v G (4 .. 6]              0.5035 at 4.037706219481112 (102,033 points)
//     e^v G (6 .. 8]              0.5027 at 7.9655829890876575 (102,043 points)
//     e^v G (8 .. 12]             0.5054 at 8.049613356004677 (102,074 points)
//     e^v G (12 .. 16]            0.5008 at 15.936626587006366 (102,039 points)
//     e^v H (16 .. 32]            0.5157 at 16.031491228830305 (102,034 points)
//     e^v H (32 .. 64]            0.5101 at 60.38903532655372 (102,064 points)
//     e^v H (64 .. 713.9862063]   0.5114 at 69.52534540809816 (102,079 points)
//   bessel_k0_int (918,346 points):
//     tiny [0 .. 2^-30)           0.5003 at 7.694145661100619e-10 (102,007 points)
//     series [2^-30 .. 0.5]       0.5000 at 2.465752333924248e-07 (102,057 points)
//     poly (0.5 .. 1]             0.5053 at 0.505968193758212 (102,031 points)
//     poly (1 .. 1.5]             0.5005 at 1.014006289661038 (102,048 points)
//     poly (1.5 .. 2]             0.5008 at 1.9929970315186085 (102,055 points)
//     tail (2 .. 4]               0.5028 at 2.007636448931968 (102,084 points)
//     tail (4 .. 8]               0.5062 at 4.576686607821734 (102,036 points)
//     tail (8 .. 40]              0.5000 at 8.14002609185429 (102,060 points)
//     limit (40 .. inf]           0.2758 at 1.7976931348623157e+308 (101,968 points)
//
// Errors, as the standard functions (NaN gives NaN without a report):
//   condition                    report                                  returns
//   |x| > 713.9862062816657      "BESSEL_I0_INT - Fatal error!" /        1.4303506192388193e308
//   (+-inf)                      "  Argument magnitude too large."       with the sign of x
//   x < 0 (-inf)                 "BESSEL_K0_INT - Fatal error!" /        0.0
//                                "  Argument X < 0."
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/bessel_i0_k0_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/core-inl.h"
#include "precise/growing-inl.h"

#ifndef MORVAX7_PRECISE_BESSEL_I0_K0_INTEGRALS_DATA
#define MORVAX7_PRECISE_BESSEL_I0_K0_INTEGRALS_DATA

#include <cstddef>
#include <limits>
#include <utility>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/bessel_i0_k0_integrals_coefficients.inc"

// The data of the integral of I0 for Growing.
struct I0IntData {
    static constexpr int kPower = 1;
    static constexpr int kSeriesTerms = kI0IntSeriesTerms;
    static constexpr const double* kSeries = kI0IntSeries;
    static constexpr const double (*kMid)[sizeof kI0IntMid[0] / sizeof(double)] = kI0IntMid;
    static constexpr const double* kMidCentre = kI0IntMidCentre;
    static constexpr const int* kMidTerms = kI0IntMidTerms;
    static constexpr const double (*kFar)[sizeof kI0IntFar[0] / sizeof(double)] = kI0IntFar;
    static constexpr const double* kFarCentre = kI0IntFarCentre;
    static constexpr const int* kFarTerms = kI0IntFarTerms;
    static constexpr double kOverflow = kI0IntOverflow;
};
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_BESSEL_I0_K0_INTEGRALS_DATA

MORVAX7_TARGET_BEGIN

using PreciseI0Int = Growing<precise_data::I0IntData>;

// The integral of K0's ranges.
struct PreciseK0Int {
    // The upper ends (included) of the polynomial pieces and the tail's.
    static constexpr double piece_ends[3] = {1.0, 1.5, 2.0};
    static constexpr double tail_ends[3] = {4.0, 8.0, 40.0};

    // x (A0 - ln x), x scaled by 2^200 so that the product stays exact;
    // from x = 2^-1022 on, where the result is normal, rounded and scaled
    // back exactly, below rounded once into the subnormals by scale_round
    // (the same bits where the result is normal). The array kernel's two
    // classes of the range, by normal_x.
    static constexpr double smallest_normal = 0x1p-1022;
    template <class T>
    static T tiny(T x) {
        using namespace precise_data;
        constexpr double up = 0x1p200;
        const DD<T> f = dd_sub(dd_constant<T>(kK0IntLeadHi, kK0IntLeadLo), log_dd(x));
        const DD<T> p = dd_mul(f, x * up);
        return choose(
            x >= smallest_normal, [&] { return rounded(p) * 0x1p-200; }, [&] { return scale_round(p, T(-200.0)); });
    }
    template <class T>
    static T normal_x(T x) {
        return where(x >= smallest_normal, T(1.0), T(0.0));
    }

    template <class T>
    static T series(T x) {
        using namespace precise_data;
        const DD<T> w = two_prod(x, x);
        const DD<T> a = poly_dd<kK0IntATerms, 3, DDSum::estrin>(kK0IntA, w);
        const DD<T> b = poly_dd<kK0IntATerms, 3, DDSum::estrin>(kI0IntSeries, w);
        return rounded(dd_mul(dd_sub(a, dd_mul(b, log_dd(x))), x));
    }

    template <int I, class T>
    static T piece(T x) {
        using namespace precise_data;
        return rounded(poly_dd<kK0IntPieceTerms[I], 3, DDSum::estrin>(kK0IntPiece[I], x - kK0IntPieceCentre[I]));
    }

    // Below 4 the tail is up to 0.066 of the result and is formed in
    // double-double; above, below 0.0065, so that its few roundings in
    // double stay below 2^-58 of the result.
    template <int I, class T>
    static T tail(T x) {
        using namespace precise_data;
        const DD<T> half_pi = dd_constant<T>(kHalfPiHi, kHalfPiLo);
        if constexpr (I == 0) {
            const DD<T> u = dd_div(dd_constant<T>(1.0, 0.0), x);
            const DD<T> t = {u.hi - kK0TailCentre[I], u.lo};  // exact
            const DD<T> c = poly_dd<kK0TailTerms[I], 1, DDSum::estrin>(kK0Tail[I], t);
            return rounded(dd_sub(half_pi, dd_div(dd_mul(exp_dd(-x), c), sqrt_dd(x))));
        } else {
            const T t = 1.0 / x - kK0TailCentre[I];
            const T c = kK0Tail[I][0] + t * estrin<kK0TailTerms[I] - 1>(kK0Tail[I] + 2, t);
            return rounded(dd_add(half_pi, -(exp_d(-x) * c / square_root(x))));
        }
    }
};

// The integral of I0 is odd: NaN gives NaN, |x| beyond the last finite
// result is rejected with the standard function's report and value.
constexpr auto precise_bessel_i0_int_method = method<Symmetry::odd>(
    "BESSEL_I0_INT", nan_first(std::numeric_limits<double>::quiet_NaN()),
    PreciseI0Int::beyond_overflow("  Argument magnitude too large.", 1.4303506192388193e+308,
                                  Symmetry::odd),
    PreciseI0Int::method_pieces(), nothing_beyond());

// The integral of K0: NaN gives NaN, x < 0 is rejected, 0 at 0 (whose
// logarithm the forms would take), the ranges in order; pi/2 at +inf.
template <std::size_t... P, std::size_t... I>
constexpr auto precise_k0_int_method(std::index_sequence<P...>, std::index_sequence<I...>) {
    using R = PreciseK0Int;
    return method<Symmetry::none>(
        "BESSEL_K0_INT", nan_first(std::numeric_limits<double>::quiet_NaN()),
        rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        pieces(piece("zero", upto(0.0), [](double) { return 0.0; }, no_series(), left_to_scalar()),
               piece("leading terms", below(9.313225746154785e-10), [](auto x) { return R::tiny(x); },  // 2^-30
                     no_series(), split_by<2>([](auto x) { return R::normal_x(x); })),
               piece("x (A(x^2) - B(x^2) ln x)", upto(0.5), [](auto x) { return R::series(x); }, no_series()),
               piece("polynomial pieces", upto(R::piece_ends[P]), [](auto x) { return R::template piece<P>(x); },
                     no_series())...,
               piece("pi/2 - e^-x C(1/x)/sqrt(x)", upto(R::tail_ends[I]),
                     [](auto x) { return R::template tail<I>(x); }, no_series())...),
        otherwise("pi/2", [](auto) { return precise_data::kHalfPiHi; }),
        tested_first(above(R::tail_ends[2])));
}

constexpr auto precise_bessel_k0_int_method =
    precise_k0_int_method(std::make_index_sequence<3>(), std::make_index_sequence<3>());
MORVAX7_PRECISE_METHOD_KERNEL(bessel_i0_int)
MORVAX7_PRECISE_METHOD_KERNEL(bessel_k0_int)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(bessel_i0_int)
MORVAX7_PRECISE_METHOD_FUNCTION(bessel_k0_int)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
