"""Coefficients of the precise integrals of the Airy functions
(src/precise/airy_integrals.cpp), written to
src/precise/airy_integrals_coefficients.inc.

AI(x) = int_0^x Ai(t) dt and BI(x) = int_0^x Bi(t) dt.
  x < -12        both from H(y) = int_y^inf (Ai(-t) - i Bi(-t)) dt, y = -x:
                 AI = -2/3 + Re H, BI = -Im H (the integrals of Ai and Bi
                 over the negative axis are 2/3 and 0). H = A e^(i theta),
                 A = sqrt(2/(3 pi z)) (1 + w alpha(w)), theta = z + pi/4 +
                 s beta(w), z = (2/3) y^(3/2), s = 1/z, w = s^2 in
                 [0, 1/z(12)^2]; alpha and beta Chebyshev interpolants of
                 the true functions (|H| and arg H from the truth below).
  -12 <= x <= X  polynomials of degree PIECE_DEGREE in t = x - centre, one
                 per half unit of x for AI (X = 16), per quarter unit for BI
                 (X = 8, where the functions grow faster), c0 and c1
                 double-doubles; the centre is the interval's midpoint, or
                 the zero it holds or lies within 1/16 of (0 for both, the
                 zeros of BI for x < 0), as three doubles, where the
                 polynomial is g = f/t and f = t g: the error stays relative
                 to the value through the zero.
  AI, x > 16     1/3 (the distance to it is below 2^-66).
  BI, x > 8      e^z h(x), h = BI e^-z in quarter octaves up to BI_TOP, the
                 largest double whose BI rounds to a finite double.
True values: the accuracy tools' (mpmath's integrals of Ai and Bi, checked
there against integration by parts and quadrature), at the precision the
phase needs.
"""
import math
import os
import sys

from mpmath import mp, mpf, pi, sqrt, atan2, nint, findroot, exp

import fitlib

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families import airy_integrals  # noqa: E402

mp.dps = 60
FUNCTIONS = ("airy_ai_int", "airy_bi_int")
PIECE_DEGREE = 14
PIECES_FROM = -12
AI_PER_UNIT, BI_PER_UNIT = 2, 4   # pieces per unit of x: BI's quarter-unit pieces keep c2 t^2 small
AI_PIECES_TO = 16
BI_PIECES_TO = 8
ASYMPTOTIC_FROM = 12          # x < -12
ALPHA_DEGREE, BETA_DEGREE = 12, 14
NEAR_ZERO = mpf(1) / 16
TINY_END = 1e-140             # below, x times the derivative at 0
AI_LIMIT_FROM = -2.0 ** 80    # below, AI = -2/3 (the amplitude is below 2^-60)
BI_GROWTH_DEGREE = 16
BI_FAR_FROM = -2.0 ** 64      # below, BI's phase in fixed-point arithmetic (gen_airy_phase.py)
DBL_MAX = 1.7976931348623157e308
BI_TOP = 104.66360982389503   # bi_top(), checked by main()
BIGGEST = 1.7976931348623157e308


def ai_int(x):
    return airy_integrals.AI_TRUE(x)


def bi_int(x):
    return airy_integrals.BI_TRUE(x)


def z_of(y):
    y = mpf(y)
    return 2 * y * sqrt(y) / 3


def w_end():
    return 1 / z_of(ASYMPTOTIC_FROM) ** 2


def modulus_phase(w):
    """alpha and beta at w = 1/z^2 > 0."""
    s = sqrt(w)
    z = 1 / s
    y = (3 * z / 2) ** (mpf(2) / 3)
    with mp.workdps(mp.dps + 5 + int(math.log10(z))):
        re = mpf(2) / 3 + ai_int(-y)
        im = -bi_int(-y)
        a = sqrt(re * re + im * im) * sqrt(3 * pi * z / 2) - 1
        psi = atan2(im, re) - z - pi / 4
        psi -= 2 * pi * nint(psi / (2 * pi))
        return +(a / w), +(psi / s)


