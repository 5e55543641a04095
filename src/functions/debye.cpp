// Debye functions D1 to D4.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs Debye1 to Debye4;
// debye_method writes the four methods (method-inl.h), from which the
// scalar functions, the array kernels and the descriptions come.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/debye.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <limits>

#include "functions/debye_data.hpp"
#include "morvax7/debye.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// Range ends common to the four: the Maclaurin series below xlow, the
// Chebyshev series up to xcheb, the tail series up to xupper, the leading
// term alone from xlim1 on.
constexpr double xlow = 2.98023e-08;
constexpr double xcheb = 4.0;
constexpr double xupper = 35.35051;
constexpr double xlim1 = 708.39642;

constexpr double inf = std::numeric_limits<double>::infinity();


// The Chebyshev variable of the four, t = x*x/8 - 1.
template <class T>
inline T debye_t(T x) {
    return x * x * 0.125 - 1.0;
}

// The tail series of D_n for xcheb < x <= xupper: the sum of term(k*x, k)
// * e^(-(k-1)x) for k = trunc(xlim1/x) down to 1 (177 terms just above 4,
// 20 at xupper), smallest first, with k*x stepped down by repeated
// subtraction. Each lane runs its own count down; the count is finite in
// this range. A lane whose count has ended takes the term at k = 1, which
// divides by nothing that is zero (its sum is kept as it is).
template <class T, class Term>
inline T debye_tail(T x, T e, Term term) {
    T rk = truncate(xlim1 / x);
    T xk = x * rk;
    T sum = 0.0;
    for (auto active = rk >= 1.0; any(active); active = rk >= 1.0) {
        sum = where(active, sum * e + term(where(active, xk, x), where(active, rk, 1.0)), sum);
        rk = rk - 1.0;
        xk = xk - x;
    }
    return sum;
}

// D1: its constants and its ranges.
struct Debye1 {
    static constexpr double debinf = 0.6079271018540267;
    static constexpr double xlim2 = inf;  // the leading term holds up to +inf

    static constexpr auto& chebyshev_series = adeb1;

    template <class T>
    static T maclaurin(T x) {
        return (x * (x - 9.0) + 36.0) / 36.0;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(chebyshev_series, debye_t(x)) + x * (-0.25);
    }
    // D1 = (pi^2/6)/x minus the tail (1/x) * integral from x to infinity
    // of t/(e^t - 1), which is below the rounding of the first part from
    // xlim1 on.
    template <class T>
    static T limit(T x) {
        return 1.0 / (x * debinf);
    }
    template <class T>
    static T first_term(T x) {
        return limit(x) + lane_exp(-x) * (-1.0 / x - 1.0);
    }
    template <class T>
    static T tail(T x) {
        const T e = lane_exp(-x);
        const T sum = debye_tail(x, e, [](auto xk, auto rk) { return (1.0 / xk + 1.0) / rk; });
        return limit(x) - sum * e;
    }
};

// D2: its constants and its ranges.
struct Debye2 {
    static constexpr double debinf = 4.808227612638377;
    static constexpr double xlim2 = 2.1572317e+154;
    static constexpr double xsquare_overflow = 1.3407807929942597e154;  // least x with x*x = inf

    static constexpr auto& chebyshev_series = adeb2;

    template <class T>
    static T maclaurin(T x) {
        return (x * (x - 8.0) + 24.0) / 24.0;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(chebyshev_series, debye_t(x)) + x * (-0.3333333333333333);
    }
    // x*x overflows from xsquare_overflow on, although the quotient is still
    // a normal number up to xlim2; divide twice there (where the square is
    // not used, it is formed of 1.0, which does not overflow).
    template <class T>
    static T limit(T x) {
        const T square_of = where(x < xsquare_overflow, x, 1.0);
        return where(x < xsquare_overflow, debinf / (square_of * square_of), (debinf / x) / x);
    }
    template <class T>
    static T first_term(T x) {
        const T e = lane_exp(-x);
        const T r = 1.0 / (x * x);
        return r * debinf + e * (r * ((x + 2.0) * x + 2.0)) * (-2.0);
    }
    template <class T>
    static T tail(T x) {
        const T e = lane_exp(-x);
        const T sum = debye_tail(x, e, [](auto xk, auto rk) {
            const auto g = 1.0 / xk;
            const auto h = 1.0 / (xk * xk);
            return ((g + g) + (h + h) + 1.0) / rk;
        });
        return debinf / (x * x) + (sum * e) * (-2.0);
    }
};

// D3: its constants and its ranges.
struct Debye3 {
    static constexpr double debinf = 0.05132991127342167;
    static constexpr double xlim2 = 9.487163e+102;

    static constexpr auto& chebyshev_series = adeb3;

