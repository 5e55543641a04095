// Modified Struve functions L0 and L1, and the differences I0 - L0 and
// I1 - L1 from the modified Bessel functions of the first kind.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs StruveL0, StruveL1,
// I0ml0 and I1ml1; their methods (method-inl.h) give the scalar functions,
// the array kernels and the descriptions.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/modified_struve.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>

#include "functions/modified_struve_data.hpp"
#include "morvax7/modified_struve.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

constexpr double twobpi = 0.6366197723675814;
constexpr double lnr2pi = 0.9189385332046728;
constexpr double xmax = 1.797693e+308;

// Up to xvector both series of the asymptotic range of L0 and L1 apply, and
// B = v + (ln c1 - ln sqrt(2 pi) - ln(v)/2) < v stays below ln(xmax) =
// 709.78 (c1, the ratio of I to its leading asymptotic term, is within 3%
// of 1 from v = 16 on): the array kernels run that range in vectors below
// it, where no argument is reported.
constexpr double xvector = 709.0;

namespace {

// The Chebyshev variable of the series of L0 and L1 on 0 < v <= 16.
template <class T>
inline T struve_series_t(T v) {
    return (4.0 * v - 24.0) / (v + 24.0);
}

// B = ln I(v) for v > 16, from the series c1 of I(v) * sqrt(2 pi v) * e^-v.
template <class T>
inline T log_bessel_i(T v, T c1) {
    return v + ((lane_log(c1) - lnr2pi) - 0.5 * lane_log(v));
}

}  // namespace

// What I0 - L0 and I1 - L1 share: the range ends and the Chebyshev
// variables of their series on 0 < x <= 16 and beyond (the latter also that
// of I - L in L0 and L1).
struct Difference {
    static constexpr double xcheb = 16.0;
    // The asymptotic series are 1 to double precision from xhigh on.
    static constexpr double xhigh = 1898125300.0;

    template <class T>
    static T chebyshev_t(T x) {
        return (6.0 * x - 40.0) / (x + 40.0);
    }
    template <class T>
    static T asymptotic_t(T x) {
        return (800.0 - x * x) / (x * x + 288.0);
    }
};

// L0: its constants and its ranges. L0 is odd: the ranges run on v = |x|,
// taken as x < 0 ? -x : x, and the sign of x is given to their result; the
// test is x < 0, so -0.0 and NaN keep the sign +1.
struct StruveL0 {
    static constexpr double xlow = 4.4703484e-08;
    static constexpr double xhigh2 = 2.5220158e+17;
    static constexpr double xhigh1 = 519823030.0;

    static constexpr Symmetry symmetry = Symmetry::odd;
    static constexpr auto& series_coefficients = arl0;
    static constexpr auto& i_coefficients = arl0as;
    static constexpr auto& difference_coefficients = ai0ml0;

    template <class T>
    static T leading(T v) {
        return twobpi * v;
    }
    template <class T>
    static T series(T v) {
        return lane_exp(v) * (cheval(series_coefficients, struve_series_t(v)) * (v * twobpi));
    }
    // For v > 16: L0 = I0 - (I0 - L0), from B = ln I0 and the series c2 of
    // I0 - L0.
    template <class T>
    static T i_series(T v) {
        return cheval(i_coefficients, (v - 28.0) / (4.0 - v));
    }
    template <class T>
    static T difference_series(T v) {
        return cheval(difference_coefficients, Difference::asymptotic_t(v));
    }
    template <class T>
    static T from_log(T v, T b, T c2) {
        return lane_exp(b) - c2 * twobpi / v;
    }
};

// L1: its constants and its ranges. L1 is even: the ranges run on v = |x|.
struct StruveL1 {
    static constexpr double xlow2 = 3.3354714e-154;
    static constexpr double xlow = 5.7711949e-08;
    static constexpr double xhigh2 = 2.7021597e+17;
    static constexpr double xhigh1 = 519823025.0;
    static constexpr double pi3by2 = 4.71238898038469;

    static constexpr Symmetry symmetry = Symmetry::even;
    static constexpr auto& series_coefficients = arl1;
    static constexpr auto& i_coefficients = arl1as;
    static constexpr auto& difference_coefficients = ai1ml1;

    // Up to xlow2 the leading term v*v/pi3by2 would be subnormal: 0 there.
    template <class T>
    static T leading(T v) {
        return where(v > xlow2, v * v / pi3by2, 0.0);
    }
    template <class T>
    static T series(T v) {
        return lane_exp(v) * (cheval(series_coefficients, struve_series_t(v)) * (v * v)) * (1.0 / pi3by2);
    }
    // For v > 16: L1 = I1 - (I1 - L1), from B = ln I1 and the series c2 of
    // I1 - L1.
    template <class T>
    static T i_series(T v) {
        return cheval(i_coefficients, (v - 30.0) / (2.0 - v));
    }
    template <class T>
    static T difference_series(T v) {
        return cheval(difference_coefficients, Difference::asymptotic_t(v));
    }
    template <class T>
    static T from_log(T /*v*/, T b, T c2) {
        return lane_exp(b) - c2 * twobpi;
    }
};

