#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

// Entries 8 and 9 (x = 2.5, 3) lose a little and entry 10 (x = 4) most to the
// cancellation in the series range; the other entries are checked to 1e-14
// below.
INSTANTIATE_TEST_SUITE_P(
    Synchrotron, ReferenceTable,
    ::testing::Values(ReferenceCase{"synch1", synch1, synch1_values, 1e-13, 10, 1e-12},
                      ReferenceCase{"synch2", synch2, synch2_values, 1e-13, 10, 1e-12}),
    ReferenceCaseName());

struct SynchFunction {
    const char* name;
    double (*f)(double);
    void (*values)(std::int32_t& cursor, double& x, double& fx);
};

const SynchFunction synch_functions[] = {
    {"SYNCH1", synch1, synch1_values},
    {"SYNCH2", synch2, synch2_values},
};

TEST(Synchrotron, TablesHoldToE14AwayFromTheCancellation) {
    for (const auto& s : synch_functions) {
        std::int32_t cursor = 0;
        for (;;) {
            double x = 0.0;
            double fx = 0.0;
            s.values(cursor, x, fx);
            if (cursor == 0) {
                break;
            }
            if (cursor >= 8 && cursor <= 10) {
                continue;
            }
            EXPECT_NEAR(s.f(x), fx, 1e-14 * fx) << s.name << " entry " << cursor;
        }
    }
}

// The tiny-argument forms against true values, on both sides of their
// thresholds: synch1 keeps the linear term -x*pi/sqrt(3) (without it the
// error is 8e-6 just below 2.98023224e-8), and synch2 uses its leading term
// only below 1e-12 (from 2.98023224e-8 down it would lose up to 1.1e-10).
TEST(Synchrotron, TinyArgumentsAreAccurate) {
    const struct {
        double (*f)(double);
        double x;
        double truth;
    } cases[] = {
        // mpmath, 40 digits: x*(2*K_{2/3}(x) - pi/sqrt(3) + integral from 0 to x
        // of K_{1/3}), checked by quadrature of x * integral from x to infinity of K_{5/3}
        {synch1, 2.9802322399999995e-08, 0.006664327570185302},
        {synch1, 2.98023224e-08, 0.006664327570185303},
        {synch1, 1e-10, 0.0009977224469642383},
        {synch1, 1e-20, 4.631018210764933e-07},
        // mpmath, 40 digits: x*besselk(2/3, x), checked by quadrature of
        // x * integral from 0 to infinity of exp(-x*cosh(u))*cosh(2u/3)
        {synch2, 2.9802322399999995e-08, 0.0033321908124467696},
        {synch2, 1e-10, 0.0004988613141720602},
        {synch2, 9.999999999999998e-13, 0.00010747641207672391},
        {synch2, 1e-12, 0.00010747641207672393},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.f(c.x), c.truth, 2e-15 * c.truth) << c.x;
    }
}

// x = 4 closes the series range; the next double opens the asymptotic one,
// which is accurate from its first argument on.
TEST(Synchrotron, AsymptoticRangeStartsAccurateAboveFour) {
    const double above = ulps_away(4.0, 1);
    // mpmath, 40 digits: quadrature of x * integral from x to infinity of
    // K_{5/3} (F1), x*besselk(2/3, x) (F2)
    EXPECT_NEAR(synch1(above), 0.05282739669786678, 1e-15 * 0.05282739669786678);
    EXPECT_NEAR(synch2(above), 0.046923205826101294, 1e-15 * 0.046923205826101294);
    // The series range is still taken at 4 itself, with its documented loss.
    EXPECT_NEAR(synch1(4.0), 0.05282739669786682, 1e-12 * 0.05282739669786682);
    EXPECT_NEAR(synch2(4.0), 0.04692320582610133, 1e-12 * 0.04692320582610133);
}

