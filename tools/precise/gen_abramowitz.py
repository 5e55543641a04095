"""Coefficients of the precise Abramowitz functions (src/precise/abramowitz.cpp),
written to src/precise/abramowitz_coefficients.inc.

J_n(x) = integral_0^inf u^n exp(-u^2 - x/u) du, n = 0, 1, 2.
  x <= 0.5: the residues of the Mellin transform Gamma(s) Gamma((n+1+s)/2)/2
      at s = -k give J_n = P_n(x) + (-1)^n x^(n+1) ln(x) Q_n(x^2), with
        p_k = (-1)^k Gamma((n+1-k)/2) / (2 k!)        (k < n+1, or k-n-1 odd),
        p_k = (-1)^(k+j) (2 psi(k+1) + psi(j+1)) / (2 k! j!)   (k = n+1+2j),
        q_j = (-1)^j / ((n+1+2j)! j!).
      P and ln x cancel by up to a factor 3 at x = 0.5, so P's first six
      coefficients and Q's first two are double-doubles.
  x > 0.5: with c = (x/2)^(1/3) and v = 3 c^2, J_n = e^-v c^n g_n(1/v), g_n
      fitted on six ranges of x (in t = 1/v - centre); on the last one the
      exponential is e^-(v - 16), with e^-16 in g, so that its argument stays
      in exp's range. Above x = 8000 every J_n is below 2^-1082.

True values: tools/accuracy's (the same residue series at the precision that
carries its cancellation; checked there against quadrature).
"""
import os
import sys

from mpmath import mp, mpf, exp, gamma, factorial, psi, log

import fitlib

ACCURACY = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "accuracy")
sys.path[:0] = [ACCURACY, os.path.join(ACCURACY, "families")]
from abramowitz import abram_true  # noqa: E402

mp.dps = 60
LEADING_X = 2.0 ** -60  # up to it the leading terms only
SERIES_X = 0.5
P_DEGREE, P_DD = 16, 6
Q_DEGREE = 6
# x-ends of the ranges of the exponential form, and each range's degree
ENDS = [0.5, 1.0, 2.5, 6.5, 26.0, 136.0, 8000.0]
DEGREES = [16, 15, 14, 12, 10, 9]
SHIFT = 16


FUNCTIONS = ("abram0", "abram1", "abram2")


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    ends = [0.0, LEADING_X] + ENDS
    forms = ["leading terms", "series"] + ["e^-v c^n g(s)"] * len(DEGREES)
    return [(f"{form} {'[' if i == 0 else '('}{ends[i]:g} .. {ends[i + 1]:g}]", ends[i], ends[i + 1])
            for i, form in enumerate(forms)]


def p_coefficient(n, k):
    if k < n + 1 or (k - n - 1) % 2:
        return (-1) ** k * gamma(mpf(n + 1 - k) / 2) / factorial(k) / 2
    j = (k - n - 1) // 2
    return (-1) ** (k + j) * (2 * psi(0, k + 1) + psi(0, j + 1)) / (2 * factorial(k) * factorial(j))


def q_coefficient(n, j):
    return mpf(-1) ** j / (factorial(n + 1 + 2 * j) * factorial(j))


def v_of(x):
    return 3 * (mpf(x) / 2) ** (mpf(2) / 3)


def flat(poly, n_dd):
    out = []
    for k, c in enumerate(poly):
        out += list(fitlib.split(c)) if k < n_dd else [float(c)]
    return out


def main():
    out = fitlib.Writer("abramowitz_coefficients.inc", "gen_abramowitz.py",
                        "Coefficients of the precise Abramowitz functions (abramowitz.cpp).")
    out.integer("kSeriesDegree", P_DEGREE, f"x <= {SERIES_X}: degree of P in x, its first {P_DD} coefficients hi, lo")
    out.integer("kSeriesDoubleDoubles", P_DD)
    out.integer("kLogSeriesDegree", Q_DEGREE, "degree of Q in x^2, its first two coefficients hi, lo")
    out.integer("kExpShift", SHIFT, "the last range's exponential is e^-(v - kExpShift)")
    out.lines.append("constexpr double kEnds[%d] = {%s};" % (len(ENDS), ", ".join(map(fitlib.hexf, ENDS))))
    out.lines.append("constexpr int kDegrees[%d] = {%s};" % (len(DEGREES), ", ".join(map(str, DEGREES))))
    centres = []
    for i in range(len(DEGREES)):
        s0, s1 = 1 / v_of(ENDS[i + 1]), 1 / v_of(ENDS[i])
        centres.append(float(mp.nstr((s0 + s1) / 2, 4)))  # t = 1/v - centre is formed as a two_sum
    out.lines.append("constexpr double kCentres[%d] = {%s};" % (len(centres), ", ".join(map(fitlib.hexf, centres))))
    for n in (0, 1, 2):
        J = abram_true(n)
        P = [p_coefficient(n, k) for k in range(P_DEGREE + 1)]
        Q = [q_coefficient(n, j) for j in range(Q_DEGREE + 1)]
        hp, hq = fitlib.held(P, P_DD), fitlib.held(Q, 2)
        worst = mpf(0)
        for i in range(1, 201):
            x = mpf(SERIES_X) * i / 200
            value = fitlib.evaluate(hp, x) + (-1) ** n * x ** (n + 1) * log(x) * fitlib.evaluate(hq, x * x)
            worst = max(worst, abs(value / J(x) - 1))
        print(f"J{n} series: 2^{fitlib.log2(worst):.1f}", flush=True)
        out.array(f"kJ{n}P", flat(P, P_DD), f"J{n}: P; with Q, relative error 2^{fitlib.log2(worst):.1f} on (0, {SERIES_X}]")
        out.array(f"kJ{n}Q", flat(Q, 2), f"J{n}: Q")
        rows, notes = [], []
        for i, deg in enumerate(DEGREES):
            s0, s1 = 1 / v_of(ENDS[i + 1]), 1 / v_of(ENDS[i])
            shift = SHIFT if i == len(DEGREES) - 1 else 0

            def g(s):
                x = 2 * (1 / (3 * s)) ** mpf(1.5)
                return J(x) * exp(1 / s - shift) / (1 / (3 * s)) ** (mpf(n) / 2)
            coef, err = fitlib.fit(g, s0 * (1 - mpf(1e-6)), s1 * (1 + mpf(1e-6)), deg, centres[i])
            rows.append(coef)
            notes.append(f"x in [{ENDS[i]}, {ENDS[i + 1]}], degree {deg}, t = 1/v - {centres[i]!r}: "
                         f"relative error 2^{fitlib.log2(err):.1f}")
            print(f"J{n} {notes[-1]}", flush=True)
        out.comment(f"J{n} = e^-v c^{n} g(1/v): g in t = 1/v - centre (the last one times e^-{SHIFT}), c0 and c1 hi, lo")
        out.table(f"kJ{n}Tail", rows, notes)
    out.close()


if __name__ == "__main__":
    main()
