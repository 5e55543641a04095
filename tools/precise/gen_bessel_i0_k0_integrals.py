"""Coefficients of the precise integrals of I0 and K0 from 0 to x
(src/precise/bessel_i0_k0_integrals.cpp), written to
src/precise/bessel_i0_k0_integrals_coefficients.inc.

Integral of I0: the forms of growing.py, with
  int_0^v I0 = v sum_k w^k / (4^k (k!)^2 (2k+1)), w = v^2   (m = 1).
Integral of K0, for x >= 0:
  x < 2^-30    x (1 - gamma + ln 2 - ln x), rounded once;
  x <= 1/2     x (A(w) - B(w) ln x), w = x^2, with
               B = sum_k w^k / (4^k (k!)^2 (2k+1)) (the series of the
               integral of I0) and A = sum_k B_k w^k (H_k - gamma + ln 2 +
               1/(2k+1)), H_k the harmonic numbers: both of positive terms,
               c0 .. c2 double-doubles, cut after as many terms as A needs
               (B's terms fall faster);
  1/2 < x <= 2 the integral itself in three pieces, each a polynomial in
               t = x - centre, c0 .. c2 double-doubles (no logarithm: the
               one at 0 is 1/2 away or more);
  2 < x <= 40  pi/2 - e^-x / sqrt(x) T, T = e^x sqrt(x) (integral of K0 from
               x to infinity), in t = 1/x - centre on (2, 4], (4, 8] and
               (8, 40], c0 a double-double;
  x > 40       pi/2 rounded (the tail is below 2^-62 of it).
The truth is the accuracy tools' (tools/accuracy/families/bessel_i0_k0_integrals.py).
"""
import functools
import math
import os
import sys

from mpmath import mp, mpf, exp, sqrt, pi, euler, log, factorial

import fitlib
import growing

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.bessel_i0_k0_integrals import _i0_int_series, _k0_int_series  # noqa: E402

mp.dps = 60
MID_DEGREES = [16, 16, 18, 18, 18, 18]
FAR_DEGREES = [18, 13, 10]
# The last v whose integral of I0 is a finite double (growing.overflow_end;
# main checks it).
I0_OVERFLOW = 713.9862062816657
K0_SERIES_END = 0.5
K0_PIECES = [(0.5, 1.0, 22), (1.0, 1.5, 16), (1.5, 2.0, 14)]  # (lo, hi, degree) of x
K0_TAIL = [(2.0, 4.0, 16), (4.0, 8.0, 16), (8.0, 40.0, 16)]  # (lo, hi, degree) of x
K0_LIMIT = 40.0

FUNCTIONS = ("bessel_i0_int", "bessel_k0_int")


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search (x >= 0: the
    integral of I0 at -x is the same bits, sign changed)."""
    if name == "bessel_i0_int":
        return growing.layout(I0_OVERFLOW)
    return [("tiny [0 .. 2^-30)", 0.0, math.nextafter(2.0 ** -30, 0)),
            ("series [2^-30 .. 0.5]", 2.0 ** -30, K0_SERIES_END),
            ("poly (0.5 .. 1]", 0.5, 1.0), ("poly (1 .. 1.5]", 1.0, 1.5), ("poly (1.5 .. 2]", 1.5, 2.0),
            ("tail (2 .. 4]", 2.0, 4.0), ("tail (4 .. 8]", 4.0, 8.0), ("tail (8 .. 40]", 8.0, K0_LIMIT),
            ("limit (40 .. inf]", K0_LIMIT, math.inf)]


def b_coefficient(k):
    return mpf(1) / (4 ** k * factorial(k) ** 2 * (2 * k + 1))


def a_coefficient(k):
    harmonic = sum(mpf(1) / j for j in range(1, k + 1))
    return b_coefficient(k) * (harmonic - euler + log(2) + mpf(1) / (2 * k + 1))


def main():
    out = fitlib.Writer("bessel_i0_k0_integrals_coefficients.inc", "gen_bessel_i0_k0_integrals.py",
                        "Data of the precise integrals of I0 and K0 (bessel_i0_k0_integrals.cpp).")
    growing.write(out, "I0Int", "the integral of I0", _i0_int_series, 1, b_coefficient,
                  MID_DEGREES, FAR_DEGREES, I0_OVERFLOW)

    a = growing.series_terms(a_coefficient, K0_SERIES_END ** 2)
    flat = []
    for k, c in enumerate(a):
        flat += list(fitlib.split(c)) if k < 3 else [float(c)]
    out.integer("kK0IntATerms", len(a))
    out.array("kK0IntA", flat, f"A(w), w = x^2 <= {K0_SERIES_END ** 2:g}, its power series cut below 2^-66 "
              "(c0 .. c2 double-doubles; c0 = 1 - gamma + ln 2)")
    print(f"A: {len(a)} terms", flush=True)
    rows, comments, centres, terms = [], [], [], []
    for lo, hi, degree in K0_PIECES:
        c = (lo + hi) / 2
        row, err = fitlib.fit(_k0_int_series, lo, hi, degree, c, n_dd=3)
        rows.append(row)
        centres.append(c)
        terms.append(degree + 1)
        comments.append(f"({lo:g}, {hi:g}], t = x - {c:g}, degree {degree}: relative error 2^{fitlib.log2(err):.1f}")
        print(f"K0 integral on ({lo:g}, {hi:g}]: 2^{fitlib.log2(err):.1f}", flush=True)
    out.comment("the integral of K0 on 1/2 < x <= 2, by piece; c0 .. c2 double-doubles")
    out.array("kK0IntPieceCentre", centres)
    growing.int_array(out, "kK0IntPieceTerms", terms)
    out.table("kK0IntPiece", growing.pad(rows), comments)

    @functools.lru_cache(maxsize=None)
    def tail(x):
        return (pi / 2 - _k0_int_series(x)) * exp(x) * sqrt(x)
    rows, comments, centres, terms = [], [], [], []
    for lo, hi, degree in K0_TAIL:
        a, b = 1 / mpf(hi), 1 / mpf(lo)
        c = float((a + b) / 2)
        row, err = fitlib.fit(lambda u: tail(1 / u), a, b, degree, c, n_dd=1)
        rows.append(row)
        centres.append(c)
        terms.append(degree + 1)
        comments.append(f"x in ({lo:g}, {hi:g}], t = 1/x - {c!r}, degree {degree}: "
                        f"relative error 2^{fitlib.log2(err):.1f}")
        print(f"K0 tail on ({lo:g}, {hi:g}]: 2^{fitlib.log2(err):.1f}", flush=True)
    out.comment("e^x sqrt(x) * (integral of K0 from x to infinity) on 2 < x <= 40 in u = 1/x, by piece; "
                "c0 a double-double")
    out.array("kK0TailCentre", centres)
    growing.int_array(out, "kK0TailTerms", terms)
    out.table("kK0Tail", growing.pad(rows), comments)
    for name, v in (("kHalfPi", pi / 2), ("kK0IntLead", 1 - euler + log(2))):
        h, l = fitlib.split(v)
        out.constant(name + "Hi", h, "pi/2 and 1 - gamma + ln 2 as double-doubles" if name == "kHalfPi" else None)
        out.constant(name + "Lo", l)
    out.close()


if __name__ == "__main__":
    main()
