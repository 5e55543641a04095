// Modified Airy functions Gi and Hi.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// AiryGi and AiryHi below; the scalar functions take the ranges in turn, and
// the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/modified_airy.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_MODIFIED_AIRY_DATA
#define MORVAX7_MODIFIED_AIRY_DATA

#include <cmath>
#include <cstdint>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/modified_airy.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Each function keeps its own arrays, even where two hold the same values,
// so that either can be changed without touching the other. Below,
// z = (2/3)|x|^(3/2), and for x < -8 the amplitudes P and Q are defined by
// Bi(x) = (P cos(z + pi/4) + (Q/z) sin(z + pi/4)) / (sqrt(pi) (-x)^(1/4)).
namespace gi {

// Chebyshev coefficients of P(x) for x < -8, in t = -1 - 1024/x^3.
constexpr double arbin1[11] = {
    1.9998376358358616, -8.104660923669418e-05, 1.3475665984689e-07,
    -7.0855847143e-10, 7.48184187e-12, -1.2902774e-13,
    3.22504e-15, -1.0809e-16, 4.6e-18,
    -2.4e-19, 1e-20,
};

// Chebyshev coefficients of Q(x) for x < -8, in t = -1 - 1024/x^3.
constexpr double arbin2[12] = {
    0.1387235645387912, -8.239286225558228e-05, 2.6720919509866e-07,
    -2.07423685368e-09, 2.873392593e-11, -6.0873521e-13,
    1.792489e-14, -6.876e-16, 3.28e-17,
    -1.88e-18, 1.3e-19, -1e-20,
};

// Chebyshev coefficients of -pi x Hi(x) for x < -8, in t = (x^3 + 1200)/(176 - x^3).
constexpr double arhin1[16] = {
    1.9964772039977965, -0.001875637794071732, -0.0001218647089778734,
    -8.14021609659287e-06, -5.5050925953537e-07, -3.763008043303e-08,
    -2.58858362365e-09, -1.7931829265e-10, -1.245916873e-11,
    -8.7171247e-13, -6.084943e-14, -4.31178e-15,
    -2.9787e-16, -2.21e-17, -1.36e-18,
    -1.4e-19,
};

// Chebyshev coefficients of Gi(x) on -8 <= x <= 0, in t = -(x + 4)/4.
constexpr double argin1[43] = {
    -0.20118965056732088, -0.0724417530332453, 0.0450501892389478,
    -0.24221371122078791, 0.027178849643616783, -0.057293210048181796,
    -0.18382107860337762, 0.07751546082149476, 0.1838656473392756,
    0.02921504250185567, -0.06142294846788019, -0.02999312505794616,
    0.005859371183277067, 0.008222216584974025, 0.001325798171668469,
    -0.0009624831076656512, -0.00045065515998211805, 7.72423474325474e-06,
    5.481874134758052e-05, 1.245898039742876e-05, -2.46196891092083e-06,
    -1.69154183545285e-06, -1.6769153169442e-07, 9.636509337672e-08,
    3.25331492803e-08, 5.091804231e-11, -2.09180453553e-09,
    -4.123738787e-10, 4.163338253e-11, 3.032532117e-11,
    3.40580529e-12, -8.8444592e-13, -3.1639612e-13,
    -1.505076e-14, 1.104148e-14, 2.46508e-15,
    -3.107e-17, -9.851e-17, -1.453e-17,
    1.18e-18, 6.7e-19, 6e-20,
    -1e-20,
};

// Chebyshev coefficients of Gi(x) on 0 <= x <= 7, in t = (9x - 28)/(x + 28).
constexpr double argip1[31] = {
    0.26585770795022745, -0.10500333097501922, 0.008413474753284545,
    0.020210673878134397, -0.015595761138635523, 0.005643429390432565,
    -0.0005977684482665581, -0.0004283385026486773, 0.00022605662380909027,
    -3.60833294559226e-05, -7.85518988788901e-06, 4.7325248074637e-06,
    -5.9743513977694e-07, -1.5917609165602e-07, 6.33612906557e-08,
    -2.76090232648e-09, -2.56064154085e-09, 4.7798676856e-10,
    4.488131863e-11, -2.346508882e-11, 7.6839085e-13,
    7.3227985e-13, -8.513687e-14, -1.630201e-14,
    3.56769e-15, 2.5001e-16, -1.0859e-16,
    -1.58e-18, 2.75e-18, -5e-20,
    -6e-20,
};

// Chebyshev coefficients of pi x Gi(x) for x >= 7, in t = (1200 - x^3)/(x^3 + 514).
constexpr double argip2[30] = {
    2.004737122758015, 0.002941841393644067, 0.0007136924900634017,
    0.00017526563430502267, 4.359182094029882e-05, 1.092626947604307e-05,
    2.72382418399029e-06, 6.6230900947687e-07, 1.5425323370315e-07,
    3.418465242306e-08, 7.28157724894e-09, 1.51588525452e-09,
    3.0940048039e-10, 6.149672614e-11, 1.202877045e-11,
    2.33690586e-12, 4.3778068e-13, 7.996447e-14,
    1.494075e-14, 2.4679e-15, 3.7672e-16,
    7.701e-17, 3.54e-18, -4.9e-19,
    6.2e-19, -4e-19, -1e-20,
    2e-20, -3e-20, 1e-20,
};

}  // namespace gi

