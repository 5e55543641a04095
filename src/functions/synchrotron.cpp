// Synchrotron radiation functions F1 and F2.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// Synch1 and Synch2 below; one range chain serves both scalar functions, and
// the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/synchrotron.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_SYNCHROTRON_DATA
#define MORVAX7_SYNCHROTRON_DATA

#include <cmath>
#include <cstdint>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/synchrotron.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of S1 in F1 = x^(1/3)*S1 - x^(11/3)*S2 - pi*x/sqrt(3) on [0, 4], t = x*x/8 - 1.
constexpr double async1[14] = {
    30.364682982501076, 17.079395277408395, 4.560132133545073,
    0.54928124673042, 0.03729760750693012, 0.0016136243020104125,
    4.819167721203707e-05, 1.05124252889384e-06, 1.746385046697e-08,
    2.2815486544e-10, 2.40443082e-12, 2.086588e-14,
    1.5167e-16, 9.4e-19,
};

// Chebyshev coefficients of S2 in the same form of F1 on [0, 4], t = x*x/8 - 1.
constexpr double async2[12] = {
    0.4490721623532661, 0.08983536779941872, 0.00810445737721513,
    0.0004261716991089162, 1.47609631270746e-05, 3.6286336153998e-07,
    6.66348074984e-09, 9.490771655e-11, 1.07912491e-12,
    1.002201e-14, 7.745e-17, 5.1e-19,
};

// Chebyshev coefficients of F1(x)*exp(x)/sqrt(pi*x/2) for x > 4, in t = (12 - x)/(x + 4).
constexpr double asynca[25] = {
    2.1329305161355, 0.07413528649542002, 0.00869680999099642,
    0.0011703826248775692, 0.00016451057986191915, 2.402010214206403e-05,
    3.58277563893885e-06, 5.4477476269837e-07, 8.388028561957e-08,
    1.306988268416e-08, 2.05309907144e-09, 3.2518753688e-10,
    5.179140412e-11, 8.30029881e-12, 1.33527277e-12,
    2.1591498e-13, 3.499673e-14, 5.69942e-15,
    9.2906e-16, 1.5222e-16, 2.491e-17,
    4.11e-18, 6.7e-19, 1.1e-19,
    2e-20,
};

// Chebyshev coefficients of S1 in F2 = x^(1/3)*S1 - x^(5/3)*S2 on [0, 4], t = x*x/8 - 1.
constexpr double asyn21[15] = {
    38.617839923843086, 23.037715594963736, 5.3802499868335705,
    0.6156793806995711, 0.04066880046688956, 0.0017296274552648413,
    5.106125883657699e-05, 1.10459595022012e-06, 1.823553020649e-08,
    2.3707698034e-10, 2.48872963e-12, 2.152868e-14,
    1.5607e-16, 9.6e-19, 1e-20,
};

// Chebyshev coefficients of S2 in the same form of F2 on [0, 4], t = x*x/8 - 1.
constexpr double asyn22[14] = {
    7.906314827066081, 3.1353463612853427, 0.48548794774537146,
    0.03948166758272372, 0.00196616223348088, 6.59078932293042e-05,
    1.58575613498559e-06, 2.868653011233e-08, 4.0412023595e-10,
    4.55684443e-12, 4.20459e-14, 3.2326e-16,
    2.1e-18, 1e-20,
};

// Chebyshev coefficients of F2(x)*exp(x)/sqrt(pi*x/2) for x > 4, in t = (10 - x)/(x + 2).
constexpr double asyn2a[19] = {
    2.0203370941707135, 0.010956237121807405, 0.0008542384730114676,
    7.234302421328223e-05, 6.31244279626992e-06, 5.6481931411744e-07,
    5.128324801375e-08, 4.71965329145e-09, 4.3807442143e-10,
    4.102681493e-11, 3.86230721e-12, 3.6613228e-13,
    3.480232e-14, 3.3301e-15, 3.1856e-16,
    3.074e-17, 2.95e-18, 2.9e-19,
    3e-20,
};

// The two reference tables share their arguments.
constexpr double x_vec[20] = {
    0.001953125, 0.03125, 0.125, 0.5, 1.0,
    1.5, 2.0, 2.5, 3.0, 4.0,
    4.25, 5.0, 5.5, 6.0, 8.0,
    10.0, 12.0, 15.0, 20.0, 25.0,
};

// The exponential form of both is 0 where its logarithm is below xhigh2.
constexpr double xhigh2 = -708.396418;
constexpr double lnrtp2 = 0.22579135264472744;

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_SYNCHROTRON_DATA

MORVAX7_TARGET_BEGIN

namespace {

// x^(1/3), lane by lane from the C library's pow.
template <class T>
inline T third_power(T x) {
    return per_lane([](double v) { return std::pow(v, 0.3333333333333333); }, x);
}

// sqrt(pi*x/2) * exp(-x) * c, formed as one exponential so that it
// underflows cleanly instead of through a product of small parts: 0 where
// the logarithm is below xhigh2 (the exponential formed only elsewhere).
template <class T>
inline T exponential_form(T x, T c) {
    const T b = (lnrtp2 - x) + lane_log(c * square_root(x));
    return where_or_per_lane(b < xhigh2, 0.0, [](double v) { return std::exp(v); }, b);
}

}  // namespace

