"""Misuses that mypy --strict flags, each on a line marked with its error
code (test_package.py)."""
import morvax7

morvax7.struve_h1(1.0, 2.0)  # error: call-overload
morvax7.errstate(all="loud")  # error: arg-type
morvax7.no_such_function  # error: attr-defined
morvax7.debye1.outer([1.0], [2.0])  # error: misc
