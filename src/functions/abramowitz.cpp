// Abramowitz functions J0, J1 and J2.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// Abram0 to Abram2 below; the scalar functions take the ranges in turn, and
// the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/abramowitz.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_ABRAMOWITZ_DATA
#define MORVAX7_ABRAMOWITZ_DATA

#include <cmath>
#include <cstdint>
#include <limits>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/abramowitz.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of F in J0 = sqrt(pi)*F + x*(H*ln x - G) on (0, 2], in t = x*x/2 - 1.
constexpr double ab0f[9] = {
    -0.6812192709354947, -0.7886791981614926, 0.0512158177681882,
    -0.000710923528945413, 3.68681808504287e-06, -9.17832337237e-09,
    1.270202563e-11, -1.076888e-14, 5.99e-18,
};

// Chebyshev coefficients of G in that form of J0, in t = x*x/2 - 1.
constexpr double ab0g[9] = {
    -0.6050603943086827, -0.4195039816320178, 0.017032651251903702,
    -0.00016938917842491396, 6.763808951971e-07, -1.35723636255e-09,
    1.56297065e-12, -1.12887e-15, 5.5e-19,
};

// Chebyshev coefficients of H in that form of J0, in t = x*x/2 - 1.
constexpr double ab0h[9] = {
    1.38202655230575, -0.30097929073974905, 0.007942888093648872,
    -6.431910276847563e-05, 2.2549830684374e-07, -4.1220966195e-10,
    4.4185282e-13, -3.0123e-16, 1.4e-19,
};

// Chebyshev coefficients of J0(x)*exp(v)/sqrt(pi/3), v = 3*(x/2)^(2/3), x > 2, in t = 6/v - 1.
constexpr double ab0as[28] = {
    1.9775549972369306, -0.010460247920048195, 0.0006968079025362537,
    -5.898298299996599e-05, 5.7716445530532e-06, -6.1523013365756e-07,
    6.785396884767e-08, -7.23062537907e-09, 6.3306627365e-10,
    -9.89453793e-12, -1.68198053e-11, 6.73799551e-12,
    -2.00997939e-12, 5.4055903e-13, -1.3816679e-13,
    3.422205e-14, -8.26686e-15, 1.94566e-15,
    -4.4268e-16, 9.562e-17, -1.883e-17,
    3.01e-18, -1.9e-19, -1.4e-19,
    1.1e-19, -4e-20, 2e-20,
    -1e-20,
};

// Chebyshev coefficients of F in J1 = F - x*(sqrt(pi)*G + H*x*ln x) on (0, 2], in t = x*x/2 - 1.
constexpr double ab1f[10] = {
    1.472851925779788, 0.10903497570168956, -0.1243067536005657,
    0.0030619794685349333, -2.218410323076511e-05, 6.989978834451e-08,
    -1.1597076444e-10, 1.1389776e-13, -7.173e-17,
    3e-20,
};

// Chebyshev coefficients of G in that form of J1, in t = x*x/2 - 1.
constexpr double ab1g[9] = {
    0.39791277949054504, -0.2904528522645472, 0.010487846954653634,
    -0.00010249869522691336, 4.115027939911e-07, -8.365263894e-10,
    9.7862595e-13, -7.1868e-16, 3.5e-19,
};

// Chebyshev coefficients of H in that form of J1, in t = x*x/2 - 1.
constexpr double ab1h[9] = {
    0.8415029215227495, -0.07790050698774144, 0.00133992455878391,
    -8.08503907152788e-06, 2.261858281728e-08, -3.441395838e-11,
    3.159858e-14, -1.884e-17, 1e-20,
};

// Chebyshev coefficients of J1(x)*exp(v)/sqrt(pi*v/9), v = 3*(x/2)^(2/3), x > 2, in t = 6/v - 1.
constexpr double ab1as[28] = {
    2.1301364342906557, 0.0637152679521854, -0.0012933491747751066,
    5.678328753228265e-05, -2.79434939177646e-06, 5.600214736787e-08,
    2.392009242798e-08, -7.50984865009e-09, 1.73015330776e-09,
    -3.6648877955e-10, 7.520758307e-11, -1.517990208e-11,
    3.0171371e-12, -5.8596718e-13, 1.0914455e-13,
    -1.870536e-14, 2.62542e-15, -1.4627e-16,
    -9.5e-17, 5.873e-17, -2.42e-17,
    8.68e-18, -2.9e-18, 9.3e-19,
    -2.9e-19, 9e-20, -3e-20,
    1e-20,
};

