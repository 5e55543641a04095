"""Debye functions D_n(x) = (n/x^n) * integral_0^x t^n/(e^t - 1) dt."""

from mpmath import mp, mpf, bernoulli, factorial, zeta, polylog, exp, expm1, quad

from accuracy import Function, Method, Range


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


def debye(n):
    m = Method(f"debye{n}")
    xlow, xcheb, xupper = m.bound("Maclaurin series"), m.bound("Chebyshev series"), m.bound("tail series")
    xlim, top = m.bound("first tail term"), m.bound("leading term")
    return Function(
        name=f"debye{n}",
        true=debye_true(n),
        second=debye_quadrature(n),
        ranges=[
            Range("maclaurin", 1e-300, xlow, m.contains("Maclaurin series")),
            Range("chebyshev", xlow, xcheb, m.contains("Chebyshev series"), uniform=200),
            Range("tail series", xcheb, xupper, m.contains("tail series"), uniform=200),
            Range("first tail term", xupper, xlim, m.contains("first tail term")),
            Range("limit", xlim, top, m.contains("leading term")),
        ],
        # The ends of the pieces, and where x^2 and x^4 overflow.
        thresholds=[0.0, xlow, xcheb, xupper, xlim, 1.3407807929942597e154, 1.157920892373162e77]
        + ([top] if n > 1 else []),
    )


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    return [debye(n) for n in (1, 2, 3, 4)]
