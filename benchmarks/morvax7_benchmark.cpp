// Time per element of every function over each range of its algorithm and
// over all its ranges mixed, the scalar loop beside the array form, plus
// cheval per coefficient. A range's set is 2^20 distinct arguments drawn
// over the span its accuracy arguments cover (tests/data/NAME.csv),
// uniformly and, where the span covers decades on one side of zero,
// uniformly in the logarithm too; "mixed" draws its 2^20 from every range in
// turn. Each set is timed sorted and shuffled: so many distinct arguments
// leave no pattern for the branch predictor to learn. Ranges too narrow to
// hold 2^21 doubles (a single point, as zero or +inf) are not timed.
// Arguments are made before timing; results are consumed so that no call is
// optimised away.
//
// calibration/multiply_add times independent multiplies and additions on
// the target dispatch picks: the machine's time per double operation.
//
// NAME/RANGE/ORDER/scalar and NAME/RANGE/ORDER/array time one pass over the
// set, ORDER sorted or shuffled; with MORVAX7_BENCHMARK_TARGETS=1 in the
// environment also NAME/RANGE/ORDER/array/TARGET for every SIMD target the
// machine supports. The context names the target dispatch picks
// (highway_target).
//
//   ./build/morvax7_benchmark [--benchmark_filter=REGEX] [--benchmark_format=json]
//   ./build/morvax7_benchmark --arguments=SET > FILE
// The second form writes a set (NAME/RANGE/ORDER, precise/NAME/RANGE, or
// span/LO/HI: 2^20 distinct arguments drawn over [LO, HI] as a range's are,
// shuffled) as native doubles, for timing the Python module and other
// implementations on the same arguments (tools/performance/compare.py).
//
// The precise tier beside the standard one: precise/NAME/RANGE/TIER/FORM,
// TIER standard or precise, FORM scalar or array, on sets drawn in the same
// way over each range of the precise method (as tests/data/precise/NAME.csv
// spans it) and over all of them mixed, shuffled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if MORVAX7_HAVE_HWY
#include "hwy/targets.h"
#endif

#include "calibration.hpp"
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

#define MORVAX7_TIERS_ENTRY(name)                                                       \
    Tiers{#name, MORVAX7_FUNCTION_ENTRY(name) Function{                                 \
        #name, static_cast<double (*)(double)>(morvax7::precise::name),                 \
        static_cast<void (*)(const double*, double*, std::size_t)>(morvax7::precise::name)}},
const Tiers precise_functions[] = {MORVAX7_PRECISE_FUNCTIONS(MORVAX7_TIERS_ENTRY)};
#undef MORVAX7_TIERS_ENTRY
#undef MORVAX7_FUNCTION_ENTRY

struct Span {
    double lo, hi;  // lowest and highest accuracy argument of a range
};

// Ranges by name, in the order they first appear in a data file (the
// accuracy data NAME.csv, or precise/NAME.csv).
std::vector<std::pair<std::string, Span>> ranges_of(const std::string& file) {
    std::ifstream in(std::string(MORVAX7_DATA_DIR) + "/" + file);
    std::vector<std::pair<std::string, Span>> ranges;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string x, value, range;
        std::getline(fields, x, ',');
        std::getline(fields, value, ',');
        std::getline(fields, range, ',');
        const double v = std::strtod(x.c_str(), nullptr);
        const auto it = std::find_if(ranges.begin(), ranges.end(),
                                     [&](const auto& r) { return r.first == range; });
        if (it == ranges.end()) {
            ranges.push_back({range, {v, v}});
        } else {
            it->second.lo = std::min(it->second.lo, v);
            it->second.hi = std::max(it->second.hi, v);
        }
    }
    return ranges;
}

constexpr std::size_t kSetSize = std::size_t{1} << 20;

std::uint64_t bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The number of doubles in [lo, hi] (both finite): the difference of their
// places in the order of the doubles, from the bits without the sign.
double doubles_in(const Span& s) {
    const auto place = [](double x) {
        const auto magnitude = static_cast<double>(bits(x) & ~(std::uint64_t{1} << 63));
        return std::signbit(x) ? -magnitude : magnitude;
    };
    return place(s.hi) - place(s.lo) + 1.0;
}

