"""Coefficients of the precise Clausen and Lobachevsky functions and the
inverse tangent integral (src/precise/clausen.cpp), written to
src/precise/clausen_coefficients.inc.

clausen(x) = Cl2(x) = -(integral from 0 to x of ln|2 sin(t/2)| dt) and
lobachevsky(x) = L(x) = -(integral from 0 to x of ln|cos t| dt) share two
forms on a remainder u, |u| <= pi/2, s = u^2:
  Cl2(u)      = u (1 - ln|u| + s P(s)), P of degree 18 in s;
  Cl2(pi - u) = u (ln 2 - s R(s)),      R of degree 18 in s;
and L(y) = u^3 R(s)/2 for u = 2y, since integrating ln|2 cos t| =
ln 2 + ln|cos t| from 0 to y gives Cl2(pi - 2y) = 2y ln 2 - 2 L(y). P and R
are the series of the accuracy tools (the Bernoulli numbers' terms), checked
against mpmath's clsin(2, x) before the fit. c0, c1, c2 double-doubles.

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

from mpmath import mp, mpf, pi, log, clsin

import fitlib

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.clausen import CL_AMPLITUDE, CL_COEF, LOB_COEF, arctan_int_true  # noqa: E402

FUNCTIONS = ("clausen", "arctan_int", "lobachevsky")
DEGREE = 18
PIECES = [(0.0, 0.5, 0.0), (0.5, 0.75, 0.625), (0.75, 1.0, 0.875)]
TINY_END = 2.0 ** -30
LOG_END = 2.0 ** 62


def ti2_over_t(t):
    return mpf(1) if mpf(t) == 0 else arctan_int_true(t) / mpf(t)


# Cl2 and L share two forms on a remainder u with |u| <= pi/2:
#   Cl2(u)      = u (1 - ln|u| + s P(s)),  s = u^2 (about 0),
#   Cl2(pi - u) = u (ln 2 - s R(s))        (about pi),
# and since Cl2(pi - 2y) = 2y ln 2 - 2 L(y) (integrate ln|2 cos t| = ln 2 +
# ln|cos t| from 0 to y), L(y) = u^3 R(s)/2 with u = 2y: R is also
# Lobachevsky's function about 0.
FORM_END = (pi / 2) ** 2
P_DEGREE = 18
R_DEGREE = 18
CLAUSEN_TINY_END = 2.0 ** -30
CLAUSEN_TABLE_START = 2.0 ** 51  # x/2 reduced by the table from 2^50 on
LOB_ZERO_END = 2.0 ** -359
LOB_TINY_END = 2.0 ** -30
LOB_REDUCED_END = 2.0 ** 62
BIGGEST = 1.7976931348623157e308


def _series(coefficients, s):
    """sum_n coefficients[n] s^n, to the precision of the coefficients."""
    total, power = mpf(0), mpf(1)
    for c in coefficients:
        term = c * power
        total += term
        if abs(term) <= abs(total) * mpf(10) ** (-mp.dps - 5):
            return total
        power *= s
    raise ArithmeticError("series did not converge")


def form_p(s):
    """P(s) = (Cl2(u)/u - 1 + ln|u|)/s: the Bernoulli terms of Cl2 about 0,
    |B_2n| s^(n-1) / (2n (2n+1)!) (the accuracy tools' coefficients)."""
    return _series(CL_COEF, mpf(s))


def form_r(s):
    """R(s) = 2 L(u/2)/u^3: the terms of L about 0, coefficient n at
    (u/2)^(2n+1), times 2^-(2n+1) 2."""
    return _series([c / 4 ** (n + 1) for n, c in enumerate(LOB_COEF)], mpf(s))


def check_forms():
    """P and R against mpmath's clsin(2, x), a second way (its own sum of
    the sine series), at points of the interval: the series and it agree to
    well beyond the fits' precision."""
    worst = mpf(0)
    with mp.workdps(90):
        for k in range(1, 41):
            u = pi / 2 * k / 40
            s = u * u
            p = (clsin(2, u) / u - 1 + log(u)) / s
            r = (u * log(2) - clsin(2, pi - u)) / u ** 3
            worst = max(worst, abs(p / form_p(s) - 1), abs(r / form_r(s) - 1))
    if worst > mpf(10) ** -50:
        raise SystemExit(f"the series of P, R and clsin differ by {worst}")


def near_multiples_of_pi():
    """In each of a few binades up to the largest double, the double found
    nearest to a multiple of pi (from the convergents of 2^(e-52)/pi: a
    multiple m q of a convergent's denominator q), where Cl2 is a zero and
    the reduction is most demanding."""
    out = []
    with mp.workdps(400):
        for e in (3, 10, 30, 51, 60, 100, 200, 400, 600, 800, 1000, 1023):
            alpha = mpf(2) ** (e - 52) / pi
            best = None
            a, h0, h1, k0, k1 = alpha, 0, 1, 1, 0  # convergents h/k of alpha
            x = alpha
            for _ in range(80):
                ai = int(mp.floor(x))
                h0, h1 = h1, ai * h1 + h0
                k0, k1 = k1, ai * k1 + k0
                if k1 >= 2 ** 53:
                    break
                m = k1 * (2 ** 53 // k1)
                if m >= 2 ** 52:
                    y = m * alpha
                    distance = abs(y - mp.nint(y))
                    if best is None or distance < best[0]:
                        best = (distance, m)
                frac = x - ai
                if frac == 0:
                    break
                x = 1 / frac
            if best:
                out.append(float(mpf(best[1]) * mpf(2) ** (e - 52)))
    return out


def lobachevsky_layout():
    return [("zero", 0.0, LOB_ZERO_END), ("y^3/6", LOB_ZERO_END, LOB_TINY_END),
            ("v s R(s) (2^-30 .. pi/4]", LOB_TINY_END, float(pi / 4)),
            ("(pi/4 .. pi/2]", float(pi / 4), float(pi / 2)),
            ("reduced (pi/2 .. 100]", float(pi / 2), 100.0),
            ("reduced (100 .. 2^62]", 100.0, LOB_REDUCED_END),
            ("x ln 2 (2^62 .. max]", LOB_REDUCED_END, BIGGEST)]


def clausen_layout():
    return [("x(1 - ln x) [0 .. 2^-30)", 0.0, CLAUSEN_TINY_END),
            ("about 0 [2^-30 .. pi/2]", CLAUSEN_TINY_END, float(pi / 2)),
            ("about pi (pi/2 .. 3pi/2]", float(pi / 2), float(3 * pi / 2)),
            ("reduced (3pi/2 .. 1e4]", float(3 * pi / 2), 1e4),
            ("reduced (1e4 .. 2^51)", 1e4, CLAUSEN_TABLE_START),
            ("table [2^51 .. 1e100]", CLAUSEN_TABLE_START, 1e100),
            ("table (1e100 .. max]", 1e100, BIGGEST)]


def envelope(name, x):
    """The size errors are measured against: for Cl2 from 2^51 on (where the
    table of 2/pi reduces x/2, to about 2^-100), its amplitude Cl2(pi/3)
    where it exceeds |Cl2|, as the accuracy tools measure it (the doubles
    nearest to a multiple of pi there are within 1e-15 or so of the zero);
    below, the value's."""
    if name == "clausen" and abs(x) >= CLAUSEN_TABLE_START:
        return CL_AMPLITUDE
    return None


def special_points(name):
    """Clausen's zeros: the doubles nearest to the first multiples of pi
    and to multiples of pi in binades up to the largest double; and the
    bounds inside a range where the code changes its way to the same
    value (the leading terms formed at v itself from there on, Lobachevsky's
    first multiple of pi/2 known up to 3pi/4)."""
    if name == "lobachevsky":
        return [2.0 ** -250, float(3 * pi / 4)]
    if name != "clausen":
        return []
    with mp.workdps(40):
        first = [float(k * pi) for k in range(1, 12)] + [float(k * pi) for k in (101, 1001, 100001)]
    return [2.0 ** -800] + first + near_multiples_of_pi()


def write_forms(out):
    flat, error = fitlib.fit(form_p, 0.0, FORM_END, P_DEGREE, 0.0, n_dd=3)
    out.array("kClausenAboutZero", flat,
              f"P(s) = (Cl2(u)/u - 1 + ln|u|)/s on [0, (pi/2)^2], s = u^2: relative error 2^{fitlib.log2(error):.1f}")
    print("P", fitlib.log2(error))
    flat, error = fitlib.fit(form_r, 0.0, FORM_END, R_DEGREE, 0.0, n_dd=3)
    out.array("kClausenAboutPi", flat,
              f"R(s) = (u ln 2 - Cl2(pi - u))/u^3 = 2 L(u/2)/u^3 on [0, (pi/2)^2], s = u^2: "
              f"relative error 2^{fitlib.log2(error):.1f}")
    print("R", fitlib.log2(error))
    for name, value in (("kHalfPi", pi / 2), ("kLn2", log(2)), ("kOnePlusLn2", 1 + log(2)),
                        ("kSixth", mpf(1) / 6)):
        hi, lo = fitlib.split(value)
        out.constant(name + "Hi", hi, f"{name[1:]} as a double-double")
        out.constant(name + "Lo", lo)


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search (by |x|)."""
    if name == "lobachevsky":
        return lobachevsky_layout()
    if name == "clausen":
        return clausen_layout()
    return [("leading term", 0.0, TINY_END), ("t g(t) (2^-30 .. 0.5]", TINY_END, 0.5),
            ("t g(t) (0.5 .. 0.75]", 0.5, 0.75), ("t g(t) (0.75 .. 1]", 0.75, 1.0),
            ("log + g(1/t) (1 .. 4/3]", 1.0, 4 / 3), ("log + g(1/t) (4/3 .. 2)", 4 / 3, 2.0),
            ("log + g(1/t) [2 .. 2^62)", 2.0, LOG_END), ("logarithm [2^62 .. inf]", LOG_END, math.inf)]


def main():
    check_forms()
    out = fitlib.Writer("clausen_coefficients.inc", "gen_clausen.py",
                        "Coefficients of the precise clausen, lobachevsky and arctan_int (clausen.cpp).")
    rows, comments = [], []
    for a, b, c in PIECES:
        flat, error = fitlib.fit(ti2_over_t, a, b, DEGREE, c, n_dd=3)
        rows.append(flat)
        comments.append(f"Ti2(t)/t on [{a:g}, {b:g}] in t - {c:g}: relative error 2^{fitlib.log2(error):.1f}")
        print("arctan_int", comments[-1])
    out.comment(f"c0hi, c0lo, c1hi, c1lo, c2hi, c2lo, c3, ..., c{DEGREE}")
    out.table("kArctanIntPieces", rows, comments)
    write_forms(out)
    out.close()


if __name__ == "__main__":
    main()
