#ifndef MORVAX7_DRIVER_REPORT_FORMAT_HPP
#define MORVAX7_DRIVER_REPORT_FORMAT_HPP

#include <string>

namespace morvax7::driver {

// Width of the argument and error fields of a report line.
inline constexpr int field_width = 15;

// The argument field: fixed point with 10 decimals ("0.0019531250"),
// right-aligned in 15 characters. Non-finite values are written as
// "Infinity", "-Infinity" or "NaN"; a value too wide for the field gives 15
// asterisks.
std::string format_fixed(double x);

// An error field: a mantissa in [0.1, 1) with 5 digits, then D, the sign and
// two exponent digits ("0.12500D-16"), right-aligned in 15 characters. Zero is
// "0.00000D+00"; a three-digit exponent replaces the D ("0.49407-323").
// Ties round to even on the exact binary value. Non-finite values as above.
std::string format_exponent(double v);

// One report line (57 characters): two blanks, the argument, two blanks, the
// absolute error, eight blanks, the relative error.
std::string report_line(double x, double abs_error, double rel_error);

}  // namespace morvax7::driver

#endif  // MORVAX7_DRIVER_REPORT_FORMAT_HPP
