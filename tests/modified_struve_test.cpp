#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "morvax7/failure.hpp"
#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

INSTANTIATE_TEST_SUITE_P(
    ModifiedStruve, ReferenceTable,
    ::testing::Values(ReferenceCase{"struve_l0", struve_l0, struve_l0_values, 1e-14},
                      // Entry 10 (x = 16) lies at the end of the series range of L1.
                      ReferenceCase{"struve_l1", struve_l1, struve_l1_values, 1e-14, 10, 1e-13},
                      ReferenceCase{"i0ml0", i0ml0, i0ml0_values, 1e-14},
                      ReferenceCase{"i1ml1", i1ml1, i1ml1_values, 1e-14}),
    ReferenceCaseName());

constexpr double twobpi = 0.6366197723675814;
constexpr double pi3by2 = 4.71238898038469;
constexpr double xmax = 1.797693e+308;
const double nan = std::numeric_limits<double>::quiet_NaN();
const std::string overflow_l0 = fatal_report("STRUVE_L0", "  Argument would cause overflow.");
const std::string overflow_l1 = fatal_report("STRUVE_L1", "  Argument would cause overflow.");

struct Outcome {
    double value;
    std::string report;
};

Outcome call(double (*f)(double), double x) {
    Outcome o{0.0, ""};
    o.report = captured_stdout([&] { o.value = f(x); });
    return o;
}

// Bit-for-bit equality that also holds for two NaNs and tells -0.0 from 0.0.
bool same_bits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) ||
           (a == b && std::signbit(a) == std::signbit(b));
}

// One argument in every branch of both functions, the overflow report included.
TEST(ModifiedStruve, L0IsOddAndL1IsEvenInEveryBranch) {
    for (double x : {1e-300, 4e-154, 1e-9, 4.4703484e-08, 5.7711949e-08, 0.75, 16.0,
                     std::nextafter(16.0, 17.0), 100.0, 713.0, 714.0, 1e300, HUGE_VAL}) {
        const Outcome lp = call(struve_l0, x);
        const Outcome lm = call(struve_l0, -x);
        EXPECT_TRUE(same_bits(lm.value, -lp.value)) << x;
        EXPECT_EQ(lm.report, lp.report) << x;
        const Outcome mp = call(struve_l1, x);
        const Outcome mm = call(struve_l1, -x);
        EXPECT_TRUE(same_bits(mm.value, mp.value)) << x;
        EXPECT_EQ(mm.report, mp.report) << x;
    }
}

// Below each lower threshold the leading term, exactly as written; at the
// threshold the series takes over and meets it.
TEST(ModifiedStruve, LeadingTermsBelowTheLowThresholds) {
    const struct {
        const char* name;
        double (*f)(double);
        double (*lead)(double);
        double threshold;
    } cases[] = {
        {"struve_l0", struve_l0, [](double v) { return twobpi * v; }, 4.4703484e-08},
        {"struve_l1", struve_l1, [](double v) { return v * v / pi3by2; }, 5.7711949e-08},
        {"i0ml0", i0ml0, [](double) { return 1.0; }, 1.11022303e-16},
        {"i1ml1", i1ml1, [](double v) { return 0.5 * v; }, 2.22044605e-16},
    };
    for (const auto& c : cases) {
        for (double x : {std::nextafter(c.threshold, 0.0), c.threshold * 1e-3, 4e-154}) {
            EXPECT_EQ(c.f(x), c.lead(x)) << c.name << " " << x;
        }
        EXPECT_NEAR(c.f(c.threshold), c.lead(c.threshold), 4e-16 * c.lead(c.threshold)) << c.name;
    }
    EXPECT_TRUE(same_bits(struve_l0(0.0), 0.0));
    EXPECT_TRUE(same_bits(struve_l0(-0.0), -0.0));
    EXPECT_EQ(i0ml0(0.0), 1.0);
    EXPECT_EQ(i0ml0(-0.0), 1.0);
    EXPECT_EQ(i1ml1(0.0), 0.0);
}

// L1 is 0 up to xlow2, where its leading term would be subnormal.
TEST(ModifiedStruve, L1IsZeroUpToXlow2) {
    const double xlow2 = 3.3354714e-154;
    for (double x : {0.0, 5e-324, 1e-200, xlow2}) {
        EXPECT_TRUE(same_bits(struve_l1(x), 0.0)) << x;
        EXPECT_TRUE(same_bits(struve_l1(-x), 0.0)) << x;
    }
    const double above = std::nextafter(xlow2, 1.0);
    EXPECT_EQ(struve_l1(above), above * above / pi3by2);
    EXPECT_GE(struve_l1(above), std::numeric_limits<double>::min());
}

