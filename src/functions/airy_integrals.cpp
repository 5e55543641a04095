// Integrals of the Airy functions Ai and Bi from 0 to x.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// AiryAiInt and AiryBiInt below; the scalar functions take the ranges in
// turn, and the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/airy_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_AIRY_INTEGRALS_DATA
#define MORVAX7_AIRY_INTEGRALS_DATA

#include <cmath>
#include <cstdint>
#include <limits>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/airy_integrals.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Notation of the asymptotic ranges: w = |x|^(3/2), z = (2/3)w, q = 9z^2; for x < -8 (AiInt)
// and x < -7 (BiInt), with the phase p = z + pi/4 and r = sqrt(2/(3*pi*z)),
//   AiInt(x) = -2/3 + r*(A4*cos(p) + A5*sin(p)/z),   BiInt(x) = r*(B5*cos(p)/z - B4*sin(p)).

// Chebyshev coefficients of AiInt(x)/x on 0 <= x <= 4, in t = x/2 - 1.
constexpr double aaint1[26] = {
    0.37713517694683696, -0.1331886843240795, 0.031524973747828845,
    -0.003185430764365741, -0.0008739876469862192, 0.0004669949765539697,
    -9.544936738983692e-05, 5.42705687156716e-06, 2.39496406252188e-06,
    -7.5690270205649e-07, 9.050138584518e-08, 3.20529456043e-09,
    -3.03825536444e-09, 4.8900118596e-10, -1.839820572e-11,
    -7.11247519e-12, 1.51774419e-12, -1.0801922e-13,
    -9.63542e-15, 3.13425e-15, -2.9446e-16,
    -4.77e-18, 4.61e-18, -5.3e-19,
    1e-20, 1e-20,
};

// Chebyshev coefficients of (1/3 - AiInt(x))*sqrt(6*pi*z)*exp(z) on x >= 4, in t = (41 - 2w)/(2w + 9).
constexpr double aaint2[22] = {
    1.9200252408198402, -0.04220049417256287, -0.0023945772296593924,
    -0.00019564070483352972, -1.547252891056112e-05, -1.40490186137889e-06,
    -1.2128014271367e-07, -1.179186050192e-08, -1.04315578788e-09,
    -1.0908209293e-10, -9.29633045e-12, -1.1094652e-12,
    -7.816483e-14, -1.319661e-14, -3.6823e-16,
    -2.1505e-16, 1.238e-17, -5.57e-18,
    8.4e-19, -2.1e-19, 4e-20,
    -1e-20,
};

// Chebyshev coefficients of AiInt(x)/x on -8 <= x <= 0, in t = -x/4 - 1.
constexpr double aaint3[41] = {
    0.4798589326479105, -0.19272375126169608, 0.02051154129525428,
    0.0633200007073249, -0.05093322261845754, 0.01284424078661663,
    0.027601370889894793, -0.015470666738666495, -0.014968646553893161,
    0.0033661761417357453, 0.00530851163518893, 0.0004137122645855508,
    -0.0010249057992672626, -0.0003250822167202585, 8.608660957169213e-05,
    6.671367298120774e-05, 4.49205999318095e-06, -6.70427230958249e-06,
    -1.96636570085009e-06, 2.2229677407226e-07, 2.2332222949137e-07,
    2.803313766457e-08, -1.155651663619e-08, -4.33069821736e-09,
    -6.227777938e-11, 2.6432664903e-10, 5.333881114e-11,
    -5.22957269e-12, -3.82229283e-12, -4.0958233e-13,
    1.1515622e-13, 3.875766e-14, 1.40283e-15,
    -1.41526e-15, -2.8746e-16, 9.23e-18,
    1.224e-17, 1.57e-18, -1.9e-19,
    -8e-20, -1e-20,
};

// Chebyshev coefficients of A4 on x <= -8, in t = (4996 - q)/(q + 900).
constexpr double aaint4[18] = {
    1.9965330582852272, -0.0018754117760541775, -0.0001537753628030575,
    -1.283112967682349e-05, -1.08128481964162e-06, -9.182131174057e-08,
    -7.8416059096e-09, -6.7292453878e-10, -5.796325198e-11,
    -5.01040991e-12, -4.3420222e-13, -3.774305e-14,
    -3.28473e-15, -2.87e-16, -2.502e-17,
    -2.2e-18, -1.9e-19, -2e-20,
};

