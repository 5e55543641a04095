"""The ufuncs' docstrings: numpydoc sections, examples that pass as doctests,
and the reader of the header comments they are made from."""
import doctest
import importlib.util
import os
import re
import sys

import numpy as np
import pytest

import morvax7

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "docs"))
import header_docs  # noqa: E402

_spec = importlib.util.spec_from_file_location(
    "rejected_values", os.path.join(os.path.dirname(__file__), "..", "rejected_values.py"))
rejected_values = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(rejected_values)

NAMES = header_docs.function_names()


@pytest.mark.parametrize("name", NAMES)
def test_docstring_is_the_functions_own_in_numpydoc_form(name):
    doc = getattr(morvax7, name).__doc__
    sections = ["Parameters\n----------", "Returns\n-------", "Notes\n-----",
                "See Also\n--------", "Examples\n--------"]
    positions = [doc.find(s) for s in sections]
    assert -1 not in positions and positions == sorted(positions)
    assert doc.split("\n\n")[1].startswith(name + "(x) = ")  # after NumPy's signature line
    see_also = doc.split("See Also\n--------\n")[1].split("\n")[0].split(", ")
    assert name not in see_also
    assert all(isinstance(getattr(morvax7, other), np.ufunc) for other in see_also)


@pytest.mark.parametrize("name", NAMES)
def test_docstring_states_the_ufuncs_own_values_and_speaks_of_its_function_alone(name):
    doc = getattr(morvax7, name).__doc__
    errors = doc.split("Errors:\n")[1].split("\n\nThe C++ function's")[0]
    assert "A NaN argument gives NaN" in errors
    rejections = [reason for (function, reason) in rejected_values.VALUES if function == name]
    for reason in rejections:
        assert f'"{reason}": ' in errors
    assert ("fixed_values=True" in errors) == bool(rejections)
    family_text = re.compile(r"\b(both|all three)\b|Gi\(0\) and Hi\(0\)|J2\(-0\.0\)", re.I)
    assert not family_text.search(doc), family_text.search(doc)
    if name.startswith(("tran", "abram")):  # their J_n are not Bessel functions
        assert "(not a Bessel function)" in doc


@pytest.mark.parametrize("name", NAMES)
def test_examples_pass_as_doctests(name):
    doc = getattr(morvax7, name).__doc__
    test = doctest.DocTestParser().get_doctest(doc, {}, name, None, 0)
    assert len(test.examples) == 2  # the import, then the value
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    runner.run(test)
    assert runner.failures == 0


def header(tmp_path, body):
    path = tmp_path / "family.hpp"
    path.write_text("// the file's own comment\n\n"
                    "// =====\n// A family\n// =====\n//\n// Definition: shared.\n\n" + body)
    return str(path)


@pytest.mark.parametrize("body, message", [
    ("// f(x) = 1.\n// Accuracy 1 ulp.\ndouble f(double x);\n", "without its colon"),
    ("// f(x) = 1.\n\ndouble f(double x);\n", "documents no function"),
    ("// f(x) = 1.\ndouble f(double x);\ndouble g(double x);\n", "its own comment"),
    ("// f(x) = 1.\n// Errors: none.\n// Errors: none.\ndouble f(double x);\n", "twice"),
])
def test_a_comment_the_reader_cannot_split_is_an_error(tmp_path, body, message):
    with pytest.raises(ValueError, match=message):
        header_docs.parse_header(header(tmp_path, body))


def test_sections_add_to_the_familys(tmp_path):
    family = header_docs.parse_header(header(tmp_path, (
        "// f(x) = 1, a constant.\n// Definition:\n//   for every x.\n"
        "// Accuracy: exact.\n//   x < 0    0 ulp\n"
        "// Example: f(2.0) = 1.0; the reference table gives\n// 1.0000000000000002.\n"
        "double f(double x);\n")))
    (f,) = family.functions
    assert family.title == "A family" and f.summary == "f(x) = 1, a constant."
    assert f.text("Definition") == "Shared.\n\nFor every x."
    assert f.text("Accuracy") == "Exact.\n  x < 0    0 ulp"
    assert (f.example.argument, f.example.value, f.example.tabulated) == \
        ("2.0", "1.0", "1.0000000000000002")