namespace hi {

// Chebyshev coefficients of Hi(x) on -8 <= x <= 0, in t = (4x + 12)/(x - 12).
constexpr double arhin1[22] = {
    0.31481017206423406, -0.16414499216588965, 0.06176651597730913,
    -0.01971881185935933, 0.0053690283002333136, -0.0012497706843966304,
    0.0002483551559699493, -4.18702409674663e-05, 5.90945437979124e-06,
    -6.8063541184345e-07, 6.072897629164e-08, -3.67130349242e-09,
    7.078017552e-11, 1.187894334e-11, -1.20898723e-12,
    1.189656e-14, 5.94128e-15, -3.2257e-16,
    -2.29e-17, 2.53e-18, 9e-20,
    -2e-20,
};

// Chebyshev coefficients of -pi x Hi(x) for x < -8, in t = (x^3 + 1200)/(176 - x^3).
constexpr double arhin2[16] = {
    1.9964772039977965, -0.001875637794071732, -0.0001218647089778734,
    -8.14021609659287e-06, -5.5050925953537e-07, -3.763008043303e-08,
    -2.58858362365e-09, -1.7931829265e-10, -1.245916873e-11,
    -8.7171247e-13, -6.084943e-14, -4.31178e-15,
    -2.9787e-16, -2.21e-17, -1.36e-18,
    -1.4e-19,
};

// Chebyshev coefficients of Hi(x) exp(-3x/2) on 0 <= x <= 7, in t = 2x/7 - 1.
constexpr double arhip[32] = {
    1.2401356256176284, 0.6485634197392653, 0.552362525921149,
    0.20975122073857566, 0.12025669118052373, 0.03768224931095394,
    0.016510886715480715, 0.00455922755211571, 0.0016182848047763502,
    0.00040841282508126663, 0.0001219647972139405, 2.86506409865761e-05,
    7.42221556424344e-06, 1.63536231932831e-06, 3.7713908188749e-07,
    7.815800336008e-08, 1.63844712137e-08, 3.19857665992e-09,
    6.1933905307e-10, 1.1411161191e-10, 2.064923454e-11,
    3.60018664e-12, 6.1401849e-13, 1.0162125e-13,
    1.643701e-14, 2.59084e-15, 3.9931e-16,
    6.014e-17, 8.86e-18, 1.28e-18,
    1.8e-19, 3e-20,
};

// Chebyshev coefficients of sqrt(pi) x^(1/4) Bi(x) / exp(z) for x > 7, in t = 2 sqrt(343/x^3) - 1.
constexpr double arbip[24] = {
    2.0058213820975905, 0.0029447844917044157, 3.489754514775355e-05,
    8.3389733374343e-07, 3.136215471813e-08, 1.67865306015e-09,
    1.2217934059e-10, 1.191584139e-11, 1.54142553e-12,
    2.4844455e-13, 4.213012e-14, 5.05293e-15,
    -6.0032e-16, -6.5474e-16, -2.2364e-16,
    -3.015e-17, 9.59e-18, 6.16e-18,
    9.7e-19, -3.7e-19, -2.1e-19,
    -1e-20, 2e-20, 1e-20,
};

// Chebyshev coefficients of pi x Gi(x) for x >= 7, in t = (1200 - x^3)/(x^3 + 514).
constexpr double argip1[30] = {
    2.004737122758015, 0.002941841393644067, 0.0007136924900634017,
    0.00017526563430502267, 4.359182094029882e-05, 1.092626947604307e-05,
    2.72382418399029e-06, 6.6230900947687e-07, 1.5425323370315e-07,
    3.418465242306e-08, 7.28157724894e-09, 1.51588525452e-09,
    3.0940048039e-10, 6.149672614e-11, 1.202877045e-11,
    2.33690586e-12, 4.3778068e-13, 7.996447e-14,
    1.494075e-14, 2.4679e-15, 3.7672e-16,
    7.701e-17, 3.54e-18, -4.9e-19,
    6.2e-19, -4e-19, -1e-20,
    2e-20, -3e-20, 1e-20,
};

}  // namespace hi

