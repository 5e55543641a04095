"""Coefficients of the precise integrals of J0 and Y0
(src/precise/bessel_j0_y0_integrals.cpp), written to
src/precise/bessel_j0_y0_integrals_coefficients.inc.

Ji(x) = integral from 0 to x of J0 (odd, v = |x|), Yi(x) = integral from 0
to x of Y0 (x >= 0).
  v <= 1/2        Ji = v A(u), u = v^2, A(u) = sum (-u/4)^k / (k!^2 (2k+1)).
  x <= 2          Yi = (2/pi) x ((ln x + gamma - ln 2) A(u) - B(u)), from
                  Y0 = (2/pi) (ln(t/2) + gamma) J0 + (2/pi) sum (-1)^(k+1)
                  H_k (t^2/4)^k / k!^2 (H_k the harmonic numbers) integrated
                  term by term, the logarithm's part by parts:
                  B(u) = sum (-u/4)^k (1/(2k+1) + H_k) / (k!^2 (2k+1)).
                  A and B are entire: on u in [0, 4] polynomials with c0 .. c2
                  double-doubles.
  pieces          polynomials on half-unit intervals, (1/2, 24] for Ji (which
                  is positive there), (2, 24] for Yi, those holding a zero of
                  Yi centred on it (fitlib.half_unit_pieces).
  v > 24          Ji - 1 + i Yi = -(integral from v to infinity of J0 + i Y0)
                  = M e^(i phi), M = sqrt(2/(pi v)) (1 + s m(s)),
                  phi = v - 3pi/4 + psi(s)/v, s = 1/v^2 in [0, 1/576]; so
                  Ji = 1 + M cos(phi), Yi = M sin(phi). The modulus is even in
                  1/v and the phase's correction odd (the tail's asymptotic
                  series has real coefficients in powers of i/v), m and psi
                  Chebyshev interpolants of the true functions.
The true values are the accuracy tools' (tools/accuracy/families, where A and
B are summed), checked against the closed forms with the Struve functions
(the script stops where they differ).
"""
import os
import sys

from mpmath import mp, mpf, pi, sqrt, atan2, nint, euler, ln2

import fitlib

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families import bessel_j0_y0_integrals as truth  # noqa: E402

mp.dps = 60
FUNCTIONS = ("bessel_j0_int", "bessel_y0_int")
J0_TINY_END = 1e-8     # below, v - v^3/12 rounds to v
Y0_TINY_END = 1e-140   # below, the leading terms on x scaled by 2^200
J0_SERIES_END = 0.5
Y0_LOG_END = 2.0
PIECES_END = 24.0
J0_SERIES_DEGREE = 7
Y0_LOG_DEGREE = 12
J0_PIECE_DEGREE = 12
Y0_PIECE_DEGREE = 14   # the logarithm at 0 is 4.5 half-widths from the first piece's centre
ASYMPTOTIC_FROM = 24
S_MAX = mpf(1) / ASYMPTOTIC_FROM ** 2
M_DEGREE, PSI_DEGREE = 12, 12
BIGGEST = 1.7976931348623157e308


def layout(name):
    if name == "bessel_j0_int":
        low = [("tiny", 0.0, J0_TINY_END), ("series", J0_TINY_END, J0_SERIES_END),
               ("pieces", J0_SERIES_END, PIECES_END)]
    else:
        low = [("tiny", 0.0, Y0_TINY_END), ("logarithm", Y0_TINY_END, Y0_LOG_END),
               ("pieces", Y0_LOG_END, PIECES_END)]
    return low + [("asymptotic 24..1e6", PIECES_END, 1e6), ("asymptotic 1e6..2^53", 1e6, 2.0 ** 53),
                  ("asymptotic above 2^53", 2.0 ** 53, BIGGEST)]


def envelope(name, x):
    """The size errors are measured against: for Yi above 2 the amplitude
    sqrt(2/(pi x)) where it exceeds |Yi|; None for Ji, which is positive
    for x > 0 (its errors are relative to its value)."""
    if name == "bessel_j0_int" or mpf(x) <= Y0_LOG_END:
        return None
    return sqrt(2 / (pi * mpf(x)))


def special_points(name):
    """The zeros of Yi on (2, 24], as doubles, for the search to approach."""
    return [float(z) for z in zeros_of_y0_int()] if name == "bessel_y0_int" else []


def zeros_of_y0_int():
    return fitlib.zeros(truth._y0_int, Y0_LOG_END, PIECES_END)


def a_series(u):
    return truth.ab_series(u)[0]


def b_series(u):
    return truth.ab_series(u)[1]


