"""Tests of the handling of rejected arguments: errstate, seterr and geterr,
the warning and the exception, the library's printed report, ufunc.at, and
the state of each thread and task."""
import asyncio
import contextlib
import io
import threading
import time
import warnings

import numpy as np
import pytest

import morvax7

# A rejected argument of each category, with the texts of its report.
CASES = {
    "fatal": ("debye3", -1.0, "Argument X < 0.", "DEBYE3 - Fatal error!"),
    "warning": ("clausen", 1e16, "Argument magnitude too large for accurate computation.",
                "CLAUSEN - Warning!"),
}
DEFAULT = {"fatal": "warn", "warning": "warn", "fixed_values": False}


def only(category, action):
    """The settings giving category the action and the other category "raise",
    so that a report of the wrong category shows."""
    other = "warning" if category == "fatal" else "fatal"
    return {category: action, other: "raise"}


@pytest.fixture(autouse=True)
def default_state():
    assert morvax7.geterr() == DEFAULT
    yield
    assert morvax7.geterr() == DEFAULT


@pytest.mark.parametrize("category", CASES)
def test_warn_gives_one_warning_per_call_with_the_details(category, capfd):
    name, x, reason, _ = CASES[category]
    args = np.array([1.0, x, 2.0, x, x])
    with morvax7.errstate(**only(category, "warn")), pytest.warns(
            morvax7.SpecialFunctionWarning) as record:
        y = getattr(morvax7, name)(args)
    assert len(record) == 1
    w = record[0].message
    assert isinstance(w, RuntimeWarning)
    assert str(w) == f"{name}: arguments rejected: {reason}"
    assert (w.function, w.category, w.reason, w.count, w.argument) == (
        name, category, reason, 3, x)
    assert np.isnan(w.result)
    assert record[0].filename == __file__  # attributed to the caller
    assert np.isnan(y[1]) and y[0] == getattr(morvax7, name)(1.0)
    assert capfd.readouterr().out == ""


def test_a_warning_shows_once_per_place_as_numpys_do():
    with warnings.catch_warnings(record=True) as record:
        warnings.simplefilter("default")
        for k in range(1, 6):
            morvax7.debye3(-float(k))
        for k in range(1, 6):
            np.log(-float(k))
    assert [type(w.message) for w in record] == [morvax7.SpecialFunctionWarning, RuntimeWarning]


def test_each_reason_of_a_call_is_told_with_its_count():
    """airy_bi_int rejects arguments too negative and too large, both of the
    warning category."""
    args = np.array([-3e10, 200.0, 1.0, np.inf])
    with pytest.warns(morvax7.SpecialFunctionWarning) as record:
        y = morvax7.airy_bi_int(args)
    assert [(w.message.reason, w.message.count, w.message.argument) for w in record] == [
        ("Argument is too negative for accurate computation.", 1, -3e10),
        ("Argument is too large for accurate computation.", 2, 200.0)]
    assert np.isnan(record[0].message.result) and record[1].message.result == np.inf
    assert np.isnan(y[0]) and y[1] == y[3] == np.inf
    with morvax7.errstate(all="raise"), pytest.raises(morvax7.SpecialFunctionError) as info:
        morvax7.airy_bi_int(args)
    assert str(info.value) == (
        "airy_bi_int: 1 argument rejected (Argument is too negative for accurate computation.), "
        "first x = -30000000000.0; 2 arguments rejected (Argument is too large for accurate "
        "computation.), first x = 200.0")
    assert (info.value.reason, info.value.count) == (
        "Argument is too negative for accurate computation.", 1)


@pytest.mark.parametrize("category", CASES)
def test_raise_after_the_whole_call_keeping_out(category):
    name, x, reason, _ = CASES[category]
    args = np.array([x, 1.0, 2.0])
    out = np.full(3, -7.0)
    with morvax7.errstate(**only(category, "raise")), pytest.raises(
            morvax7.SpecialFunctionError) as info:
        getattr(morvax7, name)(args, out=out)
    assert isinstance(info.value, FloatingPointError)
    e = info.value
    assert (e.function, e.category, e.reason, e.count, e.argument) == (
        name, category, reason, 1, x)
    assert str(e) == f"{name}: 1 argument rejected ({reason}), first x = {x!r}"
    with morvax7.errstate(all="ignore"):
        np.testing.assert_array_equal(out, getattr(morvax7, name)(args))


@pytest.mark.parametrize("category", CASES)
def test_print_writes_the_library_report_per_argument_to_sys_stdout(category, capfd):
    name, x, reason, heading = CASES[category]
    out = io.StringIO()
    with morvax7.errstate(**only(category, "print")), warnings.catch_warnings(), \
            contextlib.redirect_stdout(out):
        warnings.simplefilter("error")
        print("before", end="")
        y = getattr(morvax7, name)(np.array([x, x]))
    assert out.getvalue() == "before" + f" \n{heading}\n  {reason}\n" * 2
    assert np.isnan(y).all()
    assert capfd.readouterr().out == ""


@pytest.mark.parametrize("category", CASES)
def test_ignore(category, capfd):
    name, x, _, _ = CASES[category]
    with morvax7.errstate(**only(category, "ignore")), warnings.catch_warnings():
        warnings.simplefilter("error")
        assert np.isnan(getattr(morvax7, name)(x))
    assert capfd.readouterr().out == ""


