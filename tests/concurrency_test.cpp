// The functions keep no state: many threads must get the single-thread
// results bit for bit, and concurrent failure reports must stay whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

// Evaluates the functions in MORVAX7_FUNCTIONS over one argument grid, first on a single thread
// and then on eight at once, and compares the results as bit patterns. A second test has four
// threads print failure reports together, then parses the captured text report by report. Both
// tests join their threads inside the captured_stdout callback, so the printing is over before the
// capture ends.
struct Function {
    const char* name;
    double (*f)(double);
};

#define MORVAX7_FUNCTION_ENTRY(name) {#name, name},
const Function functions[] = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)};
#undef MORVAX7_FUNCTION_ENTRY

// Comparing bit patterns lets a NaN match an identical NaN and tells 0.0 from -0.0; == on doubles
// does neither.
std::uint64_t bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Arguments across every function's ranges, rejected ones included (their
// reports are captured).
std::vector<double> arguments() {
    std::vector<double> xs;
    for (int i = 0; i < 400; ++i) {
        // 400 points from -20 to -20 + 0.15 * 399 = 39.85.
        xs.push_back(-20.0 + 0.15 * i);
    }
    return xs;
}

// Results are laid out function by function, then argument by argument, so two runs over the same
// xs can be compared element by element.
std::vector<std::uint64_t> evaluate_all(const std::vector<double>& xs) {
    std::vector<std::uint64_t> out;
    out.reserve(xs.size() * (sizeof functions / sizeof functions[0]));
    for (const auto& fn : functions) {
        for (double x : xs) {
            out.push_back(bits(fn.f(x)));
        }
    }
    return out;
}

TEST(Concurrency, ThreadsGetTheSingleThreadResultsBitForBit) {
    const std::vector<double> xs = arguments();
    std::vector<std::uint64_t> expected;
    constexpr int thread_count = 8;
    // Sized before any thread starts: each thread assigns only its own element, so no lock is
    // needed.
    std::vector<std::vector<std::uint64_t>> results(thread_count);
    captured_stdout([&] {
        expected = evaluate_all(xs);
        std::vector<std::thread> threads;
        for (int t = 0; t < thread_count; ++t) {
            // t is captured by value because the loop goes on changing it while the threads run.
            threads.emplace_back([&, t] { results[t] = evaluate_all(xs); });
        }
        for (auto& th : threads) {
            th.join();
        }
    });
    for (int t = 0; t < thread_count; ++t) {
        EXPECT_TRUE(results[t] == expected) << "thread " << t;
    }
}

TEST(Concurrency, FailureReportsFromManyThreadsStayWhole) {
    // Each thread rejects its own function's argument, so a torn report
    // would show as lines of different functions next to each other.
    const struct {
        double (*f)(double);
        const char* heading;
    } rejecting[] = {
        {debye1, "DEBYE1 - Fatal error!"},
        {debye2, "DEBYE2 - Fatal error!"},
        {debye3, "DEBYE3 - Fatal error!"},
        {debye4, "DEBYE4 - Fatal error!"},
    };
    constexpr int calls = 500;
    const std::string out = captured_stdout([&] {
        std::vector<std::thread> threads;
        for (const auto& r : rejecting) {
            threads.emplace_back([&r] {
                for (int i = 0; i < calls; ++i) {
                    r.f(-1.0);
                }
            });
        }
        for (auto& th : threads) {
            th.join();
        }
    });
    std::istringstream lines(out);
    std::string blank, heading, reason;
    int reports = 0;
    while (std::getline(lines, blank)) {
        ASSERT_TRUE(std::getline(lines, heading));
        ASSERT_TRUE(std::getline(lines, reason));
        ASSERT_EQ(blank, " ");
        ASSERT_EQ(heading.substr(0, 5), "DEBYE") << heading;
        // Index 5, the digit, is skipped because the reports of the four functions may arrive in
        // any order.
        ASSERT_EQ(heading.substr(6), " - Fatal error!") << heading;
        ASSERT_EQ(reason, "  Argument X < 0.");
        ++reports;
    }
    // 500 calls on each of 4 threads make 2000 reports, so a lost one shows here.
    EXPECT_EQ(reports, calls * 4);
}

}  // namespace
}  // namespace morvax7::testing_support
