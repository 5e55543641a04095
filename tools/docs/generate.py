#!/usr/bin/env python3
"""Writes the reference pages docs/functions/FAMILY.md, one per family header,
their index docs/functions/README.md and the function table of README.md
(between its marks), from the header comments (read by header_docs.py), the
function list, docs/accuracy.md and the library itself, called through its C
interface in a shared build:

    cmake -S . -B build-shared -DBUILD_SHARED_LIBS=ON
    cmake --build build-shared --target morvax7
    python3 tools/docs/generate.py build-shared/libmorvax7.so

Every value shown (graphs, examples, the values at failing and special
arguments) is the library's own. The graphs need matplotlib; --check writes
nothing and draws nothing: it fails, naming the stale pages, unless every
page is what this script would write, and unless each header's example is
the library's value and its table's.
"""
import argparse
import ctypes
import math
import os
import re
import sys

import mpmath
import numpy as np

import header_docs

sys.path.insert(0, os.path.join(header_docs.ROOT, "tools", "accuracy"))
sys.path.insert(0, os.path.join(header_docs.ROOT, "python"))
import accuracy  # noqa: E402
import peers  # noqa: E402
import rejected_values  # noqa: E402

ROOT = header_docs.ROOT
PAGES = os.path.join(ROOT, "docs", "functions")
IMAGES = "images"

# What each graph shows: the interval of the linear panel and, where the
# function spans many decades, a second panel on a log scale: ("loglog", a, b)
# plots |f| against x on log axes, ("logy", a, b) the decimal logarithm of f
# against x.
GRAPHS = {
    "abram0": ((0, 8), ("loglog", 1e-3, 7300)),
    "abram1": ((0, 8), ("loglog", 1e-3, 7300)),
    "abram2": ((0, 8), ("loglog", 1e-3, 7300)),
    "airy_ai_int": ((-20, 16), None),
    "airy_bi_int": ((-16, 4), ("logy", 0, 104.58)),
    "airy_gi": ((-16, 10), ("loglog", 0.1, 1e6)),
    "airy_hi": ((-12, 3), ("logy", -12, 104.4)),
    "arctan_int": ((-10, 10), None),
    "bessel_i0_int": ((-5, 5), ("logy", 0, 713.7)),
    "bessel_j0_int": ((-30, 30), None),
    "bessel_k0_int": ((0, 10), ("loglog", 1e-6, 40)),
    "bessel_y0_int": ((0, 30), None),
    "clausen": ((-10, 10), None),
    "debye1": ((0, 20), ("loglog", 1e-2, 1e4)),
    "debye2": ((0, 20), ("loglog", 1e-2, 1e4)),
    "debye3": ((0, 20), ("loglog", 1e-2, 1e4)),
    "debye4": ((0, 20), ("loglog", 1e-2, 1e4)),
    "exp3_int": ((0, 4), None),
    "goodwin": ((1e-3, 6), ("loglog", 1e-6, 1e6)),
    "i0ml0": ((0, 20), ("loglog", 1e-2, 1e6)),
    "i1ml1": ((0, 20), ("loglog", 1e-4, 1e4)),
    "lobachevsky": ((-10, 10), None),
    "stromgen": ((0, 20), ("loglog", 1e-2, 80)),
    "struve_h0": ((-20, 20), None),
    "struve_h1": ((-20, 20), None),
    "struve_l0": ((-5, 5), ("logy", 0, 713.9)),
    "struve_l1": ((-5, 5), ("logy", 0, 713.9)),
    "synch1": ((0, 6), ("loglog", 1e-6, 700)),
    "synch2": ((0, 6), ("loglog", 1e-6, 700)),
    "tran02": ((0, 20), ("loglog", 1e-3, 100)),
    "tran03": ((0, 20), ("loglog", 1e-3, 100)),
    "tran04": ((0, 20), ("loglog", 1e-3, 100)),
    "tran05": ((0, 20), ("loglog", 1e-3, 100)),
    "tran06": ((0, 20), ("loglog", 1e-3, 100)),
    "tran07": ((0, 20), ("loglog", 1e-3, 100)),
    "tran08": ((0, 20), ("loglog", 1e-3, 100)),
    "tran09": ((0, 20), ("loglog", 1e-3, 100)),
}

