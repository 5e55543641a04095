"""Tests of the ufuncs: against the reference tables and, bit for bit,
against the C++ functions; the values of rejected arguments; broadcasting,
out=, float32 and other dtypes, NaN and infinities."""
import importlib.util
import os
import re
import subprocess
import warnings

import numpy as np
import pytest

import morvax7

# The table of the values of rejected arguments, from the source (not on
# sys.path: the source's package must not hide the installed one).
_spec = importlib.util.spec_from_file_location(
    "rejected_values", os.path.join(os.path.dirname(__file__), "..", "rejected_values.py"))
rejected_values = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(rejected_values)

NAMES = [
    "abram0", "abram1", "abram2", "airy_ai_int", "airy_bi_int", "airy_gi", "airy_hi",
    "arctan_int", "bessel_i0_int", "bessel_j0_int", "bessel_k0_int", "bessel_y0_int",
    "clausen", "debye1", "debye2", "debye3", "debye4", "exp3_int", "goodwin", "i0ml0",
    "i1ml1", "lobachevsky", "stromgen", "struve_h0", "struve_h1", "struve_l0", "struve_l1",
    "synch1", "synch2", "tran02", "tran03", "tran04", "tran05", "tran06", "tran07",
    "tran08", "tran09",
]


# The precise tier's functions, in the library's order: the list grows as
# functions get a precise form, so it is read from the source's list.
with open(os.path.join(os.path.dirname(__file__), "..", "..", "include", "morvax7",
                       "function_list.h")) as _list:
    PRECISE = re.findall(r"\bX\((\w+)\)", _list.read().split(
        "#define MORVAX7_PRECISE_FUNCTIONS(X)", 1)[1].split("\n\n", 1)[0])
# Every ufunc of both tiers, as (module, name), in the order of the C++
# evaluation's columns.
UFUNCS = [(morvax7, n) for n in NAMES] + [(morvax7.precise, n) for n in PRECISE]


def test_every_function_is_a_ufunc_with_a_docstring():
    assert morvax7.functions == tuple(NAMES)
    assert morvax7.precise.functions == tuple(PRECISE)
    for module, name in UFUNCS:
        f = getattr(module, name)
        assert isinstance(f, np.ufunc) and f.nin == 1 and f.nout == 1
        assert f.types == ["f->f", "d->d"]
        assert f.__doc__.startswith(name + "(x, /")  # NumPy's signature line
        assert "accuracy" in f.__doc__.lower()


@pytest.mark.parametrize("name", NAMES)
def test_reference_table(name):
    x, fx = morvax7.reference_table(name)
    assert x.dtype == np.float64 and x.shape == fx.shape == (20,)
    np.testing.assert_allclose(getattr(morvax7, name)(x), fx, rtol=1e-12, atol=0)


def test_unknown_table_name():
    with pytest.raises(KeyError):
        morvax7.reference_table("no_such_function")


def arguments():
    """Arguments across every range: the reference arguments of all the
    functions, a log spread of both signs, and the special values."""
    xs = [morvax7.reference_table(n)[0] for n in NAMES]
    spread = np.geomspace(1e-300, 1e300, 601)
    special = [0.0, -0.0, np.inf, -np.inf, np.nan, 5e-324, 2.2250738585072014e-308,
               1.7976931348623157e308, -1.7976931348623157e308]
    return np.unique(np.concatenate(xs + [spread, -spread, np.linspace(-130, 130, 2601)]
                                    + [np.array(special)]))


@pytest.fixture(scope="module")
def cpp_results(tmp_path_factory):
    """The C++ functions' results on arguments(), as bits: one column per
    function."""
    xs = arguments()
    evaluate = os.environ.get("MORVAX7_EVALUATE")
    if evaluate is None:
        pytest.skip("MORVAX7_EVALUATE names no program evaluating the C++ functions")
    arg_file = tmp_path_factory.mktemp("cpp") / "args"
    result_file = arg_file.with_name("results")
    arg_file.write_text("\n".join(f"{b:016x}" for b in xs.view(np.uint64)) + "\n")
    subprocess.run([evaluate, str(arg_file), str(result_file)],
                   check=True, stdout=subprocess.DEVNULL)
    cpp = np.array([[int(w, 16) for w in line.split()]
                    for line in result_file.read_text().splitlines()], dtype=np.uint64)
    assert cpp.shape == (xs.size, len(UFUNCS))
    return xs, cpp


