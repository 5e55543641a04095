"""Coefficients of the precise modified Airy functions Gi and Hi
(src/precise/modified_airy.cpp), written to
src/precise/modified_airy_coefficients.inc.

Gi(x) = (1/pi) int_0^inf sin(u^3/3 + x u) du, Hi(x) = (1/pi) int_0^inf
exp(-u^3/3 + x u) du. Polynomials in x converge slowly (at about
log2(1.7x/h) bits per degree on a range of half-width h at x: across
arg x = +-pi/3 both switch to exponential growth), so beyond x = 1 the
ranges are quarter octaves (2^(k/4), 2^((k+1)/4)]:
  Gi: [0, 1] in four ranges, Gi itself; (1, 2^(17/4)], R(x) = pi x Gi(x);
      above, up to 2^22, R = 1 + w H(w) with w = 1/x^3, H fitted on
      [0, 2^(-51/4)] (the series in w diverges; its smallest term, about
      e^-z with z = (2/3) x^(3/2), is below 2^-79 there); above 2^22,
      1/(pi x) (w H < 2^-65).
  Hi: [0, 1] in four ranges, Hi itself; (1, HI_TOP], h(x) = Hi(x) e^-z.
HI_TOP is the largest x whose Hi is at most DBL_MAX (1 - 2^-50), so that a
faithful result is finite.

For x = -y < 0 (in y):
  Hi: [0, 1] in four ranges, Hi itself; (1, 2^(17/4)], R(y) = pi y Hi(-y);
      above, R = 1 + w K(w), w = 1/y^3, K fitted on [0, 2^(-51/4)] (the
      series in w alternates here and diverges like Gi's for x > 0); above
      2^22, 1/(pi y). Hi(-y) is smooth and positive: the same forms as Gi
      for x > 0 with other coefficients.
  Gi: (0, 8] in 32 quarter-unit pieces of Gi(-y) itself, degree
      GI_NEG_PIECE_DEGREE in t = y - centre, the row layout of a gathered
      piece (c0, c1 double-doubles); the pieces holding one of Gi's five
      zeros there (or within 1/32 of one) centred on it, c0 = 0, so that the
      error stays relative to the value through the zero. Beyond, with the
      Airy functions' modulus and phase, Ai(-y) = M cos(theta) and Bi(-y) =
      -M sin(theta), theta = zeta - pi/4 + phi, zeta = (2/3) y^(3/2):
      Gi(-y) = Bi(-y) - Hi(-y) = -M sin(theta) - Hi(-y),
      M = m / (sqrt(pi) y^(1/4)); on (8, 2^(17/4)] the quarter octaves of m
      and phi (degree 16 and 12), above m = 1 + w mu(w) and phi = psi(w)
      y^(-3/2) (w = 1/y^3 on [0, 2^(-51/4)], mu and psi Chebyshev
      interpolants; mu(0) = -5/64, psi(0) = -5/48), and from y = 2^64 on
      M = 1/(sqrt(pi) y^(1/4)) and phi = 0 (w mu and phi below 2^-96). The
      phase zeta is reduced modulo pi/2 by src/precise/airy_phase-inl.h
      (gen_airy_phase.py), the integrals of Ai and Bi sharing it.

True values (both sides): tools/accuracy's (the Maclaurin series at the precision that
carries its cancellation, the series in 1/x^3 from |x| = 40; checked there
against the defining integrals).
"""
import os
import sys

from mpmath import mp, mpf, exp, sqrt, pi, cbrt, airyai, airybi, atan2, nint, findroot

import fitlib

ACCURACY = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "accuracy")
sys.path[:0] = [ACCURACY, os.path.join(ACCURACY, "families")]
from modified_airy import gi_true, hi_true, _amplitude, _modulus  # noqa: E402

mp.dps = 60
NEAR = [0.0, 0.25, 0.5, 0.75, 1.0]
GI_NEAR_DEGREE = 12
GI_MID_RANGES = 17
GI_MID_DEGREE = 16
GI_FAR_DEGREE = 12
HI_NEAR_DEGREE = 12
HI_MID_DEGREE = 16
GI_NEG_PIECES = 32        # (0, 1/4], ..., (31/4, 8] in y = -x
GI_NEG_PIECE_DEGREE = 13
GI_NEG_ASYMPTOTIC = 8.0   # the modulus-phase form above
GI_NEG_NEAR_ZERO = mpf(1) / 32
GI_NEG_M_DEGREE = 16
GI_NEG_PHI_DEGREE = 12
GI_NEG_FAR_DEGREE = 8
HI_NEG_MID_DEGREE = 16
HI_NEG_FAR_DEGREE = 12
GI_PHASE_TOP = 64         # the phase from sqrt(y) in three doubles up to y = 2^64, in fixed point beyond
DBL_MAX = mpf(1.7976931348623157e308)