# Counterparts in mpmath where SciPy has none (SciPy's are those of the
# accuracy report, tools/accuracy/peers.py).
MPMATH = {
    "airy_gi": "mpmath.scorergi({x})",
    "airy_hi": "mpmath.scorerhi({x})",
    "arctan_int": "mpmath.polylog(2, 1j*{x}).imag",
    "clausen": "mpmath.clsin(2, {x})",
    "lobachevsky": "{x}*mpmath.log(2) - mpmath.clsin(2, mpmath.pi - 2*{x})/2",
}

ARGUMENTS = (-math.inf, -1e300, -1.0, -0.0, 0.0, 1.0, 1e300, math.inf, math.nan)


class _Failure(ctypes.Structure):
    _fields_ = [("function", ctypes.c_char_p), ("severity", ctypes.c_int),
                ("reason", ctypes.c_char_p), ("argument", ctypes.c_double)]


_CALLBACK = ctypes.CFUNCTYPE(None, ctypes.POINTER(_Failure), ctypes.c_void_p)


class _Handler(ctypes.Structure):
    _fields_ = [("function", _CALLBACK), ("context", ctypes.c_void_p)]


class Library(accuracy.Library):
    """The library's C interface, as the accuracy tools load it; its failure
    reports are collected, not printed."""

    def __init__(self, path):
        super().__init__(path)
        self.failures = []

        def collect(failure, _context):
            f = failure.contents
            kind = "Fatal error!" if f.severity == 0 else "Warning!"
            self.failures.append((f"{f.function.decode()} - {kind}", f.reason.decode()))
        self._callback = _CALLBACK(collect)  # kept alive as long as the library
        setter = self.lib.morvax7_set_default_handler
        setter.restype, setter.argtypes = _Handler, [_Handler]
        setter(_Handler(self._callback, None))

    def call(self, name, x):
        """The value at x and the failures it reported."""
        self.failures = []
        return self.function(name)(x), self.failures

    def values(self, name, xs):
        xs = np.ascontiguousarray(xs, dtype=np.float64)
        ys = np.empty_like(xs)
        p = ctypes.POINTER(ctypes.c_double)
        array = getattr(self.lib, f"morvax7_{name}_array")
        array(xs.ctypes.data_as(p), ys.ctypes.data_as(p), ctypes.c_size_t(xs.size))
        self.failures = []
        return ys


def accuracy_figures():
    """name -> (points searched, largest error found in ulp, its argument, the
    ranges without bound) from the table of docs/accuracy.md."""
    figures = {}
    for line in open(os.path.join(ROOT, "docs", "accuracy.md")):
        m = re.match(r"\| \[`(\w+)`\]\(#\w+\) \| (\d+) \| ([^|]+) \| [^|]+ \| ([^|]+) \| ([^|]+) \|",
                     line)
        if m:
            figures[m.group(1)] = tuple(g.strip() for g in m.groups()[1:])
    return figures


# Plain-text formulas of the header comments, shown with Unicode symbols.
_SUPERSCRIPT = str.maketrans("0123456789nitkx", "⁰¹²³⁴⁵⁶⁷⁸⁹ⁿⁱᵗᵏˣ")
_SUBSCRIPT = str.maketrans("0123456789n", "₀₁₂₃₄₅₆₇₈₉ₙ")


def unicode_math(text):
    for plain, symbol in ((r"\bintegral from\b", "∫ from"), (r"\bpi\b", "π"), (r"\binfinity\b", "∞"), (r"\bsqrt\b", "√"),
                          (r"<=", "≤"), (r">=", "≥"), (r"\+-", "±"), (r"\bzeta\b", "ζ"),
                          (r"\bGamma\b", "Γ"), (r"\bgamma\b", "γ"), (r" \* ", " · ")):
        text = re.sub(plain, symbol, text)
    text = re.sub(r"\^([0-9nitkx])(?![\w(])", lambda m: m.group(1).translate(_SUPERSCRIPT), text)
    text = re.sub(r"(?<=[A-Za-z])_([0-9n])(?!\w)", lambda m: m.group(1).translate(_SUBSCRIPT), text)
    return text


