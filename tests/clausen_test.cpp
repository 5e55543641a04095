#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Clausen, ReferenceTable,
    ::testing::Values(ReferenceCase{"clausen", clausen, clausen_values, 1e-14},
                      ReferenceCase{"lobachevsky", lobachevsky, lobachevsky_values, 1e-14},
                      ReferenceCase{"arctan_int", arctan_int, arctan_int_values, 1e-14}),
    ReferenceCaseName());

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// True values in this file: mpmath, 50 digits, quadrature of the defining
// integral after reducing the exact double by the (quasi-)period in high
// precision (for lobachevsky below 1e-3, its Maclaurin series
// x^3/6 + x^5/60 + x^7/315).

TEST(ClausenFamily, OddAndZeroAtZero) {
    const struct {
        const char* name;
        double (*f)(double);
    } functions[] = {
        {"clausen", clausen}, {"lobachevsky", lobachevsky}, {"arctan_int", arctan_int}};
    // Every range of each function: tiny, series, reflected, reduced,
    // reduced to just below zero (2*twopi), inverted, large.
    const double xs[] = {
        4.9e-324, 1e-300, 1e-20, 3e-9, 2e-8, 6e-8, 0.125, 0.8, 1.0, 1.5707963267948966,
        2.0, 3.0, 4.25, 6.0, 12.566370614359172, 50.0, 1e10, 3e14, 4.5e15,
    };
    for (const auto& fn : functions) {
        EXPECT_EQ(fn.f(0.0), 0.0) << fn.name;
        EXPECT_EQ(fn.f(-0.0), 0.0) << fn.name;
        for (double x : xs) {
            EXPECT_EQ(fn.f(-x), -fn.f(x)) << fn.name << "(" << x << ")";
        }
    }
}

// ---------------------------------------------------------------------------
// clausen

TEST(Clausen, MagnitudeAboveXhighOrNaNWarnsAndGivesZero) {
    const double xhigh = 4503600000000000.0;
    for (double x : {std::nextafter(xhigh, HUGE_VAL), -std::nextafter(xhigh, HUGE_VAL), 1e300,
                     HUGE_VAL, -HUGE_VAL, nan}) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = clausen(x); });
        EXPECT_EQ(out, warning_report("CLAUSEN",
                                      "  Argument magnitude too large for accurate computation."))
            << x;
        EXPECT_EQ(f, 0.0) << x;
    }
    // xhigh itself is accepted; its reduction carries the documented loss
    // (up to 0.7 absolute near xhigh).
    for (double x : {xhigh, -xhigh}) {
        double f = 0.0;
        const std::string out = captured_stdout([&] { f = clausen(x); });
        EXPECT_EQ(out, "") << x;
        EXPECT_NEAR(f, (x / xhigh) * -1.0149296516761313, 0.7) << x;  // mpmath, as above
    }
}

// At and next to multiples of 2*pi, v/twopi rounds up to the next whole
// number and the reduced v comes out a little below zero (from 2*twopi on);
// above 1e14 the rounding of the reduction does the same for some arguments.
// There the true value is tiny (2*pi*k + d gives about d*(1 - ln|d|)); it
// must come out with its sign and magnitude, not as the logarithm of a
// negative number. The tolerance is the documented absolute error of the
// reduction at that size.
TEST(Clausen, ReducedArgumentJustBelowZeroGivesTheTrueValue) {
    const struct {
        double x;
        double expected;  // mpmath, 50 digits, as above
        double max_abs_error;
    } cases[] = {
        {6.283185307179586, -9.049052808088387e-15, 1e-16},    // twopi: reflected, not reduced
        {6.283185307179587, 2.3144100971048177e-14, 1e-16},    // next double: reduced, n = 1
        {12.566370614359172, -1.7758561425772472e-14, 1e-16},  // 2*twopi
        {18.84955592153876, -2.633991121057235e-14, 1e-16},    // 3*twopi
        {25.132741228718345, -3.483803447073635e-14, 1e-16},   // 4*twopi
        {31.41592653589793, -4.3274271052553114e-14, 1e-16},   // 5*twopi
        {43.982297150257104, -6.00070959669622e-14, 1e-16},    // 7*twopi
        {62.83185307179586, -8.485082115308473e-14, 1e-16},    // 10*twopi
        {100.53096491487338, -1.339194308364766e-13, 1e-16},   // 16*twopi
        {775696.925283163, -1.4031204104053383e-09, 2e-13},    // 123456*twopi
        {112119409953203.58, -0.039162605856206414, 2e-5},
        {222404805639703.16, -0.04861813841095245, 2e-5},
    };
    for (const auto& c : cases) {
        for (double sign : {1.0, -1.0}) {
            const double f = clausen(sign * c.x);
            EXPECT_NEAR(f, sign * c.expected, c.max_abs_error) << sign * c.x;
        }
    }
}

// At xsmall the short form v*(1 - ln v) hands over to the series.
TEST(Clausen, ShortFormMeetsSeriesAtXsmall) {
    const double xsmall = 2.3406689e-08;
    const TrueValue cases[] = {
        {xsmall, 4.3466792597921625e-07, 2.5e-16},
        {std::nextafter(xsmall, 0.0), 4.346679259792162e-07, 2.5e-16},
    };
    expect_true_values("clausen", clausen, cases);
}

// ---------------------------------------------------------------------------
// lobachevsky

