// The precise functions against their worst-case search: at every point of
// tests/data/precise/NAME.csv (each range's ends and worst points with their
// neighbours, written by tools/precise/search.py) the result is the bits
// the search recorded, from the scalar function and the array form on every
// SIMD target this machine runs (so the same bits on every platform that
// passes), within 1 ulp of the 40-digit value (of the envelope, for a
// function oscillating through zero, where the data give one) and within
// the largest error the search found. And a precise function rejects no argument that the
// standard function accepts, with the standard report and value where it
// rejects, and raises overflow and invalid only for a result that is one.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "method_description.hpp"
#include "morvax7/failure.hpp"
#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

struct PreciseFunction {
    const char* name;
    double (*precise)(double);
    void (*array)(const double*, double*, std::size_t);
    double (*standard)(double);
    const detail::MethodInfo* (*method)();
};

#define MORVAX7_PRECISE_ENTRY(name)                                                            \
    PreciseFunction{#name, static_cast<double (*)(double)>(precise::name),                     \
                    static_cast<void (*)(const double*, double*, std::size_t)>(precise::name), \
                    static_cast<double (*)(double)>(morvax7::name), detail::describe_precise_##name},
const PreciseFunction functions[] = {MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_ENTRY)};
#undef MORVAX7_PRECISE_ENTRY

std::ostream& operator<<(std::ostream& os, const PreciseFunction& fn) { return os << fn.name; }

struct SearchedPoint {
    double x;
    long double value;
    std::string range;
    std::uint64_t result;  // the bits the search recorded
    double ulp;            // their error found by the search
    long double scale;     // the envelope the error is in ulp of (0: the value's ulp)
};

std::vector<SearchedPoint> searched_points(const std::string& name) {
    std::ifstream in(std::string(MORVAX7_DATA_DIR) + "/precise/" + name + ".csv");
    std::vector<SearchedPoint> points;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        std::stringstream fields(line);
        std::string x, value, range, result, ulp, scale;
        std::getline(fields, x, ',');
        std::getline(fields, value, ',');
        std::getline(fields, range, ',');
        std::getline(fields, result, ',');
        std::getline(fields, ulp, ',');
        std::getline(fields, scale, ',');
        points.push_back({std::strtod(x.c_str(), nullptr), std::strtold(value.c_str(), nullptr), range,
                          std::strtoull(result.c_str(), nullptr, 16), std::strtod(ulp.c_str(), nullptr),
                          scale.empty() ? 0.0L : std::strtold(scale.c_str(), nullptr)});
    }
    return points;
}

std::uint64_t bits(double y) {
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    return b;
}

// |y - value| in units in the last place of value, or of scale where it is
// given (2^-1074 below the normal numbers).
double ulp_error(double y, long double value, long double scale = 0.0L) {
    int e = 0;
    std::frexp(scale > 0.0L ? scale : value, &e);
    const long double unit = std::ldexp(1.0L, std::max(e - 53, -1074));
    return static_cast<double>(std::fabs(static_cast<long double>(y) - value) / unit);
}

class PreciseTest : public ::testing::TestWithParam<PreciseFunction> {};

TEST_P(PreciseTest, SearchedPointsHaveTheirBitsOnEveryTargetWithinTheirBound) {
    const PreciseFunction& fn = GetParam();
    const std::vector<SearchedPoint> points = searched_points(fn.name);
    ASSERT_FALSE(points.empty()) << "no tests/data/precise/" << fn.name << ".csv";
    double peak = 0.0;
    std::vector<double> x;
    for (const SearchedPoint& p : points) {
        peak = std::max(peak, p.ulp);
        x.push_back(p.x);
    }
    EXPECT_LE(peak, 1.0) << fn.name << ": the search found an error above 1 ulp";
    for_each_target([&] {
        std::vector<double> y(x.size());
        fn.array(x.data(), y.data(), x.size());
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double s = fn.precise(x[i]);
            if ((bits(s) != points[i].result || bits(y[i]) != points[i].result) && wrong++ < 5) {
                ADD_FAILURE() << fn.name << "(" << std::hexfloat << x[i] << ") in " << points[i].range
                              << ": scalar " << s << ", array " << y[i] << ", searched "
                              << std::hex << points[i].result;
            }
        }
        EXPECT_EQ(wrong, 0U) << fn.name;
    });
    // The error from the 40-digit values, in long double: within a few
    // thousandths of an ulp of the search's figure.
    for (const SearchedPoint& p : points) {
        const double error = ulp_error(fn.precise(p.x), p.value, p.scale);
        EXPECT_LE(error, std::min(1.0, peak + 2e-3)) << fn.name << "(" << p.x << ") in " << p.range;
        EXPECT_NEAR(error, p.ulp, 2e-3) << fn.name << "(" << p.x << ") in " << p.range;
    }
}