_NUMBER = re.compile(r"(?<![\w.^])\d+(?:\.\d+)?(?:e[+-]?\d+)?(?![\w.^])")


def range_bounds(fn):
    """The arguments where the method changes range, as its Method section
    gives them (on both sides where the ranges are of |x|)."""
    text = fn.text("Method")
    titles = " ".join(p.title + " " + (p.lines[0] if p.lines else "") for p in fn.parts("Method"))
    absolute = re.search(r"\b[vt] = \|x\|", titles) is not None
    bounds = set()
    lines = text.split("\n")
    for i, line in enumerate(lines):
        if not line.strip() or len(line) - len(line.lstrip()) > 4:
            continue
        # a range is a short first column, its method set apart by spaces or
        # on the more indented lines that follow; other lines are prose
        column = re.split(r"\s{2,}", line.strip())[0]
        alone = column == line.strip() and i + 1 < len(lines) and lines[i + 1].startswith(" " * 8)
        if len(column) > 48 or (column == line.strip() and not alone):
            continue
        if not re.search(r"[<>]", column):
            continue
        variable = re.search(r"(\|x\||\bx\b|\bv\b|\bt\b)", column)
        if variable is None or (variable.group(1) in ("v", "t") and not absolute):
            continue
        mirrored = absolute or variable.group(1) == "|x|"
        for number in _NUMBER.findall(column):
            b = float(number)
            if b == 0:
                continue
            sign = -1.0 if re.search(r"-\s*" + re.escape(number), column) else 1.0
            bounds.add(sign * b)
            if mirrored:
                bounds.add(-sign * b)
    return sorted(bounds)


def show(x):
    """A double as Python writes it (the shortest that reads back the same)."""
    return repr(float(x))


def ufunc_value(fn, x, value, failures):
    """What the Python ufunc gives where the C++ function gives value."""
    if math.isnan(x):
        return math.nan
    for _, reason in failures:
        return rejected_values.given(fn.name, reason.strip(), value)
    return value


def special_values(lib, fn):
    """Rows (argument, report, value, the ufunc's value) at the special
    arguments, and at each finite argument that is reported differently from
    those before it."""
    rows, seen = [], set()
    for x in ARGUMENTS:
        value, failures = lib.call(fn.name, x)
        report = "; ".join(f"`{head}` / `{reason.strip()}`" for head, reason in failures) or "none"
        special = x == 0 or not math.isfinite(x)
        key = (report, show(value))
        if special or (report != "none" and key not in seen):
            rows.append((show(x), report, show(value), show(ufunc_value(fn, x, value, failures))))
        if report != "none":
            seen.add(key)
    return rows


def graph_path(name, small=False):
    return f"{IMAGES}/{name}{'-small' if small else ''}.png"


def mark_ranges(ax, bounds, a, b, linear):
    """Light lines at the range bounds inside (a, b); on a linear axis not
    those that the width of a line would put at 0."""
    for x in bounds:
        if a < x < b and (not linear or abs(x) > 1e-3 * (b - a)):
            ax.axvline(x, color="#a0a0a0", linewidth=0.9, linestyle=(0, (4, 3)), zorder=1)


