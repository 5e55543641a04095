// Modified Airy functions Gi and Hi.
#include <cmath>
#include <cstdint>

#include "array_targets.hpp"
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

double airy_gi(double x) {
    constexpr double xhigh1 = 208063.8307;
    constexpr double xhigh2 = 1.4274e+307;
    constexpr double xhigh3 = -2097152.0;
    constexpr double minate = -8.0;
    constexpr double xlow1 = 2.22045e-16;
    constexpr double seven = 7.0;
    constexpr double gizero = 0.20497554248200026;
    constexpr double onebpi = 0.3183098861837907;
    constexpr double rtpiin = 0.5641895835477563;
    constexpr double piby4 = 0.7853981633974483;
    constexpr double five = 5.0;
    constexpr double seven2 = 72.0;
    constexpr double twelhu = 1200.0;
    constexpr double one76 = 176.0;
    constexpr double five14 = 514.0;
    constexpr double one024 = 1024.0;
    constexpr double nine = 9.0;
    constexpr double twent8 = 28.0;
    constexpr std::int32_t nterm4 = 9;
    constexpr std::int32_t nterm5 = 10;
    constexpr std::int32_t nterm6 = 14;

    // At -(xhigh1^2), (-x)^(3/2) reaches 2^53: the phase z is no longer held
    // to a fraction of a radian.
    if (x < -(xhigh1 * xhigh1)) {
        detail::failure_report("AIRY_GI", MORVAX7_FATAL,
                               "  Argument too negative for accurate computation.", x);
        return 0.0;
    }
    // Gi = Bi - Hi. Far out the amplitude series of Bi are 1 and 5/72 to
    // double precision, and only the series of Hi is summed.
    if (x <= xhigh3) {
        const double w = std::sqrt(-x) * (-x);
        const double z = w * 0.6666666666666666;
        const double r4 = std::pow(-x, 0.25);
        const double angle = z + piby4;
        const double osc = (rtpiin / r4) * (std::cos(angle) + std::sin(angle) / z * five / seven2);
        const double x3 = (x * x) * x;
        const double t = (x3 + twelhu) / (one76 - x3);
        const double s = detail::cheval(nterm6, gi::arhin1, t);
        return s * onebpi * (1.0 / x) + osc;
    }
    if (x < minate) {
        const double w = std::sqrt(-x) * (-x);
        const double z = w * 0.6666666666666666;
        const double r4 = std::pow(-x, 0.25);
        const double angle = z + piby4;
        const double x3 = (x * x) * x;
        const double t1 = -1.0 - one024 / x3;
        const double a1 = detail::cheval(nterm4, gi::arbin1, t1);
        const double a2 = detail::cheval(nterm5, gi::arbin2, t1);
        const double t2 = (x3 + twelhu) * (1.0 / (one76 - x3));
        const double s = detail::cheval(nterm6, gi::arhin1, t2);
        return (1.0 / r4) * rtpiin * (std::cos(angle) * a1 + (1.0 / z) * std::sin(angle) * a2) +
               s * onebpi * (1.0 / x);
    }
    if (x <= -xlow1) {
        const double t = (x + 4.0) * (-0.25);
        return detail::cheval(39, gi::argin1, t);
    }
    // Gi(x) = Gi(0) + O(x), within an ulp of Gi(0) here.
    if (x < xlow1) {
        return gizero;
    }
    if (x <= seven) {
        const double t = (x * nine - twent8) / (x + twent8);
        return detail::cheval(28, gi::argip1, t);
    }
    if (x <= xhigh1) {
        const double x3 = (x * x) * x;
        const double t = (twelhu - x3) / (x3 + five14);
        return detail::cheval(23, gi::argip2, t) * onebpi * (1.0 / x);
    }
    // Gi(x) = (1/(pi x)) (1 + 2/x^3 + ...): the correction is below the
    // rounding from xhigh1 on. Above xhigh2, 1/(pi x) is at the foot of the
    // normal range (2.23e-308 at xhigh2) and is flushed to 0.0. A NaN fails
    // every test above and comes out of the division as NaN.
    if (x > xhigh2) {
        return 0.0;
    }
    return onebpi / x;
}

double airy_hi(double x) {
    constexpr double xhigh1 = 104.4175;
    constexpr double xneg1 = -1.4274e+307;
    constexpr double xneg2 = -208063.831;
    constexpr double minate = -8.0;
    constexpr double xlow1 = 2.220446e-16;
    constexpr double seven = 7.0;
    constexpr double hizero = 0.4099510849640005;
    constexpr double onebpi = 0.3183098861837907;
    constexpr double lnrtpi = 0.5723649429247001;
    constexpr double twelve = 12.0;
    constexpr double twelhu = 1200.0;
    constexpr double one76 = 176.0;
    constexpr double five14 = 514.0;
    constexpr double thre43 = 343.0;
    constexpr double xmax = 1.79e+308;
    constexpr std::int32_t nterm4 = 19;
    constexpr std::int32_t nterm5 = 14;

    // Hi grows like exp(z): above xhigh1 it would overflow. Written as a
    // negated test so that a NaN is rejected too.
    if (!(x <= xhigh1)) {
        detail::failure_report("AIRY_HI", MORVAX7_FATAL, "  Argument too large.", x);
        return xmax;
    }
    if (x < 0.0) {
        if (x < minate) {
            // Hi(x) = -(1/(pi x)) (1 + 2/x^3 + ...): the leading term alone
            // below xneg2, flushed to 0.0 below xneg1, at the foot of the
            // normal range.
            if (x < xneg1) {
                return 0.0;
            }
            if (x < xneg2) {
                return -(onebpi / x);
            }
            const double x3 = (x * x) * x;
            const double t = (x3 + twelhu) / (one76 - x3);
            return -(detail::cheval(nterm5, hi::arhin2, t) * onebpi * (1.0 / x));
        }
        if (x <= -xlow1) {
            const double t = (4.0 * x + twelve) / (x - twelve);
            return detail::cheval(nterm4, hi::arhin1, t);
        }
        return hizero;
    }
    // Hi = Bi - Gi. The growth of Bi, B exp(z) / (sqrt(pi) x^(1/4)), is
    // formed as one exponential so that no factor overflows on its own.
    if (x > seven) {
        const double x3 = (x * x) * x;
        const double r = std::sqrt(x3);
        const double t1 = std::sqrt(thre43 / x3) * 2.0 - 1.0;
        const double b = detail::cheval(17, hi::arbip, t1);
        const double e =
            std::exp(std::log(b) + r * 0.6666666666666666 + std::log(x) * (-0.25) - lnrtpi);
        const double t2 = (twelhu - x3) * (1.0 / (x3 + five14));
        const double s = detail::cheval(22, hi::argip1, t2);
        return e - s * onebpi * (1.0 / x);
    }
    if (x >= xlow1) {
        const double t = (x + x) / seven - 1.0;
        return detail::cheval(29, hi::arhip, t) * std::exp(x * 1.5);
    }
    // 0 <= x < xlow1, -0.0 included: Hi(x) = Hi(0) + O(x), within an ulp of
    // Hi(0) here.
    return hizero;
}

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

// Array forms, element by element.
MORVAX7_ELEMENTWISE_ARRAY_FORM(airy_gi)
MORVAX7_ELEMENTWISE_ARRAY_FORM(airy_hi)

}  // namespace morvax7
