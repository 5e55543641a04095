"""A typed user of the package: mypy --strict passes it (test_package.py)."""
import numpy as np
from numpy.typing import NDArray

import morvax7


def heat_capacity(x: NDArray[np.float64]) -> NDArray[np.float64]:
    return 3.0 * morvax7.debye3(x)


def spectrum(x: NDArray[np.float32]) -> NDArray[np.float32]:
    out = np.empty_like(x)
    morvax7.synch1(x, out=out, where=x > 0)
    return out


@morvax7.errstate(all="ignore", fixed_values=True)
def reactance(ka: NDArray[np.float64]) -> NDArray[np.float64]:
    return morvax7.struve_h1(ka)


x, fx = morvax7.reference_table(morvax7.debye1)
f: np.ufunc = morvax7.debye1
with morvax7.errstate(warning="raise"):
    y = heat_capacity(x) + spectrum(x.astype(np.float32)) + reactance(x)
old = morvax7.seterr(fatal="raise")
morvax7.seterr(**old)
z = morvax7.precise.debye2(x) - morvax7.debye2(x)
