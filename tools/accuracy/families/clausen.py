"""Clausen's integral Cl2(x) = -(integral from 0 to x of ln|2 sin(u/2)| du),
Lobachevsky's function L(x) = -(integral from 0 to x of ln|cos u| du) and the
inverse tangent integral Ti2(x) = integral from 0 to x of arctan(u)/u du.

True values come from two power series, each used where it converges fast,
joined by identities:
    Cl2(v) = v - v ln|v| + sum_n |B_2n| v^(2n+1) / (2n (2n+1)!)     |v| <= pi/2,
    L(y)   = sum_n 2^(2n-1) (2^2n - 1) |B_2n| y^(2n+1) / (n (2n)! (2n+1))
                                                                   |y| <= pi/4,
    Cl2(pi - h) = h ln 2 - 2 L(h/2),      L(y) = y ln 2 - Cl2(pi - 2y)/2,
after reducing the argument by the period (2*pi for Cl2, pi for L, with
L(x + n pi) = L(x) + n pi ln 2) at a working precision far above the
argument's size. Ti2 uses its own power series for |x| <= 1/2 and
    Ti2(tan a) = a ln tan a + (Cl2(2a) + Cl2(pi - 2a))/2,    Ti2(x) = Ti2(1/x) + (pi/2) ln x
above. The second method integrates the defining integrands numerically.

Ranges follow the branches of each function, decided on |x| (all three are
odd). Cl2 passes through zero at every multiple of pi: outside the first
quarter period its errors are measured against its amplitude, the maximum
|Cl2| = Cl2(pi/3) = 1.0149416... L never passes through zero except at the
origin, where it behaves like x^3/6, and grows like x ln 2: its errors are
relative throughout, as are those of Ti2.
"""
import math

from mpmath import mp, mpf, bernoulli, factorial, log, pi, atan, sin, log1p, floor, nint, quad, ln2

from accuracy import Function, Method, Range, both_signs, first_double, mirrored

TINY = 5e-324
BIG = 1.7976931348623157e308

# Working precision of the argument reductions: a reduced argument can lie
# within 1e-20 or so of a multiple of the period, and the reduction of x
# needs the digits of x's integer part besides (to 1.8e308).
REDUCTION_DIGITS = 130
SERIES_TERMS = 260


def _coefficients():
    with mp.workdps(REDUCTION_DIGITS):
        cl, lob = [], []
        for n in range(1, SERIES_TERMS + 1):
            b = abs(bernoulli(2 * n))
            cl.append(b / (2 * n * factorial(2 * n + 1)))
            lob.append(2 ** (2 * n - 1) * (2 ** (2 * n) - 1) * b / (n * factorial(2 * n) * (2 * n + 1)))
        return cl, lob


CL_COEF, LOB_COEF = _coefficients()


def _power_series(coef, v, first):
    # first + sum_n coef[n] v^(2n+1), stopping when the terms fall below the
    # precision of the coefficients (the working precision of a reduction
    # can be higher).
    eps = mpf(10) ** (-min(mp.dps, REDUCTION_DIGITS) - 3)
    v2 = v * v
    p = v
    total = first
    for c in coef:
        p *= v2
        term = c * p
        total += term
        if abs(term) <= eps * abs(total):
            return total
    raise ArithmeticError("series did not converge")


def _cl2_near_zero(v):
    # |v| <= pi/2: ratio of the terms at most 1/16.
    if v == 0:
        return mpf(0)
    return _power_series(CL_COEF, v, v - v * log(abs(v)))


def _lob_near_zero(y):
    # |y| <= pi/4: ratio of the terms at most 1/4.
    if y == 0:
        return mpf(0)
    return _power_series(LOB_COEF, y, mpf(0))


def _cl2_reduced(v):
    """Cl2(v) for -pi <= v <= pi."""
    if abs(v) <= pi / 2:
        return _cl2_near_zero(v)
    h = pi - abs(v)
    r = h * ln2 - 2 * _lob_near_zero(h / 2)
    return r if v > 0 else -r


def _lob_reduced(y):
    """L(y) for -pi/2 <= y <= pi/2."""
    if abs(y) <= pi / 4:
        return _lob_near_zero(y)
    a = abs(y)
    r = a * ln2 - _cl2_near_zero(pi - 2 * a) / 2
    return r if y > 0 else -r


def _reduction_digits(x):
    return REDUCTION_DIGITS + (max(0, int(mp.mag(x) * 0.30103) + 1) if x != 0 else 0)


