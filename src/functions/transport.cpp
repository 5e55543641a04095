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

#include "array_lanes-inl.h"

#ifndef MORVAX7_TRANSPORT_DATA
#define MORVAX7_TRANSPORT_DATA

#include <cmath>
#include <cstdint>
#include <limits>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/transport.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of J2(x)/x on 0 <= x <= 4, in t = x*x/8 - 1 (0..17 summed).
constexpr double atran02[20] = {
    1.6717604464345386, -0.1477353599467945, 0.014821381994693635,
    -0.0014195330326305612, 0.00013065413244157083, -1.17155795867579e-05,
    1.03334984457557e-06, -9.019113042227e-08, 7.81771698331e-09,
    -6.744565684e-10, 5.799463945e-11, -4.97476185e-12,
    4.2596097e-13, -3.642189e-14, 3.11086e-15,
    -2.6547e-16, 2.264e-17, -1.93e-18,
    1.6e-19, -1e-20,
};

// Chebyshev coefficients of J3(x)/x^2 on 0 <= x <= 4, in t = x*x/8 - 1 (0..17 summed).
constexpr double atran03[20] = {
    0.762012543243872, -0.10567438770505853, 0.011977808481965781,
    -0.0012144015203698307, 0.00011550997693928547, -1.058159921244229e-05,
    9.4746633853018e-07, -8.362212128581e-08, 7.31090992775e-09,
    -6.3505947788e-10, 5.491182819e-11, -4.73213954e-12,
    4.0676948e-13, -3.489706e-14, 2.98923e-15,
    -2.5574e-16, 2.186e-17, -1.87e-18,
    1.6e-19, -1e-20,
};

// Chebyshev coefficients of J4(x)/x^3 on 0 <= x <= 4, in t = x*x/8 - 1 (0..17 summed).
constexpr double atran04[20] = {
    0.4807570994615111, -0.08175378810321084, 0.01002700665975163,
    -0.001059933935982015, 0.00010345062450304053, -9.64427054858991e-06,
    8.7455444085147e-07, -7.793212079811e-08, 6.8649886141e-09,
    -5.9995710764e-10, 5.213662413e-11, -4.51183819e-12,
    3.8921592e-13, -3.34936e-14, 2.87667e-15,
    -2.4668e-16, 2.113e-17, -1.81e-18,
    1.5e-19, -1e-20,
};

// Chebyshev coefficients of J5(x)/x^4 on 0 <= x <= 4, in t = x*x/8 - 1 (0..17 summed).
constexpr double atran05[20] = {
    0.3477777771339108, -0.06645698897605043, 0.008611072656883309,
    -0.0009396682223755538, 9.363248060815134e-05, -8.85713193408328e-06,
    8.1191498914503e-07, -7.295765423277e-08, 6.46971455045e-09,
    -5.6849028255e-10, 4.962559787e-11, -4.31093996e-12,
    3.7310094e-13, -3.219769e-14, 2.7722e-15,
    -2.3824e-16, 2.044e-17, -1.75e-18,
    1.5e-19, -1e-20,
};

// Chebyshev coefficients of J6(x)/x^5 on 0 <= x <= 4, in t = x*x/8 - 1 (0..17 summed).
constexpr double atran06[20] = {
    0.2712733539784001, -0.05588610553191453, 0.00753919513290083,
    -0.0008435113857921121, 8.549098079676701e-05, -8.18715493293098e-06,
    7.5754240427986e-07, -6.857306541831e-08, 6.11700376031e-09,
    -5.4012707024e-10, 4.734306435e-11, -4.12701055e-12,
    3.5825603e-13, -3.099752e-14, 2.67501e-15,
    -2.3036e-16, 1.98e-17, -1.7e-18,
    1.5e-19, -1e-20,
};

// Chebyshev coefficients of J7(x)/x^6 on 0 <= x <= 4, in t = x*x/8 - 1 (0..17 summed).
constexpr double atran07[20] = {
    0.22189250734010404, -0.048167510611779936, 0.006700924481031536,
    -0.0007649518344308256, 7.86348559234869e-05, -7.61025180887504e-06,
    7.0991696299917e-07, -6.468025624903e-08, 5.8003923396e-09,
    -5.1443370149e-10, 4.525944183e-11, -3.95800363e-12,
    3.4453785e-13, -2.988292e-14, 2.58434e-15,
    -2.2297e-16, 1.92e-17, -1.65e-18,
    1.4e-19, -1e-20,
};