def draw(lib, fn):
    """The graph of fn and its thumbnail, from the library's values."""
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    linear, logarithmic = GRAPHS[fn.name]
    bounds = range_bounds(fn)
    panels = 2 if logarithmic else 1
    fig, axes = plt.subplots(1, panels, figsize=(4.6 * panels, 3.3), squeeze=False,
                             facecolor="white")
    a, b = linear
    xs = np.linspace(a, b, 4001)
    ax = axes[0][0]
    ax.plot(xs, lib.values(fn.name, xs), color="#1f5fa8", linewidth=1.4)
    mark_ranges(ax, bounds, a, b, linear=True)
    ax.axhline(0, color="#cccccc", linewidth=0.6, zorder=0)
    ax.set_xlabel("x")
    ax.set_ylabel(f"{fn.name}(x)")
    if logarithmic:
        kind, a, b = logarithmic
        ax = axes[0][1]
        if kind == "loglog":
            xs = np.geomspace(a, b, 2001)
            ys = np.abs(lib.values(fn.name, xs))
            keep = ys > 0
            ax.plot(xs[keep], ys[keep], color="#1f5fa8", linewidth=1.4)
            ax.set_xscale("log")
            ax.set_yscale("log")
            ax.set_ylabel(f"|{fn.name}(x)|")
        else:
            # the decades themselves, on a linear axis: matplotlib's log axis
            # cannot place its ticks next to the largest double
            xs = np.linspace(a, b, 2001)
            ys = lib.values(fn.name, xs)
            keep = ys > 0
            ax.plot(xs[keep], np.log10(ys[keep]), color="#1f5fa8", linewidth=1.4)
            ax.set_ylabel(f"log10 {fn.name}(x)")
        mark_ranges(ax, bounds, a, b, linear=kind != "loglog")
        ax.set_xlabel("x")
    for row in axes:
        for ax in row:
            ax.set_facecolor("white")
            ax.grid(True, axis="y", color="#eeeeee", linewidth=0.6)
    fig.tight_layout()
    fig.savefig(os.path.join(PAGES, graph_path(fn.name)), dpi=100, facecolor="white")
    plt.close(fig)

    fig, ax = plt.subplots(figsize=(2.0, 1.35), facecolor="white")
    a, b = linear
    xs = np.linspace(a, b, 801)
    ax.plot(xs, lib.values(fn.name, xs), color="#1f5fa8", linewidth=1.2)
    ax.axhline(0, color="#cccccc", linewidth=0.6, zorder=0)
    ax.set_facecolor("white")
    ax.tick_params(labelsize=6, length=2, pad=1)
    ax.locator_params(nbins=5)
    fig.tight_layout(pad=0.3)
    fig.savefig(os.path.join(PAGES, graph_path(fn.name, small=True)), dpi=100,
                facecolor="white")
    plt.close(fig)


def code(text, language="text"):
    return f"```{language}\n{text}\n```\n"


def markdown(text):
    """A section's text: its runs of prose as paragraphs, its tabulated lines
    (indented, or with columns set apart by runs of spaces) as written."""
    out, run, tabular = [], [], None

    def flush():
        if run:
            if tabular:
                out.append(code("\n".join(run)))
            else:
                out.append(header_docs.sentence(" ".join(" ".join(run).split())) + "\n")
    lines = text.split("\n")
    for i, line in enumerate(lines):
        # a row, or the first line of one whose text goes on indented below
        is_table = (line.startswith(" ") or "  " in line.strip()
                    or (i + 1 < len(lines) and lines[i + 1].startswith(" " * 8)))
        if not line.strip() or is_table != tabular:
            flush()
            run, tabular = [], is_table
        if line.strip():
            run.append(line)
    flush()
    return "\n".join(out)


