#!/usr/bin/env python3
"""Accuracy report: for every function and range of its algorithm, the
largest error found in units in the last place against the 40-digit data in
tests/data, the argument where it occurs and the number of points the search
(search.py) measured there, the rms error over the data, and the same
figures for SciPy's counterpart where SciPy has one. Writes docs/accuracy.md
and a plot of the error against x per function (docs/accuracy/NAME.png).

    cmake -S . -B build-shared -DBUILD_SHARED_LIBS=ON -DMORVAX7_BUILD_TESTS=OFF
    cmake --build build-shared -j
    python3 tools/accuracy/report.py [--update-bounds] [--update-headers]

Needs mpmath and matplotlib (Debian: python3-mpmath, python3-matplotlib);
SciPy (python3-scipy) is optional. --update-bounds rewrites the table of
bounds in tests/accuracy_test.cpp from the largest errors, with a margin;
--update-headers rewrites each function's block of largest errors in its
header comment (the lines from "// Largest error found per range" on).
"""
import argparse
import math
import os
import re
import sys
from collections import OrderedDict

import mpmath

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accuracy  # noqa: E402
from generate import all_functions  # noqa: E402
import peers  # noqa: E402

DOCS = os.path.join(accuracy.ROOT, "docs")
# What the precise tier's results are faithful to, per oscillating function:
# to the value, or to its envelope near the zeros (the page's text).
PRECISE_FAITHFUL = [
    'Of the integrals of J0 and Y0, the precise `bessel_j0_int` is faithful to its',
    'value everywhere (it is positive for x > 0 and never near zero beyond). The',
    'precise `bessel_y0_int` crosses zero once in every half period (2.550, 5.601,',
    '8.709, ... on [0, 24]); next to a zero z a change of one ulp in x moves the',
    'value by |Y0(z)| ulp(z) (|Y0(z)| is near the amplitude, 0.5 at 2.550), so that',
    'the relative condition number there, about z/|x - z|, has no bound and the',
    "value within a few ulp of z is decided by the argument's last bits. On [0, 24] the polynomials holding the",
    'zeros are centred on them and the result is faithful to the value itself',
    '(0.597 ulp at most); above 24 it is faithful to the envelope, the larger of',
    '|Y0 integral| and sqrt(2/(pi x)), everywhere, and to the value wherever the',
    'value is not a small part of that envelope (284 ulp of the value at',
    '30.650913777767634, next to a zero, is within 0.52 ulp of the envelope).',
    '',
    'The same holds for the other oscillating functions. Near a zero z of any of',
    "them, a change of one ulp in x moves the value by |f'(z)| ulp(z), so the",
    'relative condition number is about z/|x - z| and has no bound. Within a few',
    "ulp of z the value is decided by the argument's last bits. Where the",
    'polynomials hold the zeros (centred on them), the precise result is faithful',
    'to the value itself. Beyond that, it is faithful to the envelope everywhere,',
    'and to the value wherever the value is not a small part of the envelope.',
    '',
    '- **`struve_h1`:** positive for x != 0. It oscillates about 2/pi with an',
    '  amplitude below 2/pi from |x| = 1.57 on, so it never comes near zero. The',
    '  result is faithful to the value everywhere (0.5151 ulp at most), beyond the',
    "  standard function's cut-off too.",
    '- **`struve_h0`:** passes through zero at 4.333, 6.781, 10.469, 13.140, ...,',
    "  with |H0'| = |2/pi - H1| (0.37 at 4.333).",
    '  - On [0, 16]: faithful to the value (0.608 ulp of the value at most).',
    '  - Above 16: faithful to the envelope, max(|H0|, sqrt(2/(pi x))), everywhere.',
    '    It is faithful to the value wherever |H0| is at least a sixteenth of the',
    '    amplitude (17.1 ulp of the value at 22.9491168396653, next to a zero, is',
    '    within 0.51 ulp of the envelope).',
    '- **`airy_ai_int`:** stays between -0.97 and -0.37 for x < 0, and its only',
    '  zero is 0, where it is Ai(0) x. Faithful to the value everywhere.',
    '- **`airy_bi_int`:** passes through zero at -2.436, -4.379, -5.797, ...,',
    '  with slope |Bi| there.',
    '  - On [-12, 0]: faithful to the value (0.6621 ulp at -9.75884585168042).',
    '  - Below -12: faithful to the envelope, max(|BI|, A) with A =',
    '    sqrt(2/(3 pi z)) and z = (2/3)|x|^(3/2), to the largest doubles.',
    '- **`airy_hi` and `airy_gi` for x >= 0:** positive and smooth, faithful to',
    '  the value.',
    '- **`airy_gi` for x < 0:** passes through zero at -0.738, -3.391, -4.752,',
    "  -6.227, -7.330, ..., with |Gi'| about M sqrt(|x|) (0.51 at -0.738), M the",
    '  modulus of Ai and Bi.',
    '  - On [-8, 0): faithful to the value.',
    '  - Below -8: faithful to the envelope, max(|Gi|, 1/(sqrt(pi) |x|^(1/4))), to',
    '    the largest doubles. It is faithful to the value wherever |Gi| is at least',
    '    a sixteenth of the amplitude.',
    '- **`clausen`:** the zeros are the multiples of pi, where the condition number',
    '  is x/|u|, u the distance to the zero.',
    '  - Below 2^51: the reduction by 2 pi is exact to about 2^-109. The result is',
    '    faithful to the value wherever x is more than 2^-53 from a multiple of pi',
    '    (the nearest doubles come to about 2^-55; not searched exhaustively).',
    '  - From 2^51 on: doubles come within 1e-15 of a zero. The error is measured,',
    '    as for the standard function, against the amplitude Cl2(pi/3) = 1.0149,',
    "    and is faithful to it. In ulp of the value, the search's nearest points to",
    '    a zero lose up to 6 ulp.',
]
# A range's error has no bound by nature where it is the error that rounding
# the argument to a double causes and no digit is left: where moving x to a
# neighbouring double moves the true value by at least a quarter of the
# largest error found, and that error reaches 2^50 ulp (far out, the phase of
# an oscillation is lost).
UNBOUNDED_FLOOR = 2.0 ** 50
UNBOUNDED_SHARE = 0.25


