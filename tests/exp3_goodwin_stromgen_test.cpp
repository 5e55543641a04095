#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

// stromgen's entries above 4 lose digits to the subtraction from the limit,
// most at 4.125 (entry 11); its entries up to 4 are checked to the last
// digits below.
INSTANTIATE_TEST_SUITE_P(
    Exp3GoodwinStromgen, ReferenceTable,
    ::testing::Values(ReferenceCase{"exp3_int", exp3_int, exp3_int_values, 4e-16},
                      ReferenceCase{"goodwin", goodwin, goodwin_values, 4e-16},
                      ReferenceCase{"stromgen", stromgen, stromgen_values, 1e-14, 11, 3e-14}),
    ReferenceCaseName());

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double funinf = 0.8929795115692493;
constexpr double gamby2 = 0.28860783245076643;
constexpr double rtpib2 = 0.886226925452758;
constexpr double pi4b3 = 129.8787880453366;
constexpr double valinf = 196.5195692086899;

TEST(Stromgen, TableToTheLastDigitsUpToFour) {
    std::int32_t cursor = 0;
    for (;;) {
        double x = 0.0;
        double fx = 0.0;
        stromgen_values(cursor, x, fx);
        if (cursor == 0) {
            break;
        }
        if (x <= 4.0) {
            EXPECT_LE(std::fabs(stromgen(x) - fx), 4e-16 * fx) << "entry " << cursor;
        }
    }
}

TEST(Exp3GoodwinStromgen, RejectedArgumentsAreReportedAndGiveZero) {
    const struct {
        const char* name;
        double (*f)(double);
        double x;
        const char* reason;
    } cases[] = {
        {"EXP3_INT", exp3_int, -1.0, "  Argument X < 0."},
        {"EXP3_INT", exp3_int, -4.9406564584124654e-324, "  Argument X < 0."},
        {"EXP3_INT", exp3_int, -HUGE_VAL, "  Argument X < 0."},
        {"GOODWIN", goodwin, 0.0, "  Argument X <= 0."},
        {"GOODWIN", goodwin, -0.0, "  Argument X <= 0."},
        {"GOODWIN", goodwin, -1.0, "  Argument X <= 0."},
        {"GOODWIN", goodwin, -HUGE_VAL, "  Argument X <= 0."},
        {"STROMGEN", stromgen, -1.0, "  Argument X < 0."},
        {"STROMGEN", stromgen, -4.9406564584124654e-324, "  Argument X < 0."},
        {"STROMGEN", stromgen, -HUGE_VAL, "  Argument X < 0."},
    };
    for (const auto& c : cases) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = c.f(c.x); });
        EXPECT_EQ(out, fatal_report(c.name, c.reason)) << c.name << " " << c.x;
        EXPECT_EQ(f, 0.0) << c.name << " " << c.x;
    }
}

// exp3_int(NaN) would end as the limit, and stromgen(NaN) would reach the
// integer conversion of its term count.
TEST(Exp3GoodwinStromgen, NaNGivesNaNWithoutReport) {
    for (double (*f)(double) : std::initializer_list<double (*)(double)>{exp3_int, goodwin, stromgen}) {
        for (double x : {nan, -nan}) {
            double r = 0.0;
            const std::string out = captured_stdout([&] { r = f(x); });
            EXPECT_EQ(out, "");
            EXPECT_TRUE(std::isnan(r));
        }
    }
}

