// Modified Struve functions L0 and L1, and the differences I0 - L0 and
// I1 - L1 from the modified Bessel functions of the first kind.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// StruveL0, StruveL1, I0ml0 and I1ml1 below; the scalar functions take the
// ranges in turn, and the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/modified_struve.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_MODIFIED_STRUVE_DATA
#define MORVAX7_MODIFIED_STRUVE_DATA

#include <cmath>
#include <cstdint>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/modified_struve.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of L0(x) * e^-x / ((2/pi) x) on 0 < x <= 16, in t = (4x - 24)/(x + 24).
constexpr double arl0[28] = {
    0.42127458349979924, -0.3385953639122061, 0.21898994812710715,
    -0.12349482820713185, 0.06214209793866959, -0.028178060281095475,
    0.011574196766380912, -0.004316585743069212, 0.0014614234990729833,
    -0.0004479421180546148, 0.00012364746105943762, -3.049028334797044e-05,
    6.63941401521146e-06, -1.25538357703889e-06, 2.0073446451228e-07,
    -2.588260170637e-08, 2.41143742758e-09, -1.0159674352e-10,
    -1.202430736e-11, 2.62906137e-12, -1.531319e-13,
    -1.57476e-14, 3.15635e-15, -4.096e-17,
    -3.62e-17, 2.39e-18, 3.6e-19,
    -4e-20,
};

// Chebyshev coefficients of I0(x) * sqrt(2 pi x) * e^-x for x > 16, in t = (x - 28)/(4 - x).
constexpr double arl0as[16] = {
    2.008613082356059, 0.004037379665004385, -0.00025199480286580266,
    1.605736682811176e-05, -1.03692182473444e-06, 6.765578876305e-08,
    -4.44999906756e-09, 2.9468889228e-10, -1.962180522e-11,
    1.31330306e-12, -8.81919e-14, 5.95376e-15,
    -4.0389e-16, 2.651e-17, -2.08e-18,
    1.1e-19,
};

// Chebyshev coefficients of (I0(x) - L0(x)) * x/(2/pi) for x > 16, in t = (800 - x*x)/(x*x + 288)
// (for L0 and for I0 - L0).
constexpr double ai0ml0[24] = {
    2.0032651024116066, 0.0019520685157649207, 0.0003823952356990833,
    7.534280817054436e-05, 1.495957655897078e-05, 2.99940531210557e-06,
    6.0769604822459e-07, 1.2399495544506e-07, 2.523262552649e-08,
    5.04634857332e-09, 9.791323623e-10, 1.8389115241e-10,
    3.376309278e-11, 6.11179703e-12, 1.08472972e-12,
    1.8861271e-13, 3.280345e-14, 5.65647e-15,
    9.33e-16, 1.5881e-16, 2.791e-17,
    3.89e-18, 7e-19, 1.6e-19,
};

// Chebyshev coefficients of L1(x) * e^-x * (3 pi/2)/x^2 on 0 < x <= 16, in t = (4x - 24)/(x + 24).
constexpr double arl1[27] = {
    0.3899602735122954, -0.3365809610197575, 0.23012467912501647,
    -0.13121594007960832, 0.06425922289912847, -0.02750032950616636,
    0.01040234148637209, -0.003505322949363881, 0.001057484984214397,
    -0.00028609426403666555, 6.925708785942208e-05, -1.489693951122717e-05,
    2.81035582597128e-06, -4.5503879297776e-07, 6.09017156177e-08,
    -6.23543724808e-09, 3.8430012067e-10, 7.90543916e-12,
    -4.89824083e-12, 4.6356884e-13, 6.84205e-15,
    -5.69748e-15, 3.5324e-16, 4.244e-17,
    -6.44e-18, -2.1e-19, 9e-20,
};

// Chebyshev coefficients of I1(x) * sqrt(2 pi x) * e^-x for x > 16, in t = (x - 30)/(2 - x).
constexpr double arl1as[17] = {
    1.9754037844165235, -0.011951305550882942, 0.00033639485269196045,
    -1.009115655481549e-05, 3.0638951321998e-07, -9.53704370396e-09,
    2.9524735558e-10, -9.51078318e-12, 2.8203667e-13,
    -1.134175e-14, 1.47e-18, -6.232e-17,
    -7.51e-18, -1.7e-19, 5.1e-19,
    2.3e-19, 5e-20,
};

