"""Coefficients of the precise synchrotron functions (src/precise/synchrotron.cpp),
written to src/precise/synchrotron_coefficients.inc.

F1(x) = x * integral_x^inf K_{5/3}(t) dt and F2(x) = x K_{2/3}(x). With
p = x^(1/3), q = p^2, u = x^2 and C = pi/sqrt(3), the ascending series of
I_{+-nu} (K_nu = (pi/(2 sin(nu pi))) (I_{-nu} - I_nu), and for F1 the integral
of K_{1/3} from 0 to x, pi/sqrt(3) in all) give
    F1 = p (A1(u) - C q - q^2 u B1(u)),    F2 = p (A2(u) - q^2 B2(u)),
with power series A and B known term by term:
    a_k = 2^(2/3-2k) / (k! G(k+1/3)),            b_k = 2^(-2/3-2k) / (k! G(k+5/3)),
    c_k = 2^(1/3-2k) / ((2k+2/3) k! G(k+2/3)),   d_k = 2^(-1/3-2k) / ((2k+4/3) k! G(k+4/3)),
    A1 = C (2 sum a_k u^k - sum d_k u^(k+1)),    B1 = C sum (2 b_(k+1) - c_(k+1)) u^k
    (the q^2 u^0 terms cancel), A2 = C sum a_k u^k, B2 = C sum b_k u^k.
Up to x = 0.512 (p = 0.8) the parts cancel by at most a factor 2 (F2) or 3 (F1).
Above that, F = p e^-x V(p) up to x = 5 and F = sqrt(x) e^-x g(1/x) up to 760,
V and g the fitted polynomials (their two lowest coefficients double-doubles).
Above 760 both are below 2^-1090; on (200, 760] the form is
sqrt(x) e^-(x-16) (e^-16 g(1/x)), which keeps the exponential's argument
within its range.

True values: tools/accuracy's (ascending series at the precision that carries
their cancellation; checked there against quadrature).
"""
import os
import sys

from mpmath import mp, mpf, exp, sqrt, pi, gamma, factorial, cbrt

import fitlib

ACCURACY = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "accuracy")
sys.path[:0] = [ACCURACY, os.path.join(ACCURACY, "families")]
from synchrotron import f1_true, f2_true  # noqa: E402

mp.dps = 60
C = pi / sqrt(3)
THIRD = mpf(1) / 3
LEADING_X = 2.0 ** -60  # up to it the leading terms only
SERIES_X = 0.512
SERIES_DEGREE = 8   # of A and B in u
# V on p-intervals (the x-ranges end at p^3: 1.331, 2.744, 5)
V_PIECES = [(0.8, 1.1, 0.95, 14), (1.1, 1.4, 1.25, 14), (1.4, 1.71, 1.5625, 14)]
V_ENDS = [0.512, 1.331, 2.744, 5.0]
# g on s = 1/x intervals: x in (5, 12], (12, 40], (40, 200], (200, 760]
G_ENDS = [5.0, 12.0, 40.0, 200.0, 760.0]
G_DEGREES = [16, 14, 10, 7]
G_CENTRES = [0.140625, 0.05, 0.015, 0.003]
# The last range takes e^-(x - 16) (the exponential's argument stays in its
# range up to 760) and g times e^-16.
TAIL_SHIFT = 16


def a(k):
    return 2 ** (2 * THIRD - 2 * k) / (factorial(k) * gamma(k + THIRD))


def b(k):
    return 2 ** (-2 * THIRD - 2 * k) / (factorial(k) * gamma(k + 5 * THIRD))


def c(k):
    return 2 ** (THIRD - 2 * k) / ((2 * k + 2 * THIRD) * factorial(k) * gamma(k + 2 * THIRD))


def d(k):
    return 2 ** (-THIRD - 2 * k) / ((2 * k + 4 * THIRD) * factorial(k) * gamma(k + 4 * THIRD))


FUNCTIONS = ("synch1", "synch2")


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    ends = [0.0, LEADING_X, SERIES_X] + V_ENDS[1:] + G_ENDS[1:]
    forms = ["leading terms", "series"] + ["p e^-x V(p)"] * 3 + ["sqrt(x) e^-x g(s)"] * 4
    return [(f"{form} {'[' if i == 0 else '('}{ends[i]:g} .. {ends[i + 1]:g}]", ends[i], ends[i + 1])
            for i, form in enumerate(forms)]


SERIES = {
    1: (lambda k: C * (2 * a(k) - (d(k - 1) if k else 0)), lambda k: C * (2 * b(k + 1) - c(k + 1)), True),
    2: (lambda k: C * a(k), lambda k: C * b(k), False),
}
TRUE = {1: f1_true, 2: f2_true}


