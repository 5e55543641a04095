// Debye functions D1 to D4.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// Debye1 to Debye4 below; the scalar functions take the ranges in turn, and
// the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/debye.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_DEBYE_DATA
#define MORVAX7_DEBYE_DATA

#include <cmath>
#include <cstdint>
#include <limits>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/debye.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of D1(x) + x/4 on 0 <= x <= 4, in t = x*x/8 - 1.
constexpr double adeb1[19] = {
    2.400659719038141, 0.19372130421893602, -0.006232912455489577,
    0.000351117477020648, -2.28222466701231e-05, 1.580546787503e-06,
    -1.1353781970719e-07, 8.35833611875e-09, -6.2644247872e-10,
    4.76033489e-11, -3.6574154e-12, 2.835431e-13,
    -2.214729e-14, 1.74092e-15, -1.3759e-16,
    1.093e-17, -8.7e-19, 7e-20,
    -1e-20,
};

// Chebyshev coefficients of D2(x) + x/3 on 0 <= x <= 4, in t = x*x/8 - 1.
constexpr double adeb2[19] = {
    2.594381023257077, 0.286335720453072, -0.010206265615804672,
    0.0006049109775346843, -4.052576589502104e-05, 2.86338263288107e-06,
    -2.0863943030651e-07, 1.552378758264e-08, -1.17312800866e-09,
    8.973585888e-11, -6.93176137e-12, 5.3980568e-13,
    -4.232405e-14, 3.33778e-15, -2.6455e-16,
    2.106e-17, -1.68e-18, 1.3e-19,
    -1e-20,
};

// Chebyshev coefficients of D3(x) + 3x/8 on 0 <= x <= 4, in t = x*x/8 - 1.
constexpr double adeb3[19] = {
    2.707737068327441, 0.34006813521109175, -0.012945150184440868,
    0.0007963755380173816, -5.463600095908238e-05, 3.92430195988049e-06,
    -2.8940328235386e-07, 2.173176139625e-08, -1.65420999498e-09,
    1.2727961892e-10, -9.87963459e-12, 7.725074e-13,
    -6.077972e-14, 4.80759e-15, -3.8204e-16,
    3.048e-17, -2.44e-18, 2e-19,
    -2e-20,
};

// Chebyshev coefficients of D4(x) + 2x/5 on 0 <= x <= 4, in t = x*x/8 - 1.
constexpr double adeb4[19] = {
    2.7818694150205237, 0.37497678352689284, -0.014940907399031584,
    0.0009456798114370427, -6.613291613893255e-05, 4.81563298214449e-06,
    -3.5880839587593e-07, 2.71601187416e-08, -2.08070991223e-09,
    1.6093838692e-10, -1.254709791e-11, 9.8472647e-13,
    -7.772369e-14, 6.16483e-15, -4.9107e-16,
    3.927e-17, -3.15e-18, 2.5e-19,
    -2e-20,
};

// Range ends common to the four: the Maclaurin series below xlow, the
// Chebyshev series up to xcheb, the tail series up to xupper, the leading
// term alone from xlim1 on.
constexpr double xlow = 2.98023e-08;
constexpr double xcheb = 4.0;
constexpr double xupper = 35.35051;
constexpr double xlim1 = 708.39642;

