// Synchrotron radiation functions F1 and F2.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs Synch1 and Synch2;
// synchrotron_method writes the two methods (method-inl.h), from which the
// scalar functions, the array kernels and the descriptions come.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/synchrotron.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>

#include "functions/synchrotron_data.hpp"
#include "morvax7/synchrotron.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// The exponential form of both is 0 where its logarithm is below xhigh2.
constexpr double xhigh2 = -708.396418;
constexpr double lnrtp2 = 0.22579135264472744;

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
    static T chebyshev_t(T x) {
        return x * x * 0.125 - 1.0;
    }
};

// F1: its constants and its ranges.
struct Synch1 : Synchrotron {
    static constexpr double xlow = 2.98023224e-08;
    static constexpr double conlow = 2.1495282415344787;
    static constexpr double pibrt3 = 1.8137993642342178;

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
        const T c1 = cheval(async1, t);
        const T c2 = cheval(async2, t);
        const T p5 = p * p * p * (p * p);
        const T p11 = p5 * p5 * p;
        return (p * c1 - c2 * p11) - x * pibrt3;
    }
    template <class T>
    static T asymptotic_t(T x) {
        return (12.0 - x) / (x + 4.0);
    }
    template <class T>
    static T asymptotic(T x) {
        return exponential_form(x, cheval(asynca, asymptotic_t(x)));
    }
};

// F2: its constants and its ranges.
struct Synch2 : Synchrotron {
    static constexpr double xlow = 1e-12;
    static constexpr double conlow = 1.0747641207672394;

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
        const T c1 = cheval(asyn21, t);
        const T c2 = cheval(asyn22, t);
        const T p2 = p * p;
        const T p5 = p2 * (p * p2);
        return p * c1 - c2 * p5;
    }
    template <class T>
    static T asymptotic_t(T x) {
        return (10.0 - x) / (x + 2.0);
    }
    template <class T>
    static T asymptotic(T x) {
        return exponential_form(x, cheval(asyn2a, asymptotic_t(x)));
    }
};

// F1 or F2 (R Synch1 or Synch2, name as the report writes it): 0 above
// xhigh, and for a NaN, which fails every test of the chain.
template <class R, class S1, class S2>
constexpr auto synchrotron_method(const char* name, S1 chebyshev_series, S2 asymptotic_series) {
    return method<Symmetry::none>(
        name, nan_in_order,
        rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        chain_pieces<R>(chebyshev_series, asymptotic_series), otherwise_value("underflow", 0.0));
}

constexpr auto synch1_method =
    synchrotron_method<Synch1>("SYNCH1", series(async1, async2), series(asynca));
constexpr auto synch2_method =
    synchrotron_method<Synch2>("SYNCH2", series(asyn21, asyn22), series(asyn2a));

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(synch1)
MORVAX7_METHOD_KERNEL(synch2)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(synch1)
MORVAX7_METHOD_FUNCTION(synch2)

void synch1_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, synch1_fx);
}

void synch2_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, synch2_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
