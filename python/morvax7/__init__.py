"""Special functions of one real argument in IEEE double precision, as NumPy ufuncs.

Each function takes any array-like of real numbers (broadcasting, ``out=``,
``where=`` and the other ufunc arguments work as for ``numpy.sin``). float64
results are the C++ library's results bit for bit; float32 arguments give
float32 results, computed in double precision and rounded once. A NaN
argument gives NaN, with no warning (the C++ functions give some of them a
number). An argument outside a function's domain gives the value its
docstring states, and the failure is reported as ``errstate`` says: by
default one ``SpecialFunctionWarning`` per call and kind of failure.

``functions`` is the tuple of the functions' names, ``reference_table`` a
function's tabulated arguments and values.
"""
import numpy as _numpy

from . import _ufuncs
from ._errstate import errstate, geterr, seterr
from ._ufuncs import SpecialFunctionError, SpecialFunctionWarning, __version__, functions

globals().update((name, getattr(_ufuncs, name)) for name in functions)

__all__ = ["SpecialFunctionError", "SpecialFunctionWarning", "errstate", "functions", "geterr",
           "reference_table", "seterr", *functions]


def reference_table(name):
    """The reference table of a function: its 20 tabulated arguments and values.

    Parameters
    ----------
    name : str or numpy.ufunc
        The function, by name (one of ``functions``) or as the ufunc itself.

    Returns
    -------
    x, fx : numpy.ndarray
        The arguments and the tabulated values, two float64 arrays.

    Raises
    ------
    KeyError
        If `name` is not one of the functions; the message lists them.

    Examples
    --------
    >>> x, fx = morvax7.reference_table("debye1")
    >>> x.shape, fx.dtype
    ((20,), dtype('float64'))
    """
    if isinstance(name, _numpy.ufunc) and globals().get(name.__name__) is name:
        name = name.__name__
    if not isinstance(name, str) or name not in functions:
        raise KeyError(f"no function named {name!r}; the functions are: {', '.join(functions)}")
    return _ufuncs.reference_table(functions.index(name))