// The two reference tables share their arguments.
constexpr double x_vec[20] = {
    -0.001953125, -0.125, -1.0, -4.0, -8.0,
    -8.25, -9.0, -10.0, -11.0, -13.0,
    0.001953125, 0.125, 1.0, 4.0, 7.0,
    7.25, 8.0, 9.0, 10.0, 12.0,
};

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_MODIFIED_AIRY_DATA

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
    static constexpr double seven = 7.0;
    static constexpr double gizero = 0.20497554248200026;
    static constexpr double onebpi = 0.3183098861837907;
    static constexpr double rtpiin = 0.5641895835477563;
    static constexpr double piby4 = 0.7853981633974483;
    static constexpr double five = 5.0;
    static constexpr double seven2 = 72.0;
    static constexpr double twelhu = 1200.0;
    static constexpr double one76 = 176.0;
    static constexpr double five14 = 514.0;
    static constexpr double one024 = 1024.0;
    static constexpr double nine = 9.0;
    static constexpr double twent8 = 28.0;
    static constexpr std::int32_t nterm4 = 9;
    static constexpr std::int32_t nterm5 = 10;
    static constexpr std::int32_t nterm6 = 14;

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
        const T osc = (rtpiin / o.r4) * (o.phase.cos + o.phase.sin / o.z * five / seven2);
        const T x3 = (x * x) * x;
        const T t = (x3 + twelhu) / (one76 - x3);
        const T s = cheval(nterm6, gi::arhin1, t);
        return s * onebpi * (1.0 / x) + osc;
    }
    template <class T>
    static T amplitude_series(T x) {
        const Oscillation<T> o(x);
        const T x3 = (x * x) * x;
        const T t1 = -1.0 - one024 / x3;
        const T a1 = cheval(nterm4, gi::arbin1, t1);
        const T a2 = cheval(nterm5, gi::arbin2, t1);
        const T t2 = (x3 + twelhu) * (1.0 / (one76 - x3));
        const T s = cheval(nterm6, gi::arhin1, t2);
        return (1.0 / o.r4) * rtpiin * (o.phase.cos * a1 + (1.0 / o.z) * o.phase.sin * a2) +
               s * onebpi * (1.0 / x);
    }
    template <class T>
    static T negative_chebyshev(T x) {
        const T t = (x + 4.0) * (-0.25);
        return cheval(39, gi::argin1, t);
    }
    template <class T>
    static T positive_chebyshev(T x) {
        const T t = (x * nine - twent8) / (x + twent8);
        return cheval(28, gi::argip1, t);
    }
    template <class T>
    static T series(T x) {
        const T x3 = (x * x) * x;
        const T t = (twelhu - x3) / (x3 + five14);
        return cheval(23, gi::argip2, t) * onebpi * (1.0 / x);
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
    static constexpr double seven = 7.0;
    static constexpr double hizero = 0.4099510849640005;
    static constexpr double onebpi = 0.3183098861837907;
    static constexpr double lnrtpi = 0.5723649429247001;
    static constexpr double twelve = 12.0;
    static constexpr double twelhu = 1200.0;
    static constexpr double one76 = 176.0;
    static constexpr double five14 = 514.0;
    static constexpr double thre43 = 343.0;
    static constexpr double xmax = 1.79e+308;
    static constexpr std::int32_t nterm4 = 19;
    static constexpr std::int32_t nterm5 = 14;

    // Hi(x) = -(1/(pi x)) (1 + 2/x^3 + ...): the leading term alone below
    // xneg2, flushed to 0.0 below xneg1, at the foot of the normal range.
    template <class T>
    static T leading_term(T x) {
        return where(x < xneg1, 0.0, -(onebpi / x));
    }
    template <class T>
    static T series(T x) {
        const T x3 = (x * x) * x;
        const T t = (x3 + twelhu) / (one76 - x3);
        return -(cheval(nterm5, hi::arhin2, t) * onebpi * (1.0 / x));
    }
    template <class T>
    static T negative_chebyshev(T x) {
        const T t = (4.0 * x + twelve) / (x - twelve);
        return cheval(nterm4, hi::arhin1, t);
    }
    template <class T>
    static T positive_chebyshev(T x) {
        const T t = (x + x) / seven - 1.0;
        return cheval(29, hi::arhip, t) * lane_exp(x * 1.5);
    }
    // Hi = Bi - Gi. The growth of Bi, B exp(z) / (sqrt(pi) x^(1/4)), is
    // formed as one exponential so that no factor overflows on its own.
    template <class T>
    static T exponential(T x) {
        const T x3 = (x * x) * x;
        const T r = square_root(x3);
        const T t1 = square_root(thre43 / x3) * 2.0 - 1.0;
        const T b = cheval(17, hi::arbip, t1);
        const T e = lane_exp(lane_log(b) + r * 0.6666666666666666 + lane_log(x) * (-0.25) - lnrtpi);
        const T t2 = (twelhu - x3) * (1.0 / (x3 + five14));
        const T s = cheval(22, hi::argip1, t2);
        return e - s * onebpi * (1.0 / x);
    }
};

