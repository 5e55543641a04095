#ifndef MORVAX7_CHEBYSHEV_SERIES_HPP
#define MORVAX7_CHEBYSHEV_SERIES_HPP

#include <cfloat>
#include <cstddef>
#include <cstdint>

// Every function's bits are those of its expressions evaluated in double.
// Arithmetic that keeps wider intermediates (the x87 unit of 32-bit x86,
// where the build asks for SSE2 instead) gives other results, underflows and
// thresholds, so it is refused here.
static_assert(FLT_EVAL_METHOD == 0, "morvax7 needs double arithmetic without excess precision");

namespace morvax7::detail {

#include "chebyshev_recurrences.inc"

// The sum of a truncated Chebyshev series, as documented for the public
// morvax7::cheval (morvax7/chebyshev.hpp), defined inline here so that the
// library's functions, whose highest indices are constants, inline it
// (forced: the sources that also hold the array kernels of every SIMD target
// reach GCC's limit on the growth of a unit by inlining, past which it would
// leave some calls out of line). Only code built with the library's flags
// includes it, so contraction into fused multiply-adds never changes its bits.
[[gnu::always_inline]] inline double cheval(std::int32_t n, const double* a, double t) {
    if (t <= -cheval_switch) {
        return cheval_reinsch_low(n, a, t);
    }
    if (t < cheval_switch) {
        return cheval_clenshaw(n, a, t);
    }
    return cheval_reinsch_high(n, a, t);
}

// A Chebyshev series as a function sums it: its coefficients, all Size of
// them, and the highest index summed. The coefficients past it are kept:
// their size is the estimate of the truncation's error.
template <std::size_t Size>
struct ChebyshevSeries {
    std::int32_t degree;
    double a[Size];
};

}  // namespace morvax7::detail

#endif  // MORVAX7_CHEBYSHEV_SERIES_HPP
