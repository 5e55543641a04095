/*
 * Expands one macro list into the table of functions under test and prints the error report from
 * it. run_report frames the blocks with titles and timestamps and hands run_test the entries in
 * table order; run_test walks an entry's reference values and prints one line of errors for each.
 * Everything goes straight to standard output, so the order of the calls is the layout of the
 * report.
 */
#include "test_table.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "report_format.hpp"
#include "timestamp.hpp"

namespace morvax7::driver {

// A listed name must have a companion with the suffix _values: abram0 gives {"abram0", abram0,
// abram0_values}.
#define MORVAX7_TEST_ENTRY(name) TestEntry{#name, name, name##_values},
const TestEntry test_table[] = {MORVAX7_FUNCTIONS(MORVAX7_TEST_ENTRY)};
#undef MORVAX7_TEST_ENTRY
const std::size_t test_count = sizeof test_table / sizeof test_table[0];

namespace {

// The second header line of a test: "  Testing function " and the name in
// upper case.
std::string testing_line(const TestEntry& test) {
    std::string line = "  Testing function ";
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF.
    for (const char* c = test.name; *c != '\0'; ++c) {
        line += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    return line;
}

}  // namespace

void run_test(int number, const TestEntry& test) {
    std::printf(" \n");
    std::printf("TEST%02d\n", number);
    std::printf("%s\n", testing_line(test).c_str());
    std::printf(" \n");
    std::printf("     Argument             Abs. error             Rel. error\n");
    std::printf(" \n");

    std::int32_t cursor = 0;
    for (;;) {
        double x = 0.0;
        double fx = 0.0;
        test.values(cursor, x, fx);
        // Zero or less after the call marks the end of the table, so this test must precede any
        // use of x and fx.
        if (cursor <= 0) {
            return;
        }
        const double f = test.function(x);
        const double abs_error = std::fabs(fx - f);
        const double rel_error = abs_error / std::fabs(fx);
        std::printf("%s\n", report_line(x, abs_error, rel_error).c_str());
    }
}

void run_report() {
    timestamp();
    std::printf(" \n");
    std::printf("MORVAX7_PRB:\n");
    std::printf("  Test the uncommon special function routines in MORVAX7.\n");
    for (std::size_t i = 0; i < test_count; ++i) {
        run_test(static_cast<int>(i) + 1, test_table[i]);
    }
    std::printf(" \n");
    std::printf("MORVAX7_PRB:\n");
    std::printf("  Normal end of execution.\n");
    std::printf(" \n");
    timestamp();
}

}  // namespace morvax7::driver
