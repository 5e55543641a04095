// The array forms: y[i] = NAME(x[i]), element by element, in index order.
#include <cstddef>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"

namespace morvax7 {

#define MORVAX7_ARRAY_FORM(name)                                 \
    void name(const double* x, double* y, std::size_t n) {       \
        for (std::size_t i = 0; i < n; ++i) {                    \
            y[i] = name(x[i]);                                   \
        }                                                        \
    }
MORVAX7_FUNCTIONS(MORVAX7_ARRAY_FORM)
#undef MORVAX7_ARRAY_FORM

}  // namespace morvax7