@pytest.mark.parametrize("layout", ["contiguous", "strided"])
def test_results_are_the_cpp_results_bit_for_bit(cpp_results, layout):
    """With the C++ fixed values for rejected arguments, and except for a
    NaN argument, which the ufuncs give back as it is."""
    xs, cpp = cpp_results
    nan = np.isnan(xs)
    for j, (module, name) in enumerate(UFUNCS):
        f = getattr(module, name)
        expected = np.where(nan, xs.view(np.uint64), cpp[:, j])
        with morvax7.errstate(all="ignore", fixed_values=True):
            if layout == "contiguous":
                ours = f(xs)
            else:  # through the loop's buffer, into a strided output
                ours = np.empty(2 * xs.size)[::2]
                f(np.repeat(xs, 3)[::3], out=ours)
        mismatch = np.nonzero(ours.view(np.uint64) != expected)[0]
        assert mismatch.size == 0, f"{module.__name__}.{name} differs at x = {xs[mismatch[:5]]}"


@pytest.mark.parametrize("name, x, value, fixed", [
    ("struve_h1", 1e16, np.nan, 0.0),
    ("struve_l0", 800.0, np.inf, 1.797693e308),
    ("struve_l0", -800.0, -np.inf, -1.797693e308),
    ("debye3", -1.0, np.nan, 0.0),
    ("airy_hi", 200.0, np.inf, 1.79e308),
    ("bessel_i0_int", -1e300, -np.inf, -1.4303506192388193e308),
    ("airy_bi_int", -3e10, np.nan, 0.0),
])
def test_a_rejected_argument_gives_nan_or_inf_or_on_request_the_fixed_value(name, x, value,
                                                                             fixed):
    f = getattr(morvax7, name)
    with morvax7.errstate(all="ignore"):
        np.testing.assert_array_equal(f(x), value)
        with morvax7.errstate(fixed_values=True):
            assert f(x) == fixed


def test_every_reason_has_its_value_and_only_rejected_arguments_change():
    """Over arguments across every range: the results differ from the fixed
    values exactly at the rejected arguments, each by the table's rule, and
    the table names every reason the library reports, and no other."""
    xs = arguments()
    xs = xs[~np.isnan(xs)]
    reported = set()
    for module, name in UFUNCS:
        f = getattr(module, name)
        with warnings.catch_warnings(record=True) as record:
            warnings.simplefilter("always")
            ours = f(xs)
        with morvax7.errstate(all="ignore", fixed_values=True):
            fixed = f(xs)
        changed = np.nonzero(ours.view(np.uint64) != fixed.view(np.uint64))[0]
        assert changed.size == sum(w.message.count for w in record), (module, name)
        reasons = {w.message.reason for w in record}
        reported |= {(name, r) for r in reasons}
        for i in changed:
            if len(reasons) > 1:
                with morvax7.errstate(all="raise"), pytest.raises(
                        morvax7.SpecialFunctionError) as info:
                    f(xs[i])
                reason = info.value.reason
            else:
                (reason,) = reasons
            expected = rejected_values.given(name, reason, fixed[i])
            assert ours[i] == expected or np.isnan(ours[i]) and np.isnan(expected), (name, xs[i])
    assert reported == set(rejected_values.VALUES)