FUNCTIONS = ("airy_gi", "airy_hi")


def quarter_octaves(n):
    return [float(mpf(2) ** (mpf(k) / 4)) for k in range(n + 1)]


def hi_top():
    """The largest double x with Hi(x) <= DBL_MAX (1 - 2^-50), by bisection."""
    limit = DBL_MAX * (1 - mpf(2) ** -50)
    return fitlib.last_double(lambda x: hi_true(x) <= limit, 104.0, 105.0)


HI_TOP = 104.43620384480954  # hi_top(), checked by main()


def hi_ends():
    ends = NEAR[1:] + [e for e in quarter_octaves(27)[1:] if e < HI_TOP]
    return ends + [HI_TOP]


def gi_ends():
    return NEAR[1:] + quarter_octaves(GI_MID_RANGES)[1:]


def negative_layout(name):
    """The search ranges of x < 0, from the most negative, each (lo, hi] in x
    (the first [lo, hi]; the code's ranges are the same in y = -x with the
    upper end included, so that an end falls in the range next to it here);
    the code's ranges within one (the quarter octaves, the pieces) have their
    ends in special_points. (The first range of x >= 0 starts at -5e-324,
    so that 0 is in it.)"""
    q = quarter_octaves(17)
    top = 2.0 ** 22
    if name == "airy_gi":
        return [(f"x < 0: M sin + Hi y (2^{GI_PHASE_TOP} .. max] fixed-point phase", -1.7976931348623157e308,
                 -2.0 ** GI_PHASE_TOP),
                (f"x < 0: M sin + Hi y (2^22 .. 2^{GI_PHASE_TOP}]", -2.0 ** GI_PHASE_TOP, -top),
                (f"x < 0: M sin + Hi y ({q[-1]:.6g} .. 2^22]", -top, -q[-1]),
                (f"x < 0: M sin + Hi y (8 .. {q[-1]:.6g}]", -q[-1], -8.0),
                ("x < 0: pieces y (4 .. 8]", -8.0, -4.0), ("x < 0: pieces y (1 .. 4]", -4.0, -1.0),
                ("x < 0: pieces y (0 .. 1]", -1.0, -5e-324)]
    return [("x < 0: (pi y)^-1 rounded once y (2^512 .. max]", -1.7976931348623157e308, -2.0 ** 512),
            ("x < 0: (pi y)^-1 y (2^22 .. 2^512]", -2.0 ** 512, -top),
            (f"x < 0: (1 + w K(w)) (pi y)^-1 y ({q[-1]:.6g} .. 2^22]", -top, -q[-1]),
            (f"x < 0: R(y) (pi y)^-1 y (1 .. {q[-1]:.6g}]", -q[-1], -1.0),
            ("x < 0: Hi y (0 .. 1]", -1.0, -5e-324)]


def envelope(name, x):
    """Gi for x < 0: the modulus sqrt(Ai^2 + Bi^2) of the Airy functions on
    [-8, 0), the amplitude 1/(sqrt(pi) y^(1/4)) below (where |Gi| is
    smaller), as the accuracy tools measure it; None elsewhere (the
    value's)."""
    if name != "airy_gi" or x >= 0:
        return None
    return _modulus(x) if x >= -8 else _amplitude(x)


def special_points(name):
    """For x < 0, the ends of the code's ranges inside a search range, and
    Gi's zeros on [-8, 0), for the search to approach."""
    q = quarter_octaves(17)
    if name == "airy_gi":
        return [-e for e in q[13:17]] + [-k / 4 for k in range(1, 32) if k % 4] + \
            [-float(z) for z in gi_neg_zeros()]
    return [-e for e in q[1:17]] + [-0.25, -0.5, -0.75]


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    if name == "airy_gi":
        ends = [0.0] + gi_ends()
        ranges = negative_layout(name) + [(f"{'Gi' if i < 4 else 'R(x) (pi x)^-1'} {'[' if i == 0 else '('}{ends[i]:.6g} .. {ends[i + 1]:.6g}]",
                   ends[i] if i else -5e-324, ends[i + 1]) for i in range(len(ends) - 1)]
        return ranges + [(f"(1 + w H(w)) (pi x)^-1 ({ends[-1]:.6g} .. 2^22]", ends[-1], 2.0 ** 22),
                         ("(pi x)^-1 (2^22 .. 2^512]", 2.0 ** 22, 2.0 ** 512),
                         ("(pi x)^-1 rounded once (2^512 .. max]", 2.0 ** 512, 1.7976931348623157e308)]
    ends = [0.0] + hi_ends()
    return negative_layout(name) + [(f"{'Hi' if i < 4 else 'e^z h(x)'} {'[' if i == 0 else '('}{ends[i]:.6g} .. {ends[i + 1]:.17g}]",
             ends[i] if i else -5e-324, ends[i + 1]) for i in range(len(ends) - 1)]


