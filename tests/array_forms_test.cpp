// The array forms against the scalar functions, bit for bit (NaN payloads
// aside), failure reports and their order and floating-point flags included,
// on every SIMD target this machine runs: on each function's accuracy data,
// around every range end of that data, on random arguments in each range
// (shuffled and sorted), over sizes, offsets and in place, in every
// floating-point mode, with traps enabled and in threads with small stacks.
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <limits>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "accuracy_data.hpp"
#include "morvax7/failure.hpp"
#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

struct ArrayFunction {
    const char* name;
    double (*scalar)(double);
    void (*array)(const double*, double*, std::size_t);
};

#define MORVAX7_ARRAY_FUNCTION_ENTRY(name)                     \
    ArrayFunction{#name, static_cast<double (*)(double)>(name), \
                  static_cast<void (*)(const double*, double*, std::size_t)>(name)},
const ArrayFunction functions[] = {MORVAX7_FUNCTIONS(MORVAX7_ARRAY_FUNCTION_ENTRY)};
#undef MORVAX7_ARRAY_FUNCTION_ENTRY

// The precise forms, on the arguments of the standard function's data.
#define MORVAX7_PRECISE_ARRAY_FUNCTION_ENTRY(name)                        \
    ArrayFunction{#name, static_cast<double (*)(double)>(precise::name), \
                  static_cast<void (*)(const double*, double*, std::size_t)>(precise::name)},
const ArrayFunction precise_functions[] = {
    MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_ARRAY_FUNCTION_ENTRY)};
#undef MORVAX7_PRECISE_ARRAY_FUNCTION_ENTRY

std::ostream& operator<<(std::ostream& os, const ArrayFunction& fn) { return os << fn.name; }

struct Report {
    std::string function;
    std::string reason;
    double argument;
    bool operator==(const Report& o) const {
        return function == o.function && reason == o.reason &&
               std::memcmp(&argument, &o.argument, sizeof argument) == 0;
    }
};

void collect(const morvax7_failure* failure, void* context) {
    static_cast<std::vector<Report>*>(context)->push_back(
        {failure->function, failure->reason, failure->argument});
}

bool same_bits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The scalar function on each of args, with its reports and the exceptions
// it raised.
struct ScalarResults {
    std::vector<double> y;
    std::vector<Report> reports;
    int exceptions;
};

ScalarResults scalar_loop(const ArrayFunction& fn, const std::vector<double>& args) {
    ScalarResults r;
    r.y.reserve(args.size());
    const ScopedFailureHandler handler(collect, &r.reports);
    std::feclearexcept(FE_ALL_EXCEPT);
    for (const double x : args) {
        r.y.push_back(fn.scalar(x));
    }
    r.exceptions = std::fetestexcept(FE_ALL_EXCEPT);
    return r;
}

// fn's array form from x to y (args.size() elements; x holds args, and may
// be y) gives the scalar results, bit for bit, with the same reports in the
// same order, and raises the same floating-point exceptions.
void expect_array_form(const ArrayFunction& fn, const std::vector<double>& args,
                       const ScalarResults& expected, const double* x, double* y) {
    std::vector<Report> reports;
    int exceptions = 0;
    {
        const ScopedFailureHandler handler(collect, &reports);
        std::feclearexcept(FE_ALL_EXCEPT);
        fn.array(x, y, args.size());
        exceptions = std::fetestexcept(FE_ALL_EXCEPT);
    }
    // The scalar loop's flags, all five: none from work on lanes whose
    // results are dropped, and none lost.
    EXPECT_EQ(exceptions, expected.exceptions) << fn.name << ", n = " << args.size();
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!same_bits(y[i], expected.y[i]) && wrong++ < 5) {
            ADD_FAILURE() << fn.name << "(" << std::hexfloat << args[i] << ") [" << i << " of "
                          << std::dec << args.size() << "]: array " << std::hexfloat << y[i]
                          << ", scalar " << expected.y[i];
        }
    }
    EXPECT_EQ(wrong, 0U) << fn.name << ", n = " << args.size();
    EXPECT_TRUE(reports == expected.reports)
        << fn.name << ", n = " << args.size() << ": " << reports.size() << " reports, scalar "
        << expected.reports.size();
}

void expect_array_form(const ArrayFunction& fn, const std::vector<double>& args) {
    const ScalarResults expected = scalar_loop(fn, args);
    for_each_target([&] {
        std::vector<double> y(args.size());
        expect_array_form(fn, args, expected, args.data(), y.data());
    });
}

// Arguments every function must handle as its scalar form does: NaN,
// infinities, signed zeros, the ends of the doubles, small integers.
std::vector<double> special_arguments() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double small = std::numeric_limits<double>::min();
    const double huge = std::numeric_limits<double>::max();
    return {nan, -nan, inf, -inf, 0.0, -0.0, tiny, -tiny, small, -small,
            huge, -huge, 1.0, -1.0, 2.0, -2.0, 0.5, -0.5, 100.0, -100.0};
}