// Chebyshev coefficients of J8(x)/x^7 on 0 <= x <= 4, in t = x*x/8 - 1 (0..17 summed).
constexpr double atran08[20] = {
    0.18750695774043719, -0.04229527646093673, 0.006028148569290656,
    -0.0006996105481181478, 7.278482421298789e-05, -7.10846250050067e-06,
    6.6786706890115e-07, -6.120157501844e-08, 5.51465264474e-09,
    -4.9105307052e-10, 4.335000869e-11, -3.802187e-12,
    3.3182369e-13, -2.884512e-14, 2.49958e-15,
    -2.1605e-16, 1.863e-17, -1.6e-18,
    1.4e-19, -1e-20,
};

// Chebyshev coefficients of J9(x)/x^8 on 0 <= x <= 4, in t = x*x/8 - 1 (0..17 summed).
constexpr double atran09[20] = {
    0.16224049991949846, -0.03768351452195938, 0.0054766971591771975,
    -0.0006444394500944952, 6.773645285280983e-05, -6.66813497582042e-06,
    6.3047560019047e-07, -5.807478663611e-08, 5.25551305123e-09,
    -4.6968861761e-10, 4.159395065e-11, -3.65808491e-12,
    3.2000794e-13, -2.787651e-14, 2.42017e-15,
    -2.0953e-16, 1.81e-17, -1.56e-18,
    1.3e-19, -1e-20,
};

// The eight reference tables share their arguments.
constexpr double x_vec[20] = {
    0.001953125, 0.03125, 0.125, 0.5, 1.0,
    1.5, 2.0, 2.5, 3.0, 4.0,
    4.25, 5.0, 5.5, 6.0, 8.0,
    10.0, 15.0, 20.0, 30.0, 50.0,
};

// Where a member tests its small arguments. All three orders divide the
// argument range identically (0 < xlow2 < xlow1 < 4); each member keeps its
// own.
enum class TestOrder {
    no_underflow_test,   // x < xlow1, x <= 4 (x^1 cannot underflow)
    underflow_first,     // x < xlow2, x < xlow1, x <= 4
    series_range_first,  // x <= 4, then within it x < xlow2, x < xlow1
};

// The data of one member J_n. Names as in the member functions below.
struct TransportMember {
    const char* name;       // in upper case, for the failure report
    std::int32_t numjn;     // the order n
    double rnumjn;          // n as a double
    double valinf;          // J_n(infinity) = n! * zeta(n)
    double xlow2;           // below it x^(n-1)/(n-1) would underflow (unused by J2)
    double xlow1;           // below it the leading term is exact to rounding
    double xhigh1;          // up to it the exponential sum has several terms
    double xhigh2;          // above it P_n(1/x) rounds to 1
    double xhigh3;          // below it the tail exp(T) is negligible
    const double* atran;    // Chebyshev coefficients of J_n(x)/x^(n-1)
    TestOrder order;
};

// Range ends common to the eight: the leading term below xlow1, several
// exponential terms up to xhigh1, the tail negligible where T < xhigh3.
constexpr double xlow1 = 2.98023224e-08;
constexpr double xhigh1 = 36.04365668;
constexpr double xhigh3 = -36.73680056;

// The members' data, in the order of TransportMember's fields.
constexpr TransportMember tran02_member = {"TRAN02", 2, 2.0, 3.289868133696453,
    0.0, xlow1, xhigh1, 9007199250000000.0, xhigh3,
    atran02, TestOrder::no_underflow_test};
constexpr TransportMember tran03_member = {"TRAN03", 3, 3.0, 7.212341418957566,
    2.10953733e-154, xlow1, xhigh1, 1.35107988e+16, xhigh3,
    atran03, TestOrder::underflow_first};
constexpr TransportMember tran04_member = {"TRAN04", 4, 4.0, 25.975757609067315,
    4.05653502e-103, xlow1, xhigh1, 1.80143985e+16, xhigh3,
    atran04, TestOrder::series_range_first};
constexpr TransportMember tran05_member = {"TRAN05", 5, 5.0, 124.4313306172044,
    1.72723372e-77, xlow1, xhigh1, 2.25179981e+16, xhigh3,
    atran05, TestOrder::series_range_first};
constexpr TransportMember tran06_member = {"TRAN06", 6, 6.0, 732.4870046288033,
    4.06689432e-62, xlow1, xhigh1, 2.70215977e+16, xhigh3,
    atran06, TestOrder::series_range_first};
constexpr TransportMember tran07_member = {"TRAN07", 7, 7.0, 5082.080358004891,
    7.14906557e-52, xlow1, xhigh1, 3.15251973e+16, xhigh3,
    atran07, TestOrder::series_range_first};
constexpr TransportMember tran08_member = {"TRAN08", 8, 8.0, 40484.39900190112,
    1.48029723e-44, xlow1, xhigh1, 3.6028797e+16, xhigh3,
    atran08, TestOrder::series_range_first};