def zeros_of_bi_int():
    """The zeros of BI in [-12, -1/2): sign changes on a grid, refined."""
    grid = [mpf(k) / 64 for k in range(PIECES_FROM * 64, -32)]
    values = [bi_int(x) for x in grid]
    return [findroot(bi_int, (grid[i], grid[i + 1]), solver="anderson")
            for i in range(len(grid) - 1) if values[i] * values[i + 1] < 0]


def bi_top():
    """The largest double x whose BI(x) rounds to a finite double (is below
    2^1024 - 2^970, the midpoint between DBL_MAX and the next power of 2)."""
    limit = mpf(2) ** 1024 - mpf(2) ** 970
    return fitlib.last_double(lambda x: bi_int(x) < limit, 104.0, 105.0)


def growth_ends():
    ends = [float(BI_PIECES_TO * mpf(2) ** (mpf(k) / 4)) for k in range(1, 16)]
    return [e for e in ends if e < BI_TOP] + [BI_TOP]


def pieces_to(name):
    return AI_PIECES_TO if name == "airy_ai_int" else BI_PIECES_TO


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    top = pieces_to(name)
    if name == "airy_ai_int":
        return [("limit -2/3", -BIGGEST, AI_LIMIT_FROM),
                ("modulus-phase -2^80..-1e10", AI_LIMIT_FROM, -1e10),
                ("modulus-phase -1e10..-1e4", -1e10, -1e4),
                ("modulus-phase -1e4..-12", -1e4, -12.0),
                ("pieces -12..0", -12.0, -TINY_END), ("tiny", -TINY_END, TINY_END),
                ("pieces 0..16", TINY_END, 16.0), ("limit 1/3", 16.0, BIGGEST)]
    return [("modulus-phase below -2^64", -BIGGEST, BI_FAR_FROM),
            ("modulus-phase -2^64..-1e10", BI_FAR_FROM, -1e10),
            ("modulus-phase -1e10..-1e4", -1e10, -1e4),
            ("modulus-phase -1e4..-12", -1e4, -12.0),
            ("pieces -12..0", -12.0, -TINY_END), ("tiny", -TINY_END, TINY_END),
            ("pieces 0..8", TINY_END, float(top)),
            ("e^z h(x) 8..32", float(top), 32.0), ("e^z h(x) 32..top", 32.0, BI_TOP)]


def envelope(name, x):
    """airy_bi_int for x < 0: the accuracy tools' envelope (the amplitude
    |x|^(-3/4)/sqrt(pi), and min(amplitude, Bi(0)|x|) from -7 on); None
    otherwise (errors relative to the value)."""
    if name != "airy_bi_int" or x >= 0:
        return None
    return airy_integrals._bi_envelope(x) if x >= -7 else airy_integrals._amplitude(mpf(x))


def special_points(name):
    """0 and, for airy_bi_int, its zeros on [-12, 0), as doubles."""
    return [0.0] + ([float(z) for z in zeros_of_bi_int()] if name == "airy_bi_int" else [])


def modulus_phase_fits(out):
    cache = {}

    def part(index):
        def f(w):
            if w == 0:
                return (mpf(-35) / 48, mpf(-41) / 72)[index]
            if w not in cache:
                cache[w] = modulus_phase(w)
            return cache[w][index]
        return f

    w0 = w_end()
    for index, (array, degree, n_dd) in enumerate((("Alpha", ALPHA_DEGREE, 0), ("Beta", BETA_DEGREE, 1))):
        p = fitlib.interpolant(part(index), 0, w0, degree)
        held = fitlib.held(p, n_dd)
        worst = mpf(0)
        for j in range(1, 201):
            w = w0 * j / 200
            d = abs(fitlib.evaluate(held, w) - part(index)(w)) * (w if index == 0 else sqrt(w))
            worst = max(worst, d)
        flat = []
        for k, c in enumerate(p):
            flat += list(fitlib.split(c)) if k < n_dd else [float(c)]
        measure = "relative error of 1 + w alpha" if index == 0 else "absolute error of the phase s beta"
        if n_dd:
            measure = "c0hi, c0lo, c1, ...; " + measure
        out.array(f"kAiryInt{array}", flat, f"{array.lower()}(w) on [0, 1/z(12)^2 = {float(w0):.6g}], degree "
                  f"{degree}: {measure} 2^{fitlib.log2(worst):.1f}")
        print(array, fitlib.log2(worst), flush=True)