def clausen_true(x):
    x = mpf(x)
    with mp.workdps(_reduction_digits(x)):
        v = x - 2 * pi * nint(x / (2 * pi))
        return +_cl2_reduced(v)


def lobachevsky_true(x):
    x = mpf(x)
    with mp.workdps(_reduction_digits(x)):
        n = nint(x / pi)
        y = x - n * pi
        return +(n * pi * ln2 + _lob_reduced(y))


def _ti2_series(t):
    # Ti2(t) = sum_k (-1)^k t^(2k+1) / (2k+1)^2, for |t| <= 1/2.
    eps = mpf(10) ** (-mp.dps - 3)
    t2 = t * t
    p = t
    total = t
    k = 0
    while True:
        k += 1
        p *= -t2
        term = p / (2 * k + 1) ** 2
        total += term
        if abs(term) <= eps * abs(total):
            return total


def _ti2_unit(t):
    """Ti2(t) for 0 <= t <= 1."""
    if t <= 0.5:
        return _ti2_series(t)
    a = atan(t)
    return a * log(t) + (_cl2_reduced(2 * a) + _cl2_reduced(pi - 2 * a)) / 2


def arctan_int_true(x):
    x = mpf(x)
    t = abs(x)
    with mp.workdps(mp.dps + 20):
        r = _ti2_unit(t) if t <= 1 else pi / 2 * log(t) + _ti2_unit(1 / t)
        return +(r if x >= 0 else -r)


# The second method: quadrature of the defining integrands, after reducing
# the argument by floor rather than to the nearest period. Logarithms of
# cosines are written through sines so that they keep their digits near 0.

def _integral_from_zero(f, b):
    # integral from 0 to b of f, on 0 <= s <= 1 with u = b*s so that the
    # nodes keep their digits however small b is, and with the integrand
    # scaled to order 1 so that the quadrature's tolerance is relative.
    c = max(abs(f(b)), abs(f(b / 2)), abs(f(b / 4)))
    c = c if c > 0 else mpf(1)
    return b * c * quad(lambda s: f(b * s) / c, [0, 1])


def _minus_log_cos(u):
    # -ln cos u = -ln(1 - 2 sin^2(u/2)).
    s = sin(u / 2)
    return -log1p(-2 * s * s)


def clausen_quadrature(x):
    x = mpf(x)
    sign = 1 if x >= 0 else -1
    with mp.workdps(_reduction_digits(x)):
        v = abs(x)
        v = v - 2 * pi * floor(v / (2 * pi))
        if v > pi:  # Cl2(2 pi - v) = -Cl2(v)
            v = 2 * pi - v
            sign = -sign
        if v <= pi / 2:
            r = _integral_from_zero(lambda u: -log(2 * sin(u / 2)), v)
        else:
            # Cl2(v) = integral from 0 to pi - v of ln(2 cos(s/2)) ds, as Cl2(pi) = 0.
            h = pi - v
            r = _integral_from_zero(lambda s: ln2 - _minus_log_cos(s / 2), h)
        return +(sign * r)


def lobachevsky_quadrature(x):
    x = mpf(x)
    sign = 1 if x >= 0 else -1
    with mp.workdps(_reduction_digits(x)):
        a = abs(x)
        n = floor(a / pi)
        y = a - n * pi
        reflected = y > pi / 2  # L(pi - y) = pi ln 2 - L(y)
        if reflected:
            y = pi - y
        if y <= pi / 4:
            r = _integral_from_zero(_minus_log_cos, y)
        else:
            # L(pi/2 - s) = (pi/2) ln 2 + integral from 0 to s of ln sin w dw.
            s = pi / 2 - y
            r = pi / 2 * ln2 + _integral_from_zero(lambda w: log(sin(w)), s)
        if reflected:
            r = pi * ln2 - r
        return +(sign * (n * pi * ln2 + r))


def arctan_int_quadrature(x):
    x = mpf(x)
    t = abs(x)
    with mp.workdps(mp.dps + 15):
        f = lambda u: atan(u) / u if u != 0 else mpf(1)  # noqa: E731
        if t <= 1:
            r = _integral_from_zero(f, t)
        else:
            # Beyond 1, u = e^s: integral from 0 to ln t of arctan(e^s) ds.
            top = log(t)
            cuts = [c for c in (1, 4, 16, 64, 256) if c < top]
            r = quad(f, [0, 1]) + quad(lambda s: atan(mp.exp(s)), [0] + cuts + [top])
        return +(r if x >= 0 else -r)


# ---------------------------------------------------------------------------
# clausen. Which branch an argument reaches is decided by replaying the
# library's reduction in double arithmetic.

