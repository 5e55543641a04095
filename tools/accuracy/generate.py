#!/usr/bin/env python3
"""Generates the high-precision accuracy data, tests/data/NAME.csv, one file
per function: each argument (a double; the spread of accuracy.sample and the
worst points found by search.py, tests/data/worst.csv) with the function's
true value to 25 significant digits, the range of the algorithm it falls in and, in ranges
where the function oscillates through zero, the envelope that errors are
scaled to.

Before writing, it checks each function's method: the true values must
reproduce every reference-table entry of the built library to 1e-15
relative, and agree with a second, independent method to 30 digits on a
sample. Needs mpmath (Debian: python3-mpmath) and a shared build:

    cmake -S . -B build-shared -DBUILD_SHARED_LIBS=ON -DMORVAX7_BUILD_TESTS=OFF
    cmake --build build-shared -j
    python3 tools/accuracy/generate.py [NAME ...]
"""
import argparse
import importlib
import math
import os
import pkgutil
import sys

import mpmath

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accuracy  # noqa: E402

mpmath.mp.dps = accuracy.DIGITS


def all_functions():
    """Every family's functions, their ranges read from the library's
    description (accuracy.describe_program says where it is looked for)."""
    pkg = os.path.join(os.path.dirname(os.path.abspath(__file__)), "families")
    for info in sorted(pkgutil.iter_modules([pkg]), key=lambda i: i.name):
        module = importlib.import_module("families." + info.name)
        yield from module.functions()


def check_method(lib, fn, xs):
    worst = 0.0
    for x, fx in lib.table(fn.name):
        rel = abs(fn.true(x) - fx) / abs(fx)
        worst = max(worst, float(rel))
        if rel > 1e-15:
            raise SystemExit(f"{fn.name}: true value at table entry x = {x!r} is off by {float(rel):.2e}")
    step = max(1, len(xs) // 12)
    agree = 0.0
    for x in xs[::step]:
        a, b = fn.true(x), fn.second(x)
        diff = abs(a - b) / max(abs(a), mpmath.mpf(10) ** -300)
        agree = max(agree, float(diff))
        if diff > mpmath.mpf(10) ** -30:
            raise SystemExit(f"{fn.name}: the two methods differ by {float(diff):.2e} at x = {x!r}")
    return worst, agree


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("names", nargs="*", help="functions to generate (default: all)")
    parser.add_argument("--lib", help="path to the shared library")
    args = parser.parse_args()
    lib = accuracy.Library(args.lib)
    worst = accuracy.read_worst()
    for fn in all_functions():
        if args.names and fn.name not in args.names:
            continue
        xs = sorted(set(accuracy.sample(fn)) | {w.x for w in worst if w.function == fn.name})
        table_error, agreement = check_method(lib, fn, xs)
        rows = []
        for x in xs:
            r = fn.range_of(x)
            v = fn.true(x)
            rows.append((x, v, r.name, None if r.envelope is None else r.envelope(mpmath.mpf(x))))
        if fn.at_infinity is not None:
            rows.append((math.inf, mpmath.mpf(fn.at_infinity), "+inf", None))
        path = accuracy.write_csv(fn, rows)
        print(f"{fn.name}: {len(rows)} points, table within {table_error:.1e}, "
              f"second method within {agreement:.1e} -> {os.path.relpath(path, accuracy.ROOT)}")


if __name__ == "__main__":
    main()
