"""Shared pieces of the accuracy tools: how a function's domain is described,
how arguments are sampled, the CSV data format, and access to the built
library through its C interface.

A family module (families/NAME.py) defines functions(), which returns a
list of Function objects. Each gives:
  - true(x): the value at a double x to at least 40 digits (mpmath),
  - second(x): the value by an independent method (quadrature of the defining
    integral, an identity), used to check true() on a sample,
  - ranges: the argument ranges of the library's algorithm, in the order its
    tests run, each with the bounds sampled and the scale of errors there,
  - thresholds: the doubles at which the algorithm changes method; each is
    sampled together with its neighbouring doubles,
  - cancellations: doubles next to which the algorithm loses accuracy
    without changing method; the search approaches them like thresholds.
The ends of the ranges and the thresholds where the method changes are read
from the library's description of each method (Method, printed by
morvax7_describe), not copied here; functions() reads it, so that a family's
true values (which the precise tier's generators import) need no build.
"""
import contextlib
import csv
import ctypes
import functools
import json
import math
import os
import random
import subprocess
from dataclasses import dataclass, field
from typing import Callable, List, Optional

import mpmath

try:
    import gmpy2
except ImportError:
    gmpy2 = None

DIGITS = 40
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA_DIR = os.path.join(ROOT, "tests", "data")
# The worst points found by search.py, per function and range.
WORST_PATH = os.path.join(DATA_DIR, "worst.csv")


@contextlib.contextmanager
def binary_numbers(precision):
    """Numbers for a long sum at the working precision (bits): gmpy2's MPFR
    numbers where gmpy2 is installed (about four times as fast in Python),
    else mpmath's own. Both round every sum, product and quotient correctly
    to nearest at that precision, so a sum of such operations is the same
    bits either way. Yields the conversions from and back to mpmath's
    numbers (of an int or float too), both exact, and the type that makes a
    number of a small integer."""
    if gmpy2 is None:
        yield (lambda v: v), (lambda v: v), mpmath.mpf
        return

    def to_mpfr(v):
        # Exactly, in as many bits as the number has (an operand may be
        # longer than the working precision, as mpmath's may).
        if not isinstance(v, mpmath.mpf):
            v = mpmath.mpf(v) if isinstance(v, float) else mpmath.mpf(int(v))
        sign, man, exp, bits = v._mpf_
        with gmpy2.local_context(gmpy2.context(), precision=max(bits, 2)):
            m = gmpy2.mpfr(-man if sign else man)
            return gmpy2.mul_2exp(m, exp) if exp >= 0 else gmpy2.div_2exp(m, -exp)

    def to_mpf(v):
        m, e = v.as_mantissa_exp()
        return mpmath.mpf((int(m), int(e)))

    with gmpy2.local_context(gmpy2.context(), precision=precision, round=gmpy2.RoundToNearest):
        yield to_mpfr, to_mpf, gmpy2.mpfr



@dataclass
class Range:
    """Arguments lo <= x <= hi (as the library's tests split them) handled by
    one method. contains(x) decides membership at the ends exactly as the
    library's test does. envelope, when given, is the size of the function in
    a range where it oscillates through zero: errors are then measured in
    units in the last place of the envelope, not of the value."""
    name: str
    lo: float
    hi: float
    contains: Callable[[float], bool]
    envelope: Optional[Callable[[mpmath.mpf], mpmath.mpf]] = None
    uniform: int = 100
    log_uniform: int = 80


@dataclass
class Function:
    name: str
    true: Callable[[float], mpmath.mpf]
    second: Callable[[float], mpmath.mpf]
    ranges: List[Range]
    thresholds: List[float] = field(default_factory=list)
    cancellations: List[float] = field(default_factory=list)
    # Set when the function is odd or even: f(-x) = -f(x) or f(x).
    symmetry: Optional[str] = None
    # The limit at x = +inf, where the function accepts +inf: sampled as a
    # range of its own, "+inf".
    at_infinity: Optional[mpmath.mpf] = None

    def range_named(self, name):
        return next(r for r in self.ranges if r.name == name)

    def range_of(self, x):
        for r in self.ranges:
            if r.contains(x):
                return r
        return None


DBL_MAX = 1.7976931348623157e308


# Where the program that prints the methods is looked for when
# MORVAX7_DESCRIBE does not name it: the tree's shared build, then its
# default build.
DESCRIBE_BUILDS = ("build-shared", "build")