    template <class T>
    static T maclaurin(T x) {
        return (x * (x - 7.5) + 20.0) / 20.0;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(chebyshev_series, debye_t(x)) - x * 0.375;
    }
    template <class T>
    static T limit(T x) {
        return 1.0 / (x * debinf * x * x);
    }
    template <class T>
    static T first_term(T x) {
        return limit(x) +
               lane_exp(-x) * ((((x + 3.0) * x + 6.0) * x + 6.0) / (x * x * x)) * (-3.0);
    }
    template <class T>
    static T tail(T x) {
        const T e = lane_exp(-x);
        const T sum = debye_tail(x, e, [](auto xk, auto rk) {
            const auto f = 1.0 / xk;
            return (((f * 6.0 + 6.0) * f + 3.0) * f + 1.0) / rk;
        });
        return limit(x) + sum * e * (-3.0);
    }
};

// D4: its constants and its ranges.
struct Debye4 {
    static constexpr double debinf = 99.54506449376352;
    static constexpr double xlim2 = 2.5826924e+77;
    static constexpr double xfourth_overflow = 1.157920892373162e77;  // least x with (x*x)^2 = inf
    static constexpr auto& chebyshev_series = adeb4;

    template <class T>
    static T maclaurin(T x) {
        return (x * (x * 2.5 - 18.0) + 45.0) / 45.0;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(chebyshev_series, debye_t(x)) + (x * (-2.0)) * (1.0 / 5.0);
    }
    // x^4 overflows from xfourth_overflow on, although the quotient is still
    // a normal number up to xlim2; divide twice there (where x^4 is not
    // used, it is formed of 1.0, which does not overflow).
    template <class T>
    static T limit(T x) {
        const T x2 = x * x;
        const T fourth_of = where(x < xfourth_overflow, x2, 1.0);
        return where(x < xfourth_overflow, (1.0 / (fourth_of * fourth_of)) * debinf,
                     (debinf / x2) / x2);
    }
    // 1/x^4, the leading term's factor below xlim1.
    template <class T>
    static T rx4(T x) {
        const T x2 = x * x;
        return 1.0 / (x2 * x2);
    }
    template <class T>
    static T first_term(T x) {
        const T poly = (((x + 4.0) * x + 12.0) * x + 24.0) * x + 24.0;
        return rx4(x) * debinf + poly * rx4(x) * lane_exp(-x) * (-4.0);
    }
    template <class T>
    static T tail(T x) {
        const T e = lane_exp(-x);
        const T sum = debye_tail(x, e, [](auto xk, auto rk) {
            const auto f = 1.0 / xk;
            return ((((f * 24.0 + 24.0) * f + 12.0) * f + 4.0) * f + 1.0) / rk;
        });
        return rx4(x) * debinf + sum * e * (-4.0);
    }
};

// D_n (R one of Debye1 to Debye4, name as the report writes it). The tail
// series is split at x = 6 and 10 (177, 118, 70 and 20 terms) in the array
// kernel so that the lanes of a vector run similar counts.
template <class R>
constexpr auto debye_method(const char* name) {
    return method<Symmetry::none>(
        name, nan_first(std::numeric_limits<double>::quiet_NaN()),
        rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        pieces(piece("Maclaurin series", below(xlow), [](auto x) { return R::maclaurin(x); },
                     no_series()),
               piece("Chebyshev series", upto(xcheb), [](auto x) { return R::chebyshev(x); },
                     series(R::chebyshev_series), by_recurrence([](auto x) { return debye_t(x); })),
               piece("tail series", upto(xupper), [](auto x) { return R::tail(x); }, no_series(),
                     split_at(6.0, 10.0)),
               piece("first tail term", below(xlim1), [](auto x) { return R::first_term(x); },
                     no_series()),
               piece("leading term", upto(R::xlim2), [](auto x) { return R::limit(x); },
                     no_series())),
        otherwise_value("underflow", 0.0));
}

constexpr auto debye1_method = debye_method<Debye1>("DEBYE1");
constexpr auto debye2_method = debye_method<Debye2>("DEBYE2");
constexpr auto debye3_method = debye_method<Debye3>("DEBYE3");
constexpr auto debye4_method = debye_method<Debye4>("DEBYE4");

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(debye1)
MORVAX7_METHOD_KERNEL(debye2)
MORVAX7_METHOD_KERNEL(debye3)
MORVAX7_METHOD_KERNEL(debye4)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(debye1)
MORVAX7_METHOD_FUNCTION(debye2)
MORVAX7_METHOD_FUNCTION(debye3)
MORVAX7_METHOD_FUNCTION(debye4)

void debye1_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, debye1_fx);
}

void debye2_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, debye2_fx);
}

void debye3_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, debye3_fx);
}

void debye4_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, x_vec, debye4_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
