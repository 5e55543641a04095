// The precise tier's reduction modulo pi/2 and its sine and cosine
// (src/precise/trig-inl.h) against the true values of
// tests/data/precise/trig.csv (tools/precise/trig_data.py): within 2^-62
// absolute for double and double-double phases up to the largest double,
// both from sin_cos and from sine alone (the cosine as the sine a quarter
// turn on), and the same bits in vectors on every SIMD target as in the
// scalar code.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise_trig_test.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "precise/core-inl.h"
#include "precise/trig-inl.h"

MORVAX7_TARGET_BEGIN

// sin and cos of hi (a double phase, lo = 0) or hi + lo, by sin_cos or
// (alone) by sine.
template <class T>
SinCosDD<T> trig_kernel(bool double_double, bool alone, T hi, T lo) {
    const Quadrant<T> a = double_double ? reduce_phase(DD<T>{hi, lo}) : reduce_phase(hi);
    if (alone) {
        return {sine(a), sine(Quadrant<T>{mod4(a.q + 1.0), a.r})};
    }
    return sin_cos(a);
}

// The kernel on n phases: in whole vectors (with Highway), the rest in
// double; out holds sin hi, sin lo, cos hi, cos lo per phase.
void precise_trig_kernel(bool double_double, bool alone, const double* hi, const double* lo, double* out,
                         std::size_t n) {
    std::size_t i = 0;
    const auto put = [&](std::size_t at, auto r, auto store) {
        store(r.sin.hi, out + 4 * at);
        store(r.sin.lo, out + 4 * at + 1);
        store(r.cos.hi, out + 4 * at + 2);
        store(r.cos.lo, out + 4 * at + 3);
    };
#if MORVAX7_HAVE_HWY
    const LaneTag d;
    const std::size_t lanes = hn::Lanes(d);
    for (; i + lanes <= n; i += lanes) {
        const SinCosDD<Lanes> r =
            trig_kernel(double_double, alone, Lanes(hn::LoadU(d, hi + i)), Lanes(hn::LoadU(d, lo + i)));
        alignas(HWY_MAX_BYTES) double part[4][kMaxLanes];
        hn::Store(r.sin.hi.v, d, part[0]);
        hn::Store(r.sin.lo.v, d, part[1]);
        hn::Store(r.cos.hi.v, d, part[2]);
        hn::Store(r.cos.lo.v, d, part[3]);
        for (std::size_t j = 0; j < lanes; ++j) {
            for (int k = 0; k < 4; ++k) {
                out[4 * (i + j) + k] = part[k][j];
            }
        }
    }
#endif
    for (; i < n; ++i) {
        put(i, trig_kernel(double_double, alone, hi[i], lo[i]), [](double v, double* p) { *p = v; });
    }
}

MORVAX7_TARGET_END

#if MORVAX7_ONCE
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support.hpp"

namespace morvax7 {
#if MORVAX7_HAVE_HWY
HWY_EXPORT(precise_trig_kernel);
#endif

namespace testing_support {
namespace {

struct Phases {
    std::vector<double> hi, lo, truth;  // truth: sin hi, sin lo, cos hi, cos lo per phase
};

// The double phases (lo = 0) and the double-double ones.
void read_phases(Phases& single, Phases& pair) {
    std::ifstream in(std::string(MORVAX7_DATA_DIR) + "/precise/trig.csv");
    std::string line;
    std::getline(in, line);  // comment
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        double v[6];
        for (double& f : v) {
            std::string s;
            std::getline(fields, s, ',');
            f = std::strtod(s.c_str(), nullptr);
        }
        Phases& p = v[1] == 0.0 ? single : pair;
        p.hi.push_back(v[0]);
        p.lo.push_back(v[1]);
        p.truth.insert(p.truth.end(), v + 2, v + 6);
    }
}

std::vector<double> run(bool double_double, bool alone, const Phases& p) {
    std::vector<double> out(4 * p.hi.size());
#if MORVAX7_HAVE_HWY
    HWY_DYNAMIC_DISPATCH(precise_trig_kernel)
    (double_double, alone, p.hi.data(), p.lo.data(), out.data(), p.hi.size());
#else
    portable::precise_trig_kernel(double_double, alone, p.hi.data(), p.lo.data(), out.data(), p.hi.size());
#endif
    return out;
}

TEST(PreciseTrig, SineAndCosineOfEveryPhaseWithin2ToMinus62AndTheSameBitsOnEveryTarget) {
    Phases single, pair;
    read_phases(single, pair);
    ASSERT_GT(single.hi.size(), 2000U);
    ASSERT_GT(pair.hi.size(), 400U);
    for (const int form : {0, 1, 2, 3}) {
        const bool double_double = (form & 1) != 0;
        const bool alone = form >= 2;
        const Phases& p = double_double ? pair : single;
        SCOPED_TRACE(double_double ? "double-double phases" : "double phases");
        SCOPED_TRACE(alone ? "sine alone" : "sin_cos");
        std::vector<double> scalar(4 * p.hi.size());
        for (std::size_t i = 0; i < p.hi.size(); ++i) {
            const MORVAX7_TARGET::SinCosDD<double> r =
                MORVAX7_TARGET::trig_kernel(double_double, alone, p.hi[i], p.lo[i]);
            const double v[4] = {r.sin.hi, r.sin.lo, r.cos.hi, r.cos.lo};
            std::copy(v, v + 4, scalar.begin() + 4 * i);
        }
        double worst = 0.0;
        double worst_at = 0.0;
        for (std::size_t i = 0; i < p.hi.size(); ++i) {
            for (int k = 0; k < 4; k += 2) {
                const double* t = &p.truth[4 * i + k];
                const double e = std::fabs((scalar[4 * i + k] - t[0]) + (scalar[4 * i + k + 1] - t[1]));
                EXPECT_LE(e, 0x1p-62) << std::hexfloat << (k ? "cos(" : "sin(") << p.hi[i] << " + " << p.lo[i]
                                      << "): " << scalar[4 * i + k] << " + " << scalar[4 * i + k + 1]
                                      << ", true " << t[0] << " + " << t[1];
                if (e > worst) {
                    worst = e;
                    worst_at = p.hi[i];
                }
            }
        }
        std::printf("%zu %s phases (%s), largest absolute error 2^%.2f at %.17g\n", p.hi.size(),
                    double_double ? "double-double" : "double", alone ? "sine alone" : "sin_cos", std::log2(worst),
                    worst_at);
        for_each_target([&] {
            const std::vector<double> r = run(double_double, alone, p);
            std::size_t wrong = 0;
            for (std::size_t i = 0; i < r.size(); ++i) {
                if (std::memcmp(&r[i], &scalar[i], sizeof(double)) != 0 && wrong++ < 3) {
                    ADD_FAILURE() << std::hexfloat << "phase " << p.hi[i / 4] << ": part " << i % 4 << " "
                                  << r[i] << ", scalar " << scalar[i];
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
