// Clausen's integral Cl2, Lobachevsky's function L and the inverse tangent
// integral Ti2.
//
// Each range that runs in vectors is a template over its arithmetic (double
// for the scalar functions, Lanes for the array kernels) in the structs
// Clausen, Lobachevsky and ArctanInt below; the scalar functions take the
// ranges in turn, and the array kernels split arrays by the same range ends.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/clausen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#ifndef MORVAX7_CLAUSEN_DATA
#define MORVAX7_CLAUSEN_DATA

#include <cmath>
#include <cstdint>
#include <limits>

#include "chebyshev_series.hpp"
#include "failure_report.hpp"
#include "morvax7/clausen.hpp"
#include "reference_table.hpp"

namespace morvax7 {

namespace {

// Chebyshev coefficients of Cl2(v)/v + ln v on 0 <= v <= pi, in t = 2*v*v/pi^2 - 1.
constexpr double aclaus[16] = {
    2.1426943637666884, 0.07233242812212579, 0.0010164247502115115, 3.245250328531645e-05,
    1.33315187571472e-06, 6.213240591653e-08, 3.13004135337e-09, 1.6635723056e-10,
    9.19659293e-12, 5.2400462e-13, 3.05804e-14, 1.81969e-15,
    1.1004e-16, 6.75e-18, 4.2e-19, 3e-20,
};

// Chebyshev coefficients of L(x)/x^3 on 0 <= x <= pi/4, in t = 32*x*x/pi^2 - 1.
constexpr double arlob1[16] = {
    0.344648849534813, 0.005841983571902777, 0.0001917502969460033, 7.87251606456769e-06,
    3.6507477415804e-07, 1.83028727268e-08, 9.6890333005e-10, 5.339055444e-11,
    3.03408025e-12, 1.7667875e-13, 1.049393e-14, 6.3359e-16,
    3.878e-17, 2.4e-18, 1.5e-19, 1e-20,
};

// Chebyshev coefficients of ln r - (int_0^r ln sin w dw)/r on 0 <= r <= pi/4, t = 32r^2/pi^2 - 1.
constexpr double arlob2[11] = {
    2.0345941803613283, 0.017351858820274076, 5.516280426090521e-05, 3.9781646276598e-07,
    3.69018028918e-09, 3.880409214e-11, 4.4069698e-13, 5.27674e-15,
    6.568e-17, 8.4e-19, 1e-20,
};

// Chebyshev coefficients of Ti2(x)/x on 0 <= x <= 1, in t = 2*x*x - 1.
constexpr double atnina[23] = {
    1.9104036129623594, -0.041763514376567466, 0.0027539255078636742, -0.0002505180952624888,
    2.666981285121171e-05, -3.11890514107001e-06, 3.8833853132249e-07, -5.057274584964e-08,
    6.81225282949e-09, -9.4212561654e-10, 1.3307878816e-10, -1.912678075e-11,
    2.7891262e-12, -4.117482e-13, 6.142987e-14, -9.24929e-15,
    1.40387e-15, -2.146e-16, 3.301e-17, -5.11e-18,
    7.9e-19, -1.2e-19, 2e-20,
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

}  // namespace

}  // namespace morvax7

#endif  // MORVAX7_CLAUSEN_DATA

MORVAX7_TARGET_BEGIN

// v*(1 - ln v), the leading terms of Cl2(v) and of -(integral from 0 to v
// of ln sin w dw) for small v > 0.
template <class T>
inline T log_leading(T v) {
    return v * (1.0 - lane_log(v));
}

// v*(S(t) - ln v), S the n+1 term Chebyshev series a at t: the same two
// functions with their logarithmic singularity carried explicitly.
template <class T>
inline T log_series(std::int32_t n, const double* a, T t, T v) {
    return v * (cheval(n, a, t) - lane_log(v));
}

// An argument of Cl2 reduced to 0 <= v <= pi: Cl2(x) = sign*Cl2(v), sign
// being -1 or +1.
template <class T>
struct ClausenReduced {
    T v;
    T sign;
};

// Cl2: its constants and its ranges.
struct Clausen {
    static constexpr double xhigh = 4503600000000000.0;
    static constexpr double twopi = 6.283185307179586;
    static constexpr double twopia = 6.28125;
    static constexpr double twopib = 0.001935307179586477;
    static constexpr double pi = 3.141592653589793;
    // Below xsmall Cl2(v) = v*(1 - ln v) + O(v^3): the cubic term is below
    // the rounding.
    static constexpr double xsmall = 2.3406689e-08;

