#!/usr/bin/env python3
"""Searches every function and range of its algorithm for the argument with
the largest error, and records the worst points in tests/data/worst.csv
(generate.py adds them to each function's data, so the tests hold them).

The search, per function:
  - approaches every threshold, end of a range and point of cancellation
    from both sides, at distances spread logarithmically from one ulp to the
    far end of the range on that side;
  - spreads random arguments over each range, log-uniform and uniform, with
    a budget of points per function shared among the ranges;
  - takes in the worst points that an earlier run kept (tests/data/worst.csv),
    so that a search never loses a maximum found before;
  - refines around the worst points of each range: the neighbouring doubles
    and random points in a bracket, which shrinks whenever no larger error
    turns up, until the error has stopped growing for a few rounds.
Every point's error is measured against mpmath at 40 digits; the points
kept are checked against the family's second method. The library is called
through its array forms (one call per batch), the true values are computed
in up to --jobs processes and cached (build-accuracy-cache/), keyed by the
function, the argument and the source of the function's family module, so
that a rerun with unchanged functions recomputes only the points its
refinement adds around the worst points kept before.

With the default budget (60000 random points per function) the search
measures about 2.5 million points; the first run computes their true values
in about 11 minutes on 6 processes, a rerun with unchanged functions takes
about 3 minutes (it computes some 50000 new true values; most of the time
goes to measuring the errors). mpmath is up to three times faster with
gmpy2 (Debian: python3-gmpy2) installed. The ends of the ranges and the
thresholds come from the library's description of its methods, the JSON of
morvax7_describe (of build-shared or build; MORVAX7_DESCRIBE names another).

    cmake -S . -B build-shared -DBUILD_SHARED_LIBS=ON -DMORVAX7_BUILD_TESTS=OFF
    cmake --build build-shared -j8
    python3 tools/accuracy/search.py [--points N] [--jobs J] [NAME ...]
    python3 tools/accuracy/generate.py
    python3 tools/accuracy/report.py --update-bounds --update-headers
    python3 tools/docs/generate.py build-shared/libmorvax7.so
"""
import argparse
import csv
import hashlib
import inspect
import math
import multiprocessing
import os
import pickle
import random
import sys
import time

import mpmath

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accuracy  # noqa: E402
from generate import all_functions  # noqa: E402

mpmath.mp.dps = accuracy.DIGITS
CACHE_DIR = os.path.join(accuracy.ROOT, "build-accuracy-cache")
TINY = 5e-324
# Points kept per range: the refined maxima around this many seeds.
SEEDS = 3
# Refinement stops after this many rounds without a larger error.
PATIENCE = 4
MAX_ROUNDS = 40
# Largest number of approach distances per side of a threshold.
APPROACH_STEPS = 240

FUNCTIONS = {fn.name: fn for fn in all_functions()}


# --- true values, in worker processes -------------------------------------

def _true_values(task):
    name, xs = task
    mpmath.mp.dps = accuracy.DIGITS
    fn = FUNCTIONS[name]
    out = []
    for x in xs:
        r = fn.range_of(x)
        v = fn.true(x)
        env = None if r.envelope is None else r.envelope(mpmath.mpf(x))
        out.append((x, mpmath.nstr(v, 45), None if env is None else mpmath.nstr(env, 20)))
    return name, out


def _check_kept(task):
    """At a point kept: the relative difference of the two methods, measured
    against the scale errors are measured in, and the largest move of the
    true value from x to a neighbouring double in the domain, in ulp of that
    scale (0 where x has no such neighbour)."""
    name, x, value, scale = task
    mpmath.mp.dps = accuracy.DIGITS
    fn = FUNCTIONS[name]
    v = mpmath.mpf(value)
    s = abs(v) if scale is None else mpmath.mpf(scale)
    diff = float(abs(fn.second(x) - v) / max(s, mpmath.mpf(10) ** -300))
    step = max((float(abs(fn.true(n) - v) / accuracy.ulp(s))
               for n in accuracy.neighbours(x, 1)[1:]
               if math.isfinite(n) and fn.range_of(n) is not None), default=0.0)
    return name, x, diff, step


