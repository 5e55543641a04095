#!/usr/bin/env python3
"""Speed of every function beside SciPy's counterpart, on the same arguments.

Runs the benchmark program (per element, for each range of every function's
algorithm and for all its ranges mixed, sets of 2^20 distinct arguments,
sorted and shuffled: the scalar loop beside the array form with the target
dispatch picks, and with AVX2 alone where dispatch picks another), repeated;
times the library's NumPy ufuncs (the Python module, where it is built) and
SciPy's counterparts on the same mixed, shuffled sets, which the benchmark
program writes out; prints the figures and writes docs/performance.md.

    cmake -S . -B build && cmake --build build -j
    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3
    cmake --build build-py -j && ctest --test-dir build-py -R python_package_install
    taskset -c 13,14 /usr/bin/python3 tools/performance/compare.py [--build build] \\
        [--python-build build-py] [--repetitions 3]

Pin it to idle cores (taskset): the document states the cores and the
machine's load. Needs Google Benchmark (Debian: libbenchmark-dev) for the
benchmark program; numpy and SciPy (python3-numpy, python3-scipy) for the
peer column.
"""
import argparse
import csv
import glob
import json
import os
import platform
import statistics
import subprocess
import sys
import timeit

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "accuracy"))
import accuracy  # noqa: E402
import peers  # noqa: E402


def our_times(build, repetitions, extra=(), env=None):
    """ns per item of every repetition by benchmark name, and the run's context."""
    out = subprocess.run([os.path.join(build, "morvax7_benchmark"), "--benchmark_format=json",
                          "--benchmark_min_time=0.02",
                          f"--benchmark_repetitions={repetitions}", *extra],
                         check=True, capture_output=True, text=True, env=env)
    run = json.loads(out.stdout)
    times = {}
    for b in run["benchmarks"]:
        if b.get("run_type", "iteration") == "iteration":
            times.setdefault(b["run_name"], []).append(1e9 / b["items_per_second"])
    return times, run["context"]


# The arithmetic floor of a Chebyshev range: its terms (the coefficients its
# sums run over, all together, as the method's description gives them) at 3
# operations a term (a multiply and two additions) plus about 6 for the
# argument and the result, each operation taking the time per double
# operation that the benchmark's calibration/multiply_add measures here.
def floor_operations(terms):
    return 3 * terms + 6


def data_spans(name):
    """The lowest and highest argument of each range of the accuracy data
    tests/data/NAME.csv, over which the benchmark draws its sets."""
    spans = {}
    with open(os.path.join(ROOT, "tests", "data", name + ".csv")) as f:
        rows = csv.reader(f)
        next(rows)
        for row in rows:
            x = float(row[0])
            lo, hi = spans.get(row[2], (x, x))
            spans[row[2]] = (min(lo, x), max(hi, x))
    return spans


def chebyshev_terms(describe, name, sets):
    """For each of the sets (ranges of name's accuracy data) that lies in one
    piece of the method summing Chebyshev series, the terms its sums run over
    together. The piece is the one the library takes at nine in ten of the
    points spread over the set's span as the benchmark spreads its draws
    (uniformly, and in the logarithm where the span covers decades): a set of
    both signs holds a sliver about zero that another piece takes."""
    series = {p["name"]: sum(s["terms"] for s in p["series"])
              for p in accuracy.descriptions(describe)[name]["pieces"] if p["series"]}
    spans = data_spans(name)
    terms = {}
    for r in sets:
        if r not in spans:  # "mixed"
            continue
        lo, hi = spans[r]
        xs = [lo + (hi - lo) * k / 64 for k in range(65)]
        if (lo > 0 or hi < 0) and abs(hi / lo) > 1e3:
            xs += [lo * (hi / lo) ** (k / 64) for k in range(65)]
        pieces = accuracy.pieces_at(name, xs, describe)
        most = max(set(pieces), key=pieces.count)
        if pieces.count(most) >= 0.9 * len(pieces) and most in series:
            terms[r] = series[most]
    return terms


def argument_set(build, name):
    """The benchmark's mixed, shuffled set of name as a numpy array."""
    import numpy as np
    out = subprocess.run([os.path.join(build, "morvax7_benchmark"),
                          f"--arguments={name}/mixed/shuffled"], check=True, capture_output=True)
    return np.frombuffer(out.stdout, dtype=np.float64)


def ufuncs(python_build):
    """The library's Python package as the build's tests install it (ctest
    -R python_package_install), or None where it is not there."""
    for site in glob.glob(os.path.join(python_build, "python-prefix", "lib", "python*",
                                       "site-packages")):
        sys.path.insert(0, site)
    try:
        import morvax7
    except ImportError:
        return None
    return morvax7


