"""Tests of the handling of rejected arguments: errstate, seterr and geterr,
the warning and the exception, the library's printed report, and the state
of each thread."""
import threading
import time
import warnings

import numpy as np
import pytest

import morvax7

# A rejected argument of each category, with the texts of its report.
CASES = {
    "fatal": ("debye3", -1.0, 0.0, "Argument X < 0.", "DEBYE3 - Fatal error!"),
    "warning": ("clausen", 1e16, 0.0, "Argument magnitude too large for accurate computation.",
                "CLAUSEN - Warning!"),
}


def only(category, action):
    """The settings giving category the action and the other category "raise",
    so that a report of the wrong category shows."""
    other = "warning" if category == "fatal" else "fatal"
    return {category: action, other: "raise"}


@pytest.fixture(autouse=True)
def default_state():
    assert morvax7.geterr() == {"fatal": "warn", "warning": "warn"}
    yield
    assert morvax7.geterr() == {"fatal": "warn", "warning": "warn"}


@pytest.mark.parametrize("category", CASES)
def test_warn_gives_one_warning_per_call_with_the_details(category, capfd):
    name, x, value, reason, _ = CASES[category]
    args = np.array([1.0, x, 2.0, x, x])
    with morvax7.errstate(**only(category, "warn")), pytest.warns(
            morvax7.SpecialFunctionWarning) as record:
        y = getattr(morvax7, name)(args)
    assert len(record) == 1
    w = record[0].message
    assert isinstance(w, RuntimeWarning)
    assert str(w) == f"{name}: 3 arguments rejected ({reason}); first x = {x!r}, result {value!r}"
    assert (w.function, w.category, w.reason, w.count, w.argument, w.result) == (
        name, category, reason, 3, x, value)
    assert record[0].filename == __file__  # attributed to the caller
    assert y[1] == value and y[0] == getattr(morvax7, name)(1.0)
    assert capfd.readouterr().out == ""


@pytest.mark.parametrize("category", CASES)
def test_raise_after_the_whole_call_keeping_out(category):
    name, x, value, reason, _ = CASES[category]
    args = np.array([x, 1.0, 2.0])
    out = np.full(3, -7.0)
    with morvax7.errstate(**only(category, "raise")), pytest.raises(
            morvax7.SpecialFunctionError) as info:
        getattr(morvax7, name)(args, out=out)
    assert isinstance(info.value, FloatingPointError)
    e = info.value
    assert (e.function, e.category, e.reason, e.count, e.argument, e.result) == (
        name, category, reason, 1, x, value)
    with morvax7.errstate(all="ignore"):
        np.testing.assert_array_equal(out, getattr(morvax7, name)(args))


@pytest.mark.parametrize("category", CASES)
def test_print_writes_the_library_report_per_argument(category, capfd):
    name, x, value, reason, heading = CASES[category]
    with morvax7.errstate(**only(category, "print")), warnings.catch_warnings():
        warnings.simplefilter("error")
        print("before", end="")  # still in Python's buffer
        y = getattr(morvax7, name)(np.array([x, x]))
    assert capfd.readouterr().out == "before" + f" \n{heading}\n  {reason}\n" * 2
    assert (y == value).all()


@pytest.mark.parametrize("category", CASES)
def test_ignore(category, capfd):
    name, x, value, _, _ = CASES[category]
    with morvax7.errstate(**only(category, "ignore")), warnings.catch_warnings():
        warnings.simplefilter("error")
        assert getattr(morvax7, name)(x) == value
    assert capfd.readouterr().out == ""


def test_one_warning_per_category_whatever_the_reasons():
    """airy_bi_int rejects arguments too large and too negative, both of the
    warning category: one warning, counting both, with the first reason."""
    with pytest.warns(morvax7.SpecialFunctionWarning) as record:
        morvax7.airy_bi_int(np.array([-1e300, np.inf, 1.0, -1e300]))
    assert len(record) == 1
    w = record[0].message
    assert (w.category, w.count, w.argument, w.result) == ("warning", 3, -1e300, 0.0)
    assert w.reason == "Argument is too negative for accurate computation."


def test_a_float32_call_reports_the_float32_value():
    with morvax7.errstate(all="raise"), np.errstate(over="ignore"), pytest.raises(
            morvax7.SpecialFunctionError) as info:
        morvax7.airy_hi(np.array([1.0, np.inf], dtype=np.float32))
    assert info.value.argument == np.inf
    assert info.value.result == np.inf  # 1.79e308 in double


def test_a_nested_call_reports_once():
    """xarray calls the ufunc again on the data inside the outer call."""
    xarray = pytest.importorskip("xarray")
    data = xarray.DataArray(np.array([-1.0, -2.0, 3.0]), dims="x")
    with pytest.warns(morvax7.SpecialFunctionWarning) as record:
        result = morvax7.debye2(data)
    assert isinstance(result, xarray.DataArray)
    assert [w.message.count for w in record] == [2]


