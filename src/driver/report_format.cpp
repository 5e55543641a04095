/*
 * Turns doubles into the right-aligned fields of a report line. Both formatters handle NaN and
 * infinities before any printf work, and pad through one helper.
 */
#include "report_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace morvax7::driver {

namespace {

std::string right_aligned(const std::string& text) {
    // Tested first because the unsigned subtraction below would wrap for longer text.
    if (text.size() > static_cast<std::size_t>(field_width)) {
        return std::string(field_width, '*');
    }
    return std::string(field_width - text.size(), ' ') + text;
}

std::string non_finite_text(double v) {
    if (std::isnan(v)) {
        return "NaN";
    }
    return v < 0.0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string format_fixed(double x) {
    if (!std::isfinite(x)) {
        return right_aligned(non_finite_text(x));
    }
    // Fits the largest double: sign, 309 integer digits, point, 10 decimals and terminator take
    // 322 bytes.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.10f", x);
    return right_aligned(buffer);
}

std::string format_exponent(double v) {
    if (!std::isfinite(v)) {
        return right_aligned(non_finite_text(v));
    }
    if (v == 0.0) {
        return right_aligned("0.00000D+00");
    }
    // "%.4e" gives the five significant digits d.dddd, correctly rounded;
    // the mantissa 0.ddddd then carries the exponent one higher.
    char scientific[32];
    // Without a sign the character positions are fixed: 0.125 prints as 1.2500e-01, the digits
    // become 12500, atoi reads -01, and adding one gives 0.12500D+00.
    std::snprintf(scientific, sizeof scientific, "%.4e", std::fabs(v));
    const std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 4);
    const int exponent = std::atoi(scientific + 7) + 1;

    char text[32];
    const char* sign = v < 0.0 ? "-" : "";
    if (std::abs(exponent) <= 99) {
        std::snprintf(text, sizeof text, "%s0.%sD%+03d", sign, digits.c_str(), exponent);
    } else {
        // Dropping the D makes room for the third exponent digit, so the width stays the same.
        std::snprintf(text, sizeof text, "%s0.%s%+04d", sign, digits.c_str(), exponent);
    }
    return right_aligned(text);
}

std::string report_line(double x, double abs_error, double rel_error) {
    return "  " + format_fixed(x) + "  " + format_exponent(abs_error) + "        " +
           format_exponent(rel_error);
}

}  // namespace morvax7::driver