// The accuracy data of fn, and the ranges it labels with their ends.
struct Ranges {
    std::vector<double> data;
    std::vector<std::pair<double, double>> spans;  // lowest and highest x of a range
    std::vector<double> ends;                      // both sides of every change of range
};

Ranges ranges_of(const std::string& name) {
    std::vector<Point> points = read_points(name);
    std::stable_sort(points.begin(), points.end(),
                     [](const Point& a, const Point& b) { return a.x < b.x; });
    Ranges r;
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        r.data.push_back(p.x);
        const auto at = std::find(labels.begin(), labels.end(), p.range) - labels.begin();
        if (at == static_cast<std::ptrdiff_t>(labels.size())) {
            labels.push_back(p.range);
            r.spans.emplace_back(p.x, p.x);
        } else {
            r.spans[at].first = std::min(r.spans[at].first, p.x);
            r.spans[at].second = std::max(r.spans[at].second, p.x);
        }
        if (i > 0 && points[i - 1].range != p.range) {
            r.ends.push_back(points[i - 1].x);
            r.ends.push_back(p.x);
        }
    }
    return r;
}

// count arguments drawn in [lo, hi]: uniformly, and where the span covers
// decades on one side of zero, uniformly in the logarithm too.
std::vector<double> random_in(double lo, double hi, std::size_t count, std::mt19937_64& rng) {
    std::vector<double> v;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const bool logarithmic = (lo > 0.0 || hi < 0.0) && std::fabs(hi / lo) > 1e3 &&
                             std::isfinite(hi / lo);
    for (std::size_t i = 0; i < count; ++i) {
        const double u = unit(rng);
        double x = lo + (hi - lo) * u;
        if (logarithmic && i % 2 == 1) {
            x = std::copysign(std::exp(std::log(std::fabs(lo)) +
                                       (std::log(std::fabs(hi)) - std::log(std::fabs(lo))) * u),
                              lo);
        }
        v.push_back(std::clamp(x, lo, hi));
    }
    return v;
}

class ArrayFormTest : public ::testing::TestWithParam<ArrayFunction> {};

TEST_P(ArrayFormTest, AccuracyDataAndSpecialArguments) {
    const ArrayFunction& fn = GetParam();
    std::vector<double> args = ranges_of(fn.name).data;
    ASSERT_FALSE(args.empty()) << "no accuracy data for " << fn.name;
    expect_array_form(fn, args);
    // The special arguments spread among the data, past chunk boundaries:
    // rejected arguments report in index order.
    const std::vector<double> special = special_arguments();
    for (std::size_t i = 0; i < args.size(); i += 37) {
        args[i] = special[(i / 37) % special.size()];
    }
    expect_array_form(fn, args);
}

TEST_P(ArrayFormTest, NeighboursOfRangeEnds) {
    const ArrayFunction& fn = GetParam();
    std::vector<double> args;
    for (const double end : ranges_of(fn.name).ends) {
        for (int k = -40; k <= 40; ++k) {
            args.push_back(ulps_away(end, k));
        }
    }
    expect_array_form(fn, args);
}

TEST_P(ArrayFormTest, RandomArgumentsPerRangeShuffledAndSorted) {
    const ArrayFunction& fn = GetParam();
    std::mt19937_64 rng(20261221);
    std::vector<double> mixed;
    for (const auto& [lo, hi] : ranges_of(fn.name).spans) {
        std::vector<double> one = random_in(lo, hi, 700, rng);
        SCOPED_TRACE(::testing::Message() << "range [" << lo << ", " << hi << "]");
        expect_array_form(fn, one);
        std::sort(one.begin(), one.end());
        expect_array_form(fn, one);
        mixed.insert(mixed.end(), one.begin(), one.end());
    }
    std::shuffle(mixed.begin(), mixed.end(), rng);
    expect_array_form(fn, mixed);
    std::sort(mixed.begin(), mixed.end());
    expect_array_form(fn, mixed);
}

