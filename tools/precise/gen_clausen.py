"""Coefficients of the precise inverse tangent integral
(src/precise/clausen.cpp), written to src/precise/clausen_coefficients.inc.

arctan_int(x) = Ti2(x) = integral from 0 to x of arctan(u)/u du, odd; for
t = |x|:
  t < 2^-30: t (t^3/9 is below 2^-60 of it).
  t <= 1: t g(t), g = Ti2/t a polynomial of degree 18 in t - centre on
    [0, 1/2] (centre 0), (1/2, 3/4] (centre 5/8), (3/4, 1] (centre 7/8).
  t > 1: (pi/2) ln t + Ti2(1/t), the same polynomials at 1/t; above 2^62,
    Ti2(1/t) < 1/t is below 2^-62 of the logarithm and is left out.
  c0, c1, c2 double-doubles.
The truth is the accuracy tools' (tools/accuracy/families/clausen.py).
"""
import math
import os
import sys

from mpmath import mpf, pi

import fitlib

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.clausen import arctan_int_true  # noqa: E402

FUNCTIONS = ("arctan_int",)
DEGREE = 18
PIECES = [(0.0, 0.5, 0.0), (0.5, 0.75, 0.625), (0.75, 1.0, 0.875)]
TINY_END = 2.0 ** -30
LOG_END = 2.0 ** 62


def ti2_over_t(t):
    return mpf(1) if mpf(t) == 0 else arctan_int_true(t) / mpf(t)


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search (by |x|)."""
    return [("leading term", 0.0, TINY_END), ("t g(t) (2^-30 .. 0.5]", TINY_END, 0.5),
            ("t g(t) (0.5 .. 0.75]", 0.5, 0.75), ("t g(t) (0.75 .. 1]", 0.75, 1.0),
            ("log + g(1/t) (1 .. 4/3]", 1.0, 4 / 3), ("log + g(1/t) (4/3 .. 2)", 4 / 3, 2.0),
            ("log + g(1/t) [2 .. 2^62)", 2.0, LOG_END), ("logarithm [2^62 .. inf]", LOG_END, math.inf)]


def main():
    out = fitlib.Writer("clausen_coefficients.inc", "gen_clausen.py",
                        "Coefficients of the precise arctan_int (clausen.cpp).")
    rows, comments = [], []
    for a, b, c in PIECES:
        flat, error = fitlib.fit(ti2_over_t, a, b, DEGREE, c, n_dd=3)
        rows.append(flat)
        comments.append(f"Ti2(t)/t on [{a:g}, {b:g}] in t - {c:g}: relative error 2^{fitlib.log2(error):.1f}")
        print("arctan_int", comments[-1])
    out.comment(f"c0hi, c0lo, c1hi, c1lo, c2hi, c2lo, c3, ..., c{DEGREE}")
    out.table("kArctanIntPieces", rows, comments)
    hi, lo = fitlib.split(pi / 2)
    out.constant("kHalfPiHi", hi, "pi/2 as a double-double")
    out.constant("kHalfPiLo", lo)
    out.close()


if __name__ == "__main__":
    main()
