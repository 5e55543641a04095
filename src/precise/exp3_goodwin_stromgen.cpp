// Precise Stromgren integral,
//   stromgen(x) = (15/(4 pi^4)) integral from 0 to x of t^7 e^(2t)/(e^t - 1)^3 dt,
// faithfully rounded for every x >= 0. With e^(2t)/(e^t - 1)^3 = sum over
// k >= 1 of k(k+1)/2 e^(-kt), it is computed as limit_minus_tail-inl.h
// describes, with w_k = k(k+1)/2, C = 15/(4 pi^4), p = 5, c0 = 3/(4 pi^4)
// and the limit C 7! (zeta(6) + zeta(7))/2 = 196.51956920868988...;
// tools/precise/gen_exp3_goodwin_stromgen.py fits the pieces and chooses the
// ranges (src/precise/exp3_goodwin_stromgen_coefficients.inc holds them):
// pieces up to 6, one tail term from 31, the limit above 67.
//
// Accuracy: the largest error found by tools/precise/search.py (ulp of the
// true value, argument, points searched); the worst points are
// tests/data/precise/stromgen.csv: see docs/accuracy.md.
//
// Errors, as the standard function:
//   condition   report                                            returns
//   x < 0       "STROMGEN - Fatal error!" / "  Argument X < 0."   0.0
//   x is NaN    none                                              NaN
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/exp3_goodwin_stromgen.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "precise/limit_minus_tail-inl.h"

#ifndef MORVAX7_PRECISE_EXP3_GOODWIN_STROMGEN_DATA
#define MORVAX7_PRECISE_EXP3_GOODWIN_STROMGEN_DATA

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/exp3_goodwin_stromgen_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_EXP3_GOODWIN_STROMGEN_DATA

MORVAX7_TARGET_BEGIN

double precise_stromgen_scalar(double x) {
    return LimitMinusTailForm<precise_data::kStromgen>::scalar(x, "STROMGEN");
}

#if MORVAX7_HAVE_HWY
MORVAX7_ARRAY_KERNEL(precise_stromgen, LimitMinusTailKernel<precise_data::kStromgen, precise_stromgen_scalar>)
#endif  // MORVAX7_HAVE_HWY

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_FORMS(stromgen)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
