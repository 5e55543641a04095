// libFuzzer target: reads its input as doubles (8 bytes each) and checks
// every function's promises at each of them (invariants.hpp). A broken
// promise aborts with a message; save the input under tests/fuzz/regressions
// so that the tests keep checking it.
//
//   ./build-fuzz/morvax7_fuzz -max_total_time=60 tests/fuzz/seeds
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static morvax7::fuzz::ReportCounter counter;
    for (std::size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
        double x;
        std::memcpy(&x, data + i, sizeof x);
        for (const auto& promise : morvax7::fuzz::promises()) {
            const std::string broken = morvax7::fuzz::broken_promise(counter, promise, x);
            if (!broken.empty()) {
                std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
                std::abort();
            }
        }
    }
    return 0;
}
