#!/usr/bin/env python3
"""Checks that the accuracy tools decide which piece an argument falls in as
the library does: accuracy.Method.piece_of (which the families' ranges use,
fast, in Python) against morvax7_describe --pieces (the method's own tests),
at every bound and rejection limit of every method that tests x itself (not
a reduced argument), at the doubles two either side, of both signs, and at
the exceptional doubles.

    python3 tools/accuracy/check_pieces.py build/morvax7_describe
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accuracy  # noqa: E402


def arguments(d):
    ats = [p["bound"]["at"] for p in d["pieces"]] + [r["when"]["at"] for r in d["rejections"]]
    xs = [0.0, 5e-324, accuracy.DBL_MAX]
    for at in ats:
        x = float(at)
        if math.isfinite(x):
            below = math.nextafter(math.nextafter(x, -math.inf), -math.inf)
            for _ in range(5):
                xs.append(below)
                below = math.nextafter(below, math.inf)
    return xs + [-x for x in xs]


def main():
    program = sys.argv[1]
    os.environ["MORVAX7_DESCRIBE"] = program
    differ, checked = [], 0
    for name, d in accuracy.descriptions(program).items():
        method = accuracy.Method(name)
        if method.reduced:
            continue
        xs = arguments(d)
        for x, theirs in zip(xs, accuracy.pieces_at(name, xs, program)):
            ours = method.piece_of(x)
            if ours != (None if theirs in ("rejected", "beyond") else theirs):
                differ.append(f"{name} at {x!r}: {ours} here, {theirs} in the library")
        checked += len(xs)
    if differ:
        print("accuracy.Method decides otherwise than the library:\n  " + "\n  ".join(differ))
        return 1
    print(f"{checked} arguments: accuracy.Method takes the library's piece at each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
