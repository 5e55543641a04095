"""Modified Struve functions L0, L1 and the differences I0 - L0, I1 - L1.

  L0(x)         = (2/pi)  * integral from 0 to pi/2 of sinh(x cos t) dt
  L1(x)         = (2x/pi) * integral from 0 to pi/2 of sin^2(t) sinh(x cos t) dt
  I0(x) - L0(x) = (2/pi)  * integral from 0 to pi/2 of e^(-x cos t) dt
  I1(x) - L1(x) = (2x/pi) * integral from 0 to pi/2 of sin^2(t) e^(-x cos t) dt

True values: L0 and L1 from their power series (mpmath's struvel, a sum of
positive terms). I - L below X_ASYMPTOTIC as the difference I - L, with
working digits added for the cancellation (I is about e^x/sqrt(2 pi x) while
I - L is of order 1); from X_ASYMPTOTIC on, its asymptotic expansion, whose
error there is of order e^-x. Second method: quadrature of the integrals
above.
"""
from mpmath import mp, mpf, besseli, struvel, quad, sinh, sin, cos, exp, pi

from accuracy import Function, Method, Range, both_signs, mirrored

X_ASYMPTOTIC = 200


def _struve_l_true(n):
    def true(x):
        x = mpf(x)
        with mp.workdps(mp.dps + 10):
            v = struvel(n, abs(x))
            return +(-v if (n == 0 and x < 0) else v)
    return true


def _i_minus_l_asymptotic(n, x):
    # I0 - L0 ~ (2/(pi x)) sum ((2k-1)!!)^2 / x^(2k), terms in the ratio
    # (2k+1)^2/x^2; I1 - L1 ~ (2/pi) (1 - sum ...), terms in the ratio
    # (2k-1)(2k+1)/x^2. Both are summed until a term is below the working
    # precision, far before the smallest term (about e^-x) is reached.
    term = 2 / (pi * x) if n == 0 else 2 / pi
    total = mpf(0)
    k = 0
    eps = mpf(10) ** (-mp.dps - 5)
    while abs(term) > eps * abs(total):
        total += term
        if n == 0:
            term *= mpf(2 * k + 1) ** 2 / (x * x)
        else:
            term *= mpf((2 * k - 1) * (2 * k + 1)) / (x * x)
        k += 1
    return total


def _i_minus_l_true(n):
    def true(x):
        x = mpf(x)
        if x >= X_ASYMPTOTIC:
            with mp.workdps(mp.dps + 10):
                return +_i_minus_l_asymptotic(n, x)
        # I and L agree to about x/ln(10) digits.
        with mp.workdps(mp.dps + 15 + int(x / 2)):
            return +(besseli(n, x) - struvel(n, x))
    return true


def _struve_l_quadrature(n):
    def second(x):
        x = mpf(x)
        if x == 0:
            return mpf(0)
        with mp.workdps(mp.dps + 10):
            v = abs(x)
            # quad's tolerance is absolute: the integrand is scaled by its
            # largest value, sinh(v), to lie within [0, 1]. For large v it is
            # sharp about t = 0, of width about 1/sqrt(v).
            scale = sinh(v)
            w = 1 / mp.sqrt(v)
            pieces = [mpf(0)] + [c * w for c in (1, 4, 16) if c * w < pi / 2] + [pi / 2]
            if n == 0:
                r = 2 / pi * scale * quad(lambda t: sinh(v * cos(t)) / scale, pieces)
                return +(-r if x < 0 else r)
            return +(2 * v / pi * scale
                     * quad(lambda t: sin(t) ** 2 * sinh(v * cos(t)) / scale, pieces))
    return second


