#!/usr/bin/env python3
"""Writes the fuzz target's seed inputs, tests/fuzz/seeds/NAME: for every
function, each threshold of its algorithm (from the accuracy models in
tools/accuracy/families, which read the ends of the pieces from the built
morvax7_describe) with the two doubles on each side, of both signs, as 8-byte
little-endian doubles; plus the exceptional doubles (NaN, infinities, zeros,
extremes).

    python3 tools/fuzz/make_seeds.py
"""
import math
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "accuracy"))
import accuracy  # noqa: E402
from generate import all_functions  # noqa: E402

EXCEPTIONAL = [0.0, -0.0, math.inf, -math.inf, math.nan, 5e-324, 2.2250738585072014e-308,
           1.7976931348623157e308]


def main():
    out_dir = os.path.join(ROOT, "tests", "fuzz", "seeds")
    os.makedirs(out_dir, exist_ok=True)
    for fn in all_functions():
        xs = []
        for t in fn.thresholds:
            for x in accuracy.neighbours(t):
                xs += [x, -x]
        with open(os.path.join(out_dir, fn.name), "wb") as f:
            f.write(b"".join(struct.pack("<d", x) for x in xs))
    with open(os.path.join(out_dir, "exceptional_arguments"), "wb") as f:
        f.write(b"".join(struct.pack("<d", x) for x in EXCEPTIONAL + [-x for x in EXCEPTIONAL]))


if __name__ == "__main__":
    main()
