#include "morvax7/chebyshev.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace morvax7 {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A series with terms of mixed signs and decreasing size, like the
// library's own.
constexpr double series[] = {2.400659719038141,  0.19372130421893602, -0.006232912455489577,
                             0.000351117477020648, -2.28222466701231e-05, 1.580546787503e-06,
                             -1.1353781970719e-07, 8.35833611875e-09};
constexpr std::int32_t top = 5;

// The three recurrences written out independently, to tell which one cheval
// chose from the bits of its result.
double clenshaw(double t) {
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    for (int i = top; i >= 0; --i) {
        b2 = b1;
        b1 = b0;
        b0 = (t + t) * b1 + series[i] - b2;
    }
    return (b0 - b2) * 0.5;
}
double reinsch(double t, double end) {
    const double tt = (t - end) + (t - end);
    const double s = end;  // +1 near t = 1, -1 near t = -1
    double d1 = 0.0, d2 = 0.0, u1 = 0.0;
    for (int i = top; i >= 0; --i) {
        d2 = d1;
        const double u2 = u1;
        d1 = tt * u2 + series[i] + s * d2;
        u1 = d1 + s * u2;
    }
    return (d1 + s * d2) * 0.5;
}

TEST(Cheval, WorkedExampleInAllThreeRanges) {
    const double a[] = {2.0, 3.0};  // S = 1 + 3t
    for (double t : {-1.0, -0.6, -0.5999999999999999, 0.0, 0.5999999999999999, 0.6, 1.0}) {
        const double expected = 1.0 + 3.0 * t;
        EXPECT_NEAR(cheval(1, a, t), expected, 4e-16 * std::fabs(expected)) << t;
    }
    EXPECT_NEAR(cheval(1, a, 0.6), 2.8, 4.5e-16);
    EXPECT_NEAR(cheval(1, a, -0.6), -0.8, 2.3e-16);
}

TEST(Cheval, ChoosesTheRecurrenceByThePoint) {
    const struct {
        double t;
        double (*expected)(double);
    } cases[] = {
        {-1.0, [](double t) { return reinsch(t, -1.0); }},
        {-0.6, [](double t) { return reinsch(t, -1.0); }},
        {-0.5999999999999999, clenshaw},
        {0.0, clenshaw},
        {0.5999999999999999, clenshaw},
        {0.6, [](double t) { return reinsch(t, 1.0); }},
        {0.8, [](double t) { return reinsch(t, 1.0); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cheval(top, series, c.t), c.expected(c.t)) << c.t;
    }
    // The cases above can tell the recurrences apart only where their bits
    // differ; make sure they do at the thresholds.
    EXPECT_NE(clenshaw(0.6), reinsch(0.6, 1.0));
    EXPECT_NE(clenshaw(-0.6), reinsch(-0.6, -1.0));
    EXPECT_TRUE(std::isnan(cheval(top, series, nan)));
}

TEST(Cheval, SingleTermIsHalfTheFirstCoefficient) {
    const double a[] = {5.0, nan};
    for (double t : {-1.0, -0.6, 0.0, 0.6, 1.0}) {
        EXPECT_EQ(cheval(0, a, t), 2.5) << t;
    }
}

TEST(Cheval, EntriesAboveTheHighestIndexAreNotRead) {
    const double a[] = {2.0, 3.0, nan, nan};
    EXPECT_NEAR(cheval(1, a, 0.25), 1.75, 1e-16);
}

TEST(Cheval, AgreesWithTheCosineForm) {
    for (int j = 0; j <= 40; ++j) {
        const double t = -1.0 + j / 20.0;
        double expected = series[0] / 2.0;
        for (int k = 1; k <= top; ++k) {
            expected += series[k] * std::cos(k * std::acos(t));
        }
        EXPECT_NEAR(cheval(top, series, t), expected, 4e-15) << t;
    }
}

}  // namespace
}  // namespace morvax7
