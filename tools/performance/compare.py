#!/usr/bin/env python3
"""Speed of every function beside SciPy's counterpart, on the same arguments.

Runs the benchmark program (time per call of each function over each range
of its algorithm and over all its arguments mixed, from tests/data/NAME.csv;
the array forms beside the scalar loop over the same arguments, sorted and
shuffled, with the dispatched target and with AVX2 alone), times SciPy's
counterparts per element on the same mixed arguments as numpy arrays, and the
library's own NumPy ufuncs (the Python module, where it is built) the same
way; prints the ratios and writes docs/performance.md.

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


def our_times(build, extra=(), env=None):
    """ns per item by benchmark name, and the run's context."""
    out = subprocess.run([os.path.join(build, "morvax7_benchmark"), "--benchmark_format=json",
                          "--benchmark_min_time=0.2", *extra], check=True, capture_output=True,
                         text=True, env=env)
    run = json.loads(out.stdout)
    times = {}
    for b in run["benchmarks"]:
        times[b["name"]] = 1e9 / b["items_per_second"]
    return times, run["context"]


# The arithmetic floor of a Chebyshev range: its terms (the coefficients a
# sum runs over, all its sums together) at 3 operations a term (a multiply
# and two additions) plus about 6 for the argument and the result, over the
# 8 double operations a core of this machine completes per cycle (two
# multiplies and two additions on 4 lanes each; AVX-512 runs at that width
# on Zen 4). Entries for the functions with array kernels; the other
# families add theirs as they gain them.
CHEBYSHEV_TERMS = {
    "debye1": 16, "debye2": 18, "debye3": 17, "debye4": 17,
    "struve_h0": 19, "struve_h1": 16,
    **{f"tran0{n}": 18 for n in range(2, 10)},
}
OPS_PER_CYCLE = 8


def floor_cycles(name):
    terms = CHEBYSHEV_TERMS.get(name)
    return None if terms is None else (3 * terms + 6) / OPS_PER_CYCLE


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


def ratio(a, b):
    return f"{a / b:.1f}" if a is not None and b is not None else "-"


