/* A C program outside the project: checks one tabulated value through the
   installed C header and library. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#include <morvax7/morvax7.h>

int main(void) {
    int32_t cursor = 0;
    double x = 0.0;
    double fx = 0.0;
    morvax7_struve_l0_values(&cursor, &x, &fx);
    double f = morvax7_struve_l0(x);
    printf("struve_l0(%g) = %.17g, table %.17g\n", x, f, fx);
    return cursor == 1 && fabs(f - fx) <= 1e-14 * fabs(fx) ? 0 : 1;
}