def growth(out):
    ends = [float(BI_PIECES_TO)] + growth_ends()
    rows, comments, centres = [], [], []
    for a, b in zip(ends, ends[1:]):
        c = float(mp.nstr((mpf(a) + b) / 2, 4))
        coef, err = fitlib.fit(lambda x: bi_int(x) * exp(-z_of(x)), a, b, BI_GROWTH_DEGREE, c)
        rows.append(coef)
        centres.append(c)
        comments.append(f"({a:.6g}, {b:.17g}], t = x - {c}: relative error 2^{fitlib.log2(err):.1f}")
        print("growth", comments[-1], flush=True)
    out.comment(f"h = BI e^-z: degree {BI_GROWTH_DEGREE} in t = x - centre, c0 and c1 as hi, lo")
    out.table("kBiIntGrowth", rows, comments)
    out.lines.append("constexpr double kBiIntGrowthCentre[%d] = {%s};" % (len(centres), ", ".join(map(fitlib.hexf, centres))))
    out.lines.append("constexpr double kBiIntGrowthEnds[%d] = {%s};" % (len(ends) - 1, ", ".join(map(fitlib.hexf, ends[1:]))))


def main():
    top = bi_top()
    if top != BI_TOP:
        raise SystemExit(f"BI_TOP is {top!r}")
    out = fitlib.Writer("airy_integrals_coefficients.inc", "gen_airy_integrals.py",
                        "Coefficients of the precise integrals of the Airy functions (airy_integrals.cpp).")
    for name, value in (("kAiryIntPieceDegree", PIECE_DEGREE), ("kAiryIntAlphaDegree", ALPHA_DEGREE),
                        ("kAiryIntBetaDegree", BETA_DEGREE), ("kBiIntGrowthDegree", BI_GROWTH_DEGREE),
                        ("kAiIntPieces", (AI_PIECES_TO - PIECES_FROM) * AI_PER_UNIT),
                        ("kBiIntPieces", (BI_PIECES_TO - PIECES_FROM) * BI_PER_UNIT),
                        ("kAiIntPerUnit", AI_PER_UNIT), ("kBiIntPerUnit", BI_PER_UNIT)):
        out.integer(name, value)
    for name, value in (("kAiZero", airy_integrals.airyai(0)), ("kBiZero", airy_integrals.airybi(0))):
        hi, lo = fitlib.split(value)
        out.constant(name + "Hi", hi)
        out.constant(name + "Lo", lo)
    modulus_phase_fits(out)
    # the rows hold f/t about a zero, with its c0 and c1 double-doubles
    for label, f, derivative, top, per_unit, zeros in (
            ("AiInt", ai_int, airy_integrals.airyai, AI_PIECES_TO, AI_PER_UNIT, [mpf(0)]),
            ("BiInt", bi_int, airy_integrals.airybi, BI_PIECES_TO, BI_PER_UNIT, zeros_of_bi_int() + [mpf(0)])):
        fitlib.half_unit_pieces(out, label, f, PIECES_FROM, (top - PIECES_FROM) * per_unit, PIECE_DEGREE, zeros,
                                NEAR_ZERO, width=mpf(1) / per_unit, variable="x", derivative=derivative)
    growth(out)
    out.close()


if __name__ == "__main__":
    main()
