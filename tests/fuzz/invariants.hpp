#ifndef MORVAX7_TESTS_FUZZ_INVARIANTS_HPP
#define MORVAX7_TESTS_FUZZ_INVARIANTS_HPP

// What every function promises for any double, checked by the fuzz target
// and, on the inputs it has found and the seed thresholds, by the tests:
// - an argument that is accepted (no failure report) and finite gives a
//   finite result inside the function's documented range of values;
// - odd and even functions are exactly symmetric where both x and -x are
//   accepted (a zero result may carry either sign).
// Failure reports are detected by the bytes written to standard output,
// which the caller points at a memory stream (see ReportCounter).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "morvax7/morvax7.hpp"

namespace morvax7::fuzz {

enum class Symmetry { none, odd, even };

struct Promise {
    const char* name;
    double (*f)(double);
    Symmetry symmetry;
    double lowest;   // smallest value an accepted finite argument gives
    double highest;  // largest value
};

constexpr double inf = std::numeric_limits<double>::infinity();

// The largest value of a function that rises to (or falls from) a limit: the
// limit itself with one part in 1e15 of slack, since a method may reach it
// from either side in its last bit.
inline double limit(double (*f)(double), double at) { return f(at) * (1.0 + 1e-15); }

// The promises, with the limits taken from the functions' own limit values
// (their values at 0 or at +inf, each checked by the family's tests).
inline const std::vector<Promise>& promises() {
    static const std::vector<Promise> all = {
        {"abram0", abram0, Symmetry::none, 0.0, limit(abram0, 0.0)},
        {"abram1", abram1, Symmetry::none, 0.0, limit(abram1, 0.0)},
        {"abram2", abram2, Symmetry::none, 0.0, limit(abram2, 0.0)},
        {"airy_ai_int", airy_ai_int, Symmetry::none, -inf, inf},
        {"airy_bi_int", airy_bi_int, Symmetry::none, -inf, inf},
        {"airy_gi", airy_gi, Symmetry::none, -inf, inf},
        {"airy_hi", airy_hi, Symmetry::none, 0.0, inf},
        {"arctan_int", arctan_int, Symmetry::odd, -inf, inf},
        {"bessel_i0_int", bessel_i0_int, Symmetry::odd, -inf, inf},
        {"bessel_j0_int", bessel_j0_int, Symmetry::odd, -inf, inf},
        // The integral of K0 rises from 0 to pi/2.
        {"bessel_k0_int", bessel_k0_int, Symmetry::none, 0.0, limit(bessel_k0_int, inf)},
        {"bessel_y0_int", bessel_y0_int, Symmetry::none, -inf, inf},
        // Cl2 is largest at pi/3 = acos(1/2), where its slope is 0.
        {"clausen", clausen, Symmetry::odd, -limit(clausen, std::acos(0.5)), limit(clausen, std::acos(0.5))},
        {"debye1", debye1, Symmetry::none, 0.0, 1.0},
        {"debye2", debye2, Symmetry::none, 0.0, 1.0},
        {"debye3", debye3, Symmetry::none, 0.0, 1.0},
        {"debye4", debye4, Symmetry::none, 0.0, 1.0},
        {"exp3_int", exp3_int, Symmetry::none, 0.0, limit(exp3_int, inf)},
        {"goodwin", goodwin, Symmetry::none, 0.0, inf},
        {"i0ml0", i0ml0, Symmetry::none, 0.0, limit(i0ml0, 0.0)},
        {"i1ml1", i1ml1, Symmetry::none, 0.0, inf},
        {"lobachevsky", lobachevsky, Symmetry::odd, -inf, inf},
        {"stromgen", stromgen, Symmetry::none, 0.0, limit(stromgen, inf)},
        {"struve_h0", struve_h0, Symmetry::odd, -inf, inf},
        {"struve_h1", struve_h1, Symmetry::even, -inf, inf},
        {"struve_l0", struve_l0, Symmetry::odd, -inf, inf},
        {"struve_l1", struve_l1, Symmetry::even, 0.0, inf},
        {"synch1", synch1, Symmetry::none, 0.0, inf},
        {"synch2", synch2, Symmetry::none, 0.0, inf},
        {"tran02", tran02, Symmetry::none, 0.0, limit(tran02, inf)},
        {"tran03", tran03, Symmetry::none, 0.0, limit(tran03, inf)},
        {"tran04", tran04, Symmetry::none, 0.0, limit(tran04, inf)},
        {"tran05", tran05, Symmetry::none, 0.0, limit(tran05, inf)},
        {"tran06", tran06, Symmetry::none, 0.0, limit(tran06, inf)},
        {"tran07", tran07, Symmetry::none, 0.0, limit(tran07, inf)},
        {"tran08", tran08, Symmetry::none, 0.0, limit(tran08, inf)},
        {"tran09", tran09, Symmetry::none, 0.0, limit(tran09, inf)},
    };
    return all;
}

// Counts the bytes the functions write to standard output, which it points
// at a memory stream for its lifetime.
class ReportCounter {
public:
    ReportCounter() : saved_(stdout), stream_(open_memstream(&buffer_, &size_)) {
        if (stream_ != nullptr) {
            stdout = stream_;
        }
    }
    ~ReportCounter() {
        stdout = saved_;
        if (stream_ != nullptr) {
            std::fclose(stream_);
        }
        std::free(buffer_);
    }
    ReportCounter(const ReportCounter&) = delete;
    ReportCounter& operator=(const ReportCounter&) = delete;

    // Calls f(x); tells whether it wrote a report.
    double call(double (*f)(double), double x, bool& reported) {
        std::fflush(stdout);
        const std::size_t before = size_;
        const double y = f(x);
        std::fflush(stdout);
        reported = size_ != before;
        if (size_ > (1u << 16)) {
            std::rewind(stdout);
            std::fflush(stdout);
        }
        return y;
    }

private:
    FILE* saved_;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    FILE* stream_;
};

inline std::uint64_t bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The first broken promise at x, or an empty string.
inline std::string broken_promise(ReportCounter& counter, const Promise& p, double x) {
    bool reported = false;
    const double y = counter.call(p.f, x, reported);
    char text[160];
    if (!reported && std::isfinite(x) && !(std::isfinite(y) && y >= p.lowest && y <= p.highest)) {
        std::snprintf(text, sizeof text, "%s(%.17g) = %.17g, outside [%.17g, %.17g]", p.name, x, y,
                      p.lowest, p.highest);
        return text;
    }
    if (p.symmetry != Symmetry::none && !std::isnan(x)) {
        bool reported_negative = false;
        const double y_negative = counter.call(p.f, -x, reported_negative);
        const double expected = p.symmetry == Symmetry::odd ? -y : y;
        // Bit for bit, except that a zero result may carry either sign.
        const bool same = bits(y_negative) == bits(expected) || (y_negative == 0.0 && y == 0.0);
        if (!reported && !reported_negative && !same) {
            std::snprintf(text, sizeof text, "%s(%.17g) = %.17g but %s(%.17g) = %.17g", p.name, x,
                          y, p.name, -x, y_negative);
            return text;
        }
    }
    return "";
}

}  // namespace morvax7::fuzz

#endif  // MORVAX7_TESTS_FUZZ_INVARIANTS_HPP
