// Integrals of the Bessel functions J0 and Y0.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// BesselJ0Int and BesselY0Int below; the scalar functions take the ranges in
// turn, and the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/bessel_j0_y0_integrals.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_BESSEL_J0_Y0_INTEGRALS_DATA
#define MORVAX7_BESSEL_J0_Y0_INTEGRALS_DATA

#include <cmath>
#include <cstdint>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/bessel_j0_y0_integrals.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// For x >= 16 both integrals take the asymptotic form, with th = x - pi/4,
//   integral of J0 from 0 to x = 1 - sqrt(2/(pi x)) (P(x) cos(th)/x - Q(x) sin(th)),
//   integral of Y0 from 0 to x =   - sqrt(2/(pi x)) (Q(x) cos(th) + P(x) sin(th)/x),
// with the same slowly varying weights P and Q. Each function keeps its own
// copies of the arrays and sums them to its own highest index.

namespace j0_arrays {

// Chebyshev coefficients of (1/x) * (integral of J0 from 0 to x) on
// 0 <= x <= 16, in t = x*x/128 - 1.
constexpr double arj01[24] = {
    0.38179279321690174, -0.21275636350505323, 0.16754213407215796,
    -0.128532097721964, 0.10114405455778847, -0.09100795343201569,
    0.06401345264656873, -0.030669630299267545, 0.010308365253250643,
    -0.0025567065039995692, 0.0004883275580579831, -7.424935126036076e-05,
    9.22260563730861e-06, -9.5522828307083e-07, 8.388355845986e-08,
    -6.33184488858e-09, 4.1560504221e-10, -2.395529307e-11,
    1.22286885e-12, -5.569711e-14, 2.2782e-15,
    -8.417e-17, 2.82e-18, -9e-20,
};

// Chebyshev coefficients of P(x) on x >= 16, in t = 512/(x*x) - 1.
constexpr double arj0a1[22] = {
    1.2403013303751897, -0.0047812535363228065, 6.613148891706678e-05,
    -1.86042740486349e-06, 8.36273556508e-08, -5.25857036731e-09,
    4.2606363251e-10, -4.211761024e-11, 4.88946426e-12,
    -6.4834929e-13, 9.617234e-14, -1.570367e-14,
    2.78712e-15, -5.3222e-16, 1.0844e-16,
    -2.342e-17, 5.33e-18, -1.27e-18,
    3.2e-19, -8e-20, 2e-20,
    -1e-20,
};

// Chebyshev coefficients of Q(x) on x >= 16, in t = 512/(x*x) - 1.
constexpr double arj0a2[19] = {
    1.9961609630134167, -0.0019037981924666816, 1.539710927044226e-05,
    -3.1145088328103e-07, 1.110850971321e-08, -5.8666787123e-10,
    4.139926949e-11, -3.65398763e-12, 3.8557568e-13,
    -4.7098e-14, 6.5022e-15, -9.9624e-16,
    1.67e-16, -3.028e-17, 5.89e-18,
    -1.22e-18, 2.7e-19, -6e-20,
    1e-20,
};

}  // namespace j0_arrays

