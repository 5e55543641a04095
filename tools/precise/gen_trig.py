"""Constants of the precise tier's argument reduction modulo pi/2 and its
double-double sine and cosine (src/precise/trig-inl.h), written to
src/precise/trig_coefficients.inc.

Reduction of a double x, |x| < 2^50: n = round(x 2/pi), x - n pi/2 with
  pi/2 in three doubles; n times the first two is exact (two_prod), the
  third's product and the rest of pi/2 add below 2^-105.
Beyond, x = m 2^(E-52) with the integer m < 2^53: the row E - 50 of the
  table holds (2^(E-52) 2/pi) mod 4 as three doubles of 53 bits each (bits
  2^1 .. 2^-51, 2^-52 .. 2^-104, 2^-105 .. 2^-157, the last rounded), so
  that m times the row is x 2/pi mod 4 to within 2^-104; the bits of 2/pi
  come from mpmath at 1300 bits.
sin and cos of |r| <= R_MAX: sin r = r S(u), cos r = C(u), u = r^2, S and C
  the Chebyshev interpolants of sin(sqrt u)/sqrt u and cos(sqrt u) on
  [0, R_MAX^2], their first three coefficients double-doubles.
"""
from mpmath import mp, mpf, sin, cos, sqrt, pi, floor

import fitlib

TABLE_FIRST = 50     # the first exponent of the table: the reduction above 2^50
SIN_DEGREE = 8
COS_DEGREE = 10
R_MAX = mpf("0.7855")
N_DD = 3


def sin_over(u):
    if u == 0:
        return mpf(1)
    return sin(sqrt(u)) / sqrt(u)


def cos_root(u):
    return cos(sqrt(u))


def polynomial(out, name, f, degree, what, label, value):
    """A fit in u on [0, R_MAX^2] and its relative error as sin or cos of r."""
    p = fitlib.interpolant(f, 0, R_MAX ** 2, degree)
    held = fitlib.held(p, N_DD)
    worst = mpf(0)
    for k in range(1, 801):
        r = R_MAX * k / 800
        worst = max(worst, abs(value(r, fitlib.evaluate(held, r * r)) - what(r)) / abs(what(r)))
    flat = []
    for k, c in enumerate(p):
        flat += list(fitlib.split(c)) if k < N_DD else [float(c)]
    out.integer(name + "Degree", degree)
    out.array(name, flat, f"{label} r for |r| <= {R_MAX}, in u = r^2: c0hi, c0lo, c1hi, c1lo, "
              f"c2hi, c2lo, c3, ...; relative error 2^{fitlib.log2(worst):.1f}")


def reduction_rows(inverse, last=1023):
    """The table of a reduction modulo a period p, inverse() = 1/p at the
    working precision: for E = TABLE_FIRST .. last, (2^(E-52) / p) mod 4 in
    three doubles (bits 2^1 .. 2^-51, 2^-52 .. 2^-104, the rest rounded)."""
    rows = []
    with mp.workprec(1300):
        for e in range(TABLE_FIRST, last + 1):
            a = (mpf(2) ** (e - 52) * inverse()) % 4
            c0 = floor(a * mpf(2) ** 51) / mpf(2) ** 51
            c1 = floor((a - c0) * mpf(2) ** 104) / mpf(2) ** 104
            c2 = mpf(float(a - c0 - c1))
            for c in (c0, c1, c2):
                assert mpf(float(c)) == c
            rows += [c0, c1, c2]
    return rows


def main():
    mp.prec = 1300
    out = fitlib.Writer("trig_coefficients.inc", "gen_trig.py",
                        "Constants of the precise tier's reduction modulo pi/2, sine and cosine (trig-inl.h).")
    half_pi = pi / 2
    p1 = mpf(float(half_pi))
    p2 = mpf(float(half_pi - p1))
    p3 = mpf(float(half_pi - p1 - p2))
    out.constant("kHalfPi1", p1, "pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 + (below 2^-160)")
    out.constant("kHalfPi2", p2)
    out.constant("kHalfPi3", p3)
    out.constant("kTwoOverPi", 2 / pi, "2/pi rounded")
    out.constant("kReductionTableStart", mpf(2) ** TABLE_FIRST, "where the table's reduction begins")
    out.array("kTwoOverPiRows", reduction_rows(lambda: 2 / pi),
              f"row E - {TABLE_FIRST}, E = {TABLE_FIRST} .. 1023: (2^(E-52) 2/pi) mod 4 in three doubles")
    mp.prec = 200
    polynomial(out, "kSinPoly", sin_over, SIN_DEGREE, sin, "sin", lambda r, s: r * s)
    polynomial(out, "kCosPoly", cos_root, COS_DEGREE, cos, "cos", lambda r, c: c)
    out.close()


if __name__ == "__main__":
    main()
