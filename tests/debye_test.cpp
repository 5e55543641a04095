#include <cmath>
#include <limits>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

INSTANTIATE_TEST_SUITE_P(Debye, ReferenceTable,
                         ::testing::Values(ReferenceCase{"debye1", debye1, debye1_values, 2e-15},
                                           ReferenceCase{"debye2", debye2, debye2_values, 2e-15},
                                           ReferenceCase{"debye3", debye3, debye3_values, 2e-15},
                                           ReferenceCase{"debye4", debye4, debye4_values, 2e-15}),
                         ReferenceCaseName());

struct DebyeFunction {
    const char* name;
    double (*f)(double);
    double xlim2;    // above it the result is 0 (infinity for debye1)
    double debinf;   // A(x) = n*n!*zeta(n+1)/x^n, from this constant
    int n;
};

const DebyeFunction debye_functions[] = {
    {"DEBYE1", debye1, HUGE_VAL, 1.0 / 0.6079271018540267, 1},
    {"DEBYE2", debye2, 2.1572317e+154, 4.808227612638377, 2},
    {"DEBYE3", debye3, 9.487163e+102, 1.0 / 0.05132991127342167, 3},
    {"DEBYE4", debye4, 2.5826924e+77, 99.54506449376352, 4},
};

// The integral to infinity, n*n!*zeta(n+1)/x^n, in extended range so that
// no intermediate overflows.
double limit_value(const DebyeFunction& d, double x) {
    long double p = 1.0L;
    for (int i = 0; i < d.n; ++i) {
        p *= static_cast<long double>(x);
    }
    return static_cast<double>(static_cast<long double>(d.debinf) / p);
}

TEST(Debye, ZeroOfEitherSignGivesOne) {
    for (const auto& d : debye_functions) {
        EXPECT_EQ(d.f(0.0), 1.0) << d.name;
        EXPECT_EQ(d.f(-0.0), 1.0) << d.name;
    }
}

TEST(Debye, NegativeArgumentIsReportedAndGivesZero) {
    for (const auto& d : debye_functions) {
        for (double x : {-1e-300, -1.0, -HUGE_VAL}) {
            double f = 1.0;
            const std::string out = captured_stdout([&] { f = d.f(x); });
            EXPECT_EQ(out, fatal_report(d.name, "  Argument X < 0.")) << d.name << " " << x;
            EXPECT_EQ(f, 0.0);
        }
    }
}

TEST(Debye, NaNGivesQuietNaNWithoutReport) {
    for (const auto& d : debye_functions) {
        for (double x : {std::numeric_limits<double>::quiet_NaN(),
                         -std::numeric_limits<double>::quiet_NaN()}) {
            double f = 0.0;
            const std::string out = captured_stdout([&] { f = d.f(x); });
            EXPECT_EQ(out, "") << d.name;
            EXPECT_TRUE(std::isnan(f)) << d.name;
        }
    }
}

// At 4 the Chebyshev series ends (t = 1) and the tail series begins with
// its longest sum; both sides must meet within the documented loss.
TEST(Debye, SeriesMeetAtFour) {
    const double above = std::nextafter(4.0, 5.0);
    for (const auto& d : debye_functions) {
        const double at = d.f(4.0);
        EXPECT_NEAR(d.f(above), at, 1e-12 * at) << d.name;
    }
}

// At xupper the tail series (20 terms) hands over to its first term.
TEST(Debye, TailFormsMeetAtXupper) {
    const double xupper = 35.35051;
    for (const auto& d : debye_functions) {
        const double at = d.f(xupper);
        EXPECT_NEAR(d.f(std::nextafter(xupper, 40.0)), at, 1e-15 * at) << d.name;
    }
}

// From xlim on only A(x) remains, and it stays a normal number up to xlim2.
TEST(Debye, LargeArgumentsGiveTheLimitThenZero) {
    for (const auto& d : debye_functions) {
        for (double x : {708.39642, 1e10, 1e60}) {
            EXPECT_NEAR(d.f(x), limit_value(d, x), 8e-16 * limit_value(d, x)) << d.name << " " << x;
        }
        if (d.n > 1) {
            const double top = d.f(d.xlim2);
            EXPECT_GT(top, 0.0) << d.name;
            EXPECT_NEAR(top, limit_value(d, d.xlim2), 8e-16 * top) << d.name;
            EXPECT_EQ(d.f(std::nextafter(d.xlim2, HUGE_VAL)), 0.0) << d.name;
        }
        EXPECT_EQ(d.f(HUGE_VAL), 0.0) << d.name;
    }
    EXPECT_EQ(debye1(1e300), 1.0 / (1e300 * 0.6079271018540267));
}

// x*x (debye2) and x^4 (debye4) overflow well below xlim2; the result must
// not collapse to 0 there.
TEST(Debye, NoSpuriousZeroWhereThePowerOverflows) {
    const struct {
        double (*f)(double);
        double x;
        int n;
    } cases[] = {
        {debye2, 1.3407807929942597e154, 2},
        {debye2, 2e154, 2},
        {debye4, 1.157920892373162e77, 4},
        {debye4, 2.5e77, 4},
    };
    for (const auto& c : cases) {
        const auto& d = debye_functions[c.n - 1];
        const double expected = limit_value(d, c.x);
        EXPECT_GT(expected, 0.0);
        EXPECT_NEAR(c.f(c.x), expected, 4e-16 * expected) << c.x;
    }
    // Below the overflow the written expression is kept, bit for bit.
    const double x = 1e154;
    EXPECT_EQ(debye2(x), 4.808227612638377 / (x * x));
}

}  // namespace
}  // namespace morvax7::testing_support
