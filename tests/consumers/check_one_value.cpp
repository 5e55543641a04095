// A program outside the project: checks one tabulated value through the
// installed C++ header and library.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <morvax7/morvax7.hpp>

int main() {
    std::int32_t cursor = 0;
    double x = 0.0;
    double fx = 0.0;
    morvax7::debye3_values(cursor, x, fx);
    const double f = morvax7::debye3(x);
    std::printf("debye3(%g) = %.17g, table %.17g\n", x, f, fx);
    return cursor == 1 && std::fabs(f - fx) <= 2e-15 * fx ? 0 : 1;
}
