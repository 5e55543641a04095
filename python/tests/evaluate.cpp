// Evaluates the C++ functions for the Python tests' bit-for-bit comparison:
//   morvax7_evaluate ARGUMENTS RESULTS
// ARGUMENTS holds one argument per line as 16 hex digits (its bits);
// RESULTS receives, per argument, one line of the 16-hex-digit results of
// every function in the library's order, then of every precise function.
// Failure reports go to stdout.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"

namespace {

#define MORVAX7_FUNCTION_ENTRY(name) morvax7::name,
#define MORVAX7_PRECISE_ENTRY(name) morvax7::precise::name,
double (*const functions[])(double) = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)
                                           MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_ENTRY)};
#undef MORVAX7_PRECISE_ENTRY
#undef MORVAX7_FUNCTION_ENTRY

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ARGUMENTS RESULTS\n", argv[0]);
        return 2;
    }
    FILE* in = std::fopen(argv[1], "r");
    FILE* out = std::fopen(argv[2], "w");
    if (in == nullptr || out == nullptr) {
        std::perror("morvax7_evaluate");
        return 2;
    }
    std::uint64_t bits = 0;
    while (std::fscanf(in, "%" SCNx64, &bits) == 1) {
        double x;
        std::memcpy(&x, &bits, sizeof x);
        const char* separator = "";
        for (auto f : functions) {
            const double y = f(x);
            std::uint64_t ybits;
            std::memcpy(&ybits, &y, sizeof ybits);
            std::fprintf(out, "%s%016" PRIx64, separator, ybits);
            separator = " ";
        }
        std::fputc('\n', out);
    }
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 1;
}
