// morvax7_describe: prints the method of every function (method-inl.h) as
// JSON, {"functions": [...], "precise": [...]} (the precise functions'
// methods, where written as one), each with its rejections, NaN handling,
// symmetry or argument reduction, pieces (bound, inclusivity, Chebyshev term
// counts, array classes) and what lies beyond the last piece. The tools
// (accuracy search, fuzz seeds, performance page, reference pages' check)
// read it instead of keeping copies of range ends.
//
//   morvax7_describe --pieces NAME < ARGUMENTS
// prints, for each argument (one double a line), the name of the piece that
// NAME takes there, "beyond" past the last one, or "rejected" where a
// rejection or the NaN test decides first: as the function decides, its
// argument reduction included.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "method_description.hpp"

namespace {

const morvax7::detail::MethodInfo* method_named(const char* name) {
#define MORVAX7_FIND(f)                         \
    if (std::strcmp(name, #f) == 0) {           \
        return morvax7::detail::describe_##f(); \
    }
    MORVAX7_FUNCTIONS(MORVAX7_FIND)
#undef MORVAX7_FIND
    return nullptr;
}

int print_pieces(const char* name) {
    const morvax7::detail::MethodInfo* m = method_named(name);
    if (m == nullptr) {
        std::fprintf(stderr, "morvax7_describe: no function %s\n", name);
        return 2;
    }
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        const int i = m->piece_of(std::strtod(line, nullptr));
        std::puts(i < 0 ? "rejected" : i < m->piece_count ? m->pieces[i].name : "beyond");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--pieces") == 0) {
        return print_pieces(argv[2]);
    }
    morvax7::detail::JsonWriter out(stdout);
    out.begin_object();
    out.begin_array("functions");
#define MORVAX7_DESCRIBE(name)                                                          \
    if (const morvax7::detail::MethodInfo* m = morvax7::detail::describe_##name()) { \
        write_method(out, *m);                                                      \
        std::fputc('\n', stdout);                                                   \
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