class Truth:
    """The cached true values of every function, filled in parallel."""

    def __init__(self, pool):
        self.pool = pool
        self.values = {}
        self.keys = {}
        self.computed = 0
        os.makedirs(CACHE_DIR, exist_ok=True)
        for name in FUNCTIONS:
            self.keys[name] = self._key(name)
            path = self._path(name)
            self.values[name] = {}
            if os.path.exists(path):
                with open(path, "rb") as f:
                    stored = pickle.load(f)
                if stored["key"] == self.keys[name]:
                    self.values[name] = stored["values"]

    @staticmethod
    def _key(name):
        source = inspect.getsource(sys.modules[FUNCTIONS[name].true.__module__])
        return hashlib.sha256(f"{accuracy.DIGITS}:{mpmath.__version__}:{source}".encode()).hexdigest()

    def _path(self, name):
        return os.path.join(CACHE_DIR, name + ".pkl")

    def fill(self, wanted):
        """wanted: function name -> arguments; computes the missing values."""
        tasks = []
        for name, xs in wanted.items():
            known = self.values[name]
            missing = sorted({x for x in xs if x not in known})
            tasks += [(name, missing[i:i + 64]) for i in range(0, len(missing), 64)]
        random.Random(0).shuffle(tasks)  # mixes cheap and costly functions
        for name, out in self.pool.imap_unordered(_true_values, tasks):
            for x, v, env in out:
                self.values[name][x] = (v, env)
            self.computed += len(out)
        for name in {t[0] for t in tasks}:
            with open(self._path(name), "wb") as f:
                pickle.dump({"key": self.keys[name], "values": self.values[name]}, f)


# --- the points searched ---------------------------------------------------

def _spread(lo, hi, count, rng):
    """count points uniform and count log-uniform in [lo, hi] (the latter where
    lo and hi have one sign; an end at 0 starts the spread at the least
    subnormal)."""
    xs = [rng.uniform(lo, hi) for _ in range(count)]
    a, b = abs(lo) or TINY, abs(hi) or TINY
    if lo * hi >= 0 or lo == 0 or hi == 0:
        sign = -1.0 if min(lo, hi) < 0 else 1.0
        la, lb = math.log(min(a, b)), math.log(max(a, b))
        if lb - la > 0.7:
            xs += [sign * math.exp(rng.uniform(la, lb)) for _ in range(count)]
    return xs


def _approaches(fn, t, rng):
    """Arguments approaching t from both sides, from one ulp away to the far end
    of the range on each side, at distances spread logarithmically."""
    xs = [t]
    for direction in (-math.inf, math.inf):
        first = math.nextafter(t, direction)
        r = fn.range_of(first)
        if r is None or not math.isfinite(first):
            continue
        far = r.lo if direction < 0 else r.hi
        extent = abs(far - t) if math.isfinite(far - t) else abs(far)
        xs.append(first)
        step = math.ulp(t)
        if extent <= step:
            continue
        # In logarithms: extent / step overflows where the step is subnormal.
        span = math.log(extent) - math.log(step)
        count = min(APPROACH_STEPS, max(1, int(span / math.log(2.0 ** 0.25))))
        sign = -1.0 if direction < 0 else 1.0
        for k in range(count + 1):
            d = math.exp(math.log(step) + span * (k + rng.random()) / (count + 1))
            xs.append(t + sign * d)
    return xs


def candidates(fn, budget, seed=1):
    """The searched arguments of fn, each with its range."""
    rng = random.Random(f"{fn.name}:search:{seed}")
    xs = set(accuracy.sample(fn))
    points = set(fn.thresholds) | set(fn.cancellations)
    for r in fn.ranges:
        points.update(v for v in (r.lo, r.hi) if math.isfinite(v))
    for t in sorted(points):
        xs.update(_approaches(fn, t, rng))
    weights = [r.uniform + r.log_uniform + 20 for r in fn.ranges]
    for r, w in zip(fn.ranges, weights):
        if r.lo != r.hi:
            xs.update(_spread(r.lo, r.hi, int(budget * w / sum(weights) / 2), rng))
    return sorted(x for x in xs if math.isfinite(x) and fn.range_of(x) is not None)


# --- errors ----------------------------------------------------------------

class Errors:
    """The library's error at each argument searched, per function."""

    def __init__(self, lib, truth):
        self.lib = lib
        self.truth = truth
        self.errors = {name: {} for name in FUNCTIONS}

    def measure(self, wanted):
        wanted = {name: sorted({x for x in xs if x not in self.errors[name]})
                  for name, xs in wanted.items()}
        self.truth.fill(wanted)
        for name, xs in wanted.items():
            if not xs:
                continue
            computed = self.lib.array(name)(xs)
            known = self.truth.values[name]
            for x, fx in zip(xs, computed):
                v, env = known[x]
                self.errors[name][x] = accuracy.ulp_error(
                    fx, mpmath.mpf(v), None if env is None else mpmath.mpf(env))