constexpr TransportMember tran09_member = {"TRAN09", 9, 9.0, 363608.8055887287,
    4.5321503e-39, xlow1, xhigh1, 4.05323966e+16, xhigh3,
    atran09, TestOrder::series_range_first};

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_TRANSPORT_DATA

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
    return cheval(17, member.atran, t) * power_n_minus_1(member.numjn, x);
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

#if MORVAX7_HAVE_HWY
// The array kernel of J_n (M its data, F the scalar function), one class per
// range: 0 below xlow2 (0.0), 1 leading term, 2 to 4 Chebyshev (by
// recurrence), 5 several exponential terms, 6 one term, 7 P_n rounded to 1,
// 8 +inf (the limit); NaN and x < 0 go to the scalar function. The three test orders of
// the members divide the arguments identically.
template <const TransportMember& M, double (*F)(double)>
struct TransportKernel {
    static constexpr int kScalar = 9;

    static Lanes classify(Lanes x) {
        Lanes c = kScalar;
        c = where(x <= M.xhigh2, 6.0, c);
        c = where(x <= M.xhigh1, 5.0, c);
        c = where(x <= 4.0, 2.0 + cheval_branch(x * x * 0.125 - 1.0), c);
        c = where(x < M.xlow1, 1.0, c);
        c = where(x < M.xlow2, 0.0, c);
        c = where(x < 0.0, kScalar, c);
        c = where(x > M.xhigh2, 7.0, c);
        return where(x > std::numeric_limits<double>::max(), 8.0, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C == 0) {
            return 0.0;
        } else if constexpr (C == 1) {
            return leading_term(M, x);
        } else if constexpr (C < 5) {
            return series_term(M, x);
        } else if constexpr (C == 5) {
            return tail_several_terms(M, x);
        } else if constexpr (C == 6) {
            return tail_one_term(M, x);
        } else if constexpr (C == 7) {
            return tail_rounded(M, x);
        } else {
            return M.valinf;
        }
    }
    static double scalar(double x) { return F(x); }
};