// 16 ends the first series; its neighbour above is taken as I - (I - L).
// Both sides against mpmath, 40 digits (struvel, and quadrature of the
// defining integral of I - L).
TEST(ModifiedStruve, SeriesAndAsymptoticFormsMeetAtSixteen) {
    const double above = std::nextafter(16.0, 17.0);
    const struct {
        const char* name;
        double (*f)(double);
        double at16;
        double above16;
    } cases[] = {
        {"struve_l0", struve_l0, 893446.187969784, 893446.18796978746839},
        {"struve_l1", struve_l1, 865058.8017530463, 865058.80175304969658},
        {"i0ml0", i0ml0, 0.03995032100892325, 0.039950321008923234774},
        {"i1ml1", i1ml1, 0.6341017931323536, 0.63410179313235359342},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.f(16.0), c.at16, 1e-13 * c.at16) << c.name;
        EXPECT_NEAR(c.f(above), c.above16, 1e-14 * c.above16) << c.name;
    }
}

// Arguments above the tables, against mpmath, 40 digits (struvel for L;
// quadrature of the defining integral for I - L). L is e^B less a small
// term, so the rounding of B (about 713 here) costs |x| * 1e-16 relative.
TEST(ModifiedStruve, LargeArgumentsAgainstMpmath) {
    const struct {
        const char* name;
        double (*f)(double);
        double x;
        double expected;
        double rel;
    } cases[] = {
        {"struve_l0", struve_l0, 300.0, 4.4758473679350521181e+128, 1e-13},
        {"struve_l0", struve_l0, 713.0, 6.7051282636709966729e+307, 1e-13},
        {"struve_l1", struve_l1, 300.0, 4.4683813850369544139e+128, 1e-13},
        {"struve_l1", struve_l1, 713.0, 6.7004245591864025018e+307, 1e-13},
        {"i0ml0", i0ml0, 713.0, 0.00089287661243850332651, 1e-14},
        {"i0ml0", i0ml0, 1e5, 6.3661977243124332037e-6, 1e-14},
        {"i0ml0", i0ml0, 1e7, 6.3661977236758770927e-8, 1e-14},
        {"i1ml1", i1ml1, 713.0, 0.63661852008129064647, 1e-14},
        {"i1ml1", i1ml1, 1e5, 0.63661977230391936582, 1e-14},
        {"i1ml1", i1ml1, 1e7, 0.63661977236757497688, 1e-14},
    };
    for (const auto& c : cases) {
        const Outcome o = call(c.f, c.x);
        EXPECT_EQ(o.report, "") << c.name << " " << c.x;
        EXPECT_NEAR(o.value, c.expected, c.rel * c.expected) << c.name << " " << c.x;
    }
}

// ln I first exceeds ln xmax just below 714. The cut-off is the logarithm of
// the stored xmax, not of the largest double: the largest result returned
// without a report stays below xmax and comes within 1e-13 of it.
TEST(ModifiedStruve, OverflowCutOffJustBelow714) {
    for (double (*f)(double) : std::initializer_list<double (*)(double)>{struve_l0, struve_l1}) {
        double lo = 713.0;  // finite
        double hi = 714.0;  // reported
        // Down to neighbouring doubles: a test on the midpoint itself would
        // never end where intermediates carry extra precision.
        while (std::nextafter(lo, hi) < hi) {
            const double mid = lo + (hi - lo) * 0.5;
            (call(f, mid).report.empty() ? lo : hi) = mid;
        }
        const Outcome last = call(f, lo);
        EXPECT_EQ(last.report, "");
        EXPECT_LE(last.value, xmax);
        EXPECT_GT(last.value, xmax * (1.0 - 1e-13));
        EXPECT_GT(lo, 713.98);
        EXPECT_EQ(call(f, hi).value, xmax);
    }
}

TEST(ModifiedStruve, OverflowIsReportedWithSignedXmax) {
    const struct {
        double (*f)(double);
        double x;
        std::string report;
        double value;
    } cases[] = {
        {struve_l0, 714.0, overflow_l0, xmax},
        {struve_l0, -714.0, overflow_l0, -xmax},
        {struve_l0, 1e300, overflow_l0, xmax},
        {struve_l0, HUGE_VAL, overflow_l0, xmax},
        {struve_l0, -HUGE_VAL, overflow_l0, -xmax},
        {struve_l1, 714.0, overflow_l1, xmax},
        {struve_l1, -714.0, overflow_l1, xmax},
        {struve_l1, 1e300, overflow_l1, xmax},
        {struve_l1, HUGE_VAL, overflow_l1, xmax},
        {struve_l1, -HUGE_VAL, overflow_l1, xmax},
    };
    for (const auto& c : cases) {
        const Outcome o = call(c.f, c.x);
        EXPECT_EQ(o.report, c.report) << c.x;
        EXPECT_EQ(o.value, c.value) << c.x;
    }
}

