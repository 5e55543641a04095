// Integrals of the Airy functions Ai and Bi from 0 to x.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs AiryAiInt and
// AiryBiInt; their methods (method-inl.h) give the scalar functions, the
// array kernels and the descriptions.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/airy_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "functions/airy_integrals_data.hpp"
#include "morvax7/airy_integrals.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// At xneg1, x*sqrt(-x) is just below 2^52; beyond it the phase of the
// oscillation would be rounded to whole units.
constexpr double xneg1 = -27271340000.0;

// Constants of the oscillating forms of both.
constexpr double piby4 = 0.7853981633974483;
constexpr double rt2b3p = 0.46065886596178063;

// The variables of the oscillating forms for x < 0: z = (2/3)(-x)^(3/2),
// the phase z + pi/4 with its sine and cosine, q = 9z^2, and the amplitude
// sqrt(2/(3*pi*z)) that multiplies the bracket b of either form.
template <class T>
struct AiryIntOscillation {
    T z;
    T angle;
    T q;
    SinCos<T> phase;

    explicit AiryIntOscillation(T x)
        : z(x * square_root(-x) * (-0.6666666666666666)),
          angle(z + piby4),
          q((z * 9.0) * z),
          phase(lane_sin_cos(angle)) {}
    T amplitude_times(T b) const { return b * rt2b3p * (1.0 / square_root(z)); }
};

// AiInt: its constants and its ranges.
struct AiryAiInt {
    static constexpr double xneg_cheb = -8.0;
    static constexpr double xlow1 = 2.22045e-16;
    static constexpr double xcheb = 4.0;
    static constexpr double xhigh1 = 14.480884;
    static constexpr double airzer = 0.3550280538878172;
    static constexpr double pitim6 = 18.84955592153876;
    // exp(-z) is below 1.11e-16 above xhigh1: the distance to 1/3 is below
    // its rounding.
    static constexpr double limit = 0.3333333333333333;

    // Oscillation about the limit -2/3, with amplitudes slowly varying in z.
    template <class T>
    static T oscillation(T x) {
        const AiryIntOscillation<T> o(x);
        const T t = (4996.0 - o.q) / (o.q + 900.0);
        const T a4 = cheval(aaint4, t);
        const T a5 = cheval(aaint5, t);
        return o.amplitude_times(o.phase.cos * a4 + a5 * o.phase.sin * (1.0 / o.z)) -
               0.6666666666666666;
    }
    template <class T>
    static T negative_chebyshev(T x) {
        const T t = (-0.25) * x - 1.0;
        return x * cheval(aaint3, t);
    }
    template <class T>
    static T leading(T x) {
        return x * airzer;
    }
    template <class T>
    static T positive_chebyshev(T x) {
        const T t = 0.5 * x - 1.0;
        return x * cheval(aaint1, t);
    }
    // The limit 1/3 less a tail that decays like exp(-z)/sqrt(z).
    template <class T>
    static T tail(T x) {
        const T w = x * square_root(x);
        const T z = w * 0.6666666666666666;
        const T t = (41.0 - 2.0 * w) / (2.0 * w + 9.0);
        const T e = lane_exp(-z);
        const T s = cheval(aaint2, t);
        return limit - s * e * (1.0 / square_root(z * pitim6));
    }
};

// BiInt: its constants and its ranges.
struct AiryBiInt {
    static constexpr double xlow1 = 2.22044604e-16;
    static constexpr double xcheb = 8.0;
    static constexpr double xhigh1 = 104.587632;
    static constexpr double xmax = 1.79e+308;
    static constexpr double birzer = 0.6149266274460007;

