#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

// Entries with x <= 4 (the series range) are checked to the last digits by
// TransportTables below; above 4 the subtraction from the limit loses digits,
// most in tran09 at 4.25 and 5.0.
INSTANTIATE_TEST_SUITE_P(Transport, ReferenceTable,
                         ::testing::Values(ReferenceCase{"tran02", tran02, tran02_values, 2e-14},
                                           ReferenceCase{"tran03", tran03, tran03_values, 2e-14},
                                           ReferenceCase{"tran04", tran04, tran04_values, 2e-14},
                                           ReferenceCase{"tran05", tran05, tran05_values, 2e-14},
                                           ReferenceCase{"tran06", tran06, tran06_values, 2e-14},
                                           ReferenceCase{"tran07", tran07, tran07_values, 2e-14},
                                           ReferenceCase{"tran08", tran08, tran08_values, 2e-14},
                                           ReferenceCase{"tran09", tran09, tran09_values, 1e-13,
                                                         11, 3e-13}),
                         ReferenceCaseName());

struct Member {
    const char* name;
    double (*f)(double);
    void (*values)(std::int32_t& cursor, double& x, double& fx);
    int n;
    double valinf;
    double xlow2;  // 0 for tran02, which has no underflow test
};

const Member members[] = {
    {"TRAN02", tran02, tran02_values, 2, 3.289868133696453, 0.0},
    {"TRAN03", tran03, tran03_values, 3, 7.212341418957566, 2.10953733e-154},
    {"TRAN04", tran04, tran04_values, 4, 25.975757609067315, 4.05653502e-103},
    {"TRAN05", tran05, tran05_values, 5, 124.4313306172044, 1.72723372e-77},
    {"TRAN06", tran06, tran06_values, 6, 732.4870046288033, 4.06689432e-62},
    {"TRAN07", tran07, tran07_values, 7, 5082.080358004891, 7.14906557e-52},
    {"TRAN08", tran08, tran08_values, 8, 40484.39900190112, 1.48029723e-44},
    {"TRAN09", tran09, tran09_values, 9, 363608.8055887287, 4.5321503e-39},
};

constexpr double xlow1 = 2.98023224e-08;
constexpr double xhigh1 = 36.04365668;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// x^(n-1) as each member forms it: x, x*x, the library's pow for n = 4..8,
// and three squarings for n = 9.
double documented_power(int n, double x) {
    if (n == 2) {
        return x;
    }
    if (n == 3) {
        return x * x;
    }
    if (n == 9) {
        const double x2 = x * x;
        const double x4 = x2 * x2;
        return x4 * x4;
    }
    return std::pow(x, n - 1);
}

TEST(Transport, TablesToTheLastDigitsInTheSeriesRange) {
    for (const auto& m : members) {
        std::int32_t cursor = 0;
        for (;;) {
            double x = 0.0;
            double fx = 0.0;
            m.values(cursor, x, fx);
            if (cursor == 0) {
                break;
            }
            // tran09 loses digits to the cancellation only up to x = 5.
            const double bound = x <= 4.0 ? 4e-16 : (m.n == 9 && x <= 5.0 ? 1.0 : 2e-14);
            EXPECT_LE(std::fabs(m.f(x) - fx), bound * fx) << m.name << " entry " << cursor;
        }
    }
}

TEST(Transport, NegativeArgumentIsReportedAndGivesZero) {
    for (const auto& m : members) {
        for (double x : {-1.0, -4.9406564584124654e-324, -HUGE_VAL}) {
            double f = 1.0;
            const std::string out = captured_stdout([&] { f = m.f(x); });
            EXPECT_EQ(out, fatal_report(m.name, "  Argument X < 0.")) << m.name << " " << x;
            EXPECT_EQ(f, 0.0);
        }
    }
}

TEST(Transport, NaNGivesNaNWithoutReport) {
    for (const auto& m : members) {
        for (double x : {nan, -nan}) {
            double f = 0.0;
            const std::string out = captured_stdout([&] { f = m.f(x); });
            EXPECT_EQ(out, "") << m.name;
            EXPECT_TRUE(std::isnan(f)) << m.name;
        }
    }
}

// Zero of either sign is accepted and gives zero; below xlow2 the result
// would underflow and is exactly 0, from xlow2 on it is a normal number;
// tran02 is x itself up to xlow1.
TEST(Transport, ZeroAndUnderflow) {
    for (const auto& m : members) {
        for (double x : {0.0, -0.0}) {
            double f = 1.0;
            const std::string out = captured_stdout([&] { f = m.f(x); });
            EXPECT_EQ(out, "") << m.name;
            EXPECT_EQ(f, 0.0) << m.name;
        }
        if (m.n == 2) {
            for (double x : {4.9406564584124654e-324, 1e-300, 1e-9, std::nextafter(xlow1, 0.0)}) {
                EXPECT_EQ(m.f(x), x);
            }
            continue;
        }
        EXPECT_EQ(m.f(std::nextafter(m.xlow2, 0.0)), 0.0) << m.name;
        EXPECT_EQ(m.f(5e-324), 0.0) << m.name;
        EXPECT_GE(m.f(m.xlow2), DBL_MIN) << m.name;
        EXPECT_EQ(m.f(m.xlow2), documented_power(m.n, m.xlow2) / (m.n - 1.0)) << m.name;
    }
}

