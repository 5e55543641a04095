"""Coefficients of the precise transport integrals J2 .. J9
(src/precise/transport.cpp), written to src/precise/transport_coefficients.inc.

J_n(x) = integral from 0 to x of t^n e^t/(e^t - 1)^2 dt, with
e^t/(e^t - 1)^2 = sum over k >= 1 of k e^(-kt): the scheme of
limit_minus_tail.py with w_k = k, C = 1, p = n - 1, c0 = 1/(n - 1) and the
limit n! zeta(n).
The truth is the accuracy tools' (tools/accuracy/families/transport.py).
"""
import os
import sys

import fitlib
import limit_minus_tail

sys.path.insert(0, os.path.join(fitlib.ROOT, "tools", "accuracy"))
from families.transport import transport_true  # noqa: E402
from mpmath import mpf, factorial, zeta  # noqa: E402

# The last piece's end per order: T/F is at most about 5 above it.
PIECES_END = {2: 4, 3: 4, 4: 4, 5: 5, 6: 5, 7: 6, 8: 6, 9: 7}
FUNCTIONS = tuple(f"tran0{n}" for n in PIECES_END)


def integral(n):
    return limit_minus_tail.Integral(f"tran0{n}", transport_true(n), n, n - 1, lambda k: k, 1,
                                     factorial(n) * zeta(n), mpf(1) / (n - 1), PIECES_END[n])


def layout(name):
    """The ranges of a function of FUNCTIONS, for the search."""
    return integral(int(name[-1])).ranges()


def main():
    out = fitlib.Writer("transport_coefficients.inc", "gen_transport.py",
                        "Coefficients of the precise transport integrals (transport.cpp).")
    for n in PIECES_END:
        integral(n).write(out, f"Tran0{n}")
    out.close()


if __name__ == "__main__":
    main()