    // Oscillation about 0, with amplitudes slowly varying in z.
    template <class T>
    static T oscillation(T x) {
        const AiryIntOscillation<T> o(x);
        const T t = (3644.0 - o.q) / (o.q + 900.0);
        const T b4 = cheval(abint4, t);
        const T b5 = cheval(abint5, t);
        return o.amplitude_times(b5 * o.phase.cos * (1.0 / o.z) - b4 * o.phase.sin);
    }
    template <class T>
    static T negative_chebyshev(T x) {
        const T t = ((-2.0) * x) / 7.0 - 1.0;
        return x * cheval(abint3, t);
    }
    template <class T>
    static T leading(T x) {
        return x * birzer;
    }
    template <class T>
    static T positive_chebyshev(T x) {
        const T t = 0.25 * x - 1.0;
        const T e = lane_exp(x * 1.5);
        return cheval(abint1, t) * (x * e);
    }
    // One exponential of z plus the logarithm of the amplitude: from about
    // x = 104.27 on exp(z) alone overflows, while the result is still finite.
    template <class T>
    static T exponential(T x) {
        const T r = 1.0 / x;
        const T t = r * (square_root(8.0 * r) * 16.0) - 1.0;
        const T z = (x * square_root(x)) * 0.6666666666666666;
        const T s = cheval(abint2, t);
        return lane_exp(z + lane_log(s * rt2b3p * (1.0 / square_root(z))));
    }
};

// The array kernels split the oscillation and each Chebyshev range into
// three classes by about the x where the sum's t crosses -0.6 and 0.6
// (classifying computes nothing but comparisons of x); the sum still picks
// each lane's recurrence by its own t, so these points only make whole
// vectors agree.

// A NaN fails every range test below and would land on the limit 1/3.
constexpr auto airy_ai_int_method = method<Symmetry::none>(
    "AIRY_AI_INT", nan_first(std::numeric_limits<double>::quiet_NaN()),
    rejections(reject(below(xneg1), MORVAX7_FATAL, "  X too negative for accurate computation.",
                      -0.6666666666666666)),
    pieces(piece("oscillation", below(AiryAiInt::xneg_cheb),
                 [](auto x) { return AiryAiInt::oscillation(x); }, series(aaint4, aaint5),
                 split_at(-15.1, -8.86)),
           piece("Chebyshev series, x < 0", upto(-AiryAiInt::xlow1),
                 [](auto x) { return AiryAiInt::negative_chebyshev(x); }, series(aaint3),
                 split_at(-6.4, -1.6)),
           piece("leading term", below(AiryAiInt::xlow1),
                 [](auto x) { return AiryAiInt::leading(x); }, no_series()),
           piece("Chebyshev series, x > 0", upto(AiryAiInt::xcheb),
                 [](auto x) { return AiryAiInt::positive_chebyshev(x); }, series(aaint1),
                 split_at(0.8, 3.2)),
           piece("tail", upto(AiryAiInt::xhigh1), [](auto x) { return AiryAiInt::tail(x); },
                 series(aaint2))),
    otherwise("limit", [](auto) { return AiryAiInt::limit; }));

// As for AiInt, beyond xneg1 the phase of the oscillation is lost. The
// result would overflow beyond xhigh1; a NaN is reported there too.
constexpr auto airy_bi_int_method = method<Symmetry::none>(
    "AIRY_BI_INT", nan_in_order,
    rejections(reject(below(xneg1), MORVAX7_WARNING,
                      "  Argument is too negative for accurate computation.", 0.0)),
    pieces(piece("oscillation", below(-7.0), [](auto x) { return AiryBiInt::oscillation(x); },
                 series(abint4, abint5), split_at(-13.8, -7.85)),
           piece("Chebyshev series, x < 0", upto(-AiryBiInt::xlow1),
                 [](auto x) { return AiryBiInt::negative_chebyshev(x); }, series(abint3),
                 split_at(-5.6, -1.4)),
           piece("leading term", below(AiryBiInt::xlow1),
                 [](auto x) { return AiryBiInt::leading(x); }, no_series()),
           piece("Chebyshev series, x > 0", upto(AiryBiInt::xcheb),
                 [](auto x) { return AiryBiInt::positive_chebyshev(x); }, series(abint1),
                 split_at(1.6, 6.4)),
           piece("exponential form", upto(AiryBiInt::xhigh1),
                 [](auto x) { return AiryBiInt::exponential(x); }, series(abint2),
                 split_at(9.28, 23.4))),
    otherwise_reject(MORVAX7_WARNING, "  Argument is too large for accurate computation.",
                     AiryBiInt::xmax));

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(airy_ai_int)
MORVAX7_METHOD_KERNEL(airy_bi_int)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(airy_ai_int)
MORVAX7_METHOD_FUNCTION(airy_bi_int)

void airy_ai_int_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, airy_ai_int_x, airy_ai_int_fx);
}

void airy_bi_int_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, airy_bi_int_x, airy_bi_int_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
