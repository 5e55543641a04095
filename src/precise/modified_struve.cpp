// Precise modified Struve functions L0 and L1 and the differences I0 - L0
// and I1 - L1, faithfully rounded over their whole domains
// (tools/precise/gen_modified_struve.py fits the coefficients,
// src/precise/modified_struve_coefficients.inc holds them).
//
// Method for L0 (odd) and L1 (even), by range of v = |x| (the array
// kernel's classes; precise/growing-inl.h):
//   0        v < 2^-30: (2/pi) v and v^2 / (3 pi/2), rounded once
//            (subnormal results included).
//   1        v <= 2: v S(v^2) and v^2 S(v^2), S the power series.
//   2 .. 7   (2, 3], (3, 4], (4, 6], (6, 8], (8, 12], (12, 16]: e^v G(v),
//            G a polynomial in v - centre.
//   8 .. 10  (16, 32], (32, 64], beyond: e^v / sqrt(v) H(1/v), H a
//            polynomial in 1/v - centre; L = I - (I - L) is in the fit.
//   11       NaN (NaN) and v beyond the last finite result (the report).
// Method for I0 - L0 and I1 - L1 (x >= 0), by range of x (the array
// kernel's classes of I0 - L0; I1 - L1 has x/2 first, below, and its
// classes are one higher up to 13):
//            I1 - L1 for x < 2^-60: x/2.
//   0 .. 11  [0, 1/4], (1/4, 1/2], (1/2, 1], (1, 2], (2, 3], (3, 4],
//            (4, 6], ..., (14, 16]: a polynomial of degree 14 in
//            t = x - centre, c0 .. c2 double-doubles (times x for I1 - L1).
//   12, 13   (16, 32] and (32, 2^60]: g0(s)/x and g1(s), g0 = x (I0 - L0)
//            and g1 = I1 - L1 polynomials in s = 1/x^2 (c0 a double-double).
//   14       x > 2^60: 2/(pi x), rounded once (subnormal results included)
//            and 0 at +inf; for I1 - L1 class 14 runs on to +inf (2/pi).
//   15       NaN (NaN) and x < 0 (the report).
// Every form ends in one rounding of a double-double.
//
// Accuracy: the largest error found by tools/precise/search.py per range,
// in ulp of the true value, at the argument given (x >= 0: at -x the
// symmetric functions give the same bits, sign changed where odd). The
// worst points are tests/data/precise/NAME.csv:
//   struve_l0 (1,122,499 points):
//     tiny [0 .. 2^-30)           0.5003 at 8.826264667773884e-10 (102,015 points)
//     series [2^-30 .. 2]         0.5016 at 1.897363572096627 (102,067 points)
//     e^v G (2 .. 3]              0.5038 at 2.00609868577377 (102,036 points)
//     e^v G (3 .. 4]              0.5001 at 3.1972253245143776 (102,056 points)
//     e^v G (4 .. 6]              0.5015 at 5.9848493125399 (102,003 points)
//     e^v G (6 .. 8]              0.5010 at 7.989047127516941 (102,051 points)
//     e^v G (8 .. 12]             0.5017 at 8.057406261907698 (102,066 points)
//     e^v G (12 .. 16]            0.5007 at 15.914653435391545 (102,050 points)
//     e^v H (16 .. 32]            0.5023 at 29.621503158034464 (102,030 points)
//     e^v H (32 .. 64]            0.5008 at 60.36511131130203 (102,062 points)
//     e^v H (64 .. 713.9869085]   0.5019 at 92.5562392140134 (102,063 points)
//   struve_l1 (1,123,155 points):
//     tiny [0 .. 2^-30)           0.5003 at 8.891354318778874e-10 (102,023 points)
//     series [2^-30 .. 2]         0.5004 at 1.8132730115924234 (102,044 points)
//     e^v G (2 .. 3]              0.5029 at 2.973334954023899 (102,018 points)
//     e^v G (3 .. 4]              0.5015 at 3.995244981890327 (102,168 points)
//     e^v G (4 .. 6]              0.5028 at 4.0272857788314695 (101,976 points)
//     e^v G (6 .. 8]              0.5001 at 6.660126663215202 (102,044 points)
//     e^v G (8 .. 12]             0.5010 at 11.711134236585087 (102,059 points)
//     e^v G (12 .. 16]            0.5005 at 15.937943919568362 (102,076 points)
//     e^v H (16 .. 32]            0.5073 at 29.38332997475565 (102,628 points)
//     e^v H (32 .. 64]            0.5033 at 61.02618549691223 (102,044 points)
//     e^v H (64 .. 713.9876098]   0.5094 at 65.39632639297797 (102,075 points)
//   i0ml0 (1,530,625 points):
//     poly [0 .. 0.25]            0.5012 at 0.21414219317483482 (102,024 points)
//     poly (0.25 .. 0.5]          0.5000 at 0.2545065371401073 (102,044 points)
//     poly (0.5 .. 1]             0.5009 at 0.5110361381921367 (102,044 points)
//     poly (1 .. 2]               0.5054 at 1.9631492540969204 (102,022 points)
//     poly (2 .. 3]               0.5050 at 2.9709288683271233 (102,124 points)
//     poly (3 .. 4]               0.5017 at 3.002129266089936 (102,034 points)
//     poly (4 .. 6]               0.5174 at 5.945459298159905 (102,033 points)
//     poly (6 .. 8]               0.5035 at 6.115414383082396 (102,023 points)
//     poly (8 .. 10]              0.5012 at 8.05161205129847 (102,081 points)
//     poly (10 .. 12]             0.5009 at 11.946480620369867 (102,036 points)
//     poly (12 .. 14]             0.5003 at 12.114709818815463 (102,038 points)
//     poly (14 .. 16]             0.5000 at 14.394913532226267 (102,065 points)
//     asymptotic (16 .. 32]       0.5028 at 20.865083666838572 (102,044 points)
//     asymptotic (32 .. 2^60]     0.5016 at 42.90490188989722 (102,045 points)
//     limit (2^60 .. inf]         0.5000 at 9.197829626588815e+307 (101,968 points)
//   i1ml1 (1,432,723 points):
//     poly [0 .. 0.25]            0.5001 at 0.2045638550225622 (101,041 points)
//     poly (0.25 .. 0.5]          0.5000 at 0.26222951938834527 (102,021 points)
//     poly (0.5 .. 1]             0.5001 at 0.9561244295988582 (102,067 points)
//     poly (1 .. 2]               0.5035 at 1.9975069925921276 (102,004 points)
//     poly (2 .. 3]               0.5014 at 2.0643354162819527 (102,720 points)
//     poly (3 .. 4]               0.5002 at 3.8512476579345436 (102,044 points)
//     poly (4 .. 6]               0.5028 at 4.077547129785616 (102,063 points)
//     poly (6 .. 8]               0.5007 at 7.7302978390290855 (102,660 points)
//     poly (8 .. 10]              0.5004 at 9.88534445700044 (102,064 points)
//     poly (10 .. 12]             0.5006 at 10.005850930931398 (102,028 points)
//     poly (12 .. 14]             0.5002 at 12.119637180003304 (102,073 points)
//     poly (14 .. 16]             0.5000 at 15.843917517181216 (102,010 points)
//     asymptotic (16 .. 32]       0.5033 at 16.512796284853238 (102,062 points)
//     asymptotic (32 .. inf]      0.5000 at 198517738.72370127 (105,866 points)
//
// Errors, as the standard functions (NaN gives NaN without a report):
//   condition                    report                                  returns
//   |x| > 713.9869085439682      "STRUVE_L0 - Fatal error!" /            1.797693e308
//   (+-inf)                      "  Argument would cause overflow."      with the sign of x
//   |x| > 713.9876098185422      "STRUVE_L1 - Fatal error!" / the same   1.797693e308
//   x < 0 (-inf)                 "I0ML0 - Fatal error!" /                0.0
//                                "  Argument X < 0." (I1ML1 alike)
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/modified_struve.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/core-inl.h"
#include "precise/growing-inl.h"