// Twice the set's size at least, so that drawing it stays quick.
bool timed(const Span& s) {
    return std::isfinite(s.lo) && std::isfinite(s.hi) && doubles_in(s) >= 2.0 * kSetSize;
}

// One argument of s, the u-th part of the way from lo to hi: uniformly, or,
// where logarithmic, uniformly in the logarithm.
double draw(const Span& s, double u, bool logarithmic) {
    if (logarithmic) {
        const double a = std::log(std::fabs(s.lo));
        const double b = std::log(std::fabs(s.hi));
        return std::clamp(std::copysign(std::exp(a + (b - a) * u), s.lo), s.lo, s.hi);
    }
    return std::clamp(s.lo * (1.0 - u) + s.hi * u, s.lo, s.hi);
}

// kSetSize distinct arguments drawn from the spans in turn (on a span that
// covers decades on one side of zero, every other draw is logarithmic),
// sorted or shuffled.
std::vector<double> argument_set(const std::vector<Span>& spans, bool sorted) {
    std::mt19937_64 rng(20261221);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> xs;
    for (std::size_t i = 0; xs.size() < kSetSize;) {
        // Draws to spare for the repeated ones, which are dropped.
        for (const std::size_t end = i + kSetSize + kSetSize / 8; i < end; ++i) {
            const Span& s = spans[i % spans.size()];
            const bool decades = (s.lo > 0.0 || s.hi < 0.0) && std::fabs(s.hi / s.lo) > 1e3;
            xs.push_back(draw(s, unit(rng), decades && (i / spans.size()) % 2 == 1));
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    }
    // The spare ones go at random, so that every span keeps its share.
    std::shuffle(xs.begin(), xs.end(), rng);
    xs.resize(kSetSize);
    if (sorted) {
        std::sort(xs.begin(), xs.end());
    }
    return xs;
}

// One range's arguments at a time are kept, shuffled and sorted (the same
// draws): the benchmarks of a range run one after another.
const std::vector<double>& cached_set(const std::string& key, const std::vector<Span>& spans,
                                      bool sorted) {
    static std::string cached_key;
    static std::vector<double> shuffled, in_order;
    if (key != cached_key) {
        shuffled = argument_set(spans, false);
        in_order = shuffled;
        std::sort(in_order.begin(), in_order.end());
        cached_key = key;
    }
    return sorted ? in_order : shuffled;
}

// The timed sets of a data file: its ranges wide enough, then "mixed".
std::vector<std::pair<std::string, std::vector<Span>>> sets_of(const std::string& file) {
    std::vector<std::pair<std::string, std::vector<Span>>> sets;
    std::vector<Span> all;
    for (const auto& [range, span] : ranges_of(file)) {
        if (timed(span)) {
            sets.push_back({range, {span}});
            all.push_back(span);
        }
    }
    if (!all.empty()) {
        sets.push_back({"mixed", all});
    }
    return sets;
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

// Items are double operations: the time per item is the machine's time per
// operation, on the SIMD target dispatch picks (the arithmetic floor of
// tools/performance/compare.py).
void time_multiply_add(benchmark::State& state) {
    std::int64_t operations = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(morvax7_calibration::multiply_add(std::int64_t{1} << 16, operations));
    }
    state.SetItemsProcessed(state.iterations() * operations);
}

}  // namespace

