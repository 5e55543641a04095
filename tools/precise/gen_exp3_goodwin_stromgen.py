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

goodwin(x) = integral from 0 to infinity of exp(-t^2)/(t + x) dt
  = e^(-x^2) ((pi/2) erfi(x) - Ei(x^2)/2) = S(x) - e^(-x^2) ln x, S entire:
  (0, 2]: S a polynomial in t = x - centre on [0, 1/4] (centre 0) and
    (k/4, (k+1)/4] (centre k/4 + 1/8), k = 1 .. 7; its fit error is stated
    relative to goodwin (S passes through zero near 0.163).
  (2, 16]: x goodwin(x) a polynomial in t = x - centre on (2, 3], (3, 4],
    (4, 6], (6, 8], (8, 12], (12, 16].
  (16, 2^62]: H(u) = x goodwin(x) a polynomial in u = 1/x on [0, 1/16] (H
    has only an asymptotic series at 0, but a polynomial of degree 18 comes
    within 2^-70 of it there).
  x > 2^62: (sqrt(pi)/2)/x, H's next term being below 2^-62 of it; a
    normal number up to the largest double x_n with (sqrt(pi)/2)/x >= 2^-1022,
    rounded into the subnormals above.
  All of degree 18, c0, c1, c2 double-doubles.

