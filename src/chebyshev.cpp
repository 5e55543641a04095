#include "morvax7/chebyshev.hpp"

#include "chebyshev_series.hpp"

namespace morvax7 {

// Out of line, so that callers get the bits of the library's own build
// whatever flags they compile with.
double cheval(std::int32_t n, const double* a, double t) { return detail::cheval(n, a, t); }

}  // namespace morvax7
