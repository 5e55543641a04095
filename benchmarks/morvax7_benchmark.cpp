// Time per call of every function, over fixed argument sets: for each range
// of a function's algorithm the accuracy data's arguments in that range
// (tests/data/NAME.csv, spread over the range), and all of them mixed; plus
// cheval per coefficient. Arguments are read once, before timing; results
// are consumed so that no call is optimised away.
//
//   ./build/morvax7_benchmark [--benchmark_filter=REGEX] [--benchmark_format=json]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "morvax7/chebyshev.hpp"
#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"

namespace {

struct Function {
    const char* name;
    double (*f)(double);
};

#define MORVAX7_FUNCTION_ENTRY(name) Function{#name, morvax7::name},
const Function functions[] = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)};
#undef MORVAX7_FUNCTION_ENTRY

// Arguments by range name, in the order the ranges first appear, and "mixed".
std::vector<std::pair<std::string, std::vector<double>>> argument_sets(const char* name) {
    std::ifstream in(std::string(MORVAX7_DATA_DIR) + "/" + name + ".csv");
    std::vector<std::pair<std::string, std::vector<double>>> sets;
    std::map<std::string, std::size_t> index;
    std::vector<double> mixed;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string x, value, range;
        std::getline(fields, x, ',');
        std::getline(fields, value, ',');
        std::getline(fields, range, ',');
        const double v = std::strtod(x.c_str(), nullptr);
        auto [it, inserted] = index.emplace(range, sets.size());
        if (inserted) {
            sets.push_back({range, {}});
        }
        sets[it->second].second.push_back(v);
        mixed.push_back(v);
    }
    if (!mixed.empty()) {
        // Interleave the ranges so that branches alternate as in real use.
        std::vector<double> shuffled;
        for (std::size_t stride = 0; stride < 7; ++stride) {
            for (std::size_t i = stride; i < mixed.size(); i += 7) {
                shuffled.push_back(mixed[i]);
            }
        }
        sets.push_back({"mixed", shuffled});
    }
    return sets;
}

void time_calls(benchmark::State& state, double (*f)(double), const std::vector<double>& xs) {
    for (auto _ : state) {
        for (double x : xs) {
            benchmark::DoNotOptimize(f(x));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * xs.size()));
}

void time_cheval(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    std::vector<double> a(static_cast<std::size_t>(n) + 1);
    for (std::size_t k = 0; k < a.size(); ++k) {
        a[k] = 1.0 / static_cast<double>((k + 1) * (k + 1));
    }
    std::vector<double> ts;
    for (int i = 0; i < 64; ++i) {
        ts.push_back(-1.0 + i / 31.5);
    }
    for (auto _ : state) {
        for (double t : ts) {
            benchmark::DoNotOptimize(morvax7::cheval(n, a.data(), t));
        }
    }
    // Items are coefficients summed: the time per item is the time per term.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ts.size() * a.size()));
}

}  // namespace

int main(int argc, char** argv) {
    for (const Function& fn : functions) {
        for (auto& [range, xs] : argument_sets(fn.name)) {
            benchmark::RegisterBenchmark((std::string(fn.name) + "/" + range).c_str(),
                                         [f = fn.f, xs = xs](benchmark::State& state) {
                                             time_calls(state, f, xs);
                                         });
        }
    }
    benchmark::RegisterBenchmark("cheval/per_term", time_cheval)->Arg(8)->Arg(16)->Arg(32);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