#ifndef MORVAX7_PRECISE_MODIFIED_STRUVE_DATA
#define MORVAX7_PRECISE_MODIFIED_STRUVE_DATA

#include <cstddef>
#include <limits>
#include <utility>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/modified_struve_coefficients.inc"

// The data of L0 and L1 for Growing.
struct L0Data {
    static constexpr int kPower = 1;
    static constexpr int kSeriesTerms = kL0SeriesTerms;
    static constexpr const double* kSeries = kL0Series;
    static constexpr const double (*kMid)[sizeof kL0Mid[0] / sizeof(double)] = kL0Mid;
    static constexpr const double* kMidCentre = kL0MidCentre;
    static constexpr const int* kMidTerms = kL0MidTerms;
    static constexpr const double (*kFar)[sizeof kL0Far[0] / sizeof(double)] = kL0Far;
    static constexpr const double* kFarCentre = kL0FarCentre;
    static constexpr const int* kFarTerms = kL0FarTerms;
    static constexpr double kOverflow = kL0Overflow;
};
struct L1Data {
    static constexpr int kPower = 2;
    static constexpr int kSeriesTerms = kL1SeriesTerms;
    static constexpr const double* kSeries = kL1Series;
    static constexpr const double (*kMid)[sizeof kL1Mid[0] / sizeof(double)] = kL1Mid;
    static constexpr const double* kMidCentre = kL1MidCentre;
    static constexpr const int* kMidTerms = kL1MidTerms;
    static constexpr const double (*kFar)[sizeof kL1Far[0] / sizeof(double)] = kL1Far;
    static constexpr const double* kFarCentre = kL1FarCentre;
    static constexpr const int* kFarTerms = kL1FarTerms;
    static constexpr double kOverflow = kL1Overflow;
};
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_MODIFIED_STRUVE_DATA