    // x finite, |x| <= xhigh.
    template <class T>
    static ClausenReduced<T> reduce(T x) {
        T sign = where(x < 0.0, -1.0, 1.0);
        T v = odd_magnitude(x);
        // 2*pi split into an 8-bit leading part, whose multiples by n are
        // exact up to n = 2^45, and a small remainder.
        const T n = truncate(v / twopi);
        v = where(v > twopi, (v - n * twopia) - n * twopib, v);
        // Cl2(2*pi - v) = -Cl2(v).
        const auto upper = v > pi;
        v = where(upper, (twopia - v) + twopib, v);
        sign = where(upper, -sign, sign);
        // twopia + twopib exceeds twopi by 2.4e-16 and v/twopi can round up
        // to the next whole number, so at and next to a multiple of 2*pi
        // (and, from the rounding of the reduction itself, for some
        // arguments above 1e14) v comes out a little below zero. Cl2 is
        // odd: reflect rather than take the logarithm of a negative number.
        const auto below = v < 0.0;
        v = where(below, -v, v);
        sign = where(below, -sign, sign);
        return {v, sign};
    }
    // Cl2(x) from part, Cl2 on the reduced argument.
    template <class T, class Part>
    static T value(T x, Part part) {
        const ClausenReduced<T> reduced = reduce(x);
        const T r = part(reduced.v);
        return where(reduced.sign < 0.0, -r, r);
    }
    // t = 2*v^2/pi^2 - 1, kept at most 1 where v rounds to just above pi.
    template <class T>
    static T chebyshev_t(T v) {
        T tt = (v * v) * 0.10132118364233778 - 0.5;
        tt = tt + tt;
        return where(tt <= 1.0, tt, 1.0);
    }
    // xsmall <= v <= pi.
    template <class T>
    static T chebyshev(T v) {
        return log_series(13, aclaus, chebyshev_t(v), v);
    }
};

// L: its constants and its ranges.
struct Lobachevsky {
    static constexpr double xhigh = 4503599600000000.0;
    static constexpr double pi11 = 201.0;
    static constexpr double pi12 = 64.0;
    static constexpr double pi2 = 0.0009676535897932385;
    static constexpr double piby22 = 0.00048382679489661926;
    static constexpr double tcon = 3.242277876554809;
    static constexpr double lobpia = 1115.0;
    static constexpr double lobpib = 512.0;
    static constexpr double lobpi2 = -0.0001482846963978695;
    static constexpr double lbpb22 = -7.414234819893476e-05;
    static constexpr double xlow1 = 5.11091385e-103;
    static constexpr double xlow2 = 4.71216091e-08;
    static constexpr double xlow3 = 6.32202727e-08;
    // pi split into an 8-bit leading part pi1 = 201/64 and a small remainder.
    static constexpr double pi1 = (1.0 / pi12) * pi11;
    static constexpr double pi = pi1 + pi2;
    static constexpr double quarter_pi = pi * 0.25;
    // pi*ln 2 split into an 11-bit leading part lpi = 1115/512 and a small
    // remainder, added smallest first.
    static constexpr double lpi = lobpia / lobpib;

