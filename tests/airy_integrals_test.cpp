#include <cmath>
#include <iomanip>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

INSTANTIATE_TEST_SUITE_P(
    AiryIntegrals, ReferenceTable,
    ::testing::Values(ReferenceCase{"airy_ai_int", airy_ai_int, airy_ai_int_values, 6e-15},
                      ReferenceCase{"airy_bi_int", airy_bi_int, airy_bi_int_values, 6e-15}),
    ReferenceCaseName());

constexpr double xneg1 = -27271340000.0;     // lower end of both domains
constexpr double ai_xlow1 = 2.22045e-16;
constexpr double ai_xhigh1 = 14.480884;
constexpr double bi_xlow1 = 2.22044604e-16;
constexpr double bi_xhigh1 = 104.587632;
constexpr double third = 0.3333333333333333;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Each threshold belongs to the range it closes, and the next double beyond
// it to the next range (see expect_own_ranges; 32-bit x86's exp moves
// airy_bi_int(bi_xlow1) by an ulp). The values of the own ranges come from an
// independent script (Python floats); all are within 2.6e-15 of the 40-digit
// integral (mpmath).
TEST(AiryIntegrals, EachThresholdBelongsToTheRangeItCloses) {
    const ThresholdCase cases[] = {
        {"airy_ai_int", airy_ai_int, -8.0, -0.7839825965711775, -0.7839825965711773},
        {"airy_ai_int", airy_ai_int, ulps_away(-8.0, -1), -0.7839825965711772, -0.7839825965711775},
        {"airy_ai_int", airy_ai_int, -ai_xlow1, -7.883220422552039e-17, -7.883220422552038e-17},
        {"airy_ai_int", airy_ai_int, ulps_away(-ai_xlow1, 1), -7.883220422552035e-17,
         -7.883220422552036e-17},
        {"airy_ai_int", airy_ai_int, 4.0, 0.33289264538612207, 0.3328926453861221},
        {"airy_ai_int", airy_ai_int, ulps_away(4.0, 1), 0.3328926453861221, 0.3328926453861222},
        {"airy_bi_int", airy_bi_int, -7.0, -0.06491674126616598, -0.06491674126616609},
        {"airy_bi_int", airy_bi_int, ulps_away(-7.0, -1), -0.06491674126616609,
         -0.06491674126616657},
        {"airy_bi_int", airy_bi_int, -bi_xlow1, -1.3654113948030271e-16, -1.3654113948030274e-16},
        {"airy_bi_int", airy_bi_int, ulps_away(-bi_xlow1, 1), -1.3654113948030274e-16,
         -1.3654113948030271e-16},
        {"airy_bi_int", airy_bi_int, bi_xlow1, 1.365411394803028e-16, 1.3654113948030274e-16},
        {"airy_bi_int", airy_bi_int, ulps_away(bi_xlow1, -1), 1.3654113948030274e-16,
         1.3654113948030279e-16},
        {"airy_bi_int", airy_bi_int, 8.0, 440065.2580490418, 440065.2580490412},
        {"airy_bi_int", airy_bi_int, ulps_away(8.0, 1), 440065.2580490428, 440065.2580490443},
    };
    expect_own_ranges(cases);
}

// Around 0 both integrals are x times Ai(0) or Bi(0), down to the sign of zero.
TEST(AiryIntegrals, LinearTermAroundZero) {
    for (double x : {0.0, -0.0, 1e-300, -5e-324, 2e-16, -2e-16}) {
        EXPECT_EQ(airy_ai_int(x), x * 0.3550280538878172) << x;
        EXPECT_EQ(airy_bi_int(x), x * 0.6149266274460007) << x;
        EXPECT_EQ(std::signbit(airy_ai_int(x)), std::signbit(x)) << x;
        EXPECT_EQ(std::signbit(airy_bi_int(x)), std::signbit(x)) << x;
    }
}

// From xhigh1 on the distance to the limit is below the rounding of 1/3.
TEST(AiryIntegrals, AiIntegralIsOneThirdFromXhigh1On) {
    for (double x : {ai_xhigh1, ulps_away(ai_xhigh1, 1), 20.0, 1e300, HUGE_VAL}) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = airy_ai_int(x); });
        EXPECT_EQ(f, third) << x;
        EXPECT_EQ(out, "") << x;
    }
}

struct Rejection {
    const char* name;
    double (*f)(double);
    double x;
    std::string report;
    double returned;
};

