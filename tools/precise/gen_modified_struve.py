"""Coefficients of the precise modified Struve functions L0, L1 and the
differences I0 - L0, I1 - L1 (src/precise/modified_struve.cpp), written to
src/precise/modified_struve_coefficients.inc.

L0 and L1: the forms of growing.py, with
  L0(v) = sum_k (v/2)^(2k+1) / Gamma(k + 3/2)^2            (m = 1),
  L1(v) = sum_k (v/2)^(2k+2) / (Gamma(k + 3/2) Gamma(k + 5/2))   (m = 2).
I0 - L0 and I1 - L1 (written D0 and D1), for x >= 0:
  x <= 16   D0 and D1/x in twelve pieces of x, each a polynomial in
            t = x - centre (exact), c0 .. c2 double-doubles;
  x > 16    x D0 and D1 as polynomials in s = 1/x^2, on (16, 32] and
            beyond 32 (there D tends to its limit, 2/(pi x) and 2/pi, as
            fast as s), c0 a double-double.
The truth is the accuracy tools' (tools/accuracy/families/modified_struve.py).
"""
import math
import os
import sys

from mpmath import mp, mpf, gamma, sqrt, pi

import fitlib
import growing

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.modified_struve import _struve_l_true, _i_minus_l_true  # noqa: E402

mp.dps = 60
MID_DEGREES = [16, 16, 18, 18, 18, 18]
FAR_DEGREES = [18, 13, 10]
DIFFERENCE_PIECES = [(0.0, 0.25), (0.25, 0.5), (0.5, 1.0), (1.0, 2.0), (2.0, 3.0), (3.0, 4.0), (4.0, 6.0),
                     (6.0, 8.0), (8.0, 10.0), (10.0, 12.0), (12.0, 14.0), (14.0, 16.0)]
DIFFERENCE_DEGREE = 14
# s = 1/x^2 on (16, 32] and (32, inf): degrees for D0 and D1.
ASYMPTOTIC_DEGREES = {0: [20, 12], 1: [18, 12]}


def l0_coefficient(k):
    return mpf(1) / 2 ** (2 * k + 1) / gamma(k + mpf(3) / 2) ** 2


def l1_coefficient(k):
    return mpf(1) / 2 ** (2 * k + 2) / (gamma(k + mpf(3) / 2) * gamma(k + mpf(5) / 2))


def write_difference(out, n):
    true = _i_minus_l_true(n)
    name = f"I{n} - L{n}"
    prefix = f"D{n}"

    def f(x):
        with mp.workdps(60):
            if n == 1:
                return mpf(1) / 2 if x == 0 else true(x) / x
            return true(x)
    rows, comments, centres = [], [], []
    for a, b in DIFFERENCE_PIECES:
        c = 0.0 if a == 0 else (a + b) / 2
        row, err = fitlib.fit(f, a, b, DIFFERENCE_DEGREE, c, n_dd=3)
        rows.append(row)
        centres.append(c)
        comments.append(f"({a:g}, {b:g}], t = x - {c:g}: relative error 2^{fitlib.log2(err):.1f}")
        print(f"{name} on ({a:g}, {b:g}]: 2^{fitlib.log2(err):.1f}", flush=True)
    if n == 0:
        out.integer("kDifferenceTerms", DIFFERENCE_DEGREE + 1)
    out.comment(f"{name}{'' if n == 0 else ' divided by x'} on 0 <= x <= 16, by piece, "
                f"degree {DIFFERENCE_DEGREE}; c0 .. c2 double-doubles")
    out.array(f"k{prefix}Centre", centres)
    out.table(f"k{prefix}", rows, comments)

    def g(s):
        x = 1 / sqrt(s)
        with mp.workdps(60):
            return true(x) * (x if n == 0 else 1)
    rows, comments, centres, terms = [], [], [], []
    pieces = [(mpf(1) / 1024, mpf(1) / 256), (mpf(10) ** -40, mpf(1) / 1024)]
    for (a, b), degree in zip(pieces, ASYMPTOTIC_DEGREES[n]):
        c = float((a + b) / 2) if a > mpf(10) ** -30 else 0.0
        row, err = fitlib.fit(g, a, b, degree, c, n_dd=1)
        rows.append(row)
        centres.append(c)
        terms.append(degree + 1)
        comments.append(f"s in ({float(a):g}, {float(b):g}], t = s - {c!r}, degree {degree}: "
                        f"relative error 2^{fitlib.log2(err):.1f}")
        print(f"{name} asymptotic s <= {float(b):g}: 2^{fitlib.log2(err):.1f}", flush=True)
    out.comment(f"{'x (I0 - L0)' if n == 0 else 'I1 - L1'} on x > 16 in s = 1/x^2, by piece; "
                f"c0 a double-double")
    out.array(f"k{prefix}AsymptoticCentre", centres)
    growing.int_array(out, f"k{prefix}AsymptoticTerms", terms)
    out.table(f"k{prefix}Asymptotic", growing.pad(rows), comments)


# The last v whose L0 and L1 are finite doubles (growing.overflow_end; main
# checks them).
L0_OVERFLOW = 713.9869085439682
L1_OVERFLOW = 713.9876098185422
LIMIT_START = 2.0 ** 60

FUNCTIONS = ("i0ml0", "i1ml1", "struve_l0", "struve_l1")


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search (x >= 0: L0
    and L1 at -x are the same bits, sign changed or not)."""
    if name.startswith("struve"):
        return growing.layout(L0_OVERFLOW if name == "struve_l0" else L1_OVERFLOW)
    ranges = [(f"poly [{a:g} .. {b:g}]" if a == 0 else f"poly ({a:g} .. {b:g}]", a, b)
              for a, b in DIFFERENCE_PIECES]
    ranges += [("asymptotic (16 .. 32]", 16.0, 32.0)]
    if name == "i0ml0":
        ranges += [("asymptotic (32 .. 2^60]", 32.0, LIMIT_START), ("limit (2^60 .. inf]", LIMIT_START, math.inf)]
    else:
        ranges += [("asymptotic (32 .. inf]", 32.0, math.inf)]
    return ranges


def main():
    out = fitlib.Writer("modified_struve_coefficients.inc", "gen_modified_struve.py",
                        "Data of the precise L0, L1, I0 - L0 and I1 - L1 (modified_struve.cpp).")
    growing.write(out, "L0", "L0", _struve_l_true(0), 1, l0_coefficient, MID_DEGREES, FAR_DEGREES, L0_OVERFLOW)
    growing.write(out, "L1", "L1", _struve_l_true(1), 2, l1_coefficient, MID_DEGREES, FAR_DEGREES, L1_OVERFLOW)
    write_difference(out, 0)
    write_difference(out, 1)
    hi, lo = fitlib.split(2 / pi)
    out.constant("kTwoOverPiHi", hi, "2/pi as a double-double")
    out.constant("kTwoOverPiLo", lo)
    out.close()


if __name__ == "__main__":
    main()