// Chebyshev coefficients of (I1(x) - L1(x))/(2/pi) for x > 16, in t = (800 - x*x)/(x*x + 288)
// (for L1 and for I1 - L1).
constexpr double ai1ml1[26] = {
    1.9967936189678914, -0.0019066326140968614, -0.0003609462241017448,
    -6.84184730459982e-05, -1.299008228509426e-05, -2.47152188705765e-06,
    -4.7147839691972e-07, -9.020819982592e-08, -1.730458637504e-08,
    -3.32323670159e-09, -6.3736421735e-10, -1.2180239756e-10,
    -2.317346832e-11, -4.39068833e-12, -8.284711e-13,
    -1.5562249e-13, -2.913112e-14, -5.43965e-15,
    -1.01177e-15, -1.8767e-16, -3.484e-17,
    -6.43e-18, -1.18e-18, -2.2e-19,
    -4e-20, -1e-20,
};

// Chebyshev coefficients of I0(x) - L0(x) on 0 < x <= 16, in t = (6x - 40)/(x + 40).
constexpr double ai0l0[24] = {
    0.524687367914856, -0.3561246069965059, 0.2048720286400993,
    -0.10418640520402693, 0.046342110955484295, -0.017905871924034988,
    0.005979686954811432, -0.0017177754769356543, 0.00042204654469171424,
    -8.796178522094125e-05, 1.535434234869223e-05, -2.19780769584743e-06,
    2.4820683936666e-07, -2.032706035607e-08, 9.0984198421e-10,
    2.561793929e-11, -7.1060979e-12, 3.271696e-13,
    2.300215e-14, -2.92109e-15, -3.566e-17,
    1.832e-17, -1e-19, -1.1e-19,
};

// Chebyshev coefficients of (I1(x) - L1(x)) / (x/2) on 0 < x <= 16, in t = (6x - 40)/(x + 40).
constexpr double ai1l1[24] = {
    0.6753636906235058, -0.38134971097266557, 0.17452170775133943,
    -0.07062105887235025, 0.025173414135588035, -0.007870985616064233,
    0.00214814368651922, -0.0005086219971790623, 0.0001036260828044233,
    -1.795447212057247e-05, 2.59788274515414e-06, -3.0442406324667e-07,
    2.720239894766e-08, -1.5812614419e-09, 1.816209172e-11,
    6.47967659e-12, -5.411329e-13, -3.08311e-15,
    3.05638e-15, -9.717e-17, -1.422e-17,
    8.4e-19, 7e-20, -1e-20,
};

// The reference tables of L0 and L1 share their arguments.
constexpr double struve_x_vec[20] = {
    0.001953125, -0.03125, 0.125, -0.5, 1.0,
    2.0, -4.0, 7.0, -10.0, 16.0,
    16.25, -17.0, 20.0, 22.5, -25.0,
    30.0, -40.0, 50.0, 60.0, -70.0,
};

// The reference tables of I0 - L0 and I1 - L1 share their arguments.
constexpr double difference_x_vec[20] = {
    0.001953125, 0.015625, 0.125, 0.5, 1.0,
    2.0, 4.0, 8.0, 12.0, 16.0,
    16.25, 17.0, 20.0, 25.0, 30.0,
    40.0, 50.0, 75.0, 100.0, 125.0,
};

// Constants common to several of the four: the series ranges end at sixten,
// the Chebyshev variables take twent4, forty, atehun and two88.
constexpr double sixten = 16.0;
constexpr double twent4 = 24.0;
constexpr double forty = 40.0;
constexpr double atehun = 800.0;
constexpr double two88 = 288.0;
constexpr double twobpi = 0.6366197723675814;
constexpr double lnr2pi = 0.9189385332046728;
constexpr double xmax = 1.797693e+308;

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_MODIFIED_STRUVE_DATA

MORVAX7_TARGET_BEGIN

namespace {

// The Chebyshev variable of the series of L0 and L1 on 0 < v <= 16.
template <class T>
inline T struve_series_t(T v) {
    return (4.0 * v - twent4) / (v + twent4);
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
    static constexpr double xcheb = sixten;
    // The asymptotic series are 1 to double precision from xhigh on.
    static constexpr double xhigh = 1898125300.0;

    template <class T>
    static auto rejected(T x) {
        return x < 0.0;
    }
    template <class T>
    static T chebyshev_t(T x) {
        return (6.0 * x - forty) / (x + forty);
    }
    template <class T>
    static T asymptotic_t(T x) {
        return (atehun - x * x) / (x * x + two88);
    }
};

// L0: its constants and its ranges. L0 is odd: the ranges run on v = |x|,
// taken as x < 0 ? -x : x, and the sign of x is given to their result; the
// test is x < 0, so -0.0 and NaN keep the sign +1.
struct StruveL0 {
    static constexpr double xlow = 4.4703484e-08;
    static constexpr double twent8 = 28.0;
    static constexpr double xhigh2 = 2.5220158e+17;
    static constexpr double xhigh1 = 519823030.0;

