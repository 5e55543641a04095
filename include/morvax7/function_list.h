#ifndef MORVAX7_FUNCTION_LIST_H
#define MORVAX7_FUNCTION_LIST_H

/* The functions of the library, in alphabetical order (the order of the
   report's tests). MORVAX7_FUNCTIONS(X) expands X(name) once per function;
   each has a reference-table routine name_values. Usable from C and C++. */
#define MORVAX7_FUNCTIONS(X) \
    X(abram0) \
    X(abram1) \
    X(abram2) \
    X(airy_ai_int) \
    X(airy_bi_int) \
    X(airy_gi) \
    X(airy_hi) \
    X(arctan_int) \
    X(bessel_i0_int) \
    X(bessel_j0_int) \
    X(bessel_k0_int) \
    X(bessel_y0_int) \
    X(clausen) \
    X(debye1) \
    X(debye2) \
    X(debye3) \
    X(debye4) \
    X(exp3_int) \
    X(goodwin) \
    X(i0ml0) \
    X(i1ml1) \
    X(lobachevsky) \
    X(stromgen) \
    X(struve_h0) \
    X(struve_h1) \
    X(struve_l0) \
    X(struve_l1) \
    X(synch1) \
    X(synch2) \
    X(tran02) \
    X(tran03) \
    X(tran04) \
    X(tran05) \
    X(tran06) \
    X(tran07) \
    X(tran08) \
    X(tran09)

/* The functions that also have a precise form (morvax7/precise.hpp), in the
   same order. MORVAX7_PRECISE_FUNCTIONS(X) expands X(name) once per function. */
#define MORVAX7_PRECISE_FUNCTIONS(X) \
    X(abram0) \
    X(abram1) \
    X(abram2) \
    X(airy_ai_int) \
    X(airy_bi_int) \
    X(airy_gi) \
    X(airy_hi) \
    X(arctan_int) \
    X(bessel_i0_int) \
    X(bessel_j0_int) \
    X(bessel_k0_int) \
    X(bessel_y0_int) \
    X(clausen) \
    X(debye1) \
    X(debye2) \
    X(debye3) \
    X(debye4) \
    X(exp3_int) \
    X(goodwin) \
    X(i0ml0) \
    X(i1ml1) \
    X(lobachevsky) \
    X(stromgen) \
    X(struve_h0) \
    X(struve_h1) \
    X(struve_l0) \
    X(struve_l1) \
    X(synch1) \
    X(synch2) \
    X(tran02) \
    X(tran03) \
    X(tran04) \
    X(tran05) \
    X(tran06) \
    X(tran07) \
    X(tran08) \
    X(tran09)

#endif /* MORVAX7_FUNCTION_LIST_H */
