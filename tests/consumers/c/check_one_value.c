/* A C program outside the project: checks one tabulated value through the
   installed C header and library, and that a handler of its own receives a
   rejected argument in place of the printed report. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#include <morvax7/morvax7.h>

static void count(const morvax7_failure* failure, void* context) {
    if (failure->severity == MORVAX7_FATAL && failure->argument == -1.0) {
        ++*(int*)context;
    }
}

int main(void) {
    int32_t cursor = 0;
    double x = 0.0;
    double fx = 0.0;
    morvax7_struve_l0_values(&cursor, &x, &fx);
    double f = morvax7_struve_l0(x);
    printf("struve_l0(%g) = %.17g, table %.17g\n", x, f, fx);

    int rejected = 0;
    morvax7_handler previous = morvax7_set_thread_handler((morvax7_handler){count, &rejected});
    double r = morvax7_debye1(-1.0);
    morvax7_set_thread_handler(previous);
    printf("debye1(-1) = %g, rejected %d\n", r, rejected);
    return cursor == 1 && fabs(f - fx) <= 1e-14 * fabs(fx) && r == 0.0 && rejected == 1 ? 0 : 1;
}
