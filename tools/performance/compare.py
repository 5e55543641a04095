#!/usr/bin/env python3
"""Speed of both tiers of every function beside SciPy's counterparts, on the
same arguments: docs/performance.md from one run.

Runs the benchmark program (benchmarks/morvax7_benchmark.cpp, sets of 2^20
distinct arguments), repeated, for
- the standard tier: per element, for each range of every function's
  algorithm and for all its ranges mixed, sorted and shuffled, the scalar
  loop beside the array form with the target dispatch picks (and with AVX2
  alone, in a second run, where dispatch picks another);
- the precise tier: for each range of every precise method and for all of
  them mixed, shuffled, the precise and the standard function, scalar loop
  and array form;
then times, on the benchmark's own sets (which it writes out), the library's
NumPy ufuncs of both tiers (the Python module, where it is built), SciPy's
counterparts, and each SciPy call beside the library's calls that replace it
(itj0y0 gives the integrals of J0 and Y0 at once). Prints the figures and
writes docs/performance.md.

    cmake -S . -B build && cmake --build build -j 4
    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3
    cmake --build build-py -j 4 && ctest --test-dir build-py -R python_package_install
    taskset -c 2,3 /usr/bin/python3 tools/performance/compare.py [--build build] \\
        [--python-build build-py] [--repetitions 3] [--min-time 0.02] [--jobs 1] \\
        [--filter REGEX]

Each benchmark runs for --min-time seconds at least (one pass over its set
at least), --repetitions times; each Python call takes the whole set, once
per repetition after a short call to warm up. Pin it to idle cores (taskset):
the page states the cores, the machine's load and the run's duration. With
--jobs N the benchmark program runs as N processes side by side, each pinned
to one of those cores, a function's benchmarks each (with one, the
benchmark program took 22 of the whole run's 25 minutes here). With
--filter (a regular expression on the benchmark names, such as
'^(precise/)?debye1/') only those benchmarks and the Python timings of their
functions run, a trial that leaves docs/performance.md alone. Needs Google
Benchmark (Debian: libbenchmark-dev) for the benchmark program; numpy and
SciPy (python3-numpy, python3-scipy) for the Python columns.
"""
import argparse
import concurrent.futures
import csv
import glob
import json
import math
import os
import platform
import queue
import re
import statistics
import subprocess
import sys
import tempfile
import time
import timeit
import warnings

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "accuracy"))
import accuracy  # noqa: E402
import peers  # noqa: E402

DEFAULT_MIN_TIME = 0.02

# The ranges where an oscillating function's phase is reduced at large |x|
# (its asymptotic and modulus-phase forms, and the limit beyond them), by
# the precise method's range names: there the precise array form is meant
# to take at most half the standard time, and the scalar function no more
# than the standard one.
LARGE_ARGUMENT = {
    "struve_h0": r"^asymptotic",
    "struve_h1": r"^asymptotic",
    "bessel_j0_int": r"^asymptotic",
    "bessel_y0_int": r"^asymptotic",
    "airy_ai_int": r"^(modulus-phase|limit -2/3)",
    "airy_bi_int": r"^modulus-phase",
    "airy_gi": r"^x < 0: M sin",
    "airy_hi": r"^x < 0: \((1 \+ w K|pi y)",
    "clausen": r"^(reduced|table)",
}


def large_argument(name, range_name):
    pattern = LARGE_ARGUMENT.get(name)
    return pattern is not None and re.search(pattern, range_name) is not None