#if MORVAX7_HAVE_HWY
// The array kernels split a Chebyshev range into three classes by the
// recurrence the sum takes, by about the x where its t crosses 0.6 and -0.6
// (classifying computes nothing but comparisons of x). The Chebyshev sum
// still picks each lane's recurrence by its own t, so these bounds only
// make whole vectors agree.

// The array kernel of Gi, one class per range: 0 the leading terms for
// x <= xhigh3, 1 to 3 the amplitude series (its t1 and t2 cross -0.6 near
// x = -13.7 and -14.8, 0.6 near -8.6 and -8.8), 4 to 6 and 8 to 10 the
// Chebyshev series for x < 0 (t at x = -6.4 and -1.6) and x > 0 (t at
// x = 1.167 and 5.333), 7 the
// value at 0, 11 to 13 the 1/x series (t at x = 8.227 and 15.56), each
// split by recurrence, 14 the leading term above xhigh1; NaN and
// x < xlowest go to the scalar function.
struct AiryGiKernel {
    using R = AiryGi;
    static constexpr int kScalar = 15;

    static Lanes classify(Lanes x) {
        Lanes c = kScalar;
        c = where(x > R::xhigh1, 14.0, c);
        c = where(x <= R::xhigh1, where(x < 8.227, 13.0, where(x < 15.56, 12.0, 11.0)), c);
        c = where(x <= R::seven, where(x < 1.167, 8.0, where(x < 5.333, 9.0, 10.0)), c);
        c = where(x < R::xlow1, 7.0, c);
        c = where(x <= -R::xlow1, where(x < -6.4, 6.0, where(x < -1.6, 5.0, 4.0)), c);
        c = where(x < R::minate, where(x < -14.2, 1.0, where(x < -8.7, 2.0, 3.0)), c);
        c = where(x <= R::xhigh3, 0.0, c);
        return where(x < R::xlowest, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C == 0) {
            return R::leading_terms(x);
        } else if constexpr (C < 4) {
            return R::amplitude_series(x);
        } else if constexpr (C < 7) {
            return R::negative_chebyshev(x);
        } else if constexpr (C == 7) {
            return R::gizero;
        } else if constexpr (C < 11) {
            return R::positive_chebyshev(x);
        } else if constexpr (C < 14) {
            return R::series(x);
        } else {
            return R::leading_term(x);
        }
    }
    static double scalar(double x) { return airy_gi(x); }
};

// The array kernel of Hi, one class per range: 0 the leading term below
// xneg2, 1 to 3 the 1/x series (t at x = -14.83 and -8.81), 4 to 6 and 8 to
// 10 the Chebyshev series for x < 0 (t at x = -5.647 and -1.043) and x > 0
// (t at x = 1.4 and 5.6), 7 the value at 0, 11 to 13 the exponential form
// (its t1 and t2 cross 0.6 near x = 8.1 and 8.2, -0.6 near 20.5 and 15.6),
// each split by recurrence; NaN and x > xhigh1 go to the scalar function.
struct AiryHiKernel {
    using R = AiryHi;
    static constexpr int kScalar = 14;