// Chebyshev coefficients of A5 on x <= -8, in t = (4996 - q)/(q + 900).
constexpr double aaint5[18] = {
    1.1302460203446572, -0.0046471806463987235, -0.000351374133826932,
    -2.768117872545185e-05, -2.22057452558107e-06, -1.8089142365974e-07,
    -1.487613383373e-08, -1.23515388168e-09, -1.0310104257e-10,
    -8.67493013e-12, -7.3080054e-13, -6.223561e-14,
    -5.25128e-15, -4.5677e-16, -3.748e-17,
    -3.56e-18, -2.3e-19, -4e-20,
};

// Chebyshev coefficients of BiInt(x)*exp(-3x/2)/x on 0 <= x <= 8, in t = x/4 - 1.
constexpr double abint1[37] = {
    0.38683352445038544, -0.08823213550888909, 0.2146393744035543,
    -0.04205347375891315, 0.05932422547496087, -0.008407870811242703,
    0.00871824772778488, -0.00012191600199613456, 0.0004402482178602323,
    0.0002789468666638668, -7.052804689785536e-05, 5.9010800667701e-05,
    -1.370862587982142e-05, 5.05962573749073e-06, -5.1598837766735e-07,
    3.97511312349e-09, 9.524985978055e-08, -3.681435887321e-08,
    1.248391688136e-08, -2.49097619137e-09, 3.1775245551e-10,
    5.43436527e-11, -4.024566915e-11, 1.393855527e-11,
    -3.03817509e-12, 4.0809511e-13, 1.634116e-14,
    -2.683809e-14, 8.96641e-15, -1.83089e-15,
    2.1333e-16, 1.108e-17, -1.276e-17,
    3.63e-18, -6.2e-19, 5e-20,
    1e-20,
};

// Chebyshev coefficients of BiInt(x)*sqrt(3*pi*z/2)*exp(-z) on x >= 8, in t = 16*sqrt(8)/w - 1.
constexpr double abint2[38] = {
    2.0412207860251614, 0.021241339186212214, 0.0006661759976670628,
    3.842047982808254e-05, 3.62310366020439e-06, 5.0351990115074e-07,
    7.961648702253e-08, 7.17808442336e-09, -2.67770159104e-09,
    -1.68489514699e-09, -3.6811757255e-10, 4.757128727e-11,
    5.263621945e-11, 7.789735e-12, -4.60546143e-12,
    -1.83433736e-12, 3.2191249e-13, 2.935206e-13,
    -1.657935e-14, -4.483808e-14, 2.7907e-16,
    7.11921e-15, -1.042e-17, -1.19591e-15,
    4.606e-17, 2.0884e-16, -2.416e-17,
    -3.638e-17, 8.63e-18, 5.91e-18,
    -2.56e-18, -7.7e-19, 6.6e-19,
    3e-20, -1.5e-19, 2e-20,
    3e-20, -1e-20,
};

// Chebyshev coefficients of BiInt(x)/x on -7 <= x <= 0, in t = -2x/7 - 1.
constexpr double abint3[38] = {
    0.3107696159864035, -0.2752884588745254, 0.17355965706136545,
    -0.05544017909492843, -0.02251265478295951, 0.04107347447812522,
    0.009847612754642625, -0.015556181416660418, -0.005608718707302792,
    0.0024601778332223045, 0.0016574039229233697, -3.277587501435402e-05,
    -0.00024434680860514925, -5.035305196152321e-05, 1.630264722247854e-05,
    8.51914057780934e-06, 2.9790363004664e-07, -6.4389707896401e-07,
    -1.5046988145803e-07, 1.587013535823e-08, 1.276766299622e-08,
    1.40578534199e-09, -4.6564739741e-10, -1.5682748791e-10,
    -4.0389356e-12, 6.66708192e-12, 1.2886938e-12,
    -6.968663e-14, -6.254319e-14, -7.18392e-15,
    1.15296e-15, 4.2276e-16, 2.493e-17,
    -9.71e-18, -2.16e-18, -2e-20,
    6e-20, 1e-20,
};

