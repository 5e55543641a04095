// The array forms against the scalar functions, bit for bit (NaN payloads
// aside), failure reports and their order included, on every SIMD target
// this machine runs: on each function's accuracy data, around every range
// end of that data, on random arguments in each range (shuffled and sorted),
// and over sizes, offsets and in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

// The floating-point exceptions a caller may test for (NumPy warns of
// them after a loop); inexact and underflow are left out.
constexpr int kTestedExceptions = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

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
    r.exceptions = std::fetestexcept(kTestedExceptions);
    return r;
}

// fn's array form from x to y (args.size() elements; x holds args, and may
// be y) gives the scalar results, bit for bit, with the same reports in the
// same order.
void expect_array_form(const ArrayFunction& fn, const std::vector<double>& args,
                       const ScalarResults& expected, const double* x, double* y) {
    std::vector<Report> reports;
    int exceptions = 0;
    {
        const ScopedFailureHandler handler(collect, &reports);
        std::feclearexcept(FE_ALL_EXCEPT);
        fn.array(x, y, args.size());
        exceptions = std::fetestexcept(kTestedExceptions);
    }
    // No exception beyond those of the scalar calls (work on lanes whose
    // results are dropped must not show).
    EXPECT_EQ(exceptions & ~expected.exceptions, 0) << fn.name << ", n = " << args.size();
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