// The four reference tables share their arguments.
constexpr double x_vec[20] = {
    0.001953125, 0.03125, 0.125, 0.5, 1.0,
    1.5, 2.0, 2.5, 3.0, 4.0,
    4.25, 5.0, 5.5, 6.0, 8.0,
    10.0, 15.0, 20.0, 30.0, 50.0,
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_DEBYE_DATA

MORVAX7_TARGET_BEGIN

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

    template <class T>
    static T maclaurin(T x) {
        constexpr double nine = 9.0;
        constexpr double thirt6 = 36.0;
        return (x * (x - nine) + thirt6) / thirt6;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(15, adeb1, debye_t(x)) + x * (-0.25);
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

    template <class T>
    static T maclaurin(T x) {
        constexpr double twent4 = 24.0;
        return (x * (x - 8.0) + twent4) / twent4;
    }
    template <class T>
    static T chebyshev(T x) {
        return cheval(17, adeb2, debye_t(x)) + x * (-0.3333333333333333);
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

    template <class T>
    static T maclaurin(T x) {
        constexpr double sevp5 = 7.5;
        constexpr double twenty = 20.0;
        return (x * (x - sevp5) + twenty) / twenty;
    }
    template <class T>
    static T chebyshev(T x) {
        constexpr double pt375 = 0.375;
        return cheval(16, adeb3, debye_t(x)) - x * pt375;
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
    static constexpr double twelve = 12.0;
    static constexpr double twent4 = 24.0;

    template <class T>
    static T maclaurin(T x) {
        constexpr double twopt5 = 2.5;
        constexpr double eightn = 18.0;
        constexpr double forty5 = 45.0;
        return (x * (x * twopt5 - eightn) + forty5) / forty5;
    }
    template <class T>
    static T chebyshev(T x) {
        constexpr double five = 5.0;
        return cheval(16, adeb4, debye_t(x)) + (x * (-2.0)) * (1.0 / five);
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
        const T poly = (((x + 4.0) * x + twelve) * x + twent4) * x + twent4;
        return rx4(x) * debinf + poly * rx4(x) * lane_exp(-x) * (-4.0);
    }
    template <class T>
    static T tail(T x) {
        const T e = lane_exp(-x);
        const T sum = debye_tail(x, e, [](auto xk, auto rk) {
            const auto f = 1.0 / xk;
            return ((((f * twent4 + twent4) * f + twelve) * f + 4.0) * f + 1.0) / rk;
        });
        return rx4(x) * debinf + sum * e * (-4.0);
    }
};

#if MORVAX7_HAVE_HWY
// The array kernel of D_n (R one of Debye1 to Debye4, F the scalar
// function), one class per range: 0 Maclaurin, 1 to 3 Chebyshev (by
// recurrence), 4 to 6 tail series, 7 first tail term, 8 leading term alone;
// NaN, x < 0 and x > xlim2 go to the scalar function. The tail series is
// split at x = 6 and 10 (177, 118, 70 and 20 terms) so that the lanes of a
// vector run similar counts.
template <class R, double (*F)(double)>
struct DebyeKernel {
    static constexpr int kScalar = 9;
    static constexpr double tail_split_low = 6.0;
    static constexpr double tail_split_high = 10.0;

    static Lanes classify(Lanes x) {
        Lanes c = kScalar;
        c = where(x <= xupper, 6.0, c);
        c = where(x <= tail_split_high, 5.0, c);
        c = where(x <= tail_split_low, 4.0, c);
        c = where(x <= xcheb, 1.0 + cheval_branch(debye_t(x)), c);
        c = where(x < xlow, 0.0, c);
        c = where(x < 0.0, kScalar, c);
        c = where(x > xupper, 7.0, c);
        c = where(x >= xlim1, 8.0, c);
        return where(x > R::xlim2, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C == 0) {
            return R::maclaurin(x);
        } else if constexpr (C < 4) {
            return R::chebyshev(x);
        } else if constexpr (C < 7) {
            return R::tail(x);
        } else if constexpr (C == 7) {
            return R::first_term(x);
        } else {
            return R::limit(x);
        }
    }
    static double scalar(double x) { return F(x); }
};

MORVAX7_ARRAY_KERNEL(debye1, DebyeKernel<Debye1, debye1>)
MORVAX7_ARRAY_KERNEL(debye2, DebyeKernel<Debye2, debye2>)
MORVAX7_ARRAY_KERNEL(debye3, DebyeKernel<Debye3, debye3>)
MORVAX7_ARRAY_KERNEL(debye4, DebyeKernel<Debye4, debye4>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

namespace {

// D_n by range (R one of Debye1 to Debye4, name as the report writes it).
template <class R>
double debye(double x, const char* name) {
    if (std::isnan(x)) {
        return nan;
    }
    if (x < 0.0) {
        detail::failure_report(name, MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    if (x < xlow) {
        return R::maclaurin(x);
    }
    if (x <= xcheb) {
        return R::chebyshev(x);
    }
    if (x <= xupper) {
        return R::tail(x);
    }
    if (x < xlim1) {
        return R::first_term(x);
    }
    if (x <= R::xlim2) {
        return R::limit(x);
    }
    return 0.0;
}

}  // namespace

double debye1(double x) { return debye<ranges::Debye1>(x, "DEBYE1"); }
double debye2(double x) { return debye<ranges::Debye2>(x, "DEBYE2"); }
double debye3(double x) { return debye<ranges::Debye3>(x, "DEBYE3"); }
double debye4(double x) { return debye<ranges::Debye4>(x, "DEBYE4"); }

MORVAX7_DISPATCHED_ARRAY_FORM(debye1)
MORVAX7_DISPATCHED_ARRAY_FORM(debye2)
MORVAX7_DISPATCHED_ARRAY_FORM(debye3)
MORVAX7_DISPATCHED_ARRAY_FORM(debye4)

void debye1_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.9995118247138088, 0.992214626471206, 0.9691839599789531,
        0.8819271567906055, 0.7775046341122482, 0.686145310789402,
        0.6069472846098101, 0.5387895690778559, 0.48043521957304286,
        0.38814802129793785, 0.36930802829242526, 0.32087619770014614,
        0.29423996623154247, 0.2712604667850219, 0.20523930310221503,
        0.16444346567994603, 0.10966194482735821, 0.08224670117820002,
        0.054831135561510855, 0.03289868133696453,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void debye2_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.999349117279046, 0.9896240229959918, 0.9589842620034599,
        0.8437211933472536, 0.7078784756278292, 0.5914963722567128,
        0.49308264399053187, 0.4107941357974967, 0.34261396060786353,
        0.24055368752127898, 0.2208277006120231, 0.1723291593901414,
        0.14724346738730182, 0.1266691904671579, 0.07426880595486285,
        0.04797149802012187, 0.021369201683658374, 0.012020564476446434,
        0.005342475124953707, 0.0019232910450553509,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void debye3_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.9992677688598546, 0.988330077557347, 0.9539061047202351,
        0.8249629689762337, 0.6744155640778147, 0.5471066514128629,
        0.4411284737276242, 0.35413603481042394, 0.2835798281434225,
        0.18173691382177476, 0.16277924385112436, 0.11759741179993397,
        0.0952408027231589, 0.07758132473376302, 0.03656029567319485,
        0.01929576569034549, 0.00577126322761888, 0.002435220067480548,
        0.0007215488221633566, 0.0001558545456544039,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void debye4_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.9992189619276157, 0.9875542528099607, 0.9508678860638974,
        0.8138456917203404, 0.6548740688867369, 0.5216283096487871,
        0.4118927367178853, 0.32295434858707306, 0.2518786364288331,
        0.15185461258672023, 0.13372661145921413, 0.09147137766448117,
        0.07122782819746253, 0.05567654782273886, 0.02196756652557496,
        0.009673675560271159, 0.0019646978158351838, 0.0006221464862396545,
        0.00012289514092077855, 1.5927210319002162e-05,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
