// Accuracy over each function's whole domain, against true values computed
// to 40 digits (tests/data/NAME.csv, written by tools/accuracy/generate.py).
// Per function and range of its algorithm, the largest error in units in
// the last place must stay within the bound recorded below: the measured
// figure with a small margin, so any loss of accuracy fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

struct Bound {
    const char* function;
    const char* range;
    double max_ulp;
};

// Largest error in ulp per function and range. Errors are in units in the
// last place of the true value, or of the function's envelope in ranges
// where it oscillates through zero. Rewritten from the measurements by
// tools/accuracy/report.py --update-bounds.
constexpr Bound bounds[] = {
    // begin bounds
    {"debye1", "maclaurin", 1.8},
    {"debye1", "chebyshev", 7.3},
    {"debye1", "tail series", 9.5},
    {"debye1", "first tail term", 2.1},
    {"debye1", "limit", 2.0},
    {"debye2", "maclaurin", 1.5},
    {"debye2", "chebyshev", 13.0},
    {"debye2", "tail series", 420.0},
    {"debye2", "first tail term", 2.5},
    {"debye2", "limit", 1.8},
    {"debye3", "maclaurin", 1.7},
    {"debye3", "chebyshev", 13.0},
    {"debye3", "tail series", 1300.0},
    {"debye3", "first tail term", 3.0},
    {"debye3", "limit", 2.4},
    {"debye4", "maclaurin", 1.6},
    {"debye4", "chebyshev", 13.0},
    {"debye4", "tail series", 4400.0},
    {"debye4", "first tail term", 2.9},
    {"debye4", "limit", 5.2},
    {"struve_h0", "leading term", 2.1},
    {"struve_h0", "series", 18.0},
    {"struve_h0", "asymptotic", 300000.0},
    {"struve_h0", "asymptotic above 1e6", 2000000000000000.0},
    {"struve_h1", "leading term", 2.9},
    {"struve_h1", "series", 17.0},
    {"struve_h1", "asymptotic", 380.0},
    {"struve_h1", "asymptotic above 1e6", 41000000.0},
    {"synch1", "leading terms", 120.0},
    {"synch1", "leading terms near xlow", 4.7},
    {"synch1", "series", 6200.0},
    {"synch1", "exponential", 660.0},
    {"synch2", "leading term", 120.0},
    {"synch2", "leading term near xlow", 6.5},
    {"synch2", "series below 2.98e-8", 14.0},
    {"synch2", "series", 5100.0},
    {"synch2", "exponential", 660.0},
    // end bounds
};

struct Function {
    const char* name;
    double (*f)(double);
};

#define MORVAX7_FUNCTION_ENTRY(name) Function{#name, name},
const Function functions[] = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)};
#undef MORVAX7_FUNCTION_ENTRY

struct Point {
    double x;
    long double value;
    std::string range;
    long double scale;  // the magnitude errors are measured against
};

std::string data_path(const std::string& name) {
    return std::string(MORVAX7_DATA_DIR) + "/" + name + ".csv";
}

std::vector<Point> read_points(const std::string& name) {
    std::ifstream in(data_path(name));
    std::vector<Point> points;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string x, value, range, scale;
        std::getline(fields, x, ',');
        std::getline(fields, value, ',');
        std::getline(fields, range, ',');
        std::getline(fields, scale, ',');
        const long double v = std::strtold(value.c_str(), nullptr);
        points.push_back({std::strtod(x.c_str(), nullptr), v, range,
                          scale.empty() ? std::fabs(v) : std::strtold(scale.c_str(), nullptr)});
    }
    return points;
}

// One unit in the last place of a double of magnitude s.
long double ulp(long double s) {
    const double d = static_cast<double>(s);
    if (d < 2.2250738585072014e-308) {
        return std::ldexp(1.0L, -1074);
    }
    int exponent = 0;
    std::frexp(d, &exponent);
    return std::ldexp(1.0L, exponent - 53);
}

std::ostream& operator<<(std::ostream& os, const Function& fn) { return os << fn.name; }

class Accuracy : public ::testing::TestWithParam<Function> {};

TEST_P(Accuracy, WithinRecordedBoundsInEveryRange) {
    const Function& fn = GetParam();
    if (!std::ifstream(data_path(fn.name))) {
        GTEST_SKIP() << "no accuracy data for " << fn.name << " yet";
    }
    const std::vector<Point> points = read_points(fn.name);
    ASSERT_FALSE(points.empty()) << "no data for " << fn.name;

    std::map<std::string, double> worst;
    std::map<std::string, double> worst_x;
    const std::string output = captured_stdout([&] {
        for (const Point& p : points) {
            const long double f = fn.f(p.x);
            const double error = static_cast<double>(std::fabs(f - p.value) / ulp(p.scale));
            auto [it, inserted] = worst.emplace(p.range, error);
            if (inserted || !(error <= it->second)) {
                it->second = error;
                worst_x[p.range] = p.x;
            }
        }
    });
    EXPECT_EQ(output, "") << "an argument inside the domain was reported";

    for (const Bound& b : bounds) {
        if (fn.name != std::string(b.function)) {
            continue;
        }
        const auto it = worst.find(b.range);
        ASSERT_NE(it, worst.end()) << fn.name << ": no data in range " << b.range;
        EXPECT_LE(it->second, b.max_ulp) << fn.name << ", " << b.range << ": worst at x = "
                                          << worst_x[b.range];
        worst.erase(it);
    }
    for (const auto& [range, error] : worst) {
        ADD_FAILURE() << fn.name << ": no bound for range " << range << " (measured " << error
                      << " ulp)";
    }
}

INSTANTIATE_TEST_SUITE_P(AllFunctions, Accuracy, ::testing::ValuesIn(functions),
                         [](const ::testing::TestParamInfo<Function>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace morvax7::testing_support
