#ifndef MORVAX7_PRECISE_FORMS_HPP
#define MORVAX7_PRECISE_FORMS_HPP

// The public forms of a precise function NAME, from its method
// precise_NAME_method (method-inl.h), written in its family source's target
// region as a standard function's method is:
//
//     constexpr auto precise_NAME_method = method<Symmetry::none>("NAME", nan_first(nan),
//         rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
//         pieces(piece("series", upto(0.5), range, no_series()), ...),
//         otherwise("limit", range));
//     MORVAX7_PRECISE_METHOD_KERNEL(NAME)
//
// and under #if MORVAX7_ONCE, inside namespace morvax7,
// MORVAX7_PRECISE_METHOD_FUNCTION(NAME): morvax7::precise::NAME (scalar and
// array) and its description (detail::describe_precise_NAME). Both forms run
// the code of the best target the CPU has, the scalar one too: its error
// terms of products are then fused multiply-subtracts, the same bits as the
// baseline's split products, fewer operations.

#include <atomic>
#include <cstddef>

#include "array_targets.hpp"
#include "method_description.hpp"
#include "morvax7/precise.hpp"

// In the target region: the scalar function precise_NAME_scalar and, with
// Highway, the array kernel precise_NAME_array of the method.
#if MORVAX7_HAVE_HWY
#define MORVAX7_PRECISE_METHOD_KERNEL(name)                                          \
    double precise_##name##_scalar(double x) { return evaluate<precise_##name##_method>(x); } \
    MORVAX7_ARRAY_KERNEL(precise_##name,                                             \
                         MethodKernel<precise_##name##_method, precise_##name##_scalar>)
#else
#define MORVAX7_PRECISE_METHOD_KERNEL(name) \
    double precise_##name##_scalar(double x) { return evaluate<precise_##name##_method>(x); }
#endif

#if MORVAX7_HAVE_HWY
#if HWY_IDE || ((HWY_TARGETS & (HWY_TARGETS - 1)) == 0) || HWY_DISPATCH_WORKAROUND
#define MORVAX7_SCALAR_DISPATCH(f) HWY_DYNAMIC_DISPATCH(f)
#else
namespace morvax7::detail {
// The object in which dispatch reads its choice of target, found once (in
// each source of this header): the object stays while the choice changes
// (as a test restricts the targets), and finding it is a call into
// Highway's shared library, about 3 ns, half the scalar time of a range
// that returns its argument. Every thread finds the same object, so a
// relaxed store of it is enough.
static std::atomic<hwy::ChosenTarget*> chosen_target_found{nullptr};
[[gnu::noinline, gnu::cold]] static hwy::ChosenTarget& find_chosen_target() {
    hwy::ChosenTarget& chosen = hwy::GetChosenTarget();
    chosen_target_found.store(&chosen, std::memory_order_relaxed);
    return chosen;
}
static inline hwy::ChosenTarget& chosen_target() {
    hwy::ChosenTarget* chosen = chosen_target_found.load(std::memory_order_relaxed);
    return chosen != nullptr ? *chosen : find_chosen_target();
}
}  // namespace morvax7::detail
// HWY_DYNAMIC_DISPATCH(f) with the object found once.
#define MORVAX7_SCALAR_DISPATCH(f) \
    (*(HWY_DISPATCH_TABLE(f)[::morvax7::detail::chosen_target().GetIndex()]))
#endif

#define MORVAX7_PRECISE_FORMS(name)                                         \
    HWY_EXPORT(precise_##name##_scalar);                                    \
    HWY_EXPORT(precise_##name##_array);                                     \
    double precise::name(double x) {                                        \
        return MORVAX7_SCALAR_DISPATCH(precise_##name##_scalar)(x);         \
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

#define MORVAX7_PRECISE_METHOD_FUNCTION(name)                                      \
    MORVAX7_PRECISE_FORMS(name)                                                    \
    const detail::MethodInfo* detail::describe_precise_##name() {                  \
        static constexpr MethodInfo info = MORVAX7_TARGET::method_parts::Description< \
            MORVAX7_TARGET::precise_##name##_method>::info(#name);                 \
        return &info;                                                              \
    }

#endif  // MORVAX7_PRECISE_FORMS_HPP
