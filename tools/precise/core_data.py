#!/usr/bin/env python3
"""Test data of the precise tier's elementary functions (core-inl.h):
tests/data/precise/core.csv, read by tests/precise_core_test.cpp.

    core_data.py

One row per case: the kernel, its arguments a, b, c (hex floats; b and c
where the kernel takes them) and the true value as a double-double
(value_hi + value_lo, each the nearest double to what remains, from mpmath
at 60 digits), or for scale_round and round_subnormal the correctly
rounded double (exact rational arithmetic). The arguments: random over each kernel's domain
(uniform and log-uniform, fixed seed), the ends of the domains, the
subnormal numbers, the points where a reduction changes its integer or its table row, and
the halfway cases of scale_round and round_subnormal, and the sums just below
the smallest normal number.
"""
import math
import os
import random
from fractions import Fraction

from mpmath import mp, mpf, exp, log, cbrt, sqrt

mp.dps = 60
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "tests", "data", "precise", "core.csv")
RANDOM = 1500


def dd(v):
    hi = float(v)
    return hi, float(v - mpf(hi))


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def neighbours(x, count=2):
    out = [x]
    for d in (math.inf, -math.inf):
        y = x
        for _ in range(count):
            y = math.nextafter(y, d)
            out.append(y)
    return out


def rows():
    rng = random.Random(20261221)
    ln2 = math.log(2)
    # exp: y with a normal double-double result
    ys = [rng.uniform(-670.0, 709.7) for _ in range(RANDOM)]
    ys += [s * log_uniform(rng, 1e-300, 30.0) for s in (1, -1) for _ in range(RANDOM // 2)]
    ys += [x for k in range(-40, 41) for x in neighbours((k + 0.5) * ln2 / 4)]
    ys += [0.0, -0.0, 5e-324, -5e-324, 709.7, -670.0]
    for y in ys:
        yield ("exp_dd", y, 0.0, 0.0) + dd(exp(mpf(y)))
    # exp with a double-double argument
    for _ in range(RANDOM):
        y = rng.uniform(-670.0, 709.7)
        lo = rng.uniform(-0.5, 0.5) * math.ulp(y)
        yield ("exp_dd2", y, lo, 0.0) + dd(exp(mpf(y) + mpf(lo)))
    # exp rounded, to the ends of the normal results
    for y in [rng.uniform(-708.39, 709.78) for _ in range(RANDOM)] + [709.78, -708.39, 1e-20, -1e-20]:
        yield ("exp_d", y, 0.0, 0.0) + dd(exp(mpf(y)))
    # log, cbrt, sqrt: every positive finite double
    xs = [log_uniform(rng, 5e-324, 1.7e308) for _ in range(RANDOM)]
    xs += [1.0 + s * log_uniform(rng, 2.0 ** -52, 0.5) for s in (1, -1) for _ in range(RANDOM // 2)]
    xs += [x for e in range(-1074, 1024, 37) for x in neighbours(2.0 ** e)]
    xs += neighbours(math.sqrt(2)) + neighbours(math.sqrt(0.5)) + [5e-324, 2.2250738585072014e-308,
                                                                   1.7976931348623157e308]
    for x in xs:
        if x > 0:
            yield ("log_dd", x, 0.0, 0.0) + dd(log(mpf(x)))
            yield ("cbrt_dd", x, 0.0, 0.0) + dd(cbrt(mpf(x)))
            yield ("sqrt_dd", x, 0.0, 0.0) + dd(sqrt(mpf(x)))
    # log: where its table row changes, m = 1 + (i + 1/2)/256, below 1 and above
    for i in range(256):
        for x in neighbours(1 + (i + 0.5) / 256, 1):
            for scale in (0.5, 1.0, 2.0 ** 700):
                yield ("log_dd", x * scale, 0.0, 0.0) + dd(log(mpf(x * scale)))
    # powers
    for _ in range(RANDOM // 3):
        x = log_uniform(rng, 1e-30, 1e30)
        yield ("power_dd3", x, 0.0, 0.0) + dd(mpf(x) ** 3)
        yield ("power_dd4", x, 0.0, 0.0) + dd(mpf(x) ** 4)
        yield ("power_dd7", x, 0.0, 0.0) + dd(mpf(x) ** 7)
    # scale_round: (hi + lo) 2^k into and around the subnormals
    for _ in range(RANDOM):
        hi = rng.uniform(0.5, 2.0) * rng.choice((1, -1))
        lo = rng.uniform(-0.5, 0.5) * math.ulp(hi)
        k = float(rng.randint(-1140, -1000))
        yield ("scale_round", hi, lo, k) + (exact_scaled(hi, lo, k), 0.0)
    # halfway cases: hi 2^k halfway between two subnormals, lo deciding
    for _ in range(RANDOM // 3):
        k = rng.randint(-1100, -1030)
        m = rng.randint(1, 2 ** max(1, 1074 + k) - 1)  # result m + 1/2 steps of 2^-1074
        hi = float(Fraction(2 * m + 1, 2) * Fraction(2) ** (-1074 - k))
        for lo in (0.0, math.ulp(hi) / 4, -math.ulp(hi) / 4, 5e-324):
            yield ("scale_round", hi, lo, float(k)) + (exact_scaled(hi, lo, float(k)), 0.0)
    # just below the smallest normal number: hi 2^k half a step below it, so
    # that hi + lo scaled rounds to it, lo deciding the side
    for k in (-1000, -600, -512, -128, -53):
        hi = float(Fraction(2) ** (-1022 - k) * (1 - Fraction(1, 2 ** 53)))
        for lo in (0.0, math.ulp(hi) / 4, -math.ulp(hi) / 4):
            for kernel in ("scale_round", "round_subnormal"):
                yield (kernel, hi, lo, float(k)) + (exact_scaled(hi, lo, float(k)), 0.0)
    # round_subnormal: 0 <= hi + lo < 2^(-1022-k), k in [-1022, -53], and
    # its halfway cases (its own generator, so that the rows above stay)
    rng = random.Random(20261222)
    for _ in range(RANDOM // 3):
        k = rng.randint(-1022, -53)
        hi = rng.uniform(0.0, 1.0) * 2.0 ** (-1022 - k)
        lo = rng.uniform(-0.5, 0.5) * math.ulp(hi)
        yield ("round_subnormal", hi, lo, float(k)) + (exact_scaled(hi, lo, float(k)), 0.0)
        m = rng.randint(0, 2 ** 52 - 1)
        hi = float(Fraction(2 * m + 1, 2) * Fraction(2) ** (-1074 - k))
        for lo in (0.0, math.ulp(hi) / 4, -math.ulp(hi) / 4):
            yield ("round_subnormal", hi, lo, float(k)) + (exact_scaled(hi, lo, float(k)), 0.0)


def exact_scaled(hi, lo, k):
    return float((Fraction(hi) + Fraction(lo)) * Fraction(2) ** int(k))


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        out.write("# Written by tools/precise/core_data.py: the core's kernels and their true values\n")
        out.write("kernel,a,b,c,value_hi,value_lo\n")
        for row in rows():
            out.write(",".join([row[0]] + [float(v).hex() for v in row[1:]]) + "\n")


if __name__ == "__main__":
    main()
