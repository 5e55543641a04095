#!/usr/bin/env python3
"""Time of the precise functions against the standard ones, per range of the
precise method, scalar and array, on the benchmark's 2^20 distinct
arguments per range (benchmarks/morvax7_benchmark.cpp, precise/...): the
precise tier's part of tools/performance/compare.py, for a few functions.

    speed.py [NAME ...] [--build build] [--repetitions 3] [--min-time 0.02]

Prints, per function and range, ns per element of both tiers and the ratio
precise / standard (median of the repetitions), then per function the
geometric means of the ratios over its ranges and the largest, as
docs/performance.md gives them.
"""
import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "performance"))
import compare  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*")
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--repetitions", type=int, default=3)
    ap.add_argument("--min-time", type=float, default=compare.DEFAULT_MIN_TIME)
    a = ap.parse_args()
    pattern = "^precise/(" + "|".join(a.names) + ")/" if a.names else "^precise/"
    times, _ = compare.benchmark_times(a.build, a.repetitions, a.min_time, [pattern])
    table = compare.precise_table(times)
    print("\n".join(compare.precise_range_rows(table) + [""] + compare.precise_summary_rows(table)))


if __name__ == "__main__":
    main()
