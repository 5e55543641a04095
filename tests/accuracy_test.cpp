// Accuracy over each function's whole domain, against true values computed
// to 40 digits (tests/data/NAME.csv, written by tools/accuracy/generate.py),
// at a spread of arguments over every range and at the worst points a search
// found (tools/accuracy/search.py). Per function and range of its algorithm,
// the largest error in units in the last place must stay within the bound
// recorded below: the largest error found with a small margin, so any loss
// of accuracy fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "accuracy_data.hpp"
#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

// One row of the table below. The test joins rows to a function by name and to the data by range
// label, both as exact strings, so a label changed on one side has to change on the other. Each
// pair of function and range may occur only once, because the test uses up a range's measured
// error when it checks the row.
struct Bound {
    const char* function;
    // The text of the third field of the data lines. read_points splits at commas, so a label
    // cannot contain one.
    const char* range;
    // Inclusive limit, relative to the point's scale. One ulp is between 2^-53 and 2^-52 of the
    // scale, so 3.5e15 still admits an error of roughly 0.39 to 0.78 of it, while 0.5 is what
    // correct rounding gives.
    double max_ulp;
};

// Largest error in ulp per function and range. Errors are in units in the
// last place of the true value, or of the function's envelope in ranges
// where it oscillates through zero. Rewritten from the largest errors found
// by tools/accuracy/report.py --update-bounds.
constexpr Bound bounds[] = {
    // begin bounds
    {"abram0", "zero", 0.85},
    {"abram0", "leading terms", 3.2},
    {"abram0", "chebyshev", 150.0},
    {"abram0", "asymptotic x <= 50", 81.0},
    {"abram0", "asymptotic 50..1000", 700.0},
    {"abram0", "asymptotic x > 1000", 3600.0},
    {"abram0", "+inf", 0.5},
    {"abram1", "zero", 0.5},
    {"abram1", "value at 0", 2.3},
    {"abram1", "leading terms", 2.3},
    {"abram1", "chebyshev", 96.0},
    {"abram1", "asymptotic x <= 50", 79.0},
    {"abram1", "asymptotic 50..1000", 730.0},
    {"abram1", "asymptotic x > 1000", 3300.0},
    {"abram1", "+inf", 0.5},
    {"abram2", "zero", 0.85},
    {"abram2", "value at 0", 2.9},
    {"abram2", "leading terms", 2.5},
    {"abram2", "chebyshev", 71.0},
    {"abram2", "asymptotic x <= 50", 76.0},
    {"abram2", "asymptotic 50..1000", 740.0},
    {"abram2", "asymptotic x > 1000", 3400.0},
    {"abram2", "+inf", 0.5},
    {"airy_ai_int", "asymptotic x < -1e8", 53000000.0},
    {"airy_ai_int", "asymptotic -1e8..-1e6", 940000.0},
    {"airy_ai_int", "asymptotic -1e6..-1e4", 34000.0},
    {"airy_ai_int", "asymptotic -1e4..-100", 990.0},
    {"airy_ai_int", "asymptotic -100..-8", 37.0},
    {"airy_ai_int", "chebyshev x < 0", 4.5},
    {"airy_ai_int", "leading term x < 0", 2.1},
    {"airy_ai_int", "leading term x >= 0", 1.6},
    {"airy_ai_int", "chebyshev x > 0", 4.8},
    {"airy_ai_int", "tail", 1.4},
    {"airy_ai_int", "limit", 0.84},
    {"airy_bi_int", "asymptotic x < -1e8", 3500000000000000.0},
    {"airy_bi_int", "asymptotic -1e8..-1e6", 920000000000.0},
    {"airy_bi_int", "asymptotic -1e6..-1e4", 1100000000.0},
    {"airy_bi_int", "asymptotic -1e4..-100", 1200000.0},
    {"airy_bi_int", "asymptotic -100..-7", 1200.0},
    {"airy_bi_int", "chebyshev x < 0", 27.0},
    {"airy_bi_int", "leading term x < 0", 1.8},
    {"airy_bi_int", "leading term x >= 0", 2.4},
    {"airy_bi_int", "chebyshev x > 0", 16.0},
    {"airy_bi_int", "exponential", 2100.0},
    {"airy_gi", "leading terms x < -1e8", 6700000000000000.0},
    {"airy_gi", "leading terms -1e8..-2097152", 1200000000000.0},
    {"airy_gi", "amplitude series -2097152..-1e4", 3700000000.0},
    {"airy_gi", "amplitude series -1e4..-100", 1600000.0},
    {"airy_gi", "amplitude series -100..-8", 1400.0},
    {"airy_gi", "chebyshev x < 0", 5.1},
    {"airy_gi", "value at zero x < 0", 2.1},
    {"airy_gi", "value at zero x >= 0", 1.4},
    {"airy_gi", "chebyshev x > 0", 5.6},
    {"airy_gi", "1/x series", 5.0},
    {"airy_gi", "leading term", 2.2},
    {"airy_hi", "leading term", 3.1},
    {"airy_hi", "1/x series", 3.8},
    {"airy_hi", "chebyshev x < 0", 6.0},
    {"airy_hi", "value at zero x < 0", 2.1},
    {"airy_hi", "exponential", 2300.0},
    {"airy_hi", "chebyshev x > 0", 15.0},
    {"airy_hi", "value at zero x >= 0", 1.4},
    {"arctan_int", "leading term", 0.56},
    {"arctan_int", "chebyshev", 2.5},
    {"arctan_int", "inverse series", 2.6},
    {"arctan_int", "logarithm", 2.1},
    {"bessel_i0_int", "leading term", 2.3},
    {"bessel_i0_int", "chebyshev v <= 8", 20.0},
    {"bessel_i0_int", "chebyshev 8 < v <= 18", 140.0},
    {"bessel_i0_int", "exponential v <= 100", 200.0},
    {"bessel_i0_int", "exponential 100 < v <= ln(max)", 1500.0},
    {"bessel_i0_int", "exponential beyond ln(max)", 1500.0},
    {"bessel_j0_int", "leading term", 1.2},
    {"bessel_j0_int", "chebyshev", 8.7},
    {"bessel_j0_int", "asymptotic 16..1e3", 14.0},
    {"bessel_j0_int", "asymptotic 1e3..1e6", 430.0},
    {"bessel_j0_int", "asymptotic 1e6..1e9", 13000.0},
    {"bessel_j0_int", "asymptotic 1e9..1e12", 95000.0},
    {"bessel_j0_int", "asymptotic 1e12..2^53", 36000000.0},
    {"bessel_j0_int", "asymptotic beyond 2^53", 64000000.0},
    {"bessel_k0_int", "zero", 0.5},
    {"bessel_k0_int", "leading terms", 2.5},
    {"bessel_k0_int", "series x <= 4", 50.0},
    {"bessel_k0_int", "series 4 < x <= 6", 260.0},
    {"bessel_k0_int", "tail", 1.3},
    {"bessel_k0_int", "limit", 0.78},
    {"bessel_k0_int", "+inf", 0.78},
    {"bessel_y0_int", "zero", 0.5},
    {"bessel_y0_int", "leading terms (subnormal x)", 410.0},
    {"bessel_y0_int", "leading terms", 3.6},
    {"bessel_y0_int", "chebyshev", 78.0},
    {"bessel_y0_int", "asymptotic 16..1e3", 310.0},
    {"bessel_y0_int", "asymptotic 1e3..1e6", 310000.0},
    {"bessel_y0_int", "asymptotic 1e6..1e9", 380000000.0},
    {"bessel_y0_int", "asymptotic 1e9..1e12", 23000000000.0},
    {"bessel_y0_int", "asymptotic 1e12..2^53", 2200000000000000.0},
    {"bessel_y0_int", "asymptotic beyond 2^53", 4300000000000000.0},
    {"clausen", "leading terms", 1.8},
    {"clausen", "chebyshev", 6.1},
    {"clausen", "chebyshev to the zero at pi", 6.5},
    {"clausen", "reflected", 7.2},
    {"clausen", "reduced", 49.0},
    {"clausen", "just above 2k*pi", 44.0},
    {"clausen", "just below 2k*pi", 74.0},
    {"clausen", "large argument", 260000000000.0},
    {"clausen", "inexact reduction", 3900000000000000.0},
    {"debye1", "maclaurin", 1.9},
    {"debye1", "chebyshev", 7.8},
    {"debye1", "tail series", 73.0},
    {"debye1", "first tail term", 2.3},
    {"debye1", "limit", 2.3},
    {"debye2", "maclaurin", 1.5},
    {"debye2", "chebyshev", 17.0},
    {"debye2", "tail series", 870.0},
    {"debye2", "first tail term", 3.0},
    {"debye2", "limit", 2.2},
    {"debye3", "maclaurin", 1.7},
    {"debye3", "chebyshev", 19.0},
    {"debye3", "tail series", 3100.0},
    {"debye3", "first tail term", 3.5},
    {"debye3", "limit", 3.4},
    {"debye4", "maclaurin", 1.7},
    {"debye4", "chebyshev", 18.0},
    {"debye4", "tail series", 9300.0},
    {"debye4", "first tail term", 4.1},
    {"debye4", "limit", 5.6},
    {"exp3_int", "leading term", 1.5},
    {"exp3_int", "chebyshev", 4.1},
    {"exp3_int", "asymptotic", 1.5},
    {"exp3_int", "limit", 1.0},
    {"exp3_int", "+inf", 0.97},
    {"goodwin", "leading terms", 1.3},
    {"goodwin", "chebyshev", 4.3},
    {"goodwin", "asymptotic", 2.9},
    {"goodwin", "leading term", 1.6},
    {"goodwin", "+inf", 0.5},
    {"i0ml0", "leading term", 1.2},
    {"i0ml0", "series", 14.0},
    {"i0ml0", "asymptotic series", 5.6},
    {"i0ml0", "limit", 1.6},
    {"i1ml1", "leading term", 1.4},
    {"i1ml1", "series", 9.0},
    {"i1ml1", "asymptotic series", 2.5},
    {"i1ml1", "limit", 0.86},
    {"lobachevsky", "leading term", 4.2},
    {"lobachevsky", "lower quarter", 4.2},
    {"lobachevsky", "upper quarter", 35.0},
    {"lobachevsky", "next to pi/2", 1.1},
    {"lobachevsky", "reflected next to pi/2", 18.0},
    {"lobachevsky", "reflected", 8.7},
    {"lobachevsky", "reduced", 17.0},
    {"lobachevsky", "large argument", 1.5},
    {"lobachevsky", "inexact reduction", 6.4},
    {"stromgen", "leading term", 5.1},
    {"stromgen", "chebyshev", 5.7},
    {"stromgen", "tail sum", 300.0},
    {"stromgen", "one tail term", 1.2},
    {"stromgen", "limit", 0.67},
    {"stromgen", "far limit", 0.67},
    {"stromgen", "+inf", 0.67},
    {"struve_h0", "leading term", 2.1},
    {"struve_h0", "series", 22.0},
    {"struve_h0", "asymptotic 11..1e3", 310.0},
    {"struve_h0", "asymptotic 1e3..1e6", 310000.0},
    {"struve_h0", "asymptotic above 1e6", 2200000000000000.0},
    {"struve_h1", "leading term", 3.4},
    {"struve_h1", "series", 23.0},
    {"struve_h1", "asymptotic 9..1e3", 13.0},
    {"struve_h1", "asymptotic 1e3..1e6", 400.0},
    {"struve_h1", "asymptotic above 1e6", 42000000.0},
    {"struve_l0", "leading term", 2.4},
    {"struve_l0", "series", 67.0},
    {"struve_l0", "I - (I - L)", 570.0},
    {"struve_l1", "leading term", 2.7},
    {"struve_l1", "series", 470.0},
    {"struve_l1", "I - (I - L)", 570.0},
    {"synch1", "leading terms", 140.0},
    {"synch1", "leading terms near xlow", 5.4},
    {"synch1", "series", 12000.0},
    {"synch1", "exponential", 790.0},
    {"synch2", "leading term", 140.0},
    {"synch2", "leading term near xlow", 7.3},
    {"synch2", "series below 2.98e-8", 15.0},
    {"synch2", "series", 9000.0},
    {"synch2", "exponential", 790.0},
    {"tran02", "leading term", 0.73},
    {"tran02", "chebyshev", 3.0},
    {"tran02", "tail sum", 1.4},
    {"tran02", "one tail term", 1.2},
    {"tran02", "limit", 0.64},
    {"tran02", "far limit", 0.64},
    {"tran02", "+inf", 0.64},
    {"tran03", "leading term", 1.4},
    {"tran03", "chebyshev", 3.3},
    {"tran03", "tail sum", 4.1},
    {"tran03", "one tail term", 1.2},
    {"tran03", "limit", 0.8},
    {"tran03", "far limit", 0.68},
    {"tran03", "+inf", 0.68},
    {"tran04", "leading term", 1.8},
    {"tran04", "chebyshev", 4.2},
    {"tran04", "tail sum", 8.6},
    {"tran04", "one tail term", 1.4},
    {"tran04", "limit", 0.83},
    {"tran04", "far limit", 0.83},
    {"tran04", "+inf", 0.83},
    {"tran05", "leading term", 1.5},
    {"tran05", "chebyshev", 3.8},
    {"tran05", "tail sum", 45.0},
    {"tran05", "one tail term", 1.3},
    {"tran05", "limit", 0.79},
    {"tran05", "far limit", 0.79},
    {"tran05", "+inf", 0.79},
    {"tran06", "leading term", 2.1},
    {"tran06", "chebyshev", 4.1},
    {"tran06", "tail sum", 110.0},
    {"tran06", "one tail term", 1.5},
    {"tran06", "limit", 0.92},
    {"tran06", "far limit", 0.92},
    {"tran06", "+inf", 0.92},
    {"tran07", "leading term", 2.0},
    {"tran07", "chebyshev", 4.4},
    {"tran07", "tail sum", 250.0},
    {"tran07", "one tail term", 1.5},
    {"tran07", "limit", 0.92},
    {"tran07", "far limit", 0.92},
    {"tran07", "+inf", 0.92},
    {"tran08", "leading term", 2.0},
    {"tran08", "chebyshev", 4.1},
    {"tran08", "tail sum", 810.0},
    {"tran08", "one tail term", 1.4},
    {"tran08", "limit", 0.82},
    {"tran08", "far limit", 0.82},
    {"tran08", "+inf", 0.82},
    {"tran09", "leading term", 5.7},
    {"tran09", "chebyshev", 7.1},
    {"tran09", "tail sum", 3300.0},
    {"tran09", "one tail term", 1.5},
    {"tran09", "limit", 0.92},
    {"tran09", "far limit", 0.92},
    {"tran09", "+inf", 0.92},
    // end bounds
};

