"""Struve functions H0 (odd) and H1 (even).

True values: the power series up to |x| = 160, and above that
H = Y + (H - Y) with Y from Hankel's asymptotic expansion and H - Y from its
own asymptotic series, both summed until their terms fall 55 digits below
their sums (their terms keep falling to about e^(-x), 1e-69 at 160). Each
value is computed at two working precisions that must agree. The second
method: quadrature of the defining integral up to |x| = 20, and above that
mpmath's Bessel function Y plus quadrature of the Laplace integral of H - Y.
"""
import functools

from accuracy import DIGITS, Function, Method, Range, binary_numbers, both_signs, mirrored
from mpmath import mp, mpf, pi, sqrt, sin, cos, gamma, quad, bessely, exp, inf

SERIES_UP_TO = 160
QUADRATURE_UP_TO = 20
# Cut between the asymptotic ranges: above it the phase v - pi/4 (v - 3pi/4)
# is rounded to the spacing of doubles near v, which shows in the results.
FAR = 1e6
# Where the asymptotic series stop: relative to their sums, 15 digits beyond
# those kept, whatever the working precision (which only guards the rounding).
ASYMPTOTIC_TOLERANCE = mpf(10) ** -(DIGITS + 15)
# A lower end that reaches into the subnormal numbers while its product with
# the upper end of the range stays above 0 (the sampler's test for spreading
# arguments log-uniformly).
TINY = 1e-315


def _agreeing(compute, x):
    """compute(x) at working precisions 25 and 45 digits above mp.dps, and
    further up until two agree to mp.dps + 10 digits."""
    digits = mp.dps
    tolerance = mpf(10) ** -(digits + 10)
    extra = 25
    with mp.workdps(digits + extra):
        last = compute(x)
    while True:
        extra += 20
        if extra > 400:
            raise ArithmeticError(f"no agreement at x = {x!r}")
        with mp.workdps(digits + extra):
            now = compute(x)
            if abs(now - last) <= abs(now) * tolerance:
                break
            last = now
    return +now


def _power_series(nu, v):
    # H_nu(v) = sum over k of (-1)^k (v/2)^(2k+nu+1) / (Gamma(k+3/2) Gamma(k+nu+3/2)).
    # The terms grow to about e^v before they fall: carry v/ln(10) more digits.
    with mp.workdps(mp.dps + int(v / 2.3)):
        h = v / 2
        h2 = h * h
        first = h ** (nu + 1) / (gamma(mpf(3) / 2) * gamma(nu + mpf(3) / 2))
        tiny = mpf(10) ** -(mp.dps + 5)
        with binary_numbers(mp.prec) as (to, back, number):
            h2, tiny, nu, v = to(h2), to(tiny), to(nu), to(v)
            term = total = to(first)
            k = 0
            while True:
                term = -term * h2 / ((k + number(3) / 2) * (k + nu + number(3) / 2))
                total += term
                k += 1
                if k > v and abs(term) < abs(total) * tiny:
                    return back(total)


def _struve_minus_bessel(nu, v):
    # H_nu - Y_nu ~ (1/pi) sum over k of Gamma(k+1/2) (v/2)^(nu-2k-1) / Gamma(nu+1/2-k).
    h = v / 2
    total = mpf(0)
    k = 0
    last = inf
    while True:
        term = gamma(k + mpf(1) / 2) * h ** (nu - 2 * k - 1) / gamma(nu + mpf(1) / 2 - k) / pi
        if abs(term) >= last:
            raise ArithmeticError(f"H - Y series diverges before converging at v = {v}")
        total += term
        if abs(term) < abs(total) * ASYMPTOTIC_TOLERANCE:
            return total
        last = abs(term)
        k += 1


def _bessel_y(nu, v):
    # Hankel: Y_nu = sqrt(2/(pi v)) (P sin(chi) + Q cos(chi)), chi = v - (2nu+1)pi/4,
    # with P = a_0 - a_2 + a_4 - ..., Q = a_1 - a_3 + ..., and
    # a_k = prod over j <= k of (4nu^2 - (2j-1)^2) / (k! 8^k v^k).
    mu = 4 * nu * nu
    p = q = mpf(0)
    a = mpf(1)
    k = 0
    while True:
        if k % 2 == 0:
            p += a if k % 4 == 0 else -a
        else:
            q += a if k % 4 == 1 else -a
        k += 1
        a_next = a * (mu - (2 * k - 1) ** 2) / (k * 8 * v)
        if abs(a_next) >= abs(a) and k > 1:
            raise ArithmeticError(f"Hankel series diverges before converging at v = {v}")
        a = a_next
        if abs(a) < ASYMPTOTIC_TOLERANCE:
            break
    # the phase to the working precision: pi carries as many more bits as v
    # has before its binary point
    with mp.workprec(mp.prec + max(0, int(mp.mag(v)))):
        chi = v - (2 * nu + 1) * pi / 4
        s, c = sin(chi), cos(chi)
    return sqrt(2 / (pi * v)) * (p * s + q * c)


def _h_true(nu, v):
    if v == 0:
        return mpf(0)
    if v <= SERIES_UP_TO:
        return _power_series(nu, v)
    return _bessel_y(nu, v) + _struve_minus_bessel(nu, v)


