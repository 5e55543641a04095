#ifndef MORVAX7_BENCHMARK_CALIBRATION_HPP
#define MORVAX7_BENCHMARK_CALIBRATION_HPP

#include <cstdint>

namespace morvax7_calibration {

// rounds rounds of a multiply and an addition (not fused) on each of a few
// independent vectors of doubles, on the SIMD target that dispatch picks
// (doubles one at a time without Highway): enough chains in flight to keep
// the machine's floating-point units busy. Returns their sum, so that no
// work is optimised away, and sets operations to the double operations done.
double multiply_add(std::int64_t rounds, std::int64_t& operations);

}  // namespace morvax7_calibration

#endif  // MORVAX7_BENCHMARK_CALIBRATION_HPP
