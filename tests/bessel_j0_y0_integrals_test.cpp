#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

// bessel_y0_int is accurate to 1e-15 absolute; its table has small values
// (down to 0.0089 at x = 40), so that is 1e-13 relative.
INSTANTIATE_TEST_SUITE_P(BesselJ0Y0Integrals, ReferenceTable,
                         ::testing::Values(ReferenceCase{"bessel_j0_int", bessel_j0_int,
                                                         bessel_j0_int_values, 1e-15},
                                           ReferenceCase{"bessel_y0_int", bessel_y0_int,
                                                         bessel_y0_int_values, 1e-13}),
                         ReferenceCaseName());

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

constexpr double j0_xhigh = 9007200000000000.0;
constexpr double y0_xhigh = 9007199256000000.0;

// sqrt(2/(pi x)) at the upper limits: the amplitude of the oscillating part.
const double amplitude_at_limits = std::sqrt(2.0 / (3.141592653589793 * y0_xhigh));

TEST(BesselY0Int, EveryTableEntryWithinOneEMinus15Absolute) {
    std::int32_t cursor = 0;
    for (;;) {
        double x = 0.0;
        double fx = 0.0;
        bessel_y0_int_values(cursor, x, fx);
        if (cursor == 0) {
            break;
        }
        EXPECT_LE(std::fabs(bessel_y0_int(x) - fx), 1e-15) << "entry " << cursor << ", x = " << x;
    }
}

// Both ends of each range, at the threshold and the next double.
TEST(BesselJ0Int, MatchesTrueValuesAcrossItsRanges) {
    // mpmath, 50 digits, x * 1F2(1/2; 1, 3/2; -x*x/4).
    const TrueValue cases[] = {
        {3.650023999999999e-08, 3.6500239999999989009e-8, 2.3e-16, 0.0},  // last of x itself
        {3.650024e-08, 3.6500239999999995627e-8, 2.3e-16, 0.0},           // first of the series
        {16.0, 1.1008652032736190799, 8e-16, 0.0},                        // last of the series
        {16.000000000000004, 1.1008652032736184586, 8e-16, 0.0},  // first of the asymptotic form
        {1000.0, 1.0047035205670266935, 1.3e-15, 0.0},
    };
    EXPECT_EQ(ulps_away(3.650024e-08, -1), cases[0].x);
    EXPECT_EQ(std::nextafter(16.0, 17.0), cases[3].x);
    expect_true_values("bessel_j0_int", bessel_j0_int, cases);
}

TEST(BesselY0Int, MatchesTrueValuesAcrossItsRanges) {
    // mpmath, 50 digits, x Y0(x) + (pi x/2) (Y1(x) H0(x) - Y0(x) H1(x)).
    const TrueValue cases[] = {
        {1e-300, -4.4047178339513292411e-298, 4e-16, 0.0},
        {3.1610136399999994e-08, -3.6998756086352087287e-7, 4e-16, 0.0},  // last leading-term
        {3.16101364e-08, -3.6998756086352094611e-7, 4e-16, 0.0},           // first of the series
        {16.0, 0.17138069757627037938, 0.0, 1.6e-15},                       // last of the series
        {16.000000000000004, 0.17138069757627071977, 0.0, 1.6e-15},  // first of the asymptotic form
        {1000.0, -0.024789022412073621058, 0.0, 1.6e-15},
    };
    EXPECT_EQ(ulps_away(3.16101364e-08, -1), cases[1].x);
    EXPECT_EQ(std::nextafter(16.0, 17.0), cases[4].x);
    expect_true_values("bessel_y0_int", bessel_y0_int, cases);
}