def examples(lib, fn):
    e = fn.example
    x = float(e.argument)
    value = lib.call(fn.name, x)[0]
    table = dict(lib.table(fn.name))
    if show(value) != e.value or x not in table or show(table[x]) != e.tabulated:
        raise ValueError(f"{fn.name}: the header's example {e} is not the library's "
                         f"value {show(value)} and table's {show(table.get(x, math.nan))}")
    out = ["C++:\n", code("#include <cstdio>\n#include <morvax7/morvax7.hpp>\n\nint main() {\n"
                          f"    std::printf(\"%.17g\\n\", morvax7::{fn.name}({e.argument}));"
                          f"  // {value:.17g}\n}}", "cpp"),
           "C:\n", code("#include <stdio.h>\n#include <morvax7/morvax7.h>\n\nint main(void) {\n"
                        f"    printf(\"%.17g\\n\", morvax7_{fn.name}({e.argument}));"
                        f"  /* {value:.17g} */\n    return 0;\n}}", "c"),
           "Python:\n", code(f">>> import morvax7\n>>> morvax7.{fn.name}({e.argument})\n{e.value}",
                             "python")]
    tabulated = ("the same value" if e.tabulated == e.value else e.tabulated)
    out.append(f"The reference table (`{fn.name}_values`) gives {tabulated} at x = {e.argument}.\n")
    form = peers.FORMS.get(fn.name)
    if form is not None:
        call = re.split(r", or | \(", form)[0]
        call = re.sub(r"\bx\b", e.argument, re.sub(r"\b([a-z]\w*)\(", r"special.\1(", call))
        theirs = peers.counterpart(fn.name)(x)
        out.append("\nIn SciPy:\n")
        out.append(code(f">>> from scipy import special\n>>> {call}  # {theirs:.15g}", "python"))
    elif fn.name in MPMATH:
        call = MPMATH[fn.name].format(x=e.argument)
        theirs = float(eval(call, {"mpmath": mpmath}))
        out.append("\nIn mpmath:\n")
        out.append(code(f">>> import mpmath\n>>> {call}  # {theirs:.15g}", "python"))
    return "\n".join(out)


FAMILY_ANCHOR = "common-to-the-family"


def shown(heading, text):
    """A section's text in Markdown: the method as its table of ranges."""
    if heading == "Method":
        return code(text)
    return markdown(unicode_math(text) if heading == "Definition" else text)


def part(fn, heading):
    """The function's own text under heading, pointing to the family's."""
    own = fn.own.sections.get(heading)
    shared = heading in fn.family.shared.sections
    out = []
    if shared:
        out.append(f"In addition to what the family shares ([above](#{FAMILY_ANCHOR})):\n"
                   if own is not None else
                   f"As for the whole family ([above](#{FAMILY_ANCHOR})).\n")
    if own is not None:
        out.append(shown(heading, "\n".join(own.lines)))
    return out


def function_section(lib, fn, figures):
    out = [f"## {fn.name}\n", unicode_math(fn.summary) + "\n",
           f"![Graph of {fn.name}]({graph_path(fn.name)})\n",
           "*Dashed lines: the arguments where the method changes range.*\n"]
    if fn.parts("Definition"):
        out += ["### Definition and domain\n"] + part(fn, "Definition")
    out += ["### Method\n"] + part(fn, "Method")
    if fn.name not in figures:
        raise ValueError(f"{fn.name}: no row in the table of docs/accuracy.md")
    points, peak, at, unbounded = figures[fn.name]
    where = "" if unbounded == "-" else f", over the ranges other than {unbounded} (whose error has no bound)"
    out += ["### Accuracy\n",
            f"Searched against 40-digit values at {points} points: largest error found "
            f"{peak} ulp, at x = {at}{where} "
            f"([docs/accuracy.md](../accuracy.md#{fn.name})).\n"] + part(fn, "Accuracy")
    out += ["### Failures and special arguments\n",
            "The library's report (its first line and reason) and value at each special "
            "argument, and at each argument that fails differently; then the Python ufunc's "
            "value: NaN for NaN, and for a rejected argument NaN or an infinity by the reason "
            "(python/rejected_values.py), or the C++ value under "
            "`morvax7.errstate(fixed_values=True)`:\n",
            "| argument | report | value returned | Python ufunc |\n|---|---|---|---|"]
    out.append("\n".join(f"| `{x}` | {report} | `{value}` | `{ufunc}` |"
                         for x, report, value, ufunc in special_values(lib, fn)) + "\n")
    out += ["The conditions, as the header states them:\n"] + part(fn, "Errors")
    out += ["### Examples\n", examples(lib, fn)]
    return "\n".join(out)


GENERATED = ("<!-- Generated by tools/docs/generate.py from {source} and the library; "
             "edit the header comments and regenerate. -->\n")


