// Modified Airy functions Gi and Hi.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs AiryGi and AiryHi;
// their methods (method-inl.h) give the scalar functions, the array kernels
// and the descriptions.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/modified_airy.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>

#include "functions/modified_airy_data.hpp"
#include "morvax7/modified_airy.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// Gi: its constants and its ranges. For x < -8, Gi = Bi - Hi with Bi in its
// oscillating form, in z = (2/3)(-x)^(3/2), the phase z + pi/4 and the
// fourth root of -x.
struct AiryGi {
    static constexpr double xhigh1 = 208063.8307;
    static constexpr double xhigh2 = 1.4274e+307;
    static constexpr double xhigh3 = -2097152.0;
    // At xlowest, (-x)^(3/2) reaches 2^53: the phase z is no longer held to
    // a fraction of a radian.
    static constexpr double xlowest = -(xhigh1 * xhigh1);
    static constexpr double minate = -8.0;
    static constexpr double xlow1 = 2.22045e-16;
    static constexpr double gizero = 0.20497554248200026;
    static constexpr double onebpi = 0.3183098861837907;
    static constexpr double rtpiin = 0.5641895835477563;
    static constexpr double piby4 = 0.7853981633974483;

    template <class T>
    struct Oscillation {
        T z;
        T r4;
        SinCos<T> phase;

        explicit Oscillation(T x)
            : z(square_root(-x) * (-x) * 0.6666666666666666),
              r4(per_lane([](double v) { return std::pow(v, 0.25); }, -x)),
              phase(lane_sin_cos(z + piby4)) {}
    };

    // Far out the amplitude series of Bi are 1 and 5/72 to double
    // precision, and only the series of Hi is summed.
    template <class T>
    static T leading_terms(T x) {
        const Oscillation<T> o(x);
        const T osc = (rtpiin / o.r4) * (o.phase.cos + o.phase.sin / o.z * 5.0 / 72.0);
        const T x3 = (x * x) * x;
        const T t = (x3 + 1200.0) / (176.0 - x3);
        const T s = cheval(gi::arhin1, t);
        return s * onebpi * (1.0 / x) + osc;
    }
    template <class T>
    static T amplitude_series(T x) {
        const Oscillation<T> o(x);
        const T x3 = (x * x) * x;
        const T t1 = -1.0 - 1024.0 / x3;
        const T a1 = cheval(gi::arbin1, t1);
        const T a2 = cheval(gi::arbin2, t1);
        const T t2 = (x3 + 1200.0) * (1.0 / (176.0 - x3));
        const T s = cheval(gi::arhin1, t2);
        return (1.0 / o.r4) * rtpiin * (o.phase.cos * a1 + (1.0 / o.z) * o.phase.sin * a2) +
               s * onebpi * (1.0 / x);
    }
    template <class T>
    static T negative_chebyshev(T x) {
        const T t = (x + 4.0) * (-0.25);
        return cheval(gi::argin1, t);
    }
    template <class T>
    static T positive_chebyshev(T x) {
        const T t = (x * 9.0 - 28.0) / (x + 28.0);
        return cheval(gi::argip1, t);
    }
    template <class T>
    static T series(T x) {
        const T x3 = (x * x) * x;
        const T t = (1200.0 - x3) / (x3 + 514.0);
        return cheval(gi::argip2, t) * onebpi * (1.0 / x);
    }
    // Gi(x) = (1/(pi x)) (1 + 2/x^3 + ...): the correction is below the
    // rounding from xhigh1 on. Above xhigh2, 1/(pi x) is at the foot of the
    // normal range (2.23e-308 at xhigh2) and is flushed to 0.0. A NaN comes
    // out of the division as NaN.
    template <class T>
    static T leading_term(T x) {
        return where(x > xhigh2, 0.0, onebpi / x);
    }
};

// Hi: its constants and its ranges.
struct AiryHi {
    static constexpr double xhigh1 = 104.4175;
    static constexpr double xneg1 = -1.4274e+307;
    static constexpr double xneg2 = -208063.831;
    static constexpr double minate = -8.0;
    static constexpr double xlow1 = 2.220446e-16;
    static constexpr double hizero = 0.4099510849640005;
    static constexpr double onebpi = 0.3183098861837907;
    static constexpr double lnrtpi = 0.5723649429247001;
    static constexpr double xmax = 1.79e+308;

