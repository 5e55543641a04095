"""SciPy's counterparts of the library's functions, evaluated at a double,
for the side-by-side columns of the accuracy and performance reports."""
import math

try:
    import numpy as np
    import scipy
    from scipy import special as sp
except ImportError:  # the columns are left out
    sp = None


def scipy_version():
    return scipy.__version__ if sp is not None else None


def _airy_integrals(x):
    # itairy(t) gives the integrals from 0 to t >= 0 of Ai(s), Bi(s), and of
    # Ai(-s), Bi(-s); the integral from 0 to x < 0 of Ai is -(that of Ai(-s) to -x).
    x = np.asarray(x, dtype=float)
    apt, bpt, ant, bnt = sp.itairy(np.abs(x))
    positive = x >= 0
    return np.where(positive, apt, -ant), np.where(positive, bpt, -bnt)


def _counterparts():
    """SciPy's functions, each taking and returning numpy arrays."""
    return {
        "airy_ai_int": lambda x: _airy_integrals(x)[0],
        "airy_bi_int": lambda x: _airy_integrals(x)[1],
        "bessel_i0_int": lambda x: sp.iti0k0(x)[0],
        "bessel_k0_int": lambda x: sp.iti0k0(x)[1],
        "bessel_j0_int": lambda x: sp.itj0y0(x)[0],
        "bessel_y0_int": lambda x: sp.itj0y0(x)[1],
        "struve_h0": lambda x: sp.struve(0, x),
        "struve_h1": lambda x: sp.struve(1, x),
        "struve_l0": lambda x: sp.modstruve(0, x),
        "struve_l1": lambda x: sp.modstruve(1, x),
        "i0ml0": lambda x: sp.i0(x) - sp.modstruve(0, x),
        "i1ml1": lambda x: sp.i1(x) - sp.modstruve(1, x),
        "synch2": lambda x: x * sp.kv(2.0 / 3.0, x),
        "exp3_int": lambda x: sp.gamma(4.0 / 3.0) * sp.gammainc(1.0 / 3.0, x * x * x),
    }


# How each SciPy counterpart is formed, for the reports.
FORMS = {
    "airy_ai_int": "itairy(x)[0], or -itairy(-x)[2] for x < 0",
    "airy_bi_int": "itairy(x)[1], or -itairy(-x)[3] for x < 0",
    "bessel_i0_int": "iti0k0(x)[0]",
    "bessel_k0_int": "iti0k0(x)[1]",
    "bessel_j0_int": "itj0y0(x)[0]",
    "bessel_y0_int": "itj0y0(x)[1]",
    "struve_h0": "struve(0, x)",
    "struve_h1": "struve(1, x)",
    "struve_l0": "modstruve(0, x)",
    "struve_l1": "modstruve(1, x)",
    "i0ml0": "i0(x) - modstruve(0, x) (SciPy has no direct form)",
    "i1ml1": "i1(x) - modstruve(1, x) (SciPy has no direct form)",
    "synch2": "x * kv(2/3, x)",
    "exp3_int": "gamma(4/3) * gammainc(1/3, x**3)",
}


def calls():
    """SciPy's calls timed against the library's: (the call, the call on a
    numpy array, the library's functions whose values it gives, the span of
    arguments it is timed on). Where one call gives several functions, the
    library's calls that replace it are timed together."""
    if sp is None:
        return []
    c = _counterparts()
    pairs = [("itj0y0(x)", lambda x: sp.itj0y0(x), ("bessel_j0_int", "bessel_y0_int"), (0.0, 100.0)),
             ("itairy(abs(x))", _airy_integrals, ("airy_ai_int", "airy_bi_int"), (-100.0, 100.0)),
             ("iti0k0(x)", lambda x: sp.iti0k0(x), ("bessel_i0_int", "bessel_k0_int"), (0.0, 100.0))]
    paired = {f for _, _, fs, _ in pairs for f in fs}
    return pairs + [(FORMS[name].split(" (")[0], c[name], (name,), (0.0, 100.0))
                    for name in sorted(c) if name not in paired]


def vectorised(name):
    """SciPy's function for name on numpy arrays, or None where it has none."""
    if sp is None:
        return None
    return _counterparts().get(name)


def counterpart(name):
    """SciPy's function for name at one double, or None where SciPy has none;
    the guarded result is None where SciPy fails or gives a non-finite value."""
    f = vectorised(name)
    if f is None:
        return None

    def guarded(x):
        with np.errstate(all="ignore"):
            try:
                v = float(f(np.float64(x)))
            except (ValueError, OverflowError, ZeroDivisionError):
                return None
        return v if math.isfinite(v) else None
    return guarded