def family_page(lib, family, figures):
    out = [GENERATED.format(source=f"include/morvax7/{family.stem}.hpp"),
           f"# {family.title}\n",
           "Declared in [`morvax7/" + family.stem + ".hpp`](../../include/morvax7/"
           + family.stem + ".hpp) (C: `morvax7/morvax7.h`, Python: `morvax7`). "
           "[All functions](README.md).\n",
           " · ".join(f"[`{f.name}`](#{f.name})" for f in family.functions) + "\n"]
    shared = family.shared.sections
    if shared:
        out.append("## Common to the family\n")
    for heading in header_docs.HEADINGS:
        if heading in shared:
            out.append(f"### {shared[heading].title}\n")
            out.append(shown(heading, "\n".join(shared[heading].lines)))
    for fn in family.functions:
        out.append(function_section(lib, fn, figures))
    return "\n".join(out)


def function_table(families, prefix):
    """The families, each linked to its page and its functions to their
    sections, then the gallery; prefix is the path from the including page
    to docs/functions."""
    out = ["| Family | Functions |\n|---|---|"]
    for fam in families:
        names = ", ".join(f"[`{f.name}`]({prefix}{fam.stem}.md#{f.name})" for f in fam.functions)
        out.append(f"| [{fam.title}]({prefix}{fam.stem}.md) | {names} |")
    out.append("\n" + gallery(families, prefix))
    return "\n".join(out)


def index_page(families):
    return "\n".join([GENERATED.format(source="the family headers"), "# Functions\n",
                      "One page per family, with each function's definition, graph, method, "
                      "accuracy, failures and examples. Select a picture to go to its "
                      "function.\n", function_table(families, "")])


README_START = "<!-- The table and pictures up to the end mark are written by tools/docs/generate.py. -->\n"
README_END = "<!-- end of the generated function table -->\n"


def readme(families):
    """README.md with its function table and gallery brought up to date."""
    text = open(os.path.join(ROOT, "README.md")).read()
    head, rest = text.split(README_START, 1)
    tail = rest.split(README_END, 1)[1]
    intro = ("Each family links to its reference page in [docs/functions](docs/functions/README.md): "
             "definition, graph, method, accuracy, failures and examples of each function.\n\n")
    return (head + README_START + intro + function_table(families, "docs/functions/") + "\n"
            + README_END + tail)


def gallery(families, prefix):
    """The pictures of all the functions, each linking to its section; prefix
    is the path from the including page to docs/functions."""
    cells = [f'<a href="{prefix}{fam.stem}.md#{f.name}"><img src="{prefix}{graph_path(f.name, True)}" '
             f'width="200" alt="{f.name}"><br><code>{f.name}</code></a>'
             for fam in families for f in fam.functions]
    rows = ["<tr>" + "".join(f"<td align=\"center\">{c}</td>" for c in cells[i:i + 4]) + "</tr>"
            for i in range(0, len(cells), 4)]
    return "<table>\n" + "\n".join(rows) + "\n</table>\n"


def pages(lib):
    families = header_docs.families()
    figures = accuracy_figures()
    """The text of each page, by its path from the top of the tree."""
    result = {"docs/functions/README.md": index_page(families), "README.md": readme(families)}
    for fam in families:
        result[f"docs/functions/{fam.stem}.md"] = family_page(lib, fam, figures)
    return families, result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("library", help="the shared library, e.g. build-shared/libmorvax7.so")
    parser.add_argument("--check", action="store_true",
                        help="fail if a page is not current; write and draw nothing")
    args = parser.parse_args()
    lib = Library(args.library)
    families, result = pages(lib)
    if args.check:
        stale = [name for name, text in result.items()
                 if not os.path.exists(os.path.join(ROOT, name))
                 or open(os.path.join(ROOT, name)).read() != text]
        if stale:
            print("reference pages not current: " + ", ".join(stale)
                  + "\nregenerate them: python3 tools/docs/generate.py LIBRARY", file=sys.stderr)
            return 1
        print(f"{len(result)} pages current")
        return 0
    os.makedirs(os.path.join(PAGES, IMAGES), exist_ok=True)
    for name, text in result.items():
        with open(os.path.join(ROOT, name), "w") as out:
            out.write(text)
    for fam in families:
        for fn in fam.functions:
            draw(lib, fn)
    print(f"{len(result)} pages, "
          f"{sum(len(f.functions) for f in families)} graphs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
