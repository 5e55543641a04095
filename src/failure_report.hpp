#ifndef MORVAX7_FAILURE_REPORT_HPP
#define MORVAX7_FAILURE_REPORT_HPP

#include "morvax7/failure.h"

namespace morvax7::detail {

// Passes the failure of a rejected argument x to the handler in force (the
// calling thread's own, else the process default, else the three-line
// printer); name and reason must be static strings. The caller then returns
// its own fixed value. Kept out of line and cold: it is reached only on the
// failure path.
[[gnu::cold]] void failure_report(const char* name, morvax7_severity severity, const char* reason,
                                  double x);

}  // namespace morvax7::detail

#endif  // MORVAX7_FAILURE_REPORT_HPP
