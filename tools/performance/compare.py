#!/usr/bin/env python3
"""Speed of every function beside SciPy's counterpart, on the same arguments.

Runs the benchmark program (time per call of each function over each range
of its algorithm and over all its arguments mixed, from tests/data/NAME.csv),
times SciPy's counterparts per element on the same mixed arguments as numpy
arrays, and the library's own NumPy ufuncs (the Python module, where it is
built) the same way; prints the ratios and writes docs/performance.md.

    cmake -S . -B build && cmake --build build -j
    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3
    cmake --build build-py -j
    python3 tools/performance/compare.py [--build build] [--python-build build-py]

Needs Google Benchmark (Debian: libbenchmark-dev) for the benchmark program;
numpy and SciPy (python3-numpy, python3-scipy) for the peer column.
"""
import argparse
import json
import os
import platform
import subprocess
import sys
import timeit

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "accuracy"))
import peers  # noqa: E402


def our_times(build):
    out = subprocess.run([os.path.join(build, "morvax7_benchmark"), "--benchmark_format=json",
                          "--benchmark_min_time=0.2"], check=True, capture_output=True, text=True)
    times = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        times[b["name"]] = 1e9 / b["items_per_second"]
    return times


def arguments(name):
    import csv
    with open(os.path.join(ROOT, "tests", "data", name + ".csv")) as f:
        return [float(row["x"]) for row in csv.DictReader(f)]


def ufuncs(python_build):
    """The library's Python module, or None where it is not built."""
    sys.path.insert(0, os.path.join(python_build, "python"))
    try:
        import morvax7
    except ImportError:
        return None
    return morvax7


def peer_time(f, xs):
    import numpy as np
    arr = np.array(xs, dtype=float)
    with np.errstate(all="ignore"):
        f(arr)
        number = max(1, int(2e5 // len(arr)))
        best = min(timeit.repeat(lambda: f(arr), number=number, repeat=5))
    return best / number / len(arr) * 1e9


def machine():
    model = platform.processor() or platform.machine()
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    compiler = subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout.split("\n")[0]
    return model, os.cpu_count(), compiler


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--python-build", default=os.path.join(ROOT, "build-py"))
    args = parser.parse_args()
    module = ufuncs(args.python_build)
    times = our_times(args.build)
    names = sorted({k.split("/")[0] for k in times if not k.startswith("cheval")})
    model, cores, compiler = machine()
    version = peers.scipy_version()

    rows = ["| function | ns per call | ufunc ns per element | SciPy ns per element | SciPy / morvax7 |",
            "|---|---|---|---|---|"]
    ranges = ["| function | range | ns per call |", "|---|---|---|"]
    for name in names:
        ours = times[f"{name}/mixed"]
        xs = arguments(name)
        ufunc = f"{peer_time(getattr(module, name), xs):.1f}" if module is not None else "-"
        f = peers.vectorised(name)
        theirs = peer_time(f, xs) if f is not None else None
        peer_cells = f"{theirs:.1f} | {theirs / ours:.1f}" if theirs is not None else "- | -"
        rows.append(f"| `{name}` | {ours:.1f} | {ufunc} | {peer_cells} |")
        print(f"{name:14s} {ours:8.1f} ns   ufunc {ufunc:>8s} ns"
              + (f"   SciPy {theirs:8.1f} ns   ratio {theirs / ours:6.1f}" if theirs is not None else ""))
        for key, t in times.items():
            if key.startswith(name + "/") and not key.endswith("/mixed"):
                ranges.append(f"| `{name}` | {key.split('/', 1)[1]} | {t:.1f} |")
    cheval = [f"| {k.split('/')[-1]} | {t:.2f} |" for k, t in times.items() if k.startswith("cheval")]

    doc = ["# Performance", "",
           f"Measured on {model} ({cores} logical cores), {compiler}, Release build "
           "(`-O3 -ffp-contract=off`)" + (f", against SciPy {version}" if version else "") + ".",
           "One run of:", "",
           "    cmake -S . -B build && cmake --build build -j",
           "    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3",
           "    cmake --build build-py -j",
           "    python3 tools/performance/compare.py", "",
           "Time per call over each function's accuracy arguments (tests/data/NAME.csv: every",
           "range of its algorithm, mixed), from `build/morvax7_benchmark`; SciPy's counterpart",
           "per element of a numpy array of the same arguments (a vectorised call, so SciPy pays",
           "no per-call Python overhead), and the library's own ufunc (`import morvax7`) on the",
           "same array." + ("" if version else " SciPy is not installed here: its column is left out.")
           + ("" if module is not None else " The Python module is not built here: its column is left out."),
           "", "SciPy's forms: " + "; ".join(f"`{n}`: `{f}`" for n, f in sorted(peers.FORMS.items()))
           + ".", ""]
    doc += rows + ["", "## By range", "", "Time per call over the arguments of each range of "
                   "the algorithm.", ""] + ranges
    doc += ["", "## cheval", "", "Time per coefficient summed, by the number of coefficients "
            "less one.", "", "| highest index | ns per term |", "|---|---|"] + cheval + [""]
    with open(os.path.join(ROOT, "docs", "performance.md"), "w") as f:
        f.write("\n".join(doc))


if __name__ == "__main__":
    main()
