#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

INSTANTIATE_TEST_SUITE_P(Abramowitz, ReferenceTable,
                         ::testing::Values(ReferenceCase{"abram0", abram0, abram0_values, 3e-15},
                                           ReferenceCase{"abram1", abram1, abram1_values, 3e-15},
                                           ReferenceCase{"abram2", abram2, abram2_values, 3e-15}),
                         ReferenceCaseName());

struct AbramowitzFunction {
    const char* name;
    double (*f)(double);
    double at_zero;  // J_n(0): sqrt(pi)/2, 1/2, sqrt(pi)/4 as stored
};

const AbramowitzFunction abramowitz_functions[] = {
    {"ABRAM0", abram0, 0.886226925452758},
    {"ABRAM1", abram1, 0.5},
    {"ABRAM2", abram2, 0.443113462726379},
};

TEST(Abramowitz, ZeroOfEitherSignGivesTheValueAtZero) {
    for (const auto& a : abramowitz_functions) {
        EXPECT_EQ(a.f(0.0), a.at_zero) << a.name;
        EXPECT_EQ(a.f(-0.0), a.at_zero) << a.name;
    }
}

// The first test is "x >= 0 does not hold", so a NaN is rejected like a
// negative argument.
TEST(Abramowitz, NegativeOrNaNArgumentIsReportedAndGivesZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& a : abramowitz_functions) {
        for (double x : {-std::numeric_limits<double>::denorm_min(), -1.0, -HUGE_VAL, nan, -nan}) {
            double f = 1.0;
            const std::string out = captured_stdout([&] { f = a.f(x); });
            EXPECT_EQ(out, fatal_report(a.name, "  Argument X < 0.")) << a.name << " " << x;
            EXPECT_EQ(f, 0.0) << a.name << " " << x;
        }
    }
}

// The asymptotic form of J1 and J2 would give inf - inf = NaN at +inf.
TEST(Abramowitz, PlusInfinityGivesZeroWithoutReport) {
    for (const auto& a : abramowitz_functions) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = a.f(HUGE_VAL); });
        EXPECT_EQ(out, "") << a.name;
        EXPECT_EQ(f, 0.0) << a.name;
    }
}

// J1 and J2 return the value at 0 below their xlow and the short series from
// xlow on; J0 has no such range. Expected values other than the value at 0
// are the doubles nearest to J_n(x) (mpmath, 40 digits, quadrature of the
// defining integral), which the short series reproduces.
TEST(Abramowitz, TinyArguments) {
    const double xlow1 = 1.11023e-16;  // xlow of abram1
    const double xlow2 = 2.22045e-16;  // xlow of abram2
    const double tiny = std::numeric_limits<double>::denorm_min();
    const struct {
        double (*f)(double);
        const char* name;
        double x;
        double expected;
    } cases[] = {
        {abram0, "abram0", tiny, 0.886226925452758},
        {abram0, "abram0", xlow1, 0.88622692545275392012},
        {abram1, "abram1", tiny, 0.5},
        {abram1, "abram1", ulps_away(xlow1, -1), 0.5},
        {abram1, "abram1", xlow1, 0.49999999999999990161},
        {abram2, "abram2", tiny, 0.443113462726379},
        {abram2, "abram2", ulps_away(xlow2, -1), 0.443113462726379},
        {abram2, "abram2", xlow2, 0.4431134627263788958},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.f(c.x), c.expected) << c.name << "(" << c.x << ")";
    }
}