def unbounded(peak, step):
    return peak >= UNBOUNDED_FLOOR and step >= UNBOUNDED_SHARE * peak


def largest_cell(peak, step):
    """The largest error found, or the words that replace it where the error
    has no bound by nature."""
    return "no bound: the phase is lost" if unbounded(peak, step) else f"{peak:.3g}"


def measure(errors):
    n = len(errors)
    peak = max(errors) if errors else 0.0
    rms = math.sqrt(sum(e * e for e in errors) / n) if n else 0.0
    return n, peak, rms


def searched(worst):
    """Per function and range, the first point kept by the search (its worst):
    the points searched and the step of the true value there."""
    out = {}
    for w in worst:
        out.setdefault((w.function, w.range), w)
    return out


def bound_for(peak):
    """The recorded bound: the peak with a margin of 10% and at least 0.5 ulp,
    rounded up to two significant digits."""
    b = max(peak * 1.1, peak + 0.5)
    if not math.isfinite(b):
        return b
    step = 10.0 ** (math.floor(math.log10(b)) - 1)
    return float(f"{math.ceil(b / step) * step:.2g}")


def plot(name, series, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=(8, 3.2), dpi=100)
    xs_all = [x for _, xs, _ in series for x in xs]
    positive = all(x >= 0 for x in xs_all)
    wide = max(abs(x) for x in xs_all) > 1e3 or min((abs(x) for x in xs_all if x), default=1) < 1e-3
    # Wide ranges are drawn against a logarithm of x computed here: axes
    # reaching 1e308 defeat matplotlib's own log scales.
    if positive and wide:
        transform, label = (lambda x: math.log10(x)), "log10 x"
    elif wide:
        transform, label = (lambda x: math.copysign(math.log10(1 + abs(x)), x)), "sign(x) log10(1 + |x|)"
    else:
        transform, label = (lambda x: x), "x"
    for range_name, xs, es in series:
        pts = [(transform(x), e) for x, e in zip(xs, es) if not (positive and wide and x == 0)]
        ax.plot([p[0] for p in pts], [p[1] for p in pts], ".", markersize=2, label=range_name)
    ax.set_xlabel(label)
    ax.set_yscale("symlog", linthresh=1.0)
    ax.set_ylim(bottom=0)
    ax.set_ylabel("error (ulp)")
    ax.set_title(name)
    ax.legend(loc="upper left", fontsize=7, markerscale=4)
    fig.tight_layout()
    fig.savefig(path)
    plt.close(fig)


def update_bounds(rows):
    path = os.path.join(accuracy.ROOT, "tests", "accuracy_test.cpp")
    text = open(path).read()
    lines = [f'    {{"{name}", "{rng}", {bound_for(peak)!r}}},' for name, rng, peak in rows]
    new = "    // begin bounds\n" + "\n".join(lines) + "\n    // end bounds"
    text = re.sub(r"    // begin bounds\n.*?    // end bounds", lambda _: new, text, flags=re.S)
    open(path, "w").write(text)


HEADER_MARK = "// Largest error found per range"