def check_truth():
    """The true values the fits take (hyp1f2 for Ji, the series of A and B
    for Yi, the Hankel tail above 120) against the closed forms with the
    Struve functions, over the ranges where they are used."""
    for x in (mpf(1) / 8, mpf(1), mpf(2), mpf(5), mpf(11), mpf(24), mpf(200), mpf(10) ** 4):
        with mp.workdps(mp.dps + 40):
            closed = (truth._j0_closed(x), truth._y0_closed(x))
        for got, want in zip((truth._j0_int(x), truth._y0_int(x)), closed):
            if abs(got - want) > abs(want) * mpf(10) ** -40:  # the accuracy tools' digits
                raise SystemExit(f"true values of two methods differ at x = {x}: {got} {want}")


def asymptotic_parts(s):
    """m and psi at s = 1/v^2, from the modulus and argument of
    (Ji - 1) + i Yi."""
    v = 1 / sqrt(s)
    c, d = truth._j0_int(v) - 1, truth._y0_int(v)
    amplitude = sqrt(2 / (pi * v))
    phi = atan2(d, c) - (v - 3 * pi / 4)
    phi -= 2 * pi * nint(phi / (2 * pi))
    return (sqrt(c * c + d * d) / amplitude - 1) / s, phi * v


def main():
    check_truth()
    out = fitlib.Writer("bessel_j0_y0_integrals_coefficients.inc", "gen_bessel_j0_y0_integrals.py",
                        "Coefficients of the precise integrals of J0 and Y0 (bessel_j0_y0_integrals.cpp).")
    for name, value in (("SeriesDegree", J0_SERIES_DEGREE), ("LogDegree", Y0_LOG_DEGREE),
                        ("J0PieceDegree", J0_PIECE_DEGREE), ("Y0PieceDegree", Y0_PIECE_DEGREE),
                        ("J0Pieces", int((PIECES_END - J0_SERIES_END) * 2)),
                        ("Y0Pieces", int((PIECES_END - Y0_LOG_END) * 2)),
                        ("MDegree", M_DEGREE), ("PsiDegree", PSI_DEGREE)):
        out.integer("kJYInt" + name, value)
    for name, value in (("SqrtTwoOverPi", sqrt(2 / pi)), ("TwoOverPi", 2 / pi), ("GammaMinusLn2", euler - ln2),
                        ("GammaMinusLn2Minus1", euler - ln2 - 1)):
        hi, lo = fitlib.split(value)
        out.constant("kJYInt" + name + "Hi", hi)
        out.constant("kJYInt" + name + "Lo", lo)
    a, error = fitlib.fit(a_series, 0, mpf(J0_SERIES_END) ** 2, J0_SERIES_DEGREE, 0, n_dd=2)
    out.array("kJ0IntSeries", a, f"Ji/v = A(u), u = v^2 on [0, 1/4]: c0hi, c0lo, c1hi, c1lo, c2, ...; "
              f"relative error 2^{fitlib.log2(error):.1f}")
    for label, f in (("A", a_series), ("B", b_series)):
        c, error = fitlib.fit(f, 0, mpf(Y0_LOG_END) ** 2, Y0_LOG_DEGREE, 0, n_dd=3)
        out.array(f"kY0Int{label}", c, f"{label}(u) on [0, 4]: c0 .. c2 as hi, lo, then c3, ...; "
                  f"relative error 2^{fitlib.log2(error):.1f}")
    fitlib.half_unit_pieces(out, "J0Int", truth._j0_int, J0_SERIES_END, int((PIECES_END - J0_SERIES_END) * 2),
                            J0_PIECE_DEGREE)
    fitlib.half_unit_pieces(out, "Y0Int", truth._y0_int, Y0_LOG_END, int((PIECES_END - Y0_LOG_END) * 2),
                            Y0_PIECE_DEGREE, zeros_of_y0_int())
    cache = {}

    def part(index):
        def f(s):
            if s not in cache:
                cache[s] = asymptotic_parts(s)
            return cache[s][index]
        return f

    for index, (array, degree, what) in enumerate((("M", M_DEGREE, "m"), ("Psi", PSI_DEGREE, "psi"))):
        coefficients, worst = fitlib.fit_in_s(part(index), S_MAX, degree, phase=what == "psi")
        measure = "absolute error of the phase psi/v" if what == "psi" else "relative error of 1 + s m"
        out.array(f"kJYInt{array}", coefficients, f"{what}(s) on [0, 1/{ASYMPTOTIC_FROM ** 2}], "
                  f"degree {degree}: {measure} 2^{fitlib.log2(worst):.1f}")
    out.close()


if __name__ == "__main__":
    main()
