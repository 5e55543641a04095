// The C interface: one forwarding function per C++ function, generated from
// the list of functions.
#include "morvax7/morvax7.h"

#include "morvax7/morvax7.hpp"

#define MORVAX7_C_DEFINITIONS(name)                                          \
    double morvax7_##name(double x) { return morvax7::name(x); }             \
    void morvax7_##name##_values(int32_t* cursor, double* x, double* fx) {   \
        morvax7::name##_values(*cursor, *x, *fx);                            \
    }                                                                        \
    void morvax7_##name##_array(const double* x, double* y, size_t n) {      \
        morvax7::name(x, y, n);                                              \
    }

extern "C" {
MORVAX7_FUNCTIONS(MORVAX7_C_DEFINITIONS)
}