// Each threshold belongs to the range below it (see expect_own_ranges; the
// own values from a python model in IEEE doubles of each range's expression).
TEST(Synchrotron, ThresholdsTakeTheStatedRange) {
    const ThresholdCase cases[] = {
        // below xlow the two-term form, from xlow on the series
        {"synch1", synch1, 2.9802322399999995e-08, 0.006664327570185303, 0.006664327570185306},
        {"synch1", synch1, 2.98023224e-08, 0.006664327570185307, 0.006664327570185304},
        {"synch2", synch2, 9.999999999999998e-13, 0.00010747641207672398, 0.00010747641207672384},
        {"synch2", synch2, 1e-12, 0.00010747641207672384, 0.00010747641207672398},
        // up to 4 the series, above it the asymptotic form
        {"synch1", synch1, 4.0, 0.05282739669790537, 0.052827396697866826},
        {"synch1", synch1, 4.000000000000001, 0.05282739669786678, 0.05282739669786096},
        {"synch2", synch2, 4.0, 0.04692320582611842, 0.04692320582610132},
        {"synch2", synch2, 4.000000000000001, 0.04692320582610128, 0.04692320582609},
    };
    expect_own_ranges(cases);
}

// Near x = 700 the rounding of the exponent (lnrtp2 - x) costs up to about
// 1e-13 relative, as documented.
TEST(Synchrotron, LargeArgumentsWithinDocumentedAccuracy) {
    const struct {
        double (*f)(double);
        double x;
        double truth;
    } cases[] = {
        // mpmath, 40 digits: F1 by quadrature of exp(x) times the defining
        // integral, F2 as x*besselk(2/3, x), each checked by a second quadrature
        {synch1, 300.0, 1.1204068531331835e-129},
        {synch1, 711.5, 3.3426330468066414e-308},
        {synch2, 500.0, 1.9970472985290097e-216},
        {synch2, 711.5, 3.339510541215197e-308},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.f(c.x), c.truth, 1e-13 * c.truth) << c.x;
    }
}

// The result is either a normal number or exactly 0.0: it drops to zero
// once, a little below x = 712, and stays there, with no report.
TEST(Synchrotron, UnderflowIsACleanDropToZero) {
    const double xhigh1 = 809.595907;
    for (const auto& s : synch_functions) {
        double first_zero = 0.0;
        for (int i = 0; i <= 110000; ++i) {
            const double x = 705.0 + i * 0.001;
            const double f = s.f(x);
            if (first_zero == 0.0 && f == 0.0) {
                first_zero = x;
            }
            if (first_zero == 0.0) {
                EXPECT_GE(f, DBL_MIN) << s.name << " " << x;
            } else {
                EXPECT_EQ(f, 0.0) << s.name << " " << x;
            }
        }
        EXPECT_GT(first_zero, 711.0) << s.name;
        EXPECT_LT(first_zero, 712.0) << s.name;
        for (double x : {first_zero, xhigh1, ulps_away(xhigh1, 1), 1e300, HUGE_VAL}) {
            double f = 1.0;
            const std::string out = captured_stdout([&] { f = s.f(x); });
            EXPECT_EQ(out, "") << s.name << " " << x;
            EXPECT_EQ(f, 0.0) << s.name << " " << x;
        }
    }
}

TEST(Synchrotron, ZeroAndNaNGiveZeroWithoutReport) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& s : synch_functions) {
        for (double x : {0.0, -0.0, nan, -nan}) {
            double f = 1.0;
            const std::string out = captured_stdout([&] { f = s.f(x); });
            EXPECT_EQ(out, "") << s.name << " " << x;
            EXPECT_EQ(f, 0.0) << s.name << " " << x;
            EXPECT_FALSE(std::signbit(f)) << s.name << " " << x;
        }
    }
}

TEST(Synchrotron, NegativeArgumentIsReportedAndGivesZero) {
    for (const auto& s : synch_functions) {
        for (double x : {-5e-324, -1e-10, -1.0, -HUGE_VAL}) {
            double f = 1.0;
            const std::string out = captured_stdout([&] { f = s.f(x); });
            EXPECT_EQ(out, fatal_report(s.name, "  Argument X < 0.")) << x;
            EXPECT_EQ(f, 0.0) << s.name << " " << x;
        }
    }
}

}  // namespace
}  // namespace morvax7::testing_support
