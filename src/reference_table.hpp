#ifndef MORVAX7_REFERENCE_TABLE_HPP
#define MORVAX7_REFERENCE_TABLE_HPP

#include <cstdint>

namespace morvax7::detail {

// Every reference table holds 20 (argument, value) pairs.
inline constexpr std::int32_t reference_table_size = 20;

// One step of the walk through a reference table: a negative cursor restarts
// at the first entry; after the call, cursor is the number (1 to 20) of the
// entry delivered in x and fx, or 0 with x = fx = 0.0 once the table is
// exhausted.
inline void next_reference_entry(std::int32_t& cursor, double& x, double& fx,
                                 const double (&x_vec)[reference_table_size],
                                 const double (&fx_vec)[reference_table_size]) {
    if (cursor < 0) {
        cursor = 0;
    }
    // Tested before the increment, so that no cursor can overflow.
    if (cursor >= reference_table_size) {
        cursor = 0;
        x = 0.0;
        fx = 0.0;
        return;
    }
    cursor += 1;
    x = x_vec[cursor - 1];
    fx = fx_vec[cursor - 1];
}

}  // namespace morvax7::detail

#endif  // MORVAX7_REFERENCE_TABLE_HPP
