// Transport integrals J2 to J9.
//
// The ranges are templates over their arithmetic (double for the scalar
// functions, Lanes for the array kernels), shared by the eight members
// through their data (TransportMember).
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/transport.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>

#include "functions/transport_data.hpp"
#include "morvax7/transport.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// x^(n-1): x itself for J2, x*x for J3, three squarings for J9 (x^8), and the
// library's integer power for the orders in between.
template <class T>
inline T power_n_minus_1(std::int32_t n, T x) {
    if (n == 2) {
        return x;
    }
    if (n == 3) {
        return x * x;
    }
    if (n == 9) {
        const T x2 = x * x;
        const T x4 = x2 * x2;
        return x4 * x4;
    }
    return per_lane([n](double v) { return std::pow(v, n - 1); }, x);
}

// Near 0 the integrand is t^(n-2) to within a relative t^2/12.
template <class T>
inline T leading_term(const TransportMember& member, T x) {
    return power_n_minus_1(member.numjn, x) / (member.rnumjn - 1.0);
}

template <class T>
inline T series_term(const TransportMember& member, T x) {
    const T t = x * x * 0.125 - 1.0;
    return cheval(member.atran, t) * power_n_minus_1(member.numjn, x);
}

// J_n(x) = J_n(infinity) - sum over k >= 1 of x^n e^(-kx) P_n(1/(kx)), with
// P_n(y) = sum over i = 0..n of n!/(n-i)! y^i. The sum is cut after m terms,
// e^(-m*x) being below about 2^-52, and formed smallest term first by
// Horner's scheme in q = e^(-x): s below, for k = m down to 1 (each lane its
// own m; a lane whose count has ended takes y at k = 1, not 1/0, and keeps
// its s). The tail is the exponential of one logarithm T, so that neither
// x^n nor e^(-x) overflows or underflows on its own.
template <class T>
inline T exponential_sum(const TransportMember& member, T x, T m, T q) {
    T k = m;
    T s = 0.0;
    for (auto active = k >= 1.0; any(active); active = k >= 1.0) {
        const T y = 1.0 / (where(active, k, 1.0) * x);
        T p = 1.0;
        T j = 1.0;
        for (std::int32_t step = 0; step < member.numjn; ++step) {
            p = (p * j) * y + 1.0;
            j = j + 1.0;
        }
        s = where(active, s * q + p, s);
        k = k - 1.0;
    }
    return s;
}

// J_n(infinity) - exp(T), T = n ln x - x + ln s.
template <class T>
inline T limit_minus_exp(const TransportMember& member, T x, T log_s) {
    const T t = member.rnumjn * lane_log(x) - x + log_s;
    const double valinf = member.valinf;
    return where_or_per_lane(t < member.xhigh3, valinf,
                             [valinf](double v) { return valinf - std::exp(v); }, t);
}

// 4 < x <= xhigh1: m = trunc(xhigh1/x) + 1 terms (2 to 10); the quotient lies
// between 1 and 9.02 there.
template <class T>
inline T tail_several_terms(const TransportMember& member, T x) {
    const T m = truncate(member.xhigh1 / x) + 1.0;
    return limit_minus_exp(member, x, lane_log(exponential_sum(member, x, m, lane_exp(-x))));
}

// xhigh1 < x <= xhigh2 (and a NaN x, which ends as NaN): one term.
template <class T>
inline T tail_one_term(const TransportMember& member, T x) {
    return limit_minus_exp(member, x, lane_log(exponential_sum(member, x, T(1.0), T(1.0))));
}

// x > xhigh2: P_n(1/x) rounds to 1, whose logarithm is +0 exactly (C
// Annex F).
template <class T>
inline T tail_rounded(const TransportMember& member, T x) {
    return limit_minus_exp(member, x, T(0.0));
}

// J_n (M its data). The eight divide the arguments alike; for J2, xlow2 is
// 0 and its piece is empty. A NaN fails every test and ends as NaN through
// the one-term tail; at +inf, n ln x - x would be inf - inf: the tail
// vanishes and the limit remains.
template <const TransportMember& M>
constexpr auto transport_method() {
    return method<Symmetry::none>(
        M.name, nan_in_order,
        rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        pieces(piece("underflow", below(M.xlow2), [](auto) { return 0.0; }, no_series()),
               piece("leading term", below(M.xlow1), [](auto x) { return leading_term(M, x); },
                     no_series()),
               piece("Chebyshev series", upto(4.0), [](auto x) { return series_term(M, x); },
                     series(M.atran), by_recurrence([](auto x) { return x * x * 0.125 - 1.0; })),
               piece("limit minus several exponential terms", upto(M.xhigh1),
                     [](auto x) { return tail_several_terms(M, x); }, no_series()),
               piece("limit minus one exponential term", upto(M.xhigh2),
                     [](auto x) { return tail_one_term(M, x); }, no_series()),
               piece("limit minus the rounded term", below(HUGE_VAL),
                     [](auto x) { return tail_rounded(M, x); }, no_series()),
               piece("limit", upto(HUGE_VAL), [](auto) { return M.valinf; }, no_series())),
        otherwise_scalar("a NaN", [](const char*, double, double v) { return tail_one_term(M, v); }));
}

constexpr auto tran02_method = transport_method<tran02_member>();
constexpr auto tran03_method = transport_method<tran03_member>();
constexpr auto tran04_method = transport_method<tran04_member>();
constexpr auto tran05_method = transport_method<tran05_member>();
constexpr auto tran06_method = transport_method<tran06_member>();
constexpr auto tran07_method = transport_method<tran07_member>();
constexpr auto tran08_method = transport_method<tran08_member>();
constexpr auto tran09_method = transport_method<tran09_member>();

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(tran02)
MORVAX7_METHOD_KERNEL(tran03)
MORVAX7_METHOD_KERNEL(tran04)
MORVAX7_METHOD_KERNEL(tran05)
MORVAX7_METHOD_KERNEL(tran06)
MORVAX7_METHOD_KERNEL(tran07)
MORVAX7_METHOD_KERNEL(tran08)
MORVAX7_METHOD_KERNEL(tran09)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(tran02)
MORVAX7_METHOD_FUNCTION(tran03)
MORVAX7_METHOD_FUNCTION(tran04)
MORVAX7_METHOD_FUNCTION(tran05)
MORVAX7_METHOD_FUNCTION(tran06)
MORVAX7_METHOD_FUNCTION(tran07)
MORVAX7_METHOD_FUNCTION(tran08)
MORVAX7_METHOD_FUNCTION(tran09)

void tran02_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, tran02_fx);
}

void tran03_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, tran03_fx);
}

void tran04_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, tran04_fx);
}

void tran05_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, tran05_fx);
}

void tran06_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, tran06_fx);
}

void tran07_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, tran07_fx);
}

void tran08_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, tran08_fx);
}

void tran09_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, tran09_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
