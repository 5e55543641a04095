"""Coefficients of the precise exponential, Goodwin-Staton and Stromgren
integrals (src/precise/exp3_goodwin_stromgen.cpp), written to
src/precise/exp3_goodwin_stromgen_coefficients.inc.

stromgen(x) = (15/(4 pi^4)) integral from 0 to x of t^7 e^(2t)/(e^t - 1)^3 dt,
with e^(2t)/(e^t - 1)^3 = sum over k >= 1 of k(k+1)/2 e^(-kt): the scheme of
limit_minus_tail.py with w_k = k(k+1)/2, C = 15/(4 pi^4), p = 5,
c0 = C/5 = 3/(4 pi^4) and the limit C 7! (zeta(6) + zeta(7))/2.
The truths are the accuracy tools' (tools/accuracy/families/exp3_goodwin_stromgen.py).
"""
import os
import sys

from mpmath import mpf, pi, factorial, zeta

import fitlib
import limit_minus_tail

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.exp3_goodwin_stromgen import stromgen_true  # noqa: E402

FUNCTIONS = ("stromgen",)
SCALE = 15 / (4 * pi ** 4)


def stromgen():
    return limit_minus_tail.Integral("stromgen", stromgen_true, 7, 5, lambda k: mpf(k) * (k + 1) / 2, SCALE,
                                     SCALE * factorial(7) * (zeta(6) + zeta(7)) / 2, SCALE / 5, 6)


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    return stromgen().ranges()


def main():
    out = fitlib.Writer("exp3_goodwin_stromgen_coefficients.inc", "gen_exp3_goodwin_stromgen.py",
                        "Coefficients of the precise exp3_int, goodwin and stromgen (exp3_goodwin_stromgen.cpp).")
    stromgen().write(out, "Stromgen")
    out.close()


if __name__ == "__main__":
    main()