def test_ufunc_at_follows_the_settings_and_warns_for_raise(capfd):
    """NumPy's ufunc.at runs the loop element by element, outside the call
    that reports; it passes no exception out of a loop."""
    x = np.array([1.0, -1.0, 2.0, -3.0])
    with morvax7.errstate(all="ignore"), warnings.catch_warnings():
        warnings.simplefilter("error")
        morvax7.debye1.at(x, [1])
    assert np.isnan(x[1])
    with warnings.catch_warnings(record=True) as record:
        warnings.simplefilter("default")
        with morvax7.errstate(all="raise"):
            morvax7.debye1.at(x, [0, 3])
    assert [w.message.reason for w in record] == ["Argument X < 0."]
    assert x[0] == morvax7.debye1(1.0) and np.isnan(x[3])
    out = io.StringIO()
    with morvax7.errstate(all="print"), contextlib.redirect_stdout(out):
        morvax7.debye2.at(np.array([-1.0]), [0])
    assert out.getvalue() == " \nDEBYE2 - Fatal error!\n  Argument X < 0.\n"
    assert capfd.readouterr().out == ""


def test_a_float32_call_reports_the_float32_value():
    with morvax7.errstate(all="raise", fixed_values=True), pytest.raises(
            morvax7.SpecialFunctionError) as info:
        morvax7.airy_hi(np.array([1.0, np.inf], dtype=np.float32))
    assert info.value.argument == np.inf
    assert info.value.result == np.inf  # 1.79e308 in double


@pytest.mark.parametrize("values", [{}, {"fixed_values": True}])
def test_a_rejected_argument_raises_no_second_warning_in_float32(values):
    """Its value (inf, or the fixed value 1.79e308) is the whole answer."""
    with morvax7.errstate(all="ignore", **values), warnings.catch_warnings():
        warnings.simplefilter("error")
        y = morvax7.airy_hi(np.array([200.0, 1.0], np.float32))
    assert y[0] == np.inf and y[1] == np.float32(morvax7.airy_hi(1.0))
    with pytest.warns(RuntimeWarning, match="overflow"):  # an accepted argument's own overflow
        morvax7.airy_hi(np.array([100.0], np.float32))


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
        assert old == DEFAULT
        assert morvax7.geterr() == {"fatal": "ignore", "warning": "raise", "fixed_values": False}
        with morvax7.errstate(fatal="print", fixed_values=True):
            assert morvax7.geterr() == {"fatal": "print", "warning": "raise",
                                        "fixed_values": True}
            with pytest.raises(ZeroDivisionError), morvax7.errstate(all="warn"):
                assert morvax7.geterr() == {"fatal": "warn", "warning": "warn",
                                            "fixed_values": True}
                1 / 0
            assert morvax7.geterr() == {"fatal": "print", "warning": "raise",
                                        "fixed_values": True}
        assert morvax7.geterr() == {"fatal": "ignore", "warning": "raise", "fixed_values": False}
    finally:
        morvax7.seterr(**old)
    with pytest.raises(TypeError):
        morvax7.errstate(fixed_values="yes")
    with pytest.raises(ValueError, match="ignore, warn, raise, print"):
        morvax7.errstate(fatal="silent")
    with pytest.raises(ValueError):
        morvax7.seterr(all="log")
    with pytest.raises(TypeError):
        morvax7.seterr(under="ignore")

    @morvax7.errstate(all="raise")
    def strict():
        return morvax7.geterr()

    assert strict() == {"fatal": "raise", "warning": "raise", "fixed_values": False}


def test_one_errstate_in_several_threads_and_tasks_at_once():
    """As a decorator and as a shared context manager, entered again before
    it is left; each thread and task leaves with its own settings back."""
    quiet = morvax7.errstate(all="ignore")
    barrier = threading.Barrier(3)

    @quiet
    def decorated():
        barrier.wait()  # all three inside at once
        settings = morvax7.geterr()
        barrier.wait()
        return settings

    results = []

    def run():
        results.append((decorated(), morvax7.geterr()))

    threads = [threading.Thread(target=run) for _ in range(3)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    inside = {"fatal": "ignore", "warning": "ignore", "fixed_values": False}
    assert results == [(inside, DEFAULT)] * 3

    @quiet
    async def coroutine(delay):
        await asyncio.sleep(delay)
        return morvax7.geterr()

    async def shared(delay):
        with quiet:
            await asyncio.sleep(delay)
            settings = morvax7.geterr()
        return settings, morvax7.geterr()

    async def main():
        return await asyncio.gather(shared(0.02), shared(0.01), coroutine(0.01), coroutine(0.0))

    assert asyncio.run(main()) == [(inside, DEFAULT)] * 2 + [inside] * 2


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
    assert record[0].message.count == 500000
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
    assert morvax7.geterr() == DEFAULT  # this thread's


def test_warnings_as_errors_end_the_call():
    with warnings.catch_warnings():
        warnings.simplefilter("error", morvax7.SpecialFunctionWarning)
        with pytest.raises(morvax7.SpecialFunctionWarning):
            morvax7.debye1(-1.0)