// The parameter of one test instance. The name does three jobs: it is the stem of the data file,
// the key into bounds and the last part of the test's name.
struct Function {
    const char* name;
    double (*f)(double);
};

// Text and pointer come from the same token, so they cannot disagree: abram0 becomes
// Function{"abram0", abram0}, and the trailing comma lets the entries follow one another in the
// braces below.
#define MORVAX7_FUNCTION_ENTRY(name) Function{#name, name},
// A function that joins the list is tested without a change here, but it passes only once it has a
// data file and a bound for every range label in that file.
const Function functions[] = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)};
#undef MORVAX7_FUNCTION_ENTRY

// One unit in the last place of a double of magnitude s.
long double ulp(long double s) {
    // The spacing wanted is that of double, whatever the width of long double. The conversion can
    // round up to a power of two: a value just under 1 may become 1.0 and get the unit 2^-52
    // instead of 2^-53. s has to be a finite magnitude, since frexp leaves the exponent of an
    // infinity unspecified.
    const double d = static_cast<double>(s);
    // Below the smallest normal double the spacing no longer shrinks. Zero comes here too, so the
    // caller's division by the result is never a division by zero.
    if (d < 2.2250738585072014e-308) {
        return std::ldexp(1.0L, -1074);
    }
    int exponent = 0;
    // frexp writes d as m 2^exponent with m in [1/2, 1), one more than the usual exponent, hence
    // 53 and not 52: 1.0 is 0.5 * 2^1 and gives 2^-52. At 2^-1022 the exponent is -1021 and the
    // result 2^-1074, which joins the constant branch without a step.
    std::frexp(d, &exponent);
    return std::ldexp(1.0L, exponent - 53);
}

