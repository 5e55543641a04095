#!/usr/bin/env python3
"""The worst-case search of the precise functions, and their test data.

    search.py NAME [NAME ...] [--random N] [--focus TEXT --others M] [--jobs J] [--build DIR] [--seed S]

For each range of NAME's method (the layout its generator, gen_FAMILY.py,
exports): both ends, and the points its generator's optional
special_points(name) lists (zeros, say), approached from both sides (the neighbouring doubles,
then distances spread logarithmically from one ulp to the far end), N random
arguments in the range (half uniform, half log-uniform in |x| where the range
spans more than a factor 4), then refinement around the worst points (their
neighbouring doubles and random points in a shrinking bracket) while the
largest error grows. Errors are in ulp of the true value (for a subnormal or
zero true value, in units of 2^-1074), or where the generator's
envelope(name, x) gives a size (a function oscillating through zero), in
ulp of that envelope or of the value where larger; the error in ulp of the
value is reported beside it. Against the accuracy tools' 40-digit
values (tools/accuracy/families). The precise function is called through
DIR/morvax7_precise_evaluate, which checks that the scalar function and the
array form give the same bits on every SIMD target the machine runs (the
search stops on a difference); the standard function is measured on the
same points.

Writes tests/data/precise/NAME.csv: per range its ends and their
neighbours, and its worst points with two neighbours on each side, each
with the true value (40 digits), the precise result's bits, its error and
the envelope the error is measured in (empty where it is the value's);
tests/precise_test.cpp holds the function to them. Prints per range the
points searched, the largest error and its argument, the median and the
standard function's largest error on the same points.

--focus TEXT (repeatable) --others M searches M random points in each range
whose name holds none of the TEXTs (a change to some ranges of a function
searched again in full, the others as a check). The points of the existing
NAME.csv are measured too, so that such a search keeps the earlier worst
points of the other ranges. With the default 100000 random points per range, D1 .. D4 (12 ranges each)
take about 15 minutes on 4 processes.
"""
import argparse
import csv
import heapq
import importlib
import math
import multiprocessing
import os
import pkgutil
import random
import statistics
import subprocess
import sys
import time

import mpmath

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "accuracy"))
sys.path.insert(0, HERE)

DIGITS = 40
DATA = os.path.join(ROOT, "tests", "data", "precise")
BIGGEST = 1.7976931348623157e308
TINY = 5e-324
KEPT_WORST = 8  # worst points kept per range in the test data


def generator(name):
    """The generator that lists NAME in its FUNCTIONS."""
    for info in pkgutil.iter_modules([HERE]):
        if info.name.startswith("gen_"):
            module = importlib.import_module(info.name)
            if name in getattr(module, "FUNCTIONS", ()):
                return module
    raise SystemExit(f"{name}: no generator in tools/precise lists it")


def layout(name):
    """NAME's ranges, [(range name, lo, hi)] with hi included (the names
    without commas)."""
    return generator(name).layout(name)


_TRUE = None
_ENVELOPE = None


def _start(name):
    global _TRUE, _ENVELOPE
    mpmath.mp.dps = DIGITS
    import generate
    _TRUE = next(f for f in generate.all_functions() if f.name == name).true
    envelope = getattr(generator(name), "envelope", None)
    _ENVELOPE = (lambda x: envelope(name, x)) if envelope else (lambda x: None)


def _true(x):
    """The true value and the size its errors are measured against ("" for
    the value itself), as strings."""
    value = _TRUE(x)
    envelope = _ENVELOPE(x)
    scale = "" if envelope is None else mpmath.nstr(max(abs(value), envelope), 8)
    return mpmath.nstr(value, DIGITS + 5, min_fixed=1, max_fixed=0), scale


def finite_points(xs):
    """The finite arguments of xs (the truth functions take no infinity;
    the tests check f(+-inf) with the other special arguments)."""
    return {x for x in xs if math.isfinite(x)}