def _i_minus_l_quadrature(n):
    def second(x):
        x = mpf(x)
        with mp.workdps(mp.dps + 10):
            # With u = pi/2 - t the integrand is e^(-x sin u) (times cos^2 u
            # for n = 1), at most 1 and of width about 1/x at u = 0.
            if n == 0:
                f = lambda u: exp(-x * sin(u))  # noqa: E731
            else:
                f = lambda u: cos(u) ** 2 * exp(-x * sin(u))  # noqa: E731
            if x * pi / 2 > 400:
                # In w = x u, so that the integral is of order 1 for quad's
                # absolute tolerance; beyond w = 400, x sin u >= 2w/pi makes
                # the rest below e^-254 of the whole.
                integral = quad(lambda w: f(w / x), [0, 1, 10, 50, 200, 400]) / x
            else:
                pieces = [mpf(0)] + [c / x for c in (1, 10, 50) if x > 0 and c / x < pi / 2]
                integral = quad(f, pieces + [pi / 2])
            return +((2 / pi if n == 0 else 2 * x / pi) * integral)
    return second


TINY = 5e-324
BIG = 1.7976931348623157e308


# struve_l0: branches in v = |x|. The last argument below the overflow
# report (B > ln xmax) is the double below L0_CUT.
def _struve_l0():
    L0 = Method("struve_l0")
    L0_XLOW, L0_SERIES, L0_CUT = L0.bound("leading term"), L0.bound("series"), 713.9869084688961
    return Function(
        name="struve_l0",
        true=_struve_l_true(0),
        second=_struve_l_quadrature(0),
        ranges=mirrored([
            Range("leading term", TINY, L0_XLOW, L0.contains("leading term"),
                  uniform=40, log_uniform=120),
            Range("series", L0_XLOW, L0_SERIES, L0.contains("series"),
                  uniform=200, log_uniform=100),
            Range("I - (I - L)", L0_SERIES, L0_CUT, lambda x: L0_SERIES < abs(x) < L0_CUT, uniform=200),
        ]),
        thresholds=both_signs((0.0, L0_XLOW, L0_SERIES, L0_CUT)),
        symmetry="odd",
    )


# struve_l1: up to L1_XLOW2 the result is 0 by design (the leading term
# would be subnormal) and is left out. The last argument below the overflow
# report is the double below L1_CUT.
def _struve_l1():
    L1 = Method("struve_l1")
    L1_XLOW2, L1_XLOW1, L1_SERIES = 3.3354714e-154, L1.bound("leading term"), L1.bound("series")
    L1_CUT = 713.9876097434702
    return Function(
        name="struve_l1",
        true=_struve_l_true(1),
        second=_struve_l_quadrature(1),
        ranges=mirrored([
            Range("leading term", L1_XLOW2, L1_XLOW1,
                  lambda x: L1_XLOW2 < abs(x) and L1.contains("leading term")(x),
                  uniform=40, log_uniform=120),
            Range("series", L1_XLOW1, L1_SERIES, L1.contains("series"),
                  uniform=200, log_uniform=100),
            Range("I - (I - L)", L1_SERIES, L1_CUT, lambda x: L1_SERIES < abs(x) < L1_CUT, uniform=200),
        ]),
        thresholds=both_signs((L1_XLOW2, L1_XLOW1, L1_SERIES, L1_CUT)),
        symmetry="even",
    )

# I - L: x < 0 is reported. Past the asymptotic form's piece the series is 1 to
# double precision and only its leading factor is kept.
def _i_minus_l(n):
    m = Method(f"i{n}ml{n}")
    xlow, xcheb, xhigh = m.bound("leading terms"), m.bound("Chebyshev series"), m.bound("asymptotic form")
    return Function(
        name=f"i{n}ml{n}",
        true=_i_minus_l_true(n),
        second=_i_minus_l_quadrature(n),
        ranges=[
            Range("leading term", TINY, xlow, m.contains("leading terms"),
                  uniform=40, log_uniform=120),
            Range("series", xlow, xcheb, m.contains("Chebyshev series"),
                  uniform=200, log_uniform=100),
            Range("asymptotic series", xcheb, xhigh, m.contains("asymptotic form"),
                  uniform=100, log_uniform=250),
            Range("limit", xhigh, BIG, lambda x: xhigh < x <= BIG,
                  uniform=30, log_uniform=150),
        ],
        # X_ASYMPTOTIC is where the true values change method, not a branch
        # of the library: its neighbours show the two methods meet.
        thresholds=[0.0, xlow, xcheb, X_ASYMPTOTIC, xhigh, BIG],
    )


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    return [_struve_l0(), _struve_l1(), _i_minus_l(0), _i_minus_l(1)]
