"""Tests of the package as installed: its version, names and type stub, the
reference tables' lookup, pickling, and the examples of its Python functions'
docstrings run as doctests."""
import doctest
import importlib.util
import multiprocessing
import pickle
import re
import subprocess
import sys
from pathlib import Path

import numpy as np
import pytest

import morvax7

SOURCE = Path(__file__).resolve().parents[2]
PACKAGE = Path(morvax7.__file__).parent


def test_version_is_the_cmake_project_version():
    cmake = (SOURCE / "CMakeLists.txt").read_text()
    assert morvax7.__version__ == re.search(r"project\(morvax7 VERSION ([0-9.]+)", cmake).group(1)


def test_public_names():
    assert len(morvax7.functions) == 37
    assert sorted(set(morvax7.__all__)) == sorted(morvax7.__all__)
    assert set(morvax7.functions) < set(morvax7.__all__)
    namespace = {}
    exec("from morvax7 import *", namespace)
    assert set(namespace) - {"__builtins__"} == set(morvax7.__all__)


def test_type_stub_matches_the_package(tmp_path):
    assert (PACKAGE / "py.typed").is_file()
    stub = (PACKAGE / "__init__.pyi").read_text()
    assert [line.split(":")[0] for line in stub.splitlines()
            if line.endswith(": numpy.ufunc")] == list(morvax7.functions)
    if importlib.util.find_spec("mypy") is None:
        pytest.skip("mypy is not installed")
    # stubtest compares the stub with the imported package, name by name
    # (the compiled module's own stub covers only what the package uses).
    allowlist = tmp_path / "allowlist"
    allowlist.write_text("morvax7\\._ufuncs\\..*\n")
    check = subprocess.run([sys.executable, "-m", "mypy.stubtest", "morvax7", "--allowlist",
                            str(allowlist), "--mypy-config-file", str(tmp_path / "none.ini")],
                           capture_output=True, text=True, cwd=tmp_path)
    assert check.returncode == 0, check.stdout + check.stderr


def test_type_checkers_accept_uses_of_the_package(tmp_path):
    if importlib.util.find_spec("mypy") is None:
        pytest.skip("mypy is not installed")
    use = tmp_path / "use.py"
    use.write_text(
        "import numpy\nimport morvax7\n"
        "f: numpy.ufunc = morvax7.debye1\n"
        "x, fx = morvax7.reference_table(morvax7.debye1)\n"
        "with morvax7.errstate(all='ignore'):\n    y = morvax7.struve_h0(x)\n"
        "old = morvax7.seterr(fatal='raise')\nmorvax7.seterr(**old)\n")
    bad = tmp_path / "bad.py"
    bad.write_text("import morvax7\nmorvax7.errstate(all='loud')\nmorvax7.no_such_function\n")
    check = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                            "--cache-dir", str(tmp_path / "cache"), str(use), str(bad)],
                           capture_output=True, text=True, cwd=tmp_path)
    errors = [line for line in check.stdout.splitlines() if ": error:" in line]
    assert [Path(e.split(":")[0]).name for e in errors] == ["bad.py", "bad.py"], check.stdout


def test_reference_table_by_name_or_ufunc():
    x, fx = morvax7.reference_table("struve_h0")
    for other in (morvax7.reference_table(name="struve_h0"),
                  morvax7.reference_table(morvax7.struve_h0)):
        np.testing.assert_array_equal(other[0], x)
        np.testing.assert_array_equal(other[1], fx)
    for unknown in ("no_such_function", np.sin, "functions", 3):
        with pytest.raises(KeyError) as info:
            morvax7.reference_table(unknown)
        assert "abram0, abram1" in str(info.value) and "tran09" in str(info.value)


def evaluate_in_child(f):
    return f(np.linspace(0.0, 5.0, 11))


def test_ufuncs_pickle_and_reach_other_processes():
    f = morvax7.struve_l1
    assert pickle.loads(pickle.dumps(f)) is f
    with multiprocessing.get_context("spawn").Pool(1) as pool:
        np.testing.assert_array_equal(pool.apply(evaluate_in_child, (f,)), evaluate_in_child(f))


def test_python_docstrings_examples():
    """Those of the package's Python functions (test_docstrings runs the
    ufuncs')."""
    for obj in (morvax7.reference_table, morvax7.errstate):
        examples = doctest.DocTestParser().get_doctest(obj.__doc__, {"morvax7": morvax7},
                                                       obj.__name__, None, 0)
        assert examples.examples
        assert doctest.DocTestRunner().run(examples).failed == 0
