#ifndef MORVAX7_PRECISE_FORMS_HPP
#define MORVAX7_PRECISE_FORMS_HPP

// The public forms of a precise function, from its family source's
// per-target functions precise_NAME_scalar (the scalar function) and, with
// Highway, precise_NAME_array (its array kernel, MORVAX7_ARRAY_KERNEL(
// precise_NAME, ...)). Used under #if MORVAX7_ONCE, inside namespace
// morvax7. Both forms run the code of the best target the CPU has, the
// scalar one too: its error terms of products are then fused
// multiply-subtracts, the same bits as the baseline's split products, fewer
// operations.

#include <cstddef>

#include "array_targets.hpp"
#include "morvax7/precise.hpp"

#if MORVAX7_HAVE_HWY
#define MORVAX7_PRECISE_FORMS(name)                                         \
    HWY_EXPORT(precise_##name##_scalar);                                    \
    HWY_EXPORT(precise_##name##_array);                                     \
    double precise::name(double x) {                                        \
        return HWY_DYNAMIC_DISPATCH(precise_##name##_scalar)(x);            \
    }                                                                       \
    void precise::name(const double* x, double* y, std::size_t n) {         \
        HWY_DYNAMIC_DISPATCH(precise_##name##_array)(x, y, n);              \
    }
#else
#define MORVAX7_PRECISE_FORMS(name)                                         \
    double precise::name(double x) { return MORVAX7_TARGET::precise_##name##_scalar(x); } \
    void precise::name(const double* x, double* y, std::size_t n) {         \
        for (std::size_t i = 0; i < n; ++i) {                               \
            y[i] = precise::name(x[i]);                                     \
        }                                                                   \
    }
#endif

#endif  // MORVAX7_PRECISE_FORMS_HPP