def series_error(n, A, B):
    """The largest relative error of the series form with its coefficients as held."""
    linear = SERIES[n][2]
    worst = mpf(0)
    for i in range(1, 121):
        x = mpf(SERIES_X) * i / 120
        p = cbrt(x)
        q, u = p * p, x * x
        value = p * (fitlib.evaluate(A, u) - (sum(map(mpf, fitlib.split(C))) * q if linear else 0)
                     - q * q * (u if linear else 1) * fitlib.evaluate(B, u))
        worst = max(worst, abs(value / TRUE[n](x) - 1))
    return worst


def main():
    out = fitlib.Writer("synchrotron_coefficients.inc", "gen_synchrotron.py",
                        "Coefficients of the precise synchrotron functions (synchrotron.cpp).")
    hi, lo = fitlib.split(C)
    out.constant("kPiOverRoot3Hi", hi, "pi/sqrt(3) as a double-double")
    out.constant("kPiOverRoot3Lo", lo)
    out.integer("kSeriesDegree", SERIES_DEGREE, f"degree in u = x^2 of A and B, x <= {SERIES_X}")
    out.integer("kValueDegree", V_PIECES[0][3], "degree of V")
    for n in (1, 2):
        fa, fb, _ = SERIES[n]
        A = [fa(k) for k in range(SERIES_DEGREE + 1)]
        B = [fb(k) for k in range(SERIES_DEGREE + 1)]
        err = series_error(n, fitlib.held(A, 2), fitlib.held(B, 2))
        print(f"F{n} series: 2^{fitlib.log2(err):.1f}")
        flat = lambda poly: list(fitlib.split(poly[0])) + list(fitlib.split(poly[1])) + [float(v) for v in poly[2:]]
        out.array(f"kF{n}SeriesA", flat(A), f"F{n}: A(u), a0 and a1 as hi, lo; the series form has relative "
                  f"error 2^{fitlib.log2(err):.1f} on (0, {SERIES_X}]")
        out.array(f"kF{n}SeriesB", flat(B), f"F{n}: B(u), b0 and b1 as hi, lo")
        f = TRUE[n]
        rows, notes = [], []
        for lo_p, hi_p, centre, deg in V_PIECES:
            coef, err = fitlib.fit(lambda p: f(p ** 3) * exp(p ** 3) / p, lo_p, hi_p, deg, centre)
            rows.append(coef)
            notes.append(f"p in [{lo_p}, {hi_p}], t = p - {centre}: relative error 2^{fitlib.log2(err):.1f}")
            print(f"F{n} V {notes[-1]}")
        out.comment(f"F{n} = p e^-x V(p): V in t = p - centre, c0 and c1 as hi, lo")
        out.table(f"kF{n}Value", rows, notes)
        rows, notes = [], []
        for i, (deg, centre) in enumerate(zip(G_DEGREES, G_CENTRES)):
            s0, s1 = 1 / mpf(G_ENDS[i + 1]), 1 / mpf(G_ENDS[i])
            shift = TAIL_SHIFT if i == len(G_DEGREES) - 1 else 0
            coef, err = fitlib.fit(lambda s: f(1 / s) * exp(1 / s - shift) * sqrt(s), s0, s1, deg, centre)
            rows.append(coef)
            notes.append(f"x in [{G_ENDS[i]}, {G_ENDS[i + 1]}], degree {deg}, t = 1/x - {centre}: "
                         f"relative error 2^{fitlib.log2(err):.1f}")
            print(f"F{n} g {notes[-1]}")
        out.comment(f"F{n} = sqrt(x) e^-x g(1/x): g in t = 1/x - centre (the last one times e^-{TAIL_SHIFT}), c0 and c1 as hi, lo")
        out.table(f"kF{n}Tail", rows, notes)
    out.integer("kTailShift", TAIL_SHIFT, "the last tail range's exponential is e^-(x - kTailShift)")
    out.lines.append("constexpr int kTailDegree[%d] = {%s};" % (len(G_DEGREES), ", ".join(map(str, G_DEGREES))))
    out.lines.append("constexpr double kTailCentre[%d] = {%s};" % (len(G_CENTRES), ", ".join(map(fitlib.hexf, G_CENTRES))))
    out.lines.append("constexpr double kValueCentre[%d] = {%s};" % (len(V_PIECES), ", ".join(fitlib.hexf(v[2]) for v in V_PIECES)))
    out.close()


if __name__ == "__main__":
    main()