// Both sides of the range boundaries (1.490116e-8: short series below,
// Chebyshev series from it on; 2: Chebyshev series up to it, asymptotic form
// above) against the defining integral. True values: mpmath, 40 digits,
// quadrature of the defining integral. At x = 1000 the asymptotic form carries
// the rounding of v = 3*(x/2)^(2/3) ~ 189 into the exponential, hence the
// wider bound.
TEST(Abramowitz, MatchesTheIntegralAcrossRangeBoundaries) {
    const double xlow1 = 1.490116e-08;
    const double below_xlow1 = ulps_away(xlow1, -1);
    const double above_two = ulps_away(2.0, 1);
    const struct {
        double (*f)(double);
        const char* name;
        double x;
        double expected;
        double max_rel_error;
    } cases[] = {
        {abram0, "abram0", 1e-12, 0.88622692542499282, 3e-15},
        {abram0, "abram0", below_xlow1, 0.88622665490724802, 3e-15},
        {abram0, "abram0", xlow1, 0.88622665490724802, 3e-15},
        {abram0, "abram0", above_two, 0.049876496603033768, 3e-15},
        {abram0, "abram0", 1000.0, 8.5764957127550567e-83, 3e-14},
        {abram1, "abram1", 1e-12, 0.49999999999911377, 3e-15},
        {abram1, "abram1", below_xlow1, 0.49999998679419286, 3e-15},
        {abram1, "abram1", xlow1, 0.49999998679419286, 3e-15},
        {abram1, "abram1", above_two, 0.057446614314166169, 3e-15},
        {abram1, "abram1", 1000.0, 6.8251470316323192e-82, 3e-14},
        {abram2, "abram2", 1e-12, 0.44311346272587901, 3e-15},
        {abram2, "abram2", below_xlow1, 0.44311345527579911, 3e-15},
        {abram2, "abram2", xlow1, 0.44311345527579911, 3e-15},
        {abram2, "abram2", above_two, 0.074538781999594556, 3e-15},
        {abram2, "abram2", 1000.0, 5.4457237461184158e-81, 3e-14},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.f(c.x), c.expected, c.max_rel_error * c.expected)
            << c.name << "(" << c.x << ")";
    }
}

// The sense of the range tests: 1.490116e-8 already takes the Chebyshev
// series and the double below it the short series; 2 takes the Chebyshev
// series and the double above it the asymptotic form (see expect_own_ranges;
// the own values from a python3 model of the expressions).
TEST(Abramowitz, RangeTestsHaveTheirStatedSense) {
    const double xlow1 = 1.490116e-08;
    const double below_xlow1 = ulps_away(xlow1, -1);
    const double above_two = ulps_away(2.0, 1);
    const ThresholdCase cases[] = {
        {"abram0", abram0, below_xlow1, 0.8862266549072483, 0.8862266549072481},
        {"abram0", abram0, xlow1, 0.8862266549072481, 0.8862266549072483},
        {"abram0", abram0, 2.0, 0.04987649660303384, 0.0498764966030338},
        {"abram0", abram0, above_two, 0.04987649660303376, 0.04987649660303384},
        {"abram1", abram1, 2.0, 0.0574466143141662, 0.05744661431416619},
        {"abram1", abram1, above_two, 0.05744661431416614, 0.05744661431416642},
        {"abram2", abram2, below_xlow1, 0.44311345527579904, 0.44311345527579926},
        {"abram2", abram2, xlow1, 0.44311345527579926, 0.44311345527579904},
        {"abram2", abram2, 2.0, 0.0745387819995944, 0.07453878199959457},
        {"abram2", abram2, above_two, 0.07453878199959454, 0.07453878199959463},
    };
    expect_own_ranges(cases);
}

// The asymptotic result is one exponential with its exponent tested against
// ln(DBL_MIN) first: it stays a normal number up to the cut and is exactly 0
// beyond it, never subnormal. The last arguments with a nonzero result were
// found by bisection.
TEST(Abramowitz, LargeArgumentsCutToZeroWithoutSubnormals) {
    const struct {
        double (*f)(double);
        const char* name;
        double last_nonzero;
    } cases[] = {
        {abram0, "abram0", 7257.444583554907},
        {abram1, "abram1", 7299.51098921413},
        {abram2, "abram2", 7341.728368467874},
    };
    for (const auto& c : cases) {
        const double last = c.f(c.last_nonzero);
        EXPECT_GE(last, DBL_MIN) << c.name;
        EXPECT_LT(last, 1.0001 * DBL_MIN) << c.name;
        EXPECT_EQ(c.f(ulps_away(c.last_nonzero, 1)), 0.0) << c.name;
        EXPECT_EQ(c.f(10000.0), 0.0) << c.name;
        EXPECT_EQ(c.f(DBL_MAX), 0.0) << c.name;
    }
}

}  // namespace
}  // namespace morvax7::testing_support
