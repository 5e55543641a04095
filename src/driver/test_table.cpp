#include "test_table.hpp"

#include <cmath>
#include <cstdio>

#include "morvax7/morvax7.hpp"
#include "report_format.hpp"
#include "timestamp.hpp"

namespace morvax7::driver {

const TestEntry test_table[] = {
    {1, "ABRAM0", abram0, abram0_values},
    {2, "ABRAM1", abram1, abram1_values},
    {3, "ABRAM2", abram2, abram2_values},
    {4, "AIRY_AI_INT", airy_ai_int, airy_ai_int_values},
    {5, "AIRY_BI_INT", airy_bi_int, airy_bi_int_values},
    {6, "AIRY_GI", airy_gi, airy_gi_values},
    {7, "AIRY_HI", airy_hi, airy_hi_values},
    {8, "ARCTAN_INT", arctan_int, arctan_int_values},
    {9, "BESSEL_I0_INT", bessel_i0_int, bessel_i0_int_values},
    {10, "BESSEL_J0_INT", bessel_j0_int, bessel_j0_int_values},
    {11, "BESSEL_K0_INT", bessel_k0_int, bessel_k0_int_values},
    {12, "BESSEL_Y0_INT", bessel_y0_int, bessel_y0_int_values},
    {13, "CLAUSEN", clausen, clausen_values},
    {14, "DEBYE1", debye1, debye1_values},
    {15, "DEBYE2", debye2, debye2_values},
    {16, "DEBYE3", debye3, debye3_values},
    {17, "DEBYE4", debye4, debye4_values},
    {18, "EXP3_INT", exp3_int, exp3_int_values},
    {19, "GOODWIN", goodwin, goodwin_values},
    {20, "I0ML0", i0ml0, i0ml0_values},
    {21, "I1ML1", i1ml1, i1ml1_values},
    {22, "LOBACHEVSKY", lobachevsky, lobachevsky_values},
    {23, "STROMGEN", stromgen, stromgen_values},
    {24, "STRUVE_H0", struve_h0, struve_h0_values},
    {25, "STRUVE_H1", struve_h1, struve_h1_values},
    {26, "STRUVE_L0", struve_l0, struve_l0_values},
    {27, "STRUVE_L1", struve_l1, struve_l1_values},
    {28, "SYNCH1", synch1, synch1_values},
    {29, "SYNCH2", synch2, synch2_values},
    {30, "TRAN02", tran02, tran02_values},
    {31, "TRAN03", tran03, tran03_values},
    {32, "TRAN04", tran04, tran04_values},
    {33, "TRAN05", tran05, tran05_values},
    {34, "TRAN06", tran06, tran06_values},
    {35, "TRAN07", tran07, tran07_values},
    {36, "TRAN08", tran08, tran08_values},
    {37, "TRAN09", tran09, tran09_values},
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
