#include "test_table.hpp"

#include <cmath>
#include <cstdio>

#include "morvax7/morvax7.hpp"
#include "report_format.hpp"
#include "timestamp.hpp"

namespace morvax7::driver {

const TestEntry test_table[] = {
    {9, "BESSEL_I0_INT", bessel_i0_int, bessel_i0_int_values},
    {10, "BESSEL_J0_INT", bessel_j0_int, bessel_j0_int_values},
    {11, "BESSEL_K0_INT", bessel_k0_int, bessel_k0_int_values},
    {12, "BESSEL_Y0_INT", bessel_y0_int, bessel_y0_int_values},
    {14, "DEBYE1", debye1, debye1_values},
    {15, "DEBYE2", debye2, debye2_values},
    {16, "DEBYE3", debye3, debye3_values},
    {17, "DEBYE4", debye4, debye4_values},
};
const std::size_t test_count = sizeof test_table / sizeof test_table[0];

void run_test(const TestEntry& test) {
    std::printf(" \n");
    std::printf("TEST%02d\n", test.number);
    std::printf("  Testing function %s\n", test.name);
    std::printf(" \n");
    std::printf("     Argument             Abs. error             Rel. error\n");
    std::printf(" \n");

    std::int32_t cursor = 0;
    for (;;) {
        double x = 0.0;
        double fx = 0.0;
        test.values(cursor, x, fx);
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
        run_test(test_table[i]);
    }
    std::printf(" \n");
    std::printf("MORVAX7_PRB:\n");
    std::printf("  Normal end of execution.\n");
    std::printf(" \n");
    timestamp();
}

}  // namespace morvax7::driver