def header_lines(rows):
    """The largest error found in each range of a function, as its header
    comment states it, two lines a range: the range's name with the peak in
    ulp and the relative error (or the error relative to the envelope), then
    its argument and the points searched."""
    lines = [HEADER_MARK + " (docs/accuracy.md):"]
    for r, peak, size, at, n, step in rows:
        what = "relative" if r.envelope is None else "of the envelope"
        found = f"{peak:.3g} ulp ({size:.2g} {what})"
        if unbounded(peak, step):
            found = f"no bound, the phase is lost ({peak:.3g} ulp, {size:.2g} {what})"
        lines += [f"//   {r.name}: {found}",
                  f"//     at x = {at!r}, {n} point{'s' if n != 1 else ''} searched"]
    return lines


def update_headers(blocks):
    """Rewrites the block of largest errors in each function's header comment:
    the line starting HEADER_MARK and the lines "//   ..." that follow it,
    above the declaration "double NAME(double x);"."""
    folder = os.path.join(accuracy.ROOT, "include", "morvax7")
    declaration = re.compile(r"^double (\w+)\(double x\);$")
    for header in sorted(os.listdir(folder)):
        path = os.path.join(folder, header)
        lines = open(path).read().split("\n")
        out = []
        i = 0
        while i < len(lines):
            if lines[i].startswith(HEADER_MARK):
                name = next(m.group(1) for m in map(declaration.match, lines[i:]) if m)
                out += blocks[name]
                i += 1
                while i < len(lines) and lines[i].startswith("//   "):
                    i += 1
                continue
            out.append(lines[i])
            i += 1
        if out != lines:
            open(path, "w").write("\n".join(out))


