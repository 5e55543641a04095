#include <cmath>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Struve, ReferenceTable,
    ::testing::Values(ReferenceCase{"struve_h0", struve_h0, struve_h0_values, 1e-14},
                      ReferenceCase{"struve_h1", struve_h1, struve_h1_values, 1e-14}),
    ReferenceCaseName());

constexpr double twobpi = 0.6366197723675814;
constexpr double xhigh = 4503599630000000.0;

// One argument from every range of both functions, and their boundaries.
const double sample_arguments[] = {
    5e-324, 1e-200, 2.23750222e-154, 1e-10, 3.1610136e-08, 4.08085106e-08, 0.3,
    9.0,    10.0,   11.0,            11.5,  1000.0,        1e6,            xhigh,
};

TEST(Struve, H0IsOddAndH1IsEven) {
    for (double x : sample_arguments) {
        EXPECT_EQ(struve_h0(-x), -struve_h0(x)) << x;
        EXPECT_EQ(struve_h1(-x), struve_h1(x)) << x;
    }
    EXPECT_EQ(struve_h0(0.0), 0.0);
    EXPECT_FALSE(std::signbit(struve_h0(0.0)));
    EXPECT_TRUE(std::signbit(struve_h0(-0.0)));
    EXPECT_EQ(struve_h1(-0.0), 0.0);
    EXPECT_FALSE(std::signbit(struve_h1(-0.0)));
}

// Below the thresholds the leading power-series term is returned as written;
// at the thresholds the series take over without a visible jump.
TEST(Struve, TinyArgumentsGiveTheLeadingTerm) {
    const double h0low = 3.1610136e-08;
    const double h1low1 = 2.23750222e-154;
    const double h1low2 = 4.08085106e-08;
    for (double x : {5e-324, 1e-300, 1e-20, std::nextafter(h0low, 0.0)}) {
        EXPECT_EQ(struve_h0(x), twobpi * x) << x;
    }
    EXPECT_NEAR(struve_h0(h0low), twobpi * h0low, 2e-16 * twobpi * h0low);

    for (double x : {5e-324, 1e-160, std::nextafter(h1low1, 0.0)}) {
        EXPECT_EQ(struve_h1(x), 0.0) << x;
    }
    for (double x : {h1low1, 1e-100, 1e-20, std::nextafter(h1low2, 0.0)}) {
        EXPECT_EQ(struve_h1(x), x * x * twobpi / 3.0) << x;
    }
    EXPECT_GT(struve_h1(h1low1), 0.0);
    const double lead = h1low2 * h1low2 * twobpi / 3.0;
    EXPECT_NEAR(struve_h1(h1low2), lead, 2e-16 * lead);
}

// The Chebyshev range ends at the split (inclusive) and the asymptotic form
// starts at the next double; both sides must give the true value.
TEST(Struve, BothFormsAreAccurateAtTheSplit) {
    const struct {
        const char* name;
        double (*f)(double);
        bool odd;
        double x;
        double truth;
    } cases[] = {
        // mpmath, 40 digits, struveh(n, x), checked by quadrature of the defining integral
        {"H0", struve_h0, true, 11.0, -0.11142097800261992},
        {"H0", struve_h0, true, 11.000000000000002, -0.11142097800262021},
        {"H1", struve_h1, false, 9.0, 0.7485424374510771},
        {"H1", struve_h1, false, 9.000000000000002, 0.7485424374510775},
    };
    for (const auto& c : cases) {
        const double bound = 2e-15 * std::fabs(c.truth);
        EXPECT_NEAR(c.f(c.x), c.truth, bound) << c.name << " " << c.x;
        EXPECT_NEAR(c.f(-c.x), c.odd ? -c.truth : c.truth, bound) << c.name << " " << -c.x;
    }
}

// The split belongs to the Chebyshev range and the next double to the
// asymptotic one (see expect_own_ranges; the own values from a python model in
// IEEE doubles of each range's expression).
TEST(Struve, SplitPointsTakeTheStatedRange) {
    const ThresholdCase cases[] = {
        // at the split the series, above it the asymptotic form
        {"struve_h0", struve_h0, 11.0, -0.11142097800261985, -0.11142097800261974},
        {"struve_h0", struve_h0, 11.000000000000002, -0.11142097800262035, -0.11142097800262045},
        {"struve_h1", struve_h1, 9.0, 0.7485424374510767, 0.7485424374510772},
        {"struve_h1", struve_h1, 9.000000000000002, 0.7485424374510776, 0.748542437451077},
    };
    expect_own_ranges(cases);
}

// The rounded phase v - pi/4 costs about 1e-11 of the oscillating part
// (amplitude sqrt(2/(pi*x))) at 1e6, as documented.
TEST(Struve, DocumentedAccuracyAtAMillion) {
    const double x = 1e6;
    const double amplitude = std::sqrt(twobpi / x);
    // mpmath, 40 digits, struveh(0, 1e6) and struveh(1, 1e6)
    EXPECT_NEAR(struve_h0(x), -0.0007253319025628122, 3e-11 * amplitude);
    EXPECT_NEAR(struve_h1(x), 0.6362887289914938, 3e-11 * amplitude);
}

TEST(Struve, LargestArgumentIsComputedWithoutReport) {
    for (double x : {xhigh, -xhigh}) {
        double h0 = 0.0;
        double h1 = 0.0;
        const std::string out = captured_stdout([&] {
            h0 = struve_h0(x);
            h1 = struve_h1(x);
        });
        EXPECT_EQ(out, "") << x;
        // H0 -> Y0 + 2/(pi x), H1 -> Y1 + 2/pi: both bounded by the Y amplitude.
        const double amplitude = std::sqrt(twobpi / xhigh);
        EXPECT_LE(std::fabs(h0), 1.01 * amplitude) << x;
        EXPECT_NE(h0, 0.0);
        EXPECT_NEAR(h1, twobpi, 1.01 * amplitude) << x;
    }
}

TEST(Struve, TooLargeOrNaNIsReportedAndGivesZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x;
        bool negative_zero_from_h0;
    } cases[] = {
        {ulps_away(xhigh, 1), false}, {-ulps_away(xhigh, 1), true}, {1e300, false},
        {HUGE_VAL, false},            {-HUGE_VAL, true},            {nan, false},
        {-nan, false},  // the sign test x < 0 is false for any NaN
    };
    const std::string reason = "  Argument magnitude too large.";
    for (const auto& c : cases) {
        double h0 = 1.0;
        double h1 = 1.0;
        const std::string out0 = captured_stdout([&] { h0 = struve_h0(c.x); });
        const std::string out1 = captured_stdout([&] { h1 = struve_h1(c.x); });
        EXPECT_EQ(out0, fatal_report("STRUVE_H0", reason)) << c.x;
        EXPECT_EQ(out1, fatal_report("STRUVE_H1", reason)) << c.x;
        EXPECT_EQ(h0, 0.0) << c.x;
        EXPECT_EQ(std::signbit(h0), c.negative_zero_from_h0) << c.x;
        EXPECT_EQ(h1, 0.0) << c.x;
        EXPECT_FALSE(std::signbit(h1)) << c.x;
    }
}

}  // namespace
}  // namespace morvax7::testing_support