    // An argument reduced to 0 <= xr <= pi/2 (within the rounding):
    // xr = |x| - n*pi, reflected to pi - xr where that was above pi/2.
    template <class T, class M>
    struct Reduced {
        T xr;
        T n;
        M reflected;
    };
    // x finite, |x| <= xhigh.
    template <class T>
    static auto reduce(T x) {
        // L(x + n*pi) = L(x) + n*pi*ln 2. The count reaches 1.43e15 at
        // xhigh, a whole number held exactly as a double.
        const T xa = absolute(x);
        const T n = truncate((1.0 / pi) * xa);
        const T xr = (xa - n * pi1) - n * pi2;
        // L(pi - x) = pi*ln 2 - L(x).
        const auto reflected = xr > pi * 0.5;
        return Reduced<T, decltype(reflected)>{where(reflected, pi2 + (pi1 - xr), xr), n,
                                               reflected};
    }
    // L(x) from quarter, L on the reduced argument.
    template <class T, class Quarter>
    static T value(T x, Quarter quarter) {
        const auto reduced = reduce(x);
        const T& n = reduced.n;
        T lob = quarter(reduced.xr);
        lob = where(reduced.reflected, (lpi - lob) + lobpi2, lob);
        lob = where(n > 0.0, (lob + n * lobpi2) + lpi * n, lob);
        return where(x < 0.0, -lob, lob);
    }
    // The Chebyshev variable of both quarters, t = 32*r*r/pi^2 - 1.
    template <class T>
    static T chebyshev_t(T r) {
        return (r * tcon) * r - 1.0;
    }
    // Lower quarter, xr <= pi/4.
    template <class T>
    static T cube(T xr) {
        return (xr * xr) * xr;
    }
    template <class T>
    static T lower_leading(T xr) {
        return cube(xr) * 0.16666666666666666;
    }
    template <class T>
    static T lower_chebyshev(T xr) {
        return cheval(13, arlob1, chebyshev_t(xr)) * cube(xr);
    }
    // Upper quarter: L(x) = (pi/2)*ln 2 - g(r), r = pi/2 - x, where g(r) =
    // -(integral from 0 to r of ln(sin w) dw) has a logarithmic singularity
    // at r = 0 that the series leaves out.
    template <class T>
    static T upper_r(T xr) {
        return (pi1 * 0.5 - xr) + piby22;
    }
    template <class T>
    static T upper(T g) {
        return (lobpia / (lobpib + lobpib) - g) + lbpb22;
    }
    template <class T>
    static T upper_chebyshev(T xr) {
        const T r = upper_r(xr);
        return upper(log_series(9, arlob2, chebyshev_t(r), r));
    }
};

// Ti2: its constants and its ranges, on t = |x|.
struct ArctanInt {
    static constexpr bool odd = true;
    static constexpr double xlow = 7.4505806e-09;
    static constexpr double xcheb = 1.0;
    static constexpr double xhigh = 4503600000000000.0;
    static constexpr double piby2 = 1.5707963267948966;

    // Ti2(t) = t - t^3/9 + ... below xlow: the cubic term is below the rounding.
    template <class T>
    static T leading(T t) {
        return t;
    }
    // t <= 1: Ti2(t)/t as a series in u = 2*t*t - 1.
    template <class T>
    static T chebyshev_t(T t) {
        T u = t * t - 0.5;
        return u + u;
    }
    template <class T>
    static T chebyshev(T t) {
        return t * cheval(19, atnina, chebyshev_t(t));
    }
    // The limit form beyond xhigh: Ti2(1/t) < 1/t is below the rounding of
    // (pi/2)*ln t.
    template <class T>
    static T limit(T t) {
        return lane_log(t) * piby2;
    }
    // t > 1: Ti2(t) = (pi/2)*ln t + Ti2(1/t), the series at 1/t, in
    // u = 2/(t*t) - 1.
    template <class T>
    static T asymptotic_t(T t) {
        T u = 1.0 / (t * t) - 0.5;
        return u + u;
    }
    template <class T>
    static T asymptotic(T t) {
        return limit(t) + cheval(19, atnina, asymptotic_t(t)) / t;
    }
};

#if MORVAX7_HAVE_HWY
// The array kernel of Cl2: 0 to 2 Chebyshev (by recurrence), 3 leading
// terms; NaN, |x| > xhigh and a reduced argument 0 go to the scalar
// function.
struct ClausenKernel {
    static constexpr int kScalar = 4;
    using R = Clausen;