struct Report {
    std::string function;
    std::string reason;
    morvax7_severity severity;
    bool operator==(const Report& o) const {
        return function == o.function && reason == o.reason && severity == o.severity;
    }
};

void collect(const morvax7_failure* failure, void* context) {
    static_cast<std::vector<Report>*>(context)->push_back(
        {failure->function, failure->reason, failure->severity});
}

// A rejection has no finite answer: the standard function rejects the same
// argument, with the same report and returned value; NaN gives NaN.
TEST_P(PreciseTest, RejectsOnlyWhatTheStandardFunctionRejects) {
    const PreciseFunction& fn = GetParam();
    const double inf = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double small = std::numeric_limits<double>::min();
    const double huge = std::numeric_limits<double>::max();
    for (const double x : {inf, -inf, 0.0, -0.0, tiny, -tiny, small, -small, huge, -huge, 1.0, -1.0,
                           100.0, -100.0, 1e6, -1e6}) {
        std::vector<Report> precise_reports;
        std::vector<Report> standard_reports;
        double precise_value = 0.0;
        double standard_value = 0.0;
        {
            const ScopedFailureHandler handler(collect, &precise_reports);
            precise_value = fn.precise(x);
        }
        {
            const ScopedFailureHandler handler(collect, &standard_reports);
            standard_value = fn.standard(x);
        }
        if (!precise_reports.empty()) {
            EXPECT_TRUE(precise_reports == standard_reports) << fn.name << "(" << x << ")";
            EXPECT_EQ(bits(precise_value), bits(standard_value)) << fn.name << "(" << x << ")";
        }
    }
    EXPECT_TRUE(std::isnan(fn.precise(std::numeric_limits<double>::quiet_NaN()))) << fn.name;
}

// The overflow flag only for a result that overflows, the invalid flag only
// for a NaN from a number: at every power of two of either sign with its
// neighbours, and next to every bound and rejection of the method (where
// the largest finite results are); in the array form too, over them all.
TEST_P(PreciseTest, RaisesOverflowAndInvalidOnlyForSuchResults) {
    const PreciseFunction& fn = GetParam();
    std::vector<double> x;
    const auto near = [&x](double at) {
        if (!std::isfinite(at)) {
            return;
        }
        double below = at;
        double above = at;
        for (int i = 0; i < 64; ++i) {
            x.push_back(below);
            x.push_back(above);
            below = std::nextafter(below, -HUGE_VAL);
            above = std::nextafter(above, HUGE_VAL);
        }
    };
    for (int e = -1074; e <= 1023; ++e) {
        for (const double sign : {1.0, -1.0}) {
            const double p = sign * std::ldexp(1.0, e);
            x.insert(x.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2.0 * p)});
        }
    }
    const detail::MethodInfo* m = fn.method();
    ASSERT_NE(m, nullptr) << fn.name;
    for (std::int32_t i = 0; i < m->rejection_count; ++i) {
        near(m->rejections[i].when.at);
        near(-m->rejections[i].when.at);
    }
    for (std::int32_t i = 0; i < m->piece_count; ++i) {
        near(m->pieces[i].bound.at);
        near(-m->pieces[i].bound.at);
    }
    const ScopedFailureHandler handler(morvax7_ignore_failure, nullptr);
    bool overflows = false;
    bool invalid = false;
    std::size_t wrong = 0;
    for (const double v : x) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const double y = fn.precise(v);
        const int raised = std::fetestexcept(FE_OVERFLOW | FE_INVALID);
        overflows |= (raised & FE_OVERFLOW) != 0;
        invalid |= (raised & FE_INVALID) != 0;
        if ((raised & FE_OVERFLOW && std::isfinite(y)) || (raised & FE_INVALID && !std::isnan(y))) {
            if (wrong++ < 5) {
                ADD_FAILURE() << fn.name << "(" << v << ") = " << y << " raised"
                              << (raised & FE_OVERFLOW ? " overflow" : "")
                              << (raised & FE_INVALID ? " invalid" : "");
            }
        }
    }
    EXPECT_EQ(wrong, 0U) << fn.name;
    std::vector<double> y(x.size());
    std::feclearexcept(FE_ALL_EXCEPT);
    fn.array(x.data(), y.data(), x.size());
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW) != 0, overflows) << fn.name;
    EXPECT_EQ(std::fetestexcept(FE_INVALID) != 0, invalid) << fn.name;
}

