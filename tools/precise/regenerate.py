#!/usr/bin/env python3
"""Runs every coefficient generator of the precise tier (tools/precise/gen_*.py).

    regenerate.py            writes src/precise/*_coefficients.inc
    regenerate.py --check    writes them to a scratch folder and fails if any
                             differs from the checked-in file (a ctest when
                             Python has mpmath)

The generators run in parallel, two at a time by default (--jobs).
"""
import argparse
import filecmp
import glob
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "src", "precise")


def run(generator, folder):
    done = subprocess.run([sys.executable, generator, folder], cwd=HERE, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(f"{os.path.basename(generator)} failed:\n{done.stderr}")
    return generator


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--jobs", type=int, default=2)
    a = ap.parse_args()
    generators = sorted(glob.glob(os.path.join(HERE, "gen_*.py")))
    with tempfile.TemporaryDirectory() as scratch:
        folder = scratch if a.check else SOURCE
        with ThreadPoolExecutor(a.jobs) as pool:
            list(pool.map(lambda g: run(g, folder), generators))
        if not a.check:
            return
        stale = [f for f in sorted(os.listdir(scratch))
                 if not os.path.exists(os.path.join(SOURCE, f))
                 or not filecmp.cmp(os.path.join(scratch, f), os.path.join(SOURCE, f), shallow=False)]
        if stale:
            raise SystemExit("regenerating changes src/precise/" + ", src/precise/".join(stale)
                             + ": run tools/precise/regenerate.py and commit the files")
        print(f"{len(generators)} generators: the coefficient files are current")


if __name__ == "__main__":
    main()
