#ifndef MORVAX7_DRIVER_TEST_TABLE_HPP
#define MORVAX7_DRIVER_TEST_TABLE_HPP

#include <cstddef>
#include <cstdint>

namespace morvax7::driver {

// One block of the report: the function under test and its reference table.
struct TestEntry {
    const char* name;  // the function's name, printed in upper case
    double (*function)(double);
    void (*values)(std::int32_t& cursor, double& x, double& fx);
};

// The tests of the report, in order (alphabetical by function name): test n
// (printed "TEST01" .. "TEST37") is entry n - 1.
extern const TestEntry test_table[];
extern const std::size_t test_count;

// Writes test block `number`: six header lines and a report line per entry
// of the function's reference table.
void run_test(int number, const TestEntry& test);

// Writes the whole report: timestamp, title, every test block, closing lines
// and timestamp.
void run_report();

}  // namespace morvax7::driver

#endif  // MORVAX7_DRIVER_TEST_TABLE_HPP