def describe_program():
    """The path of morvax7_describe: $MORVAX7_DESCRIBE, else the first built
    in DESCRIBE_BUILDS. Only the tools that need the ranges (the accuracy
    search and data, the fuzz seeds, the performance page) run it, and only
    when they first ask for a method, so that importing a family for its true
    values needs no build."""
    named = os.environ.get("MORVAX7_DESCRIBE")
    paths = [named] if named else [os.path.join(ROOT, b, "morvax7_describe") for b in DESCRIBE_BUILDS]
    for path in paths:
        if os.access(path, os.X_OK):
            return path
    raise SystemExit(f"No program {' or '.join(paths)}: the ranges of the methods are read from "
                     "the library's description. Build it (cmake --build build-shared --target "
                     "morvax7_describe) or name it in MORVAX7_DESCRIBE.")


@functools.lru_cache(maxsize=None)
def descriptions(program=None):
    """Every method as the library describes it (the JSON that program, by
    default describe_program(), prints), by function name; read once."""
    out = subprocess.run([program or describe_program()], check=True, capture_output=True,
                         text=True).stdout
    return {d["function"]: d for d in json.loads(out)["functions"]}


def pieces_at(name, xs, program=None):
    """The name of the piece that the function takes at each of xs, as the
    library decides ("beyond" past the last piece, "rejected" where a
    rejection or the NaN test comes first), its argument reduction included."""
    out = subprocess.run([program or describe_program(), "--pieces", name], check=True,
                         capture_output=True, text=True,
                         input="".join(f"{float(x)!r}\n" for x in xs)).stdout
    return out.splitlines()


def _test(t):
    """A bound of the description as (op, at); an infinite bound holds every
    finite double (ranges hold finite arguments), so it is taken as
    x <= the largest double."""
    at = float(t["at"])
    return ("<=", DBL_MAX) if at == math.inf else (t["op"], at)


_OPS = {"<": lambda x, at: x < at, "<=": lambda x, at: x <= at,
        ">": lambda x, at: x > at, ">=": lambda x, at: x >= at}


def _holds(test, x):
    op, at = test
    return _OPS[op](x, at)


class Method:
    """A function's method as the library describes it: the rejections, then
    the pieces in order, each taking the arguments its bound holds for that
    no earlier piece took (on |x| for odd and even functions)."""

    def __init__(self, name):
        d = descriptions()[name]
        self.symmetric = d["symmetry"] != "none"
        # The pieces test the reduced argument (or a named variable of it),
        # not x.
        self.reduced = "reduction" in d
        self.rejections = [_test(r["when"]) for r in d["rejections"]]
        self.pieces = {p["name"]: _test(p["bound"]) for p in d["pieces"]}

    def bound(self, piece):
        """The end of a piece: the largest argument it takes, or the least
        one it does not."""
        return self.pieces[piece][1]

    def rejected_above(self):
        """The largest argument accepted, where x > it is rejected."""
        return next(at for op, at in self.rejections if op == ">")

    def rejected_below(self):
        """The least argument accepted, where x < it is rejected."""
        return next(at for op, at in self.rejections if op == "<")

    def piece_of(self, x):
        if self.reduced:
            raise ValueError("the pieces of a reduced argument: membership by x needs the reduction")
        if any(_holds(t, x) for t in self.rejections):
            return None
        v = abs(x) if self.symmetric else x
        return next((name for name, t in self.pieces.items() if _holds(t, v)), None)

    def contains(self, piece):
        """Membership in a piece, decided as the library decides it."""
        return lambda x: self.piece_of(x) == piece


