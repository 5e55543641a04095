// Integrals of the modified Bessel functions I0 and K0.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// BesselI0Int and BesselK0Int below; the scalar functions take the ranges in
// turn, and the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/bessel_i0_k0_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_BESSEL_I0_K0_INTEGRALS_DATA
#define MORVAX7_BESSEL_I0_K0_INTEGRALS_DATA

#include <cmath>
#include <cstdint>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/bessel_i0_k0_integrals.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of e^-x/x * (integral of I0 from 0 to x) on
// 0 <= x <= 18, in t = (3x - 18)/(x + 18).
constexpr double ari01[29] = {
    0.41227906926781516, -0.3433634515008152, 0.2266758871575124,
    -0.1260816471874226, 0.0601248462877799, -0.024801204629133582,
    0.008927733895655638, -0.002832537299366966, 0.00079891339041713,
    -0.0002005393366096489, 4.416816783014313e-05, -8.22377042246068e-06,
    1.20059794219015e-06, -1.1350865004889e-07, 6.9606014466e-10,
    1.80622772836e-09, -2.603948137e-10, -1.66188103e-12,
    5.10500232e-12, -4.1515879e-13, -7.368138e-14,
    1.279323e-14, 1.03247e-15, -3.0379e-16,
    -1.789e-17, 6.73e-18, 4.4e-19,
    -1.4e-19, -1e-20,
};

// Chebyshev coefficients of sqrt(2 pi x) e^-x * (integral of I0 from 0 to x)
// on x >= 18, in t = 36/x - 1.
constexpr double ari0a[34] = {
    2.0373965457114327, 0.019176316475033102, 0.0004992333451928815,
    2.263187103659815e-05, 1.58682108285561e-06, 1.6507855636318e-07,
    2.38505837364e-08, 3.92985182304e-09, 4.6042714199e-10,
    -7.072558172e-11, -6.747183961e-11, -2.026962001e-11,
    -8.7320338e-13, 1.75520014e-12, 6.0383944e-13,
    -3.977983e-14, -8.049048e-14, -1.158955e-14,
    8.27318e-15, 2.8229e-15, -7.7667e-16,
    -4.8731e-16, 7.279e-17, 7.873e-17,
    -7.85e-18, -1.281e-17, 1.21e-18,
    2.14e-18, -2.7e-19, -3.6e-19,
    7e-20, 6e-20, -2e-20,
    -1e-20,
};

// Chebyshev coefficients of A(x) on 0 <= x <= 6, in t = x*x/18 - 1, where
// (1/x) * (integral of K0 from 0 to x) = A(x) - (ln x + gamma - ln 2) B(x).
constexpr double ak0in1[16] = {
    16.79702714464711, 9.791346876768895, 2.8050131604433792,
    0.456156205318885, 0.04716224457074761, 0.003352651482696983,
    0.00017335181193874728, 6.79951889364702e-06, 2.0900268359924e-07,
    5.16603846976e-09, 1.0485708331e-10, 1.7782932e-12,
    2.556844e-14, 3.1557e-16, 3.38e-18,
    3e-20,
};

// Chebyshev coefficients of B(x) = (1/x) * (integral of I0 from 0 to x) on
// 0 <= x <= 6, in t = x*x/18 - 1.
constexpr double ak0in2[16] = {
    10.762665582278093, 5.623334798499975, 1.4354366487929087,
    0.21250410143743895, 0.020365373931000096, 0.0013602358409562363,
    6.675388699209093e-05, 2.50430035707337e-06, 7.406423741728e-08,
    1.76974704314e-09, 3.485775254e-11, 5.7544785e-13,
    8.07481e-15, 9.747e-17, 1.02e-18,
    1e-20,
};

// Chebyshev coefficients of sqrt(2x/pi) e^x * (integral of K0 from x to
// infinity) on x >= 6, in t = 12/x - 1.
constexpr double ak0ina[28] = {
    1.9117206544506045, -0.041830645657695814, 0.002133525080681475,
    -0.00015859497284504182, 1.497624699858351e-05, -1.67955955322241e-06,
    2.1495472478804e-07, -3.05835665479e-08, 4.74946413343e-09,
    -7.9424660432e-10, 1.4156555325e-10, -2.667825359e-11,
    5.28149717e-12, -1.09263199e-12, 2.3518838e-13,
    -5.247991e-14, 1.210191e-14, -2.87632e-15,
    7.0297e-16, -1.7631e-16, 4.53e-17,
    -1.19e-17, 3.19e-18, -8.7e-19,
    2.4e-19, -7e-20, 2e-20,
    -1e-20,
};

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_BESSEL_I0_K0_INTEGRALS_DATA

MORVAX7_TARGET_BEGIN

