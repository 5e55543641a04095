// Evaluates the C++ functions for the Python tests' bit-for-bit comparison:
//   morvax7_evaluate [--array] ARGUMENTS RESULTS
// ARGUMENTS holds one argument per line as 16 hex digits (its bits);
// RESULTS receives, per argument, one line of the 16-hex-digit results of
// every function in the library's order, then of every precise function.
// Failure reports go to stdout.
// With --array the results come from each function's array form over all
// the arguments at once (its reports function by function), which CI
// compares across platforms and SIMD targets.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"

namespace {

#define MORVAX7_FUNCTION_ENTRY(name) morvax7::name,
#define MORVAX7_PRECISE_ENTRY(name) morvax7::precise::name,
double (*const functions[])(double) = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)
                                           MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_ENTRY)};
#undef MORVAX7_PRECISE_ENTRY
#undef MORVAX7_FUNCTION_ENTRY
#define MORVAX7_FUNCTION_ENTRY(name) \
    static_cast<void (*)(const double*, double*, std::size_t)>(morvax7::name),
#define MORVAX7_PRECISE_ENTRY(name) \
    static_cast<void (*)(const double*, double*, std::size_t)>(morvax7::precise::name),
void (*const array_forms[])(const double*, double*, std::size_t) = {
    MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY) MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_ENTRY)};
#undef MORVAX7_PRECISE_ENTRY
#undef MORVAX7_FUNCTION_ENTRY
constexpr std::size_t kFunctions = sizeof functions / sizeof functions[0];
static_assert(sizeof array_forms / sizeof array_forms[0] == kFunctions);

}  // namespace

int main(int argc, char** argv) {
    const bool array = argc == 4 && std::strcmp(argv[1], "--array") == 0;
    if (argc != 3 && !array) {
        std::fprintf(stderr, "usage: %s [--array] ARGUMENTS RESULTS\n", argv[0]);
        return 2;
    }
    FILE* in = std::fopen(argv[argc - 2], "r");
    FILE* out = std::fopen(argv[argc - 1], "w");
    if (in == nullptr || out == nullptr) {
        std::perror("morvax7_evaluate");
        return 2;
    }
    std::vector<double> xs;
    std::uint64_t bits = 0;
    while (std::fscanf(in, "%" SCNx64, &bits) == 1) {
        double x;
        std::memcpy(&x, &bits, sizeof x);
        xs.push_back(x);
    }
    // y[i * kFunctions + f]: function f at argument i.
    std::vector<double> y(xs.size() * kFunctions);
    if (array) {
        std::vector<double> column(xs.size());
        for (std::size_t f = 0; f < kFunctions; ++f) {
            array_forms[f](xs.data(), column.data(), xs.size());
            for (std::size_t i = 0; i < xs.size(); ++i) {
                y[i * kFunctions + f] = column[i];
            }
        }
    } else {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            for (std::size_t f = 0; f < kFunctions; ++f) {
                y[i * kFunctions + f] = functions[f](xs[i]);
            }
        }
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        for (std::size_t f = 0; f < kFunctions; ++f) {
            std::uint64_t ybits;
            std::memcpy(&ybits, &y[i * kFunctions + f], sizeof ybits);
            std::fprintf(out, "%s%016" PRIx64, f == 0 ? "" : " ", ybits);
        }
        std::fputc('\n', out);
    }
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 1;
}