namespace y0_arrays {

// Chebyshev coefficients of (1/x) * (integral of J0 from 0 to x) on
// 0 <= x <= 16, in t = x*x/128 - 1.
constexpr double arj01[24] = {
    0.38179279321690174, -0.21275636350505323, 0.16754213407215796,
    -0.128532097721964, 0.10114405455778847, -0.09100795343201569,
    0.06401345264656873, -0.030669630299267545, 0.010308365253250643,
    -0.0025567065039995692, 0.0004883275580579831, -7.424935126036076e-05,
    9.22260563730861e-06, -9.5522828307083e-07, 8.388355845986e-08,
    -6.33184488858e-09, 4.1560504221e-10, -2.395529307e-11,
    1.22286885e-12, -5.569711e-14, 2.2782e-15,
    -8.417e-17, 2.82e-18, -9e-20,
};

// Chebyshev coefficients of (ln x + gamma - ln 2) * (1/x) * (integral of J0
// from 0 to x) - (pi/(2x)) * (integral of Y0 from 0 to x) on 0 <= x <= 16, in
// t = x*x/128 - 1.
constexpr double ary01[25] = {
    0.5449269630272436, -0.14957323588684782, 0.11085634486254842,
    -0.09495330018683777, 0.06820817786991457, -0.103246533833682,
    0.10625703287534426, -0.06258367679961682, 0.02385645760338293,
    -0.0064486491301540445, 0.0013128708289100234, -0.0002098808817498964,
    2.716042484138347e-05, -2.91199114014694e-06, 2.6344333093795e-07,
    -2.04117206978e-08, 1.37124781317e-09, -8.070680792e-11,
    4.19883057e-12, -1.9459104e-13, 8.08782e-15,
    -3.0329e-16, 1.032e-17, -3.2e-19,
    1e-20,
};

// Chebyshev coefficients of P(x) on x >= 16, in t = 512/(x*x) - 1.
constexpr double ary0a1[22] = {
    1.2403013303751897, -0.0047812535363228065, 6.613148891706678e-05,
    -1.86042740486349e-06, 8.36273556508e-08, -5.25857036731e-09,
    4.2606363251e-10, -4.211761024e-11, 4.88946426e-12,
    -6.4834929e-13, 9.617234e-14, -1.570367e-14,
    2.78712e-15, -5.3222e-16, 1.0844e-16,
    -2.342e-17, 5.33e-18, -1.27e-18,
    3.2e-19, -8e-20, 2e-20,
    -1e-20,
};

// Chebyshev coefficients of Q(x) on x >= 16, in t = 512/(x*x) - 1.
constexpr double ary0a2[19] = {
    1.9961609630134167, -0.0019037981924666816, 1.539710927044226e-05,
    -3.1145088328103e-07, 1.110850971321e-08, -5.8666787123e-10,
    4.139926949e-11, -3.65398763e-12, 3.8557568e-13,
    -4.7098e-14, 6.5022e-15, -9.9624e-16,
    1.67e-16, -3.028e-17, 5.89e-18,
    -1.22e-18, 2.7e-19, -6e-20,
    1e-20,
};

}  // namespace y0_arrays

// Constants common to the two: the Chebyshev series (up to 16) in
// t = x*x/one28 - 1, the asymptotic form beyond in t = five12/(x*x) - 1,
// with the phase x - pi/4 in two pieces pib411/pib412 + pib42.
constexpr double one28 = 128.0;
constexpr double five12 = 512.0;
constexpr double pib411 = 201.0;
constexpr double pib412 = 256.0;
constexpr double pib42 = 0.00024191339744830963;
constexpr double rt2bpi = 0.7978845608028654;

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_BESSEL_J0_Y0_INTEGRALS_DATA

MORVAX7_TARGET_BEGIN

// What the two integrals share: the end of the Chebyshev series, the
// variables of the two series and the phase of the asymptotic form.
struct BesselJ0Y0Int {
    static constexpr double xcheb = 16.0;

    template <class T>
    static T chebyshev_t(T x) {
        return x * x / one28 - 1.0;
    }
    template <class T>
    static T asymptotic_t(T x) {
        return five12 / (x * x) - 1.0;
    }
    // x - pi/4, with x - 201/256 exact for 16 <= x < 2^45 and the small
    // remainder of pi/4 following.
    template <class T>
    static T phase(T x) {
        return (x - pib411 / pib412) - pib42;
    }
};

// The integral of J0 (odd): its constants and its ranges, on v = |x| with
// the sign of x restored.
struct BesselJ0Int : BesselJ0Y0Int {
    static constexpr bool odd = true;
    static constexpr double xlow = 3.650024e-08;
    static constexpr double xhigh = 9007200000000000.0;

