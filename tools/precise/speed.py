#!/usr/bin/env python3
"""Time of the precise functions against the standard ones, per range of the
precise method, scalar and array, on the benchmark's 2^20 distinct
arguments per range (benchmarks/morvax7_benchmark.cpp, precise/...).

    speed.py [NAME ...] [--build build] [--repetitions 3]

Prints, per function and range, ns per element of both tiers and the ratio
precise / standard (median of the repetitions), and the geometric mean of
the array ratios.
"""
import argparse
import json
import math
import os
import statistics
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*")
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--repetitions", type=int, default=3)
    a = ap.parse_args()
    pattern = "^precise/(" + "|".join(a.names) + ")/" if a.names else "^precise/"
    run = subprocess.run([os.path.join(a.build, "morvax7_benchmark"), "--benchmark_format=json",
                          f"--benchmark_filter={pattern}", f"--benchmark_repetitions={a.repetitions}",
                          "--benchmark_min_time=0.1"], check=True, capture_output=True, text=True)
    times = {}
    for b in json.loads(run.stdout)["benchmarks"]:
        if b.get("run_type") == "iteration":
            times.setdefault(b["run_name"], []).append(1e9 / b["items_per_second"])
    table = {}
    for name, ts in times.items():
        _, function, range_name, tier, form = name.split("/")
        table.setdefault((function, range_name), {})[(tier, form)] = statistics.median(ts)
    print("| function | range | scalar ns std / precise | ratio | array ns std / precise | ratio |")
    print("|---|---|---|---|---|---|")
    logs = {}
    for (function, range_name), t in table.items():
        rs = t["precise", "scalar"] / t["standard", "scalar"]
        ra = t["precise", "array"] / t["standard", "array"]
        logs.setdefault(function, []).append((math.log(rs), math.log(ra)))
        print(f"| {function} | {range_name} | {t['standard', 'scalar']:.1f} / {t['precise', 'scalar']:.1f} | "
              f"{rs:.2f} | {t['standard', 'array']:.1f} / {t['precise', 'array']:.1f} | {ra:.2f} |")
    for function, ls in logs.items():
        print(f"{function}: geometric mean of the ratios over its ranges, scalar "
              f"{math.exp(statistics.mean(l[0] for l in ls)):.2f}, array {math.exp(statistics.mean(l[1] for l in ls)):.2f}; "
              f"largest scalar ratio {math.exp(max(l[0] for l in ls)):.2f}")


if __name__ == "__main__":
    main()
