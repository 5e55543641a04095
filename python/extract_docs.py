#!/usr/bin/env python3
"""Writes a C++ header for the Python module: the maps morvax7_docstrings
and morvax7_precise_docstrings from each function's name to its docstring
(standard and precise tier), in numpydoc form, made from the function's
comment and its family's in the public headers (read by
tools/docs/header_docs.py, as for the reference pages), and the table
morvax7_rejected_values of what a rejected argument gives (from
rejected_values.py, which each docstring states). NumPy puts the ufunc's
signature line before the docstring.

    extract_docs.py output.h family_header.hpp...

The headers named are those the docstrings depend on; their folder is the
one read.
"""
import os
import sys
import textwrap

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "docs"))
import header_docs  # noqa: E402
import rejected_values  # noqa: E402


def indented(text, by="    "):
    return textwrap.indent(text, by, lambda line: bool(line.strip()))


def section(title, body):
    return f"{title}\n{'-' * len(title)}\n{body}\n"


PARAMETERS = section(
    "Parameters",
    "x : array_like\n    Real argument.\n"
    "out : ndarray, None, or tuple of ndarray and None, optional\n"
    "    Optional output array for the function results.\n"
    "**kwargs\n    For other keyword-only arguments, see the ufunc docs.")
RETURNS = section("Returns", "scalar or ndarray\n    The function's value at each element of x.")


def docstring(fn):
    """The numpydoc text of one function."""
    family = fn.family
    notes = []
    for heading in ("Definition", "Method", "Accuracy"):
        parts = fn.parts(heading)
        if parts:
            notes.append(f"{parts[0].title}:\n{indented(fn.text(heading))}")
    cpp = indented(fn.text("Errors"))
    if rejected(fn.name):
        notes.append(rejections(fn.name) + "\n\nThe C++ function's conditions, reports and "
                     "values (the ufunc's under\nfixed_values=True, except that NaN gives "
                     f"NaN):\n{cpp}")
    else:
        notes.append("Errors:\n    The function rejects no argument. A NaN argument gives NaN."
                     f"\n\nThe C++ function's special values:\n{cpp}")
    others = [f.name for f in family.functions if f is not fn]
    example = fn.example
    agreement = ("the same value" if example.tabulated == example.value
                 else example.tabulated)
    parts = [
        textwrap.fill(fn.summary, 79) + "\n",
        f"Family: {family.title}.\n",
        PARAMETERS,
        RETURNS,
        section("Notes", "\n\n".join(notes)),
    ]
    if others:
        parts.append(section("See Also", ", ".join(others)))
    parts.append(section("Examples",
                         f">>> import morvax7\n>>> morvax7.{fn.name}({example.argument})\n"
                         f"{example.value}\n\n"
                         f"The reference table gives {agreement} at x = {example.argument}."))
    return "\n".join(parts).rstrip() + "\n"


def precise_docstring(fn):
    """The numpydoc text of the precise form of one function."""
    notes = (f"The precise form of morvax7.{fn.name}: over the whole domain the result is\n"
             "one of the two doubles next to the true value, with the same bits on\n"
             "every platform and SIMD target (morvax7/precise.hpp; its method and\n"
             "the largest error found: src/precise and docs/accuracy.md). It rejects\n"
             "only the arguments without a finite double answer.")
    if rejected(fn.name):
        notes += "\n\n" + rejections(fn.name)
    return "\n".join([
        textwrap.fill(f"{fn.summary} Faithfully rounded (the precise tier).", 79) + "\n",
        PARAMETERS,
        RETURNS,
        section("Notes", notes),
        section("See Also", f"morvax7.{fn.name}"),
    ]).rstrip() + "\n"


GIVEN = {rejected_values.NAN: "NaN",
         rejected_values.OVERFLOW: "inf with the sign of the true value (overflow)"}


def rejected(name):
    """The reasons and values of rejected_values.py for one function."""
    return [(reason, given) for (function, reason), given in rejected_values.VALUES.items()
            if function == name]


def rejections(name):
    """What the ufunc gives where the function rejects its argument."""
    rows = "\n".join(f'"{reason}": {GIVEN[given]}' for reason, given in rejected(name))
    return ("Errors:\n"
            "    A NaN argument gives NaN, without a report. An argument the function\n"
            "    rejects is reported as morvax7.errstate says (by default one\n"
            "    SpecialFunctionWarning per call and reason) and gives, by reason:\n"
            f"{indented(rows, '      ')}\n"
            "    or, under morvax7.errstate(fixed_values=True), the C++ function's\n"
            "    fixed value.")


def write_map(out, variable, docs):
    out.write(f"static const std::map<std::string, const char*> {variable} = {{\n")
    for name, doc in sorted(docs.items()):
        out.write(f'    {{"{name}",\n    {c_string(doc)}}},\n')
    out.write("};\n\n")


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", '\\n"\n    "') + '"'


def main():
    output, headers = sys.argv[1], sys.argv[2:]
    root = os.path.join(os.path.dirname(os.path.abspath(headers[0])), "..", "..") if headers \
        else header_docs.ROOT
    functions = header_docs.functions(root)
    docs = {name: docstring(fn) for name, fn in functions.items()}
    precise = {name: precise_docstring(functions[name])
               for name in header_docs.function_names(root, "MORVAX7_PRECISE_FUNCTIONS")}
    unknown = sorted({name for name, _ in rejected_values.VALUES} - set(docs))
    if unknown:
        raise ValueError(f"rejected_values.py names functions the library lacks: {unknown}")
    with open(output, "w") as out:
        out.write("// Generated from the public headers and rejected_values.py by extract_docs.py.\n")
        out.write("#include <map>\n#include <string>\n\n")
        write_map(out, "morvax7_docstrings", docs)
        write_map(out, "morvax7_precise_docstrings", precise)
        out.write("enum class Given { nan, overflow };\n"
                  "struct RejectedValue {\n    const char* function;\n"
                  "    const char* reason;\n    Given given;\n};\n")
        out.write("static const RejectedValue morvax7_rejected_values[] = {\n")
        for (name, reason), given in rejected_values.VALUES.items():
            out.write(f'    {{"{name}", {c_string(reason)}, Given::{given}}},\n')
        out.write("};\n")


if __name__ == "__main__":
    main()
