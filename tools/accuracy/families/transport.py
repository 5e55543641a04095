"""Transport integrals J_n(x) = integral from 0 to x of t^n e^t/(e^t - 1)^2 dt,
n = 2, ..., 9 (tran02 .. tran09)."""
import math

from mpmath import mp, mpf, bernoulli, factorial, zeta, polylog, exp, log, sinh, quad

from accuracy import DBL_MAX, Function, Method, Range, first_double

# The exponent of the tail below which the library returns the limit (a
# test inside the piece "limit minus one exponential term", not a bound).
XHIGH3 = -36.73680056


def _series(n, x):
    # From e^t/(e^t - 1)^2 = -d/dt 1/(e^t - 1) = sum over k of (1 - k) B_k t^(k-2)/k!,
    # J_n(x) = sum over even k of (1 - k) B_k x^(n+k-1) / (k! (n+k-1)), converging for
    # x < 2*pi; the terms alternate in sign and shrink by about (x/(2 pi))^2.
    total = mpf(0)
    power = x ** (n - 1)
    x2 = x * x
    k = 0
    tiny = mpf(10) ** (-mp.dps - 5)
    while True:
        term = (1 - k) * bernoulli(k) * power / (factorial(k) * (n + k - 1))
        total += term
        if k > 0 and abs(term) < tiny * abs(total):
            return total
        k += 2
        power *= x2


def _limit(n):
    return factorial(n) * zeta(n)


def _closed(n, x):
    # J_n(infinity) minus the tail: with e^t/(e^t - 1)^2 = sum over k >= 1 of k e^(-kt),
    # the integral from x to infinity is n! * sum over i = 0..n of x^i/i! Li_(n-i)(e^-x)
    # (Li_1(q) = -ln(1 - q), Li_0(q) = q/(1 - q)). Beyond x = 10^4 the tail is below
    # e^-9900 of the limit and is left out.
    if x > 10 ** 4:
        return _limit(n)
    q = exp(-x)
    tail = mpf(0)
    for i in range(n + 1):
        s = n - i
        if s == 0:
            li = q / (1 - q)
        elif s == 1:
            li = -log(1 - q)
        else:
            li = polylog(s, q)
        tail += x ** i / factorial(i) * li
    return _limit(n) - factorial(n) * tail


def transport_true(n):
    def true(x):
        x = mpf(x)
        if x == 0:
            return mpf(0)
        # Extra digits for the subtraction from the limit, which cancels about two
        # digits in J9 just above 4.
        with mp.workdps(mp.dps + 15):
            return +(_series(n, x) if x <= 4 else _closed(n, x))
    return true


def transport_quadrature(n):
    def second(x):
        x = mpf(x)
        if x == 0:
            return mpf(0)
        with mp.workdps(mp.dps + 15):
            # The integrand is t^(n-2) h(t), h(t) = ((t/2)/sinh(t/2))^2, of order 1
            # near 0. Up to x = 1 the integral is x^(n-1) times that of v^(n-2) h(x v)
            # over 0 <= v <= 1; above, it is taken over t up to min(x, 400), the rest
            # being below 1e-150 of the total.
            def h(t):
                u = t / 2
                return (u / sinh(u)) ** 2
            if x <= 1:
                return +(x ** (n - 1) * quad(lambda v: v ** (n - 2) * h(x * v), [0, 1]))
            top = min(x, mpf(400))
            pieces = [mpf(0)] + [mpf(p) for p in (1, 4, 10, 20, 40, 80, 160) if p < top] + [top]
            return +quad(lambda t: t ** (n - 2) * h(t), pieces)
    return second


def tail_exponent(n, x, xhigh2):
    """T = n ln x - x + ln S as the library forms it above xhigh1, where the sum
    has one term (S = P_n(1/x), or 1 above xhigh2): it returns the limit when
    T < xhigh3."""
    if x > xhigh2:
        s = 1.0
    else:
        y = 1.0 / (1.0 * x)
        p = 1.0
        j = 1.0
        for _ in range(n):
            p = (p * j) * y + 1.0
            j = j + 1.0
        s = 0.0 * 1.0 + p
    return float(n) * math.log(x) - x + math.log(s)


def transport(n):
    m = Method(f"tran0{n}")
    xlow1, xcheb = m.bound("leading term"), m.bound("Chebyshev series")
    xhigh1 = m.bound("limit minus several exponential terms")
    xhigh2 = m.bound("limit minus one exponential term")

    def formed(x):
        return tail_exponent(n, x, xhigh2) >= XHIGH3

    # The largest double above xhigh1 at which the tail is still formed.
    last_tail = math.nextafter(first_double(lambda x: not formed(x), xhigh1, 200.0), -math.inf)

    one_term = m.contains("limit minus one exponential term")

    if n == 2:
        # No underflow test: J2(x) = x down to 0 (the log-uniform spread starts at
        # 1e-315, where lo*hi is still nonzero; 0 and the smallest subnormals are
        # threshold points).
        leading = Range("leading term", 1e-315, xlow1, m.contains("leading term"))
    else:
        # Below xlow2 the result is 0 by design (x^(n-1)/(n-1) underflows): not sampled.
        leading = Range("leading term", m.bound("underflow"), xlow1, m.contains("leading term"))
    ranges = [
        leading,
        Range("chebyshev", xlow1, xcheb, m.contains("Chebyshev series"), uniform=200),
        Range("tail sum", xcheb, xhigh1, m.contains("limit minus several exponential terms"),
              uniform=200),
        # Above xhigh1 the sum has one term; the library decides on T (formed as it
        # does) whether the tail is subtracted or the limit returned.
        Range("one tail term", xhigh1, last_tail, lambda x: one_term(x) and formed(x)),
        Range("limit", last_tail, xhigh2, lambda x: one_term(x) and not formed(x), uniform=50),
        # P_n(1/x) is taken as 1; the limit up to the largest double (+inf, also
        # given the limit, is not a sample point).
        Range("far limit", xhigh2, DBL_MAX, m.contains("limit minus the rounded term"), uniform=20),
    ]
    # Where the term count INT(xhigh1/x) + 1 of the tail sum steps, 10 just above 4
    # down to 2 at xhigh1.
    steps = [xhigh1 / j for j in range(2, 10)]
    thresholds = ([0.0] if n == 2 else [m.bound("underflow")]) + [xlow1, xcheb] + steps + [
        xhigh1, last_tail, xhigh2, DBL_MAX]
    return Function(
        name=f"tran0{n}",
        true=transport_true(n),
        second=transport_quadrature(n),
        ranges=ranges,
        thresholds=thresholds,
        at_infinity=_limit(n),
    )


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    return [transport(n) for n in range(2, 10)]