// Every size from 0 up past a few vectors, sizes around the chunks, odd
// sizes up to a few thousand, at every offset from a vector's alignment,
// and in place.
TEST_P(ArrayFormTest, SizesOffsetsAndInPlace) {
    const ArrayFunction& fn = GetParam();
    std::mt19937_64 rng(7);
    std::vector<double> pool;
    for (const auto& [lo, hi] : ranges_of(fn.name).spans) {
        const std::vector<double> one = random_in(lo, hi, 800, rng);
        pool.insert(pool.end(), one.begin(), one.end());
    }
    const std::vector<double> special = special_arguments();
    pool.insert(pool.end(), special.begin(), special.end());
    std::shuffle(pool.begin(), pool.end(), rng);
    std::vector<std::size_t> sizes;
    for (std::size_t n = 0; n <= 40; ++n) {
        sizes.push_back(n);
    }
    for (const std::size_t n : {255, 256, 257, 511, 512, 513, 1001, 2047, 3001}) {
        sizes.push_back(std::min<std::size_t>(n, pool.size()));
    }
    constexpr std::size_t kOffsets = 8;
    for (const std::size_t n : sizes) {
        const std::vector<double> args(pool.begin(), pool.begin() + n);
        const ScalarResults expected = scalar_loop(fn, args);
        for_each_target([&] {
            std::vector<double> in(n + kOffsets);
            std::vector<double> out(n + kOffsets);
            for (std::size_t offset = 0; offset < kOffsets; ++offset) {
                std::copy(args.begin(), args.end(), in.begin() + offset);
                expect_array_form(fn, args, expected, in.data() + offset,
                                  out.data() + (kOffsets - 1 - offset));
                expect_array_form(fn, args, expected, in.data() + offset, in.data() + offset);
            }
        });
    }
}

// Arguments that reach every kind of work: the accuracy data with the
// special arguments and the subnormals, large arguments whose squares and
// cubes overflow, in order and shuffled (so that vectors mix classes).
std::vector<double> hostile_arguments(const ArrayFunction& fn) {
    std::vector<double> args = ranges_of(fn.name).data;
    const std::vector<double> special = special_arguments();
    args.insert(args.end(), special.begin(), special.end());
    for (const double x : {1e-320, 1e-310, 1.5e-308, 1e-300, 1e-200, 1e50, 1e100, 1.6e155, 1e200,
                           1e300}) {
        args.push_back(x);
        args.push_back(-x);
    }
    std::vector<double> shuffled = args;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937_64(29));
    args.insert(args.end(), shuffled.begin(), shuffled.end());
    return args;
}