TWOPI = 6.283185307179586
TWOPIA = 6.28125
TWOPIB = 0.001935307179586477
PI = 3.141592653589793
# The count n of whole periods times 6.28125 = 201/32 is exact while n*201 < 2^53.
EXACT_COUNT = 2.0 ** 53 / 201
# Moderate arguments. The split of 2*pi is 1.0e-19 short of it, and
# n*0.0019353... rounds, so the reduced argument carries an error growing
# like 5e-20*|x|: below an ulp of the amplitude up to about 1e4, and in
# proportion to |x| above.
MODERATE = 1.0e4
# Smallest lower end of a log-uniform spread into the subnormals: the
# sampler tests lo*hi > 0, which must not underflow.
SUBNORMAL_LO = 1e-315


def _clausen_reduction(x):
    """(v after the reduction by whole periods, v after the reflection into
    [0, pi]), as the library forms them, without the sign."""
    v = abs(x)
    if v > TWOPI:
        n = float(math.trunc(v / TWOPI))
        v = (v - n * TWOPIA) - n * TWOPIB
    reduced = v
    if v > PI:
        v = (TWOPIA - v) + TWOPIB
    return reduced, abs(v)


def _clausen_count(x):
    v = abs(x)
    return float(math.trunc(v / TWOPI)) if v > TWOPI else 0.0


def _just_above_multiple(x, xsmall):
    # The remainder after the reduction is next to 0: from 2*twopi on it can
    # come out below zero, and is then reflected, as Cl2 is odd.
    reduced, _ = _clausen_reduction(x)
    return TWOPI < abs(x) <= MODERATE and reduced < xsmall


def _just_below_multiple(x, xsmall):
    # The remainder is next to 2*pi and the reflection 2*pi - v brings it next to 0.
    reduced, v = _clausen_reduction(x)
    return TWOPI < abs(x) <= MODERATE and reduced > PI and v < xsmall


CL_EXACT = first_double(lambda x: _clausen_count(x) >= EXACT_COUNT, 1e14, 1e15)

# Cl2 is largest at pi/3: the amplitude that errors are scaled to wherever
# the function passes through zero.
with mp.workdps(REDUCTION_DIGITS):
    CL_AMPLITUDE = +_cl2_near_zero(pi / 3)


def _amplitude(_x):
    return CL_AMPLITUDE


# Arguments at and next to k*2*pi: the product k*twopi in double
# arithmetic and the double nearest the true multiple (the sampler adds two
# neighbours on each side of each).
with mp.workdps(REDUCTION_DIGITS):
    CL_MULTIPLES = sorted({a for k in (1, 2, 3, 4, 5, 10, 25, 100, 1000, 1591)
                           for a in (k * TWOPI, float(2 * k * pi))})
    # The doubles nearest to further multiples, up to the end of the reduced range.
    CL_NEAR_MULTIPLES = [float(2 * k * pi) for k in list(range(6, 60)) + [150, 300, 500, 700, 1200, 1500]]