def centre(a, b):
    return float(mp.nstr((mpf(a) + b) / 2, 4))


def pieces(out, name, f, ends, degree, what, variable="x"):
    rows, notes, centres = [], [], []
    for a, b in zip(ends, ends[1:]):
        c = centre(a, b)
        coef, err = fitlib.fit(f, a, b, degree, c)
        rows.append(coef)
        centres.append(c)
        notes.append(f"({a:.6g}, {b:.6g}], t = {variable} - {c}: relative error 2^{fitlib.log2(err):.1f}")
        print(f"{name} {notes[-1]}", flush=True)
    out.comment(f"{what}: degree {degree} in t = {variable} - centre, c0 and c1 as hi, lo")
    out.table(name, rows, notes)
    out.lines.append("constexpr double %sCentre[%d] = {%s};" % (name, len(centres), ", ".join(map(fitlib.hexf, centres))))


def modulus_phase(y):
    """m = sqrt(pi) y^(1/4) M and phi, Ai(-y) = M cos(theta), Bi(-y) =
    -M sin(theta), theta = zeta - pi/4 + phi (phi the nearest to 0)."""
    y = mpf(y)
    with mp.workdps(mp.dps + 20):
        a, b = airyai(-y), airybi(-y)
        zeta = 2 * y * sqrt(y) / 3
        phi = atan2(-b, a) - (zeta - pi / 4)
        phi -= 2 * pi * nint(phi / (2 * pi))
        return +(sqrt(pi * (a * a + b * b)) * y ** (mpf(1) / 4)), +phi


def gi_neg(y):
    return gi_true(-mpf(y))


def hi_neg(y):
    return hi_true(-mpf(y))


def gi_neg_zeros():
    """The zeros of Gi(-y) in (0, 8]: sign changes on a grid, refined."""
    grid = [mpf(k) / 64 for k in range(1, int(GI_NEG_ASYMPTOTIC * 64) + 1)]
    values = [gi_neg(y) for y in grid]
    return [findroot(gi_neg, (grid[i], grid[i + 1]), solver="anderson")
            for i in range(len(grid) - 1) if values[i] * values[i + 1] < 0]


def far_fit(out, name, f, degree, measure, what):
    """A Chebyshev interpolant in w = 1/v^3 on [0, w0] (v = |x| from
    2^(17/4)) with its largest error, measure(w, difference), on 400
    points."""
    w0 = 1 / mpf(quarter_octaves(17)[-1]) ** 3
    poly = fitlib.interpolant(f, 0, w0, degree)
    held = fitlib.held(poly, 0)
    worst = max(measure(w, fitlib.evaluate(held, w) - f(w)) for w in (w0 * k / 400 for k in range(1, 401)))
    out.array(name, [float(c) for c in poly], f"{what}: 2^{fitlib.log2(worst):.1f} (w = 1/v^3 <= {float(w0):.6g}, "
              f"degree {degree})")
    print(f"{name}: 2^{fitlib.log2(worst):.1f}", flush=True)


