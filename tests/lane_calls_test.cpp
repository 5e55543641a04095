// Where lanes of a vector repeat the lane before them bit for bit, the C
// library is called once for the run: the copies of a class's last argument
// that pad its last vector cost no call, and every lane still gets f of its
// own argument. On every SIMD target the machine runs.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "lane_calls_test.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"

#if MORVAX7_HAVE_HWY
MORVAX7_TARGET_BEGIN

// per_lane and where_or_per_lane (its mask holding on lane 0 only) of exp,
// and lane_sin_cos, on the first lanes of x (at most 8), with the calls.
void lane_calls(const double* x, std::size_t* lanes, int* calls, double* results) {
    const LaneTag d;
    *lanes = hn::Lanes(d);
    int n = 0;
    const auto counted_exp = [&n](double v) {
        ++n;
        return std::exp(v);
    };
    const Lanes v = hn::LoadU(d, x);
    hn::StoreU(per_lane(counted_exp, v).v, d, results);
    calls[0] = n;
    n = 0;
    hn::StoreU(where_or_per_lane(hn::FirstN(d, 1), Lanes(7.0), counted_exp, v).v, d, results + 8);
    calls[1] = n;
    const SinCos<Lanes> r = lane_sin_cos(v);
    hn::StoreU(r.sin.v, d, results + 16);
    hn::StoreU(r.cos.v, d, results + 24);
}

MORVAX7_TARGET_END
#endif  // MORVAX7_HAVE_HWY

#if MORVAX7_ONCE && MORVAX7_HAVE_HWY
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "hwy/targets.h"

namespace morvax7 {
HWY_EXPORT(lane_calls);
namespace {

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The calls due for lanes from..lanes-1: one per run of equal bits.
int runs(const double* x, std::size_t from, std::size_t lanes) {
    int n = 0;
    for (std::size_t j = from; j < lanes; ++j) {
        n += j == from || !same_bits(x[j], x[j - 1]) ? 1 : 0;
    }
    return n;
}

TEST(LaneCalls, EqualNeighboursShareOneCall) {
    // -0.0 and +0.0 are different arguments (the sine keeps the sign).
    const double cases[][8] = {{1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5},
                               {1.5, 1.5, 2.5, 2.5, 0.0, -0.0, -0.0, 3.0},
                               {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5}};
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        SCOPED_TRACE(hwy::TargetName(target));
        hwy::SetSupportedTargetsForTest(target);
        for (const auto& x : cases) {
            std::size_t lanes = 0;
            int calls[2];
            double r[32];
            HWY_DYNAMIC_DISPATCH(lane_calls)(x, &lanes, calls, r);
            EXPECT_EQ(calls[0], runs(x, 0, lanes));
            EXPECT_EQ(calls[1], runs(x, 1, lanes));
            EXPECT_EQ(r[8], 7.0);
            for (std::size_t j = 0; j < lanes; ++j) {
                EXPECT_TRUE(same_bits(r[j], std::exp(x[j]))) << j;
                EXPECT_TRUE(j == 0 || same_bits(r[8 + j], std::exp(x[j]))) << j;
                EXPECT_TRUE(same_bits(r[16 + j], std::sin(x[j]))) << j;
                EXPECT_TRUE(same_bits(r[24 + j], std::cos(x[j]))) << j;
            }
        }
        hwy::SetSupportedTargetsForTest(0);
    }
}

}  // namespace
}  // namespace morvax7
#endif  // MORVAX7_ONCE && MORVAX7_HAVE_HWY