    static Lanes classify(Lanes x) {
        const Lanes v = R::reduce(x).v;
        Lanes c = kScalar;
        c = where(v > 0.0, 3.0, c);
        c = where(v >= R::xsmall, cheval_branch(R::chebyshev_t(v)), c);
        c = where(x > R::xhigh, kScalar, c);
        return where(x < -R::xhigh, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C < 3) {
            return R::value(x, [](Lanes v) { return R::chebyshev(v); });
        } else {
            return R::value(x, [](Lanes v) { return log_leading(v); });
        }
    }
    static double scalar(double x) { return clausen(x); }
};

// The array kernel of L: 0 to 2 lower quarter Chebyshev, 3 to 5 upper
// quarter Chebyshev (by recurrence), 6 lower quarter leading term; NaN,
// |x| > xhigh, a reduced argument below xlow1 and the upper quarter with
// r < xlow3 go to the scalar function.
struct LobachevskyKernel {
    static constexpr int kScalar = 7;
    using R = Lobachevsky;

    static Lanes classify(Lanes x) {
        const Lanes xr = R::reduce(x).xr;
        const Lanes r = R::upper_r(xr);
        Lanes c = kScalar;
        c = where(xr >= R::xlow1, 6.0, c);
        c = where(xr >= R::xlow2, cheval_branch(R::chebyshev_t(xr)), c);
        c = where(xr > R::quarter_pi,
                  where(r >= R::xlow3, 3.0 + cheval_branch(R::chebyshev_t(r)), kScalar), c);
        c = where(x > R::xhigh, kScalar, c);
        return where(x < -R::xhigh, kScalar, c);
    }
    template <int C>
    static Lanes range(Lanes x) {
        if constexpr (C < 3) {
            return R::value(x, [](Lanes xr) { return R::lower_chebyshev(xr); });
        } else if constexpr (C < 6) {
            return R::value(x, [](Lanes xr) { return R::upper_chebyshev(xr); });
        } else {
            return R::value(x, [](Lanes xr) { return R::lower_leading(xr); });
        }
    }
    static double scalar(double x) { return lobachevsky(x); }
};

MORVAX7_ARRAY_KERNEL(clausen, ClausenKernel)
MORVAX7_ARRAY_KERNEL(lobachevsky, LobachevskyKernel)
MORVAX7_ARRAY_KERNEL(arctan_int, ChebyshevChainKernel<ArctanInt, arctan_int>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

namespace ranges = MORVAX7_TARGET;

double clausen(double x) {
    using R = ranges::Clausen;
    // Written so that NaN fails the test too. Near xhigh (just above 2^52)
    // neighbouring doubles are a whole unit apart, and the reduced argument
    // would carry no accuracy.
    if (!(std::fabs(x) <= R::xhigh)) {
        detail::failure_report("CLAUSEN", MORVAX7_WARNING,
                               "  Argument magnitude too large for accurate computation.", x);
        return 0.0;
    }
    return R::value(x, [](double v) {
        if (v == 0.0) {
            return 0.0;
        }
        if (v < R::xsmall) {
            return ranges::log_leading(v);
        }
        return R::chebyshev(v);
    });
}

double lobachevsky(double x) {
    using R = ranges::Lobachevsky;
    // Written so that NaN fails the test too, before anything is reduced.
    if (!(std::fabs(x) <= R::xhigh)) {
        detail::failure_report("LOBACHEVSKY", MORVAX7_FATAL,
                               "  Argument magnitude too large.", x);
        return 0.0;
    }
    return R::value(x, [](double xr) {
        if (xr > R::quarter_pi) {
            const double r = R::upper_r(xr);
            if (r == 0.0) {
                return R::upper(0.0);
            }
            if (r < R::xlow3) {
                return R::upper(ranges::log_leading(r));
            }
            return R::upper_chebyshev(xr);
        }
        if (xr < R::xlow1) {
            // x^3/6 would be below the smallest normal double.
            return 0.0;
        }
        if (xr < R::xlow2) {
            return R::lower_leading(xr);
        }
        return R::lower_chebyshev(xr);
    });
}

double arctan_int(double x) {
    using R = ranges::ArctanInt;
    if (std::isnan(x)) {
        return nan;
    }
    return ranges::odd_function(x, [](double t) { return ranges::chebyshev_chain<R>(t); });
}

MORVAX7_DISPATCHED_ARRAY_FORM(clausen)
MORVAX7_DISPATCHED_ARRAY_FORM(lobachevsky)
MORVAX7_DISPATCHED_ARRAY_FORM(arctan_int)

void clausen_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.001953125, 0.03125, -0.125, 0.5, 1.0,
        -1.5, 2.0, 2.5, -3.0, 4.0,
        4.25, -5.0, 5.5, 6.0, 8.0,
        -10.0, 15.0, 20.0, -30.0, 50.0,
    };
    static constexpr double fx_vec[20] = {
        0.014137352886760577, 0.13955467081981282, -0.38495732156574236,
        0.8483118777036792, 1.0139591323607684, -0.9392185927540921,
        0.7271460508632792, 0.4335982032355328, -0.09802620939130142,
        -0.5681439444298698, -0.7096970178444892, 0.9928201325469567,
        -0.9812774747744737, -0.6407826657017233, 0.8602796373323119,
        0.3907164760868021, 0.47574793926539194, 1.0105014481412877,
        0.9633208904436308, -0.6178269948192932,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void lobachevsky_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.001953125, 0.0078125, 0.03125, 0.125, 0.5,
        1.0, 1.5, 2.0, 2.5, 3.0,
        4.0, 5.0, 6.0, 7.0, 10.0,
        15.0, 20.0, 30.0, 50.0, 100.0,
    };
    static constexpr double fx_vec[20] = {
        1.2417639065161393e-09, 7.947334477000109e-08, 5.0867598186208835e-06,
        0.000326030979012072, 0.021380536815408215, 0.18753816902083825,
        0.8305119997188365, 1.8854362426679034, 2.131598898651641,
        2.177112018561343, 2.2921027921896653, 3.9137195028784495,
        4.3513563983836425, 4.420064496847819, 6.565601313362383,
        10.8255046615046, 13.365512855474227, 21.13100268563996,
        34.83823658944912, 69.6570624378374,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

void arctan_int_values(std::int32_t& cursor, double& x, double& fx) {
    static constexpr double x_vec[20] = {
        0.001953125, -0.00390625, 0.0078125, 0.015625, -0.03125,
        0.0625, 0.125, -0.25, 0.5, 1.0,
        1.5, -2.0, 4.0, 8.0, 16.0,
        -20.0, 25.0, 30.0, -50.0, 100.0,
    };
    static constexpr double fx_vec[20] = {
        0.0019531241721588483, -0.003906243377298071, 0.00781244701925765,
        0.015624576181996527, -0.0312466103494854, 0.0624729113350144,
        0.12478419717389654, -0.24830175098230686, 0.4872223582945224,
        0.915965594177219, 1.27496944849438, -1.5760154034463234,
        2.425887841285909, 3.3911633326293, 4.4176450919422185,
        -4.755671374954725, 5.096191215093411, 5.3759175735714875,
        -6.164990478502749, 7.243784301308353,
    };
    detail::next_reference_entry(cursor, x, fx, x_vec, fx_vec);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