// The leading term is x^(n-1)/(n-1), with x^(n-1) formed as documented. At
// 1.1e-8 the library's pow and repeated multiplication differ in the last
// bit for every n from 4 to 9, so the check tells the forms apart.
TEST(Transport, LeadingTermUsesTheDocumentedPower) {
    const double x = 1.1e-8;
    for (const auto& m : members) {
        EXPECT_EQ(m.f(x), documented_power(m.n, x) / (m.n - 1.0)) << m.name;
        if (m.n >= 4) {
            double product = x;
            for (int i = 2; i < m.n; ++i) {
                product *= x;
            }
            const double other = m.n == 9 ? std::pow(x, 8) : product;
            EXPECT_NE(other, documented_power(m.n, x)) << m.name;
        }
    }
}

// True values at the ends of the branches not in the tables: both sides of
// xlow1 (leading term / series), just above 4 (ten exponential terms), and
// both sides of xhigh1 (two terms / one term with q = 1). mpmath, 40 digits,
// quadrature of the defining integral (in u = t/x with x^(n-1) taken out for
// x <= 10; the limit n!*zeta(n) minus the integral from x to infinity above).
TEST(Transport, AgreesWithTheIntegralAtBranchEnds) {
    const struct {
        double x;
        double j[8];  // J2 .. J9
    } cases[] = {
        {std::nextafter(xlow1, 0.0),
         {2.9802322399999995e-08, 4.440892102167707e-16, 8.823259878161048e-24, 1.9721522663095518e-31,
          4.7019774129958324e-39, 1.1677487231634977e-46, 2.982996336849163e-54, 7.778769123019802e-62}},
        {xlow1,
         {2.98023224e-08, 4.440892102167709e-16, 8.823259878161054e-24, 1.9721522663095535e-31,
          4.7019774129958376e-39, 1.1677487231634993e-46, 2.9829963368491675e-54, 7.778769123019816e-62}},
        {std::nextafter(4.0, 5.0),
         {2.8066664045631184, 4.579217437229158, 10.731932392998626, 29.488339015245863,
          88.60083570689993, 281.7490570169194, 931.4800192899233, 3167.396737162794}},
        {7.0,
         {3.2305487836647844, 6.721392933871551, 21.821248922866914, 88.32557582881526,
          408.534858131705, 2063.3166929172544, 11077.658591700085, 62160.852053206974}},
        {12.0,
         {3.288823611688266, 7.1985905976139275, 25.793347301711513, 121.99039536585148,
          699.4947957794707, 4630.975823610832, 34233.65512728509, 275649.2364601928}},
        {xhigh1,
         {3.289868133696148, 7.212341418946253, 25.975757608647307, 124.4313306015966,
          732.4870040482879, 5082.080336392754, 40484.39819649088, 363608.7755419502}},
        {std::nextafter(xhigh1, 100.0),
         {3.289868133696148, 7.212341418946253, 25.975757608647307, 124.4313306015966,
          732.4870040482879, 5082.080336392754, 40484.39819649088, 363608.7755419502}},
        {45.0,
         {3.289868133696453, 7.212341418957563, 25.975757609067188, 124.43133061719847,
          732.4870046285301, 5082.080357992282, 40484.39900131891, 363608.8055618287}},
        {70.0,
         {3.289868133696453, 7.212341418957566, 25.975757609067315, 124.4313306172044,
          732.4870046288033, 5082.080358004891, 40484.39900190112, 363608.8055887287}},
    };
    for (const auto& c : cases) {
        for (const auto& m : members) {
            const double expected = c.j[m.n - 2];
            const double bound = c.x <= 4.0 ? 4e-16 : 3e-14;
            EXPECT_LE(std::fabs(m.f(c.x) - expected), bound * expected)
                << m.name << " x = " << c.x;
        }
    }
}

// The tail vanishes against the limit: exactly valinf from x = 50 on in
// tran02 and tran03, for every member far out, and at +infinity, where the
// logarithm of the tail would be inf - inf.
TEST(Transport, LargeArgumentsGiveTheLimit) {
    EXPECT_EQ(tran02(50.0), members[0].valinf);
    EXPECT_EQ(tran03(50.0), members[1].valinf);
    for (const auto& m : members) {
        for (double x : {100.0, 3e16, 4.1e16, 1e300, DBL_MAX, HUGE_VAL}) {
            EXPECT_EQ(m.f(x), m.valinf) << m.name << " " << x;
        }
    }
}

}  // namespace
}  // namespace morvax7::testing_support
