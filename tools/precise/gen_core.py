"""Constants and polynomials of the precise tier's elementary functions
(src/precise/core-inl.h), written to src/precise/core_coefficients.inc.

exp: e^y = 2^k * 2^(j/4) * e^r with n = round(4y/ln2) = 4k + j and
  r = y - n*ln2/4, |r| <= ln2/8; e^r = 1 + r + r^2/2 + r^3 P(r), P the
  Chebyshev interpolant of (e^r - 1 - r - r^2/2)/r^3 on |r| <= 0.0867.
  ln2/4 in three parts, the first with 40 bits, so that n times it is exact
  for |n| < 2^13; 2^(j/4) as double-doubles.
log: x = 2^e m, m in [1, 2); i = round(256 (m - 1)), r_i the double nearest
  1/(1 + i/256) (1 and 1/2 at the ends); log x = e' ln2 + T_i + log1p(z),
  z = m r_i - 1 (|z| <= 2^-9), with e' = e + 1 and T_i = -log(2 r_i) from
  i = 107 (m above sqrt 2) on, e' = e and T_i = -log(r_i) below: T_i = 0
  where x is near 1, so that no table value cancels there. T_i as a part on
  the grid of 2^-42 (e' ln2's first part is on it too, and their sum is
  exact) and the rest. log1p(z) = z - z^2/2 + z^3/3 + z^4 P(z), P the
  Chebyshev interpolant of the rest on |z| <= 2^-9. ln2 in two parts, the
  first with 42 bits (e ln2 exact for |e| < 2^11).
cbrt: m^(1/3) for m in [1, 2], a starting polynomial in t = m - 1.5 that
  two Newton steps refine; 2^(1/3), 2^(2/3) as double-doubles.
"""
from mpmath import mp, mpf, exp, log, log1p, cbrt

import fitlib

mp.dps = 60
EXP_DEGREE = 7
LOG_DEGREE = 4
LOG_TABLE = 256
LOG_HIGH_START = 107  # the first i with 1 + i/256 above sqrt 2
CBRT_DEGREE = 6
R_MAX = mpf("0.0867")


def exp_tail(r):
    if r == 0:
        return mpf(1) / 6
    return (exp(r) - 1 - r - r * r / 2) / r ** 3


def log_tail(z):
    """(log1p(z) - z + z^2/2 - z^3/3)/z^4 by its series (|z| < 1/2)."""
    total, k = mpf(0), 4
    while True:
        term = (-1) ** (k + 1) * z ** (k - 4) / k
        total += term
        if abs(term) < mpf(10) ** -(mp.dps + 5):
            return total
        k += 1


def log_table():
    """Per i = 0 .. 256: r_i, T_i's part on the grid of 2^-42 and the rest;
    and the largest |z| = |m r_i - 1| over the m that round to i."""
    rows, z_max = [], mpf(0)
    for i in range(LOG_TABLE + 1):
        c = 1 + mpf(i) / LOG_TABLE
        r = mpf(float(1 / c))
        t = -log(2 * r) if i >= LOG_HIGH_START else -log(r)
        t_hi = mpf(int(mp.nint(t * 2 ** 42))) / 2 ** 42
        rows.append((r, t_hi, float(t - t_hi)))
        half = mpf(1) / (2 * LOG_TABLE)
        z_max = max(z_max, abs(max(1, c - half) * r - 1), abs(min(2, c + half) * r - 1))
    return rows, z_max


