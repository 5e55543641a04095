"""Coefficients of the precise Debye functions D1 .. D4 (src/precise/debye.cpp),
written to src/precise/debye_coefficients.inc.

D_n(x) = (n/x^n) * integral_0^x t^n/(e^t - 1) dt.
  0 <= x <= 4: eight pieces of width 1/2, [0, 1/2] and (i/2, (i+1)/2], each a
    polynomial of degree 10 in t = x - centre (centre i/2 + 1/4), the
    Chebyshev interpolant of D_n, c0 and c1 double-doubles.
  x > 4: D_n = (n/x^n) (n! zeta(n+1) - sum_k e^-kx P_n(x, k)),
    P_n(x, k) = sum_i n!/(n-i)! x^(n-i) / k^(i+1); the sum is cut after
    as many terms as keep its truncation below 2^-66 of the result: M terms
    on (4, 8] and on (8, x1], one term on (x1, x2], none above x2: there
    n n! zeta(n+1)/x^n, with x scaled by a power of two (so that x^n and
    the quotient stay normal numbers), rounded up to x3, the largest double
    with a normal result, and rounded into the subnormals above, up to x4,
    the largest double with a result of at least half the least subnormal;
    0 above.
The truth is the accuracy tools' (tools/accuracy/families/debye.py).
"""
import math
import os
import sys

from mpmath import mp, mpf, exp, factorial, zeta

import fitlib

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.debye import debye_true  # noqa: E402

mp.dps = 60
DEGREE = 10
PIECES = [(0.5 * i, 0.5 * i + 0.5, 0.5 * i + 0.25) for i in range(8)]
SPLIT = 8.0          # between the two series ranges
TOLERANCE = mpf(2) ** -66
MAX_TERMS = 16


def tail_coefficients(n, k):
    """P_n(x, k) in powers of x, from x^n down: n!/(n-i)! / k^(i+1)."""
    return [factorial(n) / factorial(n - i) / mpf(k) ** (i + 1) for i in range(n + 1)]


def p(n, x, k):
    return sum(c * mpf(x) ** (n - i) for i, c in enumerate(tail_coefficients(n, k)))


def numerator(n, x):
    """n! zeta(n+1) - sum_k e^-kx P_n(x, k) = x^n D_n(x) / n."""
    return debye_true(n)(x) * mpf(x) ** n / n


def terms_needed(n, x):
    """The least M with the terms beyond the M-th below TOLERANCE of the result at x."""
    for m in range(1, MAX_TERMS):
        rest = sum(exp(-k * mpf(x)) * p(n, x, k) for k in range(m + 1, m + 40))
        if rest < TOLERANCE * numerator(n, x):
            return m
    raise ValueError("too many terms")


def first_below(n, terms):
    """The least multiple of 1/2 above which the terms from terms+1 on are
    below TOLERANCE of the result."""
    x = 8.0
    while terms_needed(n, x) > terms:
        x += 0.5
    return x


def limit_ends(n):
    """x3 and x4 of D_n (for D1, x4 is the largest double)."""
    c = n * factorial(n) * zeta(n + 1)
    x3 = float((c * mpf(2) ** 1022) ** (mpf(1) / n))
    while c / mpf(x3) ** n < mpf(2) ** -1022:
        x3 = math.nextafter(x3, 0)
    while c / mpf(math.nextafter(x3, math.inf)) ** n >= mpf(2) ** -1022:
        x3 = math.nextafter(x3, math.inf)
    x4 = float((n * factorial(n) * zeta(n + 1) * mpf(2) ** 1075) ** (mpf(1) / n))
    while n * factorial(n) * zeta(n + 1) / mpf(x4) ** n <= mpf(2) ** -1075:
        x4 = math.nextafter(x4, 0)
    return x3, min(x4, 1.7976931348623157e308)