// Chebyshev coefficients of B4 on x <= -7, in t = (3644 - q)/(q + 900).
constexpr double abint4[21] = {
    1.9950795931335206, -0.002737363759706927, -0.0003089711308128585,
    -3.550101982798577e-05, -4.12179271520133e-06, -4.8235892316833e-07,
    -5.678730727927e-08, -6.71874810365e-09, -7.9811649857e-10,
    -9.514271478e-11, -1.137468966e-11, -1.36359969e-12,
    -1.6381418e-13, -1.972575e-14, -2.37844e-15,
    -2.8752e-16, -3.475e-17, -4.22e-18,
    -5.1e-19, -6e-20, -1e-20,
};

// Chebyshev coefficients of B5 on x <= -7, in t = (3644 - q)/(q + 900).
constexpr double abint5[21] = {
    1.1267208196178256, -0.006714055675255612, -0.0006981291801783296,
    -7.561689886425275e-05, -8.34985574510207e-06, -9.363029823248e-07,
    -1.060855629625e-07, -1.213128916741e-08, -1.39631129765e-09,
    -1.6178918054e-10, -1.882307907e-11, -2.20272985e-12,
    -2.5816189e-13, -3.047964e-14, -3.5837e-15,
    -4.2831e-16, -4.993e-17, -6.17e-18,
    -6.8e-19, -1e-19, -1e-20,
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// At xneg1, x*sqrt(-x) is just below 2^52; beyond it the phase of the
// oscillation would be rounded to whole units.
constexpr double xneg1 = -27271340000.0;

// Constants of the oscillating forms of both.
constexpr double piby4 = 0.7853981633974483;
constexpr double rt2b3p = 0.46065886596178063;
constexpr double nine = 9.0;
constexpr double ninhun = 900.0;

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_AIRY_INTEGRALS_DATA

MORVAX7_TARGET_BEGIN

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
          q((z * nine) * z),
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
    static constexpr double fr996 = 4996.0;
    static constexpr double forty1 = 41.0;
    static constexpr std::int32_t nterm4 = 15;
    static constexpr std::int32_t nterm5 = 15;
    // exp(-z) is below 1.11e-16 above xhigh1: the distance to 1/3 is below
    // its rounding.
    static constexpr double limit = 0.3333333333333333;

    // Oscillation about the limit -2/3, with amplitudes slowly varying in z.
    template <class T>
    static T oscillation(T x) {
        const AiryIntOscillation<T> o(x);
        const T t = (fr996 - o.q) / (o.q + ninhun);
        const T a4 = cheval(nterm4, aaint4, t);
        const T a5 = cheval(nterm5, aaint5, t);
        return o.amplitude_times(o.phase.cos * a4 + a5 * o.phase.sin * (1.0 / o.z)) -
               0.6666666666666666;
    }
    template <class T>
    static T negative_chebyshev(T x) {
        const T t = (-0.25) * x - 1.0;
        return x * cheval(37, aaint3, t);
    }
    template <class T>
    static T leading(T x) {
        return x * airzer;
    }
    template <class T>
    static T positive_chebyshev(T x) {
        const T t = 0.5 * x - 1.0;
        return x * cheval(22, aaint1, t);
    }
    // The limit 1/3 less a tail that decays like exp(-z)/sqrt(z).
    template <class T>
    static T tail(T x) {
        const T w = x * square_root(x);
        const T z = w * 0.6666666666666666;
        const T t = (forty1 - 2.0 * w) / (2.0 * w + nine);
        const T e = lane_exp(-z);
        const T s = cheval(17, aaint2, t);
        return limit - s * e * (1.0 / square_root(z * pitim6));
    }
};

// BiInt: its constants and its ranges.
struct AiryBiInt {
    static constexpr double seven = 7.0;
    static constexpr double xlow1 = 2.22044604e-16;
    static constexpr double xcheb = 8.0;
    static constexpr double xhigh1 = 104.587632;
    static constexpr double xmax = 1.79e+308;
    static constexpr double birzer = 0.6149266274460007;
    static constexpr double onept5 = 1.5;
    static constexpr double sixten = 16.0;
    static constexpr double thr644 = 3644.0;
    static constexpr std::int32_t nterm4 = 17;
    static constexpr std::int32_t nterm5 = 17;

