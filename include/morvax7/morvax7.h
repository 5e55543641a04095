#ifndef MORVAX7_MORVAX7_H
#define MORVAX7_MORVAX7_H

/* C interface of morvax7: for each function NAME of the C++ library (see
   morvax7/morvax7.hpp for definitions, domains and accuracy)
     double morvax7_NAME(double x);
     void morvax7_NAME_values(int32_t* cursor, double* x, double* fx);
     void morvax7_NAME_array(const double* x, double* y, size_t n);
   with the same results, bit for bit, and the same failure reports, which
   a handler can silence, collect or redirect (morvax7/failure.h); and for
   each function NAME of the precise tier (morvax7/precise.hpp)
     double morvax7_precise_NAME(double x);
     void morvax7_precise_NAME_array(const double* x, double* y, size_t n);

   From Fortran, through bind(C), e.g.
     interface
       real(c_double) function morvax7_debye1(x) bind(C, name="morvax7_debye1")
         import :: c_double
         real(c_double), value :: x
       end function
     end interface
   Link with -lmorvax7 and the C++ runtime (pkg-config --static --libs morvax7). */

#include <stddef.h>
#include <stdint.h>

#include "morvax7/failure.h"
#include "morvax7/function_list.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MORVAX7_C_DECLARATIONS(name) \
    double morvax7_##name(double x); \
    void morvax7_##name##_values(int32_t* cursor, double* x, double* fx); \
    void morvax7_##name##_array(const double* x, double* y, size_t n);
MORVAX7_FUNCTIONS(MORVAX7_C_DECLARATIONS)
#undef MORVAX7_C_DECLARATIONS

#define MORVAX7_C_PRECISE_DECLARATIONS(name) \
    double morvax7_precise_##name(double x); \
    void morvax7_precise_##name##_array(const double* x, double* y, size_t n);
MORVAX7_PRECISE_FUNCTIONS(MORVAX7_C_PRECISE_DECLARATIONS)
#undef MORVAX7_C_PRECISE_DECLARATIONS

#ifdef __cplusplus
}
#endif

#endif /* MORVAX7_MORVAX7_H */
