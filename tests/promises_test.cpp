// The promises the fuzz target checks (fuzz/invariants.hpp), on its seed
// inputs (every threshold of every function with its neighbours) and on
// every input it has ever found (fuzz/regressions).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/invariants.hpp"
#include "support.hpp"

namespace morvax7::fuzz {
namespace {

std::vector<double> inputs_in(const std::filesystem::path& dir) {
    std::vector<double> xs;
    if (!std::filesystem::exists(dir)) {
        return xs;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t i = 0; i + sizeof(double) <= bytes.size(); i += sizeof(double)) {
            double x;
            std::memcpy(&x, bytes.data() + i, sizeof x);
            xs.push_back(x);
        }
    }
    return xs;
}

TEST(Promises, CoverEveryFunction) {
    std::vector<std::string> promised;
    for (const Promise& p : promises()) {
        promised.push_back(p.name);
    }
    EXPECT_EQ(promised, testing_support::function_names());
}

TEST(Promises, HoldOnTheSeedsAndOnEveryInputFuzzingFound) {
    const std::filesystem::path root = MORVAX7_FUZZ_DIR;
    std::vector<double> xs = inputs_in(root / "seeds");
    ASSERT_FALSE(xs.empty());
    const std::vector<double> found = inputs_in(root / "regressions");
    xs.insert(xs.end(), found.begin(), found.end());
    std::vector<std::string> broken;
    {
        // gtest writes to standard output too: report only once it is back.
        ReportCounter counter;
        for (double x : xs) {
            for (const Promise& p : promises()) {
                std::string b = broken_promise(counter, p, x);
                if (!b.empty()) {
                    broken.push_back(std::move(b));
                }
            }
        }
    }
    for (const std::string& b : broken) {
        ADD_FAILURE() << b;
    }
}

}  // namespace
}  // namespace morvax7::fuzz