TEST(AiryIntegrals, RejectedArgumentsReportAndReturnTheFixedValue) {
    const std::string ai_low =
        fatal_report("AIRY_AI_INT", "  X too negative for accurate computation.");
    const std::string bi_low =
        warning_report("AIRY_BI_INT", "  Argument is too negative for accurate computation.");
    const std::string bi_high =
        warning_report("AIRY_BI_INT", "  Argument is too large for accurate computation.");
    const Rejection cases[] = {
        {"airy_ai_int", airy_ai_int, ulps_away(xneg1, -1), ai_low, -0.6666666666666666},
        {"airy_ai_int", airy_ai_int, -3e10, ai_low, -0.6666666666666666},
        {"airy_ai_int", airy_ai_int, -HUGE_VAL, ai_low, -0.6666666666666666},
        {"airy_bi_int", airy_bi_int, ulps_away(xneg1, -1), bi_low, 0.0},
        {"airy_bi_int", airy_bi_int, -3e10, bi_low, 0.0},
        {"airy_bi_int", airy_bi_int, -HUGE_VAL, bi_low, 0.0},
        {"airy_bi_int", airy_bi_int, ulps_away(bi_xhigh1, 1), bi_high, 1.79e+308},
        {"airy_bi_int", airy_bi_int, 200.0, bi_high, 1.79e+308},
        {"airy_bi_int", airy_bi_int, HUGE_VAL, bi_high, 1.79e+308},
        // A NaN fails "x <= xhigh1" and is reported as too large.
        {"airy_bi_int", airy_bi_int, nan, bi_high, 1.79e+308},
        {"airy_bi_int", airy_bi_int, -nan, bi_high, 1.79e+308},
    };
    for (const auto& c : cases) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = c.f(c.x); });
        EXPECT_EQ(out, c.report) << c.name << "(" << c.x << ")";
        EXPECT_EQ(f, c.returned) << c.name << "(" << c.x << ")";
    }
}

// Without a test of its own a NaN would pass every range test of airy_ai_int
// and come out as the limit 1/3.
TEST(AiryIntegrals, AiIntegralOfNaNIsNaNWithoutReport) {
    for (double x : {nan, -nan}) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = airy_ai_int(x); });
        EXPECT_TRUE(std::isnan(f));
        EXPECT_EQ(out, "");
    }
}

struct Accuracy {
    const char* name;
    double (*f)(double);
    double x;
    double truth;
    double max_abs_error;
};

// Up to the ends of the domain the results are computed, without a report,
// within the documented loss: in the oscillatory ranges the rounded phase
// costs about 2z*1.1e-16 of the amplitude, and above 8 airy_bi_int carries
// the rounding of z into its exponential. True values: mpmath, 40 digits,
// airyai / airybi with derivative=-1 (the integral from 0).
TEST(AiryIntegrals, EndsOfTheDomainWithinTheDocumentedLoss) {
    const Accuracy cases[] = {
        {"airy_ai_int", airy_ai_int, -100.0, -0.66422602599797835904, 3e-15},
        {"airy_ai_int", airy_ai_int, -1e6, -0.66668437283115399788, 2.6e-12},
        {"airy_ai_int", airy_ai_int, xneg1, -0.66666667446453464662, 5e-9},
        {"airy_bi_int", airy_bi_int, -100.0, -0.017673486211800157527, 3e-15},
        {"airy_bi_int", airy_bi_int, -1e6, 2.191261128063434048e-6, 2.6e-12},
        {"airy_bi_int", airy_bi_int, xneg1, -3.1420148437701882216e-9, 5e-9},
        {"airy_bi_int", airy_bi_int, 30.0, 1.6612905384989331786e+46, 3.1e-14 * 1.66e46},
        {"airy_bi_int", airy_bi_int, 100.0, 6.0457660973058494236e+287, 2.4e-13 * 6.05e287},
        {"airy_bi_int", airy_bi_int, bi_xhigh1, 8.2687473653657603143e+307, 2.4e-13 * 8.27e307},
    };
    for (const auto& c : cases) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = c.f(c.x); });
        EXPECT_EQ(out, "") << c.name << "(" << c.x << ")";
        EXPECT_NEAR(f, c.truth, c.max_abs_error) << c.name << "(" << c.x << ")";
    }
}

}  // namespace
}  // namespace morvax7::testing_support
