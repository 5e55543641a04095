// The precise tier's elementary functions (src/precise/core-inl.h) against
// the true values of tests/data/precise/core.csv (tools/precise/core_data.py):
// each within its stated relative error, scale_round and round_subnormal
// exact, and the same bits in vectors on every SIMD target as in the scalar
// double code.
#undef HWY_TARGET_INCLUDE
// Highway's foreach_target.h includes the file named here once more for each SIMD target it
// compiles, so the name has to lead back to this very file.
#define HWY_TARGET_INCLUDE "precise_core_test.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "precise/core-inl.h"

// What stands from here to MORVAX7_TARGET_END is compiled again for each target, in a namespace of
// that target. The tables and the test further down sit under MORVAX7_ONCE so that they are
// defined a single time.
MORVAX7_TARGET_BEGIN

// The kernels by number, as double-doubles (exp_d, scale_round and round_subnormal in hi).
template <class T>
DD<T> core_kernel(int kernel, T a, T b, T c) {
    // The case numbers must agree with the numbers in the kernels table below. Kernels of one
    // argument ignore b and c, and a number without a case of its own ends in round_subnormal.
    switch (kernel) {
        case 0:
            return exp_dd(a);
        case 1:
            return exp_dd(DD<T>{a, b});
        case 2:
            // A kernel with a single rounded result gets a zero low part, so the comparisons of hi
            // and lo below need no special case for it.
            return {exp_d(a), T(0.0)};
        case 3:
            return log_dd(a);
        case 4:
            return cbrt_dd(a);
        case 5:
            return sqrt_dd(a);
        case 6:
            return power_dd<3>(a);
        case 7:
            return power_dd<4>(a);
        case 8:
            return power_dd<7>(a);
        case 9:
            // The exponent c comes as a floating-point T, like the other arguments, so that one
            // signature serves both double and vector lanes.
            return {scale_round(DD<T>{a, b}, c), T(0.0)};
        default:
            return {round_subnormal(DD<T>{a, b}, c), T(0.0)};
    }
}

// The kernel on n arguments: in whole vectors (with Highway), the rest and
// everything else in double.
void precise_core_kernels(int kernel, const double* a, const double* b, const double* c, double* hi,
                          double* lo, std::size_t n) {
    // Both loops share i: with 4 lanes and n = 10 the vectors take elements 0 to 7 and the scalar
    // loop 8 and 9. Without Highway the scalar loop starts at 0 and does everything.
    std::size_t i = 0;
#if MORVAX7_HAVE_HWY
    const LaneTag d;
    const std::size_t lanes = hn::Lanes(d);
    // Stops before a partial vector, so no load or store goes past element n - 1.
    for (; i + lanes <= n; i += lanes) {
        // Unaligned loads, since the callers pass plain std::vector storage.
        const DD<Lanes> r = core_kernel(kernel, Lanes(hn::LoadU(d, a + i)), Lanes(hn::LoadU(d, b + i)),
                                        Lanes(hn::LoadU(d, c + i)));
        hn::StoreU(r.hi.v, d, hi + i);
        hn::StoreU(r.lo.v, d, lo + i);
    }
#endif
    for (; i < n; ++i) {
        const DD<double> r = core_kernel(kernel, a[i], b[i], c[i]);
        hi[i] = r.hi;
        lo[i] = r.lo;
    }
}

MORVAX7_TARGET_END

#if MORVAX7_ONCE
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support.hpp"

