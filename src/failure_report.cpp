#include "failure_report.hpp"

#include <cstdio>

namespace morvax7::detail {

void failure_report(const char* name, Severity severity, const char* reason) {
    const char* kind = severity == Severity::fatal ? "Fatal error!" : "Warning!";
    // Held across the three lines, so that the report of one thread is never
    // interleaved with another thread's output.
    flockfile(stdout);
    std::fputs(" \n", stdout);
    std::fprintf(stdout, "%s - %s\n", name, kind);
    std::fprintf(stdout, "%s\n", reason);
    funlockfile(stdout);
}

}  // namespace morvax7::detail
