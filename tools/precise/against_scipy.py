#!/usr/bin/env python3
"""The precise functions' time against their SciPy counterparts, in one run.

    against_scipy.py [--python-build build-py] [--repetitions 5] [--n 1000000]

Each pair is timed on the same n arguments (uniform in its interval,
shuffled, float64), one ufunc call per repetition, best of the repetitions:
where one SciPy call gives several of the library's functions (itairy gives
the integrals of Ai and Bi together), the library's calls for all of them
are timed against that one call. Needs the Python package as the build's
tests install it (ctest -R python_package_install), numpy and SciPy. Pin it
to idle cores (taskset) and state their load with the figures.
"""
import argparse
import os
import sys
import timeit

import numpy as np
import scipy.special as sp

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "performance"))
from compare import ufuncs  # noqa: E402


def itairy_both(x):
    # itairy(t) gives, for t >= 0, the integrals from 0 to t of Ai(s), Bi(s),
    # Ai(-s) and Bi(-s): the values at x < 0 are minus the last two at -x.
    apt, bpt, ant, bnt = sp.itairy(np.abs(x))
    negative = x < 0
    return np.where(negative, -ant, apt), np.where(negative, -bnt, bpt)


# (our functions, SciPy's call giving all of them and its name, the interval of x)
PAIRS = [
    (("airy_ai_int", "airy_bi_int"), itairy_both, "itairy", (-100.0, 100.0)),
]


def best(f, x, repetitions):
    with np.errstate(all="ignore"):
        f(x)
        return min(timeit.repeat(lambda: f(x), number=1, repeat=repetitions)) / len(x) * 1e9


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--python-build", default=os.path.join(ROOT, "build-py"))
    ap.add_argument("--repetitions", type=int, default=5)
    ap.add_argument("--n", type=int, default=1000000)
    a = ap.parse_args()
    morvax7 = ufuncs(a.python_build)
    if morvax7 is None:
        raise SystemExit(f"no morvax7 package under {a.python_build}")
    rng = np.random.default_rng(1)
    for names, peer, label, (lo, hi) in PAIRS:
        x = rng.uniform(lo, hi, a.n)
        functions = [getattr(morvax7.precise, name) for name in names]
        ours = best(lambda v: [f(v) for f in functions], x, a.repetitions)
        theirs = best(peer, x, a.repetitions)
        print(f"{' + '.join(names)} on [{lo:g}, {hi:g}]: {ours:.1f} ns, SciPy {label} "
              f"{theirs:.1f} ns per argument: {theirs / ours:.1f}x")


if __name__ == "__main__":
    main()