namespace morvax7 {
#if MORVAX7_HAVE_HWY
// Builds the table of the per-target versions that HWY_DYNAMIC_DISPATCH in run() chooses from; it
// has to stand in the namespace that encloses the target namespaces.
HWY_EXPORT(precise_core_kernels);
#endif

namespace testing_support {
namespace {

struct Kernel {
    const char* name;
    int number;
    double bound;  // largest relative error allowed (0: exact)
};

// The bounds the header states, with the ulp of exp_d's rounding instead.
const Kernel kernels[] = {
    {"exp_dd", 0, 0x1p-63}, {"exp_dd2", 1, 0x1p-63},     {"exp_d", 2, 0.50002},
    {"log_dd", 3, 0x1p-78}, {"cbrt_dd", 4, 0x1p-85},     {"sqrt_dd", 5, 0x1p-100},
    {"power_dd3", 6, 0x1p-102}, {"power_dd4", 7, 0x1p-101}, {"power_dd7", 8, 0x1p-100},
    {"scale_round", 9, 0.0}, {"round_subnormal", 10, 0.0},
};

// Parallel columns: index i is the same row of the data file in all five.
struct Cases {
    std::vector<double> a, b, c, hi, lo;
};

// If the file can't be opened the map stays empty, and the test then fails at its first lookup.
std::map<std::string, Cases> read_cases() {
    std::ifstream in(std::string(MORVAX7_DATA_DIR) + "/precise/core.csv");
    std::map<std::string, Cases> cases;
    std::string line;
    std::getline(in, line);  // comment
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string kernel, v[5];
        std::getline(fields, kernel, ',');
        for (std::string& f : v) {
            std::getline(fields, f, ',');
        }
        Cases& k = cases[kernel];
        k.a.push_back(std::strtod(v[0].c_str(), nullptr));
        k.b.push_back(std::strtod(v[1].c_str(), nullptr));
        k.c.push_back(std::strtod(v[2].c_str(), nullptr));
        k.hi.push_back(std::strtod(v[3].c_str(), nullptr));
        k.lo.push_back(std::strtod(v[4].c_str(), nullptr));
    }
    return cases;
}

struct Results {
    std::vector<double> hi, lo;
};

Results run(int kernel, const Cases& k) {
    Results r{std::vector<double>(k.a.size()), std::vector<double>(k.a.size())};
#if MORVAX7_HAVE_HWY
    HWY_DYNAMIC_DISPATCH(precise_core_kernels)(kernel, k.a.data(), k.b.data(), k.c.data(), r.hi.data(),
                                               r.lo.data(), k.a.size());
#else
    portable::precise_core_kernels(kernel, k.a.data(), k.b.data(), k.c.data(), r.hi.data(), r.lo.data(),
                                   k.a.size());
#endif
    return r;
}

// The error of hi + lo against the true value vhi + vlo: relative, or for
// exp_d (a rounded double) in ulp of the true value.
double error(const Kernel& kernel, double hi, double lo, double vhi, double vlo) {
    // The high parts are subtracted first. Adding hi + lo in double would round away most of lo,
    // and with it the error to be measured, as the bounds go down to 2^-102.
    const double difference = (hi - vhi) + (lo - vlo);  // hi - vhi exact: they are close
    if (kernel.number == 2) {
        // frexp gives vhi = m * 2^e with m in [0.5, 1), so one ulp is 2^(e - 53): for vhi = 3, e
        // is 2 and the ulp 2^-51. The bound 0.50002 thus allows hardly more than the half ulp of
        // correct rounding.
        int e = 0;
        std::frexp(vhi, &e);
        return std::fabs(difference) / std::ldexp(1.0, e - 53);
    }
    // For a true value of zero the absolute error stands in, which avoids a division by zero.
    return vhi == 0.0 ? std::fabs(difference) : std::fabs(difference / vhi);
}

TEST(PreciseCore, KernelsWithinTheirBoundsAndTheSameBitsOnEveryTarget) {
    const std::map<std::string, Cases> cases = read_cases();
    for (const Kernel& kernel : kernels) {
        SCOPED_TRACE(kernel.name);
        const auto it = cases.find(kernel.name);
        // Must end the test rather than just record a failure, because the iterator is
        // dereferenced next.
        ASSERT_NE(it, cases.end()) << "no cases for " << kernel.name;
        const Cases& k = it->second;
        Results scalar{std::vector<double>(k.a.size()), std::vector<double>(k.a.size())};
        for (std::size_t i = 0; i < k.a.size(); ++i) {
            // The scalar results serve twice: they are measured against the true values, and they
            // are the reference for the bits of every target.
            const MORVAX7_TARGET::DD<double> r = MORVAX7_TARGET::core_kernel(kernel.number, k.a[i], k.b[i], k.c[i]);
            scalar.hi[i] = r.hi;
            scalar.lo[i] = r.lo;
        }
        double worst = 0.0;
        double worst_at = 0.0;
        for (std::size_t i = 0; i < k.a.size(); ++i) {
            const double e = error(kernel, scalar.hi[i], scalar.lo[i], k.hi[i], k.lo[i]);
            if (kernel.bound == 0.0) {
                // Compared as bytes, so a zero of the wrong sign fails too. The low part is the
                // constant zero here and needs no check.
                EXPECT_EQ(std::memcmp(&scalar.hi[i], &k.hi[i], sizeof(double)), 0)
                    << std::hexfloat << "(" << k.a[i] << " + " << k.b[i] << ") * 2^" << k.c[i] << ": "
                    << scalar.hi[i] << ", exact " << k.hi[i];
            } else if (!(e <= kernel.bound)) {
                // A NaN error also ends here, because the condition is a negated <=; written as e
                // > bound it would let NaN pass.
                ADD_FAILURE() << std::hexfloat << kernel.name << "(" << k.a[i] << ", " << k.b[i]
                              << "): error " << e << " above " << kernel.bound;
            }
            if (e > worst) {
                worst = e;
                worst_at = k.a[i];
            }
        }
        std::printf("%-12s %5zu points, largest error %.6g at %.17g\n", kernel.name, k.a.size(), worst,
                    worst_at);
        // The elements left over after the whole vectors are compared as well; they come from the
        // double code as compiled for that target.
        for_each_target([&] {
            const Results r = run(kernel.number, k);
            std::size_t wrong = 0;
            for (std::size_t i = 0; i < k.a.size(); ++i) {
                if (std::memcmp(&r.hi[i], &scalar.hi[i], sizeof(double)) != 0 ||
                    std::memcmp(&r.lo[i], &scalar.lo[i], sizeof(double)) != 0) {
                    // Every mismatch is counted but only the first three are printed: 10 wrong
                    // points give three messages, and the check after the loop reports the 10.
                    if (wrong++ < 3) {
                        ADD_FAILURE() << std::hexfloat << kernel.name << "(" << k.a[i] << "): " << r.hi[i]
                                      << " + " << r.lo[i] << ", scalar " << scalar.hi[i] << " + "
                                      << scalar.lo[i];
                    }
                }
            }
            EXPECT_EQ(wrong, 0U);
        });
    }
}

}  // namespace
}  // namespace testing_support
}  // namespace morvax7
#endif  // MORVAX7_ONCE
