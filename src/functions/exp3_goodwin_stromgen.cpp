// The exponential integral of exp(-t^3), the Goodwin-Staton integral and the
// Stromgren integral.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs Exp3, Goodwin and
// Stromgen; their methods (method-inl.h) give the scalar functions, the
// array kernels and the descriptions.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/exp3_goodwin_stromgen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "functions/exp3_goodwin_stromgen_data.hpp"
#include "morvax7/exp3_goodwin_stromgen.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// The exponential integral of exp(-t^3): its constants and its ranges.
struct Exp3 {
    static constexpr double xlow = 7.62939e-06;
    static constexpr double xcheb = 2.0;
    static constexpr double xhigh = 3.3243018;
    static constexpr double funinf = 0.8929795115692493;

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
        return cheval(aexp3, chebyshev_t(x)) * x;
    }
    template <class T>
    static T cube(T x) {
        return x * (x * x);
    }
    template <class T>
    static T asymptotic_t(T x) {
        return 16.0 / cube(x) - 1.0;
    }
    // The limit minus the asymptotic tail exp(-x^3)/(3x^2) times its slowly
    // varying factor; beyond xhigh the tail is below 2^-53.
    template <class T>
    static T asymptotic(T x) {
        const T c = cheval(aexp3a, asymptotic_t(x));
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
        const T c = cheval(agost, chebyshev_t(x));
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
        return cheval(agosta, asymptotic_t(x)) * limit(x);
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
        return cheval(astrom, chebyshev_t(x)) * (x2 * x3) * f15bp4;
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
        const T t = 7.0 * lane_log(x) - x + log_s;
        return where_or_per_lane(t < epngln, valinf,
                                 [](double v) { return valinf - std::exp(v) * f15bp4; }, t);
    }
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A NaN fails every test of the ranges and would end as the limit.
constexpr auto exp3_int_method = method<Symmetry::none>(
    "EXP3_INT", nan_first(nan),
    rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
    chain_pieces<Exp3>(series(aexp3), series(aexp3a)),
    otherwise("limit", [](auto x) { return Exp3::limit(x); }));

// A NaN fails every test of the ranges and ends as NaN in the limit.
constexpr auto goodwin_method = method<Symmetry::none>(
    "GOODWIN", nan_in_order,
    rejections(reject(upto(0.0), MORVAX7_FATAL, "  Argument X <= 0.", 0.0)),
    chain_pieces<Goodwin>(series(agost), series(agosta)),
    otherwise("limit", [](auto x) { return Goodwin::limit(x); }));

// A NaN would reach the term count. The tail sum is split at x = 8 and 37
// (11 to 5, 5 to 2 and 1 terms) in the array kernel so that the lanes of a
// vector run similar counts; beyond xhigh S = 1, and ln S = 0 exactly. At
// +inf, 7 ln x - x would be inf - inf; the tail vanishes and the limit
// remains.
constexpr auto stromgen_method = method<Symmetry::none>(
    "STROMGEN", nan_first(nan),
    rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
    pieces(piece("leading term", below(Stromgen::xlow1),
                 [](auto x) { return Stromgen::leading(x); }, no_series()),
           piece("Chebyshev series", upto(Stromgen::xcheb),
                 [](auto x) { return Stromgen::chebyshev(x); }, series(astrom),
                 by_recurrence([](auto x) { return Stromgen::chebyshev_t(x); })),
           piece("limit minus the tail", upto(Stromgen::xhigh),
                 [](auto x) { return Stromgen::tail(x, lane_log(Stromgen::tail_sum(x))); },
                 no_series(), split_at(8.0, 37.0)),
           piece("limit minus the tail with S = 1", below(HUGE_VAL),
                 [](auto x) { return Stromgen::tail(x, decltype(x)(0.0)); }, no_series())),
    otherwise_value("limit", Stromgen::valinf));

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(exp3_int)
MORVAX7_METHOD_KERNEL(goodwin)
MORVAX7_METHOD_KERNEL(stromgen)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(exp3_int)
MORVAX7_METHOD_FUNCTION(goodwin)
MORVAX7_METHOD_FUNCTION(stromgen)

void exp3_int_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, exp3_int_x, exp3_int_fx);
}

void goodwin_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, goodwin_x, goodwin_fx);
}

void stromgen_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, stromgen_x, stromgen_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
