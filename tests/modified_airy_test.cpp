#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

INSTANTIATE_TEST_SUITE_P(ModifiedAiry, ReferenceTable,
                         ::testing::Values(ReferenceCase{"airy_gi", airy_gi, airy_gi_values, 5e-15},
                                           ReferenceCase{"airy_hi", airy_hi, airy_hi_values, 5e-15}),
                         ReferenceCaseName());

constexpr double onebpi = 0.3183098861837907;
constexpr double u = 0x1p-53;  // unit roundoff

// z = (2/3)|x|^(3/2), the phase (x < 0) or exponent (x > 0) of the
// asymptotic forms.
double phase(double x) {
    return std::sqrt(std::fabs(x)) * std::fabs(x) * (2.0 / 3.0);
}

// The amplitude 1/(sqrt(pi) (-x)^(1/4)) of Gi for x < 0.
double amplitude(double x) {
    return 1.0 / (std::sqrt(std::acos(-1.0)) * std::pow(-x, 0.25));
}

// The bound of the documented accuracy that applies at a point.
enum class Bound {
    series,       // 5e-15 relative
    oscillation,  // Gi, x < -8: (3u z + 2e-14) times the amplitude, absolute
    exponent,     // Hi, x > 7: 3u z + 5e-15 relative
};

double allowed_error(Bound bound, double x, double truth) {
    switch (bound) {
        case Bound::series:
            return 5e-15 * std::fabs(truth);
        case Bound::oscillation:
            return (3.0 * u * phase(x) + 2e-14) * amplitude(x);
        case Bound::exponent:
            return (3.0 * u * phase(x) + 5e-15) * std::fabs(truth);
    }
    return 0.0;
}

TEST(ModifiedAiry, ZeroOfEitherSignGivesTheValueAtZero) {
    const struct {
        const char* name;
        double (*f)(double);
        double xlow1;  // from it on the series is summed
        double at_zero;
    } cases[] = {
        {"airy_gi", airy_gi, 2.22045e-16, 0.20497554248200026},
        {"airy_hi", airy_hi, 2.220446e-16, 0.4099510849640005},
    };
    for (const auto& c : cases) {
        const double inside = ulps_away(c.xlow1, -1);
        for (double x : {0.0, -0.0, inside, -inside}) {
            EXPECT_EQ(c.f(x), c.at_zero) << c.name << "(" << x << ")";
        }
    }
}

// Each row is a point on one side of a range boundary, or inside a range
// whose accuracy the header states; the true values are from mpmath, 40
// digits: Hi by quadrature of its defining integral, Gi as Bi - Hi for x < 0
// and by quadrature of its defining integral along u = s*exp(i*pi/6) for
// x > 0.
TEST(ModifiedAiry, EveryRangeAgreesWithTheDefiningIntegrals) {
    const struct {
        const char* what;
        double (*f)(double);
        double x;
        double truth;
        Bound bound;
    } cases[] = {
        {"Gi, oscillatory form just below -8", airy_gi, ulps_away(-8.0, -1),
         -0.37089040722426229, Bound::oscillation},
        {"Gi, oscillatory form", airy_gi, -20.0, -0.21605083463675358, Bound::oscillation},
        {"Gi, oscillatory form", airy_gi, -1000.0, -0.083582884002627804, Bound::oscillation},
        {"Gi, oscillatory form just above -2097152", airy_gi, ulps_away(-2097152.0, 1),
         -0.0034609074622350504, Bound::oscillation},
        {"Gi, leading terms at -2097152", airy_gi, -2097152.0, -0.0034609123230156218,
         Bound::oscillation},
        {"Gi, leading terms", airy_gi, -1e9, 0.0028477038948690883, Bound::oscillation},
        {"Gi, series at -xlow1", airy_gi, -2.22045e-16, 0.20497554248200021, Bound::series},
        {"Gi, series at xlow1", airy_gi, 2.22045e-16, 0.20497554248200028, Bound::series},
        {"Gi, series on (0, 7]", airy_gi, 3.5, 0.096218370045296163, Bound::series},
        {"Gi, 1/x series just above 7", airy_gi, ulps_away(7.0, 1), 0.045757385490989276,
         Bound::series},
        {"Gi, 1/x series", airy_gi, 100.0, 0.0031831052281629615, Bound::series},
        {"Gi, 1/x series at xhigh1", airy_gi, 208063.8307, 1.5298665083348903e-06, Bound::series},
        {"Hi, 1/x series just below -8", airy_hi, ulps_away(-8.0, -1), 0.039638826473124709,
         Bound::series},
        {"Hi, 1/x series", airy_hi, -1000.0, 0.00031830988554717091, Bound::series},
        {"Hi, 1/x series at xneg2", airy_hi, -208063.831, 1.5298665061290282e-06, Bound::series},
        {"Hi, series on [-8, 0)", airy_hi, -3.5, 0.087749572423718945, Bound::series},
        {"Hi, series at -xlow1", airy_hi, -2.220446e-16, 0.40995108496400042, Bound::series},
        {"Hi, series at xlow1", airy_hi, 2.220446e-16, 0.40995108496400056, Bound::series},
        {"Hi, exponential form just above 7", airy_hi, ulps_away(7.0, 1), 80327.744952044942,
         Bound::exponent},
        {"Hi, exponential form", airy_hi, 20.0, 2.1037650496511038e+25, Bound::exponent},
        {"Hi, exponential form", airy_hi, 50.0, 4.9090996994442193e+101, Bound::exponent},
        {"Hi, exponential form at xhigh1", airy_hi, 104.4175, 1.4850010506970251e+308,
         Bound::exponent},
    };
    for (const auto& c : cases) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = c.f(c.x); });
        EXPECT_EQ(out, "") << c.what;
        EXPECT_LE(std::fabs(f - c.truth), allowed_error(c.bound, c.x, c.truth))
            << c.what << ": x = " << c.x << ", f = " << f << ", true " << c.truth;
    }
}

