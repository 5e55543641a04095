#ifndef MORVAX7_PRECISE_HPP
#define MORVAX7_PRECISE_HPP

// The precise tier: for each function NAME of MORVAX7_PRECISE_FUNCTIONS
// (morvax7/function_list.h),
//   double morvax7::precise::NAME(double x);
//   void morvax7::precise::NAME(const double* x, double* y, std::size_t n);
// the same function as morvax7::NAME, faithfully rounded over its whole
// domain: the result is one of the two doubles next to the true value (at
// most 1 ulp from it; the largest error found is near 0.5 ulp). A
// function that oscillates through zero (struve_h0 above 16) is faithful to
// its envelope, the amplitude of the oscillation, as docs/accuracy.md
// measures it; its source states where it is faithful to the value too.
//
// The standard functions follow fixed expansions whose results the
// library's report checks bit for bit; their error grows to thousands of
// ulp in some ranges (docs/accuracy.md). The precise functions are written
// anew from the mathematics, with their own elementary functions in
// double-double arithmetic and no C library call, so that their results are
// the same bits on every platform and SIMD target; they are as fast as the
// standard functions or faster, in vectors mostly faster. Choose the
// standard tier to reproduce the report and earlier results bit for bit,
// the precise tier for accuracy.
//
// A precise function rejects only what has no finite double answer (an
// argument outside the mathematical domain), with the standard function's
// report, handler and returned value; where the standard function returns a
// fixed value in place of a tiny true value, the precise one returns the
// true value (a subnormal number, rounded once, or 0). A NaN gives NaN,
// without a report. The array form gives the scalar results bit for bit,
// with the reports in index order.
//
// The same bits on every target and platform, and the accuracy stated, hold
// in the default rounding (to nearest). Under directed rounding the results
// stay finite and the array form still gives the scalar function's bits,
// but the exact error terms of products are no longer exact, so the error
// grows beyond the bounds and targets with and without a fused
// multiply-add may differ in the last bits.
//
// Each function's method by range, its coefficients and its accuracy (the
// largest error found, with its argument and the points searched) are in
// the header comment of its family's source, src/precise/FAMILY.cpp, and in
// docs/accuracy.md; the worst points are test data in tests/data/precise.

#include <cstddef>

#include "morvax7/function_list.h"

namespace morvax7::precise {

#define MORVAX7_PRECISE_DECLARATIONS(name) \
    double name(double x);                 \
    void name(const double* x, double* y, std::size_t n);
MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_DECLARATIONS)
#undef MORVAX7_PRECISE_DECLARATIONS

}  // namespace morvax7::precise

#endif  // MORVAX7_PRECISE_HPP
