"""The exponential integral of exp(-t^3), exp3_int(x) = integral from 0 to x
of exp(-t^3) dt; the Goodwin-Staton integral, goodwin(x) = integral from 0 to
infinity of exp(-t^2)/(t + x) dt; and the Stromgren integral, stromgen(x) =
(15/(4 pi^4)) * integral from 0 to x of t^7 e^(2t)/(e^t - 1)^3 dt.

All three are positive and monotonic on their domains: errors are relative
everywhere (no envelope)."""
import math

from mpmath import mp, mpf, bernoulli, ei, erfi, exp, expm1, factorial, gamma, log1p, pi, \
    polylog, quad, zeta

from accuracy import DBL_MAX, Function, Method, Range, first_double

DBL_MIN = 2.2250738585072014e-308
TINY = 5e-324


# ---------------------------------------------------------------------------
# exp3_int


def exp3_true(x):
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 10):
        z = x ** 3
        if x > 5:
            # The tail Gamma(1/3, x^3)/3 is below exp(-125)/75 < 1e-56.
            return +gamma(mpf(4) / 3)
        # Kummer's transformation of the incomplete gamma function:
        # exp3_int(x) = x e^(-z) 1F1(1; 4/3; z), z = x^3, a sum of positive
        # terms z^n / (4/3)_n, so nothing cancels.
        term = total = mpf(1)
        n = 0
        tiny = mpf(10) ** (-mp.dps - 5)
        while True:
            term = term * z / (n + mpf(4) / 3)
            total += term
            n += 1
            if n > z and term < tiny * total:
                return +(x * exp(-z) * total)


def exp3_quadrature(x):
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 10):
        if x <= 1:
            # In u = t/x, with the factor x taken out.
            return +(x * quad(lambda u: exp(-(x * u) ** 3), [0, 1]))
        # Beyond t = 8 the integrand is below exp(-512).
        top = min(x, mpf(8))
        pieces = [mpf(0)] + [mpf(p) for p in range(1, 8) if p < top] + [top]
        return +quad(lambda t: exp(-t ** 3), pieces)


def _exp3():
    E3 = Method("exp3_int")
    E3_XLOW, E3_XCHEB = E3.bound("leading terms"), E3.bound("Chebyshev series")
    E3_XUPPER = E3.bound("asymptotic form")
    return Function(
        name="exp3_int",
        true=exp3_true,
        second=exp3_quadrature,
        ranges=[
            # x itself; the log-uniform spread starts at 1e-315 (where lo*hi is
            # still nonzero), 0 and the smallest subnormals are threshold points.
            Range("leading term", 1e-315, E3_XLOW, E3.contains("leading terms")),
            Range("chebyshev", E3_XLOW, E3_XCHEB, E3.contains("Chebyshev series"), uniform=300),
            Range("asymptotic", E3_XCHEB, E3_XUPPER, E3.contains("asymptotic form"), uniform=200),
            # Gamma(4/3) itself; the tail is below 2^-53 of it.
            Range("limit", E3_XUPPER, DBL_MAX, lambda x: E3_XUPPER < x <= DBL_MAX, uniform=20),
        ],
        thresholds=[0.0, E3_XLOW, E3_XCHEB, E3_XUPPER, DBL_MAX],
        at_infinity=gamma(mpf(4) / 3),
    )


# ---------------------------------------------------------------------------
# goodwin


def goodwin_true(x):
    x = mpf(x)
    with mp.workdps(mp.dps + 15):
        if x < 20:
            # With H(x) = e^(x^2) G(x) = integral from x to infinity of
            # exp(-u^2 + 2ux)/u du, H'(x) = e^(x^2) (sqrt(pi) - 1/x) and
            # H(0+) + ln x -> -gamma/2, so
            #   G(x) = e^(-x^2) ((pi/2) erfi(x) - Ei(x^2)/2).
            # Where both terms are positive (x > 0.61) the second is at most
            # 0.42 of the first (near x = 1.35): less than a digit cancels.
            return +(exp(-x * x) * (pi / 2 * erfi(x) - ei(x * x) / 2))
        # 1/(t + x) = sum over k < N of (-t)^k / x^(k+1) plus a remainder of
        # the sign of the next term and smaller than it; with the moments
        # integral of t^k exp(-t^2) = Gamma((k+1)/2)/2, the asymptotic series
        # is cut once its terms are below 1e-50 of the sum (k < 70 from
        # x = 20 on).
        total = mpf(0)
        k = 0
        tiny = mpf(10) ** -50
        while True:
            term = gamma(mpf(k + 1) / 2) / (2 * x ** (k + 1))
            total += -term if k % 2 else term
            if term < tiny * total:
                return +total
            k += 1


