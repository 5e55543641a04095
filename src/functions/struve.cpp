// Struve functions H0 and H1.
//
// The ranges are templates over their arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs StruveH0 and
// StruveH1 below.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/struve.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_STRUVE_DATA
#define MORVAX7_STRUVE_DATA

#include <cmath>
#include <cstdint>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/struve.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of H0(x)/((2/pi)*x) on 0 <= x <= 11, in t = x*x/60.5 - 1.
constexpr double arrh0[20] = {
    0.28696487399013226, -0.25405332681618353, 0.20774026739323895,
    -0.20364029560386585, 0.12888469086866186, -0.04825632815622261,
    0.011686293475690012, -0.0019811813564241843, 0.00024899138512421285,
    -2.41882791378595e-05, 1.87437547993431e-06, -1.1873346074362e-07,
    6.26984943346e-09, -2.8045546793e-10, 1.076941205e-11,
    -3.5904793e-13, 1.049447e-14, -2.7119e-16,
    6.24e-18, -1.3e-19,
};

// Chebyshev coefficients of P, the sin(x - pi/4) factor of Y0, x >= 11, t = (262 - x*x)/(x*x + 20).
constexpr double ay0asp[13] = {
    1.9994463940239826, -0.00028650778647031956, -1.00507279743762e-05,
    -3.5835941002463e-07, -1.287965120531e-08, -4.6609486636e-10,
    -1.693769454e-11, -6.1852269e-13, -2.261841e-14,
    -8.3268e-16, -3.042e-17, -1.15e-18,
    -4e-20,
};

// Chebyshev coefficients of Q, the cos(x - pi/4)/(8x) factor of Y0, x >= 11, in the same t.
constexpr double ay0asq[14] = {
    1.995426813868286, -0.0023601319286751447, -7.601538908502965e-05,
    -2.56108871456343e-06, -8.750292185106e-08, -3.04304212159e-09,
    -1.0621428314e-10, -3.77371479e-12, -1.3213687e-13,
    -4.88621e-15, -1.5809e-16, -7.62e-18,
    -3e-20, -3e-20,
};

// Chebyshev coefficients of (H0(x) - Y0(x))*x/(2/pi), x >= 11, in t = (302.5 - x*x)/(x*x + 60.5).
constexpr double arrh0a[21] = {
    1.992918857519923, -0.003842326687014569, -0.0003287199371235305,
    -2.941181203703409e-05, -2.67315351987066e-06, -2.4681031075013e-07,
    -2.295014861143e-08, -2.15682231833e-09, -2.0303506483e-10,
    -1.934575509e-11, -1.82773144e-12, -1.7768424e-13,
    -1.643296e-14, -1.71569e-15, -1.3368e-16,
    -2.077e-17, 2e-20, -5.5e-19,
    1e-19, -4e-20, 1e-20,
};

// Chebyshev coefficients of H1(x)/((2/pi)*x*x) on 0 <= x <= 9, in t = x*x/40.5 - 1.
constexpr double arrh1[18] = {
    0.17319061083675438, -0.12606917591352673, 0.07908576160495358,
    -0.03196493222321871, 0.008080405814049188, -0.0013600082069307414,
    0.00016227148619889472, -1.442352451485929e-05, 9.9219525734072e-07,
    -5.44162804918e-08, 2.43631662563e-09, -9.077071338e-11,
    2.85926585e-12, -7.716975e-14, 1.80489e-15,
    -3.694e-17, 6.7e-19, -1e-20,
};

// Chebyshev coefficients of P, the sin(x - 3pi/4) factor of Y1, x >= 9, t = (182 - x*x)/(x*x + 20).
constexpr double ay1asp[15] = {
    2.001352400458894, 0.0007110424159646194, 3.665977028232449e-05,
    1.91301568657728e-06, 1.0046911389777e-07, 5.30401742538e-09,
    2.8100886176e-10, 1.493886051e-11, 7.957842e-13,
    4.252363e-14, 2.27195e-15, 1.2216e-16,
    6.5e-18, 3.6e-19, 2e-20,
};

// Chebyshev coefficients of Q, the cos(x - 3pi/4)/(8x) factor of Y1, x >= 9, in the same t.
constexpr double ay1asq[16] = {
    5.990651094778882, -0.004895932623365796, -0.00023238321307070625,
    -1.144734723857679e-05, -5.7169926189106e-07, -2.895516716917e-08,
    -1.47513345636e-09, -7.596537378e-11, -3.90658184e-12,
    -2.0464654e-13, -1.042636e-14, -5.7702e-16,
    -2.55e-17, -2.1e-18, 2e-20,
    -2e-20,
};

