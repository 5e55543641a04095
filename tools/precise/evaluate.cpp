// The precise functions' results for the worst-case search:
//   morvax7_precise_evaluate NAME < ARGUMENTS > RESULTS
// ARGUMENTS holds one argument per line as 16 hex digits (its bits);
// RESULTS receives per argument the bits of precise::NAME and of the
// standard NAME. The precise results are checked to be the same bits from
// the scalar function and the array form on every SIMD target the machine
// runs; each difference is printed to stderr, and makes the exit status 3.
// Failure reports are ignored.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if MORVAX7_HAVE_HWY
#include "hwy/targets.h"
#endif

#include "morvax7/failure.hpp"
#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"

namespace {

struct Function {
    const char* name;
    double (*precise)(double);
    void (*precise_array)(const double*, double*, std::size_t);
    double (*standard)(double);
};

#define MORVAX7_PRECISE_ENTRY(name)                                                      \
    Function{#name, static_cast<double (*)(double)>(morvax7::precise::name),           \
             static_cast<void (*)(const double*, double*, std::size_t)>(morvax7::precise::name), \
             static_cast<double (*)(double)>(morvax7::name)},
const Function functions[] = {MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_ENTRY)};
#undef MORVAX7_PRECISE_ENTRY

std::uint64_t bits(double y) {
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    return b;
}

bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || bits(a) == bits(b); }

// Compares the scalar and array results of the target in force with the reference.
std::size_t compare(const Function& f, const std::vector<double>& x, const std::vector<double>& reference,
                    const char* target) {
    std::vector<double> y(x.size());
    f.precise_array(x.data(), y.data(), x.size());
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double s = f.precise(x[i]);
        if (!same(s, reference[i]) || !same(y[i], reference[i])) {
            ++wrong;
            std::fprintf(stderr, "%s(%a) on %s: scalar %a, array %a, reference %a\n", f.name, x[i], target,
                         s, y[i], reference[i]);
        }
    }
    return wrong;
}

}  // namespace

int main(int argc, char** argv) {
    const Function* f = nullptr;
    for (const Function& g : functions) {
        if (argc == 2 && std::string(argv[1]) == g.name) {
            f = &g;
        }
    }
    if (f == nullptr) {
        std::fprintf(stderr, "usage: %s NAME < ARGUMENTS > RESULTS (NAME a precise function)\n", argv[0]);
        return 2;
    }
    const morvax7::ScopedFailureHandler quiet(morvax7_ignore_failure, nullptr);
    std::vector<double> x;
    std::uint64_t b = 0;
    while (std::scanf("%" SCNx64, &b) == 1) {
        double v;
        std::memcpy(&v, &b, sizeof v);
        x.push_back(v);
    }
    std::vector<double> reference(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        reference[i] = f->precise(x[i]);
    }
    std::size_t wrong = 0;
#if MORVAX7_HAVE_HWY
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        wrong += compare(*f, x, reference, hwy::TargetName(target));
    }
    hwy::SetSupportedTargetsForTest(0);
#else
    wrong += compare(*f, x, reference, "portable");
#endif
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::printf("%016" PRIx64 " %016" PRIx64 "\n", bits(reference[i]), bits(f->standard(x[i])));
    }
    return wrong == 0 ? 0 : 3;
}
