"""Coefficients of the precise Struve functions H0 and H1
(src/precise/struve.cpp), written to src/precise/struve_coefficients.inc.

H0 is odd, H1 even; v = |x|.
  v <= 1/2        H0 = v P(u), H1 = u P(u), u = v^2, P of degree 7 in u.
  1/2 < v <= 16   31 polynomials of degree 12 in t = v - centre, one per
                  half-unit interval, c0 and c1 double-doubles (and c2 for
                  H1, small next to the series where its c2 t^2 term is a
                  large part of it); the centre
                  is the interval's midpoint, or for H0 the zero it holds
                  or lies within 1/16 of (as three doubles), where c0 = 0:
                  the error stays relative to the value through the zero.
  v > 16          H = M sin(theta) + K, the modulus-phase form of Y_nu plus
                  the smooth H_nu - Y_nu: M = sqrt(2/(pi v)) (1 + s m(s)),
                  theta = v - (2nu+1)pi/4 + psi(s)/v, s = 1/v^2 in
                  [0, 1/256], K = (2/(pi v)) (1 + s k(s)) for H0 and
                  (2/pi) (1 + s k(s)) for H1; m, psi and k Chebyshev
                  interpolants of the true functions (M^2 = J^2 + Y^2 and
                  theta = atan2(Y, J) from mpmath's Bessel functions, H from
                  the accuracy tools' truth).
"""
import os
import sys

from mpmath import mp, mpf, pi, sqrt, besselj, bessely, atan2, nint

import fitlib

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families import struve  # noqa: E402

mp.dps = 60
FUNCTIONS = ("struve_h0", "struve_h1")
SERIES_DEGREE = 7
PIECE_DEGREE = 12
PIECES = 31            # (1/2, 1], (1, 3/2], ..., (31/2, 16]
ASYMPTOTIC_FROM = 16
S_MAX = mpf(1) / ASYMPTOTIC_FROM ** 2
M_DEGREE, PSI_DEGREE, K_DEGREE = 8, 8, 15
TINY_END = 1e-140      # below, the leading power-series term
NEAR_ZERO = mpf(1) / 16  # H0's pieces holding a zero or as near to one are centred on it


def layout(name):
    return [("tiny", 0.0, TINY_END), ("series", TINY_END, 0.5), ("pieces", 0.5, 16.0),
            ("asymptotic 16..1e6", 16.0, 1e6), ("asymptotic 1e6..2^53", 1e6, 2.0 ** 53),
            ("asymptotic above 2^53", 2.0 ** 53, 1.7976931348623157e308)]


def envelope(name, x):
    """The size errors are measured against: for H0, from v = 3 on, the
    amplitude sqrt(2/(pi v)) where it exceeds |H0| (as the accuracy tools
    measure it); None for H1, whose errors are relative to its value."""
    return struve.h0_envelope(x) if name == "struve_h0" else None


def special_points(name):
    """The zeros of H0 on [0, 16], as doubles, for the search to approach."""
    return [float(z) for z in zeros_of_h0()] if name == "struve_h0" else []


def h(nu, v):
    return struve._h_true(nu, mpf(v))


def asymptotic_parts(nu, s):
    """m, psi and k at s = 1/v^2."""
    v = 1 / sqrt(s)
    j, y = besselj(nu, v), bessely(nu, v)
    amplitude = sqrt(2 / (pi * v))
    phi = atan2(y, j) - (v - (2 * nu + 1) * pi / 4)
    phi -= 2 * pi * nint(phi / (2 * pi))
    m = sqrt(j * j + y * y) / amplitude
    k = (h(nu, v) - y) / (2 / pi * (1 / v if nu == 0 else 1))
    return (m - 1) / s, phi * v, (k - 1) / s


def zeros_of_h0():
    """The zeros of H0 in (1/2, 16]."""
    return fitlib.zeros(lambda x: h(0, x), 0.5, 16)


def function(out, nu, name):
    label = f"H{nu}"
    series = lambda u: h(nu, sqrt(u)) / sqrt(u) ** (nu + 1) if u > 0 else 2 / ((2 * nu + 1) * pi)
    coefficients, error = fitlib.fit(series, 0, mpf(1) / 4, SERIES_DEGREE, 0, n_dd=2)
    power = "v" if nu == 0 else "v^2"
    out.array(f"k{label}Series", coefficients, f"{label}/{power} in u = v^2 on [0, 1/4]: c0hi, c0lo, c1hi, "
              f"c1lo, c2, ...; relative error 2^{fitlib.log2(error):.1f}")
    fitlib.half_unit_pieces(out, label, lambda x: h(nu, x), 0.5, PIECES, PIECE_DEGREE,
                            zeros_of_h0() if nu == 0 else (), NEAR_ZERO, n_dd=2 + nu)
    cache = {}

    def part(index):
        def f(s):
            if s not in cache:
                cache[s] = asymptotic_parts(nu, s)
            return cache[s][index]
        return f

    for index, (array, degree, what) in enumerate((("M", M_DEGREE, "m"), ("Psi", PSI_DEGREE, "psi"),
                                                    ("K", K_DEGREE, "k"))):
        coefficients, worst = fitlib.fit_in_s(part(index), S_MAX, degree, phase=what == "psi")
        measure = "absolute error of the phase psi/v" if what == "psi" else f"relative error of 1 + s {what}"
        out.array(f"k{label}{array}", coefficients, f"{label}: {what}(s) on [0, 1/{ASYMPTOTIC_FROM ** 2}], "
                  f"degree {degree}: {measure} 2^{fitlib.log2(worst):.1f}")


def main():
    out = fitlib.Writer("struve_coefficients.inc", "gen_struve.py",
                        "Coefficients of the precise Struve functions H0 and H1 (struve.cpp).")
    for name, value in (("kSeriesDegree", SERIES_DEGREE), ("kPieceDegree", PIECE_DEGREE), ("kPieces", PIECES),
                        ("kMDegree", M_DEGREE), ("kPsiDegree", PSI_DEGREE), ("kKDegree", K_DEGREE)):
        out.integer("kStruve" + name[1:], value)
    for name, value in (("kSqrtTwoOverPi", sqrt(2 / pi)), ("kTwoOverPi", 2 / pi), ("kTwoOverThreePi", 2 / (3 * pi))):
        hi, lo = fitlib.split(value)
        out.constant("kStruve" + name[1:] + "Hi", hi)
        out.constant("kStruve" + name[1:] + "Lo", lo)
    function(out, 0, "struve_h0")
    function(out, 1, "struve_h1")
    out.close()


if __name__ == "__main__":
    main()
