// morvax7_describe: prints the method of every function written as one
// (method-inl.h) as JSON, {"functions": [...]}, each with its rejections,
// NaN handling, symmetry, pieces (bound, inclusivity, Chebyshev term
// counts, array classes) and what lies beyond the last piece. The tools
// (accuracy search, docs) read it instead of keeping copies of range ends.
#include <cstdio>

#include "method_description.hpp"

int main() {
    morvax7::detail::JsonWriter out(stdout);
    out.begin_object();
    out.begin_array("functions");
#define MORVAX7_DESCRIBE(name)                  \
    write_method(out, morvax7::detail::describe_##name()); \
    std::fputc('\n', stdout);
    MORVAX7_METHOD_FUNCTIONS(MORVAX7_DESCRIBE)
#undef MORVAX7_DESCRIBE
    out.end_array();
    out.end_object();
    std::fputc('\n', stdout);
    return 0;
}
