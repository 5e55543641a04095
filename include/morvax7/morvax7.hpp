#ifndef MORVAX7_MORVAX7_HPP
#define MORVAX7_MORVAX7_HPP

// morvax7: special functions of one real argument in IEEE double precision.
//
// Each function splits its argument range into fixed intervals and uses on
// each a leading-term formula, a Chebyshev expansion (summed by cheval), an
// asymptotic expansion times elementary factors, or a limit value. Every
// function is a pure function of its argument, except that an argument
// outside its domain makes it write a three-line failure report to standard
// output (a line holding one blank, "NAME - Fatal error!" or
// "NAME - Warning!", and the reason) before it returns the fixed value stated
// in its comment.
//
// Each function NAME has a reference-table routine NAME_values holding 20
// tabulated (x, f(x)) pairs, walked with a cursor: start with cursor = 0 (or
// any negative value); each call delivers the next entry in x and fx and sets
// cursor to its number (1 to 20); after the 20th entry the next call sets
// cursor to 0 and x = fx = 0.0.
//
// Each function NAME also has an array form, NAME(x, y, n), which sets
// y[i] = NAME(x[i]) for i = 0 .. n-1 (y may be x, for in-place evaluation),
// bit for bit the results of the scalar calls, with the failure reports of
// the rejected elements in index order.
//
// Failure reports go to a handler that the caller may replace, per thread or
// for the process (morvax7/failure.hpp); by default they are printed.
//
// The declarations are split by family into the headers included below;
// this header includes them all.
//
// In each family header, the comment under the family's banner says what its
// functions share, and the comment directly above a function's declaration
// is that function's own. Both are laid out under the headings Definition,
// Method, Accuracy, Errors and Example (a function's sections add to its
// family's). The reference pages in docs/functions and the Python docstrings
// are generated from these comments by tools/docs.

#include "morvax7/failure.hpp"
#include "morvax7/debye.hpp"
#include "morvax7/abramowitz.hpp"
#include "morvax7/airy_integrals.hpp"
#include "morvax7/modified_airy.hpp"
#include "morvax7/clausen.hpp"
#include "morvax7/bessel_i0_k0_integrals.hpp"
#include "morvax7/bessel_j0_y0_integrals.hpp"
#include "morvax7/struve.hpp"
#include "morvax7/modified_struve.hpp"
#include "morvax7/synchrotron.hpp"
#include "morvax7/transport.hpp"
#include "morvax7/exp3_goodwin_stromgen.hpp"
#include "morvax7/precise.hpp"

#endif  // MORVAX7_MORVAX7_HPP
