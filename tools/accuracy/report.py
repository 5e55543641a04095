#!/usr/bin/env python3
"""Accuracy report: for every function and range of its algorithm, the
number of points, the peak and rms error in units in the last place against
the 40-digit data in tests/data, and the same figures for SciPy's
counterpart where SciPy has one. Writes docs/accuracy.md and a plot of the
error against x per function (docs/accuracy/NAME.png).

    cmake -S . -B build-shared -DBUILD_SHARED_LIBS=ON -DMORVAX7_BUILD_TESTS=OFF
    cmake --build build-shared -j
    python3 tools/accuracy/report.py [--update-bounds]

Needs mpmath and matplotlib (Debian: python3-mpmath, python3-matplotlib);
SciPy (python3-scipy) is optional. --update-bounds rewrites the table of
bounds in tests/accuracy_test.cpp from the measured peaks, with a margin.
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


def measure(errors):
    n = len(errors)
    peak = max(errors) if errors else 0.0
    rms = math.sqrt(sum(e * e for e in errors) / n) if n else 0.0
    return n, peak, rms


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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lib", help="path to the shared library")
    parser.add_argument("--update-bounds", action="store_true")
    args = parser.parse_args()
    mpmath.mp.dps = accuracy.DIGITS
    lib = accuracy.Library(args.lib)
    scipy_version = peers.scipy_version()
    os.makedirs(os.path.join(DOCS, "accuracy"), exist_ok=True)

    md = ["# Accuracy", "",
          "Errors of every function against true values computed to 40 digits with mpmath",
          "(`tests/data/NAME.csv`, written by `tools/accuracy/generate.py`), in units in the",
          "last place (ulp) of the true value, or of the function's envelope in ranges where it",
          "oscillates through zero (marked *abs*). Each range is a branch of the function's",
          "algorithm; the points are every threshold with its neighbouring doubles, a log-uniform",
          "spread and a uniform sample. `tests/accuracy_test.cpp` holds these peaks (with a margin)",
          "as bounds, so that any loss of accuracy fails the tests.", "",
          ("SciPy " + scipy_version + " is measured on the same points where it has the function."
           if scipy_version else "SciPy is not installed here: its column is left out."), "",
          "Regenerate with `python3 tools/accuracy/report.py` (see its header).", ""]
    if scipy_version:
        md += ["SciPy's counterparts, evaluated at each double argument:", "",
               "| function | SciPy |", "|---|---|"]
        md += [f"| `{name}` | `{form}` |" for name, form in sorted(peers.FORMS.items())] + [""]
    summary = ["| function | points | peak ulp | rms ulp | SciPy peak ulp | SciPy rms ulp |",
               "|---|---|---|---|---|---|"]
    details = []
    bound_rows = []
    for fn in sorted(all_functions(), key=lambda fn: fn.name):
        f = lib.function(fn.name)
        peer = peers.counterpart(fn.name)
        points = accuracy.read_csv(fn.name)
        names = [r.name for r in fn.ranges] + (["+inf"] if fn.at_infinity is not None else [])
        oscillating = {r.name for r in fn.ranges if r.envelope is not None}
        by_range = OrderedDict((name, ([], [], [])) for name in names)
        peer_by_range = OrderedDict((name, []) for name in names)
        all_e, all_p = [], []
        for x, v, rname, scale in points:
            e = accuracy.ulp_error(f(x), v, scale)
            xs, es, signed = by_range[rname]
            xs.append(x)
            es.append(e)
            all_e.append(e)
            if peer is not None:
                p = peer(x)
                if p is not None and math.isfinite(p):
                    pe = accuracy.ulp_error(p, v, scale)
                    peer_by_range[rname].append(pe)
                    all_p.append(pe)
        n, peak, rms = measure(all_e)
        pn, ppeak, prms = measure(all_p)
        peer_cells = f"{ppeak:.3g} | {prms:.3g}" if all_p else "- | -"
        summary.append(f"| [`{fn.name}`](#{fn.name}) | {n} | {peak:.3g} | {rms:.3g} | {peer_cells} |")

        details += [f"## {fn.name}", "",
                    "| range | kind | points | peak ulp | rms ulp | SciPy peak | SciPy rms |",
                    "|---|---|---|---|---|---|---|"]
        series = []
        for name, (xs, es, _) in by_range.items():
            if not xs:
                continue
            rn, rpeak, rrms = measure(es)
            pes = peer_by_range[name]
            pcells = "{:.3g} | {:.3g}".format(*measure(pes)[1:]) if pes else "- | -"
            kind = "abs" if name in oscillating else "rel"
            details.append(f"| {name} | {kind} | {rn} | {rpeak:.3g} | {rrms:.3g} | {pcells} |")
            if math.isfinite(xs[0]):
                series.append((name, xs, es))
            bound_rows.append((fn.name, name, rpeak))
        png = os.path.join(DOCS, "accuracy", fn.name + ".png")
        plot(fn.name, series, png)
        details += ["", f"![{fn.name} error against x](accuracy/{fn.name}.png)", ""]
        print(f"{fn.name}: {n} points, peak {peak:.3g} ulp, rms {rms:.3g}"
              + (f"; SciPy peak {ppeak:.3g}" if all_p else ""))

    with open(os.path.join(DOCS, "accuracy.md"), "w") as out:
        out.write("\n".join(md + summary + [""] + details))
    if args.update_bounds:
        update_bounds(bound_rows)


if __name__ == "__main__":
    main()