// Chebyshev coefficients of F in J2 = sqrt(pi)*F + x*(H*x*x*ln x - G) on (0, 2], in t = x*x/2 - 1.
constexpr double ab2f[10] = {
    1.0361216280424372, 0.1937124662679457, -0.07258758839233008,
    0.001747905908643274, -1.281223233756549e-05, 4.115018153651e-08,
    -6.971047256e-11, 6.990183e-14, -4.492e-17,
    2e-20,
};

// Chebyshev coefficients of G in that form of J2, in t = x*x/2 - 1.
constexpr double ab2g[9] = {
    1.4629015719863074, 0.20189466883154014, -0.02908292087997129,
    0.0004706104903527005, -2.57922080359333e-06, 6.56133712946e-09,
    -9.14110203e-12, 7.74276e-15, -4.29e-18,
};

// Chebyshev coefficients of H in that form of J2, in t = x*x/2 - 1.
constexpr double ab2h[8] = {
    0.30117225010910487, -0.01588667818317624, 0.00019295936935584526,
    -9.01995878493e-07, 2.06105041837e-09, -2.65111806e-12,
    2.10864e-15, -1.11e-18,
};

// Chebyshev coefficients of J2(x)*exp(v)/(v*sqrt(pi/27)), v = 3*(x/2)^(2/3), x > 2, in t = 6/v - 1.
constexpr double ab2as[27] = {
    2.4649232530433487, 0.23142797422248906, -0.0009406817301008578,
    8.290270038089733e-05, -8.83894704245866e-06, 1.06638543567985e-06,
    -1.3991128538529e-07, 1.939793208445e-08, -2.77049938375e-09,
    3.9590687186e-10, -5.408354342e-11, 6.35546076e-12,
    -3.8461613e-13, -1.1696067e-13, 6.896671e-14,
    -2.503113e-14, 7.85586e-15, -2.30334e-15,
    6.4914e-16, -1.7797e-16, 4.766e-17,
    -1.246e-17, 3.16e-18, -7.7e-19,
    1.8e-19, -4e-20, 1e-20,
};

// The three reference tables share their arguments.
constexpr double x_vec[20] = {
    0.001953125, 0.0078125, 0.03125, 0.125, 0.5,
    1.0, 1.25, 1.5, 1.875, 2.0,
    2.125, 3.0, 4.0, 5.0, 6.0,
    7.0, 10.0, 15.0, 20.0, 40.0,
};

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

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_ABRAMOWITZ_DATA

MORVAX7_TARGET_BEGIN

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
        const T f = cheval(8, ab0f, t);
        const T g = cheval(8, ab0g, t);
        const T h = cheval(8, ab0h, t);
        return f * 1.772453850905516 + x * (h * lane_log(x) - g);
    }
    template <class T>
    static T asymptotic(T x) {
        const T v = 3.0 * abram_p(x);
        const T t = abram_asymptotic_t(v);
        const T s = cheval(22, ab0as, t);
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
        const T f = cheval(9, ab1f, t);
        const T g = cheval(8, ab1g, t);
        const T h = cheval(8, ab1h, t);
        return f - x * ((1.0 / onerpi) * g + h * (x * lane_log(x)));
    }
    template <class T>
    static T asymptotic(T x) {
        const T p = abram_p(x);
        const T v = 3.0 * p;
        const T t = abram_asymptotic_t(v);
        const T s = cheval(23, ab1as, t);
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
        const T f = cheval(9, ab2f, t);
        const T g = cheval(8, ab2g, t);
        const T h = cheval(7, ab2h, t);
        return (1.0 / onerpi) * f + x * (h * (lane_log(x) * xsq) - g);
    }
    template <class T>
    static T asymptotic(T x) {
        const T p = abram_p(x);
        const T v = 3.0 * p;
        const T t = abram_asymptotic_t(v);
        const T s = cheval(23, ab2as, t);
        const T e = lane_log(s * (1.0 / rt3bpi)) + lane_log(p) - v;
        return abram_exp_cut(e);
    }
};

#if MORVAX7_HAVE_HWY
// The array kernel of J_n (R one of Abram0 to Abram2, F the scalar
// function), one class per range: 0 the value at 0, 1 leading terms, 2 to 4
// the Chebyshev series, 5 to 7 the asymptotic form, 8 the limit at +inf;
// NaN and x < 0 go to the scalar function. The Chebyshev ranges are split
// into three classes by the recurrence the sum takes, by about the x where
// its t crosses -0.6 and 0.6 (t = x*x/2 - 1 at x = 0.8944 and 1.789,
// t = 6/v - 1 at x = 22.36 and 2.795), so that classifying computes
// nothing but comparisons of x; the sum still picks each lane's recurrence
// by its own t, so these bounds only make whole vectors agree.
template <class R, double (*F)(double)>
struct AbramKernel {
    static constexpr int kScalar = 9;
    static constexpr double asymptotic_t_high = 2.795;
    static constexpr double asymptotic_t_low = 22.36;

