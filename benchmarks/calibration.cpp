// The machine's rate of double operations, for the arithmetic floor of the
// performance page (tools/performance/compare.py): calibration.hpp.
#include "calibration.hpp"

#include <cstddef>

#if MORVAX7_HAVE_HWY
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "calibration.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#include "hwy/highway.h"
#endif

// Chains in flight: a multiply and an addition of latency 3 to 4 cycles
// each on up to four units take a dozen to fill; with the two constants
// they fit the 16 vector registers of AVX2.
#ifndef MORVAX7_CALIBRATION_CHAINS
#define MORVAX7_CALIBRATION_CHAINS
namespace morvax7_calibration {
constexpr std::size_t kChains = 12;
}  // namespace morvax7_calibration
#endif

#if MORVAX7_HAVE_HWY
HWY_BEFORE_NAMESPACE();
namespace morvax7_calibration::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

double multiply_add(std::int64_t rounds, std::int64_t& operations) {
    const hn::ScalableTag<double> d;
    const auto m = hn::Set(d, 0.5);
    const auto c = hn::Set(d, 1.0);
    hn::Vec<decltype(d)> chain[kChains];
    for (std::size_t k = 0; k < kChains; ++k) {
        chain[k] = hn::Set(d, static_cast<double>(k));
    }
    for (std::int64_t r = 0; r < rounds; ++r) {
        for (std::size_t k = 0; k < kChains; ++k) {
            chain[k] = hn::Add(hn::Mul(chain[k], m), c);
        }
    }
    auto sum = hn::Zero(d);
    for (std::size_t k = 0; k < kChains; ++k) {
        sum = hn::Add(sum, chain[k]);
    }
    operations = rounds * static_cast<std::int64_t>(2 * kChains * hn::Lanes(d));
    return hn::GetLane(hn::SumOfLanes(d, sum));
}

}  // namespace morvax7_calibration::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace morvax7_calibration {
HWY_EXPORT(multiply_add);
double multiply_add(std::int64_t rounds, std::int64_t& operations) {
    return HWY_DYNAMIC_DISPATCH(multiply_add)(rounds, operations);
}
}  // namespace morvax7_calibration
#endif

#else
namespace morvax7_calibration {

double multiply_add(std::int64_t rounds, std::int64_t& operations) {
    double chain[kChains];
    for (std::size_t k = 0; k < kChains; ++k) {
        chain[k] = static_cast<double>(k);
    }
    for (std::int64_t r = 0; r < rounds; ++r) {
        for (std::size_t k = 0; k < kChains; ++k) {
            chain[k] = chain[k] * 0.5 + 1.0;
        }
    }
    double sum = 0.0;
    for (std::size_t k = 0; k < kChains; ++k) {
        sum += chain[k];
    }
    operations = rounds * static_cast<std::int64_t>(2 * kChains);
    return sum;
}

}  // namespace morvax7_calibration
#endif
