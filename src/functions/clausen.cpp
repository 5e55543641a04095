// Clausen's integral Cl2, Lobachevsky's function L and the inverse tangent
// integral Ti2.
//
// Each range is a template over its arithmetic (double for the scalar
// functions, Lanes for the array kernels) in the structs Clausen,
// Lobachevsky and ArctanInt below; the methods after them order the ranges.
// Cl2 and L reduce their argument by multiples of pi before the pieces.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "functions/clausen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "method-inl.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "functions/clausen_data.hpp"
#include "morvax7/clausen.hpp"
#include "reference_table.hpp"

MORVAX7_TARGET_BEGIN

// v*(1 - ln v), the leading terms of Cl2(v) and of -(integral from 0 to v
// of ln sin w dw) for small v > 0.
template <class T>
inline T log_leading(T v) {
    return v * (1.0 - lane_log(v));
}

// v*(S(t) - ln v), S the Chebyshev series s at t: the same two functions
// with their logarithmic singularity carried explicitly.
template <std::size_t N, class T>
inline T log_series(const detail::ChebyshevSeries<N>& s, T t, T v) {
    return v * (cheval(s, t) - lane_log(v));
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
    // Cl2(x) from r = Cl2(v), v reduced.
    template <class T>
    static T value(const ClausenReduced<T>& reduced, T r) {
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
        return log_series(aclaus, chebyshev_t(v), v);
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

    // An argument reduced to 0 <= v <= pi/2 (within the rounding):
    // v = |x| - n*pi, reflected to pi - v where that was above pi/2.
    template <class T, class M>
    struct Reduced {
        T v;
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
    // L(x) from lob = L(v), v reduced.
    template <class T, class R>
    static T value(T x, const R& reduced, T lob) {
        const T& n = reduced.n;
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
        return cheval(arlob1, chebyshev_t(xr)) * cube(xr);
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
        return upper(log_series(arlob2, chebyshev_t(r), r));
    }
};

// Ti2: its constants and its ranges, on t = |x|.
struct ArctanInt {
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
        return t * cheval(atnina, chebyshev_t(t));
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
        return limit(t) + cheval(atnina, asymptotic_t(t)) / t;
    }
};

// Ti2 is odd; the limit form holds beyond xhigh.
constexpr auto arctan_int_method = method<Symmetry::odd>(
    "ARCTAN_INT", nan_first(std::numeric_limits<double>::quiet_NaN()), rejections(),
    chain_pieces<ArctanInt>(series(atnina), series(atnina)),
    otherwise("limit", [](auto t) { return ArctanInt::limit(t); }));

constexpr double inf = std::numeric_limits<double>::infinity();

// Cl2 on v reduced to [0, pi]; beyond xhigh (just above 2^52) neighbouring
// doubles are a whole unit apart, and the reduced argument would carry no
// accuracy.
constexpr const char* clausen_too_large =
    "  Argument magnitude too large for accurate computation.";
constexpr auto clausen_method = reduced_method(
    "CLAUSEN", nan_in_order,
    rejections(reject(above_or_nan(Clausen::xhigh), MORVAX7_WARNING, clausen_too_large, 0.0),
               reject(below(-Clausen::xhigh), MORVAX7_WARNING, clausen_too_large, 0.0)),
    reduction("v = |x| mod 2 pi, then 2 pi - v where above pi, with the sign of the result",
              [](auto x) { return Clausen::reduce(x); },
              [](auto, const auto& s, auto r) { return Clausen::value(s, r); }),
    pieces(piece("zero", upto(0.0), [](auto) { return 0.0; }, no_series(), left_to_scalar()),
           piece("leading terms", below(Clausen::xsmall), [](auto v) { return log_leading(v); },
                 no_series()),
           piece("Chebyshev series", upto(inf), [](auto v) { return Clausen::chebyshev(v); },
                 series(aclaus),
                 by_recurrence([](auto v) { return Clausen::chebyshev_t(v); }))),
    nothing_beyond());

// L on v reduced to [0, pi/2]: the lower quarter v <= pi/4 in v, the upper
// in r = pi/2 - v (whose tests cannot hold in the lower quarter).
constexpr const char* lobachevsky_too_large = "  Argument magnitude too large.";
constexpr auto lobachevsky_upper_r = [](auto v) { return Lobachevsky::upper_r(v); };
constexpr auto lobachevsky_method = reduced_method(
    "LOBACHEVSKY", nan_in_order,
    rejections(
        reject(above_or_nan(Lobachevsky::xhigh), MORVAX7_FATAL, lobachevsky_too_large, 0.0),
        reject(below(-Lobachevsky::xhigh), MORVAX7_FATAL, lobachevsky_too_large, 0.0)),
    reduction("v = |x| mod pi, then pi - v where above pi/2; L(x + n pi) = L(x) + n pi ln 2, odd",
              [](auto x) { return Lobachevsky::reduce(x); },
              [](auto x, const auto& s, auto lob) { return Lobachevsky::value(x, s, lob); }),
    pieces(
        // v^3/6 would be below the smallest normal double.
        piece("underflow", below(Lobachevsky::xlow1), [](auto) { return 0.0; }, no_series(),
              left_to_scalar()),
        piece("lower quarter, leading term", below(Lobachevsky::xlow2),
              [](auto v) { return Lobachevsky::lower_leading(v); }, no_series()),
        piece("lower quarter, Chebyshev series", upto(Lobachevsky::quarter_pi),
              [](auto v) { return Lobachevsky::lower_chebyshev(v); }, series(arlob1),
              by_recurrence([](auto v) { return Lobachevsky::chebyshev_t(v); })),
        piece("upper quarter, r = 0", of("pi/2 - v", lobachevsky_upper_r, upto(0.0)),
              [](auto) { return Lobachevsky::upper(0.0); }, no_series(), left_to_scalar()),
        piece("upper quarter, leading terms", of("pi/2 - v", lobachevsky_upper_r,
                                                 below(Lobachevsky::xlow3)),
              [](auto v) { return Lobachevsky::upper(log_leading(Lobachevsky::upper_r(v))); },
              no_series(), left_to_scalar()),
        piece("upper quarter, Chebyshev series", upto(inf),
              [](auto v) { return Lobachevsky::upper_chebyshev(v); }, series(arlob2),
              by_recurrence(
                  [](auto v) { return Lobachevsky::chebyshev_t(Lobachevsky::upper_r(v)); }))),
    nothing_beyond());

#if MORVAX7_HAVE_HWY
MORVAX7_METHOD_KERNEL(clausen)
MORVAX7_METHOD_KERNEL(lobachevsky)
MORVAX7_METHOD_KERNEL(arctan_int)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {

MORVAX7_METHOD_FUNCTION(clausen)
MORVAX7_METHOD_FUNCTION(lobachevsky)
MORVAX7_METHOD_FUNCTION(arctan_int)

void clausen_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, clausen_x, clausen_fx);
}

void lobachevsky_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, lobachevsky_x, lobachevsky_fx);
}

void arctan_int_values(std::int32_t& cursor, double& x, double& fx) {
    detail::next_reference_entry(cursor, x, fx, arctan_int_x, arctan_int_fx);
}

}  // namespace morvax7
#endif  // MORVAX7_ONCE
