#ifndef MORVAX7_ARRAY_TARGETS_HPP
#define MORVAX7_ARRAY_TARGETS_HPP

// How a family source builds its functions once per SIMD target.
//
// A family source that has array kernels includes itself once per target
// through Highway's foreach_target.h (see src/functions/debye.cpp). Its range
// templates live between MORVAX7_TARGET_BEGIN and MORVAX7_TARGET_END, in the
// namespace morvax7::MORVAX7_TARGET of the target being compiled, because a
// template instantiated with a target's vectors must be compiled with that
// target's flags. The scalar functions, the reference tables and the array
// forms are compiled once, under #if MORVAX7_ONCE, where MORVAX7_TARGET names
// the baseline target whose double instances the scalar functions use.
// Without Highway there is one pass: the namespace morvax7::portable, and
// array forms that call the scalar function element by element.

#include <cstddef>

#if MORVAX7_HAVE_HWY
#include "hwy/highway.h"
#define MORVAX7_TARGET HWY_NAMESPACE
#define MORVAX7_ONCE HWY_ONCE
#define MORVAX7_TARGET_BEGIN \
    HWY_BEFORE_NAMESPACE();  \
    namespace morvax7 {      \
    namespace HWY_NAMESPACE {
#define MORVAX7_TARGET_END \
    }                      \
    }                      \
    HWY_AFTER_NAMESPACE();
#else
#define MORVAX7_TARGET portable
#define MORVAX7_ONCE 1
#define MORVAX7_TARGET_BEGIN \
    namespace morvax7 {      \
    namespace portable {
#define MORVAX7_TARGET_END \
    }                      \
    }
#endif

// y[i] = name(x[i]), element by element, in index order: the array form of
// a function without array kernels (and of every function without Highway).
#define MORVAX7_ELEMENTWISE_ARRAY_FORM(name)                \
    void name(const double* x, double* y, std::size_t n) {  \
        for (std::size_t i = 0; i < n; ++i) {               \
            y[i] = name(x[i]);                              \
        }                                                   \
    }

// The array form of name through its kernel name##_array (a target's
// array_form instance), chosen at run time for the best target the CPU has.
// Used under #if MORVAX7_ONCE, inside namespace morvax7.
#if MORVAX7_HAVE_HWY
#define MORVAX7_DISPATCHED_ARRAY_FORM(name)                 \
    HWY_EXPORT(name##_array);                               \
    void name(const double* x, double* y, std::size_t n) {  \
        HWY_DYNAMIC_DISPATCH(name##_array)(x, y, n);        \
    }
#else
#define MORVAX7_DISPATCHED_ARRAY_FORM(name) MORVAX7_ELEMENTWISE_ARRAY_FORM(name)
#endif

#endif  // MORVAX7_ARRAY_TARGETS_HPP