    // Oscillation about 0, with amplitudes slowly varying in z.
    template <class T>
    static T oscillation(T x) {
        const AiryIntOscillation<T> o(x);
        const T t = (thr644 - o.q) / (o.q + ninhun);
        const T b4 = cheval(nterm4, abint4, t);
        const T b5 = cheval(nterm5, abint5, t);
        return o.amplitude_times(b5 * o.phase.cos * (1.0 / o.z) - b4 * o.phase.sin);
    }
    template <class T>
    static T negative_chebyshev(T x) {
        const T t = ((-2.0) * x) / seven - 1.0;
        return x * cheval(34, abint3, t);
    }
    template <class T>
    static T leading(T x) {
        return x * birzer;
    }
    template <class T>
    static T positive_chebyshev(T x) {
        const T t = 0.25 * x - 1.0;
        const T e = lane_exp(x * onept5);
        return cheval(33, abint1, t) * (x * e);
    }
    // One exponential of z plus the logarithm of the amplitude: from about
    // x = 104.27 on exp(z) alone overflows, while the result is still finite.
    template <class T>
    static T exponential(T x) {
        const T r = 1.0 / x;
        const T t = r * (square_root(8.0 * r) * sixten) - 1.0;
        const T z = (x * square_root(x)) * 0.6666666666666666;
        const T s = cheval(30, abint2, t);
        return lane_exp(z + lane_log(s * rt2b3p * (1.0 / square_root(z))));
    }
};

#if MORVAX7_HAVE_HWY
// The array kernels split a Chebyshev range into three classes by the
// recurrence the sum takes, by about the x where its t crosses 0.6 and -0.6
// (classifying computes nothing but comparisons of x). The Chebyshev sum
// still picks each lane's recurrence by its own t, so these bounds only
// make whole vectors agree.

// The array kernel of AiInt, one class per range: 0 to 2 the oscillation
// (its t crosses 0.6 and -0.6 near x = -8.86 and -15.1), 3 to 5 and 7 to 9
// the Chebyshev series for x < 0 (at x = -6.4 and -1.6) and x > 0 (at
// x = 0.8 and 3.2), 6 the leading term, 10 the tail, 11 the limit; NaN and
// x < xneg1 go to the scalar function.
struct AiryAiIntKernel {
    using R = AiryAiInt;
    static constexpr int kScalar = 12;

    static Lanes classify(Lanes x) {
        Lanes c = kScalar;
        c = where(x > R::xhigh1, 11.0, c);
        c = where(x <= R::xhigh1, 10.0, c);
        c = where(x <= R::xcheb, where(x < 0.8, 7.0, where(x < 3.2, 8.0, 9.0)), c);
        c = where(x < R::xlow1, 6.0, c);
        c = where(x <= -R::xlow1, where(x < -6.4, 3.0, where(x < -1.6, 4.0, 5.0)), c);
        c = where(x < R::xneg_cheb, where(x < -15.1, 0.0, where(x < -8.86, 1.0, 2.0)), c);
        return where(x < xneg1, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C < 3) {
            return R::oscillation(x);
        } else if constexpr (C < 6) {
            return R::negative_chebyshev(x);
        } else if constexpr (C == 6) {
            return R::leading(x);
        } else if constexpr (C < 10) {
            return R::positive_chebyshev(x);
        } else if constexpr (C == 10) {
            return R::tail(x);
        } else {
            return R::limit;
        }
    }
    static double scalar(double x) { return airy_ai_int(x); }
};

// The array kernel of BiInt, one class per range: 0 to 2 the oscillation
// (its t crosses 0.6 and -0.6 near x = -7.85 and -13.8), 3 to 5 and 7 to 9
// the Chebyshev series for x < 0 (at x = -5.6 and -1.4) and x > 0 (at
// x = 6.4 and 1.6), 6 the leading term, 10 to 12 the exponential form (near
// x = 9.28 and 23.4); NaN, x < xneg1 and x > xhigh1 go to the scalar
// function.
struct AiryBiIntKernel {
    using R = AiryBiInt;
    static constexpr int kScalar = 13;

    static Lanes classify(Lanes x) {
        Lanes c = kScalar;
        c = where(x <= R::xhigh1, where(x < 9.28, 10.0, where(x < 23.4, 11.0, 12.0)), c);
        c = where(x <= R::xcheb, where(x < 1.6, 7.0, where(x < 6.4, 8.0, 9.0)), c);
        c = where(x < R::xlow1, 6.0, c);
        c = where(x <= -R::xlow1, where(x < -5.6, 3.0, where(x < -1.4, 4.0, 5.0)), c);
        c = where(x < -R::seven, where(x < -13.8, 0.0, where(x < -7.85, 1.0, 2.0)), c);
        return where(x < xneg1, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C < 3) {
            return R::oscillation(x);
        } else if constexpr (C < 6) {
            return R::negative_chebyshev(x);
        } else if constexpr (C == 6) {
            return R::leading(x);
        } else if constexpr (C < 10) {
            return R::positive_chebyshev(x);
        } else {
            return R::exponential(x);
        }
    }
    static double scalar(double x) { return airy_bi_int(x); }
};