def _seeds(xs, errors, count):
    """The worst points of a range, at least a few searched points apart."""
    order = sorted(range(len(xs)), key=lambda i: -errors[xs[i]])
    chosen = []
    gap = max(2, len(xs) // 50)
    for i in order:
        if all(abs(i - j) > gap for j in chosen):
            chosen.append(i)
        if len(chosen) == count:
            break
    return [xs[i] for i in chosen], [(xs[max(i - 1, 0)], xs[min(i + 1, len(xs) - 1)]) for i in chosen]


class Climb:
    """Refinement around one seed: the best point so far and a bracket
    around it that shrinks while no larger error is found."""

    def __init__(self, fn, r, x, around):
        self.fn, self.range, self.best = fn, r, x
        self.half = max(abs(around[1] - around[0]) / 2, math.ulp(x), TINY)
        self.stale = 0
        self.rng = random.Random(f"{fn.name}:{r.name}:{x!r}")

    def proposals(self):
        x, h = self.best, self.half
        xs = accuracy.neighbours(x, 4)
        xs += [x + s * h * f for s in (-1, 1) for f in (0.5, 0.25)]
        xs += [x + h * (2 * self.rng.random() - 1) for _ in range(6)]
        return [p for p in xs if math.isfinite(p) and self.fn.range_of(p) is self.range]

    def update(self, xs, errors):
        best = max(xs, key=lambda p: errors[p], default=self.best)
        if errors[best] > errors[self.best]:
            self.best, self.stale = best, 0
        else:
            self.stale += 1
            self.half = max(self.half / 4, math.ulp(self.best), TINY)
        return self.stale < PATIENCE


def _by_range(names, points):
    """(function, range, its arguments among points[name]) for every range of
    the functions named that holds any."""
    for name in names:
        fn = FUNCTIONS[name]
        for r in fn.ranges:
            xs = [x for x in points[name] if fn.range_of(x) is r]
            if xs:
                yield fn, r, xs


def search(names, budget, jobs, lib):
    started = time.time()
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        truth = Truth(pool)
        errors = Errors(lib, truth)
        earlier = accuracy.read_worst()
        searched = {name: sorted(set(candidates(FUNCTIONS[name], budget)) | {
            w.x for w in earlier if w.function == name and FUNCTIONS[name].range_of(w.x) is not None})
            for name in names}
        errors.measure(searched)
        print(f"{sum(len(v) for v in searched.values())} points spread, "
              f"{truth.computed} true values computed, {time.time() - started:.0f} s", flush=True)

        climbs = []
        for fn, r, xs in _by_range(names, searched):
            seeds, around = _seeds(xs, errors.errors[fn.name], SEEDS)
            climbs += [Climb(fn, r, x, a) for x, a in zip(seeds, around)]
        active = list(climbs)
        for _ in range(MAX_ROUNDS):
            if not active:
                break
            proposed = [(c, c.proposals()) for c in active]
            wanted = {}
            for c, xs in proposed:
                wanted.setdefault(c.fn.name, []).extend(xs)
            errors.measure(wanted)
            active = [c for c, xs in proposed if c.update(xs, errors.errors[c.fn.name])]
        print(f"refined around {len(climbs)} points, {truth.computed} true values computed, "
              f"{time.time() - started:.0f} s", flush=True)

        rows = []
        for fn, r, xs in _by_range(names, errors.errors):
            e = errors.errors[fn.name]
            kept = sorted({c.best for c in climbs if c.range is r}, key=lambda x: -e[x])
            rows += [accuracy.Worst(fn.name, r.name, x, e[x], len(xs), 0.0) for x in kept]
        steps = {}
        agree = 0.0
        checks = [(w.function, w.x, *truth.values[w.function][w.x]) for w in rows]
        for name, x, diff, step in pool.imap_unordered(_check_kept, checks):
            if diff > 1e-30:
                raise SystemExit(f"{name}: the two methods differ by {diff:.2e} at x = {x!r}")
            steps[name, x] = step
            agree = max(agree, diff)
        for w in rows:
            w.step = steps[w.function, w.x]
    spent = sum(len(e) for e in errors.errors.values())
    print(f"{spent} points searched, {truth.computed} true values computed, "
          f"{len(rows)} points kept, where the second method agrees within {agree:.1e}, "
          f"{time.time() - started:.0f} s")
    return rows


def write_worst(rows, names):
    rows = [w for w in accuracy.read_worst() if w.function not in names] + rows
    order = {name: i for i, name in enumerate(FUNCTIONS)}
    rows.sort(key=lambda w: order[w.function])  # stable: keeps each range's order
    with open(accuracy.WORST_PATH, "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["function", "range", "x", "ulp", "points", "step"])
        for w in rows:
            out.writerow([w.function, w.range, repr(w.x), f"{w.ulp:.4g}", w.points, f"{w.step:.3g}"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("names", nargs="*", help="functions to search (default: all)")
    parser.add_argument("--points", type=int, default=60000,
                        help="random points per function, shared among its ranges")
    parser.add_argument("--jobs", type=int, default=6, help="processes computing true values")
    parser.add_argument("--lib", help="path to the shared library")
    args = parser.parse_args()
    names = [n for n in FUNCTIONS if not args.names or n in args.names]
    rows = search(names, args.points, args.jobs, accuracy.Library(args.lib))
    write_worst(rows, names)
    print(f"-> {os.path.relpath(accuracy.WORST_PATH, accuracy.ROOT)}")


if __name__ == "__main__":
    main()
