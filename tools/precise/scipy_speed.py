#!/usr/bin/env python3
"""Time of the precise functions' NumPy ufuncs, and the standard ones',
against SciPy's counterpart call, in one run, on the benchmark's 2^20
distinct arguments over a span per call: where one SciPy call gives several
functions (itj0y0 gives the integrals of J0 and Y0), the library's calls
that replace it are timed together. The part of
tools/performance/compare.py that compares SciPy's calls.

    cmake -S . -B build && cmake --build build -j 4
    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3
    cmake --build build-py -j 4 && ctest --test-dir build-py -R python_package_install
    taskset -c 2,3 /usr/bin/python3 tools/precise/scipy_speed.py [--python-build build-py] \\
        [--build build] [--repetitions 3]

Prints per call the median of the repetitions in ns per argument, SciPy's
and the library's, and their ratio. Needs numpy and SciPy (python3-numpy,
python3-scipy).
"""
import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "performance"))
import compare  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--python-build", default=os.path.join(ROOT, "build-py"))
    ap.add_argument("--build", default=os.path.join(ROOT, "build"),
                    help="the build whose benchmark program draws the arguments")
    ap.add_argument("--repetitions", type=int, default=3)
    a = ap.parse_args()
    module = compare.python_module(a.python_build)
    if module is None:
        raise SystemExit(f"no installed morvax7 package under {a.python_build}/python-prefix")
    if not compare.peers.calls():
        raise SystemExit("SciPy is not installed")
    compare.scipy_comparisons(module, a.build, a.repetitions)


if __name__ == "__main__":
    main()