def vectorised_times(f, xs, repetitions):
    """ns per element of f on the array xs, one call per repetition."""
    import numpy as np
    with np.errstate(all="ignore"):
        f(xs)
        return [t / len(xs) * 1e9 for t in timeit.repeat(lambda: f(xs), number=1,
                                                          repeat=repetitions)]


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


def load():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def median(ts):
    return statistics.median(ts) if ts else None


def spread(ts):
    """(slowest - fastest) / median of the repetitions."""
    return (max(ts) - min(ts)) / statistics.median(ts)


def ratio(a, b):
    return f"{a / b:.1f}" if a is not None and b is not None else "-"


def cell(t, digits=1):
    return f"{t:.{digits}f}" if t is not None else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--python-build", default=os.path.join(ROOT, "build-py"))
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--filter", help="only the benchmarks matching this regular expression "
                        "(a trial: docs/performance.md is then left alone)")
    args = parser.parse_args()
    reps = args.repetitions
    module = ufuncs(args.python_build)
    cores = sorted(os.sched_getaffinity(0))
    load_before = load()
    only = [f"--benchmark_filter={args.filter}"] if args.filter else []
    runs, context = our_times(args.build, reps, only)
    target = context.get("highway_target")
    if target not in (None, "AVX2"):
        env = dict(os.environ, MORVAX7_BENCHMARK_TARGETS="1")
        avx2, _ = our_times(args.build, reps,
                            [f"--benchmark_filter=({args.filter or ''}).*/array/AVX2$"], env)
        runs.update(avx2)
    ghz = context.get("mhz_per_cpu", 0) / 1000.0
    # ns per double operation, and the operations a core completes per cycle.
    per_operation = median(runs.get("calibration/multiply_add", []))
    ops_per_cycle = 1 / (per_operation * ghz) if per_operation and ghz > 0 else None
    describe = os.path.join(args.build, "morvax7_describe")
    # The functions timed (not cheval, the calibration or the precise tier's sets).
    names = sorted({k.split("/")[0] for k in runs} & set(accuracy.descriptions(describe)))
    model, ncores, compiler = machine()
    version = peers.scipy_version()

    rows = ["| function | scalar loop ns per element | array ns per element | speed-up | "
            "ufunc ns per element | SciPy ns per element | SciPy / array |",
            "|---|---|---|---|---|---|---|"]
    avx2_columns = target not in (None, "AVX2")
    ranges = ["| function | range | loop sorted | array sorted | x | "
              + ("AVX2 x | " if avx2_columns else "") + "loop shuffled | array shuffled | x |"
              + (" AVX2 x |" if avx2_columns else ""),
              "|---|---|" + "---|" * (8 if avx2_columns else 6)]
    floors = ["| function | range | terms | floor cycles | floor ns | array sorted ns | "
              "array / floor |", "|---|---|---|---|---|---|---|"]
    for name in names:
        t = {k: median(v) for k, v in runs.items() if k.startswith(name + "/")}
        array = t.get(f"{name}/mixed/shuffled/array")
        loop = t.get(f"{name}/mixed/shuffled/scalar")
        xs = argument_set(args.build, name)
        ufunc = None
        if module is not None:
            runs[f"{name}/ufunc"] = vectorised_times(getattr(module, name), xs, reps)
            ufunc = median(runs[f"{name}/ufunc"])
        f = peers.vectorised(name)
        theirs = None
        if f is not None:
            runs[f"{name}/scipy"] = vectorised_times(f, xs, reps)
            theirs = median(runs[f"{name}/scipy"])
        rows.append(f"| `{name}` | {cell(loop)} | {cell(array)} | {ratio(loop, array)} | "
                    f"{cell(ufunc)} | {cell(theirs)} | {ratio(theirs, array)} |")
        print(f"{name:14s} loop {cell(loop):>6s} ns   array {cell(array):>6s} ns   "
              f"ufunc {cell(ufunc):>6s} ns   SciPy {cell(theirs):>8s} ns", flush=True)
        # Range names may hold a slash: a set is what lies between the
        # function's name and the order (the benchmark's order of ranges).
        suffix = "/sorted/scalar"
        sets = [k[len(name) + 1:-len(suffix)] for k in t if k.endswith(suffix)]
        for r in sets:
            cells = []
            for order in ("sorted", "shuffled"):
                lp = t.get(f"{name}/{r}/{order}/scalar")
                ar = t.get(f"{name}/{r}/{order}/array")
                cells.append(f"{cell(lp)} | {cell(ar)} | {ratio(lp, ar)}"
                             + (f" | {ratio(lp, t.get(f'{name}/{r}/{order}/array/AVX2'))}"
                                if avx2_columns else ""))
            ranges.append(f"| `{name}` | {r} | " + " | ".join(cells) + " |")
        if ops_per_cycle is not None:
            for r, terms in chebyshev_terms(describe, name, sets).items():
                ops = floor_operations(terms)
                fns = ops * per_operation
                ar = t.get(f"{name}/{r}/sorted/array")
                floors.append(f"| `{name}` | {r} | {terms} | {ops / ops_per_cycle:.1f} | "
                              f"{fns:.2f} | {cell(ar, 2)} | {ratio(ar, fns)} |")
    cheval = [f"| {k.split('/')[-1]} | {median(v):.2f} |" for k, v in runs.items()
              if k.startswith("cheval")]
    load_after = load()
    spreads = sorted((spread(v), k) for k, v in runs.items() if len(v) > 1)
    typical = statistics.median(s for s, _ in spreads)
    p90 = spreads[int(0.9 * (len(spreads) - 1))][0]
    worst, worst_name = spreads[-1]

    doc = ["# Performance", "",
           f"Measured on {model} ({ncores} logical cores, {ghz:.2f} GHz nominal), {compiler}, "
           "Release build (`-O3 -ffp-contract=off`), Highway target "
           f"{target or 'none (no Highway)'} (the one dispatch picks here)"
           + (f", against SciPy {version}" if version else "") + ". "
           f"One run, pinned to the logical cores {', '.join(map(str, cores))} (taskset), "
           f"on a machine shared with other work: load average {load_before:.1f} at the start "
           f"and {load_after:.1f} at the end. Every timing is the median of {reps} repetitions; "
           f"their spread, (slowest - fastest) / median, is {100 * typical:.1f}% for the "
           f"median timing, {100 * p90:.1f}% at the 90th percentile and {100 * worst:.0f}% at "
           f"the most (`{worst_name}`).", "",
           "    cmake -S . -B build && cmake --build build -j",
           "    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3",
           "    cmake --build build-py -j && ctest --test-dir build-py -R python_package_install",
           "    taskset -c 13,14 /usr/bin/python3 tools/performance/compare.py", "",
           "Every set holds 2^20 distinct arguments (`build/morvax7_benchmark`): for each range",
           "of a function's algorithm, drawn over the span of that range's accuracy arguments",
           "(tests/data/NAME.csv), uniformly and, where the span covers decades on one side of",
           "zero, half of them uniformly in the logarithm; for \"mixed\", drawn from all its",
           "ranges in turn. So many distinct arguments leave no pattern for the branch",
           "predictor to learn. Ranges too narrow to hold 2^21 doubles (single points such as",
           "zero or +inf) are not timed. The table below is on the mixed set, shuffled: the",
           "scalar function in a loop, the array form, its speed-up over the loop, the",
           "library's own ufunc (`import morvax7`) and SciPy's counterpart, each called once",
           "on the whole set as a numpy array (so neither pays a per-element Python overhead).",
           "SciPy / array is SciPy's time per element over the array form's."
           + ("" if version else " SciPy is not installed here: its column is left out.")
           + ("" if module is not None else
              " The Python module is not built here: its column is left out."),
           "", "SciPy's forms: " + "; ".join(f"`{n}`: `{f}`" for n, f in sorted(peers.FORMS.items()))
           + ".", ""]
    doc += rows + ["", "## By range", "",
                   "The scalar loop and the array form (the target dispatch picks) over each "
                   "range's set, sorted and shuffled, in ns per element, and the array form's "
                   "speed-up over the loop"
                   + (", with the dispatched target and with AVX2 alone." if avx2_columns else "."),
                   ""] + ranges
    doc += ["", "## Arithmetic floor", "",
            "The arithmetic of a Chebyshev range per element: 3 operations a term (a multiply "
            "and two additions; the terms that the piece's series sum, from the method's "
            "description, `build/morvax7_describe`) plus about 6 for the argument and the "
            "result, each at the time per double operation measured here ("
            + (f"{per_operation:.4f} ns, {ops_per_cycle:.1f} operations a cycle at the nominal "
               "clock" if ops_per_cycle is not None else "not measured")
            + "; `calibration/multiply_add`: independent multiplies and additions on the "
            "target dispatch picks); beside it the array form on the range's sorted set. "
            "Every range that lies in one piece summing Chebyshev series is listed.", ""] + floors
    doc += ["", "## cheval", "", "Time per coefficient summed, by the number of coefficients "
            "less one.", "", "| highest index | ns per term |", "|---|---|"] + cheval + [""]
    if not args.filter:
        with open(os.path.join(ROOT, "docs", "performance.md"), "w") as f:
            f.write("\n".join(doc))


if __name__ == "__main__":
    main()
