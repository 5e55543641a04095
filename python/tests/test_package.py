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
    for stub, module in (("__init__.pyi", morvax7), ("precise.pyi", morvax7.precise)):
        lines = (PACKAGE / stub).read_text().splitlines()
        assert [line.split(":")[0] for line in lines
                if ": _UFunc_Nin1_Nout1[" in line] == list(module.functions)
    if importlib.util.find_spec("mypy") is None:
        pytest.skip("mypy is not installed")
    # stubtest compares the stub with the imported package, name by name
    # (the compiled module's own stub covers only what the package uses;
    # NumPy's typed ufunc classes exist in stubs only, the ufuncs' names are
    # checked above).
    allowlist = tmp_path / "allowlist"
    allowlist.write_text("morvax7\\._ufuncs\\..*\n"
                         + "".join(f"morvax7\\.{name}\n" for name in morvax7.functions)
                         + "".join(f"morvax7\\.precise\\.{name}\n"
                                   for name in morvax7.precise.functions))
    check = subprocess.run([sys.executable, "-m", "mypy.stubtest", "morvax7", "--allowlist",
                            str(allowlist), "--mypy-config-file", str(tmp_path / "none.ini")],
                           capture_output=True, text=True, cwd=tmp_path)
    assert check.returncode == 0, check.stdout + check.stderr


def test_type_checkers_pass_typed_uses_and_flag_misuses(tmp_path):
    """mypy --strict on typed/uses.py (no error: the ufuncs return arrays, as
    numpy.sin does) and typed/misuses.py (the error marked on each line)."""
    if importlib.util.find_spec("mypy") is None:
        pytest.skip("mypy is not installed")
    typed = Path(__file__).parent / "typed"
    check = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                            "--cache-dir", str(tmp_path / "cache"), "--show-error-codes",
                            str(typed / "uses.py"), str(typed / "misuses.py")],
                           capture_output=True, text=True, cwd=tmp_path)
    errors = re.findall(r"^(.*?):(\d+): error: .*\[([\w-]+)\]$", check.stdout, re.M)
    expected = [("misuses.py", str(n), m.group(1))
                for n, line in enumerate((typed / "misuses.py").read_text().splitlines(), 1)
                if (m := re.search(r"# error: ([\w-]+)$", line))]
    assert [(Path(f).name, n, code) for f, n, code in errors] == expected, check.stdout


def test_import_from_the_source_folder_says_what_to_do():
    source = SOURCE / "python"
    built = any(source.glob("morvax7/_ufuncs.*.so"))  # an editable install's
    check = subprocess.run([sys.executable, "-c", "import morvax7; print(morvax7.__file__)"],
                           capture_output=True, text=True, cwd=source)
    if built:
        assert check.returncode == 0, check.stderr
    else:
        assert check.returncode != 0
        assert "holds no compiled extension module" in check.stderr
        assert "pip install --no-build-isolation -e ." in check.stderr
        assert "circular import" not in check.stderr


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
