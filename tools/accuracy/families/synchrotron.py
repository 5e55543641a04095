"""Synchrotron radiation functions F1(x) = x * integral from x to infinity of
K_{5/3}(t) dt and F2(x) = x K_{2/3}(x), x >= 0.

True values: from the ascending series of I_{+-nu}, with
K_nu = (pi / (2 sin(nu pi))) (I_{-nu} - I_nu) and, since
K_{5/3} = -2 K_{2/3}' - K_{1/3} and the integral of K_{1/3} over t >= 0 is
pi/sqrt(3),
    F1(x) = x (2 K_{2/3}(x) - pi/sqrt(3) + integral from 0 to x of K_{1/3}),
the last integral summed term by term. The terms cancel to about e^(-2x) of
their size; the working precision carries those digits. The second method:
quadrature of K_nu(x) = integral over s >= 0 of e^(-x cosh s) cosh(nu s), and
of its integral from x to infinity, the same with a factor 1/cosh s.
"""
import functools

from mpmath import mp, mpf, pi, sqrt, sin, cosh, exp, rgamma, quad, acosh

from accuracy import Function, Method, Range, binary_numbers


def _i_series(mu, x, integrated=False):
    """The ascending series of I_mu(x) = sum over k of (x/2)^(2k+mu) / (k! Gamma(k+mu+1)),
    or with integrated=True that of its integral from 0 to x, each term times
    x/(2k+mu+1)."""
    h2 = (x / 2) ** 2
    first = (x / 2) ** mu * rgamma(mu + 1)
    tiny = mpf(10) ** -(mp.dps + 5)
    with binary_numbers(mp.prec) as (to, back, number):
        h2, tiny, x, mu, term = to(h2), to(tiny), to(x), to(mu), to(first)
        total = number(0)
        k = 0
        while True:
            piece = term * x / (2 * k + mu + 1) if integrated else term
            total += piece
            if k > x and abs(piece) < abs(total) * tiny:
                return back(total)
            k += 1
            term = term * h2 / (k * (k + mu))


def _precision(x):
    # I_{+-nu} grow like e^x while K_nu falls like e^(-x).
    return mp.workdps(mp.dps + 25 + int(0.87 * float(x)))


def _bessel_k(nu, x):
    return _bessel_k_at(nu, x, mp.prec)


# F1 and F2 both need K_{2/3}, at the same points when a tool (the precise
# tier's generator) evaluates both on one grid: the latest values are kept,
# for each precision (they are what the working precision makes them).
@functools.lru_cache(maxsize=8192)
def _bessel_k_at(nu, x, prec):
    return pi / (2 * sin(nu * pi)) * (_i_series(-nu, x) - _i_series(nu, x))


def _k_integral_from_0(nu, x):
    return pi / (2 * sin(nu * pi)) * (_i_series(-nu, x, True) - _i_series(nu, x, True))


def f1_true(x):
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with _precision(x):
        third = mpf(1) / 3  # to the working precision: the terms cancel
        value = x * (2 * _bessel_k(2 * third, x) - pi / sqrt(3) + _k_integral_from_0(third, x))
    return +value


def f2_true(x):
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with _precision(x):
        value = x * _bessel_k(2 * mpf(1) / 3, x)
    return +value


def _k_quadrature(nu, x, integrated):
    # e^(-x cosh s) = e^(-x) e^(-x (cosh s - 1)); the integrand is split where
    # x (cosh s - 1) passes 1, 10, 100 and 1000, after which it is below e^-999
    # of its peak, cosh(nu s) growing by far less, and is left out;
    # and below that at s = 1, 2, 4, 8, ..., over which it grows like e^(nu s).
    with mp.workdps(mp.dps + 20):
        cuts = [acosh(1 + c / x) for c in (1, 10, 100, 1000)]
        doubling = []
        while 2 ** len(doubling) < cuts[0]:
            doubling.append(mpf(2) ** len(doubling))
        weight = (lambda s: 1 / cosh(s)) if integrated else (lambda s: 1)
        integral = quad(lambda s: exp(-x * (cosh(s) - 1)) * cosh(nu * s) * weight(s),
                        [0] + doubling + cuts)
        return exp(-x) * integral


def f1_second(x):
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 20):
        return +(x * _k_quadrature(5 * mpf(1) / 3, x, True))


def f2_second(x):
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 20):
        return +(x * _k_quadrature(2 * mpf(1) / 3, x, False))


# A lower end near the smallest normal numbers whose product with the upper
# end of each range stays above 0 (the sampler's test for spreading arguments
# log-uniformly); the doubles next to 0 come in with the threshold 0.
TINY = 1e-305
# The last arguments whose result is not 0.0: beyond them the exponent
# ln(sqrt(pi/2)) - x + ln(c sqrt(x)) is below -708.396418 and the result is
# 0.0 by design, where the true value is below the smallest normal double
# (those arguments are left out). Found on the built library by bisection;
# the exponent falls with x.
LAST1 = 711.9072536921539
LAST2 = 711.906318987042
# Lower ends of the ranges that show the mended tiny-argument forms just below
# their thresholds: F1 with its linear term up to XLOW1, F2 with its leading
# term only up to XLOW2 and the series above it, over the old leading-term
# range up to XLOW1.
NEAR1 = 1e-9
NEAR2 = 1e-14


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    M1, M2 = Method("synch1"), Method("synch2")
    XLOW1, XLOW2 = M1.bound("leading terms"), M2.bound("leading terms")
    XCHEB1, XCHEB2 = M1.bound("Chebyshev series"), M2.bound("Chebyshev series")
    synch1 = Function(
        name="synch1",
        true=f1_true,
        second=f1_second,
        ranges=[
            Range("leading terms", TINY, NEAR1, lambda x: M1.contains("leading terms")(x) and x < NEAR1),
            Range("leading terms near xlow", NEAR1, XLOW1, M1.contains("leading terms"),
                  uniform=60, log_uniform=40),
            Range("series", XLOW1, XCHEB1, M1.contains("Chebyshev series"), uniform=300),
            Range("exponential", XCHEB1, LAST1, lambda x: M1.contains("asymptotic form")(x) and x <= LAST1,
                  uniform=200),
        ],
        thresholds=[0.0, NEAR1, XLOW1, XCHEB1, LAST1],
    )

    synch2 = Function(
        name="synch2",
        true=f2_true,
        second=f2_second,
        ranges=[
            Range("leading term", TINY, NEAR2, lambda x: M2.contains("leading terms")(x) and x < NEAR2),
            Range("leading term near xlow", NEAR2, XLOW2, M2.contains("leading terms"),
                  uniform=60, log_uniform=40),
            Range("series below 2.98e-8", XLOW2, XLOW1,
                  lambda x: M2.contains("Chebyshev series")(x) and x < XLOW1, uniform=60, log_uniform=60),
            Range("series", XLOW1, XCHEB2, M2.contains("Chebyshev series"), uniform=300),
            Range("exponential", XCHEB2, LAST2, lambda x: M2.contains("asymptotic form")(x) and x <= LAST2,
                  uniform=200),
        ],
        thresholds=[0.0, NEAR2, XLOW2, XLOW1, XCHEB2, LAST2],
    )

    return [synch1, synch2]
