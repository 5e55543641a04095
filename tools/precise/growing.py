"""Fits shared by the precise functions that grow like e^v / sqrt(v): L0 and
L1 (gen_modified_struve.py) and the integral of I0 (gen_bessel_i0_k0_integrals.py).

Each such F, in v = |x|, takes three forms:
  v <= 2        v^m S(v^2): S is F's power series in w = v^2 (all its terms
                positive, so it loses nothing to cancellation), cut where the
                rest is below 2^-66 of it; c0 .. c2 double-doubles.
  2 < v <= 16   e^v G(v), G = F e^-v in pieces of v, each a polynomial in
                t = v - centre (exact), c0 .. c2 double-doubles.
  v > 16        e^v / sqrt(v) H(u), H = F e^-v sqrt(v) in pieces of u = 1/v:
                (16, 32] and (32, 64] hold the part of F that falls like
                e^-v (below 2^-90 of F from 64 on); beyond 64, H is its
                asymptotic series, a polynomial of low degree in u.
The largest v whose F rounds to a finite double ends the last range.
"""
import functools
import math

from mpmath import mp, mpf, exp, sqrt

import fitlib

SERIES_END = 2.0
MID_PIECES = [(2.0, 3.0), (3.0, 4.0), (4.0, 6.0), (6.0, 8.0), (8.0, 12.0), (12.0, 16.0)]
# In u = 1/v: (16, 32], (32, 64], (64, overflow].
FAR_ENDS = [16.0, 32.0, 64.0]
SERIES_TOLERANCE = mpf(2) ** -66
DBL_MAX = mpf(1.7976931348623157e308)


def series_terms(coefficient, w_max):
    """The Taylor coefficients a_0 .. a_n of S, n the least with the rest
    (bounded by its first term times a geometric factor) below
    SERIES_TOLERANCE of S at w_max."""
    w = mpf(w_max)
    cs, total = [], mpf(0)
    k = 0
    while True:
        a = coefficient(k)
        cs.append(a)
        total += a * w ** k
        nxt = coefficient(k + 1) * w ** (k + 1)
        ratio = coefficient(k + 2) * w / coefficient(k + 1)
        if k > 2 and ratio < 0.5 and nxt / (1 - ratio) < SERIES_TOLERANCE * total:
            return cs
        k += 1


def overflow_end(f, lo, hi):
    """The largest double v in [lo, hi] with f(v) rounding to a finite
    double (f(v) below DBL_MAX plus half its ulp)."""
    limit = DBL_MAX + mpf(2) ** 970
    lo, hi = float(lo), float(hi)
    while True:
        mid = (lo + hi) / 2
        if mid in (lo, hi):
            return lo
        if f(mid) < limit:
            lo = mid
        else:
            hi = mid


def layout(overflow):
    """The ranges of the forms above for the search, up to the overflow end."""
    ranges = [("tiny [0 .. 2^-30)", 0.0, math.nextafter(2.0 ** -30, 0)), ("series [2^-30 .. 2]", 2.0 ** -30, SERIES_END)]
    ranges += [(f"e^v G ({a:g} .. {b:g}]", a, b) for a, b in MID_PIECES]
    ends = FAR_ENDS + [overflow]
    ranges += [(f"e^v H ({ends[k]:g} .. {ends[k + 1]:.10g}]", ends[k], ends[k + 1]) for k in range(3)]
    return ranges


def write(out, prefix, name, f, power, coefficient, mid_degrees, far_degrees, overflow):
    """Writes F's three forms as kPREFIX* arrays; f the truth (at an mpf),
    power m, coefficient(k) the Taylor coefficients of S, overflow_hint
    the end of the last range (checked)."""
    series = series_terms(coefficient, SERIES_END ** 2)
    flat = []
    for k, c in enumerate(series):
        flat += list(fitlib.split(c)) if k < 3 else [float(c)]
    held = fitlib.held(series, 3)
    worst = max(abs(fitlib.evaluate(held, mpf(w)) / fitlib.evaluate(series, mpf(w)) - 1)
                for w in (4 * mpf(k) / 64 for k in range(1, 65)))
    worst = max(worst, SERIES_TOLERANCE)
    out.integer(f"k{prefix}SeriesTerms", len(series))
    out.array(f"k{prefix}Series", flat,
              f"{name} / {'v' if power == 1 else 'v^2'} as its power series in w = v^2, w <= {SERIES_END ** 2:g} (c0 .. c2 "
              f"double-doubles): relative error 2^{fitlib.log2(worst):.1f}")
    print(f"{name} series: {len(series)} terms, 2^{fitlib.log2(worst):.1f}", flush=True)

    rows, comments, centres, terms = [], [], [], []
    for (a, b), n in zip(MID_PIECES, mid_degrees):
        c = (a + b) / 2
        g = functools.lru_cache(maxsize=None)(lambda v: f(v) * exp(-v))
        row, err = fitlib.fit(g, a, b, n, c, n_dd=3)
        rows.append(row)
        centres.append(c)
        terms.append(n + 1)
        comments.append(f"({a:g}, {b:g}], t = v - {c:g}, degree {n}: relative error 2^{fitlib.log2(err):.1f}")
        print(f"{name} e^v G on ({a:g}, {b:g}] degree {n}: 2^{fitlib.log2(err):.1f}", flush=True)
    out.comment(f"{name} * e^-v on 2 < v <= 16, by piece; c0 .. c2 double-doubles")
    out.array(f"k{prefix}MidCentre", centres)
    int_array(out, f"k{prefix}MidTerms", terms)
    out.table(f"k{prefix}Mid", pad(rows), comments)

    end = overflow_end(f, overflow - 1, overflow + 1)
    if end != overflow:
        raise SystemExit(f"{name}: the last finite result is at {end!r}, not {overflow!r}")
    rows, comments, centres, terms = [], [], [], []
    ends = FAR_ENDS[1:] + [end]
    for k, n in enumerate(far_degrees):
        v0, v1 = FAR_ENDS[k], ends[k]
        a, b = 1 / mpf(v1), 1 / mpf(v0)
        c = 0.0 if k == 2 else float((a + b) / 2)
        h = functools.lru_cache(maxsize=None)(lambda u: f(1 / u) * exp(-1 / u) * sqrt(1 / u))
        row, err = fitlib.fit(h, a, b, n, c, n_dd=1)
        rows.append(row)
        centres.append(c)
        terms.append(n + 1)
        comments.append(f"v in ({v0:g}, {float(v1):.10g}], t = 1/v - {c!r}, degree {n}: "
                        f"relative error 2^{fitlib.log2(err):.1f}")
        print(f"{name} H on ({v0:g}, {float(v1):g}] degree {n}: 2^{fitlib.log2(err):.1f}", flush=True)
    out.comment(f"{name} * e^-v * sqrt(v) on v > 16 in u = 1/v, by piece; c0 a double-double")
    out.array(f"k{prefix}FarCentre", centres)
    int_array(out, f"k{prefix}FarTerms", terms)
    out.table(f"k{prefix}Far", pad(rows), comments)
    out.constant(f"k{prefix}Overflow", end, f"the largest v whose {name} is a finite double")
    print(f"{name} overflow beyond {end!r}", flush=True)


def pad(rows):
    width = max(len(r) for r in rows)
    return [r + [0.0] * (width - len(r)) for r in rows]


def int_array(out, name, values):
    out.lines.append(f"constexpr int {name}[{len(values)}] = {{{', '.join(map(str, values))}}};")
