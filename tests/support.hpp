#ifndef MORVAX7_TESTS_SUPPORT_HPP
#define MORVAX7_TESTS_SUPPORT_HPP

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "morvax7/function_list.h"

#if MORVAX7_HAVE_HWY
#include "hwy/targets.h"
#endif

namespace morvax7::testing_support {

// Runs body once per SIMD target the machine supports, dispatch restricted
// to that target (once, unrestricted, without Highway).
template <class Body>
void for_each_target(Body body) {
#if MORVAX7_HAVE_HWY
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        SCOPED_TRACE(hwy::TargetName(target));
        hwy::SetSupportedTargetsForTest(target);
        body();
        hwy::SetSupportedTargetsForTest(0);
    }
#else
    body();
#endif
}

// The names of the library's functions, in the list's order: a test that
// keeps its own table of functions compares its names with these, so that a
// function added to the list without a row fails.
inline std::vector<std::string> function_names() {
#define MORVAX7_NAME(name) #name,
    return {MORVAX7_FUNCTIONS(MORVAX7_NAME)};
#undef MORVAX7_NAME
}

// Runs `body` and returns what it wrote to standard output.
template <class Body>
std::string captured_stdout(Body&& body) {
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    std::forward<Body>(body)();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

// The failure report a rejected argument writes, e.g.
// fatal_report("DEBYE1", "  Argument X < 0.").
inline std::string fatal_report(const std::string& name, const std::string& reason) {
    return " \n" + name + " - Fatal error!\n" + reason + "\n";
}
inline std::string warning_report(const std::string& name, const std::string& reason) {
    return " \n" + name + " - Warning!\n" + reason + "\n";
}

// The double n representable steps above (n > 0) or below (n < 0) x.
inline double ulps_away(double x, int n) {
    const double direction = n > 0 ? HUGE_VAL : -HUGE_VAL;
    for (int i = 0; i < std::abs(n); ++i) {
        x = std::nextafter(x, direction);
    }
    return x;
}

// At a threshold both ranges are accurate, so only the bits tell them apart:
// `own` is the value of the expressions of the range that must take x,
// evaluated in IEEE double in the written order (with glibc's maths
// library), `neighbour` that of the range on the other side. A C library
// whose exp, log, sin, cos or pow differs by an ulp moves a result by about
// as much, so the test is that the result is nearer its own range's value.
struct ThresholdCase {
    const char* name;
    double (*f)(double);
    double x;
    double own;
    double neighbour;
};

template <class Cases>
void expect_own_ranges(const Cases& cases) {
    for (const ThresholdCase& c : cases) {
        const double f = c.f(c.x);
        EXPECT_LT(std::fabs(f - c.own), std::fabs(f - c.neighbour))
            << std::setprecision(17) << c.name << "(" << c.x << ") = " << f << ", its range "
            << c.own << ", the neighbouring range " << c.neighbour;
    }
}

// A true value (computed to high precision, e.g. with mpmath) and the error
// the function's documentation allows there: max_rel_error relative, or
// max_abs_error absolute where the value may be near a zero, whichever is
// larger.
struct TrueValue {
    double x;
    double fx;
    double max_rel_error;
    double max_abs_error = 0.0;
};

// Checks f at every case: within the allowed error and with no failure
// report.
template <class Cases>
void expect_true_values(const char* name, double (*f)(double), const Cases& cases) {
    for (const TrueValue& c : cases) {
        double got = 0.0;
        const std::string out = captured_stdout([&] { got = f(c.x); });
        EXPECT_EQ(out, "") << name << "(" << c.x << ")";
        const double bound = std::max(c.max_abs_error, c.max_rel_error * std::fabs(c.fx));
        EXPECT_LE(std::fabs(got - c.fx), bound)
            << name << "(" << c.x << ") = " << got << ", true " << c.fx;
    }
}

// One function's reference table, checked entry by entry: every tabulated
// argument must give the tabulated value within max_rel_error, with no
// failure report. One entry (loose_entry, numbered from 1) may be allowed a
// larger error where the function's documentation says so.
struct ReferenceCase {
    const char* name;
    double (*function)(double);
    void (*values)(std::int32_t& cursor, double& x, double& fx);
    double max_rel_error;
    int loose_entry = 0;
    double loose_max_rel_error = 0.0;
};

inline std::ostream& operator<<(std::ostream& os, const ReferenceCase& c) {
    return os << c.name;
}

class ReferenceTable : public ::testing::TestWithParam<ReferenceCase> {};

// Names instantiated reference-table tests after their function.
struct ReferenceCaseName {
    std::string operator()(const ::testing::TestParamInfo<ReferenceCase>& info) const {
        return info.param.name;
    }
};

}  // namespace morvax7::testing_support

#endif  // MORVAX7_TESTS_SUPPORT_HPP