def negative_side(out):
    """The coefficients of x = -y < 0."""
    q = quarter_octaves(17)
    pieces(out, "kHiNegNear", hi_neg, NEAR, HI_NEAR_DEGREE, "Hi(-y) on y in [0, 1]", "y")
    pieces(out, "kHiNegMid", lambda y: pi * y * hi_neg(y), q, HI_NEG_MID_DEGREE, "R = pi y Hi(-y)", "y")

    def hi_far(w):
        if w == 0:
            return mpf(-2)
        y = 1 / cbrt(w)
        return (pi * y * hi_neg(y) - 1) / w
    far_fit(out, "kHiNegFar", hi_far, HI_NEG_FAR_DEGREE, lambda w, d: abs(w * d) / (1 + w * hi_far(w)),
            "K(w) = (pi y Hi(-y) - 1)/w, the relative error of R = 1 + w K")
    # Gi's pieces on (0, 8]
    out.comment(f"Gi(-y) on (0, {GI_NEG_ASYMPTOTIC:g}]: degree {GI_NEG_PIECE_DEGREE}, c0 and c1 as hi, lo")
    fitlib.half_unit_pieces(out, "GiNeg", gi_neg, 0, GI_NEG_PIECES, GI_NEG_PIECE_DEGREE, gi_neg_zeros(),
                            GI_NEG_NEAR_ZERO, width=mpf(1) / 4, variable="y")
    # the modulus and phase on the quarter octaves from 8
    first = int(round(4 * mp.log(GI_NEG_ASYMPTOTIC, 2)))
    cache = {}

    def part(index):
        def f(y):
            if y not in cache:
                cache[y] = modulus_phase(y)
            return cache[y][index]
        return f
    pieces(out, "kGiNegModulus", part(0), q[first:], GI_NEG_M_DEGREE, "m = sqrt(pi) y^(1/4) M", "y")
    pieces(out, "kGiNegPhase", part(1), q[first:], GI_NEG_PHI_DEGREE, "phi", "y")

    def mu(w):
        if w == 0:
            return mpf(-5) / 64
        return (part(0)(1 / cbrt(w)) - 1) / w

    def psi(w):
        if w == 0:
            return mpf(-5) / 48
        y = 1 / cbrt(w)
        return part(1)(y) * y * sqrt(y)
    far_fit(out, "kGiNegFarModulus", mu, GI_NEG_FAR_DEGREE, lambda w, d: abs(w * d) / (1 + w * mu(w)),
            "mu(w) = (m - 1)/w, the relative error of m = 1 + w mu")
    far_fit(out, "kGiNegFarPhase", psi, GI_NEG_FAR_DEGREE, lambda w, d: abs(d) * sqrt(w),
            "psi(w) = phi y^(3/2), the error of the phase")


def main():
    top = hi_top()
    if top != HI_TOP:
        raise SystemExit(f"HI_TOP is {top!r}")
    out = fitlib.Writer("modified_airy_coefficients.inc", "gen_modified_airy.py",
                        "Coefficients of the precise modified Airy functions (modified_airy.cpp).")
    hi, lo = fitlib.split(1 / pi)
    out.constant("kInvPiHi", hi, "1/pi as a double-double")
    out.constant("kInvPiLo", lo)
    out.integer("kGiNearDegree", GI_NEAR_DEGREE)
    out.integer("kGiMidRanges", GI_MID_RANGES)
    out.integer("kGiMidDegree", GI_MID_DEGREE)
    out.integer("kGiFarDegree", GI_FAR_DEGREE)
    out.integer("kHiNearDegree", HI_NEAR_DEGREE)
    out.integer("kHiMidDegree", HI_MID_DEGREE)
    for name in ("HI_NEG_MID_DEGREE", "HI_NEG_FAR_DEGREE", "GI_NEG_PIECES", "GI_NEG_PIECE_DEGREE", "GI_NEG_M_DEGREE",
                 "GI_NEG_PHI_DEGREE", "GI_NEG_FAR_DEGREE"):
        out.integer("k" + "".join(w.capitalize() for w in name.split("_")), globals()[name])
    ge, he = gi_ends(), hi_ends()
    out.lines.append("constexpr int kHiMidRanges = %d;" % (len(he) - 4))
    out.lines.append("constexpr double kGiEnds[%d] = {%s};" % (len(ge), ", ".join(map(fitlib.hexf, ge))))
    out.lines.append("constexpr double kHiEnds[%d] = {%s};" % (len(he), ", ".join(map(fitlib.hexf, he))))
    pieces(out, "kGiNear", gi_true, NEAR, GI_NEAR_DEGREE, "Gi on [0, 1]")
    pieces(out, "kGiMid", lambda x: pi * x * gi_true(x), [1.0] + ge[4:], GI_MID_DEGREE, "R = pi x Gi")

    def far(w):
        if w == 0:
            return mpf(2)
        x = 1 / cbrt(w)
        return (pi * x * gi_true(x) - 1) / w
    far_fit(out, "kGiFar", far, GI_FAR_DEGREE, lambda w, d: abs(w * d) / (1 + w * far(w)),
            "H(w) = (pi x Gi(x) - 1)/w, the relative error of R = 1 + w H")
    pieces(out, "kHiNear", hi_true, NEAR, HI_NEAR_DEGREE, "Hi on [0, 1]")
    pieces(out, "kHiMid", lambda x: hi_true(x) * exp(-2 * x * sqrt(x) / 3), [1.0] + he[4:], HI_MID_DEGREE,
           "h = Hi e^-z")
    negative_side(out)
    out.close()


if __name__ == "__main__":
    main()
