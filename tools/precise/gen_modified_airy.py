"""Coefficients of the precise modified Airy functions Gi and Hi for x >= 0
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

True values: tools/accuracy's (the Maclaurin series at the precision that
carries its cancellation, the series in 1/x^3 from |x| = 40; checked there
against the defining integrals).
"""
import os
import sys

from mpmath import mp, mpf, exp, sqrt, pi, cbrt

import fitlib

ACCURACY = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "accuracy")
sys.path[:0] = [ACCURACY, os.path.join(ACCURACY, "families")]
from modified_airy import gi_true, hi_true  # noqa: E402

mp.dps = 60
NEAR = [0.0, 0.25, 0.5, 0.75, 1.0]
GI_NEAR_DEGREE = 12
GI_MID_RANGES = 17
GI_MID_DEGREE = 16
GI_FAR_DEGREE = 12
HI_NEAR_DEGREE = 12
HI_MID_DEGREE = 16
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


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search (x >= 0: the
    standard function serves x < 0)."""
    if name == "airy_gi":
        ends = [0.0] + gi_ends()
        ranges = [(f"{'Gi' if i < 4 else 'R(x) (pi x)^-1'} {'[' if i == 0 else '('}{ends[i]:.6g} .. {ends[i + 1]:.6g}]",
                   ends[i], ends[i + 1]) for i in range(len(ends) - 1)]
        return ranges + [(f"(1 + w H(w)) (pi x)^-1 ({ends[-1]:.6g} .. 2^22]", ends[-1], 2.0 ** 22),
                         ("(pi x)^-1 (2^22 .. 2^512]", 2.0 ** 22, 2.0 ** 512),
                         ("(pi x)^-1 rounded once (2^512 .. max]", 2.0 ** 512, 1.7976931348623157e308)]
    ends = [0.0] + hi_ends()
    return [(f"{'Hi' if i < 4 else 'e^z h(x)'} {'[' if i == 0 else '('}{ends[i]:.6g} .. {ends[i + 1]:.17g}]",
             ends[i], ends[i + 1]) for i in range(len(ends) - 1)]


def centre(a, b):
    return float(mp.nstr((mpf(a) + b) / 2, 4))


def pieces(out, name, f, ends, degree, what):
    rows, notes, centres = [], [], []
    for a, b in zip(ends, ends[1:]):
        c = centre(a, b)
        coef, err = fitlib.fit(f, a, b, degree, c)
        rows.append(coef)
        centres.append(c)
        notes.append(f"({a:.6g}, {b:.6g}], t = x - {c}: relative error 2^{fitlib.log2(err):.1f}")
        print(f"{name} {notes[-1]}", flush=True)
    out.comment(f"{what}: degree {degree} in t = x - centre, c0 and c1 as hi, lo")
    out.table(name, rows, notes)
    out.lines.append("constexpr double %sCentre[%d] = {%s};" % (name, len(centres), ", ".join(map(fitlib.hexf, centres))))


def main():
    top = hi_top()
    if top != HI_TOP:
        raise SystemExit(f"HI_TOP is {top!r}")
    out = fitlib.Writer("modified_airy_coefficients.inc", "gen_modified_airy.py",
                        "Coefficients of the precise modified Airy functions for x >= 0 (modified_airy.cpp).")
    hi, lo = fitlib.split(1 / pi)
    out.constant("kInvPiHi", hi, "1/pi and 2/3 as double-doubles")
    out.constant("kInvPiLo", lo)
    hi, lo = fitlib.split(mpf(2) / 3)
    out.constant("kTwoThirdsHi", hi)
    out.constant("kTwoThirdsLo", lo)
    out.integer("kGiNearDegree", GI_NEAR_DEGREE)
    out.integer("kGiMidRanges", GI_MID_RANGES)
    out.integer("kGiMidDegree", GI_MID_DEGREE)
    out.integer("kGiFarDegree", GI_FAR_DEGREE)
    out.integer("kHiNearDegree", HI_NEAR_DEGREE)
    out.integer("kHiMidDegree", HI_MID_DEGREE)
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
    w0 = 1 / mpf(ge[-1]) ** 3
    poly = fitlib.interpolant(far, 0, w0, GI_FAR_DEGREE)
    held = fitlib.held(poly, 0)
    worst = max(abs(w * (fitlib.evaluate(held, w) - far(w)) / (1 + w * far(w)))
                for w in (w0 * k / 400 for k in range(1, 401)))
    out.array("kGiFar", [float(c) for c in poly],
              f"H(w) = (pi x Gi(x) - 1)/w, w = 1/x^3 <= {float(w0):.6g}: the error of R = 1 + w H is 2^{fitlib.log2(worst):.1f}")
    print(f"kGiFar: 2^{fitlib.log2(worst):.1f}", flush=True)
    pieces(out, "kHiNear", hi_true, NEAR, HI_NEAR_DEGREE, "Hi on [0, 1]")
    pieces(out, "kHiMid", lambda x: hi_true(x) * exp(-2 * x * sqrt(x) / 3), [1.0] + he[4:], HI_MID_DEGREE,
           "h = Hi e^-z")
    out.close()


if __name__ == "__main__":
    main()