def cell(t, digits=1):
    return f"{t:.{digits}f}" if t is not None else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--python-build", default=os.path.join(ROOT, "build-py"))
    args = parser.parse_args()
    module = ufuncs(args.python_build)
    times, context = our_times(args.build)
    env = dict(os.environ, MORVAX7_BENCHMARK_TARGETS="1")
    avx2, _ = our_times(args.build, ["--benchmark_filter=/array/AVX2$"], env)
    times.update(avx2)
    ghz = context.get("mhz_per_cpu", 0) / 1000.0
    names = sorted({k.split("/")[0] for k in times if not k.startswith("cheval")})
    model, cores, compiler = machine()
    version = peers.scipy_version()

    rows = ["| function | ns per call | array ns per element | array / scalar loop | "
            "ufunc ns per element | SciPy ns per element | SciPy / array |",
            "|---|---|---|---|---|---|---|"]
    ranges = ["| function | range | ns per call | loop sorted | array sorted | x | AVX2 x | "
              "loop shuffled | array shuffled | x | AVX2 x |",
              "|---|---|---|---|---|---|---|---|---|---|---|"]
    floors = ["| function | floor cycles | floor ns | Chebyshev array sorted ns | array / floor |",
              "|---|---|---|---|---|"]
    for name in names:
        ours = times[f"{name}/mixed"]
        array = times.get(f"{name}/mixed/shuffled/array")
        loop = times.get(f"{name}/mixed/shuffled/scalar")
        xs = arguments(name)
        ufunc = f"{peer_time(getattr(module, name), xs):.1f}" if module is not None else "-"
        f = peers.vectorised(name)
        theirs = peer_time(f, xs) if f is not None else None
        rows.append(f"| `{name}` | {ours:.1f} | {cell(array)} | {ratio(loop, array)} | {ufunc} | "
                    f"{cell(theirs)} | {ratio(theirs, array)} |")
        print(f"{name:14s} {ours:8.1f} ns   array {cell(array):>6s} ns   ufunc {ufunc:>8s} ns"
              + (f"   SciPy {theirs:8.1f} ns   ratio {theirs / array:6.1f}"
                 if theirs is not None and array is not None else ""))
        for key in [k for k in times if k.startswith(name + "/") and k.count("/") == 1]:
            r = key.split("/", 1)[1]
            got = {order: (times.get(f"{key}/{order}/scalar"), times.get(f"{key}/{order}/array"),
                           times.get(f"{key}/{order}/array/AVX2")) for order in ("sorted", "shuffled")}
            cells = [f"{cell(lp)} | {cell(ar)} | {ratio(lp, ar)} | {ratio(lp, a2)}"
                     for lp, ar, a2 in got.values()]
            ranges.append(f"| `{name}` | {r} | {times[key]:.1f} | " + " | ".join(cells) + " |")
        fc = floor_cycles(name)
        cheb = times.get(f"{name}/chebyshev/sorted/array") or times.get(f"{name}/series/sorted/array")
        if fc is not None and ghz > 0:
            fns = fc / ghz
            floors.append(f"| `{name}` | {fc:.1f} | {fns:.2f} | {cell(cheb, 2)} | {ratio(cheb, fns)} |")
    cheval = [f"| {k.split('/')[-1]} | {t:.2f} |" for k, t in times.items() if k.startswith("cheval")]

    doc = ["# Performance", "",
           f"Measured on {model} ({cores} logical cores, {ghz:.2f} GHz nominal), {compiler}, "
           "Release build (`-O3 -ffp-contract=off`)" + (f", against SciPy {version}" if version else "")
           + ".", "One run of:", "",
           "    cmake -S . -B build && cmake --build build -j",
           "    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3",
           "    cmake --build build-py -j",
           "    python3 tools/performance/compare.py", "",
           "Time per call over each function's accuracy arguments (tests/data/NAME.csv: every",
           "range of its algorithm, mixed), from `build/morvax7_benchmark`; the array form per",
           "element over the same arguments repeated to 4096 and shuffled, beside the scalar",
           "loop over that array; SciPy's counterpart per element of a numpy array of the",
           "accuracy arguments (a vectorised call, so SciPy pays no per-call Python overhead),",
           "and the library's own ufunc (`import morvax7`) on the same array. SciPy / array is",
           "SciPy's time per element over the array form's." + ("" if version else
           " SciPy is not installed here: its column is left out.")
           + ("" if module is not None else " The Python module is not built here: its column is left out."),
           "", "SciPy's forms: " + "; ".join(f"`{n}`: `{f}`" for n, f in sorted(peers.FORMS.items()))
           + ".", ""]
    doc += rows + ["", "## By range", "",
                   "Time per call over the arguments of each range of the algorithm; then the "
                   "scalar loop and the array form (the target dispatch picks) over them repeated "
                   "to 4096, sorted and shuffled, in ns per element, and the array form's speed-up "
                   "over the loop, with the dispatched target and with AVX2 alone.", ""] + ranges
    doc += ["", "## Arithmetic floor", "",
            "The arithmetic of a Chebyshev range per element: 3 operations a term (a multiply "
            "and two additions) plus about 6 for the argument and the result, over the "
            f"{OPS_PER_CYCLE} double operations a core completes per cycle (two multiplies and "
            "two additions on 4 lanes each; Zen 4 runs AVX-512 at that width), at the nominal "
            "clock; beside it the array form on the range's sorted arguments. Functions "
            "without array kernels are left out.", ""] + floors
    doc += ["", "## cheval", "", "Time per coefficient summed, by the number of coefficients "
            "less one.", "", "| highest index | ns per term |", "|---|---|"] + cheval + [""]
    with open(os.path.join(ROOT, "docs", "performance.md"), "w") as f:
        f.write("\n".join(doc))


if __name__ == "__main__":
    main()