def _clausen():
    m = Method("clausen")
    # The end of the leading terms in the reduced argument, and the largest
    # |x| accepted.
    XSMALL, CL_XHIGH = m.bound("leading terms"), m.rejected_above()
    # Where the reflected argument 2*pi - |x| falls below XSMALL.
    CL_REFLECTED_SMALL = first_double(lambda x: _clausen_reduction(x)[1] < XSMALL, 6.0, TWOPI)
    return Function(
        name="clausen",
        true=clausen_true,
        second=clausen_quadrature,
        ranges=mirrored([
            Range("leading terms", SUBNORMAL_LO, XSMALL, lambda x: abs(x) < XSMALL,
                  uniform=15, log_uniform=80),
            Range("chebyshev", XSMALL, PI / 2, lambda x: XSMALL <= abs(x) <= PI / 2,
                  uniform=90, log_uniform=30),
            # From its maximum at pi/3 Cl2 falls to its zero at pi, where the
            # series and the logarithm cancel: measured against the amplitude.
            Range("chebyshev to the zero at pi", PI / 2, PI, lambda x: PI / 2 < abs(x) <= PI,
                  envelope=_amplitude, uniform=60),
            # Cl2(2*pi - v) = -Cl2(v), through the zero at pi and on to 2*pi.
            Range("reflected", PI, TWOPI, lambda x: PI < abs(x) <= TWOPI,
                  envelope=_amplitude, uniform=90),
            Range("reduced", TWOPI, MODERATE,
                  lambda x: (TWOPI < abs(x) <= MODERATE and not _just_above_multiple(x, XSMALL)
                             and not _just_below_multiple(x, XSMALL)),
                  envelope=_amplitude, uniform=75, log_uniform=45),
            # A remainder that comes out just below zero is reflected, as Cl2 is odd.
            # Sampled at the multiples of 2*pi (thresholds) and their neighbours.
            Range("just above 2k*pi", TWOPI, MODERATE, lambda x: _just_above_multiple(x, XSMALL),
                  envelope=_amplitude, uniform=0, log_uniform=0),
            # The remainder near 2*pi is rounded to the spacing of doubles there
            # before 2*pi - v is formed, and the slope -ln v of Cl2 next to 0
            # magnifies that rounding.
            Range("just below 2k*pi", TWOPI, MODERATE, lambda x: _just_below_multiple(x, XSMALL),
                  envelope=_amplitude, uniform=0, log_uniform=0),
            # The reduction's error grows like |x|: about 1e-10 at 1e10.
            Range("large argument", MODERATE, CL_EXACT, lambda x: MODERATE < abs(x) < CL_EXACT,
                  envelope=_amplitude, uniform=24, log_uniform=75),
            # n*6.28125 rounds: errors of order 0.01 to 0.1.
            Range("inexact reduction", CL_EXACT, CL_XHIGH, lambda x: CL_EXACT <= abs(x) <= CL_XHIGH,
                  envelope=_amplitude, uniform=36, log_uniform=18),
        ]),
        thresholds=(both_signs([0.0, XSMALL, PI / 2, PI, CL_REFLECTED_SMALL, TWOPI, 2 * TWOPI,
                                 10 * TWOPI, MODERATE, CL_EXACT, CL_XHIGH]) + CL_MULTIPLES),
        # The slope -ln|2 sin(x/2)| grows without bound next to every multiple of
        # 2*pi that the reduction reaches.
        cancellations=both_signs(CL_NEAR_MULTIPLES),
        symmetry="odd",
    )

# ---------------------------------------------------------------------------
# lobachevsky, with the library's reduction replayed in the same way.

PI1 = (1.0 / 64.0) * 201.0
PI2 = 0.0009676535897932385
PIBY22 = 0.00048382679489661926


def _lobachevsky_count(x):
    return float(int((1.0 / PI) * abs(x)))


def _lobachevsky_reduction(x):
    """(count, reflected, reduced argument, r = pi/2 - reduced) as the library forms them."""
    xr = abs(x)
    n = _lobachevsky_count(x)
    xr = (xr - n * PI1) - n * PI2
    reflected = xr > PI * 0.5
    if reflected:
        xr = PI2 + (PI1 - xr)
    r = (PI1 * 0.5 - xr) + PIBY22
    return n, reflected, xr, r


LOB_EXACT = first_double(lambda x: _lobachevsky_count(x) >= EXACT_COUNT, 1e13, 1e15)
LOB_ONE_PERIOD = first_double(lambda x: _lobachevsky_count(x) >= 1, 3.0, 4.0)
# Approaching pi/2, where the slope -ln|cos x| grows without bound.
LOB_NEAR_HALF_PI = [a for d in (1e-9, 1e-12, 1e-15) for a in (PI / 2 - d, PI / 2 + d)]


def _odd_half_pi():
    """The doubles nearest to the odd multiples of pi/2 beyond the first
    period, where the same slope recurs: up to 99 pi/2, then by decades."""
    with mp.workdps(40):
        return [float(mpf(2 * k + 1) * pi / 2) for k in list(range(1, 50)) + [10 ** j for j in range(2, 14)]]


LOB_ODD_HALF_PI = both_signs(_odd_half_pi())