void airy_ai_int_array(const double* x, double* y, std::size_t n) {
    array_form<AiryAiIntKernel>(x, y, n);
}
void airy_bi_int_array(const double* x, double* y, std::size_t n) {
    array_form<AiryBiIntKernel>(x, y, n);
}
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

double airy_ai_int(double x) {
    using R = ranges::AiryAiInt;
    // A NaN fails every range test below and would land on the limit 1/3.
    if (std::isnan(x)) {
        return nan;
    }
    if (x < xneg1) {
        detail::failure_report("AIRY_AI_INT", MORVAX7_FATAL,
                               "  X too negative for accurate computation.", x);
        return -0.6666666666666666;
    }
    if (x < R::xneg_cheb) {
        return R::oscillation(x);
    }
    if (x <= -R::xlow1) {
        return R::negative_chebyshev(x);
    }
    if (x < R::xlow1) {
        return R::leading(x);
    }
    if (x <= R::xcheb) {
        return R::positive_chebyshev(x);
    }
    if (x <= R::xhigh1) {
        return R::tail(x);
    }
    return R::limit;
}

double airy_bi_int(double x) {
    using R = ranges::AiryBiInt;
    // As for AiInt: beyond xneg1 the phase of the oscillation is lost.
    if (x < xneg1) {
        detail::failure_report("AIRY_BI_INT", MORVAX7_WARNING,
                               "  Argument is too negative for accurate computation.", x);
        return 0.0;
    }
    if (x < -R::seven) {
        return R::oscillation(x);
    }
    if (x <= -R::xlow1) {
        return R::negative_chebyshev(x);
    }
    if (x < R::xlow1) {
        return R::leading(x);
    }
    if (x <= R::xcheb) {
        return R::positive_chebyshev(x);
    }
    // The result would overflow beyond xhigh1. Written as a negated test so
    // that a NaN is reported here too.
    if (!(x <= R::xhigh1)) {
        detail::failure_report("AIRY_BI_INT", MORVAX7_WARNING,
                               "  Argument is too large for accurate computation.", x);
        return R::xmax;
    }
    return R::exponential(x);
}

MORVAX7_DISPATCHED_ARRAY_FORM(airy_ai_int)
MORVAX7_DISPATCHED_ARRAY_FORM(airy_bi_int)

void airy_ai_int_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        -12.0, -11.0, -10.0, -9.5, -9.0,
        -6.5, -4.0, -1.0, -0.25, -0.0009765625,
        0.0009765625, 0.0078125, 0.5, 1.0, 4.0,
        4.5, 6.0, 8.0, 10.0, 12.0,
    };
    static constexpr double fx_vec[20] = {
        -0.7522883891661012, -0.5734835018585489, -0.7656984031342129,
        -0.6518101550538247, -0.5588197489447188, -0.5690235287071681,
        -0.47800749642926166, -0.4656739834670686, -0.09678314094561802,
        -0.00034683049857035607, 0.0003465836691792793, 0.0027657581846051225,
        0.14595330491185718, 0.2363173419171098, 0.3328926453861221,
        0.33318759129779424, 0.33332945170523853, 0.33333331724248355,
        0.33333333329916903, 0.3333333333332938,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void airy_bi_int_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        -12.0, -10.0, -8.0, -7.5, -7.0,
        -6.5, -4.0, -1.0, -0.25, -0.001953125,
        0.001953125, 0.5, 1.0, 4.0, 8.0,
        8.5, 9.0, 10.0, 12.0, 14.0,
    };
    static constexpr double fx_vec[20] = {
        0.01766081903155463, -0.015040424806140021, 0.014756446293227662,
        -0.11847304264848446, -0.06491674126616585, 0.09726083246438104,
        0.05076005849528754, -0.37300500963429495, -0.1396298844266658,
        -0.0012001735266723296, 0.0012018836117890354, 0.3653384655095201,
        0.8727691167380082, 48.21947526380343, 440065.2580490418,
        1760815.3976228302, 7377921.170522001, 147809803.1074067,
        97037614223.61343, 116327376388098.78,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
