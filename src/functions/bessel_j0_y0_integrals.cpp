// Integrals of the Bessel functions J0 and Y0.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs BesselJ0Int and
// BesselY0Int; their methods (method-inl.h) give the scalar functions, the
// array kernels and the descriptions.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/bessel_j0_y0_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cstdint>

#include "functions/bessel_j0_y0_integrals_data.hpp"
#include "morvax7/bessel_j0_y0_integrals.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// The phase x - pi/4 is formed as (x - 201/256) - pib42.
constexpr double pib42 = 0.00024191339744830963;
constexpr double rt2bpi = 0.7978845608028654;

// What the two integrals share: the end of the Chebyshev series, the
// variables of the two series and the phase of the asymptotic form.
struct BesselJ0Y0Int {
    static constexpr double xcheb = 16.0;

    template <class T>
    static T chebyshev_t(T x) {
        return x * x / 128.0 - 1.0;
    }
    template <class T>
    static T asymptotic_t(T x) {
        return 512.0 / (x * x) - 1.0;
    }
    // x - pi/4, with x - 201/256 exact for 16 <= x < 2^45 and the small
    // remainder of pi/4 following.
    template <class T>
    static T phase(T x) {
        return (x - 201.0 / 256.0) - pib42;
    }
};

// The integral of J0 (odd): its constants and its ranges, on v = |x| with
// the sign of x restored.
struct BesselJ0Int : BesselJ0Y0Int {
    static constexpr double xlow = 3.650024e-08;
    static constexpr double xhigh = 9007200000000000.0;

    // v - v^3/12 + ... rounds to v.
    template <class T>
    static T leading(T v) {
        return v;
    }
    template <class T>
    static T chebyshev(T v) {
        return v * cheval(j0_arrays::arj01, chebyshev_t(v));
    }
    template <class T>
    static T asymptotic(T v) {
        const T t = asymptotic_t(v);
        const SinCos<T> theta = lane_sin_cos(phase(v));
        const T p = cheval(j0_arrays::arj0a1, t);
        const T q = cheval(j0_arrays::arj0a2, t);
        const T oscillation = p * theta.cos / v - q * theta.sin;
        return 1.0 - rt2bpi * (1.0 / square_root(v)) * oscillation;
    }
};

// The integral of Y0: its constants and its ranges.
struct BesselY0Int : BesselJ0Y0Int {
    static constexpr double xlow = 3.16101364e-08;
    static constexpr double xhigh = 9007199256000000.0;
    static constexpr double twobpi = 0.6366197723675814;
    static constexpr double gamln2 = -0.11593151565841245;
    static constexpr double gal2m1 = -1.1159315156584124;

    // (2/pi) x (ln x + gamma - ln 2 - 1), the leading terms.
    template <class T>
    static T leading(T x) {
        return x * twobpi * (lane_log(x) + gal2m1);
    }
    // Y0 = (2/pi) (ln(x/2) + gamma) J0 + (a series in x^2): the logarithm
    // multiplies the same series as in the integral of J0.
    template <class T>
    static T chebyshev(T x) {
        const T t = chebyshev_t(x);
        const T f = lane_log(x) + gamln2;
        return (f * cheval(y0_arrays::arj01, t) - cheval(y0_arrays::ary01, t)) *
               (x * twobpi);
    }
    template <class T>
    static T asymptotic(T x) {
        const T t = asymptotic_t(x);
        const SinCos<T> theta = lane_sin_cos(phase(x));
        const T p = cheval(y0_arrays::ary0a1, t);
        const T q = cheval(y0_arrays::ary0a2, t);
        const T oscillation = q * theta.cos + p * theta.sin / x;
        return -rt2bpi * (1.0 / square_root(x)) * oscillation;
    }
};

// The integral is odd: the ranges run on v = |x|, the sign restored at the
// end. -0.0 is left as it is and so returns -0.0; a NaN keeps v = x and
// falls through every range test of the chain. Beyond xhigh the argument is
// rejected (the phase is lost from 2^53 on already).
constexpr auto bessel_j0_int_method = method<Symmetry::odd>(
    "BESSEL_J0_INT", nan_in_order, rejections(),
    chain_pieces<BesselJ0Int>(series(j0_arrays::arj01), series(j0_arrays::arj0a1, j0_arrays::arj0a2)),
    otherwise_reject(MORVAX7_FATAL, "  Argument magnitude too large.", 1.0));

// The integral at x = 0 is 0, where the leading terms would give 0 * -inf.
constexpr auto bessel_y0_int_method = method<Symmetry::none>(
    "BESSEL_Y0_INT", nan_in_order,
    rejections(reject(below_or_nan(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
    chain_pieces<BesselY0Int>(
        series(y0_arrays::arj01, y0_arrays::ary01), series(y0_arrays::ary0a1, y0_arrays::ary0a2),
        piece("zero", upto(0.0), [](auto) { return 0.0; }, no_series(), left_to_scalar())),
    otherwise_reject(MORVAX7_FATAL, "  Argument too large.", 0.0));

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(bessel_j0_int)
MORVAX7_METHOD_KERNEL(bessel_y0_int)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(bessel_j0_int)
MORVAX7_METHOD_FUNCTION(bessel_y0_int)

void bessel_j0_int_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, bessel_j0_int_x, bessel_j0_int_fx);
}

void bessel_y0_int_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, bessel_y0_int_x, bessel_y0_int_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