MORVAX7_ARRAY_KERNEL(tran02, TransportKernel<tran02_member, tran02>)
MORVAX7_ARRAY_KERNEL(tran03, TransportKernel<tran03_member, tran03>)
MORVAX7_ARRAY_KERNEL(tran04, TransportKernel<tran04_member, tran04>)
MORVAX7_ARRAY_KERNEL(tran05, TransportKernel<tran05_member, tran05>)
MORVAX7_ARRAY_KERNEL(tran06, TransportKernel<tran06_member, tran06>)
MORVAX7_ARRAY_KERNEL(tran07, TransportKernel<tran07_member, tran07>)
MORVAX7_ARRAY_KERNEL(tran08, TransportKernel<tran08_member, tran08>)
MORVAX7_ARRAY_KERNEL(tran09, TransportKernel<tran09_member, tran09>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace {

namespace ranges = MORVAX7_TARGET;

double limit_minus_tail(const TransportMember& member, double x) {
    // n ln x - x would be inf - inf; the tail vanishes and the limit remains.
    if (x == HUGE_VAL) {
        return member.valinf;
    }
    if (x > member.xhigh2) {
        return ranges::tail_rounded(member, x);
    }
    if (x <= member.xhigh1) {
        return ranges::tail_several_terms(member, x);
    }
    return ranges::tail_one_term(member, x);
}

double transport_integral(const TransportMember& member, double x) {
    if (x < 0.0) {
        detail::failure_report(member.name, MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    switch (member.order) {
        case TestOrder::no_underflow_test:
            if (x < member.xlow1) {
                return ranges::leading_term(member, x);
            }
            if (x <= 4.0) {
                return ranges::series_term(member, x);
            }
            break;
        case TestOrder::underflow_first:
            if (x < member.xlow2) {
                return 0.0;
            }
            if (x < member.xlow1) {
                return ranges::leading_term(member, x);
            }
            if (x <= 4.0) {
                return ranges::series_term(member, x);
            }
            break;
        case TestOrder::series_range_first:
            if (x <= 4.0) {
                if (x < member.xlow2) {
                    return 0.0;
                }
                if (x < member.xlow1) {
                    return ranges::leading_term(member, x);
                }
                return ranges::series_term(member, x);
            }
            break;
    }
    return limit_minus_tail(member, x);
}

}  // namespace

double tran02(double x) { return transport_integral(tran02_member, x); }
double tran03(double x) { return transport_integral(tran03_member, x); }
double tran04(double x) { return transport_integral(tran04_member, x); }
double tran05(double x) { return transport_integral(tran05_member, x); }
double tran06(double x) { return transport_integral(tran06_member, x); }
double tran07(double x) { return transport_integral(tran07_member, x); }
double tran08(double x) { return transport_integral(tran08_member, x); }
double tran09(double x) { return transport_integral(tran09_member, x); }

MORVAX7_DISPATCHED_ARRAY_FORM(tran02)
MORVAX7_DISPATCHED_ARRAY_FORM(tran03)
MORVAX7_DISPATCHED_ARRAY_FORM(tran04)
MORVAX7_DISPATCHED_ARRAY_FORM(tran05)
MORVAX7_DISPATCHED_ARRAY_FORM(tran06)
MORVAX7_DISPATCHED_ARRAY_FORM(tran07)
MORVAX7_DISPATCHED_ARRAY_FORM(tran08)
MORVAX7_DISPATCHED_ARRAY_FORM(tran09)

void tran02_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.0019531247930394515, 0.03124915231433111, 0.12494577194783452,
        0.49655363615640596, 0.9730325613551701, 1.4121978695932527,
        1.8017185674405778, 2.1350385339277045, 2.4110500490169535,
        2.806666404563118, 2.8777421863296233, 3.0391706043438553,
        3.112507492866736, 3.165668781773858, 3.262352036781601,
        3.2843291144979516, 3.289789516777579, 3.28986722266655,
        3.2898681336064324, 3.289868133696453,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void tran03_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        1.907348329647638e-06, 0.0004882613824318079, 0.00780741638484312,
        0.12370868718812031, 0.4798410065724175, 1.0269431622039755,
        1.706354721945866, 2.4539217444475936, 3.210604662942247,
        4.579217437229157, 4.872202283294037, 5.6143866138422736,
        5.998445586457547, 6.303395367348096, 6.9579908688361165,
        7.150322712008593, 7.211073147587188, 7.212322196638846,
        7.212341416160947, 7.212341418957566,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void tran04_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        2.4835263919461834e-09, 1.0172029353616724e-05, 0.0006505333240594077,
        0.04115044800415573, 0.3172440452344265, 1.0079442901142373,
        2.201088102433341, 3.8846508619156546, 5.964822397371477,
        10.731932392998623, 11.940028876819365, 15.359784316882182,
        17.372587633093744, 19.122976016053165, 23.58397915692194,
        25.273667677030442, 25.955198214572256, 25.97535093521224,
        25.975757522084095, 25.975757609067315,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void tran05_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        3.6379780361036116e-12, 2.3840564453948442e-07, 6.098220537222697e-05,
        0.01541000458637665, 0.2366158792390948, 1.119875685130763,
        3.229290166368405, 7.0362973105160656, 12.770557691044159,
        29.488339015245845, 34.471340540362256, 50.26309221817519,
        60.819909101127166, 70.87333442921346, 101.47781242977788,
        116.38074540242071, 124.09623901262968, 124.4227015563255,
        124.4313279083859, 124.43133061720432,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void tran06_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        5.684340595364121e-15, 5.96011801652474e-09, 6.097842439758057e-06,
        0.00615789098663195, 0.1885436027568084, 1.331925134792166,
        5.0857202271697615, 13.729222365466557, 29.57959248164144,
        88.60083570689986, 109.16037113373005, 182.2432374957536,
        237.65383125586757, 295.4324674595938, 506.81244381280453,
        638.7823113494612, 726.9920355699487, 732.3033164314685,
        732.4869201588209, 732.4870046287999,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void tran07_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        9.25185633272834e-18, 1.5521095556949867e-10, 6.351623837384172e-07,
        0.0025638801246626137, 0.1566532899381165, 1.6538225039181098,
        8.37630857095082, 28.078570717830765, 72.00967604675199,
        281.7490570169191, 366.6022797532779, 705.560679826036,
        996.6192756275562, 1328.8914430417403, 2798.764027316913,
        3972.1376409416503, 4991.34928393199, 5078.1562639825015,
        5082.077720202871, 5082.080358004717,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void tran08_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        1.5488598634539358e-20, 4.157426911784595e-12, 6.805065124522742e-08,
        0.001098170351956301, 0.13396432776187883, 2.1153387806998616,
        14.227877028750736, 59.31206143164784, 181.39614577043147,
        931.4800192899222, 1281.7928112604611, 2857.283838632924,
        4387.297168787773, 6299.322913940666, 16589.42627715489,
        27064.780798797397, 38974.55606254366, 40400.24071690503,
        40484.31650412065, 40484.39900189218,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void tran09_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        2.64697728700849e-23, 1.1367943653594246e-13, 7.44282462553298e-09,
        0.0004802272848541537, 0.11700243014358677, 2.7648973910899914,
        24.716631405829194, 128.27119828849828, 468.4289480066221,
        3167.3967371627896, 4614.08865466302, 11952.718545392303,
        20001.612666477027, 31011.07327185137, 103529.4990554113,
        197431.7301714059, 338260.3041465846, 361796.0703675076,
        363606.2212477756, 363608.80558827164,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