INSTANTIATE_TEST_SUITE_P(PreciseFunctions, PreciseTest, ::testing::ValuesIn(functions),
                         [](const auto& info) { return std::string(info.param.name); });

// Values at the ends of the domains, where the search measures none.
struct SpecialValue {
    double (*f)(double);
    double x;
    double expected;
};

TEST(PreciseSpecialValues, EndsOfTheDomains) {
    const double inf = std::numeric_limits<double>::infinity();
    const SpecialValue cases[] = {
        {precise::debye1, inf, 0.0}, {precise::debye2, inf, 0.0},  {precise::debye3, inf, 0.0},
        {precise::debye4, inf, 0.0}, {precise::debye1, -0.0, 1.0}, {precise::debye4, -0.0, 1.0},
        // the limit n n! zeta(n+1)/x^n rounded once into the subnormals
        {precise::debye1, 1e308, 1.644934066848226e-308},
        {precise::debye4, 1e77, 9.954506449376352e-307},
        {precise::debye4, 4e77, 3.888479081787637e-309},
        // the limits at +inf; 2/(pi x) and the leading terms of L1 and of
        // the integral of K0 rounded once into the subnormals
        {precise::i0ml0, inf, 0.0}, {precise::i1ml1, inf, 0.6366197723675814},
        {precise::bessel_k0_int, inf, 1.5707963267948966},
        {precise::i0ml0, 1.7976931348623157e308, 3.541315033259774e-309},
        {precise::struve_l1, 1e-160, 2.124e-321},
        {precise::bessel_k0_int, 5e-324, 3.686e-321},
        // odd functions keep the sign of zero
        {precise::struve_l0, -0.0, -0.0}, {precise::bessel_i0_int, -0.0, -0.0},
        {precise::i0ml0, -0.0, 1.0}, {precise::bessel_k0_int, -0.0, 0.0},
        // the limits at +-inf of the integrals of J0 (odd) and Y0, where the
        // standard functions report; (2/pi) x (ln x + gamma - ln 2 - 1)
        // rounded once into the subnormals
        {precise::bessel_j0_int, inf, 1.0}, {precise::bessel_j0_int, -inf, -1.0},
        {precise::bessel_j0_int, -0.0, -0.0}, {precise::bessel_y0_int, inf, 0.0},
        {precise::bessel_y0_int, -0.0, 0.0}, {precise::bessel_y0_int, 5e-324, -2.347e-321},
        // the last arguments with a finite result (the standard functions
        // report from a little below them on)
        {precise::struve_l0, -713.9869085439682, -1.7976931348621858e308},
        {precise::struve_l1, 713.9876098185422, 1.7976931348621227e308},
        {precise::bessel_i0_int, 713.9862062816657, 1.7976931348622151e308},
        // the limits at +inf; J2(-0.0), exp3_int(-0.0) and arctan_int(-0.0) are
        // -0.0, lobachevsky(-0.0) is +0.0, as in the standard functions
        {precise::tran02, inf, 3.289868133696453}, {precise::tran09, inf, 363608.8055887287},
        {precise::stromgen, inf, 196.5195692086899}, {precise::exp3_int, inf, 0.8929795115692493},
        {precise::goodwin, inf, 0.0}, {precise::arctan_int, inf, inf}, {precise::arctan_int, -inf, -inf},
        {precise::tran02, -0.0, -0.0}, {precise::exp3_int, -0.0, -0.0}, {precise::arctan_int, -0.0, -0.0},
        {precise::lobachevsky, -0.0, 0.0},
        // subnormal results rounded once: x^8/8, (sqrt(pi)/2)/x, x^3/6
        {precise::tran09, 1e-40, 1.25e-321},
        {precise::goodwin, 1e308, 8.86226925452758e-309},
        {precise::goodwin, 4e307, 2.215567313631895e-308},
        {precise::lobachevsky, 0x1p-340, 1.4833825723381344e-308},
        {precise::lobachevsky, -0x1p-350, -1.381508e-317},
        // Cl2(x) = x (1 - ln x) rounded once into the subnormals; clausen(-0.0)
        // is +0.0, as in the standard function; at the largest double,
        // reduced by the table of 2/pi
        {precise::clausen, 5e-324, 3.68e-321}, {precise::clausen, -0.0, 0.0},
        {precise::clausen, 1.7976931348623157e308, 0.0034393739953665053},
        // x ln 2 at the largest arguments
        {precise::lobachevsky, 1e308, 6.931471805599453e+307},
        {precise::lobachevsky, -1e308, -6.931471805599453e+307},
        // J_n(0) = Gamma((n+1)/2)/2 at either zero; 0 beyond the last subnormal
        {precise::abram0, -0.0, 0.886226925452758},  {precise::abram1, 0.0, 0.5},
        {precise::abram2, -0.0, 0.443113462726379},  {precise::abram0, 8000.5, 0.0},
        {precise::abram2, inf, 0.0},
        // Gi(x) and Hi(-x) = 1/(pi x) rounded once into the subnormals, 0 at
        // +inf; Gi's limit at -inf; Gi(0), Hi(0)
        {precise::airy_gi, 1e308, 3.183098861837906e-309},
        {precise::airy_gi, 1.7976931348623157e308, 1.770657516629887e-309},
        {precise::airy_gi, inf, 0.0}, {precise::airy_gi, -inf, 0.0}, {precise::airy_gi, -0.0, 0.20497554248200026},
        {precise::airy_hi, 0.0, 0.4099510849640005}, {precise::airy_hi, -0.0, 0.4099510849640005},
        {precise::airy_hi, -1e308, 3.183098861837906e-309},
        {precise::airy_hi, -1.7976931348623157e308, 1.770657516629887e-309},
        {precise::airy_hi, -inf, 0.0},
        // F1 and F2 are 0 at 0 and beyond the last subnormal
        {precise::synch1, -0.0, 0.0}, {precise::synch2, 0.0, 0.0}, {precise::synch1, 760.5, 0.0},
        {precise::synch2, inf, 0.0},
        // H0 odd through +-0 and +-inf; H1's limit 2/pi; (2/(3pi)) x^2 rounded once
        {precise::struve_h0, -0.0, -0.0}, {precise::struve_h0, inf, 0.0}, {precise::struve_h0, -inf, -0.0},
        {precise::struve_h0, 5e-324, 5e-324}, {precise::struve_h1, inf, 0.6366197723675814},
        {precise::struve_h1, -inf, 0.6366197723675814}, {precise::struve_h1, 1e-160, 2.124e-321},
        // the integrals of Ai and Bi: their limits at -inf and +inf, Ai(0) x and
        // Bi(0) x rounded once into the subnormals, the last finite integral of Bi
        {precise::airy_ai_int, -inf, -0.6666666666666666}, {precise::airy_ai_int, inf, 0.3333333333333333},
        {precise::airy_bi_int, -inf, 0.0}, {precise::airy_ai_int, -0.0, -0.0},
        {precise::airy_ai_int, -1e-320, -3.55e-321}, {precise::airy_bi_int, 1e-320, 6.15e-321},
        {precise::airy_bi_int, 104.66360982389503, 1.7976931348621507e308},
    };
    for (const SpecialValue& c : cases) {
        EXPECT_EQ(bits(c.f(c.x)), bits(c.expected)) << c.x;
    }
}

// Below -2^64 (where the standard function rejects) precise Gi has its true
// value, from the phase in fixed point, without a report: an oscillation of
// amplitude 1/(sqrt(pi) |x|^(1/4)) about -1/(pi |x|) (the search data hold
// the accuracy); 0 at -inf.
TEST(PreciseSpecialValues, GiBelowMinusTwoToThe64HasItsTrueValueWithoutAReport) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double x : {-0x1.0000000000001p64, -1e30, -1.7976931348623157e308, -inf}) {
        std::vector<Report> reports;
        double value = 0.0;
        {
            const ScopedFailureHandler handler(collect, &reports);
            value = precise::airy_gi(x);
        }
        EXPECT_TRUE(reports.empty()) << x;
        const double amplitude = x == -inf ? 0.0 : 1.0001 / std::sqrt(std::sqrt(-x) * 3.141592653589793);
        EXPECT_LE(std::fabs(value), amplitude) << x;
        EXPECT_TRUE(value != 0.0 || x == -inf) << x;
    }
}

}  // namespace
}  // namespace morvax7::testing_support
