"""Coefficients of the precise Lobachevsky function and inverse tangent
integral (src/precise/clausen.cpp), written to
src/precise/clausen_coefficients.inc.

lobachevsky(x) = L(x) = -(integral from 0 to x of ln|cos u| du), on the
reduced argument y in [0, pi/2]:
  y <= pi/4: y^3 S1(y^2), S1 a polynomial of degree 18 in s = y^2.
  y > pi/4: (pi/2) ln 2 - g(r), r = pi/2 - y, g(r) = integral from 0 to r of
    -ln sin v dv = r (S2(r^2) - ln r), S2 a polynomial of degree 12 in r^2
    (S2(0) = 1); its error relative to L is at most 12.6 times the stated.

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

from mpmath import mp, mpf, pi, log, sqrt

import fitlib

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.clausen import arctan_int_true, lobachevsky_true  # noqa: E402

FUNCTIONS = ("arctan_int", "lobachevsky")
DEGREE = 18
PIECES = [(0.0, 0.5, 0.0), (0.5, 0.75, 0.625), (0.75, 1.0, 0.875)]
TINY_END = 2.0 ** -30
LOG_END = 2.0 ** 62


def ti2_over_t(t):
    return mpf(1) if mpf(t) == 0 else arctan_int_true(t) / mpf(t)


LOB_NEAR_ZERO_DEGREE = 18
LOB_NEAR_HALF_PI_DEGREE = 12
LOB_ZERO_END = 2.0 ** -359
LOB_TINY_END = 2.0 ** -30
LOB_REDUCED_END = 2.0 ** 62
QUARTER_PI_SQUARED = (pi / 4) ** 2


def lobachevsky_near_zero(s):
    """S1(s) = L(y)/y^3, s = y^2."""
    s = mpf(s)
    if s == 0:
        return mpf(1) / 6
    y = sqrt(s)
    return lobachevsky_true(y) / y ** 3


def lobachevsky_near_half_pi(s):
    """S2(s) = (g(r) + r ln r)/r, s = r^2, g(r) = (pi/2) ln 2 - L(pi/2 - r)."""
    s = mpf(s)
    if s == 0:
        return mpf(1)
    r = sqrt(s)
    with mp.workdps(mp.dps + 30):
        g = pi / 2 * log(2) - lobachevsky_true(pi / 2 - r)
        return +((g + r * log(r)) / r)


def lobachevsky_layout():
    return [("zero", 0.0, LOB_ZERO_END), ("y^3/6", LOB_ZERO_END, LOB_TINY_END),
            ("y^3 S1(y^2) (2^-30 .. pi/4]", LOB_TINY_END, float(pi / 4)),
            ("(pi/2) ln 2 - g(pi/2 - y) (pi/4 .. pi/2]", float(pi / 4), float(pi / 2)),
            ("reduced (pi/2 .. 100]", float(pi / 2), 100.0),
            ("reduced (100 .. 2^62]", 100.0, LOB_REDUCED_END),
            # searched up to 1e60, where the truth (130 digits) still reduces x
            ("x ln 2 (2^62 .. 1e60]", LOB_REDUCED_END, 1e60)]


def write_lobachevsky(out):
    flat, error = fitlib.fit(lobachevsky_near_zero, 0.0, QUARTER_PI_SQUARED, LOB_NEAR_ZERO_DEGREE, 0.0, n_dd=3)
    out.array("kLobachevskyNearZero", flat,
              f"S1(s) = L(y)/y^3 on [0, (pi/4)^2] in s = y^2: relative error 2^{fitlib.log2(error):.1f}")
    print("lobachevsky S1", fitlib.log2(error))
    flat, error = fitlib.fit(lobachevsky_near_half_pi, 0.0, QUARTER_PI_SQUARED, LOB_NEAR_HALF_PI_DEGREE, 0.0,
                             n_dd=3)
    out.array("kLobachevskyNearHalfPi", flat,
              f"S2(s) = (g(r) + r ln r)/r on [0, (pi/4)^2] in s = r^2: relative error 2^{fitlib.log2(error):.1f}")
    print("lobachevsky S2", fitlib.log2(error))
    for name, value in (("kHalfPi", pi / 2), ("kHalfPiLn2", pi / 2 * log(2)), ("kPiLn2", pi * log(2)),
                        ("kLn2", log(2)), ("kSixth", mpf(1) / 6)):
        hi, lo = fitlib.split(value)
        out.constant(name + "Hi", hi, f"{name[1:]} as a double-double")
        out.constant(name + "Lo", lo)
    # pi in three parts, each the double nearest to what the others leave
    p1 = float(pi)
    p2 = float(pi - p1)
    p3 = float(pi - p1 - p2)
    out.constant("kPi1", p1, "pi = kPi1 + kPi2 + kPi3 to 2^-160")
    out.constant("kPi2", p2)
    out.constant("kPi3", p3)
    out.constant("kInvPi", 1 / pi, "1/pi rounded")


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search (by |x|)."""
    if name == "lobachevsky":
        return lobachevsky_layout()
    return [("leading term", 0.0, TINY_END), ("t g(t) (2^-30 .. 0.5]", TINY_END, 0.5),
            ("t g(t) (0.5 .. 0.75]", 0.5, 0.75), ("t g(t) (0.75 .. 1]", 0.75, 1.0),
            ("log + g(1/t) (1 .. 4/3]", 1.0, 4 / 3), ("log + g(1/t) (4/3 .. 2)", 4 / 3, 2.0),
            ("log + g(1/t) [2 .. 2^62)", 2.0, LOG_END), ("logarithm [2^62 .. inf]", LOG_END, math.inf)]


def main():
    out = fitlib.Writer("clausen_coefficients.inc", "gen_clausen.py",
                        "Coefficients of the precise lobachevsky and arctan_int (clausen.cpp).")
    rows, comments = [], []
    for a, b, c in PIECES:
        flat, error = fitlib.fit(ti2_over_t, a, b, DEGREE, c, n_dd=3)
        rows.append(flat)
        comments.append(f"Ti2(t)/t on [{a:g}, {b:g}] in t - {c:g}: relative error 2^{fitlib.log2(error):.1f}")
        print("arctan_int", comments[-1])
    out.comment(f"c0hi, c0lo, c1hi, c1lo, c2hi, c2lo, c3, ..., c{DEGREE}")
    out.table("kArctanIntPieces", rows, comments)
    write_lobachevsky(out)
    out.close()


if __name__ == "__main__":
    main()
