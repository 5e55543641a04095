"""Abramowitz functions J_n(x) = integral_0^inf u^n exp(-u^2 - x/u) du, n = 0, 1, 2."""
from mpmath import mp, mpf, euler, exp, gamma, log, polyroots, quad, sqrt

from accuracy import Function, Method, Range


def _series(n, x):
    # The Mellin transform of J_n is Gamma(s) Gamma((n+1+s)/2) / 2, so J_n is
    # half the sum of the residues of Gamma(s) Gamma((n+1+s)/2) x^-s at
    # s = -k, k = 0, 1, 2, ...:  simple poles (-1)^k Gamma((n+1-k)/2) x^k / k!
    # where k < n+1 or k - n - 1 is odd, and double poles at k = n+1+2j,
    #   (-1)^(k+j) x^k / (k! j!) * (2 psi(k+1) + psi(j+1) - 2 ln x).
    # The series converges for every x, but its terms reach about exp(v),
    # v = 3 (x/2)^(2/3), while the sum is about exp(-v): 2v/ln 10 digits cancel.
    v = 3 * (x / 2) ** (mpf(2) / 3)
    with mp.workdps(mp.dps + int(2 * v / log(10)) + 15):
        two_ln_x = 2 * log(x)
        target = mpf(10) ** (-mp.dps) * exp(-v)
        kmin = 4 * (x / 2) ** (mpf(2) / 3) + 10
        total = mpf(0)
        xk = mpf(1)                      # x^k / k!
        # Gamma((n+1-k)/2) for the simple poles, stepped down by one (k by
        # two) along each parity of k.
        gam = [gamma(mpf(n + 1) / 2), gamma(mpf(n) / 2) if n > 0 else None]
        psi_k = -euler                   # psi(k+1)
        psi_j, inv_jfact, j = -euler, mpf(1), 0   # psi(j+1), 1/j!
        k = 0
        while True:
            if k < n + 1 or (k - n - 1) % 2:
                parity = k % 2
                if k > parity:
                    a = mpf(n + 1 - k) / 2
                    gam[parity] = gam[parity] / a   # Gamma(a) = Gamma(a+1)/a
                c = xk * gam[parity]
                c = -c if k % 2 else c
            else:
                c = xk * inv_jfact * (2 * psi_k + psi_j - two_ln_x)
                if (k + j) % 2:
                    c = -c
                j += 1
                psi_j += mpf(1) / j
                inv_jfact /= j
            total += c
            if k > kmin and abs(c) < target:
                return +(total / 2)
            k += 1
            psi_k += mpf(1) / k
            xk = xk * x / k


def abram_true(n):
    def true(x):
        x = mpf(x)
        if x == 0:
            return gamma(mpf(n + 1) / 2) / 2
        with mp.workdps(mp.dps + 10):
            return +_series(n, x)
    return true


def abram_quadrature(n):
    def second(x):
        x = mpf(x)
        if x == 0:
            return gamma(mpf(n + 1) / 2) / 2
        with mp.workdps(mp.dps + 15):
            # In s = ln u the integrand is exp(phi(s)), phi = (n+1)s - e^(2s)
            # - x e^(-s), with its one maximum where u = e^s is the positive
            # root of 2u^3 - (n+1)u - x. Integrate exp(phi - phi_max) over
            # pieces growing geometrically away from the maximum (in units of
            # the width 1/sqrt(-phi'')) until phi has fallen by 130.
            u = max(r.real for r in polyroots([2, 0, -(n + 1), -x], maxsteps=200, extraprec=200)
                    if abs(r.imag) < mpf(10) ** -20 and r.real > 0)
            s0 = log(u)

            def phi(s):
                return (n + 1) * s - exp(2 * s) - x * exp(-s)

            top = phi(s0)
            width = 1 / sqrt(4 * u * u + x / u)
            points = [s0]
            for side in (-1, 1):
                step = width
                s = s0
                while phi(s) - top > -130:
                    s = s + side * step
                    points.append(s)
                    step *= 2
            points.sort()
            integral = quad(lambda s: exp(phi(s) - top), points)
            return +(integral * exp(top))
    return second


TINY = 5e-324
# The largest x whose result is still a normal number; above it the
# exponent of the asymptotic form is below -708.3964 and the result is 0.0.
XMAX = {0: 7257.444583554907, 1: 7299.51098921413, 2: 7341.728368467874}


def abram(n):
    # J_n is positive and decreasing on the whole domain, so errors are
    # relative everywhere (no envelope). x = 0 is a branch of its own (either
    # sign of zero gives the value at 0); x = +inf gives 0.0 and, like the
    # results beyond XMAX, is not part of the data.
    m = Method(f"abram{n}")
    top = XMAX[n]
    # J0 gives its value at 0 for x = 0 only; J1 and J2 below a bound of
    # their own.
    low = m.bound("value at 0")
    xlow1, xcheb = m.bound("leading terms"), m.bound("Chebyshev series")
    at_zero, leading = m.contains("value at 0"), m.contains("leading terms")
    asymptotic = m.contains("asymptotic form")
    ranges = [Range("zero", 0.0, 0.0, lambda x: x == 0, uniform=0, log_uniform=0)]
    if low > TINY:
        ranges += [Range("value at 0", TINY, low, lambda x: x != 0 and at_zero(x)),
                   Range("leading terms", low, xlow1, leading)]
    else:
        ranges += [Range("leading terms", TINY, xlow1, lambda x: x != 0 and leading(x))]
    ranges += [
        Range("chebyshev", xlow1, xcheb, m.contains("Chebyshev series"), uniform=300),
        # The rounding of v = 3(x/2)^(2/3) passes into the exponential, so the
        # error grows with x: split so that the moderate arguments keep their
        # own bound.
        Range("asymptotic x <= 50", xcheb, 50.0, lambda x: asymptotic(x) and x <= 50.0,
              uniform=100),
        Range("asymptotic 50..1000", 50.0, 1000.0,
              lambda x: asymptotic(x) and 50.0 < x <= 1000.0, uniform=50, log_uniform=30),
        Range("asymptotic x > 1000", 1000.0, top, lambda x: 1000.0 < x <= top,
              uniform=50, log_uniform=30),
    ]
    return Function(
        name=f"abram{n}",
        true=abram_true(n),
        second=abram_quadrature(n),
        ranges=ranges,
        thresholds=[0.0] + ([low] if low > TINY else []) + [xlow1, xcheb, top],
        at_infinity=mpf(0),
    )


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    return [abram(n) for n in (0, 1, 2)]