def goodwin_quadrature(x):
    x = mpf(x)
    with mp.workdps(mp.dps + 15):
        # Beyond t = 12 the integrand is below exp(-144)/x.
        if x >= 1:
            # With the factor 1/x taken out, so that the integrand is of
            # order 1 (quad's tolerance is absolute).
            return +(quad(lambda t: exp(-t * t) / (1 + t / x), [0, 1, 2, 3, 4, 6, 8, 12]) / x)
        tail = quad(lambda t: exp(-t * t) / (t + x), [1, 2, 3, 4, 6, 8, 12])
        # The logarithmic part of the integral over 0 <= t <= 1 in closed
        # form, ln((1 + x)/x); what is left, (e^(-t^2) - 1)/(t + x), is
        # bounded and bends at t = x.
        head = quad(lambda t: expm1(-t * t) / (t + x), [0, x, 1])
        return +(log1p(1 / x) + head + tail)


def _goodwin():
    GW = Method("goodwin")
    GW_XLOW, GW_XCHEB = GW.bound("leading terms"), GW.bound("Chebyshev series")
    GW_XHIGH = GW.bound("asymptotic form")
    return Function(
        name="goodwin",
        true=goodwin_true,
        second=goodwin_quadrature,
        ranges=[
            # -gamma/2 - ln x. The log-uniform spread starts at 1e-307 (where
            # lo*hi is still nonzero); the smallest subnormals and the smallest
            # normal double are threshold points.
            Range("leading terms", 1e-307, GW_XLOW, lambda x: x != 0 and GW.contains("leading terms")(x)),
            Range("chebyshev", GW_XLOW, GW_XCHEB, GW.contains("Chebyshev series"), uniform=300),
            Range("asymptotic", GW_XCHEB, GW_XHIGH, GW.contains("asymptotic form"), uniform=200,
                  log_uniform=150),
            # (sqrt(pi)/2)/x, subnormal from about 4e307 on.
            Range("leading term", GW_XHIGH, DBL_MAX, lambda x: GW_XHIGH < x <= DBL_MAX, uniform=20),
        ],
        thresholds=[TINY, DBL_MIN, GW_XLOW, GW_XCHEB, GW_XHIGH, DBL_MAX],
        at_infinity=mpf(0),
    )


# ---------------------------------------------------------------------------
# stromgen

# Below xlow0, inside the leading term's piece, the result is 0.0.
ST_XLOW0 = 7.80293e-62
EPSLN = -36.0436534
ONE5LN = 0.4055
EPNGLN = -36.7368006


def _f15bp4():
    return mpf(15) / (4 * pi ** 4)


def _stromgen_limit():
    # e^(2t)/(e^t - 1)^3 = sum over k >= 1 of k(k+1)/2 e^(-kt), and the
    # integral of t^7 e^(-kt) to infinity is 7!/k^8.
    return _f15bp4() * factorial(7) / 2 * (zeta(6) + zeta(7))


def _stromgen_series(x):
    # With f = 1/(e^t - 1) = sum over n of B_n t^(n-1)/n!, the integrand is
    # t^7 (f'' - f')/2, and term by term
    #   integral = 1/2 sum over n of B_n/n! ((n-1)(n-2) x^(n+5)/(n+5)
    #                                         - (n-1) x^(n+6)/(n+6)),
    # converging for x < 2 pi (the terms shrink by (x/(2 pi))^2 per step).
    total = mpf(0)
    tiny = mpf(10) ** (-mp.dps - 5)
    n = 0
    while True:
        b = bernoulli(n)
        if b:
            term = b / factorial(n) * ((n - 1) * (n - 2) * x ** (n + 5) / (n + 5)
                                       - (n - 1) * x ** (n + 6) / (n + 6))
            total += term
            if n > 4 and abs(term) < tiny * abs(total):
                return _f15bp4() * total / 2
        n += 1


def _stromgen_closed(x):
    # The limit minus the tail: the integral from x to infinity of
    # t^7 e^(-kt) is 7! e^(-kx) sum over i = 0..7 of (kx)^i/(i! k^8), so
    #   tail = 7!/2 sum over i of x^i/i! (Li_(6-i)(q) + Li_(7-i)(q)), q = e^-x,
    # with Li_0(q) = q/(1 - q) and Li_-1(q) = q/(1 - q)^2. Beyond x = 300 the
    # tail is below 1e-110 of the limit and is left out.
    if x > 300:
        return _stromgen_limit()
    q = exp(-x)

    def li(s):
        if s == 0:
            return q / (1 - q)
        if s == -1:
            return q / (1 - q) ** 2
        return polylog(s, q)

    tail = sum(x ** i / factorial(i) * (li(6 - i) + li(7 - i)) for i in range(8))
    return _stromgen_limit() - _f15bp4() * factorial(7) / 2 * tail


