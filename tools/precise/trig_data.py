#!/usr/bin/env python3
"""Test data of the precise tier's reduction modulo pi/2, sine and cosine
(src/precise/trig-inl.h): tests/data/precise/trig.csv, read by
tests/precise_trig_test.cpp.

    trig_data.py

One row per phase hi + lo (hex floats; lo = 0 for a double phase): its sine
and cosine as double-doubles (each part the nearest double to what remains,
mpmath at 1400 bits, enough for phases up to the largest double). The
phases: log-uniform over every finite double of both signs (fixed seed),
uniform ones below 2^12, the doubles nearest to multiples of pi/2 (small
and large multiples), those around 2^50 where the reduction changes its
method, the double closest to a multiple of pi/2 of all (6381956970095103
2^797), subnormal ones, and double-double phases.
"""
import math
import os
import random

from mpmath import mp, mpf, sin, cos, pi, nint

from core_data import dd, log_uniform, neighbours

mp.prec = 1400
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "tests", "data", "precise", "trig.csv")
RANDOM = 1500


def phases():
    rng = random.Random(20261221)
    for _ in range(RANDOM):
        yield log_uniform(rng, 5e-324, 1.7976931348623157e308) * rng.choice((1, -1)), 0.0
    for _ in range(RANDOM // 3):
        yield rng.uniform(-4096.0, 4096.0), 0.0
    half = pi / 2
    multiples = list(range(1, 40)) + [rng.randint(40, 2 ** 52) for _ in range(100)]
    for k in multiples:
        for x in neighbours(float(k * half), 1):
            yield x, 0.0
    for e in range(60, 1024, 16):  # a double near a multiple of pi/2 at each scale
        x = float(nint(mpf(2) ** e * mpf(rng.random() + 1) / half) * half)
        yield x, 0.0
    for x in neighbours(2.0 ** 50, 3) + neighbours(-(2.0 ** 50), 3) + [x for x in neighbours(1.7976931348623157e308) if math.isfinite(x)]:
        yield x, 0.0
    yield 6381956970095103.0 * 2.0 ** 797, 0.0
    for x in (0.0, 5e-324, 1e-300, 2.2250738585072014e-308, 1e-141, 1e-139, 3e-8):
        yield x, 0.0
    for _ in range(RANDOM // 3):  # double-double phases, lo up to half an ulp of hi
        hi = log_uniform(rng, 1e-3, 1e300) * rng.choice((1, -1))
        yield hi, rng.uniform(-0.5, 0.5) * math.ulp(hi)


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        out.write("# Written by tools/precise/trig_data.py: phases and their true sine and cosine\n")
        out.write("phase_hi,phase_lo,sin_hi,sin_lo,cos_hi,cos_lo\n")
        for hi, lo in phases():
            x = mpf(hi) + mpf(lo)
            row = (hi, lo) + dd(sin(x)) + dd(cos(x))
            out.write(",".join(float(v).hex() for v in row) + "\n")


if __name__ == "__main__":
    main()
