// Struve functions H0 and H1.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs StruveH0 and
// StruveH1; their methods (method-inl.h) give the scalar functions, the
// array kernels and the descriptions.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/struve.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>

#include "functions/struve_data.hpp"
#include "morvax7/struve.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

constexpr double rt2bpi = 0.7978845608028654;
constexpr double twobpi = 0.6366197723675814;
constexpr double xhigh = 4503599630000000.0;  // above it both are rejected

// H0: its constants and its ranges, in v = |x|.
struct StruveH0 {
    static constexpr double xlow = 3.1610136e-08;
    static constexpr double piby4 = 0.7853981633974483;

    template <class T>
    static T small(T v) {
        return twobpi * v;
    }
    template <class T>
    static T chebyshev_t(T v) {
        return v * v / 60.5 - 1.0;
    }
    template <class T>
    static T chebyshev(T v) {
        return cheval(arrh0, chebyshev_t(v)) * (v * twobpi);
    }
    // The variables of the asymptotic range's two sums, from w = v*v.
    template <class T>
    static T y0_t(T w) {
        return (262.0 - w) / (w + 20.0);
    }
    template <class T>
    static T difference_t(T w) {
        return (302.5 - w) / (w + 60.5);
    }
    // H0 = Y0 + (H0 - Y0): the oscillating Y0 from its asymptotic form, the
    // smooth difference from its own series.
    template <class T>
    static T asymptotic(T v) {
        const T w = v * v;
        const T t = y0_t(w);
        const T p = cheval(ay0asp, t);
        const T q = cheval(ay0asq, t);
        const SinCos<T> theta = lane_sin_cos(v - piby4);
        const T y = rt2bpi * (p * theta.sin - q * theta.cos / (8.0 * v));
        const T h0my0 = cheval(arrh0a, difference_t(w));
        return y / square_root(v) + h0my0 * twobpi * (1.0 / v);
    }
};

// H1: its constants and its ranges, in v = |x|.
struct StruveH1 {
    static constexpr double xlow1 = 2.23750222e-154;
    static constexpr double xlow2 = 4.08085106e-08;
    static constexpr double thpby4 = 2.356194490192345;

    // Leading power-series term; the arrh1 series sums to 1/3 at t = -1.
    template <class T>
    static T small(T v) {
        return v * v * twobpi / 3.0;
    }
    template <class T>
    static T chebyshev_t(T v) {
        return v * v / 40.5 - 1.0;
    }
    template <class T>
    static T chebyshev(T v) {
        const T w = v * v;
        return cheval(arrh1, chebyshev_t(v)) * (w * twobpi);
    }
    template <class T>
    static T y1_t(T w) {
        return (182.0 - w) / (w + 20.0);
    }
    template <class T>
    static T difference_t(T w) {
        return (202.5 - w) / (w + 40.5);
    }
    // H1 = Y1 + (H1 - Y1), as for H0.
    template <class T>
    static T asymptotic(T v) {
        const T w = v * v;
        const T t = y1_t(w);
        const T p = cheval(ay1asp, t);
        const T q = cheval(ay1asq, t);
        const SinCos<T> theta = lane_sin_cos(v - thpby4);
        const T y = rt2bpi * (p * theta.sin + q * theta.cos / (8.0 * v));
        const T h1my1 = cheval(arrh1a, difference_t(w));
        return y / square_root(v) + h1my1 * twobpi;
    }
};

// H0 is odd: the ranges run on v = |x|, the sign restored at the end. A
// NaN keeps v = x and falls through every range test. The array kernel
// splits the asymptotic range by the recurrences of both its sums.
constexpr auto struve_h0_method = method<Symmetry::odd>(
    "STRUVE_H0", nan_in_order, rejections(),
    pieces(piece("small argument", below(StruveH0::xlow), [](auto v) { return StruveH0::small(v); },
                 no_series()),
           piece("Chebyshev series", upto(11.0), [](auto v) { return StruveH0::chebyshev(v); },
                 series(arrh0), by_recurrence([](auto v) { return StruveH0::chebyshev_t(v); })),
           piece("asymptotic form", upto(xhigh), [](auto v) { return StruveH0::asymptotic(v); },
                 series(ay0asp, ay0asq, arrh0a),
                 by_recurrence([](auto v) { return StruveH0::y0_t(v * v); },
                               [](auto v) { return StruveH0::difference_t(v * v); }))),
    otherwise_reject(MORVAX7_FATAL, "  Argument magnitude too large.", 0.0));

// H1 is even. A NaN falls through every range test. Below xlow1 2v^2/(3pi)
// is below 1.1e-308, under the smallest normal number.
constexpr auto struve_h1_method = method<Symmetry::even>(
    "STRUVE_H1", nan_in_order, rejections(),
    pieces(piece("underflow", below(StruveH1::xlow1), [](auto) { return 0.0; }, no_series()),
           piece("small argument", below(StruveH1::xlow2),
                 [](auto v) { return StruveH1::small(v); }, no_series()),
           piece("Chebyshev series", upto(9.0), [](auto v) { return StruveH1::chebyshev(v); },
                 series(arrh1), by_recurrence([](auto v) { return StruveH1::chebyshev_t(v); })),
           piece("asymptotic form", upto(xhigh), [](auto v) { return StruveH1::asymptotic(v); },
                 series(ay1asp, ay1asq, arrh1a),
                 by_recurrence([](auto v) { return StruveH1::y1_t(v * v); },
                               [](auto v) { return StruveH1::difference_t(v * v); }))),
    otherwise_reject(MORVAX7_FATAL, "  Argument magnitude too large.", 0.0));

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(struve_h0)
MORVAX7_METHOD_KERNEL(struve_h1)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(struve_h0)
MORVAX7_METHOD_FUNCTION(struve_h1)

void struve_h0_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, struve_h0_fx);
}

void struve_h1_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, struve_h1_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