// With traps on invalid, division by zero and overflow (gfortran's
// -ffpe-trap), an array call traps where the scalar loop would, and only
// there: on the arguments for which the scalar function raises none of them
// it runs to the end on every target, and with one that does (if the
// function has one) it traps. In child processes, so that a trap is seen.
TEST_P(ArrayFormTest, TrapsWhereTheScalarLoopWould) {
#if !defined(__x86_64__) && !defined(__i386__)
    GTEST_SKIP() << "floating-point traps are not raised here (Arm's are optional, qemu has none)";
#endif
    const ArrayFunction& fn = GetParam();
    constexpr int kTrapped = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    const ScopedFailureHandler quiet(morvax7_ignore_failure);
    std::vector<double> args;
    std::vector<double> trapping;
    for (const double x : hostile_arguments(fn)) {
        std::feclearexcept(FE_ALL_EXCEPT);
        fn.scalar(x);
        (std::fetestexcept(kTrapped) == 0 ? args : trapping).push_back(x);
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    // The child's own SIGFPE handler exits with kTrapped (a sanitizer's
    // would exit otherwise).
    const auto run_trapped = [&fn](const std::vector<double>& xs) {
        std::signal(SIGFPE, [](int) { std::_Exit(kTrapped); });
        feenableexcept(kTrapped);
        for_each_target([&] {
            std::vector<double> y(xs.size());
            fn.array(xs.data(), y.data(), xs.size());
        });
        std::_Exit(0);
    };
    EXPECT_EXIT(run_trapped(args), ::testing::ExitedWithCode(0), "")
        << fn.name << " on " << args.size() << " arguments";
    if (!trapping.empty()) {
        args.insert(args.begin() + static_cast<std::ptrdiff_t>(args.size() / 2), trapping[0]);
        EXPECT_EXIT(run_trapped(args), ::testing::ExitedWithCode(kTrapped), "")
            << fn.name << " with " << trapping[0];
    }
}

// A floating-point mode a caller may set, and a guard that sets it for a
// scope: a rounding direction, and on x86 the MXCSR bits flush-to-zero
// (results) and denormals-are-zero (operands).
struct FloatingPointMode {
    const char* name;
    int rounding;
    unsigned mxcsr;
};

class ModeGuard {
public:
    explicit ModeGuard(const FloatingPointMode& mode) {
        std::fesetround(mode.rounding);
#if defined(__SSE2__)
        _mm_setcsr(_mm_getcsr() | mode.mxcsr);
#endif
    }
    ~ModeGuard() {
        std::fesetround(FE_TONEAREST);
#if defined(__SSE2__)
        _mm_setcsr(_mm_getcsr() & ~(kFlushToZero | kDenormalsAreZero));
#endif
    }
    ModeGuard(const ModeGuard&) = delete;
    ModeGuard& operator=(const ModeGuard&) = delete;

    static constexpr unsigned kFlushToZero = 0x8000;
    static constexpr unsigned kDenormalsAreZero = 0x0040;
};

// In every floating-point mode the array form gives the scalar function's
// bits, reports and flags in that mode (the accuracy promised holds in the
// default mode only), the scalar function dispatched to the same target: a
// precise function's exact product terms are exact in rounding to nearest
// only, so under directed rounding its bits may differ between targets with
// and without a fused multiply-add.
TEST_P(ArrayFormTest, ScalarResultsInEveryFloatingPointMode) {
    const ArrayFunction& fn = GetParam();
    const std::vector<double> args = hostile_arguments(fn);
    std::vector<FloatingPointMode> modes = {
        {"upward", FE_UPWARD, 0}, {"downward", FE_DOWNWARD, 0}, {"toward zero", FE_TOWARDZERO, 0}};
#if defined(__SSE2__)
    modes.push_back({"flush to zero", FE_TONEAREST, ModeGuard::kFlushToZero});
    modes.push_back({"denormals are zero", FE_TONEAREST, ModeGuard::kDenormalsAreZero});
    modes.push_back({"both", FE_TONEAREST, ModeGuard::kFlushToZero | ModeGuard::kDenormalsAreZero});
#endif
    for (const FloatingPointMode& mode : modes) {
        SCOPED_TRACE(mode.name);
        const ModeGuard guard(mode);
        for_each_target([&] {
            const ScalarResults expected = scalar_loop(fn, args);
            std::vector<double> y(args.size());
            expect_array_form(fn, args, expected, args.data(), y.data());
        });
    }
}

// Every array call fits in a thread with a 32 KiB stack, on every target,
// its reports going to a handler. In a child process, so that an overflow
// is a failure. Not under AddressSanitizer or ThreadSanitizer, whose
// instrumentation takes stack of its own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MORVAX7_STACK_INSTRUMENTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MORVAX7_STACK_INSTRUMENTED 1
#endif
#endif

TEST_P(ArrayFormTest, RunsInA32KiBThread) {
#if defined(MORVAX7_STACK_INSTRUMENTED)
    GTEST_SKIP() << "stack instrumented by a sanitizer";
#endif
    struct Call {
        const ArrayFunction* fn;
        std::vector<double> args;
        std::vector<double> y;
        std::size_t reports = 0;
    } call{&GetParam(), hostile_arguments(GetParam()), {}};
    call.y.resize(call.args.size());
    EXPECT_EXIT(
        {
            pthread_attr_t attributes;
            pthread_attr_init(&attributes);
            pthread_attr_setstacksize(&attributes, 32 * 1024);
            pthread_t thread;
            const auto body = [](void* context) -> void* {
                auto& c = *static_cast<Call*>(context);
                const ScopedFailureHandler count(
                    [](const morvax7_failure*, void* n) { ++*static_cast<std::size_t*>(n); },
                    &c.reports);
                for_each_target([&] { c.fn->array(c.args.data(), c.y.data(), c.args.size()); });
                return nullptr;
            };
            if (pthread_create(&thread, &attributes, body, &call) != 0) {
                std::_Exit(2);
            }
            pthread_join(thread, nullptr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << call.fn->name;
}

// The array forms keep no state: threads calling them at once, each with its
// own failure handler, get the scalar results and their own reports.
TEST(ArrayFormThreads, ConcurrentCallsGetTheScalarResultsAndTheirOwnReports) {
    std::vector<double> args;
    for (int i = 0; i < 1500; ++i) {
        args.push_back(-20.0 + 0.05 * i);
    }
    const std::vector<double> special = special_arguments();
    args.insert(args.end(), special.begin(), special.end());
    std::vector<ScalarResults> expected;
    for (const ArrayFunction& fn : functions) {
        expected.push_back(scalar_loop(fn, args));
    }
    constexpr int thread_count = 8;
    std::vector<int> mismatches(thread_count, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t f = 0; f < std::size(functions); ++f) {
                std::vector<Report> reports;
                std::vector<double> y(args.size());
                {
                    const ScopedFailureHandler handler(collect, &reports);
                    functions[f].array(args.data(), y.data(), args.size());
                }
                for (std::size_t i = 0; i < args.size(); ++i) {
                    mismatches[t] += same_bits(y[i], expected[f].y[i]) ? 0 : 1;
                }
                mismatches[t] += reports == expected[f].reports ? 0 : 1;
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    for (int t = 0; t < thread_count; ++t) {
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(AllFunctions, ArrayFormTest, ::testing::ValuesIn(functions),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(PreciseFunctions, ArrayFormTest, ::testing::ValuesIn(precise_functions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvax7::testing_support