// What F1 and F2 share: the range ends, the series up to xcheb and the
// exponential form up to xhigh (0 from there on), and the Chebyshev
// variable of the series.
struct Synchrotron {
    static constexpr double xcheb = 4.0;
    static constexpr double xhigh = 809.595907;

    template <class T>
    static auto rejected(T x) {
        return x < 0.0;
    }
    template <class T>
    static T chebyshev_t(T x) {
        return x * x * 0.125 - 1.0;
    }
};

// F1: its constants and its ranges.
struct Synch1 : Synchrotron {
    static constexpr double xlow = 2.98023224e-08;
    static constexpr double conlow = 2.1495282415344787;
    static constexpr double pibrt3 = 1.8137993642342178;
    static constexpr double twelve = 12.0;

    // The first two terms of the expansion at 0: the linear term is still
    // 8e-6 of the result just below xlow; the next one, in x^(7/3), is below
    // 1.7e-16 of it.
    template <class T>
    static T leading(T x) {
        return third_power(x) * conlow - x * pibrt3;
    }
    // The three terms cancel towards x = 4 (59.4 - 52.1 - 7.26 = 0.0528
    // there), which costs up to about 1e-12 relative from x = 2.5 on.
    template <class T>
    static T chebyshev(T x) {
        const T p = third_power(x);
        const T t = chebyshev_t(x);
        const T c1 = cheval(12, async1, t);
        const T c2 = cheval(10, async2, t);
        const T p5 = p * p * p * (p * p);
        const T p11 = p5 * p5 * p;
        return (p * c1 - c2 * p11) - x * pibrt3;
    }
    template <class T>
    static T asymptotic_t(T x) {
        return (twelve - x) / (x + 4.0);
    }
    template <class T>
    static T asymptotic(T x) {
        return exponential_form(x, cheval(21, asynca, asymptotic_t(x)));
    }
};

// F2: its constants and its ranges.
struct Synch2 : Synchrotron {
    static constexpr double xlow = 1e-12;
    static constexpr double conlow = 1.0747641207672394;
    static constexpr double ten = 10.0;

    // Leading term only: the next one, in x^(5/3), is 1.18*x^(4/3) of the
    // result, below 1.2e-16 of it up to this xlow (at 2.98e-8 it would be
    // 1.1e-10).
    template <class T>
    static T leading(T x) {
        return third_power(x) * conlow;
    }
    // The two terms cancel towards x = 4 (76.8 each there, result 0.0469).
    template <class T>
    static T chebyshev(T x) {
        const T p = third_power(x);
        const T t = chebyshev_t(x);
        const T c1 = cheval(13, asyn21, t);
        const T c2 = cheval(12, asyn22, t);
        const T p2 = p * p;
        const T p5 = p2 * (p * p2);
        return p * c1 - c2 * p5;
    }
    template <class T>
    static T asymptotic_t(T x) {
        return (ten - x) / (x + 2.0);
    }
    template <class T>
    static T asymptotic(T x) {
        return exponential_form(x, cheval(16, asyn2a, asymptotic_t(x)));
    }
};

#if MORVAX7_HAVE_HWY
MORVAX7_ARRAY_KERNEL(synch1, ChebyshevChainKernel<Synch1, synch1>)
MORVAX7_ARRAY_KERNEL(synch2, ChebyshevChainKernel<Synch2, synch2>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

namespace {

// F1 or F2 by range (R Synch1 or Synch2, name as the report writes it).
template <class R>
double synchrotron(double x, const char* name) {
    if (R::rejected(x)) {
        detail::failure_report(name, MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    // 0 above xhigh, and for a NaN, which fails every test of the chain.
    return ranges::chebyshev_chain<R>(x, [](double) { return 0.0; });
}

}  // namespace

double synch1(double x) { return synchrotron<ranges::Synch1>(x, "SYNCH1"); }
double synch2(double x) { return synchrotron<ranges::Synch2>(x, "SYNCH2"); }

MORVAX7_DISPATCHED_ARRAY_FORM(synch1)
MORVAX7_DISPATCHED_ARRAY_FORM(synch2)

void synch1_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.265148645474874, 0.6205012997907905, 0.8511257213236801,
        0.8708191468754688, 0.651422815355364, 0.45064040920322357,
        0.3016359028507394, 0.19814490804441307, 0.1285657100090638,
        0.05282739669786682, 0.04213929847172031, 0.021248129774981986,
        0.013400258907505536, 0.00842607973141087, 0.0012884516186754671,
        0.00019223826430086896, 2.822107083400769e-05, 1.554875797303819e-06,
        1.1968634456097454e-08, 8.956424677223712e-11,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void synch2_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.13430727275667378, 0.33485265272424175, 0.5040422411091108,
        0.6029652323601679, 0.4944750621042083, 0.3603606786047336,
        0.2496778549762566, 0.16813830542905833, 0.1111712234855655,
        0.04692320582610133, 0.037624545861980004, 0.019222123172484108,
        0.0122095353436547, 0.0077249644268525776, 0.001202904421367927,
        0.00018161187569530203, 2.6884338006629354e-05, 1.494221273134583e-06,
        1.1607696854385161e-08, 8.736234374622152e-11,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
