// Abramowitz functions J0, J1 and J2.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs Abram0 to Abram2;
// abram_method writes the three methods (method-inl.h), from which the
// scalar functions, the array kernels and the descriptions come.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/abramowitz.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "functions/abramowitz_data.hpp"
#include "morvax7/abramowitz.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// Range ends common to the three: the leading terms of the expansion at 0
// below xlow1, the Chebyshev series up to xcheb, the asymptotic form above.
constexpr double xlow1 = 1.490116e-08;
constexpr double xcheb = 2.0;

// The asymptotic form gives exactly 0.0 where its exponent is below lnxmin.
constexpr double lnxmin = -708.3964;

constexpr double onerpi = 0.5641895835477563;

// At +inf the asymptotic form of J1 and J2 would give inf - inf = NaN (that
// of J0 gives 0.0 there too); the limit is 0.
constexpr double huge = std::numeric_limits<double>::max();
constexpr double at_infinity = 0.0;

// The Chebyshev variable of 0 < x <= xcheb, t = x*x/2 - 1.
template <class T>
inline T abram_t(T x) {
    return x * x * 0.5 - 1.0;
}

// (x/2)^(2/3), from which the asymptotic form takes v = 3*(x/2)^(2/3) and
// its Chebyshev variable t = 6/v - 1.
template <class T>
inline T abram_p(T x) {
    return per_lane([](double v) { return std::pow(v, 0.6666666666666666); }, x * 0.5);
}

template <class T>
inline T abram_asymptotic_t(T v) {
    return 6.0 / v - 1.0;
}

// exp(e), the asymptotic form's value: exp(-v) times the series formed as
// one exponential, so that the cut-off gives exactly 0.0 instead of a
// subnormal.
template <class T>
inline T abram_exp_cut(T e) {
    return where_or_per_lane(e < lnxmin, 0.0, [](double v) { return std::exp(v); }, e);
}

// J0: its constants and its ranges. J0 has a logarithmic term from the
// start, so there is no range where the value at 0 alone is good enough:
// only x = 0 takes it (xlow is the least positive double).
struct Abram0 {
    static constexpr double rtpib2 = 0.886226925452758;
    static constexpr double at_zero = rtpib2;
    static constexpr double xlow = std::numeric_limits<double>::denorm_min();

    template <class T>
    static T leading(T x) {
        return x * (lane_log(x) - 0.1341765026477007) + rtpib2;
    }
    template <class T>
    static T chebyshev(T x) {
        const T t = abram_t(x);
        const T f = cheval(ab0f, t);
        const T g = cheval(ab0g, t);
        const T h = cheval(ab0h, t);
        return f * 1.772453850905516 + x * (h * lane_log(x) - g);
    }
    template <class T>
    static T asymptotic(T x) {
        const T v = 3.0 * abram_p(x);
        const T t = abram_asymptotic_t(v);
        const T s = cheval(ab0as, t);
        const T e = lane_log(s * 1.0233267079464885) - v;
        return abram_exp_cut(e);
    }
};

// J1: its constants and its ranges. Below xlow the first-order term is
// under half an ulp of 1/2.
struct Abram1 {
    static constexpr double at_zero = 0.5;
    static constexpr double xlow = 1.11023e-16;

    template <class T>
    static T leading(T x) {
        return (-(x / onerpi) - x * x * lane_log(x) + 1.0) * 0.5;
    }
    template <class T>
    static T chebyshev(T x) {
        const T t = abram_t(x);
        const T f = cheval(ab1f, t);
        const T g = cheval(ab1g, t);
        const T h = cheval(ab1h, t);
        return f - x * ((1.0 / onerpi) * g + h * (x * lane_log(x)));
    }
    template <class T>
    static T asymptotic(T x) {
        const T p = abram_p(x);
        const T v = 3.0 * p;
        const T t = abram_asymptotic_t(v);
        const T s = cheval(ab1as, t);
        const T e = lane_log(s * square_root(p) * 1.0233267079464885) - v;
        return abram_exp_cut(e);
    }
};

// J2: its constants and its ranges. Below xlow the linear term is under
// half an ulp of sqrt(pi)/4.
struct Abram2 {
    static constexpr double rtpib4 = 0.443113462726379;
    static constexpr double rt3bpi = 0.9772050238058398;
    static constexpr double at_zero = rtpib4;
    static constexpr double xlow = 2.22045e-16;

    template <class T>
    static T leading(T x) {
        return rtpib4 + (-0.5) * x + (x * x * x) * lane_log(x) * 0.16666666666666666;
    }
    template <class T>
    static T chebyshev(T x) {
        const T xsq = x * x;
        const T t = 0.5 * xsq - 1.0;
        const T f = cheval(ab2f, t);
        const T g = cheval(ab2g, t);
        const T h = cheval(ab2h, t);
        return (1.0 / onerpi) * f + x * (h * (lane_log(x) * xsq) - g);
    }
    template <class T>
    static T asymptotic(T x) {
        const T p = abram_p(x);
        const T v = 3.0 * p;
        const T t = abram_asymptotic_t(v);
        const T s = cheval(ab2as, t);
        const T e = lane_log(s * (1.0 / rt3bpi)) + lane_log(p) - v;
        return abram_exp_cut(e);
    }
};

// J_n (R one of Abram0 to Abram2, name as the report writes it). A NaN is
// rejected with x < 0. The array kernel splits the Chebyshev and the
// asymptotic ranges into three classes each by about the x where their t
// crosses -0.6 and 0.6 (t = x*x/2 - 1 at x = 0.8944 and 1.789, t = 6/v - 1
// at x = 2.795 and 22.36), so that classifying computes nothing but
// comparisons of x; the sum still picks each lane's recurrence by its own
// t, so these bounds only make whole vectors agree.
template <class R, class S1, class S2>
constexpr auto abram_method(const char* name, S1 chebyshev_series, S2 asymptotic_series) {
    return method<Symmetry::none>(
        name, nan_in_order,
        rejections(reject(below_or_nan(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        pieces(piece("value at 0", below(R::xlow), [](auto) { return R::at_zero; }, no_series()),
               piece("leading terms", below(xlow1), [](auto x) { return R::leading(x); },
                     no_series()),
               piece("Chebyshev series", upto(xcheb), [](auto x) { return R::chebyshev(x); },
                     chebyshev_series, split_at(0.8944, 1.789)),
               piece("asymptotic form", upto(huge), [](auto x) { return R::asymptotic(x); },
                     asymptotic_series, split_at(2.795, 22.36))),
        otherwise("limit at +inf", [](auto) { return at_infinity; }));
}

constexpr auto abram0_method =
    abram_method<Abram0>("ABRAM0", series(ab0f, ab0g, ab0h), series(ab0as));
constexpr auto abram1_method =
    abram_method<Abram1>("ABRAM1", series(ab1f, ab1g, ab1h), series(ab1as));
constexpr auto abram2_method =
    abram_method<Abram2>("ABRAM2", series(ab2f, ab2g, ab2h), series(ab2as));

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(abram0)
MORVAX7_METHOD_KERNEL(abram1)
MORVAX7_METHOD_KERNEL(abram2)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(abram0)
MORVAX7_METHOD_FUNCTION(abram1)
MORVAX7_METHOD_FUNCTION(abram2)

void abram0_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, abram0_fx);
}

void abram1_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, abram1_fx);
}

void abram2_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, abram2_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