def _h_second(nu, v):
    if v == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 15):
        if v <= QUADRATURE_UP_TO:
            # (2/pi) v^nu times the integral over [0, pi/2] of sin(t)^(2nu) sin(v cos t),
            # split so that each piece holds about one oscillation. The integrand
            # is divided by v, so that it is of order 1 for tiny v too (quad
            # judges convergence by an absolute error).
            n = max(1, int(v / 2))
            pieces = [pi / 2 * i / n for i in range(n + 1)]
            integral = quad(lambda t: sin(t) ** (2 * nu) * sin(v * cos(t)) / v, pieces)
            return +(2 / pi * v ** (nu + 1) * integral)
        # H_nu - Y_nu = (2 (v/2)^nu / (sqrt(pi) Gamma(nu+1/2))) * integral over t >= 0 of
        # e^(-v t) (1 + t^2)^(nu - 1/2); with u = v t an integral of order 1.
        g = quad(lambda u: exp(-u) * (1 + (u / v) ** 2) ** (nu - mpf(1) / 2), [0, 10, 40, 120, inf])
        h_minus_y = 2 * (v / 2) ** nu / (sqrt(pi) * gamma(nu + mpf(1) / 2)) * g / v
        return +(bessely(nu, v) + h_minus_y)


@functools.lru_cache(maxsize=None)
def _h0_of_v(v):
    return _agreeing(lambda u: _h_true(0, mpf(u)), v)


def h0_true(x):
    x = float(x)
    value = _h0_of_v(abs(x))
    return value if x >= 0 else -value


def h0_second(x):
    x = float(x)
    value = _h_second(0, mpf(abs(x)))
    return value if x >= 0 else -value


@functools.lru_cache(maxsize=None)
def h1_true(x):
    return _agreeing(lambda u: _h_true(1, mpf(u)), abs(float(x)))


def h1_second(x):
    return _h_second(1, mpf(abs(float(x))))


# H0 passes through zero at v = 4.333, 6.781, 10.469, ... and oscillates with
# the amplitude sqrt(2/(pi v)) of Y0 about the smooth H0 - Y0 ~ 2/(pi v). From
# v = 3 on (between the first maximum, 0.7910 at v = 1.978, and v = 3.33, where H0
# has fallen to the amplitude), errors are measured against the amplitude, or
# |H0| where that is larger; below, against |H0| itself, like a relative error.
H0_OSCILLATES_FROM = 3.0


def h0_envelope(x):
    v = abs(float(x))
    value = abs(_h0_of_v(v))
    if v < H0_OSCILLATES_FROM:
        return value
    return max(value, sqrt(2 / (pi * mpf(v))))


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    H0, H1 = Method("struve_h0"), Method("struve_h1")
    XHIGH = H0.bound("asymptotic form")
    H0_XLOW, H0_XCHEB = H0.bound("small argument"), H0.bound("Chebyshev series")
    H0_ASYMPTOTIC = H0.contains("asymptotic form")
    struve_h0 = Function(
        name="struve_h0",
        true=h0_true,
        second=h0_second,
        ranges=mirrored([
            Range("leading term", TINY, H0_XLOW, H0.contains("small argument")),
            Range("series", H0_XLOW, H0_XCHEB, H0.contains("Chebyshev series"),
                  envelope=h0_envelope, uniform=200),
            # The rounded phase costs digits in proportion to v: split so that a
            # regression at moderate arguments is not hidden by the far ones.
            Range("asymptotic 11..1e3", H0_XCHEB, 1e3, lambda x: H0_ASYMPTOTIC(x) and abs(x) <= 1e3,
                  envelope=h0_envelope, uniform=60),
            Range("asymptotic 1e3..1e6", 1e3, FAR, lambda x: H0_ASYMPTOTIC(x) and 1e3 < abs(x) <= FAR,
                  envelope=h0_envelope, uniform=60),
            Range("asymptotic above 1e6", FAR, XHIGH, lambda x: H0_ASYMPTOTIC(x) and FAR < abs(x),
                  envelope=h0_envelope, uniform=60),
        ]),
        thresholds=both_signs([0.0, H0_XLOW, H0_XCHEB, 1e3, FAR, XHIGH]),
        symmetry="odd",
    )

    # H1 stays positive: it rises like 2v^2/(3pi) and oscillates about 2/pi with
    # the amplitude sqrt(2/(pi v)) of Y1, which is below 2/pi from v = 1.57 on, so
    # its errors are relative everywhere (above 1e6 too, where the rounded phase
    # shows as an error in its last digits rather than in the amplitude's). Below
    # the bound of the piece "underflow" the result is 0.0 by design (2v^2/(3pi)
    # is not a normal number there): that range is left out.
    H1_XLOW1, H1_XLOW2 = H1.bound("underflow"), H1.bound("small argument")
    H1_XCHEB = H1.bound("Chebyshev series")
    H1_ASYMPTOTIC = H1.contains("asymptotic form")
    struve_h1 = Function(
        name="struve_h1",
        true=h1_true,
        second=h1_second,
        ranges=mirrored([
            Range("leading term", H1_XLOW1, H1_XLOW2, H1.contains("small argument")),
            Range("series", H1_XLOW2, H1_XCHEB, H1.contains("Chebyshev series"), uniform=200),
            Range("asymptotic 9..1e3", H1_XCHEB, 1e3, lambda x: H1_ASYMPTOTIC(x) and abs(x) <= 1e3,
                  uniform=60),
            Range("asymptotic 1e3..1e6", 1e3, FAR, lambda x: H1_ASYMPTOTIC(x) and 1e3 < abs(x) <= FAR,
                  uniform=60),
            Range("asymptotic above 1e6", FAR, XHIGH, lambda x: H1_ASYMPTOTIC(x) and FAR < abs(x),
                  uniform=60),
        ]),
        thresholds=both_signs([H1_XLOW1, H1_XLOW2, H1_XCHEB, 1e3, FAR, XHIGH]),
        symmetry="even",
    )

    return [struve_h0, struve_h1]