def main():
    out = fitlib.Writer("core_coefficients.inc", "gen_core.py",
                        "Constants of the precise tier's exp, log and cube root (core-inl.h).")
    # exp
    p = fitlib.interpolant(exp_tail, -R_MAX, R_MAX, EXP_DEGREE)
    held = fitlib.held(p, 0)
    worst = max(abs((1 + r + r * r / 2 + r ** 3 * fitlib.evaluate(held, r)) / exp(r) - 1)
                for r in (-R_MAX + 2 * R_MAX * k / 800 for k in range(801)))
    out.integer("kExpDegree", EXP_DEGREE)
    out.array("kExpP", [float(c) for c in p],
              f"(e^r - 1 - r - r^2/2)/r^3 on |r| <= {R_MAX}; e^r so formed has relative error "
              f"2^{fitlib.log2(worst):.1f}")
    q = log(2) / 4
    q1 = mpf(int(q * 2 ** 42)) / 2 ** 42
    q2 = mpf(float(q - q1))
    out.constant("kLn2Quarter1", q1, "ln2/4 = kLn2Quarter1 + kLn2Quarter2 + kLn2Quarter3, the first with 40 bits")
    out.constant("kLn2Quarter2", q2)
    out.constant("kLn2Quarter3", q - q1 - q2)
    out.constant("kFourOverLn2", 4 / log(2))
    for j in range(4):
        hi, lo = fitlib.split(mpf(2) ** (mpf(j) / 4))
        out.constant(f"kExp2Quarter{j}Hi", hi, None if j else "2^(j/4), j = 0 .. 3, as double-doubles")
        out.constant(f"kExp2Quarter{j}Lo", lo)
    # log
    rows, z_max = log_table()
    plog = fitlib.interpolant(log_tail, -z_max, z_max, LOG_DEGREE)
    pheld = fitlib.held(plog, 0)
    worst = max(abs(z ** 4 * (fitlib.evaluate(pheld, z) - log_tail(z)) / log1p(z))
                for z in (-z_max + 2 * z_max * k / 801 for k in range(802)))
    out.integer("kLogDegree", LOG_DEGREE)
    out.array("kLogP", [float(c) for c in plog],
              f"(log1p(z) - z + z^2/2 - z^3/3)/z^4 on |z| <= 2^{fitlib.log2(z_max):.4f}; log1p so formed "
              f"has relative error 2^{fitlib.log2(worst):.1f}")
    third = fitlib.split(mpf(1) / 3)
    out.constant("kLogThirdHi", third[0], "1/3 as a double-double")
    out.constant("kLogThirdLo", third[1])
    out.integer("kLogTableSize", LOG_TABLE)
    out.integer("kLogHighStart", LOG_HIGH_START)
    out.array("kLogTable", [v for row in rows for v in row],
              "per i = 0 .. 256: r_i, then T_i as its part on the grid of 2^-42 and the rest")
    l1 = mpf(int(log(2) * 2 ** 42)) / 2 ** 42
    l2 = mpf(float(log(2) - l1))
    out.constant("kLn2Part1", l1, "ln2 = kLn2Part1 + kLn2Part2 + kLn2Part3, the first with 42 bits")
    out.constant("kLn2Part2", l2)
    out.constant("kLn2Part3", log(2) - l1 - l2)
    # cbrt
    c = fitlib.interpolant(cbrt, 1, 2, CBRT_DEGREE, mpf(1.5))
    start = fitlib.held(c, 0)
    worst = max(abs(fitlib.evaluate(start, m - mpf(1.5)) / cbrt(m) - 1)
                for m in (1 + mpf(k) / 800 for k in range(801)))
    out.integer("kCbrtDegree", CBRT_DEGREE)
    out.array("kCbrtStart", [float(v) for v in c],
              f"m^(1/3) on [1, 2] in t = m - 1.5, the start of the Newton steps: relative error "
              f"2^{fitlib.log2(worst):.1f}")
    for j, name in ((1, "kCbrt2"), (2, "kCbrt4")):
        hi, lo = fitlib.split(cbrt(mpf(2) ** j))
        out.constant(name + "Hi", hi, "2^(1/3) and 2^(2/3) as double-doubles" if j == 1 else None)
        out.constant(name + "Lo", lo)
    out.close()
    print(open(out.path).read())


if __name__ == "__main__":
    main()
