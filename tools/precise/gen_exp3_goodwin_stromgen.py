"""Coefficients of the precise exponential, Goodwin-Staton and Stromgren
integrals (src/precise/exp3_goodwin_stromgen.cpp), written to
src/precise/exp3_goodwin_stromgen_coefficients.inc.

exp3_int(x) = integral from 0 to x of exp(-t^3) dt = x G(x^3) with G entire:
  x < 2^-20: x (x^3/4 is below 2^-62).
  x <= 1: x G(s), G a polynomial of degree 18 in s = x^3 on [0, 1].
  (1, 3.5]: x g(x), g = exp3_int/x a polynomial of degree 18 in t = x - centre
    on the pieces (k/2, (k+1)/2], k = 2 .. 6, centre k/2 + 1/4.
  x > 3.5: Gamma(4/3), the tail Gamma(1/3, x^3)/3 being below 2^-66 of it.
  Each fit with c0, c1, c2 double-doubles.

stromgen(x) = (15/(4 pi^4)) integral from 0 to x of t^7 e^(2t)/(e^t - 1)^3 dt,
with e^(2t)/(e^t - 1)^3 = sum over k >= 1 of k(k+1)/2 e^(-kt): the scheme of
limit_minus_tail.py with w_k = k(k+1)/2, C = 15/(4 pi^4), p = 5,
c0 = C/5 = 3/(4 pi^4) and the limit C 7! (zeta(6) + zeta(7))/2.
The truths are the accuracy tools' (tools/accuracy/families/exp3_goodwin_stromgen.py).
"""
import os
import sys

import math

from mpmath import mpf, pi, cbrt, factorial, gamma, zeta

import fitlib
import limit_minus_tail

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.exp3_goodwin_stromgen import exp3_true, stromgen_true  # noqa: E402

FUNCTIONS = ("exp3_int", "stromgen")
EXP3_DEGREE = 18
EXP3_TINY_END = 2.0 ** -20
EXP3_PIECES = [(0.5 * k, 0.5 * k + 0.5, 0.5 * k + 0.25) for k in range(2, 7)]
EXP3_LIMIT_END = 3.5
SCALE = 15 / (4 * pi ** 4)


def stromgen():
    return limit_minus_tail.Integral("stromgen", stromgen_true, 7, 5, lambda k: mpf(k) * (k + 1) / 2, SCALE,
                                     SCALE * factorial(7) * (zeta(6) + zeta(7)) / 2, SCALE / 5, 6)


def exp3_over_x(x):
    return mpf(1) if mpf(x) == 0 else exp3_true(x) / mpf(x)


def exp3_layout():
    out = [("leading term", 0.0, EXP3_TINY_END), ("series in x^3 (2^-20 .. 1]", EXP3_TINY_END, 1.0)]
    out += [(f"poly ({a:g} .. {b:g}]", a, b) for a, b, _ in EXP3_PIECES]
    return out + [(f"limit ({EXP3_LIMIT_END:g} .. inf]", EXP3_LIMIT_END, math.inf)]


def write_exp3(out):
    limit = gamma(mpf(4) / 3)
    assert limit - exp3_true(EXP3_LIMIT_END) < limit_minus_tail.TOLERANCE * limit
    rows, comments = [], []
    flat, error = fitlib.fit(lambda s: exp3_over_x(cbrt(mpf(s))), 0.0, 1.0, EXP3_DEGREE, 0.0, n_dd=3)
    rows.append(flat)
    comments.append(f"G on [0, 1] in s = x^3: relative error 2^{fitlib.log2(error):.1f}")
    for a, b, c in EXP3_PIECES:
        flat, error = fitlib.fit(exp3_over_x, a, b, EXP3_DEGREE, c, n_dd=3)
        rows.append(flat)
        comments.append(f"g on [{a:g}, {b:g}] in t = x - {c:g}: relative error 2^{fitlib.log2(error):.1f}")
    for text in comments:
        print("exp3_int", text)
    out.comment(f"exp3_int(x)/x: c0hi, c0lo, c1hi, c1lo, c2hi, c2lo, c3, ..., c{EXP3_DEGREE}")
    out.table("kExp3Pieces", rows, comments)
    out.constant("kExp3Limit", limit, "Gamma(4/3)")


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    return exp3_layout() if name == "exp3_int" else stromgen().ranges()


def main():
    out = fitlib.Writer("exp3_goodwin_stromgen_coefficients.inc", "gen_exp3_goodwin_stromgen.py",
                        "Coefficients of the precise exp3_int, goodwin and stromgen (exp3_goodwin_stromgen.cpp).")
    write_exp3(out)
    stromgen().write(out, "Stromgen")
    out.close()


if __name__ == "__main__":
    main()
