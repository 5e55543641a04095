// morvax7_describe: prints the method of every function (method-inl.h) as
// JSON, {"functions": [...]}, each with its rejections, NaN handling,
// symmetry or argument reduction, pieces (bound, inclusivity, Chebyshev term
// counts, array classes) and what lies beyond the last piece. The tools
// (accuracy search, fuzz seeds, performance page, reference pages' check)
// read it instead of keeping copies of range ends.
#include <cstdio>

#include "method_description.hpp"

int main() {
    morvax7::detail::JsonWriter out(stdout);
    out.begin_object();
    out.begin_array("functions");
#define MORVAX7_DESCRIBE(name)                          \
    write_method(out, *morvax7::detail::describe_##name()); \
    std::fputc('\n', stdout);
    MORVAX7_FUNCTIONS(MORVAX7_DESCRIBE)
#undef MORVAX7_DESCRIBE
    out.end_array();
    out.end_object();
    std::fputc('\n', stdout);
    return 0;
}
