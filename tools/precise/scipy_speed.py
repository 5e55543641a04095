#!/usr/bin/env python3
"""Time of the precise functions' NumPy ufuncs against SciPy's counterpart
call, in one run, on 10^6 random arguments of a range per comparison: where
one SciPy call gives several functions (itj0y0 gives the integrals of J0
and Y0), the library's calls that replace it are timed together.

    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3
    cmake --build build-py -j 4 && ctest --test-dir build-py -R python_package_install
    taskset -c 13 /usr/bin/python3 tools/precise/scipy_speed.py --python-build build-py

Prints per comparison the best of the repetitions, ms per call of 10^6
arguments, for both and their ratio. Needs numpy and SciPy (python3-numpy,
python3-scipy).
"""
import argparse
import glob
import os
import sys
import timeit

import numpy as np
from scipy import special

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

def itairy_both(x):
    # itairy(t) gives, for t >= 0, the integrals from 0 to t of Ai(s), Bi(s),
    # Ai(-s) and Bi(-s): the values at x < 0 are minus the last two at -x.
    apt, bpt, ant, bnt = special.itairy(np.abs(x))
    negative = x < 0
    return np.where(negative, -ant, apt), np.where(negative, -bnt, bpt)


# (SciPy's call, the library's precise functions that replace it, range)
COMPARISONS = [
    ("itj0y0", lambda x: special.itj0y0(x), ("bessel_j0_int", "bessel_y0_int"), (0.0, 100.0)),
    ("itairy", itairy_both, ("airy_ai_int", "airy_bi_int"), (-100.0, 100.0)),
    ("iti0k0", lambda x: special.iti0k0(x), ("bessel_i0_int", "bessel_k0_int"), (0.0, 100.0)),
    ("struve(0, x)", lambda x: special.struve(0, x), ("struve_h0",), (0.0, 100.0)),
    ("struve(1, x)", lambda x: special.struve(1, x), ("struve_h1",), (0.0, 100.0)),
    ("modstruve(0, x)", lambda x: special.modstruve(0, x), ("struve_l0",), (0.0, 100.0)),
    ("modstruve(1, x)", lambda x: special.modstruve(1, x), ("struve_l1",), (0.0, 100.0)),
]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--python-build", default=os.path.join(ROOT, "build-py"))
    ap.add_argument("--points", type=int, default=10 ** 6)
    ap.add_argument("--repetitions", type=int, default=7)
    a = ap.parse_args()
    packages = glob.glob(os.path.join(a.python_build, "python-prefix", "**", "morvax7", "__init__.py"),
                         recursive=True)
    if not packages:
        raise SystemExit(f"no installed morvax7 package under {a.python_build}/python-prefix")
    sys.path.insert(0, os.path.dirname(os.path.dirname(packages[0])))
    import morvax7.precise as precise

    rng = np.random.default_rng(20261221)
    print(f"{a.points} arguments per comparison, best of {a.repetitions}")
    print("| SciPy | ms | morvax7.precise | ms | SciPy / morvax7 |")
    print("|---|---|---|---|---|")
    for name, peer, ours, (lo, hi) in COMPARISONS:
        x = rng.uniform(lo, hi, a.points)
        functions = [getattr(precise, f) for f in ours]

        def library():
            for f in functions:
                f(x)

        with np.errstate(all="ignore"):
            t_peer = min(timeit.repeat(lambda: peer(x), number=1, repeat=a.repetitions)) * 1e3
            t_ours = min(timeit.repeat(library, number=1, repeat=a.repetitions)) * 1e3
        print(f"| {name}(x), x in [{lo:g}, {hi:g}] | {t_peer:.1f} | {' + '.join(ours)} | {t_ours:.1f} | "
              f"{t_peer / t_ours:.1f} |")


if __name__ == "__main__":
    main()