// I0 - L0: its constants and its ranges.
struct I0ml0 : Difference {
    static constexpr double xlow = 1.11022303e-16;

    template <class T>
    static T leading(T /*x*/) {
        return 1.0;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(ai0l0, chebyshev_t(x));
    }
    template <class T>
    static T asymptotic(T x) {
        return StruveL0::difference_series(x) * twobpi * (1.0 / x);
    }
    template <class T>
    static T limit(T x) {
        return twobpi / x;
    }
};

// I1 - L1: its constants and its ranges.
struct I1ml1 : Difference {
    static constexpr double xlow = 2.22044605e-16;

    template <class T>
    static T leading(T x) {
        return 0.5 * x;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(ai1l1, chebyshev_t(x)) * x * 0.5;
    }
    template <class T>
    static T asymptotic(T x) {
        return StruveL1::difference_series(x) * twobpi;
    }
    template <class T>
    static T limit(T /*x*/) {
        return twobpi;
    }
};

// L0 or L1 by range of v = |x| (R StruveL0 or StruveL1, name as the report
// writes it). Beyond xvector, and for a NaN, I is formed as the exponential
// of its logarithm B so that overflow is seen in B before it happens; far
// out both series are at their limit 1.
template <class R, class Nan>
constexpr auto modified_struve_method(const char* name, Nan nan) {
    return method<R::symmetry>(
        name, nan, rejections(),
        pieces(piece("leading term", below(R::xlow), [](auto v) { return R::leading(v); },
                     no_series()),
               piece("series", upto(16.0), [](auto v) { return R::series(v); },
                     series(R::series_coefficients),
                     by_recurrence([](auto v) { return struve_series_t(v); })),
               piece("I - (I - L)", upto(xvector),
                     [](auto v) {
                         return R::from_log(v, log_bessel_i(v, R::i_series(v)),
                                            R::difference_series(v));
                     },
                     series(R::i_coefficients, R::difference_coefficients))),
        otherwise_scalar("I - (I - L), overflow checked", [](const char* report, double x,
                                                             double v) {
            double c1 = 1.0;
            if (v <= R::xhigh2) {
                c1 = R::i_series(v);
            }
            double c2 = 1.0;
            if (v <= R::xhigh1) {
                c2 = R::difference_series(v);
            }
            const double b = log_bessel_i(v, c1);
            // Written as "not <=" so that a NaN B (from a NaN or infinite x)
            // is reported too.
            if (!(b <= std::log(xmax))) {
                detail::failure_report(report, MORVAX7_FATAL, "  Argument would cause overflow.",
                                       x);
                return xmax;
            }
            return R::from_log(v, b, c2);
        }));
}

constexpr auto struve_l0_method = modified_struve_method<StruveL0>("STRUVE_L0", nan_in_order);
// A NaN gives 0, as the leading term does up to xlow2, without a report.
constexpr auto struve_l1_method = modified_struve_method<StruveL1>("STRUVE_L1", nan_first(0.0));

// I0 - L0 or I1 - L1 (R I0ml0 or I1ml1, name as the report writes it): the
// series is 1 to double precision from xhigh on; a NaN x ends in the limit
// too.
template <class R, class S1, class S2>
constexpr auto difference_method(const char* name, S1 chebyshev_series, S2 asymptotic_series) {
    return method<Symmetry::none>(
        name, nan_in_order,
        rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        chain_pieces<R>(chebyshev_series, asymptotic_series),
        otherwise("limit", [](auto x) { return R::limit(x); }));
}

constexpr auto i0ml0_method = difference_method<I0ml0>("I0ML0", series(ai0l0), series(ai0ml0));
constexpr auto i1ml1_method = difference_method<I1ml1>("I1ML1", series(ai1l1), series(ai1ml1));

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(struve_l0)
MORVAX7_METHOD_KERNEL(struve_l1)
MORVAX7_METHOD_KERNEL(i0ml0)
MORVAX7_METHOD_KERNEL(i1ml1)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(struve_l0)
MORVAX7_METHOD_FUNCTION(struve_l1)
MORVAX7_METHOD_FUNCTION(i0ml0)
MORVAX7_METHOD_FUNCTION(i1ml1)

void struve_l0_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, struve_x_vec, struve_l0_fx);
}

void struve_l1_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, struve_x_vec, struve_l1_fx);
}

void i0ml0_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, difference_x_vec, i0ml0_fx);
}

void i1ml1_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, difference_x_vec, i1ml1_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
