"""What the ufuncs give for a rejected argument, in place of the C++
function's fixed value: one entry per function and reason line (as the
library reports it, without its leading blanks).

- NAN: the function is undefined there, or its value cannot be given to the
  accuracy the function states (an oscillation lost in rounding, a domain the
  method does not cover);
- OVERFLOW: the true value is beyond the largest double: an infinity, with
  the sign of the C++ fixed value (which is the sign of the true value).

extract_docs.py turns the table into the extension module's (and states it
in each docstring), tools/docs/generate.py shows it on the reference pages,
and the tests check that it names every reason the library reports.
"""
NAN = "nan"
OVERFLOW = "overflow"


def _each(names, reason, given):
    return {(name, reason): given for name in names.split()}


VALUES = {
    **_each("abram0 abram1 abram2 bessel_k0_int bessel_y0_int debye1 debye2 debye3 debye4 "
            "exp3_int i0ml0 i1ml1 stromgen synch1 synch2 tran02 tran03 tran04 tran05 tran06 "
            "tran07 tran08 tran09", "Argument X < 0.", NAN),
    ("goodwin", "Argument X <= 0."): NAN,
    ("airy_ai_int", "X too negative for accurate computation."): NAN,
    ("airy_bi_int", "Argument is too negative for accurate computation."): NAN,
    ("airy_bi_int", "Argument is too large for accurate computation."): OVERFLOW,
    ("airy_gi", "Argument too negative for accurate computation."): NAN,
    ("airy_hi", "Argument too large."): OVERFLOW,
    ("clausen", "Argument magnitude too large for accurate computation."): NAN,
    **_each("lobachevsky bessel_j0_int struve_h0 struve_h1", "Argument magnitude too large.",
            NAN),
    ("bessel_i0_int", "Argument magnitude too large."): OVERFLOW,
    ("bessel_y0_int", "Argument too large."): NAN,
    **_each("struve_l0 struve_l1", "Argument would cause overflow.", OVERFLOW),
}


def given(function, reason, fixed):
    """The ufunc's value for an argument rejected with reason, whose C++
    fixed value is fixed."""
    if VALUES[function, reason] == OVERFLOW:
        return float("inf") if fixed > 0 else float("-inf")
    return float("nan")
