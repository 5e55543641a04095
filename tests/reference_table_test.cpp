/*
 * Compares library functions with their reference tables and checks how a table walk starts,
 * advances and ends. Both tests drive the walk by a cursor: a call with 0 or a negative cursor
 * yields entry 1, later calls yield the next entry, and a cursor handed back as 0 means the table
 * is exhausted. The parameterised test checks captured output and relative error for each entry,
 * then the entry count.
 */
#include <cmath>
#include <cstdint>

#include "morvax7/morvax7.hpp"
#include "reference_table.hpp"
#include "support.hpp"

namespace morvax7::testing_support {

namespace {

TEST_P(ReferenceTable, EveryEntryWithinStatedAccuracy) {
    const ReferenceCase& c = GetParam();
    std::int32_t cursor = 0;
    int entries = 0;
    for (;;) {
        double x = 0.0;
        double fx = 0.0;
        c.values(cursor, x, fx);
        if (cursor == 0) {
            break;
        }
        ++entries;
        ASSERT_EQ(cursor, entries);
        double f = 0.0;
        const std::string output = captured_stdout([&] { f = c.function(x); });
        EXPECT_EQ(output, "") << c.name << "(" << x << ") wrote a failure report";
        // loose_entry defaults to 0, which cursor cannot equal here, so such cases use
        // max_rel_error throughout.
        const double bound = cursor == c.loose_entry ? c.loose_max_rel_error : c.max_rel_error;
        EXPECT_LE(std::fabs(fx - f), bound * std::fabs(fx))
            << c.name << " entry " << cursor << ": x = " << x << ", f = " << f << ", table " << fx;
    }
    EXPECT_EQ(entries, detail::reference_table_size);
}

// The walk itself is one shared routine; check its protocol once.
TEST(ReferenceTableWalk, RestartsAndEndsAsDocumented) {
    std::int32_t cursor = -5;
    double x = 1.0;
    double fx = 1.0;
    debye1_values(cursor, x, fx);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(x, 0.001953125);
    EXPECT_EQ(fx, 0.9995118247138088);

    cursor = 20;
    debye1_values(cursor, x, fx);
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(fx, 0.0);

    cursor = INT32_MAX;  // no overflow: simply exhausted
    debye1_values(cursor, x, fx);
    EXPECT_EQ(cursor, 0);

    cursor = 19;
    debye1_values(cursor, x, fx);
    EXPECT_EQ(cursor, 20);
    EXPECT_EQ(x, 50.0);
}

}  // namespace
}  // namespace morvax7::testing_support