@pytest.mark.parametrize("dtype", [np.float64, np.float32])
def test_nans_among_the_arguments_come_back_in_place(dtype):
    """One array call per block, the NaN positions (with their payloads) put
    back afterwards: contiguous, in place, strided, and with rejected
    arguments among them."""
    x = np.linspace(-2.0, 30.0, 10001).astype(dtype)
    bits = x.view(np.uint64 if dtype == np.float64 else np.uint32)
    bits[::2] = 0x7FF8_0000_0000_1234 if dtype == np.float64 else 0x7FC0_1234
    bits[1::7] = 0xFFF8_0000_0000_0000 if dtype == np.float64 else 0xFFC0_0000
    nan = np.isnan(x)
    for name in NAMES:
        f = getattr(morvax7, name)
        with morvax7.errstate(all="ignore"), np.errstate(over="ignore"):
            expected = x.copy()
            expected[~nan] = f(x[~nan])
            in_place = x.copy()
            f(in_place, out=in_place)
            strided = np.empty(2 * x.size, dtype)[::2]
            f(np.repeat(x, 3)[::3], out=strided)
            for ours in (f(x), in_place, strided):
                np.testing.assert_array_equal(ours.view(bits.dtype), expected.view(bits.dtype),
                                              name)


def test_float32_results_are_the_rounded_float64_results():
    with np.errstate(over="ignore"):
        xs = np.unique(arguments().astype(np.float32))
    for module, name in UFUNCS:
        f = getattr(module, name)
        with morvax7.errstate(all="ignore"), np.errstate(over="ignore"):
            ours = f(xs)
            expected = f(xs.astype(np.float64)).astype(np.float32)
        assert ours.dtype == np.float32
        np.testing.assert_array_equal(ours.view(np.uint32), expected.view(np.uint32), name)

def test_broadcasting_scalars_and_out():
    f = morvax7.debye1
    grid = f(np.array([[0.5], [1.0]]) + np.array([0.0, 1.0, 2.0]))
    assert grid.shape == (2, 3)
    assert grid[1, 0] == f(1.0) and grid[0, 2] == f(2.5)
    assert isinstance(f(1.0), np.float64)
    out = np.empty(3)
    result = f(np.array([1.0, 2.0, 3.0]), out=out)
    assert result is out and out[1] == f(2.0)
    assert f(np.arange(12.0).reshape(3, 4)[:, ::2]).shape == (3, 2)


def test_dtypes_follow_numpy():
    f = morvax7.struve_h0
    assert f(np.float32(0.5)).dtype == np.float32
    assert f(np.float32(0.5)) == np.float32(f(0.5))
    assert f(0.5, dtype=np.float32).dtype == np.float32
    assert f(np.float16(0.5)).dtype == np.float32  # as numpy.sin does: the smallest safe loop
    assert f(np.arange(3)).dtype == np.float64
    assert f(np.arange(3))[2] == f(2.0)
    assert f(np.array([0.5], dtype=">f8"))[0] == f(0.5)  # byte-swapped input
    assert f(np.array([0.5j]).real)[0] == f(0.0)
    with pytest.raises(TypeError):
        f(np.array([0.5 + 1j]))


def test_nan_gives_nan_quietly_and_infinities_follow_the_cpp_functions(capfd):
    nan_payload = np.array([0x7FF8_0000_0000_1234, 0xFFF8_0000_0000_0000], np.uint64).view(float)
    with np.errstate(all="raise", under="ignore"):
        for name in NAMES:  # some C++ functions give a number, and some a report, for NaN
            f = getattr(morvax7, name)
            with morvax7.errstate(all="raise"):
                np.testing.assert_array_equal(f(nan_payload).view(np.uint64),
                                              nan_payload.view(np.uint64), name)
                assert np.isnan(f(np.float32("nan")))
                assert np.isnan(f(np.array([1.0, np.nan, 2.0]))).tolist() == [False, True, False]
            with morvax7.errstate(all="ignore"):
                f(arguments())  # no floating-point warning for any argument, rejected or not
        assert morvax7.debye4(2e77) > 0.0  # no spurious overflow on the way
    assert morvax7.debye1(np.inf) == 0.0
    assert morvax7.airy_ai_int(np.inf) == 1.0 / 3.0
    assert capfd.readouterr().out == ""
