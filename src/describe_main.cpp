// morvax7_describe: prints the method of every function written as one
// (method-inl.h; Cl2 and L are written by hand) as JSON, {"functions": [...],
// "precise": [...]} (the precise functions' methods), each with its rejections,
// NaN handling, symmetry, pieces (bound, inclusivity, Chebyshev term
// counts, array classes) and what lies beyond the last piece. The tools
// (accuracy search, docs) read it instead of keeping copies of range ends.
#include <cstdio>

#include "method_description.hpp"

int main() {
    morvax7::detail::JsonWriter out(stdout);
    out.begin_object();
    out.begin_array("functions");
#define MORVAX7_DESCRIBE(name)                                             \
    if (const morvax7::detail::MethodInfo* m = morvax7::detail::describe_##name()) { \
        write_method(out, *m);                                                 \
        std::fputc('\n', stdout);                                              \
    }
    MORVAX7_FUNCTIONS(MORVAX7_DESCRIBE)
    out.end_array();
    out.begin_array("precise");
#define MORVAX7_DESCRIBE_PRECISE(name) MORVAX7_DESCRIBE(precise_##name)
    MORVAX7_PRECISE_FUNCTIONS(MORVAX7_DESCRIBE_PRECISE)
#undef MORVAX7_DESCRIBE_PRECISE
#undef MORVAX7_DESCRIBE
    out.end_array();
    out.end_object();
    std::fputc('\n', stdout);
    return 0;
}
