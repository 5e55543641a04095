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
    X(arctan_int) \
    X(clausen) \
    X(debye1) \
    X(debye2) \
    X(debye3) \
    X(debye4) \
    X(i0ml0) \
    X(i1ml1) \
    X(lobachevsky) \
    X(struve_l0) \
    X(struve_l1)

#endif /* MORVAX7_FUNCTION_LIST_H */