def test_settings():
    old = morvax7.seterr(all="ignore", warning="raise")
    try:
        assert old == {"fatal": "warn", "warning": "warn"}
        assert morvax7.geterr() == {"fatal": "ignore", "warning": "raise"}
        with morvax7.errstate(fatal="print"):
            assert morvax7.geterr() == {"fatal": "print", "warning": "raise"}
            with pytest.raises(ZeroDivisionError), morvax7.errstate(all="warn"):
                assert morvax7.geterr() == {"fatal": "warn", "warning": "warn"}
                1 / 0
            assert morvax7.geterr() == {"fatal": "print", "warning": "raise"}
        assert morvax7.geterr() == {"fatal": "ignore", "warning": "raise"}
    finally:
        morvax7.seterr(**old)
    with pytest.raises(ValueError, match="ignore, warn, raise, print"):
        morvax7.errstate(fatal="silent")
    with pytest.raises(ValueError):
        morvax7.seterr(all="log")
    with pytest.raises(TypeError):
        morvax7.seterr(under="ignore")

    @morvax7.errstate(all="raise")
    def strict():
        return morvax7.geterr()

    assert strict() == {"fatal": "raise", "warning": "raise"}


def test_a_million_rejected_arguments_give_one_warning(capfd):
    valid = np.linspace(0.0, 1.0, 10**6)
    half_rejected = np.linspace(-1.0, 1.0, 10**6)
    start = time.perf_counter()
    morvax7.debye3(valid)
    t_valid = time.perf_counter() - start
    with pytest.warns(morvax7.SpecialFunctionWarning) as record:
        start = time.perf_counter()
        morvax7.debye3(half_rejected)
        t_rejected = time.perf_counter() - start
    assert len(record) == 1
    assert str(record[0].message) == (
        "debye3: 500000 arguments rejected (Argument X < 0.); first x = -1.0, result 0.0")
    assert capfd.readouterr().out == ""
    with capfd.disabled():
        print(f"\ndebye3 of 10**6 arguments: {t_valid:.4f} s valid, "
              f"{t_rejected:.4f} s with 500000 rejected (one warning)")


@pytest.mark.parametrize("layout", ["rows of a 2-d view", "cast in NumPy's buffers", "where="])
def test_one_warning_however_numpy_splits_the_loop(layout):
    """NumPy calls the inner loop once per row, buffer or unmasked run here."""
    x = np.linspace(-1.0, 1.0, 400000)  # 200000 negative
    if layout == "rows of a 2-d view":
        args, kwargs, rejected = x.reshape(800, 500)[:, ::2], {}, 100000
    elif layout == "cast in NumPy's buffers":
        args, kwargs, rejected = (x * 1000).astype(np.int32), {}, 199800
    else:
        args, kwargs, rejected = x, {"where": np.arange(x.size) % 4 != 0}, 150000
    with pytest.warns(morvax7.SpecialFunctionWarning) as record:
        morvax7.debye3(args, **kwargs)
    assert [w.message.count for w in record] == [rejected]


def test_each_thread_has_its_own_settings(capfd):
    """Four threads with the four actions, running their loops (without the
    GIL) at the same time: each sees its own failures only."""
    args = np.linspace(-1.0, 1.0, 200001)  # 100000 rejected
    barrier = threading.Barrier(4)
    outcome = {}

    def run(action, name):
        with morvax7.errstate(all=action):
            barrier.wait()
            try:
                getattr(morvax7, name)(args)
                outcome[action] = "returned"
            except morvax7.SpecialFunctionError as e:
                outcome[action] = (e.function, e.count)

    threads = [threading.Thread(target=run, args=case) for case in
               [("ignore", "debye1"), ("warn", "debye2"), ("raise", "debye3"),
                ("print", "debye4")]]
    with warnings.catch_warnings(record=True) as record:
        warnings.simplefilter("always")
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    assert outcome == {"ignore": "returned", "warn": "returned", "raise": ("debye3", 100000),
                       "print": "returned"}
    assert [(w.message.function, w.message.count) for w in record] == [("debye2", 100000)]
    assert capfd.readouterr().out == " \nDEBYE4 - Fatal error!\n  Argument X < 0.\n" * 100000
    assert morvax7.geterr() == {"fatal": "warn", "warning": "warn"}  # this thread's


def test_warnings_as_errors_end_the_call():
    with warnings.catch_warnings():
        warnings.simplefilter("error", morvax7.SpecialFunctionWarning)
        with pytest.raises(morvax7.SpecialFunctionWarning):
            morvax7.debye1(-1.0)