// Chebyshev coefficients of (H1(x) - Y1(x))/(2/pi), x >= 9, in t = (202.5 - x*x)/(x*x + 40.5).
constexpr double arrh1a[22] = {
    2.010835049514734, 0.005922186100360999, 0.0005527432269841413,
    5.269873856311036e-05, 5.06374522140969e-06, 4.9028736420678e-07,
    4.763540023525e-08, 4.65258652283e-09, 4.5465166081e-10,
    4.472462193e-11, 4.37308292e-12, 4.3568368e-13,
    4.18219e-14, 4.41044e-15, 3.6391e-16,
    5.558e-17, -4e-20, 1.63e-18,
    -3.4e-19, 1.3e-19, -4e-20,
    1e-20,
};

// The two reference tables share their arguments.
constexpr double x_vec[20] = {
    0.001953125, -0.0078125, 0.0625, -0.25, 1.0,
    1.25, 2.0, -4.0, 7.5, 11.0,
    11.5, -16.0, 20.0, 25.0, -30.0,
    50.0, 75.0, -80.0, 100.0, -125.0,
};

constexpr double rt2bpi = 0.7978845608028654;
constexpr double twobpi = 0.6366197723675814;
constexpr double xhigh = 4503599630000000.0;  // above it both are rejected
constexpr double twenty = 20.0;

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_STRUVE_DATA

MORVAX7_TARGET_BEGIN

// H0: its constants and its ranges, in v = |x|.
struct StruveH0 {
    static constexpr double xlow = 3.1610136e-08;
    static constexpr double eleven = 11.0;
    static constexpr double sixtp5 = 60.5;
    static constexpr double two62 = 262.0;
    static constexpr double thr2p5 = 302.5;
    static constexpr double piby4 = 0.7853981633974483;

    template <class T>
    static T small(T v) {
        return twobpi * v;
    }
    template <class T>
    static T chebyshev_t(T v) {
        return v * v / sixtp5 - 1.0;
    }
    template <class T>
    static T chebyshev(T v) {
        return cheval(18, arrh0, chebyshev_t(v)) * (v * twobpi);
    }
    // The variables of the asymptotic range's two sums, from w = v*v.
    template <class T>
    static T y0_t(T w) {
        return (two62 - w) / (w + twenty);
    }
    template <class T>
    static T difference_t(T w) {
        return (thr2p5 - w) / (w + sixtp5);
    }
    // H0 = Y0 + (H0 - Y0): the oscillating Y0 from its asymptotic form, the
    // smooth difference from its own series.
    template <class T>
    static T asymptotic(T v) {
        const T w = v * v;
        const T t = y0_t(w);
        const T p = cheval(11, ay0asp, t);
        const T q = cheval(11, ay0asq, t);
        const SinCos<T> theta = lane_sin_cos(v - piby4);
        const T y = rt2bpi * (p * theta.sin - q * theta.cos / (8.0 * v));
        const T h0my0 = cheval(18, arrh0a, difference_t(w));
        return y / square_root(v) + h0my0 * twobpi * (1.0 / v);
    }
};

// H1: its constants and its ranges, in v = |x|.
struct StruveH1 {
    static constexpr double xlow1 = 2.23750222e-154;
    static constexpr double xlow2 = 4.08085106e-08;
    static constexpr double nine = 9.0;
    static constexpr double fortp5 = 40.5;
    static constexpr double one82 = 182.0;
    static constexpr double tw02p5 = 202.5;
    static constexpr double thpby4 = 2.356194490192345;

    // Leading power-series term; the arrh1 series sums to 1/3 at t = -1.
    template <class T>
    static T small(T v) {
        return v * v * twobpi / 3.0;
    }
    template <class T>
    static T chebyshev_t(T v) {
        return v * v / fortp5 - 1.0;
    }
    template <class T>
    static T chebyshev(T v) {
        const T w = v * v;
        return cheval(15, arrh1, chebyshev_t(v)) * (w * twobpi);
    }
    template <class T>
    static T y1_t(T w) {
        return (one82 - w) / (w + twenty);
    }
    template <class T>
    static T difference_t(T w) {
        return (tw02p5 - w) / (w + fortp5);
    }
    // H1 = Y1 + (H1 - Y1), as for H0.
    template <class T>
    static T asymptotic(T v) {
        const T w = v * v;
        const T t = y1_t(w);
        const T p = cheval(12, ay1asp, t);
        const T q = cheval(13, ay1asq, t);
        const SinCos<T> theta = lane_sin_cos(v - thpby4);
        const T y = rt2bpi * (p * theta.sin + q * theta.cos / (8.0 * v));
        const T h1my1 = cheval(17, arrh1a, difference_t(w));
        return y / square_root(v) + h1my1 * twobpi;
    }
};

#if MORVAX7_HAVE_HWY
// The array kernel of H0: classes 0 small, 1 to 3 Chebyshev (by
// recurrence), 4 to 8 asymptotic; NaN and |x| > xhigh go to the scalar
// function. The ranges run on |x|, the sign restored after.
struct StruveH0Kernel {
    static constexpr int kScalar = 9;

