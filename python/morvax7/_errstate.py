"""The handling of rejected arguments, in the manner of numpy.errstate.

A function given an argument outside its domain reports a failure of one of
two categories: "fatal" (the argument is outside the domain) or "warning"
(the result is only a bound or a limit), and the ufunc gives NaN or an
infinity for it, as its docstring states per reason (or, with
fixed_values=True, the C++ function's fixed value). What a report does is
set per category:

- "ignore": nothing;
- "warn": one SpecialFunctionWarning per ufunc call and reason, its text
  fixed per function and reason (so that Python shows it once per place),
  with the number of arguments rejected, the first of them and the value
  given for it as attributes (the default);
- "raise": SpecialFunctionError, naming each reason with its count, once the
  call has finished (an out= array holds every value computed);
- "print": the C++ library's three-line report per rejected argument,
  written to sys.stdout once the call has finished.

The settings belong to the current context (contextvars): each thread, and
each asyncio task, has its own. One errstate object may be entered by
several threads or tasks at once, and as a decorator it applies to each call
of the function (coroutine functions included) on its own.

ufunc.at reads the settings too, but reports per element, and cannot raise
(NumPy does not pass an exception out of its loops): under "raise" it warns.
"""
import contextlib
import contextvars
import functools
import inspect

from ._ufuncs import _errstate

_ACTIONS = ("ignore", "warn", "raise", "print")

# The tokens of the errstate blocks entered in this context, innermost last.
_entered = contextvars.ContextVar("morvax7_errstate_entered", default=())


def geterr():
    """The current settings, as a dict with the keys "fatal", "warning" and
    "fixed_values"."""
    fatal, warning, fixed_values = _errstate.get()
    return {"fatal": fatal, "warning": warning, "fixed_values": fixed_values}


def _updated(all, fatal, warning, fixed_values):
    old = geterr()
    new = (fatal or all or old["fatal"], warning or all or old["warning"])
    for action in new:
        if action not in _ACTIONS:
            raise ValueError(f"unknown action {action!r}; the actions are {', '.join(_ACTIONS)}")
    if fixed_values is None:
        fixed_values = old["fixed_values"]
    if not isinstance(fixed_values, bool):
        raise TypeError(f"fixed_values must be True or False, not {fixed_values!r}")
    return (*new, fixed_values)


def seterr(*, all=None, fatal=None, warning=None, fixed_values=None):
    """Sets the handling of rejected arguments and returns the previous settings.

    Parameters
    ----------
    all : str, optional
        The action for both categories, unless given for one of them.
    fatal, warning : str, optional
        The action for that category: "ignore", "warn", "raise" or "print".
    fixed_values : bool, optional
        True: a rejected argument gives the C++ function's fixed value (the
        "returns" column of the docstring's C++ table) in place of NaN or
        an infinity.

    Returns
    -------
    dict
        The settings before the call, as ``geterr()`` gives them.
    """
    old = geterr()
    _errstate.set(_updated(all, fatal, warning, fixed_values))
    return old


class errstate(contextlib.ContextDecorator):
    """Context manager (and decorator) for the handling of rejected arguments.

    Takes the keywords of ``seterr``; the previous settings are restored on
    leaving the block, however it is left.

    Examples
    --------
    >>> with morvax7.errstate(fatal="ignore"):
    ...     morvax7.debye1(-1.0)
    nan
    >>> with morvax7.errstate(fatal="ignore", fixed_values=True):
    ...     morvax7.debye1(-1.0)
    0.0
    """

    def __init__(self, *, all=None, fatal=None, warning=None, fixed_values=None):
        self._settings = dict(all=all, fatal=fatal, warning=warning, fixed_values=fixed_values)
        _updated(**self._settings)  # an unknown action fails here already

    def __enter__(self):
        token = _errstate.set(_updated(**self._settings))
        _entered.set(_entered.get() + (token,))
        return self

    def __exit__(self, *exc_info):
        *outer, token = _entered.get()
        _entered.set(tuple(outer))
        _errstate.reset(token)

    def __call__(self, func):
        if inspect.iscoroutinefunction(func):
            @functools.wraps(func)
            async def inner(*args, **kwargs):
                with self:
                    return await func(*args, **kwargs)
            return inner
        return super().__call__(func)