    static Lanes classify(Lanes x) {
        Lanes c = kScalar;
        c = where(x <= R::xhigh1, where(x < 8.2, 13.0, where(x < 18.0, 12.0, 11.0)), c);
        c = where(x <= R::seven, where(x < 1.4, 8.0, where(x < 5.6, 9.0, 10.0)), c);
        c = where(x < R::xlow1, 7.0, c);
        c = where(x <= -R::xlow1, where(x < -5.647, 6.0, where(x < -1.043, 5.0, 4.0)), c);
        c = where(x < R::minate, where(x < -14.83, 1.0, where(x < -8.81, 2.0, 3.0)), c);
        return where(x < R::xneg2, 0.0, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C == 0) {
            return R::leading_term(x);
        } else if constexpr (C < 4) {
            return R::series(x);
        } else if constexpr (C < 7) {
            return R::negative_chebyshev(x);
        } else if constexpr (C == 7) {
            return R::hizero;
        } else if constexpr (C < 11) {
            return R::positive_chebyshev(x);
        } else {
            return R::exponential(x);
        }
    }
    static double scalar(double x) { return airy_hi(x); }
};

void airy_gi_array(const double* x, double* y, std::size_t n) { array_form<AiryGiKernel>(x, y, n); }
void airy_hi_array(const double* x, double* y, std::size_t n) { array_form<AiryHiKernel>(x, y, n); }
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

double airy_gi(double x) {
    using R = ranges::AiryGi;
    if (x < R::xlowest) {
        detail::failure_report("AIRY_GI", MORVAX7_FATAL,
                               "  Argument too negative for accurate computation.", x);
        return 0.0;
    }
    if (x <= R::xhigh3) {
        return R::leading_terms(x);
    }
    if (x < R::minate) {
        return R::amplitude_series(x);
    }
    if (x <= -R::xlow1) {
        return R::negative_chebyshev(x);
    }
    // Gi(x) = Gi(0) + O(x), within an ulp of Gi(0) here.
    if (x < R::xlow1) {
        return R::gizero;
    }
    if (x <= R::seven) {
        return R::positive_chebyshev(x);
    }
    if (x <= R::xhigh1) {
        return R::series(x);
    }
    // A NaN fails every test above.
    return R::leading_term(x);
}

double airy_hi(double x) {
    using R = ranges::AiryHi;
    // Hi grows like exp(z): above xhigh1 it would overflow. Written as a
    // negated test so that a NaN is rejected too.
    if (!(x <= R::xhigh1)) {
        detail::failure_report("AIRY_HI", MORVAX7_FATAL, "  Argument too large.", x);
        return R::xmax;
    }
    if (x < R::xneg2) {
        return R::leading_term(x);
    }
    if (x < R::minate) {
        return R::series(x);
    }
    if (x <= -R::xlow1) {
        return R::negative_chebyshev(x);
    }
    // -xlow1 < x < xlow1, -0.0 included: Hi(x) = Hi(0) + O(x), within an
    // ulp of Hi(0) here.
    if (x < R::xlow1) {
        return R::hizero;
    }
    if (x <= R::seven) {
        return R::positive_chebyshev(x);
    }
    return R::exponential(x);
}

MORVAX7_DISPATCHED_ARRAY_FORM(airy_gi)
MORVAX7_DISPATCHED_ARRAY_FORM(airy_hi)

void airy_gi_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.20468308070040542, 0.18374662832557903, -0.11667221729601528,
        0.3146693490272956, -0.3708904072242626, -0.2529305977242402,
        0.289674106586927, -0.3464483649263409, 0.2807603591387305,
        0.21814994508094865, 0.20526679000810502, 0.22123695363784773,
        0.23521843981043794, 0.08283430336376874, 0.04575738549098928,
        0.04415001201460516, 0.03995113371950891, 0.035467706833949675,
        0.03189600510067959, 0.02655689271351241,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void airy_hi_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.40936798278458886, 0.3749529160804887, 0.22066960679295988,
        0.07756535667970371, 0.039638826473124715, 0.03845007257500415,
        0.0352732168683179, 0.03176853528250227, 0.02889440828805139,
        0.024463284011678542, 0.4105354013999894, 0.4499350238120499,
        0.9722051551424333, 83.76423710510437, 80327.74495204476,
        155141.38847749107, 1199585.9641733263, 21472868.85596764,
        455641153.5163291, 329807225829.0476,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