TEST(Lobachevsky, MagnitudeAboveXhighOrNaNIsFatalAndGivesZero) {
    const double xhigh = 4503599600000000.0;
    for (double x : {std::nextafter(xhigh, HUGE_VAL), 4.6e15, -4.6e15, HUGE_VAL, -HUGE_VAL, nan}) {
        double f = 1.0;
        const std::string out = captured_stdout([&] { f = lobachevsky(x); });
        EXPECT_EQ(out, fatal_report("LOBACHEVSKY", "  Argument magnitude too large.")) << x;
        EXPECT_EQ(f, 0.0) << x;
    }
    // xhigh is accepted: its count of periods, 1.43e15, is beyond a 32-bit integer.
    const TrueValue top[] = {{xhigh, 3121657365110897.0, 2.5e-16}};
    expect_true_values("lobachevsky", lobachevsky, top);
}

// Each change of form, at its threshold and the next double on the other
// side, and the landmarks pi/2, pi and a large argument.
TEST(Lobachevsky, BranchBoundariesAndLandmarks) {
    const double pi_by_4 = 0.7853981633974483;  // PI*0.25
    const double pi_by_2 = 1.5707963267948966;  // PI*0.5
    const TrueValue cases[] = {
        // x^3/6 from xlow1 up; xlow2 is where the series takes over, and
        // below it the omitted x^5/60 costs up to two units.
        {5.11091385e-103, 2.2250738571822616e-308, 2.5e-16},
        {4.71216091e-08, 1.7438498420195174e-23, 2.5e-16},
        {std::nextafter(4.71216091e-08, 0.0), 1.7438498420195165e-23, 4e-16},
        // Lower to upper quarter; just above pi/4 the upper-quarter form
        // cancels (documented: up to 4e-15).
        {pi_by_4, 0.08641372548729101, 2.5e-16},
        {std::nextafter(pi_by_4, 1.0), 0.08641372548729105, 5e-15},
        // r = pi/2 - x crosses xlow3 between these two (r*(1 - ln r) for the
        // first, the series for the second).
        {1.570796263574624, 1.0887919339517766, 2.5e-16},
        {1.5707962635746238, 1.0887919339517729, 2.5e-16},
        // This double lies 6.1e-17 below pi/2, where the slope is about 37:
        // the true value is 11 units below the double nearest (pi/2)*ln 2
        // (1.088793045151801), and that is what must come out.
        {pi_by_2, 1.0887930451517986, 2.5e-16},
        // Reflected; the rounding of pi - x is magnified by the slope
        // (documented: up to 4e-15).
        {std::nextafter(pi_by_2, 2.0), 1.088793045151807, 4e-15},
        {3.141592653589793, 2.177586090303602, 2.5e-16},  // pi*ln 2
        {1e10, 6931471805.929815, 2.5e-16},
    };
    expect_true_values("lobachevsky", lobachevsky, cases);
    // Below xlow1 the result would not be a normal number: 0.
    EXPECT_EQ(lobachevsky(std::nextafter(5.11091385e-103, 0.0)), 0.0);
}

// The array form changes form where the accuracy data marks no change of
// range: at xlow1 (0 below, x^3/6 from there) and where r = pi/2 - x crosses
// xlow3, directly and reflected. 40 doubles either side of each, of both
// signs, must give the scalar results bit for bit.
TEST(Lobachevsky, ArrayFormAtInnerChangesOfForm) {
    const double pi_by_2 = 1.5707963267948966;
    const double xlow3 = 6.32202727e-08;
    std::vector<double> xs;
    for (const double change : {5.11091385e-103, pi_by_2 - xlow3, pi_by_2 + xlow3}) {
        for (int k = -40; k <= 40; ++k) {
            xs.push_back(ulps_away(change, k));
            xs.push_back(-ulps_away(change, k));
        }
    }
    std::vector<double> ys(xs.size());
    lobachevsky(xs.data(), ys.data(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double y = lobachevsky(xs[i]);
        EXPECT_EQ(std::memcmp(&ys[i], &y, sizeof y), 0) << std::hexfloat << xs[i];
    }
}

// ---------------------------------------------------------------------------
// arctan_int

TEST(ArctanInt, BranchBoundariesAndLandmarks) {
    const double xtiny = 7.4505806e-09;
    const double xbig = 4503600000000000.0;
    const TrueValue cases[] = {
        {xtiny, 7.4505806e-09, 2.5e-16},                        // series from here on
        {std::nextafter(1.0, 0.0), 0.9159655941772189, 2.5e-16},
        {1.0, 0.915965594177219, 2.5e-16},                      // Catalan's constant
        {std::nextafter(1.0, 2.0), 0.9159655941772192, 2.5e-16},  // inversion formula
        {xbig, 56.61723847786192, 2.5e-16},
        {std::nextafter(xbig, HUGE_VAL), 56.617238477861925, 2.5e-16},  // leading term alone
        {1e300, 1085.0676618623197, 2.5e-16},
    };
    expect_true_values("arctan_int", arctan_int, cases);
    EXPECT_EQ(arctan_int(1.0), 0.915965594177219);  // reference entry 10, exactly
    // Below xtiny the argument itself.
    for (double x : {std::nextafter(xtiny, 0.0), 1e-300, 4.9e-324}) {
        EXPECT_EQ(arctan_int(x), x);
    }
    EXPECT_TRUE(std::signbit(arctan_int(-0.0)));
}

TEST(ArctanInt, NonFiniteArgumentsWithoutReport) {
    double pos = 0.0;
    double neg = 0.0;
    double not_a_number = 0.0;
    const std::string out = captured_stdout([&] {
        pos = arctan_int(HUGE_VAL);
        neg = arctan_int(-HUGE_VAL);
        not_a_number = arctan_int(nan);
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(pos, HUGE_VAL);
    EXPECT_EQ(neg, -HUGE_VAL);
    EXPECT_TRUE(std::isnan(not_a_number));
}

}  // namespace
}  // namespace morvax7::testing_support