// --arguments=SET: that set to stdout as native doubles; false if there is
// none. SET is NAME/RANGE/ORDER or precise/NAME/RANGE, a set the benchmarks
// time, or span/LO/HI, drawn over [LO, HI] as a range's set is.
bool write_set(const std::string& wanted) {
    const auto write = [](const std::vector<double>& xs) {
        return std::fwrite(xs.data(), sizeof(double), xs.size(), stdout) == xs.size();
    };
    const std::string span = "span/";
    if (wanted.rfind(span, 0) == 0) {
        char* end = nullptr;
        const double lo = std::strtod(wanted.c_str() + span.size(), &end);
        const Span s{lo, *end == '/' ? std::strtod(end + 1, &end) : lo};
        if (*end == '\0' && timed(s) && s.lo < s.hi) {
            return write(argument_set({s}, false));
        }
    }
    for (const Function& fn : functions) {
        for (const auto& [range, spans] : sets_of(std::string(fn.name) + ".csv")) {
            for (const bool sorted : {true, false}) {
                const std::string name =
                    std::string(fn.name) + "/" + range + (sorted ? "/sorted" : "/shuffled");
                if (name == wanted) {
                    return write(argument_set(spans, sorted));
                }
            }
        }
    }
    for (const Tiers& t : precise_functions) {
        for (const auto& [range, spans] : sets_of(std::string("precise/") + t.name + ".csv")) {
            if (std::string("precise/") + t.name + "/" + range == wanted) {
                return write(argument_set(spans, false));
            }
        }
    }
    std::fprintf(stderr, "no argument set %s\n", wanted.c_str());
    return false;
}

int main(int argc, char** argv) {
    // Sets reach past some functions' domains: their reports would mix with
    // the benchmark's own output.
    morvax7_set_default_handler(morvax7_handler{morvax7_ignore_failure, nullptr});
    const std::string dump = "--arguments=";
    if (argc == 2 && std::string(argv[1]).rfind(dump, 0) == 0) {
        return write_set(argv[1] + dump.size()) ? 0 : 1;
    }
#if MORVAX7_HAVE_HWY
    benchmark::AddCustomContext("highway_target",
                                hwy::TargetName(hwy::SupportedAndGeneratedTargets().front()));
#endif
    const auto targets = targets_to_time();
    for (const Function& fn : functions) {
        for (const auto& [range, spans] : sets_of(std::string(fn.name) + ".csv")) {
            for (const bool sorted : {true, false}) {
                const std::string set_name = std::string(fn.name) + "/" + range;
                const std::string name = set_name + (sorted ? "/sorted" : "/shuffled");
                const auto set = [set_name, spans = spans, sorted]() -> const std::vector<double>& {
                    return cached_set(set_name, spans, sorted);
                };
                benchmark::RegisterBenchmark((name + "/scalar").c_str(),
                                             [f = fn.f, set](benchmark::State& state) {
                                                 time_scalar_loop(state, f, set());
                                             });
                benchmark::RegisterBenchmark((name + "/array").c_str(),
                                             [f = fn.array, set](benchmark::State& state) {
                                                 time_array(state, f, set(), 0);
                                             });
                for (const auto& [target_name, target] : targets) {
                    benchmark::RegisterBenchmark(
                        (name + "/array/" + target_name).c_str(),
                        [f = fn.array, set, t = target](benchmark::State& state) {
                            time_array(state, f, set(), t);
                        });
                }
            }
        }
    }
    for (const Tiers& t : precise_functions) {
        for (const auto& [range, spans] : sets_of(std::string("precise/") + t.name + ".csv")) {
            const std::string set_name = std::string("precise/") + t.name + "/" + range;
            const auto set = [set_name, spans = spans]() -> const std::vector<double>& {
                return cached_set(set_name, spans, false);
            };
            for (const auto& [tier, fn] :
                 {std::pair{"standard", t.standard}, std::pair{"precise", t.precise}}) {
                const std::string name = set_name + "/" + tier;
                benchmark::RegisterBenchmark((name + "/scalar").c_str(),
                                             [f = fn.f, set](benchmark::State& state) {
                                                 time_scalar_loop(state, f, set());
                                             });
                benchmark::RegisterBenchmark((name + "/array").c_str(),
                                             [f = fn.array, set](benchmark::State& state) {
                                                 time_array(state, f, set(), 0);
                                             });
            }
        }
    }
    benchmark::RegisterBenchmark("cheval/per_term", time_cheval)->Arg(8)->Arg(16)->Arg(32);
    benchmark::RegisterBenchmark("calibration/multiply_add", time_multiply_add);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
