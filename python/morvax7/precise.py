"""The precise tier: the functions of morvax7 that have a precise form, as
NumPy ufuncs of the same names, faithfully rounded over the whole domain
(each result is one of the two doubles next to the true value), with the
same bits on every platform and SIMD target.

They work as the standard ufuncs do: float64 results are the C++ precise
functions' bits, float32 ones rounded once from them; NaN gives NaN; a
rejected argument (only where no finite double answer exists) gives NaN or an
infinity, is reported as ``morvax7.errstate`` says, and gives the C++ fixed
value under ``errstate(fixed_values=True)``. ``functions`` is the tuple of
their names. The standard tier (``morvax7.NAME``) reproduces the library's
report and earlier results bit for bit; choose this one for accuracy.
"""
from ._ufuncs import precise as _precise

functions = _precise.functions

globals().update((name, getattr(_precise, name)) for name in functions)

__all__ = ["functions", *functions]