def mirrored(ranges):
    """The ranges of an odd or even function, given on x > 0 and deciding on
    |x| as the library does, followed by their mirror images on x < 0 for
    sampling only: each spreads arguments over the same branch for negative
    x and holds none of them itself, so every point counts in the range of
    |x|."""
    return ranges + [Range(f"mirror of {r.name}", -r.hi, -r.lo, lambda x: False,
                           uniform=r.uniform // 3, log_uniform=r.log_uniform // 3)
                     for r in ranges]


def both_signs(values):
    """Each value and its negative, for the thresholds of functions defined
    on both sides of 0."""
    return [t for a in values for t in (a, -a)]


def first_double(pred, lo, hi):
    """The least double in (lo, hi] where pred holds, pred being false at lo
    and true at hi and changing once in between (bisection on doubles)."""
    assert not pred(lo) and pred(hi)
    while math.nextafter(lo, math.inf) < hi:
        mid = (lo + hi) / 2
        if pred(mid):
            hi = mid
        else:
            lo = mid
    return hi


def neighbours(x, n=2):
    """x and the n doubles on each side of it."""
    out = [x]
    lo = hi = x
    for _ in range(n):
        lo = math.nextafter(lo, -math.inf)
        hi = math.nextafter(hi, math.inf)
        out += [lo, hi]
    return out


def sample(fn, seed=1):
    """Arguments covering every range of fn: each threshold with its
    neighbours, a log-uniform spread and a uniform sample in each range."""
    rng = random.Random(f"{fn.name}:{seed}")
    xs = set()
    for t in fn.thresholds:
        xs.update(neighbours(t))
    for r in fn.ranges:
        lo, hi = r.lo, r.hi
        for _ in range(r.uniform):
            xs.add(rng.uniform(lo, hi))
        same_sign = (lo > 0 and hi > 0) or (lo < 0 and hi < 0)  # lo * hi may underflow
        if r.log_uniform and same_sign and max(abs(lo), abs(hi)) / min(abs(lo), abs(hi)) > 16:
            a, b = math.log(abs(lo)), math.log(abs(hi))
            sign = 1.0 if lo > 0 else -1.0
            for _ in range(r.log_uniform):
                xs.add(sign * math.exp(rng.uniform(min(a, b), max(a, b))))
        xs.update((lo, hi))
    return sorted(x for x in xs if math.isfinite(x) and fn.range_of(x) is not None)


def write_csv(fn, rows):
    """rows: (x, true value, range name, envelope or None)."""
    os.makedirs(DATA_DIR, exist_ok=True)
    path = os.path.join(DATA_DIR, fn.name + ".csv")
    with open(path, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["x", "value", "range", "scale"])
        for x, v, rname, env in rows:
            w.writerow([repr(x), mpmath.nstr(v, 25, min_fixed=1, max_fixed=0),
                        rname, "" if env is None else mpmath.nstr(env, 17, min_fixed=1, max_fixed=0)])
    return path


def read_csv(name):
    with open(os.path.join(DATA_DIR, name + ".csv")) as f:
        r = csv.DictReader(f)
        return [(float(row["x"]), mpmath.mpf(row["value"]), row["range"],
                 mpmath.mpf(row["scale"]) if row["scale"] else None) for row in r]


@dataclass
class Worst:
    """A point kept by the search: its error when found, the number of points
    searched in its range, and how far the true value moves from x to its
    neighbouring doubles, in ulp (the error that rounding x alone causes)."""
    function: str
    range: str
    x: float
    ulp: float
    points: int
    step: float


def read_worst():
    """The points kept by the search (worst first within each range)."""
    if not os.path.exists(WORST_PATH):
        return []
    with open(WORST_PATH) as f:
        return [Worst(row["function"], row["range"], float(row["x"]), float(row["ulp"]),
                      int(row["points"]), float(row["step"])) for row in csv.DictReader(f)]


class Library:
    """The built library, loaded through its C interface (a shared build:
    cmake -S . -B build-shared -DBUILD_SHARED_LIBS=ON -DMORVAX7_BUILD_TESTS=OFF)."""

    def __init__(self, path=None):
        path = path or os.path.join(ROOT, "build-shared", "libmorvax7.so")
        self.lib = ctypes.CDLL(path)

    def function(self, name):
        f = getattr(self.lib, "morvax7_" + name)
        f.restype = ctypes.c_double
        f.argtypes = [ctypes.c_double]
        return f

    def array(self, name):
        """The array form of the function: a list of doubles in, their
        values out, in one call into the library."""
        f = getattr(self.lib, "morvax7_" + name + "_array")
        f.restype = None
        f.argtypes = [ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_double),
                      ctypes.c_size_t]

        def evaluate(xs):
            n = len(xs)
            x, y = (ctypes.c_double * n)(*xs), (ctypes.c_double * n)()
            f(x, y, n)
            return list(y)
        return evaluate

    def table(self, name):
        f = getattr(self.lib, "morvax7_" + name + "_values")
        f.restype = None
        cursor, x, fx = ctypes.c_int32(0), ctypes.c_double(), ctypes.c_double()
        entries = []
        while True:
            f(ctypes.byref(cursor), ctypes.byref(x), ctypes.byref(fx))
            if cursor.value == 0:
                return entries
            entries.append((x.value, fx.value))


def ulp(scale):
    """Unit in the last place of a double of magnitude scale."""
    s = abs(float(scale))
    if s < 2.2250738585072014e-308:
        return 2.0 ** -1074
    return 2.0 ** (math.frexp(s)[1] - 53)


def ulp_error(computed, true, scale=None):
    """The error in ulp of scale (default: of the true value); a NaN result
    counts as an infinite error."""
    if math.isnan(computed):
        return math.inf
    s = abs(true) if scale is None else scale
    return float(abs(mpmath.mpf(computed) - true) / ulp(s))