// Beyond the last series each function returns the leading term 1/(pi x)
// (with the sign of the function), then, at the foot of the normal range,
// 0.0, without a report.
TEST(ModifiedAiry, FarRangesGiveTheLeadingTermThenZero) {
    const double gi_xhigh1 = 208063.8307;
    const double gi_xhigh2 = 1.4274e+307;
    const double hi_xneg2 = -208063.831;
    const double hi_xneg1 = -1.4274e+307;
    const struct {
        const char* name;
        double (*f)(double);
        double x;
        double expected;
    } cases[] = {
        {"airy_gi", airy_gi, ulps_away(gi_xhigh1, 1), onebpi / ulps_away(gi_xhigh1, 1)},
        {"airy_gi", airy_gi, 1e300, onebpi / 1e300},
        {"airy_gi", airy_gi, gi_xhigh2, onebpi / gi_xhigh2},
        {"airy_gi", airy_gi, ulps_away(gi_xhigh2, 1), 0.0},
        {"airy_gi", airy_gi, 1.5e307, 0.0},
        {"airy_gi", airy_gi, HUGE_VAL, 0.0},
        {"airy_hi", airy_hi, ulps_away(hi_xneg2, -1), -(onebpi / ulps_away(hi_xneg2, -1))},
        {"airy_hi", airy_hi, -1e300, -(onebpi / -1e300)},
        {"airy_hi", airy_hi, hi_xneg1, -(onebpi / hi_xneg1)},
        {"airy_hi", airy_hi, ulps_away(hi_xneg1, -1), 0.0},
        {"airy_hi", airy_hi, -1e308, 0.0},
        {"airy_hi", airy_hi, -HUGE_VAL, 0.0},
    };
    for (const auto& c : cases) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = c.f(c.x); });
        EXPECT_EQ(out, "") << c.name << "(" << c.x << ")";
        EXPECT_EQ(f, c.expected) << c.name << "(" << c.x << ")";
    }
    // At xhigh1 (Gi) and xneg2 (Hi) the series is still summed: there its
    // value differs from the leading term in the last bits.
    EXPECT_NE(airy_gi(gi_xhigh1), onebpi / gi_xhigh1);
    EXPECT_NE(airy_hi(hi_xneg2), -(onebpi / hi_xneg2));
    // The last leading terms before the flush are still normal numbers.
    EXPECT_TRUE(std::isnormal(airy_gi(gi_xhigh2)));
    EXPECT_TRUE(std::isnormal(airy_hi(hi_xneg1)));
}

TEST(ModifiedAiry, RejectedArgumentsAreReported) {
    const double gi_limit = -(208063.8307 * 208063.8307);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double (*f)(double);
        double x;
        const char* name;
        const char* reason;
        double value;
    } cases[] = {
        {airy_gi, ulps_away(gi_limit, -1), "AIRY_GI",
         "  Argument too negative for accurate computation.", 0.0},
        {airy_gi, -4.4e10, "AIRY_GI", "  Argument too negative for accurate computation.", 0.0},
        {airy_gi, -HUGE_VAL, "AIRY_GI", "  Argument too negative for accurate computation.", 0.0},
        {airy_hi, ulps_away(104.4175, 1), "AIRY_HI", "  Argument too large.", 1.79e+308},
        {airy_hi, 105.0, "AIRY_HI", "  Argument too large.", 1.79e+308},
        {airy_hi, HUGE_VAL, "AIRY_HI", "  Argument too large.", 1.79e+308},
        {airy_hi, nan, "AIRY_HI", "  Argument too large.", 1.79e+308},
        {airy_hi, -nan, "AIRY_HI", "  Argument too large.", 1.79e+308},
    };
    for (const auto& c : cases) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = c.f(c.x); });
        EXPECT_EQ(out, fatal_report(c.name, c.reason)) << c.name << "(" << c.x << ")";
        EXPECT_EQ(f, c.value) << c.name << "(" << c.x << ")";
    }

    // The limit itself is accepted; its phase is lost, but the result stays
    // within the amplitude of the oscillation.
    double f = 0.0;
    const std::string out = captured_stdout([&] { f = airy_gi(gi_limit); });
    EXPECT_EQ(out, "");
    EXPECT_LE(std::fabs(f), 1.001 * amplitude(gi_limit));
}

// Gi has no rejection that a NaN could meet: it passes every range test and
// comes out of the last step as NaN, without a report.
TEST(ModifiedAiry, NaNGivesNaNFromGiWithoutReport) {
    for (double x : {std::numeric_limits<double>::quiet_NaN(),
                     -std::numeric_limits<double>::quiet_NaN()}) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = airy_gi(x); });
        EXPECT_EQ(out, "");
        EXPECT_TRUE(std::isnan(f));
    }
}

}  // namespace
}  // namespace morvax7::testing_support