    static Lanes classify(Lanes x) {
        const Lanes asymptotic =
            where(x < asymptotic_t_high, 5.0, where(x < asymptotic_t_low, 6.0, 7.0));
        Lanes c = kScalar;
        c = where(x > xcheb, asymptotic, c);
        c = where(x <= xcheb, where(x < 0.8944, 2.0, where(x < 1.789, 3.0, 4.0)), c);
        c = where(x < xlow1, 1.0, c);
        c = where(x < R::xlow, 0.0, c);
        c = where(x < 0.0, kScalar, c);
        return where(x > huge, 8.0, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C == 0) {
            return R::at_zero;
        } else if constexpr (C == 1) {
            return R::leading(x);
        } else if constexpr (C < 5) {
            return R::chebyshev(x);
        } else if constexpr (C < 8) {
            return R::asymptotic(x);
        } else {
            return at_infinity;
        }
    }
    static double scalar(double x) { return F(x); }
};

void abram0_array(const double* x, double* y, std::size_t n) {
    array_form<AbramKernel<Abram0, abram0>>(x, y, n);
}
void abram1_array(const double* x, double* y, std::size_t n) {
    array_form<AbramKernel<Abram1, abram1>>(x, y, n);
}
void abram2_array(const double* x, double* y, std::size_t n) {
    array_form<AbramKernel<Abram2, abram2>>(x, y, n);
}
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

namespace {

// J_n by range (R one of Abram0 to Abram2, name as the report writes it).
template <class R>
double abram(double x, const char* name) {
    // Written so that a NaN fails it too.
    if (!(x >= 0.0)) {
        detail::failure_report(name, MORVAX7_FATAL, "  Argument X < 0.", x);
        return 0.0;
    }
    if (x < R::xlow) {
        return R::at_zero;
    }
    if (x < xlow1) {
        return R::leading(x);
    }
    if (x <= xcheb) {
        return R::chebyshev(x);
    }
    if (x > huge) {
        return at_infinity;
    }
    return R::asymptotic(x);
}

}  // namespace

double abram0(double x) { return abram<ranges::Abram0>(x, "ABRAM0"); }
double abram1(double x) { return abram<ranges::Abram1>(x, "ABRAM1"); }
double abram2(double x) { return abram<ranges::Abram2>(x, "ABRAM2"); }

MORVAX7_DISPATCHED_ARRAY_FORM(abram0)
MORVAX7_DISPATCHED_ARRAY_FORM(abram1)
MORVAX7_DISPATCHED_ARRAY_FORM(abram2)

void abram0_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.8737772630698536, 0.8472185965045692, 0.772889344839883,
        0.5968434585345015, 0.2987173528367589, 0.1500459645051639,
        0.11114662419157956, 0.0839095671531519, 0.056552321717943416,
        0.04987649660303379, 0.04410088921976279, 0.019738535180254063,
        0.008619308828716149, 0.004022478816254013, 0.0019718658458164886,
        0.0010045868340133538, 0.00015726917263304499, 1.0352666912350264e-05,
        9.122975919095675e-07, 2.56282877379527e-10,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void abram1_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.4982821984879992, 0.4932439177304729, 0.47431612784691235,
        0.4109598325876041, 0.25317617388227037, 0.14656338138597777,
        0.11421547056018366, 0.09002630738348376, 0.0640882141707423,
        0.05744661431416619, 0.051581624564800733, 0.025263719555776415,
        0.011930803330196594, 0.005927054228091528, 0.003060921535801783,
        0.0016307382136979552, 0.00028371851916959455, 2.112215012132324e-05,
        2.0344578892601626e-06, 7.111651723620965e-10,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void abram2_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.4421385816210791, 0.43923379545684027, 0.42789857297092604,
        0.38652825661854506, 0.2653820441323137, 0.16848734838334595,
        0.13609200032513227, 0.11070330027727918, 0.08212601999553039,
        0.07453878199959459, 0.06773203437761281, 0.03564180869881185,
        0.01795658995661827, 0.009405873714357537, 0.005080935620429921,
        0.002814956541420972, 0.000538086964225593, 4.4821756380146325e-05,
        4.68906784273241e-06, 2.016154485099642e-09,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