    template <class T>
    static T magnitude(T x) {
        return odd_magnitude(x);
    }
    template <class T, class F>
    static T by_magnitude(T x, F f) {
        return odd_function(x, f);
    }
    template <class T>
    static T leading(T v) {
        return twobpi * v;
    }
    template <class T>
    static T series(T v) {
        return lane_exp(v) * (cheval(25, arl0, struve_series_t(v)) * (v * twobpi));
    }
    // For v > 16: L0 = I0 - (I0 - L0), from B = ln I0 and the series c2 of
    // I0 - L0.
    template <class T>
    static T i_series(T v) {
        return cheval(14, arl0as, (v - twent8) / (4.0 - v));
    }
    template <class T>
    static T difference_series(T v) {
        return cheval(21, ai0ml0, Difference::asymptotic_t(v));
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
    static constexpr double thirty = 30.0;
    static constexpr double xhigh2 = 2.7021597e+17;
    static constexpr double xhigh1 = 519823025.0;
    static constexpr double pi3by2 = 4.71238898038469;

    template <class T>
    static T magnitude(T x) {
        return absolute(x);
    }
    template <class T, class F>
    static T by_magnitude(T x, F f) {
        return f(absolute(x));
    }
    // Up to xlow2 the leading term v*v/pi3by2 would be subnormal: 0 there.
    template <class T>
    static T leading(T v) {
        return where(v > xlow2, v * v / pi3by2, 0.0);
    }
    template <class T>
    static T series(T v) {
        return lane_exp(v) * (cheval(24, arl1, struve_series_t(v)) * (v * v)) * (1.0 / pi3by2);
    }
    // For v > 16: L1 = I1 - (I1 - L1), from B = ln I1 and the series c2 of
    // I1 - L1.
    template <class T>
    static T i_series(T v) {
        return cheval(13, arl1as, (v - thirty) / (2.0 - v));
    }
    template <class T>
    static T difference_series(T v) {
        return cheval(22, ai1ml1, Difference::asymptotic_t(v));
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
        return cheval(21, ai0l0, chebyshev_t(x));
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
        return cheval(20, ai1l1, chebyshev_t(x)) * x * 0.5;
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

#if MORVAX7_HAVE_HWY
// Up to xvector both series of the asymptotic range of L0 and L1 apply, and
// B = v + (ln c1 - ln sqrt(2 pi) - ln(v)/2) < v stays below ln(xmax) =
// 709.78 (c1, the ratio of I to its leading asymptotic term, is within 3%
// of 1 from v = 16 on): the array kernels run that range in vectors below
// it, where no argument is reported.
constexpr double xvector = 709.0;

// The array kernel of L0 and L1 (R StruveL0 or StruveL1, F the scalar
// function), one class per range of v = |x|: 0 leading term, 1 to 3 series
// (by recurrence), 4 I - (I - L) up to xvector; NaN and larger v go to the
// scalar function.
template <class R, double (*F)(double)>
struct ModifiedStruveKernel {
    static constexpr int kScalar = 5;

    static Lanes classify(Lanes x) {
        const Lanes v = R::magnitude(x);
        Lanes c = kScalar;
        c = where(v <= xvector, 4.0, c);
        c = where(v <= sixten, 1.0 + cheval_branch(struve_series_t(v)), c);
        return where(v < R::xlow, 0.0, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        return R::by_magnitude(x, [](Lanes v) {
            if constexpr (C == 0) {
                return R::leading(v);
            } else if constexpr (C < 4) {
                return R::series(v);
            } else {
                return R::from_log(v, log_bessel_i(v, R::i_series(v)), R::difference_series(v));
            }
        });
    }
    static double scalar(double x) { return F(x); }
};

MORVAX7_ARRAY_KERNEL(struve_l0, ModifiedStruveKernel<StruveL0, struve_l0>)
MORVAX7_ARRAY_KERNEL(struve_l1, ModifiedStruveKernel<StruveL1, struve_l1>)
MORVAX7_ARRAY_KERNEL(i0ml0, ChebyshevChainKernel<I0ml0, i0ml0>)
MORVAX7_ARRAY_KERNEL(i1ml1, ChebyshevChainKernel<I1ml1, i1ml1>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

namespace {

// L0 or L1 by range of v = |x| (R StruveL0 or StruveL1, name as the report
// writes it).
template <class R>
double modified_struve(double x, const char* name) {
    return R::by_magnitude(x, [x, name](double v) {
        if (v < R::xlow) {
            return R::leading(v);
        }
        if (v <= sixten) {
            return R::series(v);
        }
        // I is formed as the exponential of its logarithm B so that overflow
        // is seen in B before it happens; far out both series are at their
        // limit 1.
        double c1 = 1.0;
        if (v <= R::xhigh2) {
            c1 = R::i_series(v);
        }
        double c2 = 1.0;
        if (v <= R::xhigh1) {
            c2 = R::difference_series(v);
        }
        const double b = ranges::log_bessel_i(v, c1);
        // Written as "not <=" so that a NaN B (from a NaN or infinite x) is
        // reported too.
        if (!(b <= std::log(xmax))) {
            detail::failure_report(name, MORVAX7_FATAL, "  Argument would cause overflow.", x);
            return xmax;
        }
        return R::from_log(v, b, c2);
    });
}

// I0 - L0 or I1 - L1 by range (R I0ml0 or I1ml1, name as the report
// writes it).
template <class R>
double difference(double x, const char* name) {
    if (R::rejected(x)) {
        detail::failure_report(name, MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    // The series is 1 to double precision from xhigh on; a NaN x ends in the
    // limit too.
    return ranges::chebyshev_chain<R>(x);
}

}  // namespace

double struve_l0(double x) { return modified_struve<ranges::StruveL0>(x, "STRUVE_L0"); }

double struve_l1(double x) {
    // A NaN gives 0, as the leading term does up to xlow2, without a report.
    if (std::isnan(x)) {
        return 0.0;
    }
    return modified_struve<ranges::StruveL1>(x, "STRUVE_L1");
}

double i0ml0(double x) { return difference<ranges::I0ml0>(x, "I0ML0"); }
double i1ml1(double x) { return difference<ranges::I1ml1>(x, "I1ML1"); }

MORVAX7_DISPATCHED_ARRAY_FORM(struve_l0)
MORVAX7_DISPATCHED_ARRAY_FORM(struve_l1)
MORVAX7_DISPATCHED_ARRAY_FORM(i0ml0)
MORVAX7_DISPATCHED_ARRAY_FORM(i1ml1)

void struve_l0_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.001243398519926282, -0.019896526647882936, 0.07971571325311501,
        -0.32724069939418077, 0.7102431859378909, 1.9374337579914456,
        -11.131050203248584, 168.50062034703268, -2815.6522493745947,
        893446.187969784, 1138202.5002851451, -2354970.185586019,
        43558282.52764104, 499935164.76037955, -5774560606.4408045,
        781672297823.9563, -1.48947747934199e+16, 2.9325537838493362e+20,
        5.894077055609801e+24, -1.2015889579125464e+29,
    };
    detail::next_reference_entry(cursor, x, fx, struve_x_vec, fx_vec);
}

void struve_l1_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        8.095041074986513e-07, 0.00020724649092571513, 0.0033191834066894515,
        0.05394218262352266, 0.22676438105580865, 1.1027597873677157,
        9.169277811738684, 155.4165665242666, 2670.358285208483,
        865058.8017530463, 1102604.6613094942, 2284620.9494153936,
        42454972.75011198, 488696145.8799769, 5657865129.243105,
        768532038938.321, 1.4707396163259352e+16, 2.903078590103557e+20,
        5.844751588390468e+24, 1.1929750788892311e+29,
    };
    detail::next_reference_entry(cursor, x, fx, struve_x_vec, fx_vec);
}

void i0ml0_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.9987575551546175, 0.9901135823070665, 0.9241943531002395,
        0.7362426713471427, 0.5558226918141175, 0.3421515443446216,
        0.17087174888774706, 0.08108100870921921, 0.05344942144108958,
        0.03995032100892325, 0.03933063743758492, 0.03758227434280867,
        0.03191248655448039, 0.02550614688350474, 0.021244480317825293,
        0.015925498348551684, 0.012737506927242586, 0.008489775081478492,
        0.006366834917845447, 0.005093284316312255,
    };
    detail::next_reference_entry(cursor, x, fx, difference_x_vec, fx_vec);
}

void i1ml1_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.0009757534615538627, 0.007760929328060927, 0.059302966404545375,
        0.20395212276737365, 0.3383947229366764, 0.4878770672696132,
        0.5901873419657652, 0.6260453953031215, 0.6320931527490976,
        0.6341017931323536, 0.6341796679757813, 0.6343926863239209,
        0.6350157907325777, 0.6355961667735945, 0.6359100182669711,
        0.6362211318175107, 0.6363648170213361, 0.636506534996199,
        0.6365560912630026, 0.6365790208718393,
    };
    detail::next_reference_entry(cursor, x, fx, difference_x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