// The integral of I0 (odd): its constants and its ranges, on v = |x| with
// the sign of x restored.
struct BesselI0Int {
    static constexpr bool odd = true;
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
        return v * lane_exp(v) * cheval(25, ari01, chebyshev_t(v));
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
        const T c = cheval(27, ari0a, asymptotic_t(v));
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
    static constexpr double eightn = 18.0;
    static constexpr double twelve = 12.0;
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
        return x * x / eightn - 1.0;
    }
    template <class T>
    static T series(T x) {
        const T t = series_t(x);
        const T f = lane_log(x) + const2;
        return x * (cheval(14, ak0in1, t) - f * cheval(14, ak0in2, t));
    }
    // pi/2 minus the tail, c e^-x sqrt(pi/(2x)).
    template <class T>
    static T tail_t(T x) {
        return twelve / x - 1.0;
    }
    template <class T>
    static T tail(T x) {
        return piby2 - cheval(23, ak0ina, tail_t(x)) * lane_exp(-x) / (square_root(x) * rt2bpi);
    }
};

#if MORVAX7_HAVE_HWY
// The array kernel of the integral of K0: 0 leading terms, 1 to 3 series, 4
// to 6 tail (by recurrence), 7 the limit pi/2; NaN, x < 0 and x = 0 go to
// the scalar function.
struct BesselK0IntKernel {
    static constexpr int kScalar = 8;
    using R = BesselK0Int;

    static Lanes classify(Lanes x) {
        Lanes c = kScalar;
        c = where(x >= R::xhigh, 7.0, c);
        c = where(x < R::xhigh, 4.0 + cheval_branch(R::tail_t(x)), c);
        c = where(x <= R::xseries, 1.0 + cheval_branch(R::series_t(x)), c);
        c = where(x < R::xlow, 0.0, c);
        return where(x <= 0.0, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C == 0) {
            return R::leading(x);
        } else if constexpr (C < 4) {
            return R::series(x);
        } else if constexpr (C < 7) {
            return R::tail(x);
        } else {
            return R::piby2;
        }
    }
    static double scalar(double x) { return bessel_k0_int(x); }
};

MORVAX7_ARRAY_KERNEL(bessel_i0_int, ChebyshevChainKernel<BesselI0Int, bessel_i0_int>)
MORVAX7_ARRAY_KERNEL(bessel_k0_int, BesselK0IntKernel)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

double bessel_i0_int(double x) {
    using R = ranges::BesselI0Int;
    // The integral is odd: the ranges run on v = |x|, the sign restored at
    // the end. -0.0 is left as it is and so returns -0.0; a NaN keeps v = x
    // and falls through every range test of the chain.
    return ranges::odd_function(x, [x](double v) {
        return ranges::chebyshev_chain<R>(v, [x](double) {
            // Beyond xhigh the result overflows.
            detail::failure_report("BESSEL_I0_INT", MORVAX7_FATAL,
                                   "  Argument magnitude too large.", x);
            return 1.4303506192388193e+308;
        });
    });
}

double bessel_k0_int(double x) {
    using R = ranges::BesselK0Int;
    if (x < 0.0 || std::isnan(x)) {
        detail::failure_report("BESSEL_K0_INT", MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    if (x == 0.0) {
        return 0.0;
    }
    if (x < R::xlow) {
        return R::leading(x);
    }
    if (x <= R::xseries) {
        return R::series(x);
    }
    if (x < R::xhigh) {
        return R::tail(x);
    }
    // From xhigh on the tail is below half an ulp of pi/2.
    return R::piby2;
}

MORVAX7_DISPATCHED_ARRAY_FORM(bessel_i0_int)
MORVAX7_DISPATCHED_ARRAY_FORM(bessel_k0_int)

void bessel_i0_int_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.001953125, -0.00390625, 0.0625, 0.125, -0.5,
        1.0, 2.0, -4.0, 8.0, 18.0,
        -18.5, 20.0, -21.0, 22.0, -23.0,
        24.0, 25.0, -27.0, 30.0, 40.0,
    };
    static constexpr double fx_vec[20] = {
        0.001953125620881805, -0.003906254967056573, 0.06252034803254657,
        0.1251628558136697, -0.5105148087974031, 1.08652109702359,
        2.7750019054282533, -13.775208868039716, 464.2437205810611,
        6411186.765802158, -10414860.803175857, 44758598.91385575,
        -118529853.11558288, 314300782.20715994, -834402129.0079432,
        2217536757.9074297, 5899173184.280364, -41857073244.69152,
        795538858184.7236, 1.5089715082719202e+16,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void bessel_k0_int_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.0009765625, 0.00390625, 0.0625, 0.125, 0.5,
        1.0, 2.0, 4.0, 5.0, 6.0,
        6.5, 8.0, 10.0, 12.0, 15.0,
        20.0, 30.0, 50.0, 80.0, 100.0,
    };
    static constexpr double fx_vec[20] = {
        0.007858792956346679, 0.02601999161733058, 0.24311842237541167,
        0.39999633750480507, 0.9271025209311491, 1.2425098486237782,
        1.4736757343168287, 1.5606495706051742, 1.567387390728366,
        1.5696345532693743, 1.5701153443250786, 1.5706574852894437,
        1.570779311615979, 1.5707942066465768, 1.5707962315469193,
        1.570796326234015, 1.5707963267948757, 1.5707963267948966,
        1.5707963267948966, 1.5707963267948966,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