// GoogleTest prints the parameter with this in its messages. It is found by argument-dependent
// lookup, so it must stay in the namespace of Function.
std::ostream& operator<<(std::ostream& os, const Function& fn) { return os << fn.name; }

class Accuracy : public ::testing::TestWithParam<Function> {};

// First the points are reduced to one largest error per range, then the ranges are matched with
// the bounds in both directions: a bound without data fails, and so does data without a bound.
TEST_P(Accuracy, WithinRecordedBoundsInEveryRange) {
    const Function& fn = GetParam();
    const std::vector<Point> points = read_points(fn.name);
    // read_points returns an empty vector for a file it cannot open and raises no error, so a
    // missing file has to be caught here.
    ASSERT_FALSE(points.empty()) << "no data for " << fn.name;

    // Largest error so far by range label, and in worst_x the argument that gave it. Both are set
    // in the same step, so they have the same keys.
    std::map<std::string, double> worst;
    std::map<std::string, double> worst_x;
    // All evaluations share one capture, so that a report printed by any of them shows up in
    // output.
    const std::string output = captured_stdout([&] {
        for (const Point& p : points) {
            // Widened before the subtraction, so the difference is not rounded to double first.
            // With an 80-bit long double, a result of 1.0 for a true value of 1 + 2^-54 scores
            // 0.25 ulp and not 0.
            const long double f = fn.f(p.x);
            double error = static_cast<double>(std::fabs(f - p.value) / ulp(p.scale));
            // Left as a NaN, the error would be lost: no comparison with it holds, so the next
            // point of the range would overwrite it. inf - inf also ends here, so true values in
            // the data must be finite.
            if (std::isnan(error)) {
                error = HUGE_VAL;  // a NaN result is the worst error, not an absent one
            }
            // emplace leaves an existing entry alone and returns it. For a new range the stored
            // error equals this one, so only the inserted flag gets worst_x recorded. Errors 3, 5,
            // 5 keep the argument of the first 5.
            auto [it, inserted] = worst.emplace(p.range, error);
            if (inserted || !(error <= it->second)) {
                it->second = error;
                worst_x[p.range] = p.x;
            }
        }
    });
    EXPECT_EQ(output, "") << "an argument inside the domain was reported";

    for (const Bound& b : bounds) {
        // The std::string makes this a comparison of characters; two const char* would be compared
        // by address.
        if (fn.name != std::string(b.function)) {
            continue;
        }
        const auto it = worst.find(b.range);
        // Has to be fatal, because the next lines dereference the iterator. The function's
        // remaining bounds are then not checked.
        ASSERT_NE(it, worst.end()) << fn.name << ": no data in range " << b.range;
        EXPECT_LE(it->second, b.max_ulp) << fn.name << ", " << b.range << ": worst at x = "
                                          << worst_x[b.range];
        // What is left in worst after the loop is exactly the ranges that no row covers. The
        // iterator is invalid from here on.
        worst.erase(it);
    }
    // Non-fatal, so one run lists every uncovered range together with its measured error.
    for (const auto& [range, error] : worst) {
        ADD_FAILURE() << fn.name << ": no bound for range " << range << " (measured " << error
                      << " ulp)";
    }
}

INSTANTIATE_TEST_SUITE_P(AllFunctions, Accuracy, ::testing::ValuesIn(functions),
                         [](const ::testing::TestParamInfo<Function>& info) {
                             // Replaces the default index in the test's name, so a single function
                             // can be selected by a filter. GoogleTest wants these names unique
                             // and made of letters, digits and underscores, which distinct C++
                             // function names in plain ASCII satisfy.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace morvax7::testing_support
