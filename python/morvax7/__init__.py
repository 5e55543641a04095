"""Special functions of one real argument in IEEE double precision, as NumPy ufuncs.

Each function takes any array-like of real numbers (broadcasting, ``out=``,
``where=`` and the other ufunc arguments work as for ``numpy.sin``). float64
results are the C++ library's results bit for bit; float32 arguments give
float32 results, computed in double precision and rounded once. A NaN
argument gives NaN, with no warning (the C++ functions give some of them a
number). An argument a function rejects gives NaN, or an infinity where the
true value overflows, as its docstring states per reason (the C++ function's
fixed value under ``errstate(fixed_values=True)``), and the failure is
reported as ``errstate`` says: by default one ``SpecialFunctionWarning`` per
call and reason.

A call is not interrupted by Ctrl-C (KeyboardInterrupt comes once it has
returned), as with NumPy's own ufuncs: split a long computation into several
calls to keep it interruptible.

``functions`` is the tuple of the functions' names, ``reference_table`` a
function's tabulated arguments and values. ``morvax7.precise`` holds the
precise tier: ufuncs of the same names, faithfully rounded.
"""
import importlib.machinery as _machinery
import pathlib as _pathlib

import numpy as _numpy

try:
    from . import _ufuncs
except ImportError:
    _folder = _pathlib.Path(__file__).parent
    if not any((_folder / f"_ufuncs{s}").exists() for s in _machinery.EXTENSION_SUFFIXES):
        raise ImportError(
            f"morvax7 was imported from {_folder}, which holds no compiled extension module "
            "(as the source's python/morvax7 does not until an editable install builds it "
            "there): install the package as the README's Python section says and run Python "
            "outside the source's python/ folder, or make an editable install "
            "(pip install --no-build-isolation -e .)") from None
    raise
from . import precise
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
