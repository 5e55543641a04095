// Time per call of every function, over fixed argument sets: for each range
// of a function's algorithm the accuracy data's arguments in that range
// (tests/data/NAME.csv, spread over the range), and all of them mixed; plus
// cheval per coefficient. Arguments are read once, before timing; results
// are consumed so that no call is optimised away.
//
// The array forms beside the scalar loop: NAME/RANGE/ORDER/scalar and
// NAME/RANGE/ORDER/array time one pass over 4096 arguments (the range's
// data repeated), ORDER sorted or shuffled; with MORVAX7_BENCHMARK_TARGETS=1
// in the environment also NAME/RANGE/ORDER/array/TARGET for every SIMD
// target the machine supports.
//
// The precise tier beside the standard one: precise/NAME/RANGE/TIER/FORM
// times the scalar loop and the array form of each tier on the same 2^20
// distinct shuffled arguments, spread over each range of the precise
// method (as tests/data/precise/NAME.csv spans it); tools/precise/speed.py
// prints their ratios.
//
//   ./build/morvax7_benchmark [--benchmark_filter=REGEX] [--benchmark_format=json]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <random>
#include <utility>
#include <vector>

#if MORVAX7_HAVE_HWY
#include "hwy/targets.h"
#endif

#include "morvax7/chebyshev.hpp"
#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"

namespace {

struct Function {
    const char* name;
    double (*f)(double);
    void (*array)(const double*, double*, std::size_t);
};

#define MORVAX7_FUNCTION_ENTRY(name)                                         \
    Function{#name, static_cast<double (*)(double)>(morvax7::name),          \
             static_cast<void (*)(const double*, double*, std::size_t)>(morvax7::name)},
const Function functions[] = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)};

struct Tiers {
    const char* name;
    Function standard;
    Function precise;
};

#define MORVAX7_TIERS_ENTRY(name)                                                            \
    Tiers{#name, MORVAX7_FUNCTION_ENTRY(name) Function{                                      \
        #name, static_cast<double (*)(double)>(morvax7::precise::name),                      \
        static_cast<void (*)(const double*, double*, std::size_t)>(morvax7::precise::name)}},
const Tiers precise_functions[] = {MORVAX7_PRECISE_FUNCTIONS(MORVAX7_TIERS_ENTRY)};
#undef MORVAX7_FUNCTION_ENTRY
#undef MORVAX7_TIERS_ENTRY

// The arguments of a data file (tests/data/...: x, value, range, ...) by
// range name, in the order the ranges first appear.
std::vector<std::pair<std::string, std::vector<double>>> arguments_by_range(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::pair<std::string, std::vector<double>>> sets;
    std::map<std::string, std::size_t> index;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || std::exchange(header, false)) {
            continue;
        }
        std::stringstream fields(line);
        std::string x, value, range;
        std::getline(fields, x, ',');
        std::getline(fields, value, ',');
        std::getline(fields, range, ',');
        auto [it, inserted] = index.emplace(range, sets.size());
        if (inserted) {
            sets.push_back({range, {}});
        }
        sets[it->second].second.push_back(std::strtod(x.c_str(), nullptr));
    }
    return sets;
}