    static Lanes classify(Lanes x) {
        using R = StruveH0;
        const Lanes v = odd_magnitude(x);
        Lanes c = kScalar;
        c = where(v <= xhigh, 4.0 + cheval_branch(R::y0_t(v * v)) +
                                  cheval_branch(R::difference_t(v * v)), c);
        c = where(v <= R::eleven, 1.0 + cheval_branch(R::chebyshev_t(v)), c);
        return where(v < R::xlow, 0.0, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        return odd_function(x, [](Lanes v) {
            if constexpr (C == 0) {
                return StruveH0::small(v);
            } else if constexpr (C < 4) {
                return StruveH0::chebyshev(v);
            } else {
                return StruveH0::asymptotic(v);
            }
        });
    }
    static double scalar(double x) { return struve_h0(x); }
};

// The array kernel of H1: classes 0 below xlow1 (0.0), 1 small, 2 to 4
// Chebyshev (by recurrence), 5 to 9 asymptotic; NaN and |x| > xhigh go to
// the scalar function.
struct StruveH1Kernel {
    static constexpr int kScalar = 10;

    static Lanes classify(Lanes x) {
        using R = StruveH1;
        const Lanes v = absolute(x);
        Lanes c = kScalar;
        c = where(v <= xhigh, 5.0 + cheval_branch(R::y1_t(v * v)) +
                                  cheval_branch(R::difference_t(v * v)), c);
        c = where(v <= R::nine, 2.0 + cheval_branch(R::chebyshev_t(v)), c);
        c = where(v < R::xlow2, 1.0, c);
        return where(v < R::xlow1, 0.0, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        const Lanes v = absolute(x);
        if constexpr (C == 0) {
            return 0.0;
        } else if constexpr (C == 1) {
            return StruveH1::small(v);
        } else if constexpr (C < 5) {
            return StruveH1::chebyshev(v);
        } else {
            return StruveH1::asymptotic(v);
        }
    }
    static double scalar(double x) { return struve_h1(x); }
};

void struve_h0_array(const double* x, double* y, std::size_t n) {
    array_form<StruveH0Kernel>(x, y, n);
}
void struve_h1_array(const double* x, double* y, std::size_t n) {
    array_form<StruveH1Kernel>(x, y, n);
}
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

double struve_h0(double x) {
    using R = ranges::StruveH0;
    // H0 is odd: the ranges run on v = |x|, the sign restored at the end. A
    // NaN keeps v = x and falls through every range test below.
    return ranges::odd_function(x, [x](double v) {
        if (v < R::xlow) {
            return R::small(v);
        }
        if (v <= R::eleven) {
            return R::chebyshev(v);
        }
        if (v <= xhigh) {
            return R::asymptotic(v);
        }
        detail::failure_report("STRUVE_H0", MORVAX7_FATAL, "  Argument magnitude too large.", x);
        return 0.0;
    });
}

double struve_h1(double x) {
    using R = ranges::StruveH1;
    // H1 is even. A NaN falls through every range test below.
    const double v = ranges::absolute(x);
    if (v < R::xlow1) {
        // 2v^2/(3pi) is below 1.1e-308 here, under the smallest normal number.
        return 0.0;
    }
    if (v < R::xlow2) {
        return R::small(v);
    }
    if (v <= R::nine) {
        return R::chebyshev(v);
    }
    if (v <= xhigh) {
        return R::asymptotic(v);
    }
    detail::failure_report("STRUVE_H1", MORVAX7_FATAL, "  Argument magnitude too large.", x);
    return 0.0;
}

MORVAX7_DISPATCHED_ARRAY_FORM(struve_h0)
MORVAX7_DISPATCHED_ARRAY_FORM(struve_h1)

void struve_h0_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double fx_vec[20] = {
        0.0012433974658847434, -0.004973558242374842, 0.03977146905453694,
        -0.15805246001653314, 0.5686566270482879, 0.6659839931489991,
        0.7908588495080959, -0.1350145734224864, 0.20086479668164503,
        -0.11142097800261992, -0.17026804865989886, -0.13544931808186467,
        0.09439369808132345, -0.10182482016001511, 0.09609842155416211,
        -0.085337674826119, -0.07688229063705272, 0.04766383359141826,
        -0.07087875168964734, 0.06575290807335278,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void struve_h1_values(std::int32_t& cursor, double& x, double& fx) {
    // Entries 10 to 13 (x = 11.0, 11.5, -16.0, 20.0): mpmath.struveh(1, x)
    // at 40 digits, rounded to the nearest double; agrees to 40 digits with
    // quadrature of (2x/pi) * integral from 0 to pi/2 of sin^2(t)*sin(x*cos(t)).
    static constexpr double fx_vec[20] = {
        8.095036957636753e-07, 1.2952009724113229e-05, 0.0008287161516540709,
        0.013207748375849572, 0.1984573362019444, 0.29853823231804705,
        0.6467637282835621, 1.0697266613089194, 0.3883130800042056,
        0.8054691162982238, 0.6992769430369574, 0.8170541118759702,
        0.47268818429104287, 0.5388036213269295, 0.72175037834699,
        0.5800784479454419, 0.6015191038544081, 0.7061151114728683,
        0.6163111032720134, 0.6277848076544366,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