def ulp_error(y, true, scale=None):
    if math.isnan(y):
        return math.inf
    t = abs(true) if scale is None else scale
    if t == 0:
        return 0.0 if y == 0 else math.inf
    if math.isinf(y):
        return math.inf
    _, e = mpmath.frexp(t)  # t = m 2^e, 1/2 <= m < 1
    unit = mpmath.mpf(2) ** max(e - 53, -1074)
    return float(abs(mpmath.mpf(y) - true) / unit)


def neighbours(x, count):
    """x and the count doubles on each side of it."""
    out = {x}
    for direction in (math.inf, -math.inf):
        y = x
        for _ in range(count):
            y = math.nextafter(y, direction)
            out.add(y)
    return out


def approach(t, lo, hi):
    """Doubles near t inside [lo, hi]: four neighbours each side, then 40
    distances spread logarithmically from one ulp to the far end."""
    out = neighbours(t, 4)
    if math.isfinite(t):
        unit = max(math.ulp(t), TINY)
        for sign, far in ((1, hi - t), (-1, t - lo)):
            if far > unit:
                for k in range(40):
                    out.add(t + sign * unit * (far / unit) ** (k / 39))
    return {x for x in out if lo <= x <= hi and not math.isnan(x)}


def random_points(lo, hi, n, rng):
    if hi <= 0:  # a range of negative arguments: the mirror of its |x|
        return {-x for x in random_points(-hi, -lo, n, rng)}
    top = min(hi, BIGGEST)
    xs = {rng.uniform(lo, top) for _ in range(n // 2)}
    bottom = max(lo, 1e-300)
    if top / bottom > 4:
        a, b = math.log(bottom), math.log(top)
        xs |= {math.exp(rng.uniform(a, b)) for _ in range(n - n // 2)}
    else:
        xs |= {rng.uniform(lo, top) for _ in range(n - n // 2)}
    return {x for x in xs if lo <= x <= top}


def in_range(ranges, x):
    for i, (name, lo, hi) in enumerate(ranges):
        if (lo < x or (i == 0 and x == lo)) and x <= hi:
            return name
    return None


class Search:
    def __init__(self, name, ranges, evaluate, jobs):
        self.name = name
        self.ranges = ranges
        self.evaluate = evaluate
        self.pool = multiprocessing.Pool(jobs, initializer=_start, initargs=(name,))
        self.rows = {}  # x -> (true value, precise bits, error, standard error, range, scale, error in ulp of the value)
        self.by_range = {name: [] for name, _, _ in ranges}

    def measure(self, xs):
        xs = sorted(x for x in finite_points(xs) if x not in self.rows and in_range(self.ranges, x))
        if not xs:
            return
        arguments = "".join(f"{_bits(x):016x}\n" for x in xs)
        run = subprocess.run([self.evaluate, self.name], input=arguments, capture_output=True, text=True)
        if run.returncode != 0:
            raise SystemExit(f"{self.name}: the evaluator failed ({run.returncode}):\n{run.stderr[:4000]}")
        results = [line.split() for line in run.stdout.splitlines()]
        truths = self.pool.map(_true, xs, chunksize=max(1, len(xs) // 64))
        for x, (p, s), (t, scale) in zip(xs, results, truths):
            true = mpmath.mpf(t)
            size = mpmath.mpf(scale) if scale else None
            yp, ys = _double(p), _double(s)
            range_name = in_range(self.ranges, x)
            self.rows[x] = (t, p, ulp_error(yp, true, size), ulp_error(ys, true, size), range_name, scale,
                            ulp_error(yp, true))
            self.by_range[range_name].append(x)

    def in_range_rows(self, range_name):
        xs = self.rows if range_name == "all" else self.by_range[range_name]
        return [(x, self.rows[x]) for x in xs]

    def worst(self, range_name, count):
        return heapq.nlargest(count, (x for x, _ in self.in_range_rows(range_name)), key=lambda x: self.rows[x][2])

    def refine(self):
        for range_name, _, _ in self.ranges:
            for round_ in range(8):
                seeds = self.worst(range_name, 10)
                before = self.rows[seeds[0]][2]
                new = set()
                for x in seeds:
                    new |= neighbours(x, 8)
                    w = abs(x) * 2.0 ** -(8 + 3 * round_)  # the bracket shrinks each round
                    new |= {x + random.uniform(-w, w) for _ in range(60)}
                self.measure(new)
                after = self.rows[self.worst(range_name, 1)[0]][2]
                if after <= before and round_ >= 2:
                    break

    def test_points(self):
        keep = set()
        for range_name, lo, hi in self.ranges:
            for end in (lo, hi):
                keep |= {x for x in finite_points(neighbours(end, 2)) if lo <= x <= hi}
            for x in self.worst(range_name, KEPT_WORST):
                keep |= neighbours(x, 2)
        self.measure(keep)
        return sorted(x for x in keep if x in self.rows)

    def report(self, seconds):
        """Prints the table; returns the largest error, its x and the standard's error there."""
        print(f"\n{self.name}: {len(self.rows)} points, {seconds:.0f} s")
        print("| range | points | precise peak ulp | at x | median | standard peak ulp | peak ulp of the value | at x |")
        print("|---|---|---|---|---|---|---|---|")
        for range_name in [r[0] for r in self.ranges] + ["all"]:
            rows = [(r[2], x, r[3], r[6]) for x, r in self.in_range_rows(range_name)]
            peak, at, _, _ = max(rows)
            median = statistics.median(r[0] for r in rows)
            standard = max(r[2] for r in rows)
            value_peak, value_at = max((r[3], r[1]) for r in rows)
            print(f"| {range_name} | {len(rows)} | {peak:.4f} | {at!r} | {median:.3f} | {standard:.4g} | "
                  f"{value_peak:.4g} | {value_at!r} |")
        return max(rows)[:3]


def _bits(x):
    import struct
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def _double(h):
    import struct
    return struct.unpack("<d", struct.pack("<Q", int(h, 16)))[0]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="+")
    ap.add_argument("--random", type=int, default=100000, help="random points per range")
    ap.add_argument("--focus", action="append", help="only the ranges whose names hold this text (or "
                    "one of these texts) take --random points; the others take --others")
    ap.add_argument("--others", type=int, default=100000, help="random points per range outside --focus")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    evaluate = os.path.join(a.build, "morvax7_precise_evaluate")
    os.makedirs(DATA, exist_ok=True)
    for name in a.names:
        start = time.time()
        random.seed(f"{name}:{a.seed}")
        rng = random.Random(f"{name}:{a.seed}:points")
        ranges = layout(name)
        search = Search(name, ranges, evaluate, a.jobs)
        xs = set()
        special = getattr(generator(name), "special_points", lambda n: [])(name)
        for range_name, lo, hi in ranges:
            for end in [lo, hi] + [t for t in special if lo <= t <= hi]:
                xs |= approach(end, lo, hi)
            focused = not a.focus or any(text in range_name for text in a.focus)
            xs |= random_points(lo, hi, a.random if focused else a.others, rng)
        data = os.path.join(DATA, name + ".csv")
        if os.path.exists(data):
            with open(data) as f:
                xs |= {float(row["x"]) for row in csv.DictReader(line for line in f if not line.startswith("#"))}
        search.measure(xs)
        search.refine()
        points = search.test_points()
        peak, at, _ = search.report(time.time() - start)
        with open(data, "w") as out:
            out.write(f"# {name}: largest error found {peak:.4f} ulp at x = {at!r}, "
                      f"{len(search.rows)} points searched (tools/precise/search.py)\n")
            out.write("x,value,range,result,ulp,scale\n")
            for x in points:
                t, p, e, _, range_name, scale, _ = search.rows[x]
                out.write(f"{x!r},{t},{range_name},{p},{e:.4f},{scale}\n")
        search.pool.close()


if __name__ == "__main__":
    main()
