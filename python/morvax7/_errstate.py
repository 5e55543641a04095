"""The handling of rejected arguments, in the manner of numpy.errstate.

A function given an argument outside its domain returns the fixed value its
docstring states and reports a failure of one of two categories: "fatal"
(the argument is outside the domain) or "warning" (the result is only a bound
or a limit). What a report does is set per category:

- "ignore": nothing;
- "warn": one SpecialFunctionWarning per ufunc call and category, giving the
  function, the number of arguments rejected, the reason, the first rejected
  argument and the value given for it (the default);
- "raise": SpecialFunctionError, with those details as attributes, once the
  call has finished (an out= array holds every value computed);
- "print": the C++ library's three-line report per rejected argument on
  standard output (file descriptor 1).

The settings belong to the current thread (a contextvars context): threads,
and asyncio tasks, do not see each other's.
"""
import contextlib

from ._ufuncs import _errstate

_ACTIONS = ("ignore", "warn", "raise", "print")


def geterr():
    """The current settings, as a dict with the keys "fatal" and "warning"."""
    fatal, warning = _errstate.get()
    return {"fatal": fatal, "warning": warning}


def _updated(all, fatal, warning):
    old = geterr()
    new = (fatal or all or old["fatal"], warning or all or old["warning"])
    for action in new:
        if action not in _ACTIONS:
            raise ValueError(f"unknown action {action!r}; the actions are {', '.join(_ACTIONS)}")
    return new


def seterr(*, all=None, fatal=None, warning=None):
    """Sets the handling of rejected arguments and returns the previous settings.

    Parameters
    ----------
    all : str, optional
        The action for both categories, unless given for one of them.
    fatal, warning : str, optional
        The action for that category: "ignore", "warn", "raise" or "print".

    Returns
    -------
    dict
        The settings before the call, as ``geterr()`` gives them.
    """
    old = geterr()
    _errstate.set(_updated(all, fatal, warning))
    return old


class errstate(contextlib.ContextDecorator):
    """Context manager (and decorator) for the handling of rejected arguments.

    Takes the keywords of ``seterr``; the previous settings are restored on
    leaving the block, however it is left.

    Examples
    --------
    >>> with morvax7.errstate(fatal="ignore"):
    ...     morvax7.debye1(-1.0)
    0.0
    """

    def __init__(self, *, all=None, fatal=None, warning=None):
        self._settings = dict(all=all, fatal=fatal, warning=warning)
        _updated(**self._settings)  # an unknown action fails here already
        self._tokens = []

    def __enter__(self):
        self._tokens.append(_errstate.set(_updated(**self._settings)))
        return self

    def __exit__(self, *exc_info):
        _errstate.reset(self._tokens.pop())