def stromgen_true(x):
    x = mpf(x)
    if x == 0:
        return mpf(0)
    # Extra digits for the subtraction from the limit (about two lost just
    # above 4) and for the alternating series.
    with mp.workdps(mp.dps + 15):
        return +(_stromgen_series(x) if x <= 4 else _stromgen_closed(x))


def stromgen_quadrature(x):
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 15):
        if x <= 1:
            # In v = t/x with x^5 taken out: the integrand is v^4 h(xv),
            # h(t) = (t/(e^t - 1))^3 e^(2t), of order 1.
            def h(t):
                return (t / expm1(t)) ** 3 * exp(2 * t) if t else mpf(1)
            return +(_f15bp4() * x ** 5 * quad(lambda v: v ** 4 * h(x * v), [0, 1]))
        # Beyond t = 300 the integrand is below 1e-110 of the total.
        top = min(x, mpf(300))
        pieces = [mpf(0)] + [mpf(p) for p in (1, 4, 10, 20, 40, 80, 160) if p < top] + [top]
        return +(_f15bp4() * quad(lambda t: t ** 7 * exp(-t) / (-expm1(-t)) ** 3, pieces))


def term_count(x):
    """The number of terms m of the library's tail sum, for 4 < x <= xhigh."""
    return int(EPSLN / (ONE5LN - x)) + 1


def tail_exponent(x, xhigh):
    """T = 7 ln x - x + ln S as the library forms it above 4 (S taken as 1
    above xhigh): it returns the limit when T < epngln."""
    if x > xhigh:
        s = 1.0
    else:
        m = term_count(x)
        q = math.exp(-x) if m > 1 else 1.0
        k = float(m)
        s = 0.0
        for _ in range(m):
            y = 1.0 / (k * x)
            p = 1.0
            j = 1.0
            for _ in range(7):
                p = (p * j) * y + 1.0
                j = j + 1.0
            p = p * (k + 1.0) * 0.5
            s = s * q + p
            k = k - 1.0
    return 7.0 * math.log(x) - x + math.log(s)


def _stromgen():
    ST = Method("stromgen")
    ST_XLOW1, ST_XCHEB = ST.bound("leading term"), ST.bound("Chebyshev series")
    ST_XHIGH = ST.bound("limit minus the tail")
    # Where the term count steps (from 11 just above 4 down to 1 beyond
    # 0.4055 + 36.0436534, where q is 1), and the first x whose tail is not formed.
    ST_STEPS = [first_double(lambda x, j=j: term_count(x) <= j, ST_XCHEB, 100.0) for j in range(1, 11)]
    ST_ONE_TERM = ST_STEPS[0]
    ST_LIMIT = first_double(lambda x: tail_exponent(x, ST_XHIGH) < EPNGLN, ST_ONE_TERM, 200.0)
    ST_TAIL = ST.contains("limit minus the tail")

    def _formed(x):
        return tail_exponent(x, ST_XHIGH) >= EPNGLN

    return Function(
        name="stromgen",
        true=stromgen_true,
        second=stromgen_quadrature,
        ranges=[
            # Below xlow0 the result is 0.0 by design (x^5/(4 pi^4/3) would be
            # subnormal): not sampled.
            Range("leading term", ST_XLOW0, ST_XLOW1, lambda x: ST_XLOW0 <= x < ST_XLOW1),
            Range("chebyshev", ST_XLOW1, ST_XCHEB, ST.contains("Chebyshev series"), uniform=250),
            Range("tail sum", ST_XCHEB, ST_ONE_TERM, lambda x: ST_TAIL(x) and x < ST_ONE_TERM, uniform=200),
            # One term with q = 1; the library decides on T (formed as it does)
            # whether the tail is subtracted or the limit returned. The tail is
            # below half a unit of the limit from about x = 57 on.
            Range("one tail term", ST_ONE_TERM, ST_LIMIT,
                  lambda x: ST_TAIL(x) and x >= ST_ONE_TERM and _formed(x), uniform=100),
            Range("limit", ST_LIMIT, ST_XHIGH,
                  lambda x: ST_TAIL(x) and x >= ST_ONE_TERM and not _formed(x), uniform=50),
            # S is taken as 1; the limit up to the largest double.
            Range("far limit", ST_XHIGH, DBL_MAX, ST.contains("limit minus the tail with S = 1"), uniform=20),
        ],
        thresholds=[ST_XLOW0, ST_XLOW1, ST_XCHEB] + ST_STEPS[1:] + [ST_ONE_TERM, ST_LIMIT, ST_XHIGH,
                                                                DBL_MAX],
        # The mended fault: 7 ln x - x was inf - inf at +inf, and the result NaN.
        at_infinity=_stromgen_limit(),
    )


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    return [_exp3(), _goodwin(), _stromgen()]
