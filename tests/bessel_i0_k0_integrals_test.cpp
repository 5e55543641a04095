#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

INSTANTIATE_TEST_SUITE_P(BesselI0K0Integrals, ReferenceTable,
                         ::testing::Values(ReferenceCase{"bessel_i0_int", bessel_i0_int,
                                                         bessel_i0_int_values, 1e-14},
                                           ReferenceCase{"bessel_k0_int", bessel_k0_int,
                                                         bessel_k0_int_values, 1e-14}),
                         ReferenceCaseName());

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// bessel_i0_int: the largest magnitude computed, and the value beyond it.
constexpr double i0_limit = 713.758339;
constexpr double i0_overflow_value = 1.4303506192388193e+308;

// bessel_k0_int: from xhigh on the result is pi/2.
constexpr double k0_xhigh = 36.0436534;
constexpr double piby2 = 1.5707963267948966;

// Each range is checked at both of its ends, at the threshold and the next
// double, and where the form used is most at risk.
TEST(BesselI0Int, MatchesTrueValuesAcrossItsRanges) {
    // mpmath, 50 digits, x * 1F2(1/2; 1, 3/2; x*x/4).
    const TrueValue cases[] = {
        {5.161914e-08, 5.1619140000000010289e-8, 2.3e-16},  // first argument of the series
        {18.0, 6411186.7658021584522, 1.3e-14},             // last argument of the series
        {18.000000000000004, 6411186.7658021805445, 1.3e-14},  // first of the asymptotic form
        {640.0, 1.4018885140769033058e+276, 1.5e-13},
        {710.0, 3.3476962570612461038e+306, 1.5e-13},  // e^710 alone would overflow
        {i0_limit, 1.4316059405856504794e+308, 1.5e-13},
    };
    EXPECT_EQ(std::nextafter(18.0, 19.0), cases[2].x);
    expect_true_values("bessel_i0_int", bessel_i0_int, cases);
}

TEST(BesselI0Int, TinyArgumentsAndZerosGiveThemselves) {
    for (double x : {ulps_away(5.161914e-08, -1), 1e-20, 1e-300,
                     std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(bessel_i0_int(x), x);
        EXPECT_EQ(bessel_i0_int(-x), -x);
    }
    EXPECT_EQ(bessel_i0_int(0.0), 0.0);
    EXPECT_FALSE(std::signbit(bessel_i0_int(0.0)));
    EXPECT_TRUE(std::signbit(bessel_i0_int(-0.0)));
}

TEST(BesselI0Int, IsOddInEveryRange) {
    for (double x : {1e-9, 0.5, 17.5, 18.0, 18.5, 100.0, i0_limit}) {
        EXPECT_EQ(bessel_i0_int(-x), -bessel_i0_int(x)) << x;
    }
}

TEST(BesselI0Int, BeyondTheLimitReportsAndReturnsSignedLargeValue) {
    const struct {
        double x;
        double expected;
    } cases[] = {
        {ulps_away(i0_limit, 1), i0_overflow_value},
        {-ulps_away(i0_limit, 1), -i0_overflow_value},
        {1e300, i0_overflow_value},
        {HUGE_VAL, i0_overflow_value},
        {-HUGE_VAL, -i0_overflow_value},
        // A NaN has no sign to keep: it gets the positive value.
        {nan, i0_overflow_value},
        {-nan, i0_overflow_value},
    };
    for (const auto& c : cases) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = bessel_i0_int(c.x); });
        EXPECT_EQ(out, fatal_report("BESSEL_I0_INT", "  Argument magnitude too large.")) << c.x;
        EXPECT_EQ(f, c.expected) << c.x;
    }
}

TEST(BesselK0Int, MatchesTrueValuesAcrossItsRanges) {
    // mpmath, 50 digits, (pi x/2) (K0(x) L_-1(x) + K1(x) L0(x)).
    const TrueValue cases[] = {
        {1e-300, 6.9189145941387213497e-298, 3e-16},
        {ulps_away(4.47034836e-08, -1), 8.0641266384351030569e-7, 3e-16},  // last leading-term
        {4.47034836e-08, 8.0641266384351041845e-7, 3e-16},  // first of the series
        {5.75, 1.5692774540295337891, 2.5e-14},  // where the two series cancel most
        {6.0, 1.5696345532693743714, 2.5e-14},   // last of the series
        {6.000000000000001, 1.5696345532693743725, 2.3e-16},  // first of the tail form
    };
    EXPECT_EQ(std::nextafter(6.0, 7.0), cases[5].x);
    expect_true_values("bessel_k0_int", bessel_k0_int, cases);
}

TEST(BesselK0Int, ZeroOfEitherSignGivesPositiveZero) {
    for (double x : {0.0, -0.0}) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = bessel_k0_int(x); });
        EXPECT_EQ(out, "");
        EXPECT_EQ(f, 0.0);
        EXPECT_FALSE(std::signbit(f));
    }
}

TEST(BesselK0Int, NegativeOrNaNArgumentIsReportedAndGivesZero) {
    for (double x : {-std::numeric_limits<double>::denorm_min(), -1e-300, -1.0, -HUGE_VAL, nan,
                     -nan}) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = bessel_k0_int(x); });
        EXPECT_EQ(out, fatal_report("BESSEL_K0_INT", "  Argument X < 0.")) << x;
        EXPECT_EQ(f, 0.0) << x;
    }
}

// The tail is below half an ulp of pi/2 already just below xhigh, so the
// limit joins the tail form without a step.
TEST(BesselK0Int, LargeArgumentsGivePiOverTwoExactly) {
    for (double x : {ulps_away(k0_xhigh, -1), k0_xhigh, 50.0, 1e300, HUGE_VAL}) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = bessel_k0_int(x); });
        EXPECT_EQ(out, "") << x;
        EXPECT_EQ(f, piby2) << x;
    }
    EXPECT_LT(bessel_k0_int(30.0), piby2);
}

}  // namespace
}  // namespace morvax7::testing_support