def _layout(n):
    """The ranges of D_n: (name, lower end, upper end), the upper end
    included; the series' terms on the two series ranges, x1 and x2."""
    x1 = first_below(n, 1)
    x2 = x1
    while exp(-mpf(x2)) * p(n, x2, 1) >= TOLERANCE * numerator(n, x2):
        x2 += 0.5
    ranges = [("poly [0 .. 0.5]", 0.0, 0.5)] + [(f"poly ({a:g} .. {b:g}]", a, b) for a, b, _ in PIECES[1:]]
    ranges += [(f"series (4 .. {SPLIT:g}]", 4.0, SPLIT), (f"series ({SPLIT:g} .. {x1:g}]", SPLIT, x1),
               (f"one term ({x1:g} .. {x2:g}]", x1, x2)]
    x3, x4 = limit_ends(n)
    ranges += [(f"limit ({x2:g} .. {x3:.6g}]", x2, x3), (f"subnormal limit ({x3:.6g} .. {x4:.6g}]", x3, x4)]
    if x4 < 1.7976931348623157e308:
        ranges += [(f"zero ({x4:.6g} .. inf]", x4, math.inf)]
    return ranges, terms_needed(n, 4.0), terms_needed(n, SPLIT), x1, x2


FUNCTIONS = ("debye1", "debye2", "debye3", "debye4")


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    return _layout(FUNCTIONS.index(name) + 1)[0]


def main():
    out = fitlib.Writer("debye_coefficients.inc", "gen_debye.py",
                        "Coefficients of the precise Debye functions (debye.cpp), row n-1 for D_n.")
    rows, comments, ends, terms, zetas, limits = [], [], [], [], [], []
    for n in (1, 2, 3, 4):
        f = debye_true(n)
        for a, b, c in PIECES:
            flat, error = fitlib.fit(f, a, b, DEGREE, c)
            rows.append(flat)
            comments.append(f"D{n} on [{a:g}, {b:g}] in t = x - {c:g}: relative error 2^{fitlib.log2(error):.1f}")
        _, m_low, m_high, x1, x2 = _layout(n)
        ends += [SPLIT, x1, x2, *limit_ends(n)]
        terms += [m_low, m_high]
        zetas += list(fitlib.split(factorial(n) * zeta(n + 1)))
        limits += list(fitlib.split(n * factorial(n) * zeta(n + 1)))
    out.integer("kDebyeDegree", DEGREE)
    out.array("kDebyeCentre", [c for _, _, c in PIECES], "The pieces' centres, t = x - centre")
    out.comment("D_n on the pieces: c0hi, c0lo, c1hi, c1lo, c2, ..., c10 in t, row 8(n-1) + piece")
    out.table("kDebyePieces", rows, comments)
    out.array("kDebyeEnds", ends, "Per n: the ends of the first series range, the second, the one-term range, "
              "the limit (a normal result) and the subnormal limit")
    out.comment("Per n: the terms of the series on (4, 8] and on (8, x1] (truncation below 2^-66)")
    out.lines.append("constexpr int kDebyeTerms[8] = {%s};" % ", ".join(map(str, terms)))
    out.array("kDebyeZeta", zetas, "Per n: n! zeta(n+1) as a double-double")
    out.array("kDebyeLimit", limits, "Per n: n n! zeta(n+1), the limit of x^n D_n(x), as a double-double")
    tail, most = [], max(terms)
    for n in (1, 2, 3, 4):
        for k in range(most + 1):
            cs = tail_coefficients(n, k) if k else [mpf(0)] * (n + 1)
            tail += [float(c) for c in cs] + [0.0] * (4 - n)
    out.integer("kDebyeMostTerms", most)
    out.comment(f"P_n(x, k) = sum_i n!/(n-i)! x^(n-i) / k^(i+1) for k = 0 (unused) .. {most}:")
    out.comment(f"five coefficients per k from x^n down (zeros after the n+1-th), {most + 1} k per n")
    out.array("kDebyeTail", tail)
    out.close()
    print(open(out.path).read())


if __name__ == "__main__":
    main()
