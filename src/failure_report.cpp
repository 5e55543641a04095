#include "failure_report.hpp"

#include <cstdio>

namespace morvax7::detail {

void failure_report(const char* name, Severity severity, const char* reason) {
    const char* kind = severity == Severity::fatal ? "Fatal error!" : "Warning!";
    std::printf(" \n%s - %s\n%s\n", name, kind, reason);
}

}  // namespace morvax7::detail
