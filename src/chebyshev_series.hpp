#ifndef MORVAX7_CHEBYSHEV_SERIES_HPP
#define MORVAX7_CHEBYSHEV_SERIES_HPP

#include <cfloat>
#include <cstdint>

// Every function's bits are those of its expressions evaluated in double.
// Arithmetic that keeps wider intermediates (the x87 unit of 32-bit x86,
// where the build asks for SSE2 instead) gives other results, underflows and
// thresholds, so it is refused here.
static_assert(FLT_EVAL_METHOD == 0, "morvax7 needs double arithmetic without excess precision");

namespace morvax7::detail {

// The sum of a truncated Chebyshev series, as documented for the public
// morvax7::cheval (morvax7/chebyshev.hpp), defined inline here so that the
// library's functions, whose highest indices are constants, inline it. Only
// code built with the library's flags includes it, so contraction into
// fused multiply-adds never changes its bits.
inline double cheval(std::int32_t n, const double* a, double t) {
    // The double nearest 0.6: t = 0.6 takes the upper recurrence, and its
    // neighbour towards 0 the standard one.
    constexpr double c = 0.6;

    if (t <= -c) {
        // Reinsch near t = -1; t + 1 is exact for -1 <= t <= -0.6.
        const double tt = (t + 1.0) + (t + 1.0);
        double d1 = 0.0;
        double d2 = 0.0;
        double u1 = 0.0;
        for (std::int32_t i = n; i >= 0; --i) {
            d2 = d1;
            const double u2 = u1;
            d1 = tt * u2 + a[i] - d2;
            u1 = d1 - u2;
        }
        return (d1 - d2) * 0.5;
    }
    if (t < c) {
        // Clenshaw.
        const double tt = t + t;
        double u0 = 0.0;
        double u1 = 0.0;
        double u2 = 0.0;
        for (std::int32_t i = n; i >= 0; --i) {
            u2 = u1;
            u1 = u0;
            u0 = tt * u1 + a[i] - u2;
        }
        return (u0 - u2) * 0.5;
    }
    // Reinsch near t = 1 (also reached by a NaN t); t - 1 is exact for
    // 0.6 <= t <= 1.
    const double tt = (t - 1.0) + (t - 1.0);
    double d1 = 0.0;
    double d2 = 0.0;
    double u1 = 0.0;
    for (std::int32_t i = n; i >= 0; --i) {
        d2 = d1;
        const double u2 = u1;
        d1 = tt * u2 + a[i] + d2;
        u1 = d1 + u2;
    }
    return (d1 + d2) * 0.5;
}

}  // namespace morvax7::detail

#endif  // MORVAX7_CHEBYSHEV_SERIES_HPP
