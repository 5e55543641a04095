"""Debye functions D_n(x) = (n/x^n) * integral_0^x t^n/(e^t - 1) dt."""

from mpmath import mp, mpf, bernoulli, factorial, zeta, polylog, exp, expm1, quad

from accuracy import Function, Range


def _series(n, x):
    # D_n = n * sum_k B_k x^k / (k! (k + n)), converging for |x| < 2*pi.
    total = mpf(0)
    k = 0
    term_scale = mpf(1)
    while True:
        b = bernoulli(k)
        term = b * term_scale / (k + n)
        total += term
        if k > 8 and b != 0 and abs(term) < mpf(10) ** (-mp.dps - 5) * abs(total):
            return n * total
        k += 1
        term_scale = term_scale * x / k


def _closed(n, x):
    # The integral to infinity minus the tail, in polylogarithms of e^-x.
    q = exp(-x)
    tail = sum(factorial(n) / factorial(n - k) * x ** (n - k) * polylog(k + 1, q)
               for k in range(n + 1))
    return n / x ** n * (factorial(n) * zeta(n + 1) - tail)


def debye_true(n):
    def true(x):
        x = mpf(x)
        if x == 0:
            return mpf(1)
        with mp.workdps(mp.dps + 10):
            return +(_series(n, x) if x < 2 else _closed(n, x))
    return true


def debye_quadrature(n):
    def second(x):
        x = mpf(x)
        if x == 0:
            return mpf(1)
        with mp.workdps(mp.dps + 10):
            # With T = min(x, 300) and t = T*v, D_n = n (T/x)^n times the
            # integral over 0 <= v <= 1 of v^n * T/(e^(T*v) - 1), an integrand
            # of order 1 for every x; beyond t = 300 the remainder is below
            # 1e-120 of the total.
            big_t = min(x, mpf(300))
            pieces = [mpf(0)] + [p / big_t for p in (1, 10, 50) if p < big_t] + [mpf(1)]
            integral = quad(lambda v: v ** n * big_t / expm1(big_t * v), pieces)
            return +(n * (big_t / x) ** n * integral)
    return second


XLOW, XUPPER, XLIM = 2.98023e-08, 35.35051, 708.39642
XLIM2 = {1: 1.7976931348623157e308, 2: 2.1572317e+154, 3: 9.487163e+102, 4: 2.5826924e+77}


def debye(n):
    top = XLIM2[n]
    return Function(
        name=f"debye{n}",
        true=debye_true(n),
        second=debye_quadrature(n),
        ranges=[
            Range("maclaurin", 1e-300, XLOW, lambda x: 0 <= x < XLOW),
            Range("chebyshev", XLOW, 4.0, lambda x: XLOW <= x <= 4.0, uniform=200),
            Range("tail series", 4.0, XUPPER, lambda x: 4.0 < x <= XUPPER, uniform=200),
            Range("first tail term", XUPPER, XLIM, lambda x: XUPPER < x < XLIM),
            Range("limit", XLIM, top, lambda x: XLIM <= x <= top),
        ],
        thresholds=[0.0, XLOW, 4.0, XUPPER, XLIM, 1.3407807929942597e154, 1.157920892373162e77]
        + ([top] if n > 1 else []),
    )


FUNCTIONS = [debye(n) for n in (1, 2, 3, 4)]