def _lobachevsky():
    m = Method("lobachevsky")
    # The ends of the pieces in the reduced argument v (XLOW3 in pi/2 - v),
    # and the largest |x| accepted.
    XLOW1, XLOW2 = m.bound("underflow"), m.bound("lower quarter, leading term")
    QUARTER = m.bound("lower quarter, Chebyshev series")
    XLOW3 = m.bound("upper quarter, leading terms")
    LOB_XHIGH = m.rejected_above()
    LOB_HALF_PI_LO = first_double(lambda x: _lobachevsky_reduction(x)[3] < XLOW3, 1.5, PI / 2)
    LOB_HALF_PI_HI = first_double(lambda x: _lobachevsky_reduction(x)[3] >= XLOW3, PI / 2, 1.6)
    LOB_THREE_QUARTERS = first_double(lambda x: _lobachevsky_reduction(x)[2] <= QUARTER, 2.0, 3.0)
    LOB_REFLECTED_SMALL = first_double(lambda x: _lobachevsky_reduction(x)[2] < XLOW2, 3.0, PI)

    def next_to_half_pi(x, reflected):
        # g(r) = r*(1 - ln r) for r = pi/2 - (reduced argument) below XLOW3, in the first period.
        n, refl, xr, r = _lobachevsky_reduction(x)
        return n == 0 and refl == reflected and xr > QUARTER and r < XLOW3

    return Function(
        name="lobachevsky",
        true=lobachevsky_true,
        second=lobachevsky_quadrature,
        ranges=mirrored([
            # Below XLOW1 the result is 0 by design (x^3/6 would be subnormal).
            Range("leading term", XLOW1, XLOW2, lambda x: XLOW1 <= abs(x) < XLOW2,
                  uniform=15, log_uniform=75),
            Range("lower quarter", XLOW2, QUARTER, lambda x: XLOW2 <= abs(x) <= QUARTER,
                  uniform=90, log_uniform=30),
            # (pi/2) ln 2 - g(r): cancels to a twelfth near pi/4.
            Range("upper quarter", QUARTER, LOB_HALF_PI_LO,
                  lambda x: QUARTER < abs(x) <= PI * 0.5 and not next_to_half_pi(x, False),
                  uniform=75),
            Range("next to pi/2", LOB_HALF_PI_LO, PI * 0.5, lambda x: next_to_half_pi(x, False),
                  uniform=25),
            # L(pi - x) = pi ln 2 - L(x): the reflected argument rounds, and next to
            # pi/2 the slope -ln r magnifies that rounding.
            Range("reflected next to pi/2", PI * 0.5, LOB_HALF_PI_HI, lambda x: next_to_half_pi(x, True),
                  uniform=25),
            Range("reflected", PI * 0.5, LOB_ONE_PERIOD,
                  lambda x: PI * 0.5 < abs(x) < LOB_ONE_PERIOD and not next_to_half_pi(x, True),
                  uniform=90),
            Range("reduced", LOB_ONE_PERIOD, MODERATE,
                  lambda x: LOB_ONE_PERIOD <= abs(x) <= MODERATE, uniform=75, log_uniform=45),
            # The reduction's absolute error grows like |x|, as for clausen, but
            # stays below the rounding of L(x), about x*ln 2.
            Range("large argument", MODERATE, LOB_EXACT, lambda x: MODERATE < abs(x) < LOB_EXACT,
                  uniform=24, log_uniform=75),
            # n*(201/64) rounds.
            Range("inexact reduction", LOB_EXACT, LOB_XHIGH, lambda x: LOB_EXACT <= abs(x) <= LOB_XHIGH,
                  uniform=36, log_uniform=18),
        ]),
        thresholds=both_signs([XLOW1, XLOW2, QUARTER, LOB_HALF_PI_LO, PI * 0.5, LOB_HALF_PI_HI,
                                LOB_THREE_QUARTERS, LOB_REFLECTED_SMALL, LOB_ONE_PERIOD, MODERATE,
                                LOB_EXACT, LOB_XHIGH]) + LOB_NEAR_HALF_PI,
        cancellations=LOB_ODD_HALF_PI,
        symmetry="odd",
    )

# ---------------------------------------------------------------------------
# arctan_int

def _arctan_int():
    m = Method("arctan_int")
    TI_SMALL, TI_CHEB = m.bound("leading terms"), m.bound("Chebyshev series")
    TI_LARGE = m.bound("asymptotic form")
    return Function(
        name="arctan_int",
        true=arctan_int_true,
        second=arctan_int_quadrature,
        ranges=mirrored([
            Range("leading term", SUBNORMAL_LO, TI_SMALL, lambda x: abs(x) < TI_SMALL,
                  uniform=15, log_uniform=80),
            Range("chebyshev", TI_SMALL, TI_CHEB, lambda x: TI_SMALL <= abs(x) <= TI_CHEB,
                  uniform=100, log_uniform=45),
            Range("inverse series", TI_CHEB, TI_LARGE, lambda x: TI_CHEB < abs(x) <= TI_LARGE,
                  uniform=60, log_uniform=100),
            Range("logarithm", TI_LARGE, BIG, lambda x: TI_LARGE < abs(x), uniform=15, log_uniform=75),
        ]),
        thresholds=both_signs([0.0, TI_SMALL, TI_CHEB, TI_LARGE, BIG]),
        symmetry="odd",
    )


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    return [_clausen(), _lobachevsky(), _arctan_int()]