    // Hi(x) = -(1/(pi x)) (1 + 2/x^3 + ...): the leading term alone below
    // xneg2, flushed to 0.0 below xneg1, at the foot of the normal range.
    template <class T>
    static T leading_term(T x) {
        return where(x < xneg1, 0.0, -(onebpi / x));
    }
    template <class T>
    static T series(T x) {
        const T x3 = (x * x) * x;
        const T t = (x3 + 1200.0) / (176.0 - x3);
        return -(cheval(hi::arhin2, t) * onebpi * (1.0 / x));
    }
    template <class T>
    static T negative_chebyshev(T x) {
        const T t = (4.0 * x + 12.0) / (x - 12.0);
        return cheval(hi::arhin1, t);
    }
    template <class T>
    static T positive_chebyshev(T x) {
        const T t = (x + x) / 7.0 - 1.0;
        return cheval(hi::arhip, t) * lane_exp(x * 1.5);
    }
    // Hi = Bi - Gi. The growth of Bi, B exp(z) / (sqrt(pi) x^(1/4)), is
    // formed as one exponential so that no factor overflows on its own.
    template <class T>
    static T exponential(T x) {
        const T x3 = (x * x) * x;
        const T r = square_root(x3);
        const T t1 = square_root(343.0 / x3) * 2.0 - 1.0;
        const T b = cheval(hi::arbip, t1);
        const T e = lane_exp(lane_log(b) + r * 0.6666666666666666 + lane_log(x) * (-0.25) - lnrtpi);
        const T t2 = (1200.0 - x3) * (1.0 / (x3 + 514.0));
        const T s = cheval(hi::argip1, t2);
        return e - s * onebpi * (1.0 / x);
    }
};

// The array kernels split the oscillating forms and each series into three
// classes by about the x where the sums' t cross -0.6 and 0.6 (classifying
// computes nothing but comparisons of x); the sums still pick each lane's
// recurrence by its own t, so these points only make whole vectors agree.

// Gi(x) = Gi(0) + O(x) is within an ulp of Gi(0) for |x| < xlow1. A NaN
// fails every test and takes the leading term.
constexpr auto airy_gi_method = method<Symmetry::none>(
    "AIRY_GI", nan_in_order,
    rejections(reject(below(AiryGi::xlowest), MORVAX7_FATAL,
                      "  Argument too negative for accurate computation.", 0.0)),
    pieces(piece("oscillation, leading terms", upto(AiryGi::xhigh3),
                 [](auto x) { return AiryGi::leading_terms(x); }, series(gi::arhin1)),
           piece("oscillation", below(AiryGi::minate),
                 [](auto x) { return AiryGi::amplitude_series(x); },
                 series(gi::arbin1, gi::arbin2, gi::arhin1), split_at(-14.2, -8.7)),
           piece("Chebyshev series, x < 0", upto(-AiryGi::xlow1),
                 [](auto x) { return AiryGi::negative_chebyshev(x); }, series(gi::argin1),
                 split_at(-6.4, -1.6)),
           piece("value at 0", below(AiryGi::xlow1), [](auto) { return AiryGi::gizero; },
                 no_series()),
           piece("Chebyshev series, x > 0", upto(7.0),
                 [](auto x) { return AiryGi::positive_chebyshev(x); }, series(gi::argip1),
                 split_at(1.167, 5.333)),
           piece("series in 1/x^3", upto(AiryGi::xhigh1), [](auto x) { return AiryGi::series(x); },
                 series(gi::argip2), split_at(8.227, 15.56))),
    otherwise("leading term", [](auto x) { return AiryGi::leading_term(x); }));

// Hi grows like exp(z): above xhigh1 it would overflow, and a NaN is
// rejected with it. Hi(x) = Hi(0) + O(x) is within an ulp of Hi(0) for
// |x| < xlow1, -0.0 included.
constexpr auto airy_hi_method = method<Symmetry::none>(
    "AIRY_HI", nan_in_order,
    rejections(reject(above_or_nan(AiryHi::xhigh1), MORVAX7_FATAL, "  Argument too large.",
                      AiryHi::xmax)),
    pieces(piece("leading term", below(AiryHi::xneg2),
                 [](auto x) { return AiryHi::leading_term(x); }, no_series()),
           piece("series in 1/x^3", below(AiryHi::minate), [](auto x) { return AiryHi::series(x); },
                 series(hi::arhin2), split_at(-14.83, -8.81)),
           piece("Chebyshev series, x < 0", upto(-AiryHi::xlow1),
                 [](auto x) { return AiryHi::negative_chebyshev(x); }, series(hi::arhin1),
                 split_at(-5.647, -1.043)),
           piece("value at 0", below(AiryHi::xlow1), [](auto) { return AiryHi::hizero; },
                 no_series()),
           piece("Chebyshev series, x > 0", upto(7.0),
                 [](auto x) { return AiryHi::positive_chebyshev(x); }, series(hi::arhip),
                 split_at(1.4, 5.6)),
           piece("exponential form", upto(AiryHi::xhigh1),
                 [](auto x) { return AiryHi::exponential(x); }, series(hi::arbip, hi::argip1),
                 split_at(8.2, 18.0))),
    nothing_beyond());

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(airy_gi)
MORVAX7_METHOD_KERNEL(airy_hi)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(airy_gi)
MORVAX7_METHOD_FUNCTION(airy_hi)

void airy_gi_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, airy_gi_fx);
}

void airy_hi_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, airy_hi_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
