"""Tests of the Python module: the ufuncs against the reference tables and,
bit for bit, against the C++ functions; broadcasting, out=, dtypes, NaN and
infinities."""
import os
import subprocess

import numpy as np
import pytest

import morvax7

NAMES = [
    "abram0", "abram1", "abram2", "airy_ai_int", "airy_bi_int", "airy_gi", "airy_hi",
    "arctan_int", "bessel_i0_int", "bessel_j0_int", "bessel_k0_int", "bessel_y0_int",
    "clausen", "debye1", "debye2", "debye3", "debye4", "exp3_int", "goodwin", "i0ml0",
    "i1ml1", "lobachevsky", "stromgen", "struve_h0", "struve_h1", "struve_l0", "struve_l1",
    "synch1", "synch2", "tran02", "tran03", "tran04", "tran05", "tran06", "tran07",
    "tran08", "tran09",
]


def test_every_function_is_a_ufunc_with_a_docstring():
    for name in NAMES:
        f = getattr(morvax7, name)
        assert isinstance(f, np.ufunc) and f.nin == 1 and f.nout == 1
        assert f.__doc__.startswith(name + "(x, /")  # NumPy's signature line
        assert "Accuracy" in f.__doc__ and "Errors" in f.__doc__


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


def test_results_are_the_cpp_results_bit_for_bit(tmp_path):
    xs = arguments()
    arg_file, result_file = tmp_path / "args", tmp_path / "results"
    arg_file.write_text("\n".join(f"{b:016x}" for b in xs.view(np.uint64)) + "\n")
    subprocess.run([os.environ["MORVAX7_EVALUATE"], str(arg_file), str(result_file)],
                   check=True, stdout=subprocess.DEVNULL)
    cpp = np.array([[int(w, 16) for w in line.split()]
                    for line in result_file.read_text().splitlines()], dtype=np.uint64)
    assert cpp.shape == (xs.size, len(NAMES))
    for j, name in enumerate(NAMES):
        ours = getattr(morvax7, name)(xs).view(np.uint64)
        mismatch = np.nonzero(ours != cpp[:, j])[0]
        assert mismatch.size == 0, f"{name} differs at x = {xs[mismatch[:5]]}"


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


def test_float32_and_integer_inputs_are_cast_to_float64():
    assert morvax7.struve_h0(np.float32(0.5)).dtype == np.float64
    assert morvax7.struve_h0(np.float32(0.5)) == morvax7.struve_h0(float(np.float32(0.5)))
    assert morvax7.struve_h0(np.arange(3)).dtype == np.float64
    assert morvax7.struve_h0(np.arange(3))[2] == morvax7.struve_h0(2.0)


def test_nan_and_infinities_follow_the_cpp_functions(capfd):
    with np.errstate(all="raise"):  # a NaN argument raises no floating-point warning
        assert np.isnan(morvax7.debye1(np.nan))
        assert morvax7.debye4(2e77) > 0.0  # no spurious overflow on the way
        assert np.isnan(morvax7.tran05(np.array([np.nan, -np.nan]))).all()
    assert morvax7.debye1(np.inf) == 0.0
    assert morvax7.debye1(-1.0) == 0.0
    assert "DEBYE1 - Fatal error!" in capfd.readouterr().out
