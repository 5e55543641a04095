"""Constants and polynomials of the precise tier's elementary functions
(src/precise/core-inl.h), written to src/precise/core_coefficients.inc.

exp: e^y = 2^k * 2^(j/4) * e^r with n = round(4y/ln2) = 4k + j and
  r = y - n*ln2/4, |r| <= ln2/8; e^r = 1 + r + r^2/2 + r^3 P(r), P the
  Chebyshev interpolant of (e^r - 1 - r - r^2/2)/r^3 on |r| <= 0.0867.
  ln2/4 in three parts, the first with 40 bits, so that n times it is exact
  for |n| < 2^13; 2^(j/4) as double-doubles.
log: x = 2^e m, m in [sqrt(1/2), sqrt(2)]; log m = 2 s A(u), s = (m-1)/(m+1),
  u = s^2 <= 0.02944, A(u) = atanh(s)/s = sum u^k/(2k+1): 1, 1/3, 1/5, 1/7 as
  double-doubles, then u^4 Q(u), Q the Chebyshev interpolant of the rest of
  the series on [0, 0.0295]. ln2 in two parts, the first with 42 bits (e*ln2
  exact for |e| < 2^11).
cbrt: m^(1/3) for m in [1, 2], a starting polynomial in t = m - 1.5 that
  two Newton steps refine; 2^(1/3), 2^(2/3) as double-doubles.
"""
from mpmath import mp, mpf, exp, log, cbrt, atanh, sqrt

import fitlib

mp.dps = 60
EXP_DEGREE = 7
LOG_DEGREE = 7
CBRT_DEGREE = 6
R_MAX = mpf("0.0867")
U_MAX = mpf("0.0295")


def exp_tail(r):
    if r == 0:
        return mpf(1) / 6
    return (exp(r) - 1 - r - r * r / 2) / r ** 3


def log_tail(u):
    total, k = mpf(0), 4
    while True:
        term = u ** (k - 4) / (2 * k + 1)
        total += term
        if term < mpf(10) ** -(mp.dps + 5):
            return total
        k += 1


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
    qlog = fitlib.interpolant(log_tail, 0, U_MAX, LOG_DEGREE)
    qheld = fitlib.held(qlog, 0)
    lead = [fitlib.split(mpf(1) / (2 * k + 1)) for k in range(4)]
    worst = mpf(0)
    for k in range(801):
        m = 1 / sqrt(2) + (sqrt(2) - 1 / sqrt(2)) * k / 800
        s = (m - 1) / (m + 1)
        if s == 0:
            continue
        u = s * s
        a = sum((mpf(h) + mpf(l)) * u ** i for i, (h, l) in enumerate(lead)) + u ** 4 * fitlib.evaluate(qheld, u)
        worst = max(worst, abs(2 * s * a / log(m) - 1))
    out.integer("kLogDegree", LOG_DEGREE)
    out.array("kLogQ", [float(c) for c in qlog],
              f"(atanh(s)/s - 1 - u/3 - u^2/5 - u^3/7)/u^4, u = s^2 <= {U_MAX}; log m so formed has "
              f"relative error 2^{fitlib.log2(worst):.1f}")
    for k in range(1, 4):
        hi, lo = lead[k]
        out.constant(f"kLogA{k}Hi", hi, "1/3, 1/5, 1/7 as double-doubles" if k == 1 else None)
        out.constant(f"kLogA{k}Lo", lo)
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
