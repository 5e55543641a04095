// Clausen's integral Cl2, Lobachevsky's function L and the inverse tangent
// integral Ti2.
#include <cmath>
#include <cstdint>
#include <limits>

#include "array_targets.hpp"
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

double clausen(double x) {
    constexpr double xhigh = 4503600000000000.0;
    constexpr double twopi = 6.283185307179586;
    constexpr double twopia = 6.28125;
    constexpr double twopib = 0.001935307179586477;
    constexpr double xsmall = 2.3406689e-08;

    // Written so that NaN fails the test too. Near xhigh (just above 2^52)
    // neighbouring doubles are a whole unit apart, and the reduced argument
    // would carry no accuracy.
    if (!(std::fabs(x) <= xhigh)) {
        detail::failure_report("CLAUSEN", MORVAX7_WARNING,
                               "  Argument magnitude too large for accurate computation.", x);
        return 0.0;
    }
    bool negate = x < 0.0;
    double v = negate ? -x : x;
    if (v > twopi) {
        // 2*pi split into an 8-bit leading part, whose multiples by n are
        // exact up to n = 2^45, and a small remainder.
        const double n = std::trunc(v / twopi);
        v = (v - n * twopia) - n * twopib;
    }
    if (v > 3.141592653589793) {
        // Cl2(2*pi - v) = -Cl2(v).
        v = (twopia - v) + twopib;
        negate = !negate;
    }
    // twopia + twopib exceeds twopi by 2.4e-16 and v/twopi can round up to the
    // next whole number, so at and next to a multiple of 2*pi (and, from the
    // rounding of the reduction itself, for some arguments above 1e14) v
    // comes out a little below zero. Cl2 is odd: reflect rather than take the
    // logarithm of a negative number.
    if (v < 0.0) {
        v = -v;
        negate = !negate;
    }
    double r;
    if (v == 0.0) {
        r = 0.0;
    } else if (v < xsmall) {
        // Cl2(v) = v*(1 - ln v) + O(v^3): the cubic term is below the rounding.
        r = v * (1.0 - std::log(v));
    } else {
        // t = 2*v^2/pi^2 - 1, kept at most 1 where v rounds to just above pi.
        double tt = (v * v) * 0.10132118364233778 - 0.5;
        tt = tt + tt;
        const double t = tt <= 1.0 ? tt : 1.0;
        r = v * (detail::cheval(13, aclaus, t) - std::log(v));
    }
    return negate ? -r : r;
}

double lobachevsky(double x) {
    constexpr double xhigh = 4503599600000000.0;
    constexpr double pi11 = 201.0;
    constexpr double pi12 = 64.0;
    constexpr double pi2 = 0.0009676535897932385;
    constexpr double piby22 = 0.00048382679489661926;
    constexpr double tcon = 3.242277876554809;
    constexpr double lobpia = 1115.0;
    constexpr double lobpib = 512.0;
    constexpr double lobpi2 = -0.0001482846963978695;
    constexpr double lbpb22 = -7.414234819893476e-05;
    constexpr double xlow1 = 5.11091385e-103;
    constexpr double xlow2 = 4.71216091e-08;
    constexpr double xlow3 = 6.32202727e-08;

    const bool negate = x < 0.0;
    double xr = std::fabs(x);
    // Written so that NaN fails the test too, before anything is converted
    // to an integer.
    if (!(xr <= xhigh)) {
        detail::failure_report("LOBACHEVSKY", MORVAX7_FATAL,
                               "  Argument magnitude too large.", x);
        return 0.0;
    }
    // pi split into an 8-bit leading part pi1 = 201/64 and a small remainder.
    const double pi1 = (1.0 / pi12) * pi11;
    const double pi = pi1 + pi2;

    // L(x + n*pi) = L(x) + n*pi*ln 2. The count reaches 1.43e15 at xhigh,
    // beyond a 32-bit integer; xr is finite and below xhigh here.
    const double q = (1.0 / pi) * xr;
    const auto npi = static_cast<std::int64_t>(q);
    const auto xnpi = static_cast<double>(npi);
    xr = (xr - xnpi * pi1) - xnpi * pi2;

    // L(pi - x) = pi*ln 2 - L(x).
    const bool reflected = xr > pi * 0.5;
    if (reflected) {
        xr = pi2 + (pi1 - xr);
    }
    double lob;
    if (xr > pi * 0.25) {
        // Upper quarter: L(x) = (pi/2)*ln 2 - g(r), r = pi/2 - x, where
        // g(r) = -(integral from 0 to r of ln(sin w) dw) has a logarithmic
        // singularity at r = 0 that the series leaves out.
        const double r = (pi1 * 0.5 - xr) + piby22;
        double g;
        if (r == 0.0) {
            g = 0.0;
        } else if (r < xlow3) {
            g = r * (1.0 - std::log(r));
        } else {
            const double t = (r * tcon) * r - 1.0;
            g = r * (detail::cheval(9, arlob2, t) - std::log(r));
        }
        lob = (lobpia / (lobpib + lobpib) - g) + lbpb22;
    } else if (xr < xlow1) {
        // x^3/6 would be below the smallest normal double.
        lob = 0.0;
    } else {
        const double x3 = (xr * xr) * xr;
        if (xr < xlow2) {
            lob = x3 * 0.16666666666666666;
        } else {
            const double t = (xr * tcon) * xr - 1.0;
            lob = detail::cheval(13, arlob1, t) * x3;
        }
    }
    // pi*ln 2 split into an 11-bit leading part lpi = 1115/512 and a small
    // remainder, added smallest first.
    const double lpi = lobpia / lobpib;
    if (reflected) {
        lob = (lpi - lob) + lobpi2;
    }
    if (npi > 0) {
        lob = (lob + xnpi * lobpi2) + lpi * xnpi;
    }
    return negate ? -lob : lob;
}

double arctan_int(double x) {
    if (std::isnan(x)) {
        return nan;
    }
    const bool negate = x < 0.0;
    const double t = negate ? -x : x;
    double r;
    if (t < 7.4505806e-09) {
        // Ti2(t) = t - t^3/9 + ...: the cubic term is below the rounding.
        r = t;
    } else if (t <= 1.0) {
        double u = t * t - 0.5;
        u = u + u;
        r = t * detail::cheval(19, atnina, u);
    } else if (t > 4503600000000000.0) {
        // Ti2(1/t) < 1/t is below the rounding of (pi/2)*ln t.
        r = std::log(t) * 1.5707963267948966;
    } else {
        // Ti2(t) = (pi/2)*ln t + Ti2(1/t), the series at 1/t.
        double u = 1.0 / (t * t) - 0.5;
        u = u + u;
        r = std::log(t) * 1.5707963267948966 + detail::cheval(19, atnina, u) / t;
    }
    return negate ? -r : r;
}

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

// Array forms, element by element.
MORVAX7_ELEMENTWISE_ARRAY_FORM(clausen)
MORVAX7_ELEMENTWISE_ARRAY_FORM(lobachevsky)
MORVAX7_ELEMENTWISE_ARRAY_FORM(arctan_int)

}  // namespace morvax7