stromgen(x) = (15/(4 pi^4)) integral from 0 to x of t^7 e^(2t)/(e^t - 1)^3 dt,
with e^(2t)/(e^t - 1)^3 = sum over k >= 1 of k(k+1)/2 e^(-kt): the scheme of
limit_minus_tail.py with w_k = k(k+1)/2, C = 15/(4 pi^4), p = 5,
c0 = C/5 = 3/(4 pi^4) and the limit C 7! (zeta(6) + zeta(7))/2.
The truths are the accuracy tools' (tools/accuracy/families/exp3_goodwin_stromgen.py).
"""
import os
import sys

import math

from mpmath import mpf, pi, cbrt, euler, exp, factorial, gamma, log, sqrt, zeta

import fitlib
import limit_minus_tail

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.exp3_goodwin_stromgen import exp3_true, goodwin_true, stromgen_true  # noqa: E402

FUNCTIONS = ("exp3_int", "goodwin", "stromgen")
EXP3_DEGREE = 18
EXP3_TINY_END = 2.0 ** -20
EXP3_PIECES = [(0.5 * k, 0.5 * k + 0.5, 0.5 * k + 0.25) for k in range(2, 7)]
EXP3_LIMIT_END = 3.5
SCALE = 15 / (4 * pi ** 4)


def stromgen():
    return limit_minus_tail.Integral("stromgen", stromgen_true, 7, 5, lambda k: mpf(k) * (k + 1) / 2, SCALE,
                                     SCALE * factorial(7) * (zeta(6) + zeta(7)) / 2, SCALE / 5, 6)


def layout_of(degree):
    return f"c0hi, c0lo, c1hi, c1lo, c2hi, c2lo, c3, ..., c{degree}"


def write_table(out, name, what, rows, comments):
    """A table of polynomials, its fit errors printed."""
    for text in comments:
        print(name, text)
    out.comment(what)
    out.table(name, rows, comments)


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
    write_table(out, "kExp3Pieces", f"exp3_int(x)/x: {layout_of(EXP3_DEGREE)}", rows, comments)
    out.constant("kExp3Limit", limit, "Gamma(4/3)")


GOODWIN_DEGREE = 18
GOODWIN_SMALL = [(0.0, 0.25, 0.0)] + [(0.25 * k, 0.25 * k + 0.25, 0.25 * k + 0.125) for k in range(1, 8)]
GOODWIN_MIDDLE = [(2.0, 3.0, 2.5), (3.0, 4.0, 3.5), (4.0, 6.0, 5.0), (6.0, 8.0, 7.0), (8.0, 12.0, 10.0),
                  (12.0, 16.0, 14.0)]
GOODWIN_LIMIT_END = 2.0 ** 62


def goodwin_normal_end():
    """x_n, the largest double with (sqrt(pi)/2)/x a normal number."""
    c = sqrt(pi) / 2
    x = float(c * mpf(2) ** 1022)
    while c / x < mpf(2) ** -1022:
        x = math.nextafter(x, 0)
    while c / math.nextafter(x, math.inf) >= mpf(2) ** -1022:
        x = math.nextafter(x, math.inf)
    return x


def goodwin_regular(x):
    """S(x) = goodwin(x) + e^(-x^2) ln x."""
    x = mpf(x)
    return -euler / 2 if x == 0 else goodwin_true(x) + exp(-x * x) * log(x)


def goodwin_times_x(x):
    return mpf(x) * goodwin_true(x)


def goodwin_at_inverse(u):
    """H(u) = x goodwin(x), x = 1/u."""
    u = mpf(u)
    return sqrt(pi) / 2 if u == 0 else goodwin_true(1 / u) / u


def goodwin_layout():
    out = [(f"S - e^-x^2 ln x ({a:g} .. {b:g}]", a, b) for a, b, _ in GOODWIN_SMALL]
    out[0] = ("S - e^-x^2 ln x (0 .. 0.25]", 5e-324, 0.25)
    out += [(f"x goodwin ({a:g} .. {b:g}]", a, b) for a, b, _ in GOODWIN_MIDDLE]
    x_n = goodwin_normal_end()
    return out + [("H(1/x) (16 .. 2^62]", 16.0, GOODWIN_LIMIT_END),
                  (f"(sqrt(pi)/2)/x (2^62 .. {x_n:.6g}]", GOODWIN_LIMIT_END, x_n),
                  (f"subnormal (sqrt(pi)/2)/x ({x_n:.6g} .. inf]", x_n, math.inf)]


def write_goodwin(out):
    rows, comments = [], []
    for a, b, c in GOODWIN_SMALL:
        # the error of S's fit relative to goodwin itself
        poly = fitlib.interpolant(goodwin_regular, a, b, GOODWIN_DEGREE, c)
        held = fitlib.held(poly, 3)
        error = max(abs(fitlib.evaluate(held, x - mpf(c)) - goodwin_regular(x)) / goodwin_true(x)
                    for x in (mpf(a) + (mpf(b) - mpf(a)) * k / 400 for k in range(1 if a == 0 else 0, 401)))
        rows.append([v for k, co in enumerate(poly) for v in (fitlib.split(co) if k < 3 else [float(co)])])
        comments.append(f"S on [{a:g}, {b:g}] in t = x - {c:g}: error 2^{fitlib.log2(error):.1f} of goodwin")
    for a, b, c in GOODWIN_MIDDLE:
        flat, error = fitlib.fit(goodwin_times_x, a, b, GOODWIN_DEGREE, c, n_dd=3)
        rows.append(flat)
        comments.append(f"x goodwin(x) on [{a:g}, {b:g}] in t = x - {c:g}: relative error 2^{fitlib.log2(error):.1f}")
    flat, error = fitlib.fit(goodwin_at_inverse, 0.0, 1 / 16, GOODWIN_DEGREE, 0.0, n_dd=3)
    rows.append(flat)
    comments.append(f"H on [0, 1/16] in u = 1/x: relative error 2^{fitlib.log2(error):.1f}")
    write_table(out, "kGoodwinPieces", f"goodwin's polynomials: {layout_of(GOODWIN_DEGREE)}", rows, comments)
    hi, lo = fitlib.split(sqrt(pi) / 2)
    out.constant("kGoodwinHalfRootPiHi", hi, "sqrt(pi)/2 as a double-double")
    out.constant("kGoodwinHalfRootPiLo", lo)
    out.constant("kGoodwinNormalEnd", goodwin_normal_end(), "x_n: (sqrt(pi)/2)/x is normal up to it")


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    if name == "exp3_int":
        return exp3_layout()
    return goodwin_layout() if name == "goodwin" else stromgen().ranges()


def main():
    out = fitlib.Writer("exp3_goodwin_stromgen_coefficients.inc", "gen_exp3_goodwin_stromgen.py",
                        "Coefficients of the precise exp3_int, goodwin and stromgen (exp3_goodwin_stromgen.cpp).")
    write_exp3(out)
    write_goodwin(out)
    stromgen().write(out, "Stromgen")
    out.close()


if __name__ == "__main__":
    main()
