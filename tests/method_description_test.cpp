// The methods' descriptions (method-inl.h, printed by morvax7_describe):
// that every function is written as a method, that each description is
// coherent, and that the array form gives the scalar bits at every bound and
// split point of a method and next to it, where the kernel's classes change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "method_description.hpp"
#include "morvax7/failure.h"
#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "morvax7/precise.hpp"
#include "support.hpp"

namespace {

using morvax7::testing_support::ulps_away;

struct Function {
    const char* name;
    double (*scalar)(double);
    void (*array)(const double*, double*, std::size_t);
};

#define MORVAX7_FUNCTION_ENTRY(name) {#name, morvax7::name, morvax7::name},
const Function kFunctions[] = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)};
#undef MORVAX7_FUNCTION_ENTRY

#define MORVAX7_PRECISE_ENTRY(name) {#name, morvax7::precise::name, morvax7::precise::name},
const Function kPreciseFunctions[] = {MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_ENTRY)};
#undef MORVAX7_PRECISE_ENTRY

// A method's description and its function.
struct Described {
    const morvax7::detail::MethodInfo* method;
    const Function* function;
};

// The descriptions of the functions written as a method, standard and
// precise.
std::vector<Described> methods() {
    std::vector<Described> all;
    std::size_t i = 0;
#define MORVAX7_DESCRIBED_ENTRY(describe, functions)              \
    if (const auto* m = morvax7::detail::describe()) {            \
        all.push_back({m, &functions[i]});                        \
    }                                                             \
    ++i;
#define MORVAX7_STANDARD_ENTRY(name) MORVAX7_DESCRIBED_ENTRY(describe_##name, kFunctions)
#define MORVAX7_PRECISE_DESCRIBED_ENTRY(name) \
    MORVAX7_DESCRIBED_ENTRY(describe_precise_##name, kPreciseFunctions)
    MORVAX7_FUNCTIONS(MORVAX7_STANDARD_ENTRY)
    i = 0;
    MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_DESCRIBED_ENTRY)
#undef MORVAX7_PRECISE_DESCRIBED_ENTRY
#undef MORVAX7_STANDARD_ENTRY
#undef MORVAX7_DESCRIBED_ENTRY
    return all;
}

TEST(MethodDescription, EveryFunctionIsAMethod) {
#define MORVAX7_DESCRIBED(name)                               \
    {                                                         \
        const auto* m = morvax7::detail::describe_##name();   \
        ASSERT_NE(m, nullptr) << #name;                       \
        EXPECT_STREQ(m->function, #name);                     \
    }
    MORVAX7_FUNCTIONS(MORVAX7_DESCRIBED)
#undef MORVAX7_DESCRIBED
}

TEST(MethodDescription, EveryPreciseFunctionIsAMethod) {
#define MORVAX7_PRECISE_DESCRIBED(name)                                \
    if (const auto* m = morvax7::detail::describe_precise_##name()) { \
        EXPECT_STREQ(m->function, #name);                              \
    } else {                                                           \
        ADD_FAILURE() << #name;                                        \
    }
    MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_DESCRIBED)
#undef MORVAX7_PRECISE_DESCRIBED
}

// The bounds of the pieces ascend in each variable they are on (v, or the
// one a reduced argument's piece names).
TEST(MethodDescription, PiecesAscendAndSeriesFitTheirCoefficients) {
    for (const Described& d : methods()) {
        const auto* m = d.method;
        SCOPED_TRACE(m->function);
        EXPECT_STREQ(m->function, d.function->name);
        ASSERT_GT(m->piece_count, 0);
        std::map<std::string, double> previous_in;
        for (std::int32_t i = 0; i < m->piece_count; ++i) {
            const auto& p = m->pieces[i];
            SCOPED_TRACE(p.name);
            EXPECT_TRUE(std::strcmp(p.bound.op, "<") == 0 || std::strcmp(p.bound.op, "<=") == 0);
            EXPECT_FALSE(p.bound.or_nan);
            EXPECT_TRUE(p.bound.variable == nullptr || m->reduction != nullptr);
            double& previous =
                previous_in.emplace(p.bound.variable != nullptr ? p.bound.variable : "v", -HUGE_VAL)
                    .first->second;
            EXPECT_GE(p.bound.at, previous);
            for (std::int32_t k = 0; k < p.split_points; ++k) {
                EXPECT_GT(p.split_at[k], previous);
                EXPECT_LT(p.split_at[k], p.bound.at);
                if (k > 0) {
                    EXPECT_GT(p.split_at[k], p.split_at[k - 1]);
                }
            }
            for (std::int32_t k = 0; k < p.series_count; ++k) {
                EXPECT_GE(p.series[k].terms, 1);
                EXPECT_LE(p.series[k].terms, p.series[k].coefficients);
            }
            previous = p.bound.at;
        }
    }
}

// Each bound and split point of f's method and the bound of its test made
// first (on x, and for a symmetric function also on -x), with its
// neighbours two ulps to either side.
std::vector<double> class_edges(const morvax7::detail::MethodInfo& m) {
    std::vector<double> edges;
    const auto add = [&edges, &m](double at) {
        for (int n = -2; n <= 2; ++n) {
            const double x = std::isfinite(at) ? ulps_away(at, n) : at;
            edges.push_back(x);
            if (std::strcmp(m.symmetry, "none") != 0) {
                edges.push_back(-x);
            }
        }
    };
    for (std::int32_t i = 0; i < m.rejection_count; ++i) {
        add(m.rejections[i].when.at);
    }
    if (m.first_test.op != nullptr) {
        add(m.first_test.at);
    }
    for (std::int32_t i = 0; i < m.piece_count; ++i) {
        add(m.pieces[i].bound.at);
        for (std::int32_t k = 0; k < m.pieces[i].split_points; ++k) {
            add(m.pieces[i].split_at[k]);
        }
    }
    edges.push_back(std::nan(""));
    return edges;
}

TEST(MethodDescription, ArrayFormGivesTheScalarBitsAtEveryClassEdge) {
    const morvax7_handler previous =
        morvax7_set_thread_handler(morvax7_handler{morvax7_ignore_failure, nullptr});
    for (const Described& d : methods()) {
        const auto* m = d.method;
        const Function* f = d.function;
        SCOPED_TRACE(m->function);
        const std::vector<double> x = class_edges(*m);
        std::vector<double> y(x.size());
        f->array(x.data(), y.data(), x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double s = f->scalar(x[i]);
            EXPECT_EQ(std::memcmp(&s, &y[i], sizeof s), 0) << "x = " << x[i];
        }
    }
    morvax7_set_thread_handler(previous);
}

}  // namespace
