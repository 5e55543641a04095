// The exponential integral of exp(-t^3), the Goodwin-Staton integral and the
// Stromgren integral.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// Exp3, Goodwin and Stromgen below; the scalar functions take the ranges in
// turn, and the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/exp3_goodwin_stromgen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_EXP3_GOODWIN_STROMGEN_DATA
#define MORVAX7_EXP3_GOODWIN_STROMGEN_DATA

#include <cmath>
#include <cstdint>
#include <limits>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/exp3_goodwin_stromgen.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of exp3_int(x)/x on 0 <= x <= 2, in t = x^3/4 - 1 (0..22 summed).
constexpr double aexp3[25] = {
    1.2691984142211261, -0.248846446384141, 0.08052622071723105,
    -0.02577273325196833, 0.007599878873073774, -0.002030695581940405,
    0.0004908345866993292, -0.00010768223914202076, 2.155172626428984e-05,
    -3.95670513738429e-06, 6.6992409338956e-07, -1.0513218080703e-07,
    1.536258019825e-08, -2.09909603636e-09, 2.6921095381e-10,
    -3.251952422e-11, 3.71148157e-12, -4.0136518e-13,
    4.123346e-14, -4.03375e-15, 3.7658e-16,
    -3.362e-17, 2.88e-18, -2.4e-19,
    2e-20,
};

// Chebyshev coefficients of (G(4/3) - exp3_int(x)) * 3x^2 * exp(x^3) on 2 < x <= 3.3243018,
// in t = 16/x^3 - 1 (0..20 summed).
constexpr double aexp3a[25] = {
    1.9270464955068274, -0.03492935652048138, 0.001450338371898301,
    -8.925336718327903e-05, 7.05423921911838e-06, -6.6717274547611e-07,
    7.242675899824e-08, -8.78258256056e-09, 1.16722344278e-09,
    -1.6766312812e-10, 2.575501577e-11, -4.19578881e-12,
    7.2010412e-13, -1.2949055e-13, 2.428703e-14,
    -4.73311e-15, 9.5531e-16, -1.9914e-16,
    4.277e-17, -9.44e-18, 2.14e-18,
    -5e-19, 1.2e-19, -3e-20,
    1e-20,
};

// Chebyshev coefficients of goodwin(x) + exp(-x^2) ln x on 0 < x <= 2, in t = x - 1 (0..26 summed).
constexpr double agost[29] = {
    0.6310656056039845, 0.2505173779321671, -0.2846620597901894,
    0.08761587523948623, 0.006826022672212527, -0.010811295441922547,
    0.0016910124411715218, 0.0005027298462261519, -0.00018576687204100085,
    -4.28703674168474e-06, 1.009598903202905e-05, -8.6529913517382e-07,
    -3.4983874320734e-07, 6.483278683494e-08, 7.57592498583e-09,
    -2.77935424362e-09, -4.830235135e-11, 8.663221283e-11,
    -3.94339687e-12, -2.09529625e-12, 2.1501759e-13,
    3.959015e-14, -6.92279e-15, -5.4829e-16,
    1.7108e-16, 3.76e-18, -3.49e-18,
    7e-20, 6e-20,
};

// Chebyshev coefficients of goodwin(x) * x / (sqrt(pi)/2) for x > 2, in t = (6 - x)/(x + 2)
// (0..20 summed).
constexpr double agosta[24] = {
    1.8177546798471875, -0.09921146570744098, -0.008940586452548192,
    -0.0009495533127772679, -0.00010971379966759665, -1.34669453957859e-05,
    -1.72749274308265e-06, -2.2931380199498e-07, -3.127844178918e-08,
    -4.36197973671e-09, -6.1958464743e-10, -8.937991276e-11,
    -1.306511094e-11, -1.93166876e-12, -2.884427e-13,
    -4.344796e-14, -6.59518e-15, -1.00801e-15,
    -1.5502e-16, -2.397e-17, -3.73e-18,
    -5.8e-19, -9e-20, -1e-20,
};