    // v - v^3/12 + ... rounds to v.
    template <class T>
    static T leading(T v) {
        return v;
    }
    template <class T>
    static T chebyshev(T v) {
        return v * cheval(22, j0_arrays::arj01, chebyshev_t(v));
    }
    template <class T>
    static T asymptotic(T v) {
        const T t = asymptotic_t(v);
        const SinCos<T> theta = lane_sin_cos(phase(v));
        const T p = cheval(18, j0_arrays::arj0a1, t);
        const T q = cheval(16, j0_arrays::arj0a2, t);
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

    // x < 0 is rejected, and the integral at x = 0 is 0 (where the leading
    // terms would give 0 * -inf): both are left to the scalar function.
    template <class T>
    static auto rejected(T x) {
        return x <= 0.0;
    }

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
        return (f * cheval(22, y0_arrays::arj01, t) - cheval(22, y0_arrays::ary01, t)) *
               (x * twobpi);
    }
    template <class T>
    static T asymptotic(T x) {
        const T t = asymptotic_t(x);
        const SinCos<T> theta = lane_sin_cos(phase(x));
        const T p = cheval(17, y0_arrays::ary0a1, t);
        const T q = cheval(15, y0_arrays::ary0a2, t);
        const T oscillation = q * theta.cos + p * theta.sin / x;
        return -rt2bpi * (1.0 / square_root(x)) * oscillation;
    }
};

#if MORVAX7_HAVE_HWY
MORVAX7_ARRAY_KERNEL(bessel_j0_int, ChebyshevChainKernel<BesselJ0Int, bessel_j0_int>)
MORVAX7_ARRAY_KERNEL(bessel_y0_int, ChebyshevChainKernel<BesselY0Int, bessel_y0_int>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

double bessel_j0_int(double x) {
    using R = ranges::BesselJ0Int;
    // The integral is odd: the ranges run on v = |x|, the sign restored at
    // the end. -0.0 is left as it is and so returns -0.0; a NaN keeps v = x
    // and falls through every range test of the chain.
    return ranges::odd_function(x, [x](double v) {
        return ranges::chebyshev_chain<R>(v, [x](double) {
            // Beyond xhigh the argument is rejected (the phase is lost from
            // 2^53 on already).
            detail::failure_report("BESSEL_J0_INT", MORVAX7_FATAL,
                                   "  Argument magnitude too large.", x);
            return 1.0;
        });
    });
}

double bessel_y0_int(double x) {
    using R = ranges::BesselY0Int;
    if (x < 0.0 || std::isnan(x)) {
        detail::failure_report("BESSEL_Y0_INT", MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    if (x == 0.0) {
        return 0.0;
    }
    return ranges::chebyshev_chain<R>(x, [x](double) {
        detail::failure_report("BESSEL_Y0_INT", MORVAX7_FATAL, "  Argument too large.", x);
        return 0.0;
    });
}

MORVAX7_DISPATCHED_ARRAY_FORM(bessel_j0_int)
MORVAX7_DISPATCHED_ARRAY_FORM(bessel_y0_int)

void bessel_j0_int_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.0009765625, 0.00390625, -0.0625, 0.125, -0.5,
        1.0, -2.0, 4.0, -8.0, 16.0,
        -16.5, 18.0, -20.0, 25.0, -30.0,
        40.0, -50.0, 75.0, -80.0, 100.0,
    };
    static constexpr double fx_vec[20] = {
        0.0009765624223897882, 0.003906245032949111, -0.06247965792791793,
        0.12483733492120479, -0.48968050664604507, 0.9197304100897602,
        -1.4257702931970266, 1.0247341594606065, -1.2107468348304502,
        1.100865203273619, -1.0060334829904125, 0.8133057266248596,
        -1.0583788214211278, 0.8710149211654588, -0.8842490888254749,
        1.1257761503599915, -0.9014121225818346, 0.9144134436964779,
        -0.944822819383344, 0.9226625569601661,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void bessel_y0_int_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.001953125, 0.0078125, 0.125, 0.5, 1.0,
        2.0, 4.0, 6.0, 10.0, 16.0,
        16.25, 17.0, 20.0, 25.0, 30.0,
        40.0, 50.0, 70.0, 100.0, 125.0,
    };
    static constexpr double fx_vec[20] = {
        -0.00914426428601721, -0.029682047390397592, -0.2539143127658539,
        -0.5617954559146403, -0.6370693766074231, -0.28219285008510087,
        0.38366964785312563, -0.12595061285798928, 0.24129031832266684,
        0.1713806975762704, 0.18958142627134084, 0.17203846136449708,
        -0.1682159767721503, -0.09360792735142899, 0.08822971194803665,
        -0.008932466273627416, -0.05481407100006349, -0.09495824600346638,
        -0.01959806485340497, -0.008308477235715477,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