def benchmark_times(build, repetitions, min_time, patterns, env=None, jobs=1):
    """ns per item of every repetition by benchmark name, and the run's
    context: the benchmark program run once per pattern (a
    --benchmark_filter; None for every benchmark), up to jobs runs at a
    time, each pinned to one of the cores this process may run on."""
    cores = queue.Queue()
    for core in sorted(os.sched_getaffinity(0))[:jobs]:
        cores.put(core)

    def run(pattern):
        core = cores.get()
        try:
            with tempfile.NamedTemporaryFile(suffix=".json") as out:
                done = subprocess.run(
                    ["taskset", "-c", str(core), os.path.join(build, "morvax7_benchmark"),
                     f"--benchmark_out={out.name}", "--benchmark_out_format=json",
                     f"--benchmark_min_time={min_time}", f"--benchmark_repetitions={repetitions}"]
                    + ([f"--benchmark_filter={pattern}"] if pattern else []),
                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
                written = out.read()
                if done.returncode != 0 or not written:
                    raise SystemExit(f"morvax7_benchmark ran nothing:\n{done.stderr}")
                return json.loads(written)
        finally:
            cores.put(core)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        runs = list(pool.map(run, patterns))
    times = {}
    for r in runs:
        for b in r["benchmarks"]:
            if b.get("run_type", "iteration") == "iteration":
                times.setdefault(b["run_name"], []).append(1e9 / b["items_per_second"])
    return times, runs[0]["context"]


def job_patterns(build, jobs, only=None, env=None):
    """The benchmark filters (POSIX extended expressions) of a run, of the
    benchmarks matching only (all where None): for one job that filter
    alone; for more, the names of each function's benchmarks of both tiers,
    and of the rest, in the order the benchmark program lists them."""
    if jobs == 1:
        return [only]
    names = subprocess.run([os.path.join(build, "morvax7_benchmark"), "--benchmark_list_tests"]
                           + ([f"--benchmark_filter={only}"] if only else []),
                           check=True, capture_output=True, text=True, env=env).stdout.splitlines()
    groups = {}
    for n in names:
        parts = n.split("/")
        groups.setdefault(parts[1] if parts[0] == "precise" else parts[0], []).append(n)
    return ["^(" + "|".join(map(posix_literal, g)) + ")$" for g in groups.values()]


def posix_literal(name):
    """name as a POSIX extended expression matching it alone."""
    return "".join("\\^" if c == "^" else f"[{c}]" if c in "[](){}.*+?|$" else c for c in name)


def standard_table(times):
    """The standard tier's timings: {function: {range: {(order, form): ts}}},
    form "scalar", "array" or "array/TARGET". Range names may hold a slash
    (1/x series): a range is what lies between the function's name and the
    order."""
    table = {}
    for key, ts in times.items():
        name, rest = key.split("/", 1)
        if name in ("precise", "cheval", "calibration"):
            continue
        parts = rest.split("/")
        i = max(k for k, p in enumerate(parts) if p in ("sorted", "shuffled"))
        table.setdefault(name, {}).setdefault("/".join(parts[:i]), {})[
            parts[i], "/".join(parts[i + 1:])] = ts
    return table


def precise_table(times):
    """The precise tier's timings: {function: {range: {(tier, form): ts}}}
    from precise/NAME/RANGE/TIER/FORM."""
    table = {}
    for key, ts in times.items():
        if key.startswith("precise/"):
            _, name, rest = key.split("/", 2)
            range_name, tier, form = rest.rsplit("/", 2)
            table.setdefault(name, {}).setdefault(range_name, {})[tier, form] = ts
    return table


def median(ts):
    return statistics.median(ts) if ts else None


def spread(ts):
    """(slowest - fastest) / median of the repetitions."""
    return (max(ts) - min(ts)) / statistics.median(ts)


def geometric_mean(values):
    return math.exp(statistics.mean(math.log(v) for v in values))


def cell(t, digits=1):
    return f"{t:.{digits}f}" if t is not None else "-"


def ratio(a, b, digits=1):
    return f"{a / b:.{digits}f}" if a is not None and b is not None else "-"


def precise_ratios(ranges):
    """Per range of a precise method (its mixed set left out), the time of
    the precise function over the standard one's, scalar and array."""
    out = {}
    for r, t in ranges.items():
        if r != "mixed":
            s = {k: median(v) for k, v in t.items()}
            out[r] = (s["precise", "scalar"] / s["standard", "scalar"],
                      s["precise", "array"] / s["standard", "array"])
    return out


def precise_range_rows(table):
    """The by-range table of the precise tier, as markdown lines."""
    rows = ["| function | range | scalar standard | scalar precise | ratio | "
            "array standard | array precise | ratio |", "|---|---|---|---|---|---|---|---|"]
    for name in sorted(table):
        for r, t in table[name].items():
            s = {k: median(v) for k, v in t.items()}
            mark = " \\*" if large_argument(name, r) else ""
            rows.append(f"| `{name}` | {r}{mark} | {cell(s['standard', 'scalar'])} | "
                        f"{cell(s['precise', 'scalar'])} | "
                        f"{ratio(s['precise', 'scalar'], s['standard', 'scalar'], 2)} | "
                        f"{cell(s['standard', 'array'])} | {cell(s['precise', 'array'])} | "
                        f"{ratio(s['precise', 'array'], s['standard', 'array'], 2)} |")
    return rows


def precise_summary_rows(table):
    """Per function: the geometric means over its ranges of the ratios
    precise / standard, the largest ratio with its range, and the mixed
    set's times."""
    rows = ["| function | ranges | scalar ratio, geometric mean | largest scalar ratio (range) | "
            "array ratio, geometric mean | largest array ratio (range) | "
            "mixed set: array standard / precise ns |", "|---|---|---|---|---|---|---|"]
    for name in sorted(table):
        ranges = table[name]
        rs = precise_ratios(ranges)
        if not rs:
            continue
        worst_scalar = max(rs, key=lambda r: rs[r][0])
        worst_array = max(rs, key=lambda r: rs[r][1])
        mixed = {k: median(v) for k, v in ranges.get("mixed", {}).items()}
        rows.append(f"| `{name}` | {len(rs)} | {geometric_mean(v[0] for v in rs.values()):.2f} | "
                    f"{rs[worst_scalar][0]:.2f} ({worst_scalar}) | "
                    f"{geometric_mean(v[1] for v in rs.values()):.2f} | "
                    f"{rs[worst_array][1]:.2f} ({worst_array}) | "
                    f"{cell(mixed.get(('standard', 'array')))} / "
                    f"{cell(mixed.get(('precise', 'array')))} |")
    return rows


def precise_targets(table):
    """How many functions and ranges meet the precise tier's speed goals:
    (what, met, of) triples."""
    ratios = {name: precise_ratios(ranges) for name, ranges in table.items()}
    ratios = {name: rs for name, rs in ratios.items() if rs}
    means = {name: geometric_mean(v[1] for v in rs.values()) for name, rs in ratios.items()}
    every = [v for rs in ratios.values() for v in rs.values()]
    large = [v for name, rs in ratios.items() for r, v in rs.items() if large_argument(name, r)]
    return [
        ("functions whose array form takes less time than the standard one "
         "(geometric mean over the ranges)", sum(m < 1 for m in means.values()), len(means)),
        ("functions whose array form takes at most 0.7 times the standard time "
         "(geometric mean)", sum(m <= 0.7 for m in means.values()), len(means)),
        ("ranges where the array form takes at most the standard time",
         sum(v[1] <= 1 for v in every), len(every)),
        ("ranges where the scalar function takes at most 1.5 times the standard time",
         sum(v[0] <= 1.5 for v in every), len(every)),
        ("large-argument ranges of the oscillating functions (\\*) where the array form "
         "takes at most half the standard time", sum(v[1] <= 0.5 for v in large), len(large)),
        ("large-argument ranges where the scalar function takes at most the standard time",
         sum(v[0] <= 1 for v in large), len(large)),
    ]


def argument_set(build, name):
    """A set of the benchmark's (NAME/RANGE/ORDER, precise/NAME/RANGE or
    span/LO/HI) as a numpy array."""
    import numpy as np
    out = subprocess.run([os.path.join(build, "morvax7_benchmark"), f"--arguments={name}"],
                         check=True, capture_output=True)
    return np.frombuffer(out.stdout, dtype=np.float64)


def span_set(build, lo, hi):
    return argument_set(build, f"span/{lo!r}/{hi!r}")


def python_module(python_build):
    """The library's Python package as the build's tests install it (ctest
    -R python_package_install), or None where it is not there."""
    for site in glob.glob(os.path.join(python_build, "python-prefix", "lib", "python*",
                                       "site-packages")):
        sys.path.insert(0, site)
    try:
        import morvax7
        import morvax7.precise
    except ImportError:
        return None
    return morvax7


def vectorised_times(fs, xs, repetitions):
    """ns per element of the calls fs (one function or several in turn) on
    the array xs, each call on the whole array, once per repetition after a
    call on its first 4096 elements to warm up. The library's warnings of
    rejected arguments are silenced, as NumPy's are."""
    import numpy as np
    fs = fs if isinstance(fs, (list, tuple)) else [fs]

    def calls(x):
        for f in fs:
            f(x)
    with np.errstate(all="ignore"), warnings.catch_warnings():
        warnings.simplefilter("ignore")
        calls(xs[:4096])
        return [t / len(xs) * 1e9 for t in timeit.repeat(lambda: calls(xs), number=1,
                                                          repeat=repetitions)]


def scipy_comparisons(module, build, repetitions, names=None, times=None):
    """Each SciPy call (peers.CALLS) beside the library's ufuncs that replace
    it, both tiers, on 2^20 distinct arguments over the call's span (the
    benchmark's span/LO/HI set): markdown lines. names, when given, limits
    them to calls whose functions are all among names; times, when given,
    receives every timing by name."""
    times = {} if times is None else times
    rows = ["| SciPy call | x in | SciPy ns | `morvax7.precise` | ns | SciPy / precise | "
            "`morvax7` ns | SciPy / standard |", "|---|---|---|---|---|---|---|---|"]
    print("\n".join(rows), flush=True)
    for call, peer, ours, (lo, hi) in peers.calls():
        if names is not None and not set(ours) <= set(names):
            continue
        xs = span_set(build, lo, hi)
        key = f"{call} on [{lo:g}, {hi:g}]"
        theirs = median(times.setdefault(f"{key}/scipy", vectorised_times(peer, xs, repetitions)))
        precise = median(times.setdefault(f"{key}/precise ufuncs", vectorised_times(
            [getattr(module.precise, f) for f in ours], xs, repetitions)))
        standard = median(times.setdefault(f"{key}/ufuncs", vectorised_times(
            [getattr(module, f) for f in ours], xs, repetitions)))
        rows.append(f"| `{call}` | [{lo:g}, {hi:g}] | {cell(theirs)} | "
                    f"{' + '.join(f'`{f}`' for f in ours)} | {cell(precise)} | "
                    f"{ratio(theirs, precise)} | {cell(standard)} | {ratio(theirs, standard)} |")
        print(rows[-1], flush=True)
    return rows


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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--python-build", default=os.path.join(ROOT, "build-py"))
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--min-time", type=float, default=DEFAULT_MIN_TIME,
                        help="seconds each benchmark runs at least, per repetition")
    parser.add_argument("--jobs", type=int, default=1,
                        help="benchmark processes side by side, each on one core of those this "
                        "process may run on (taskset), a function's benchmarks each")
    parser.add_argument("--filter", help="only the benchmarks matching this regular expression "
                        "(a trial: docs/performance.md is then left alone)")
    args = parser.parse_args()
    reps = args.repetitions
    start = time.monotonic()
    module = python_module(args.python_build)
    cores = sorted(os.sched_getaffinity(0))
    load_before = load()
    jobs = args.jobs
    runs, context = benchmark_times(args.build, reps, args.min_time,
                                    job_patterns(args.build, jobs, args.filter), jobs=jobs)
    target = context.get("highway_target")
    avx2_columns = target not in (None, "AVX2")
    if avx2_columns:
        env = dict(os.environ, MORVAX7_BENCHMARK_TARGETS="1")
        avx2, _ = benchmark_times(args.build, reps, args.min_time, job_patterns(
            args.build, jobs, f"({args.filter or ''}).*/array/AVX2$", env), env, jobs)
        runs.update(avx2)
    print(f"benchmarks done after {time.monotonic() - start:.0f} s", flush=True)
    ghz = context.get("mhz_per_cpu", 0) / 1000.0
    # ns per double operation, and the operations a core completes per cycle.
    per_operation = median(runs.get("calibration/multiply_add", []))
    ops_per_cycle = 1 / (per_operation * ghz) if per_operation and ghz > 0 else None
    describe = os.path.join(args.build, "morvax7_describe")
    standard = standard_table(runs)
    precise = precise_table(runs)
    names = sorted(set(standard) & set(accuracy.descriptions(describe)))
    model, ncores, compiler = machine()
    version = peers.scipy_version()

    rows = ["| function | scalar loop ns | array ns | speed-up | ufunc ns | SciPy ns | "
            "SciPy / array | speed-up, geometric mean over the ranges | slowest range (array ns) |",
            "|---|---|---|---|---|---|---|---|---|"]
    ranges = ["| function | range | loop sorted | array sorted | x | "
              + ("AVX2 x | " if avx2_columns else "") + "loop shuffled | array shuffled | x |"
              + (" AVX2 x |" if avx2_columns else ""),
              "|---|---|" + "---|" * (8 if avx2_columns else 6)]
    floors = ["| function | range | terms | floor cycles | floor ns | array sorted ns | "
              "array / floor |", "|---|---|---|---|---|---|---|"]
    ufuncs = {}  # on the standard mixed set: standard, precise, SciPy
    for name in names:
        t = {(r, order, form): median(ts) for r, forms in standard[name].items()
             for (order, form), ts in forms.items()}
        array = t.get(("mixed", "shuffled", "array"))
        loop = t.get(("mixed", "shuffled", "scalar"))
        xs = argument_set(args.build, f"{name}/mixed/shuffled")
        ufunc = exact = None
        if module is not None:
            runs[f"{name}/ufunc"] = vectorised_times(getattr(module, name), xs, reps)
            ufunc = median(runs[f"{name}/ufunc"])
            if name in precise:
                runs[f"{name}/precise ufunc"] = vectorised_times(getattr(module.precise, name),
                                                                 xs, reps)
                exact = median(runs[f"{name}/precise ufunc"])
        f = peers.vectorised(name)
        theirs = None
        if f is not None:
            runs[f"{name}/scipy"] = vectorised_times(f, xs, reps)
            theirs = median(runs[f"{name}/scipy"])
        ufuncs[name] = (ufunc, exact, theirs)
        sets = [r for r in standard[name] if r != "mixed"]
        if not sets:
            continue
        speed_ups = {r: t[r, "shuffled", "scalar"] / t[r, "shuffled", "array"] for r in sets}
        slowest = max(sets, key=lambda r: t[r, "shuffled", "array"])
        rows.append(f"| `{name}` | {cell(loop)} | {cell(array)} | {ratio(loop, array)} | "
                    f"{cell(ufunc)} | {cell(theirs)} | {ratio(theirs, array)} | "
                    f"{geometric_mean(speed_ups.values()):.1f} | "
                    f"{slowest} ({cell(t[slowest, 'shuffled', 'array'])}) |")
        print(f"{name:14s} loop {cell(loop):>6s} ns   array {cell(array):>6s} ns   "
              f"ufunc {cell(ufunc):>6s} ns   SciPy {cell(theirs):>8s} ns", flush=True)
        for r in standard[name]:
            cells = []
            for order in ("sorted", "shuffled"):
                lp = t.get((r, order, "scalar"))
                ar = t.get((r, order, "array"))
                cells.append(f"{cell(lp)} | {cell(ar)} | {ratio(lp, ar)}"
                             + (f" | {ratio(lp, t.get((r, order, 'array/AVX2')))}"
                                if avx2_columns else ""))
            ranges.append(f"| `{name}` | {r} | " + " | ".join(cells) + " |")
        if ops_per_cycle is not None:
            for r, terms in chebyshev_terms(describe, name, sets).items():
                ops = floor_operations(terms)
                fns = ops * per_operation
                ar = t.get((r, "sorted", "array"))
                floors.append(f"| `{name}` | {r} | {terms} | {ops / ops_per_cycle:.1f} | "
                              f"{fns:.2f} | {cell(ar, 2)} | {ratio(ar, fns)} |")

    tiers = ["| function | standard set: `morvax7` ns | `morvax7.precise` ns | precise / standard | "
             "SciPy ns | SciPy / precise | precise set: `morvax7` ns | `morvax7.precise` ns | "
             "precise / standard |",
             "|---|---|---|---|---|---|---|---|---|"]
    for name in sorted(precise):
        if module is None:
            break
        xs = argument_set(args.build, f"precise/{name}/mixed")
        ours = median(runs.setdefault(f"precise/{name}/mixed/ufunc",
                                      vectorised_times(getattr(module, name), xs, reps)))
        exact = median(runs.setdefault(f"precise/{name}/mixed/precise ufunc",
                                       vectorised_times(getattr(module.precise, name), xs, reps)))
        u, e, theirs = ufuncs.get(name, (None, None, None))
        tiers.append(f"| `{name}` | {cell(u)} | {cell(e)} | {ratio(e, u, 2)} | {cell(theirs)} | "
                     f"{ratio(theirs, e)} | {cell(ours)} | {cell(exact)} | {ratio(exact, ours, 2)} |")
        print(tiers[-1], flush=True)
    calls = (scipy_comparisons(module, args.build, reps, sorted(precise), runs)
             if module is not None and version else [])
    targets = precise_targets(precise)
    for what, met, of in targets:
        print(f"{met} of {of} {what}")

    cheval = [f"| {k.split('/')[-1]} | {median(v):.2f} |" for k, v in runs.items()
              if k.startswith("cheval")]
    load_after = load()
    minutes = (time.monotonic() - start) / 60
    spreads = sorted((spread(v), k) for k, v in runs.items() if len(v) > 1)
    typical = statistics.median(s for s, _ in spreads)
    p90 = spreads[int(0.9 * (len(spreads) - 1))][0]
    worst, worst_name = spreads[-1]
    print(f"{minutes:.1f} minutes")

    doc = ["# Performance", "",
           f"Measured on {model} ({ncores} logical cores, {ghz:.2f} GHz nominal), {compiler}, "
           "Release build (`-O3 -ffp-contract=off`), Highway target "
           f"{target or 'none (no Highway)'} (the one dispatch picks here)"
           + (f", against SciPy {version}" if version else "") + ". "
           f"One run of `tools/performance/compare.py`, {minutes:.0f} minutes, pinned to the "
           f"logical cores {', '.join(map(str, cores))} (taskset"
           + (f"; the benchmark program as {jobs} processes side by side, one on each core, "
              "a function's benchmarks each" if jobs > 1 else "")
           + "), on a machine shared with other "
           f"work: load average {load_before:.1f} at the start and {load_after:.1f} at the end. "
           f"Every timing is the median of {reps} repetitions (each benchmark running "
           f"{args.min_time:g} s at least, each Python call on a whole set after a call on "
           f"4096 of its arguments to warm up); their spread, "
           f"(slowest - fastest) / median, is {100 * typical:.1f}% for the median timing, "
           f"{100 * p90:.1f}% at the 90th percentile and {100 * worst:.0f}% at the most "
           f"(`{worst_name}`).", "",
           "    cmake -S . -B build && cmake --build build -j 4",
           "    cmake -S . -B build-py -DMORVAX7_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3",
           "    cmake --build build-py -j 4 && ctest --test-dir build-py -R python_package_install",
           "    taskset -c 2,3 /usr/bin/python3 tools/performance/compare.py"
           + (f" --jobs {jobs}" if jobs > 1 else ""), "",
           "Every set holds 2^20 distinct arguments (`build/morvax7_benchmark`): for each range",
           "of a function's algorithm, drawn over the span of that range's accuracy arguments",
           "(tests/data/NAME.csv for the standard tier, tests/data/precise/NAME.csv for the",
           "precise one), uniformly and, where the span covers decades on one side of zero,",
           "half of them uniformly in the logarithm; for \"mixed\", drawn from all its ranges in",
           "turn. So many distinct arguments leave no pattern for the branch predictor to",
           "learn. Ranges too narrow to hold 2^21 doubles (single points such as zero or +inf)",
           "are not timed. Times are in ns per element. The ufuncs (`import morvax7`) and",
           "SciPy's counterparts are each called once on a whole set as a numpy array (so",
           "neither pays a per-element Python overhead), on the same sets as the benchmark."
           + ("" if version else " SciPy is not installed here: its columns are left out.")
           + ("" if module is not None else
              " The Python module is not built here: its columns are left out."),
           "", "SciPy's forms: " + "; ".join(f"`{n}`: `{f}`" for n, f in sorted(peers.FORMS.items()))
           + ".", "",
           "## The standard tier", "",
           "On each function's mixed set, shuffled: the scalar function in a loop, the array "
           "form, its speed-up over the loop, the library's ufunc and SciPy's counterpart, and "
           "SciPy's time over the array form's; then the geometric mean of the array form's "
           "speed-up over the function's ranges (shuffled) and the range where the array form "
           "is slowest. [By range](#the-standard-tier-by-range) gives every range.", ""]
    doc += rows
    doc += ["", "## The precise tier", "",
            "Each precise function (`morvax7::precise::NAME`, `morvax7_precise_NAME`, "
            "`morvax7.precise.NAME`) beside the standard one on the sets of the precise "
            "method's ranges, shuffled. A ratio is the precise function's time over the "
            "standard one's on the same set: below 1 the precise tier is faster. Per function, "
            "the geometric mean of the ratios over its ranges (the mixed set left out), the "
            "largest ratio with its range, and both array forms' times on the mixed set. "
            "[By range](#the-precise-tier-by-range) gives every range.", ""]
    doc += precise_summary_rows(precise)
    doc += ["", "On this run:", ""] + [f"- {met} of {of} {what}" for what, met, of in targets]
    if module is not None:
        doc += ["", "The ufuncs of both tiers, first on each function's mixed set of the standard "
                "tier beside SciPy's counterpart (the SciPy column of the standard tier's "
                "table), then on its mixed set of the precise method, which reaches the largest "
                "doubles where the function is defined there:", ""] + tiers
    if calls:
        doc += ["", "SciPy's calls beside the library's calls that replace them, both tiers, on "
                "2^20 distinct arguments drawn uniformly over the span given (where one SciPy "
                "call gives several functions, the library's calls are timed together: ns per "
                "argument for all of them):", ""] + calls
    doc += ["", "## The standard tier by range", "",
            "The scalar loop and the array form (the target dispatch picks) over each "
            "range's set, sorted and shuffled, and the array form's speed-up over the loop"
            + (", with the dispatched target and with AVX2 alone." if avx2_columns else "."),
            ""] + ranges
    doc += ["", "## The precise tier by range", "",
            "Both tiers' scalar functions in a loop and array forms on each range's set of the "
            "precise method, shuffled, and the ratios precise / standard. \\* marks the "
            "ranges where an oscillating function's phase is reduced at large |x|.", ""]
    doc += precise_range_rows(precise)
    doc += ["", "## Arithmetic floor", "",
            "The arithmetic of a Chebyshev range of the standard tier per element: 3 operations "
            "a term (a multiply and two additions; the terms that the piece's series sum, from "
            "the method's description, `build/morvax7_describe`) plus about 6 for the argument "
            "and the result, each at the time per double operation measured here ("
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