// Arguments by range name, in the order the ranges first appear, and "mixed".
std::vector<std::pair<std::string, std::vector<double>>> argument_sets(const char* name) {
    auto sets = arguments_by_range(std::string(MORVAX7_DATA_DIR) + "/" + name + ".csv");
    std::vector<double> mixed;
    for (const auto& [range, xs] : sets) {
        mixed.insert(mixed.end(), xs.begin(), xs.end());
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

// 2^20 distinct arguments per range of NAME's precise method, shuffled:
// from the lowest to the highest finite x of the range in its test data,
// log-uniform where that spans more than three decades, else uniform.
std::vector<std::pair<std::string, std::vector<double>>> precise_argument_sets(const char* name) {
    std::vector<std::pair<std::string, std::vector<double>>> sets;
    std::mt19937_64 rng(20);
    for (const auto& [range, data] : arguments_by_range(std::string(MORVAX7_DATA_DIR) + "/precise/" + name + ".csv")) {
        const double lo = *std::min_element(data.begin(), data.end());
        const double hi = *std::max_element(data.begin(), data.end());
        const bool logarithmic = lo > 0.0 && hi / lo > 1e3;
        std::uniform_real_distribution<double> u(logarithmic ? std::log(lo) : lo,
                                                 logarithmic ? std::log(hi) : hi);
        std::vector<double> xs(std::size_t{1} << 20);
        for (double& x : xs) {
            x = logarithmic ? std::exp(u(rng)) : u(rng);
        }
        sets.push_back({range, xs});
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

// xs repeated to 4096 arguments, sorted or shuffled.
std::vector<double> array_arguments(const std::vector<double>& xs, bool sorted) {
    std::vector<double> v;
    while (v.size() < 4096) {
        v.insert(v.end(), xs.begin(), xs.end());
    }
    v.resize(4096);
    if (sorted) {
        std::sort(v.begin(), v.end());
    } else {
        std::shuffle(v.begin(), v.end(), std::mt19937_64(1));
    }
    return v;
}

void time_scalar_loop(benchmark::State& state, double (*f)(double), const std::vector<double>& xs) {
    std::vector<double> y(xs.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            y[i] = f(xs[i]);
        }
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * xs.size()));
}

// target 0: the one dispatch picks; else the array form restricted to it.
void time_array(benchmark::State& state, void (*f)(const double*, double*, std::size_t),
                const std::vector<double>& xs, std::int64_t target) {
#if MORVAX7_HAVE_HWY
    hwy::SetSupportedTargetsForTest(target);
#else
    static_cast<void>(target);
#endif
    std::vector<double> y(xs.size());
    for (auto _ : state) {
        f(xs.data(), y.data(), xs.size());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
#if MORVAX7_HAVE_HWY
    hwy::SetSupportedTargetsForTest(0);
#endif
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * xs.size()));
}

// The SIMD targets to time one by one, when asked for.
std::vector<std::pair<std::string, std::int64_t>> targets_to_time() {
    std::vector<std::pair<std::string, std::int64_t>> targets;
#if MORVAX7_HAVE_HWY
    const char* all = std::getenv("MORVAX7_BENCHMARK_TARGETS");
    if (all != nullptr && std::string(all) == "1") {
        for (const std::int64_t t : hwy::SupportedAndGeneratedTargets()) {
            targets.emplace_back(hwy::TargetName(t), t);
        }
    }
#endif
    return targets;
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
    const auto targets = targets_to_time();
    for (const Function& fn : functions) {
        for (auto& [range, xs] : argument_sets(fn.name)) {
            const std::string set = std::string(fn.name) + "/" + range;
            benchmark::RegisterBenchmark(set.c_str(), [f = fn.f, xs = xs](benchmark::State& state) {
                time_calls(state, f, xs);
            });
            for (const bool sorted : {true, false}) {
                const std::string name = set + (sorted ? "/sorted" : "/shuffled");
                auto args = array_arguments(xs, sorted);
                benchmark::RegisterBenchmark((name + "/scalar").c_str(),
                                             [f = fn.f, args](benchmark::State& state) {
                                                 time_scalar_loop(state, f, args);
                                             });
                benchmark::RegisterBenchmark((name + "/array").c_str(),
                                             [f = fn.array, args](benchmark::State& state) {
                                                 time_array(state, f, args, 0);
                                             });
                for (const auto& [target_name, target] : targets) {
                    benchmark::RegisterBenchmark(
                        (name + "/array/" + target_name).c_str(),
                        [f = fn.array, args, t = target](benchmark::State& state) {
                            time_array(state, f, args, t);
                        });
                }
            }
        }
    }
    for (const Tiers& t : precise_functions) {
        for (auto& [range, xs] : precise_argument_sets(t.name)) {
            const auto args = std::make_shared<const std::vector<double>>(std::move(xs));
            for (const auto& [tier, fn] : {std::pair{"standard", t.standard}, std::pair{"precise", t.precise}}) {
                const std::string name = std::string("precise/") + t.name + "/" + range + "/" + tier;
                benchmark::RegisterBenchmark((name + "/scalar").c_str(),
                                             [f = fn.f, args](benchmark::State& state) {
                                                 time_scalar_loop(state, f, *args);
                                             });
                benchmark::RegisterBenchmark((name + "/array").c_str(),
                                             [f = fn.array, args](benchmark::State& state) {
                                                 time_array(state, f, *args, 0);
                                             });
            }
        }
    }
    benchmark::RegisterBenchmark("cheval/per_term", time_cheval)->Arg(8)->Arg(16)->Arg(32);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