// Chebyshev coefficients of stromgen(x) / (x^5 * 15/(4 pi^4)) on 0 <= x <= 4, in t = x/2 - 1
// (0..23 summed).
constexpr double astrom[27] = {
    0.5655612087253915, 0.04555731969101785, -0.04039535875936869,
    -0.0013339057202148682, 0.0018586250625053802, -4.685555868053659e-05,
    -6.343475643422949e-05, 5.725487081432e-06, 1.59352812216822e-06,
    -2.8884328431036e-07, -2.446633604801e-08, 1.007250382374e-08,
    -1.2482986104e-10, -2.6300625283e-10, 2.490407578e-11,
    4.85454902e-12, -1.05378913e-12, -3.604417e-14,
    2.992078e-14, -1.63971e-15, -6.1061e-16,
    9.335e-17, 7.09e-18, -2.91e-18,
    8e-20, 6e-20, -1e-20,
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_EXP3_GOODWIN_STROMGEN_DATA

MORVAX7_TARGET_BEGIN

// The exponential integral of exp(-t^3): its constants and its ranges.
struct Exp3 {
    static constexpr double xlow = 7.62939e-06;
    static constexpr double xcheb = 2.0;
    static constexpr double xhigh = 3.3243018;
    static constexpr double funinf = 0.8929795115692493;
    static constexpr double sixten = 16.0;

    template <class T>
    static auto rejected(T x) {
        return x < 0.0;
    }
    // x - x^4/4 is x to rounding.
    template <class T>
    static T leading(T x) {
        return x;
    }
    template <class T>
    static T chebyshev_t(T x) {
        return x * x * x * 0.25 - 1.0;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(22, aexp3, chebyshev_t(x)) * x;
    }
    template <class T>
    static T cube(T x) {
        return x * (x * x);
    }
    template <class T>
    static T asymptotic_t(T x) {
        return sixten / cube(x) - 1.0;
    }
    // The limit minus the asymptotic tail exp(-x^3)/(3x^2) times its slowly
    // varying factor; beyond xhigh the tail is below 2^-53.
    template <class T>
    static T asymptotic(T x) {
        const T c = cheval(20, aexp3a, asymptotic_t(x));
        return funinf - c * lane_exp(-cube(x)) * (1.0 / (x * x * 3.0));
    }
    template <class T>
    static T limit(T /*x*/) {
        return funinf;
    }
};

// The Goodwin-Staton integral: its constants and its ranges.
struct Goodwin {
    static constexpr double xlow = 1.11022303e-16;
    static constexpr double xcheb = 2.0;
    static constexpr double xhigh = 1.80144e+16;
    static constexpr double gamby2 = 0.28860783245076643;
    static constexpr double rtpib2 = 0.886226925452758;

    template <class T>
    static auto rejected(T x) {
        return x <= 0.0;
    }
    // -gamma/2 - ln x + O(x): the O(x) term is below the rounding here.
    template <class T>
    static T leading(T x) {
        return -gamby2 - lane_log(x);
    }
    template <class T>
    static T chebyshev_t(T x) {
        return x - 1.0;
    }
    // The logarithmic singularity is taken out of the series and added back
    // in closed form.
    template <class T>
    static T chebyshev(T x) {
        const T c = cheval(26, agost, chebyshev_t(x));
        return c - lane_exp(-(x * x)) * lane_log(x);
    }
    template <class T>
    static T asymptotic_t(T x) {
        return (6.0 - x) / (x + 2.0);
    }
    // The series multiplies the leading asymptotic term (sqrt(pi)/2)/x; its
    // correction is below 2^-54 beyond xhigh.
    template <class T>
    static T asymptotic(T x) {
        return cheval(20, agosta, asymptotic_t(x)) * limit(x);
    }
    template <class T>
    static T limit(T x) {
        return rtpib2 / x;
    }
};

// The Stromgren integral: its constants and its ranges.
struct Stromgen {
    static constexpr double xlow0 = 7.80293e-62;
    static constexpr double xlow1 = 2.22045e-16;
    static constexpr double xcheb = 4.0;
    static constexpr double pi4b3 = 129.8787880453366;
    static constexpr double f15bp4 = 0.03849743345506626;
    static constexpr double xhigh = 3.1525197e+16;
    static constexpr double epsln = -36.0436534;
    static constexpr double one5ln = 0.4055;
    static constexpr double seven = 7.0;
    static constexpr double epngln = -36.7368006;
    static constexpr double valinf = 196.5195692086899;

    // x^5/(4 pi^4/3); below xlow0 it would fall below the smallest normal
    // double, and is 0.
    template <class T>
    static T leading(T x) {
        const T x2 = x * x;
        return where(x < xlow0, 0.0, x * x2 * x2 / pi4b3);
    }
    template <class T>
    static T chebyshev_t(T x) {
        return x * 0.5 - 1.0;
    }
    template <class T>
    static T chebyshev(T x) {
        const T x2 = x * x;
        const T x3 = x * x2;
        return cheval(23, astrom, chebyshev_t(x)) * (x2 * x3) * f15bp4;
    }
    // The tail beyond x is (15/(4 pi^4)) x^7 e^(-x) S, with
    // S = sum over k >= 1 of e^(-(k-1)x) (k+1)/2 P_7(1/(kx)) and
    // P_7(y) = sum over i = 0..7 of 7!/(7-i)! y^i. The sum is cut after m
    // terms, where 1.5^m e^(-m*x) is below about 2^-52, and formed smallest
    // term first by Horner's scheme in q = e^(-x); it is taken as 1 beyond
    // xhigh, where the corrections 7/x, ... are below 2^-52.
    //
    // S for 4 < x <= xhigh, where the quotient below is positive and below
    // 10.1: m = trunc(quotient) + 1 counts down in k, each lane its own m
    // (a lane whose count has ended takes y at k = 1, not 1/0, and keeps s).
    template <class T>
    static T tail_sum(T x) {
        T k = truncate(epsln / (one5ln - x)) + 1.0;
        // e^-x, formed only where there is more than one term.
        const T q = where_or_per_lane(k <= 1.0, 1.0, [](double v) { return std::exp(v); }, -x);
        T s = 0.0;
        for (auto active = k >= 1.0; any(active); active = k >= 1.0) {
            const T y = 1.0 / (where(active, k, 1.0) * x);
            T p = 1.0;
            T j = 1.0;
            for (std::int32_t step = 0; step < 7; ++step) {
                p = (p * j) * y + 1.0;
                j = j + 1.0;
            }
            p = p * (k + 1.0) * 0.5;
            s = where(active, s * q + p, s);
            k = k - 1.0;
        }
        return s;
    }
    // The limit minus the tail, formed as the exponential of one logarithm
    // T = 7 ln x - x + ln S (from log_s = ln S), so that neither x^7 nor
    // e^(-x) overflows or underflows on its own; below epngln the tail is
    // below the rounding of the limit, and its exponential is not formed.
    template <class T>
    static T tail(T x, T log_s) {
        const T t = seven * lane_log(x) - x + log_s;
        return where_or_per_lane(t < epngln, valinf,
                                 [](double v) { return valinf - std::exp(v) * f15bp4; }, t);
    }
};

#if MORVAX7_HAVE_HWY
// The array kernel of stromgen: 0 leading term, 1 to 3 Chebyshev series (by
// recurrence), 4 to 6 tail sum, 7 limit minus the tail with S = 1 (ln S =
// 0); NaN, x < 0 and +inf go to the scalar function. The tail sum is split
// at x = 8 and 37 (11 to 5, 5 to 2 and 1 terms) so that the lanes of a
// vector run similar counts.
struct StromgenKernel {
    using R = Stromgen;
    static constexpr int kScalar = 8;
    static constexpr double tail_split_low = 8.0;
    static constexpr double tail_split_high = 37.0;

    static Lanes classify(Lanes x) {
        Lanes c = kScalar;
        c = where(x < HUGE_VAL, 7.0, c);
        c = where(x <= R::xhigh, 6.0, c);
        c = where(x <= tail_split_high, 5.0, c);
        c = where(x <= tail_split_low, 4.0, c);
        c = where(x <= R::xcheb, 1.0 + cheval_branch(R::chebyshev_t(x)), c);
        c = where(x < R::xlow1, 0.0, c);
        return where(x < 0.0, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C == 0) {
            return R::leading(x);
        } else if constexpr (C < 4) {
            return R::chebyshev(x);
        } else if constexpr (C < 7) {
            return R::tail(x, lane_log(R::tail_sum(x)));
        } else {
            return R::tail(x, Lanes(0.0));
        }
    }
    static double scalar(double x) { return stromgen(x); }
};

MORVAX7_ARRAY_KERNEL(exp3_int, ChebyshevChainKernel<Exp3, exp3_int>)
MORVAX7_ARRAY_KERNEL(goodwin, ChebyshevChainKernel<Goodwin, goodwin>)
MORVAX7_ARRAY_KERNEL(stromgen, StromgenKernel)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

namespace {

// exp3_int or goodwin by range (R Exp3 or Goodwin, name and reason as the
// report writes them).
template <class R>
double series_then_asymptotic(double x, const char* name, const char* reason) {
    if (R::rejected(x)) {
        detail::failure_report(name, MORVAX7_FATAL, reason, x);
        return 0.0;
    }
    return ranges::chebyshev_chain<R>(x);
}

}  // namespace

double exp3_int(double x) {
    // A NaN fails every test of the ranges and would end as the limit.
    if (std::isnan(x)) {
        return nan;
    }
    return series_then_asymptotic<ranges::Exp3>(x, "EXP3_INT", "  Argument X < 0.");
}

// A NaN fails every test of the ranges and ends as NaN in the last one.
double goodwin(double x) {
    return series_then_asymptotic<ranges::Goodwin>(x, "GOODWIN", "  Argument X <= 0.");
}

double stromgen(double x) {
    using R = ranges::Stromgen;
    // A NaN fails every test below and would reach the term count.
    if (std::isnan(x)) {
        return nan;
    }
    if (x < 0.0) {
        detail::failure_report("STROMGEN", MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    if (x < R::xlow1) {
        return R::leading(x);
    }
    if (x <= R::xcheb) {
        return R::chebyshev(x);
    }
    // 7 ln x - x would be inf - inf; the tail vanishes and the limit remains.
    if (x == HUGE_VAL) {
        return R::valinf;
    }
    // Beyond xhigh S = 1, and ln S = 0 exactly.
    if (x > R::xhigh) {
        return R::tail(x, 0.0);
    }
    return R::tail(x, ranges::lane_log(R::tail_sum(x)));
}

MORVAX7_DISPATCHED_ARRAY_FORM(exp3_int)
MORVAX7_DISPATCHED_ARRAY_FORM(goodwin)
MORVAX7_DISPATCHED_ARRAY_FORM(stromgen)

void exp3_int_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.001953125, 0.0078125, 0.03125, 0.125, 0.5,
        1.0, 1.25, 1.5, 1.875, 2.0,
        2.125, 2.25, 2.5, 2.75, 3.0,
        3.125, 3.25, 3.5, 3.75, 4.0,
    };
    static constexpr double fx_vec[20] = {
        0.0019531249963620212, 0.007812499068677552, 0.03124976158349973,
        0.1249389988880308, 0.4849171431136397, 0.8075111821396714,
        0.8688926541262327, 0.8886172223535717, 0.8928601850021818,
        0.8929535142938763, 0.8929747911273784, 0.8929788057979812,
        0.8929795031749662, 0.892979511529519, 0.8929795115691812,
        0.8929795115692474, 0.8929795115692492, 0.8929795115692493,
        0.8929795115692493, 0.8929795115692493,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void goodwin_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.001953125, 0.0078125, 0.03125, 0.125, 0.5,
        1.0, 1.25, 1.5, 1.875, 2.0,
        2.125, 2.5, 3.0, 3.5, 4.0,
        4.5, 5.0, 5.75, 6.0, 7.0,
    };
    static constexpr double fx_vec[20] = {
        5.9531540040441655, 4.576960126862449, 3.2288921331902216,
        1.9746110873568719, 0.9635604620869773, 0.6051336525033446,
        0.513055064595322, 0.4459860282094613, 0.3734445820687975,
        0.35433592884953063, 0.3371215651888192, 0.2943617072936298,
        0.2519349964489722, 0.2202877822212394, 0.19575258237698917,
        0.176163031666707, 0.1601546947966478, 0.1409611687619339,
        0.13554987191049067, 0.11751605060085098,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void stromgen_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.001953125, 0.0078125, 0.03125, 0.125, 0.5,
        1.0, 1.5, 2.0, 3.0, 4.0,
        4.125, 4.5, 5.0, 6.0, 8.0,
        10.0, 15.0, 20.0, 30.0, 50.0,
    };
    static constexpr double fx_vec[20] = {
        2.1901065985698663e-16, 2.2481399438625246e-13, 2.3245019579558857e-10,
        2.471956147597501e-07, 0.00028992610989833243, 0.010698146390809715,
        0.08970765096442473, 0.4004960571959289, 3.0504104398079095,
        11.367704858439426, 12.960679405324788, 18.548713944748506,
        27.86627382190312, 51.96333407169932, 108.61016747891229,
        153.78903316556622, 193.02665532558723, 196.36850166006542,
        196.51946766008214, 196.51956920868315,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