// The closed forms near 0, bit for bit, and the zero results.
TEST(Exp3GoodwinStromgen, SmallArguments) {
    EXPECT_EQ(exp3_int(0.0), 0.0);
    EXPECT_TRUE(std::signbit(exp3_int(-0.0)));  // accepted, and x itself
    for (double x : {4.9406564584124654e-324, 1e-300, std::nextafter(7.62939e-06, 0.0)}) {
        EXPECT_EQ(exp3_int(x), x);
    }
    for (double x : {4.9406564584124654e-324, 1e-17, std::nextafter(1.11022303e-16, 0.0)}) {
        EXPECT_EQ(goodwin(x), -gamby2 - std::log(x)) << x;
    }
    const double xlow0 = 7.80293e-62;
    for (double x : {0.0, -0.0, 4.9406564584124654e-324, std::nextafter(xlow0, 0.0)}) {
        EXPECT_EQ(stromgen(x), 0.0) << x;
    }
    for (double x : {xlow0, 1e-20, std::nextafter(2.22045e-16, 0.0)}) {
        const double x2 = x * x;
        EXPECT_EQ(stromgen(x), x * x2 * x2 / pi4b3) << x;
    }
    EXPECT_GE(stromgen(xlow0), DBL_MIN);
}

// True values at the ends of the ranges not in the tables: the first series
// just beyond its end (xlow), the second series just past 2 (4 for
// stromgen), the last point of each series, and stromgen's exponential sum
// on both sides of the change from two terms to one with q = 1
// (x = one5ln - epsln). mpmath, 40 digits, quadrature of the defining
// integral (in u = t/x with the leading power taken out for exp3_int and
// stromgen up to 10; stromgen's limit minus the integral to infinity above).
TEST(Exp3GoodwinStromgen, AgreesWithTheIntegralAtRangeEnds) {
    const double one_term_from = 36.4491534;
    const struct {
        const char* name;
        double (*f)(double);
        double x;
        double expected;
    } cases[] = {
        {"exp3_int", exp3_int, 7.62939e-06, 7.6293899999999995e-06},
        {"exp3_int", exp3_int, std::nextafter(2.0, 3.0), 0.8929535142938763},
        {"exp3_int", exp3_int, 3.3243018, 0.8929795115692493},
        {"goodwin", goodwin, 1.11022303e-16, 36.44819273238511},
        {"goodwin", goodwin, std::nextafter(2.0, 3.0), 0.3543359288495306},
        {"goodwin", goodwin, 1000.0, 0.0008857273680668844},
        {"goodwin", goodwin, 1.80144e+16, 4.9195472813569035e-17},
        {"stromgen", stromgen, 2.22045e-16, 4.1559160252736693e-81},
        {"stromgen", stromgen, std::nextafter(4.0, 5.0), 11.367704858439437},
        {"stromgen", stromgen, one_term_from, 196.51956861033545},
        {"stromgen", stromgen, std::nextafter(one_term_from, 40.0), 196.51956861033545},
    };
    for (const auto& c : cases) {
        // Just above 4 stromgen cancels digits as at table entry 11.
        const double bound = c.f == static_cast<double (*)(double)>(stromgen) && c.x > 4.0 ? 3e-14 : 4e-16;
        EXPECT_LE(std::fabs(c.f(c.x) - c.expected), bound * c.expected) << c.name << " " << c.x;
    }
}

// The limits: exp3_int is Gamma(4/3) beyond xupper, goodwin is
// (sqrt(pi)/2)/x beyond xhigh, stromgen is its limit once the tail is below
// its rounding, and at +infinity, where 7 ln x - x would be inf - inf.
TEST(Exp3GoodwinStromgen, LargeArguments) {
    for (double x : {std::nextafter(3.3243018, 4.0), 3.5, 4.0, 1e300, HUGE_VAL}) {
        EXPECT_EQ(exp3_int(x), funinf) << x;
    }
    for (double x : {std::nextafter(1.80144e+16, 1e17), 1e300, DBL_MAX}) {
        EXPECT_EQ(goodwin(x), rtpib2 / x) << x;
    }
    EXPECT_EQ(goodwin(HUGE_VAL), 0.0);
    for (double x : {70.0, 3.2e16, 1e300, DBL_MAX, HUGE_VAL}) {
        EXPECT_EQ(stromgen(x), valinf) << x;
    }
}

}  // namespace
}  // namespace morvax7::testing_support