MORVAX7_TARGET_BEGIN

using PreciseL0 = Growing<precise_data::L0Data>;
using PreciseL1 = Growing<precise_data::L1Data>;

// I0 - L0 (N = 0) and I1 - L1 (N = 1), x >= 0.
template <int N>
struct PreciseDifference {
    static constexpr int kPieces = 12;
    static constexpr double piece_ends[kPieces] = {0.25, 0.5, 1.0, 2.0, 3.0, 4.0,
                                                   6.0, 8.0, 10.0, 12.0, 14.0, 16.0};
    static constexpr double asymptotic_end = 32.0;
    static constexpr double limit_start = 1152921504606846976.0;  // 2^60
    static constexpr double tiny_end = 8.673617379884035e-19;     // 2^-60, I1 - L1 only

    static const double* piece_data(int i) {
        return N == 0 ? precise_data::kD0[i] : precise_data::kD1[i];
    }
    static double piece_centre(int i) {
        return N == 0 ? precise_data::kD0Centre[i] : precise_data::kD1Centre[i];
    }

    // The piece of x <= 16, [0, 1/4] for i = 0 and (end[i-1], end[i]].
    template <class T>
    static T piece(int i, T x) {
        const DD<T> p = poly_dd<precise_data::kDifferenceTerms, 3, DDSum::estrin>(piece_data(i), x - piece_centre(i));
        if constexpr (N == 0) {
            return rounded(p);
        } else {
            return rounded(dd_mul(p, x));
        }
    }

    // x (I0 - L0) or I1 - L1 in s = 1/x^2 (0 from x = 2^512 on).
    template <int I, class T>
    static T asymptotic(T x) {
        using namespace precise_data;
        const T s = inverse_square(x);
        if constexpr (N == 0) {
            const DD<T> g = poly_dd<kD0AsymptoticTerms[I], 1, DDSum::estrin>(kD0Asymptotic[I], s - kD0AsymptoticCentre[I]);
            return rounded(dd_div(g, x));
        } else {
            const DD<T> g = poly_dd<kD1AsymptoticTerms[I], 1, DDSum::estrin>(kD1Asymptotic[I], s - kD1AsymptoticCentre[I]);
            return rounded(g);
        }
    }