TEST(ModifiedStruve, NegativeArgumentOfIMinusLIsReportedAndGivesZero) {
    const struct {
        const char* name;
        double (*f)(double);
    } cases[] = {{"I0ML0", i0ml0}, {"I1ML1", i1ml1}};
    for (const auto& c : cases) {
        for (double x : {-1e-300, -1.0, -HUGE_VAL}) {
            const Outcome o = call(c.f, x);
            EXPECT_EQ(o.report, fatal_report(c.name, "  Argument X < 0.")) << c.name << " " << x;
            EXPECT_TRUE(same_bits(o.value, 0.0)) << c.name << " " << x;
        }
    }
}

// From xhigh on the series of I - L is at its limit and is not summed.
TEST(ModifiedStruve, IMinusLTakeTheirLimitAboveXhigh) {
    const double xhigh = 1898125300.0;
    const double above = std::nextafter(xhigh, HUGE_VAL);
    EXPECT_NEAR(i0ml0(xhigh), twobpi / xhigh, 4e-16 * (twobpi / xhigh));
    EXPECT_NEAR(i1ml1(xhigh), twobpi, 4e-16 * twobpi);
    for (double x : {above, 1e300}) {
        EXPECT_EQ(i0ml0(x), twobpi / x) << x;
        EXPECT_EQ(i1ml1(x), twobpi) << x;
    }
    EXPECT_TRUE(same_bits(i0ml0(HUGE_VAL), 0.0));
    EXPECT_EQ(i1ml1(HUGE_VAL), twobpi);
}

// The array forms take I - (I - L) in vectors only up to a bound safely
// below the overflow of B; from there to past the overflow, where the scalar
// functions report, they give the scalar values and the same reports in the
// same order (on the target the machine dispatches to).
TEST(ModifiedStruve, ArrayFormsAroundTheOverflow) {
    std::vector<double> args;
    for (double x = 700.0; x <= 720.0; x += 0.125) {
        args.push_back(x);
        args.push_back(-x);
    }
    // The largest arguments of the accuracy data: the last ones without overflow.
    for (const double edge : {713.986908468896, 713.9876097434701}) {
        for (int k = -40; k <= 40; ++k) {
            args.push_back(ulps_away(edge, k));
            args.push_back(-ulps_away(edge, k));
        }
    }
    using Scalar = double (*)(double);
    using Array = void (*)(const double*, double*, std::size_t);
    const auto reported = [](const morvax7_failure* f, void* context) {
        static_cast<std::vector<double>*>(context)->push_back(f->argument);
    };
    for (const auto& [name, scalar, array] :
         {std::tuple{"struve_l0", static_cast<Scalar>(struve_l0), static_cast<Array>(struve_l0)},
          std::tuple{"struve_l1", static_cast<Scalar>(struve_l1), static_cast<Array>(struve_l1)}}) {
        std::vector<double> expected;
        std::vector<double> expected_reports;
        {
            const ScopedFailureHandler handler(reported, &expected_reports);
            for (const double x : args) {
                expected.push_back(scalar(x));
            }
        }
        std::vector<double> y(args.size());
        std::vector<double> reports;
        {
            const ScopedFailureHandler handler(reported, &reports);
            array(args.data(), y.data(), args.size());
        }
        ASSERT_FALSE(expected_reports.empty()) << name;
        EXPECT_EQ(reports, expected_reports) << name;
        for (std::size_t i = 0; i < args.size(); ++i) {
            EXPECT_TRUE(same_bits(y[i], expected[i])) << name << "(" << args[i] << ")";
        }
    }
}

// Each function's own NaN outcome, for either sign of NaN.
TEST(ModifiedStruve, NaNOutcomes) {
    const struct {
        const char* name;
        double (*f)(double);
        double value;
        std::string report;
    } cases[] = {
        {"struve_l0", struve_l0, xmax, overflow_l0},
        {"struve_l1", struve_l1, 0.0, std::string()},
        {"i0ml0", i0ml0, nan, std::string()},
        {"i1ml1", i1ml1, twobpi, std::string()},
    };
    for (const auto& c : cases) {
        for (double x : {nan, -nan}) {
            const Outcome o = call(c.f, x);
            EXPECT_EQ(o.report, c.report) << c.name;
            EXPECT_TRUE(same_bits(o.value, c.value)) << c.name << " gave " << o.value;
        }
    }
}

}  // namespace
}  // namespace morvax7::testing_support
