#ifndef MORVAX7_CHEBYSHEV_HPP
#define MORVAX7_CHEBYSHEV_HPP

#include <cstdint>

namespace morvax7 {

// cheval: the sum of a truncated Chebyshev series at one point,
//
//   S(n, a, t) = a[0]/2 + a[1]*T1(t) + ... + a[n]*Tn(t),
//
// the first coefficient entering with half its weight. `a` must hold at least
// n + 1 entries (n >= 0); entries above n are never read.
//
// Method: Clenshaw's backward recurrence for -0.6 < t < 0.6; near the ends of
// [-1, 1] Reinsch's modified recurrence in 2(t - 1) (t >= 0.6, and NaN) or
// 2(t + 1) (t <= -0.6), which keeps the rounding error of the sum small where
// the classical recurrence loses accuracy. A point outside [-1, 1] is not
// rejected: the chosen recurrence evaluates the same polynomial there.
// No state, no output, never fails.
double cheval(std::int32_t n, const double* a, double t);

}  // namespace morvax7

#endif  // MORVAX7_CHEBYSHEV_HPP