    // 2/(pi x) for x > 2^60, where s is below 2^-120: x = 2^e m, the
    // quotient by m scaled by 2^-e with one rounding; 0 at +inf.
    template <class T>
    static T limit(T x) {
        using namespace precise_data;
        const DD<T> q = dd_div(dd_constant<T>(kTwoOverPiHi, kTwoOverPiLo), significand(x));
        const T e = exponent_field(x) - 1023.0;
        return where(x < std::numeric_limits<double>::infinity(), scale_round(q, -e), T(0.0));
    }
};

// L0 is odd, L1 even; NaN gives NaN, |x| beyond the last finite result is
// rejected with the standard functions' reports and values.
constexpr auto precise_struve_l0_method = method<Symmetry::odd>(
    "STRUVE_L0", nan_first(std::numeric_limits<double>::quiet_NaN()),
    PreciseL0::beyond_overflow("  Argument would cause overflow.", 1.797693e+308, Symmetry::odd),
    PreciseL0::method_pieces(), nothing_beyond());
constexpr auto precise_struve_l1_method = method<Symmetry::even>(
    "STRUVE_L1", nan_first(std::numeric_limits<double>::quiet_NaN()),
    PreciseL1::beyond_overflow("  Argument would cause overflow.", 1.797693e+308, Symmetry::even),
    PreciseL1::method_pieces(), nothing_beyond());

// I0 - L0 (N = 0) and I1 - L1 (N = 1): NaN gives NaN, x < 0 is rejected.
template <int N, std::size_t... I>
constexpr auto precise_difference_method(const char* name, std::index_sequence<I...>) {
    using R = PreciseDifference<N>;
    constexpr auto nan = nan_first(std::numeric_limits<double>::quiet_NaN());
    constexpr auto negative = rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0));
    constexpr auto by_pieces = piece("polynomial pieces", upto(R::piece_ends[R::kPieces - 1]),
                                     [](auto x, auto i) { return R::piece(i, x); }, no_series(),
                                     ranges_at({R::piece_ends[I]...}));
    constexpr auto asymptotic = piece("asymptotic series in 1/x^2", upto(R::asymptotic_end),
                                      [](auto x) { return R::template asymptotic<0>(x); }, no_series());
    if constexpr (N == 0) {
        return method<Symmetry::none>(
            name, nan, negative,
            pieces(by_pieces, asymptotic,
                   piece("asymptotic series in 1/x^2", upto(R::limit_start),
                         [](auto x) { return R::template asymptotic<1>(x); }, no_series())),
            otherwise("2/(pi x)", [](auto x) { return R::limit(x); }));
    } else {
        return method<Symmetry::none>(
            name, nan, negative,
            pieces(piece("x/2", below(R::tiny_end), [](auto x) { return 0.5 * x; }, no_series()),
                   by_pieces, asymptotic),
            otherwise("asymptotic series in 1/x^2", [](auto x) { return R::template asymptotic<1>(x); }));
    }
}

constexpr auto precise_i0ml0_method =
    precise_difference_method<0>("I0ML0", std::make_index_sequence<PreciseDifference<0>::kPieces - 1>());
constexpr auto precise_i1ml1_method =
    precise_difference_method<1>("I1ML1", std::make_index_sequence<PreciseDifference<1>::kPieces - 1>());
MORVAX7_PRECISE_METHOD_KERNEL(struve_l0)
MORVAX7_PRECISE_METHOD_KERNEL(struve_l1)
MORVAX7_PRECISE_METHOD_KERNEL(i0ml0)
MORVAX7_PRECISE_METHOD_KERNEL(i1ml1)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(struve_l0)
MORVAX7_PRECISE_METHOD_FUNCTION(struve_l1)
MORVAX7_PRECISE_METHOD_FUNCTION(i0ml0)
MORVAX7_PRECISE_METHOD_FUNCTION(i1ml1)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
