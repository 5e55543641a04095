// Integrals of the modified Bessel functions I0 and K0.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs BesselI0Int and
// BesselK0Int; bessel_i0_int_method and bessel_k0_int_method (method-inl.h)
// give the scalar functions, the array kernels and the descriptions.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/bessel_i0_k0_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cstdint>

#include "functions/bessel_i0_k0_integrals_data.hpp"
#include "morvax7/bessel_i0_k0_integrals.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// The integral of I0 (odd): its constants and its ranges, on v = |x| with
// the sign of x restored.
struct BesselI0Int {
    static constexpr double xlow = 5.161914e-08;
    static constexpr double xcheb = 18.0;
    static constexpr double xhigh = 713.758339;

    // v + v^3/12 + ... rounds to v.
    template <class T>
    static T leading(T v) {
        return v;
    }
    template <class T>
    static T chebyshev_t(T v) {
        return (3.0 * v - 18.0) / (v + 18.0);
    }
    template <class T>
    static T chebyshev(T v) {
        return v * lane_exp(v) * cheval(ari01, chebyshev_t(v));
    }
    template <class T>
    static T asymptotic_t(T v) {
        return 36.0 / v - 1.0;
    }
    // c e^v / sqrt(2 pi v) as one exponential of a sum of logarithms: e^v by
    // itself overflows from 709.78 on, although the result is still a normal
    // number up to xhigh.
    template <class T>
    static T asymptotic(T v) {
        const T c = cheval(ari0a, asymptotic_t(v));
        return lane_exp(lane_log(c) + ((v - 0.5 * lane_log(v)) - 0.9189385332046728));
    }
};

// The integral of K0: its constants and its ranges.
struct BesselK0Int {
    static constexpr double xlow = 4.47034836e-08;
    static constexpr double xseries = 6.0;
    static constexpr double xhigh = 36.0436534;
    static constexpr double const1 = 1.1159315156584124;
    static constexpr double const2 = -0.11593151565841245;
    static constexpr double rt2bpi = 0.7978845608028654;
    static constexpr double piby2 = 1.5707963267948966;

    // x (1 - gamma + ln 2 - ln x); the next terms, of order x^3 ln x, are
    // below 2e-16 of it below xlow.
    template <class T>
    static T leading(T x) {
        return x * (const1 - lane_log(x));
    }
    // K0 = -(ln(x/2) + gamma) I0 + (a series in x^2): the logarithm is
    // carried explicitly, both series are even.
    template <class T>
    static T series_t(T x) {
        return x * x / 18.0 - 1.0;
    }
    template <class T>
    static T series(T x) {
        const T t = series_t(x);
        const T f = lane_log(x) + const2;
        return x * (cheval(ak0in1, t) - f * cheval(ak0in2, t));
    }
    // pi/2 minus the tail, c e^-x sqrt(pi/(2x)).
    template <class T>
    static T tail_t(T x) {
        return 12.0 / x - 1.0;
    }
    template <class T>
    static T tail(T x) {
        return piby2 - cheval(ak0ina, tail_t(x)) * lane_exp(-x) / (square_root(x) * rt2bpi);
    }
};

// The integral is odd: the ranges run on v = |x|, the sign restored at the
// end. -0.0 is left as it is and so returns -0.0; a NaN keeps v = x and
// falls through every range test of the chain. Beyond xhigh the result
// overflows.
constexpr auto bessel_i0_int_method = method<Symmetry::odd>(
    "BESSEL_I0_INT", nan_in_order, rejections(),
    chain_pieces<BesselI0Int>(series(ari01), series(ari0a)),
    otherwise_reject(MORVAX7_FATAL, "  Argument magnitude too large.", 1.4303506192388193e+308));

// From xhigh on the tail is below half an ulp of pi/2.
constexpr auto bessel_k0_int_method = method<Symmetry::none>(
    "BESSEL_K0_INT", nan_in_order,
    rejections(reject(below_or_nan(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
    pieces(piece("zero", upto(0.0), [](auto) { return 0.0; }, no_series(), left_to_scalar()),
           piece("leading terms", below(BesselK0Int::xlow),
                 [](auto x) { return BesselK0Int::leading(x); }, no_series()),
           piece("series", upto(BesselK0Int::xseries), [](auto x) { return BesselK0Int::series(x); },
                 series(ak0in1, ak0in2),
                 by_recurrence([](auto x) { return BesselK0Int::series_t(x); })),
           piece("tail", below(BesselK0Int::xhigh), [](auto x) { return BesselK0Int::tail(x); },
                 series(ak0ina), by_recurrence([](auto x) { return BesselK0Int::tail_t(x); }))),
    otherwise("limit", [](auto) { return BesselK0Int::piby2; }));

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(bessel_i0_int)
MORVAX7_METHOD_KERNEL(bessel_k0_int)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(bessel_i0_int)
MORVAX7_METHOD_FUNCTION(bessel_k0_int)

void bessel_i0_int_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, bessel_i0_int_x, bessel_i0_int_fx);
}

void bessel_k0_int_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, bessel_k0_int_x, bessel_k0_int_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
