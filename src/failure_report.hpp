#ifndef MORVAX7_FAILURE_REPORT_HPP
#define MORVAX7_FAILURE_REPORT_HPP

namespace morvax7::detail {

enum class Severity { fatal, warning };

// Writes the three-line failure report of a rejected argument to standard
// output: a line holding one blank, "NAME - Fatal error!" (or
// "NAME - Warning!"), and the reason line as given. The caller then returns
// its own fixed value.
void failure_report(const char* name, Severity severity, const char* reason);

}  // namespace morvax7::detail

#endif  // MORVAX7_FAILURE_REPORT_HPP
