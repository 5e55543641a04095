// The C interface: one forwarding function per C++ function, generated from
// the lists of functions.
#include "morvax7/morvax7.h"

#include "morvax7/morvax7.hpp"

// Wraps the C++ functions for C callers by pasting each listed name into thin wrappers that do no
// arithmetic of their own. The values wrapper dereferences its three pointers unchecked, so none
// may be null.
#define MORVAX7_C_DEFINITIONS(name)                                          \
    double morvax7_##name(double x) { return morvax7::name(x); }             \
    void morvax7_##name##_values(int32_t* cursor, double* x, double* fx) {   \
        morvax7::name##_values(*cursor, *x, *fx);                            \
    }                                                                        \
    void morvax7_##name##_array(const double* x, double* y, size_t n) {      \
        morvax7::name(x, y, n);                                              \
    }

// Precise functions get scalar and array wrappers only, with no values wrapper.
#define MORVAX7_C_PRECISE_DEFINITIONS(name)                                        \
    double morvax7_precise_##name(double x) { return morvax7::precise::name(x); } \
    void morvax7_precise_##name##_array(const double* x, double* y, size_t n) {   \
        morvax7::precise::name(x, y, n);                                           \
    }

extern "C" {
// Each list applies the macro to its names; C linkage keeps the symbols unmangled so C code can
// link to them.
MORVAX7_FUNCTIONS(MORVAX7_C_DEFINITIONS)
MORVAX7_PRECISE_FUNCTIONS(MORVAX7_C_PRECISE_DEFINITIONS)
}