def precise_cell(name):
    """The precise form's largest error found, its argument and the points
    searched, from the first line of its test data (tools/precise/search.py),
    or '-' where the function has no precise form yet."""
    path = os.path.join(accuracy.DATA_DIR, "precise", name + ".csv")
    if not os.path.exists(path):
        return "-"
    m = re.match(r"# \S+: largest error found ([0-9.]+) ulp at x = (\S+), (\d+) points searched",
                 open(path).readline())
    return f"{m.group(1)} at {m.group(2)} ({m.group(3)} points)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lib", help="path to the shared library")
    parser.add_argument("--update-bounds", action="store_true")
    parser.add_argument("--update-headers", action="store_true")
    args = parser.parse_args()
    mpmath.mp.dps = accuracy.DIGITS
    lib = accuracy.Library(args.lib)
    scipy_version = peers.scipy_version()
    search = searched(accuracy.read_worst())
    total = sum(w.points for w in search.values())
    os.makedirs(os.path.join(DOCS, "accuracy"), exist_ok=True)

    md = ["# Accuracy", "",
          "Errors of every function against true values computed to 40 digits with mpmath, in",
          "units in the last place (ulp) of the true value, or of the function's envelope in",
          "ranges where it oscillates through zero (marked *abs*). Each range is a branch of the",
          "function's algorithm. Its largest error is searched for (`tools/accuracy/search.py`):",
          "every threshold and end of a range is approached from both sides at distances spread",
          "logarithmically from one ulp to the far end of the range, random arguments are spread",
          "over the range (log-uniform and uniform), and the search refines around the worst",
          "points (neighbouring doubles, a shrinking bracket) until the error stops growing. The",
          f"search measured {total} points in all; the worst points found, each checked against a",
          "second method (quadrature or an identity), are part of the data in",
          "`tests/data/NAME.csv` (written by `tools/accuracy/generate.py`), together with a",
          "spread of arguments over every range. `tests/accuracy_test.cpp` holds each range's",
          "largest error (with a margin) as its bound, so that any loss of accuracy fails the",
          "tests.", "",
          "*Largest error found* is the largest error in the range's points searched, at the",
          "argument given; *rms* is over the range's points in the data. *Next double moves",
          "value* is how far the true value moves from that argument to a neighbouring double:",
          "the error that the rounding of an argument alone causes there. Where the largest",
          "error is of that size and no digit is left (the phase of an oscillation lost far",
          "out), the error has no bound by nature and the table says so in words.", "",
          ("SciPy " + scipy_version + " is measured on the same points (the data, worst points"
           " included) where it has the function."
           if scipy_version else "SciPy is not installed here: its column is left out."), "",
          "Regenerate with `python3 tools/accuracy/search.py`, `generate.py` and"
          " `report.py --update-bounds --update-headers` (see their headers), then the reference"
          " pages with `tools/docs/generate.py`.", ""]
    if scipy_version:
        md += ["SciPy's counterparts, evaluated at each double argument:", "",
               "| function | SciPy |", "|---|---|"]
        md += [f"| `{name}` | `{form}` |" for name, form in sorted(peers.FORMS.items())] + [""]
    md += ["The last column is the precise tier's (`morvax7::precise`, see the README): the",
           "largest error found by `tools/precise/search.py` over every range of its method,",
           "with its argument and the points searched; its worst points are the test data",
           "`tests/data/precise/NAME.csv`.", ""] + PRECISE_FAITHFUL + [""]
    summary = ["| function | points searched | largest error found (ulp) | rms ulp | at x"
               " | ranges without bound | SciPy peak ulp | SciPy rms ulp | precise tier: largest error (ulp) |",
               "|---|---|---|---|---|---|---|---|---|"]
    details = []
    bound_rows = []
    blocks = {}
    for fn in sorted(all_functions(), key=lambda fn: fn.name):
        f = lib.function(fn.name)
        peer = peers.counterpart(fn.name)
        points = accuracy.read_csv(fn.name)
        names = [r.name for r in fn.ranges] + (["+inf"] if fn.at_infinity is not None else [])
        oscillating = {r.name for r in fn.ranges if r.envelope is not None}
        by_range = OrderedDict((name, ([], [], [])) for name in names)
        peer_by_range = OrderedDict((name, []) for name in names)
        all_p = []
        for x, v, rname, scale in points:
            fx = f(x)
            e = accuracy.ulp_error(fx, v, scale)
            xs, es, sizes = by_range[rname]
            xs.append(x)
            es.append(e)
            size = abs(v) if scale is None else scale
            sizes.append(float(abs(mpmath.mpf(fx) - v) / size) if size and math.isfinite(fx) else e)
            if peer is not None:
                p = peer(x)
                if p is not None and math.isfinite(p):
                    pe = accuracy.ulp_error(p, v, scale)
                    peer_by_range[rname].append(pe)
                    all_p.append(pe)

        details += [f"## {fn.name}", "",
                    "| range | kind | largest error found (ulp) | at x | points searched"
                    " | next double moves value (ulp) | rms ulp | SciPy peak | SciPy rms |",
                    "|---|---|---|---|---|---|---|---|---|"]
        series = []
        fn_points, fn_peak, fn_x, without = 0, 0.0, None, []
        rows = []
        for name, (xs, es, sizes) in by_range.items():
            if not xs:
                continue
            _, rpeak, rrms = measure(es)
            at = xs[es.index(rpeak)]
            w = search.get((fn.name, name))
            n = w.points if w else len(xs)
            step = w.step if w else 0.0
            fn_points += n
            if unbounded(rpeak, step):
                without.append(name)
            elif rpeak >= fn_peak:
                fn_peak, fn_x = rpeak, at
            pes = peer_by_range[name]
            pcells = "{:.3g} | {:.3g}".format(*measure(pes)[1:]) if pes else "- | -"
            kind = "abs" if name in oscillating else "rel"
            details.append(f"| {name} | {kind} | {largest_cell(rpeak, step)} | {at!r} | {n}"
                           f" | {step:.3g} | {rrms:.3g} | {pcells} |")
            if math.isfinite(xs[0]):
                series.append((name, xs, es))
            bound_rows.append((fn.name, name, rpeak))
            if w:
                rows.append((fn.range_named(name), rpeak, sizes[es.index(rpeak)], at, n, step))
        blocks[fn.name] = header_lines(rows)
        pn, ppeak, prms = measure(all_p)
        peer_cells = f"{ppeak:.3g} | {prms:.3g}" if all_p else "- | -"
        _, _, rms = measure([e for _, es, _ in by_range.values() for e in es])
        summary.append(f"| [`{fn.name}`](#{fn.name}) | {fn_points} | {fn_peak:.3g} | {rms:.3g} | {fn_x!r}"
                       f" | {', '.join(without) or '-'} | {peer_cells} | {precise_cell(fn.name)} |")
        png = os.path.join(DOCS, "accuracy", fn.name + ".png")
        plot(fn.name, series, png)
        details += ["", f"![{fn.name} error against x](accuracy/{fn.name}.png)", ""]
        print(f"{fn.name}: {fn_points} points searched, largest bounded error {fn_peak:.3g} ulp"
              f" at x = {fn_x!r}" + (f"; SciPy peak {ppeak:.3g}" if all_p else ""))

    with open(os.path.join(DOCS, "accuracy.md"), "w") as out:
        out.write("\n".join(md + summary + [""] + details))
    if args.update_bounds:
        update_bounds(bound_rows)
    if args.update_headers:
        update_headers(blocks)


if __name__ == "__main__":
    main()