TEST(BesselJ0Int, TinyArgumentsAndZerosGiveThemselves) {
    for (double x : {ulps_away(3.650024e-08, -1), 1e-20, 1e-300,
                     std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(bessel_j0_int(x), x);
        EXPECT_EQ(bessel_j0_int(-x), -x);
    }
    EXPECT_EQ(bessel_j0_int(0.0), 0.0);
    EXPECT_FALSE(std::signbit(bessel_j0_int(0.0)));
    EXPECT_TRUE(std::signbit(bessel_j0_int(-0.0)));
}

TEST(BesselJ0Int, IsOddInEveryRange) {
    for (double x : {1e-9, 0.5, 15.5, 16.0, 16.5, 1e6, j0_xhigh}) {
        EXPECT_EQ(bessel_j0_int(-x), -bessel_j0_int(x)) << x;
    }
}

TEST(BesselY0Int, ZeroOfEitherSignGivesPositiveZero) {
    for (double x : {0.0, -0.0}) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = bessel_y0_int(x); });
        EXPECT_EQ(out, "");
        EXPECT_EQ(f, 0.0);
        EXPECT_FALSE(std::signbit(f));
    }
}

// At its upper limit each function still computes (with the phase rounded
// away, the oscillating part is only bounded by its amplitude).
TEST(BesselJ0Y0Integrals, UpperLimitsAreComputedWithoutReport) {
    for (double x : {j0_xhigh, -j0_xhigh}) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = bessel_j0_int(x); });
        EXPECT_EQ(out, "") << x;
        EXPECT_LE(std::fabs(f - std::copysign(1.0, x)), amplitude_at_limits) << x;
    }
    double f = 1.0;
    const std::string out = captured_stdout([&] { f = bessel_y0_int(y0_xhigh); });
    EXPECT_EQ(out, "");
    EXPECT_NE(f, 0.0);
    EXPECT_LE(std::fabs(f), amplitude_at_limits);
}

struct Rejected {
    double x;
    double expected;
};

TEST(BesselJ0Int, BeyondTheLimitReportsAndReturnsSignedOne) {
    const Rejected cases[] = {
        {ulps_away(j0_xhigh, 1), 1.0},
        {-ulps_away(j0_xhigh, 1), -1.0},
        {1e300, 1.0},
        {HUGE_VAL, 1.0},
        {-HUGE_VAL, -1.0},
        // A NaN has no sign to keep: it gets +1.
        {nan, 1.0},
        {-nan, 1.0},
    };
    for (const auto& c : cases) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = bessel_j0_int(c.x); });
        EXPECT_EQ(out, fatal_report("BESSEL_J0_INT", "  Argument magnitude too large.")) << c.x;
        EXPECT_EQ(f, c.expected) << c.x;
    }
}

TEST(BesselY0Int, EachRejectionHasItsOwnReportAndGivesZero) {
    const struct {
        double x;
        const char* reason;
    } cases[] = {
        {-std::numeric_limits<double>::denorm_min(), "  Argument X < 0."},
        {-1.0, "  Argument X < 0."},
        {-HUGE_VAL, "  Argument X < 0."},
        {nan, "  Argument X < 0."},
        {-nan, "  Argument X < 0."},
        {ulps_away(y0_xhigh, 1), "  Argument too large."},
        {1e300, "  Argument too large."},
        {HUGE_VAL, "  Argument too large."},
    };
    for (const auto& c : cases) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = bessel_y0_int(c.x); });
        EXPECT_EQ(out, fatal_report("BESSEL_Y0_INT", c.reason)) << c.x;
        EXPECT_EQ(f, 0.0) << c.x;
    }
}

// The two limits differ: between them bessel_j0_int still computes while
// bessel_y0_int rejects its argument.
TEST(BesselJ0Y0Integrals, BetweenTheTwoLimitsOnlyJ0Computes) {
    for (double x : {ulps_away(y0_xhigh, 1), 9007199999999998.0, j0_xhigh}) {
        std::string out = captured_stdout([&] { bessel_j0_int(x); });
        EXPECT_EQ(out, "") << x;
        out = captured_stdout([&] { bessel_y0_int(x); });
        EXPECT_EQ(out, fatal_report("BESSEL_Y0_INT", "  Argument too large.")) << x;
    }
}

}  // namespace
}  // namespace morvax7::testing_support
