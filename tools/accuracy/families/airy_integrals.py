"""Integrals of the Airy functions from 0 to x: airy_ai_int(x) = int_0^x Ai(t) dt
and airy_bi_int(x) = int_0^x Bi(t) dt."""
import math

from mpmath import mp, mpf, airyai, airybi, quad, sqrt, pi, cos, sin

from accuracy import Function, Method, Range


def _hypergeometric(airy, limit=None, limit_below=None):
    # mpmath's integral of Ai or Bi (derivative=-1), a combination of 1F2
    # series in x^3/9 whose cancellation mpmath meets with extra precision.
    # For x >= limit, int_0^x Ai = 1/3 to far more than 40 digits, and for
    # x <= limit_below -2/3 (the amplitude |x|^(-3/4)/sqrt(pi) is below
    # 1e-52 of it).
    def true(x):
        x = mpf(x)
        if limit is not None and x >= limit:
            return mpf(1) / 3
        if limit_below is not None and x <= limit_below:
            return mpf(-2) / 3
        with mp.workdps(mp.dps + 10 + _phase_digits(x)):
            return +airy(x, derivative=-1)
    return true


def _phase_digits(x):
    # For x < 0 the phase (2/3)|x|^(3/2) has this many digits before the
    # point, which mpmath's working precision must carry on top of the
    # digits wanted.
    return int(1.5 * math.log10(-x)) + 2 if x < -1 else 0


def _negative_axis(airy, x):
    # Ai or Bi and its derivative at x <= -40 from their series in 1/z,
    # z = (2/3)|x|^(3/2): with c = cos(z - pi/4), s = sin(z - pi/4) and
    # u_k = (2k+1)(2k+3)...(6k-1) / (216^k k!), v_k = -(6k+1)/(6k-1) u_k,
    # U0 = sum (-1)^k u_2k z^-2k, U1 = sum (-1)^k u_(2k+1) z^-(2k+1) (V0,
    # V1 the same of v), |x|^(1/4) sqrt(pi) Ai = c U0 + s U1, Bi = -s U0 +
    # c U1, |x|^(-1/4) sqrt(pi) Ai' = s V0 - c V1, Bi' = c V0 + s V1. The
    # smallest term is about e^(-2z), below 1e-140 from x = -40 on.
    y = -x
    z = 2 * y * sqrt(y) / 3
    sums = [mpf(0)] * 4   # U0, U1, V0, V1
    u, k = mpf(1), 0
    tiny = mpf(10) ** -(mp.dps + 5)
    while True:
        v = u if k == 0 else -u * (6 * k + 1) / (6 * k - 1)
        term = (-1) ** (k // 2) / z ** k
        sums[k % 2] += u * term
        sums[2 + k % 2] += v * term
        if k > 0 and abs(u * term) < tiny:
            break
        u = u * _u_ratio(k)
        k += 1
    c, s_ = cos(z - pi / 4), sin(z - pi / 4)
    U0, U1, V0, V1 = sums
    scale = sqrt(pi)
    if airy is airyai:
        return (c * U0 + s_ * U1) / (scale * y ** (mpf(1) / 4)), (s_ * V0 - c * V1) * y ** (mpf(1) / 4) / scale
    return (-s_ * U0 + c * U1) / (scale * y ** (mpf(1) / 4)), (c * V0 + s_ * V1) * y ** (mpf(1) / 4) / scale


def _u_ratio(k):
    # u_(k+1) / u_k = (6k+1)(6k+3)(6k+5) / (216 (k+1) (2k+1))
    return mpf((6 * k + 1) * (6 * k + 3) * (6 * k + 5)) / (216 * (k + 1) * (2 * k + 1))


def _by_parts(airy, x):
    # F = P*f' - P'*f with P = sum_k a_k x^(-1-3k), a_0 = 1,
    # a_(k+1) = (3k+1)(3k+2) a_k, solves F' = f for f'' = x f as a series in
    # 1/x^3 (integration by parts, f = f''/x, repeated). Truncated after N
    # terms, F' = f - P_(N-1)''*f: the remainder is of the size of the next
    # term, and F is the integral of f from -inf (x < 0) or from +inf (x > 0).
    f, df = _negative_axis(airy, x) if x <= -40 else (airy(x), airy(x, derivative=1))
    p = dp = mpf(0)
    a, k = mpf(1), 0
    tiny = mpf(10) ** -45 / abs(x)
    while True:
        term = a * x ** (-1 - 3 * k)
        p += term
        dp -= (1 + 3 * k) * term / x
        if abs(term) < tiny:
            return p * df - dp * f
        nxt = a * (3 * k + 1) * (3 * k + 2)
        if k > 3 and abs(nxt * x ** (-4 - 3 * k)) > abs(term):
            raise ValueError(f"series in 1/x^3 diverges before converging at x = {x}")
        a, k = nxt, k + 1


def _quadrature(airy, x):
    # With t = x*u, the integral is x times that of f(x*u) over 0 <= u <= 1,
    # which keeps tiny |x| as accurate as the rest. The interval is split at
    # whole numbers of t for x < 0 (near a quarter period of the oscillation)
    # and, for x > 0, more finely close to t = x, where an exponentially
    # growing integrand has its mass.
    if x == 0:
        return mpf(0)
    if x < 0:
        cuts = [mpf(-k) for k in range(1, int(-x) + 1) if -k > x]
    else:
        cuts = [x - d for d in (16, 8, 4, 2, 1, mpf(1) / 2, mpf(1) / 4) if x - d > 0]
    points = [mpf(0)] + sorted(c / x for c in cuts) + [mpf(1)]
    return x * quad(lambda u: airy(x * u), points)


def _second(airy, below, above, at_minus_inf, at_plus_inf):
    # Integration by parts where the series in 1/x^3 reaches 45 digits before
    # its terms turn to grow (x < below, x > above; near x = -40 its smallest
    # term is 1e-73 of the first), quadrature of f in between.
    def second(x):
        x = mpf(x)
        with mp.workdps(mp.dps + 15 + _phase_digits(x)):
            if x < below:
                return +(at_minus_inf + _by_parts(airy, x))
            if above is not None and x > above:
                return +(at_plus_inf + _by_parts(airy, x))
            return +_quadrature(airy, x)
    return second


def _amplitude(x):
    # The amplitude of the oscillation for x < 0, r = sqrt(2/(3*pi*z)) with
    # z = (2/3)|x|^(3/2), that is |x|^(-3/4)/sqrt(pi).
    return 1 / (sqrt(pi) * (-x) ** (mpf(3) / 4))


def _bi_envelope(x):
    # airy_bi_int crosses zero on -7 <= x < 0 too (first at x = -2.436): its
    # errors are measured against min(r, Bi(0)|x|). Neither is below
    # |airy_bi_int| on the range (Bi(0)|x| because Bi falls from Bi(0) to 0
    # as x goes from 0 to -1.17; r checked on a fine grid), and the second is
    # the size of the function near 0, where errors stay relative.
    return min(_amplitude(x), airybi(0) * abs(x))


# The lower end of the log-uniform spread in the leading-term ranges (the
# sampler needs lo*hi not to underflow); the smallest normal double, where
# the results turn subnormal, and the subnormals next to 0 are thresholds.
TINY = 1e-307
DBL_MIN = 2.2250738585072014e-308

# The asymptotic branch for x < -8 (airy_ai_int) or -7 (airy_bi_int) is split
# at these points: the phase z is rounded to its double, so the error of the
# oscillating part grows across the branch like |x|^(3/2) times its
# amplitude r, that is like |x|^(3/4) in absolute terms.
DECADES = [-1e8, -1e6, -1e4, -100.0]


def _label(x):
    return {-1e8: "-1e8", -1e6: "-1e6", -1e4: "-1e4"}.get(x, f"{x:.0f}")


def _asymptotic(xneg1, edge, envelope=None):
    # xneg1: the rejection limit, itself accepted.
    cuts = [xneg1] + DECADES + [edge]
    ranges = []
    for lo, hi in zip(cuts, cuts[1:]):
        name = (f"asymptotic x < {_label(hi)}" if lo == xneg1
                else f"asymptotic {_label(lo)}..{_label(hi)}")
        near = hi == edge
        ranges.append(Range(name, lo, hi, (lambda x, lo=lo, hi=hi: lo <= x < hi),
                            envelope=envelope, uniform=120 if near else 30,
                            log_uniform=60 if near else 30))
    return ranges


def _swapped_below(below, first, second):
    # first(x), but second(x) for x < below, and the other one as the check:
    # far out on the negative axis integration by parts is the faster by
    # far (mpmath's integral needs the digits of the phase on top, for
    # series whose terms it sums one by one).
    return (lambda x: second(x) if x < below else first(x),
            lambda x: first(x) if x < below else second(x))


# The true values and their independent check, for the accuracy tools and
# the precise tier's generators.
AI_TRUE, AI_SECOND = _swapped_below(-40, _hypergeometric(airyai, limit=100, limit_below=-1e70),
                                    _second(airyai, -40, 30, mpf(-2) / 3, mpf(1) / 3))
BI_TRUE, BI_SECOND = _swapped_below(-40, _hypergeometric(airybi), _second(airybi, -40, None, mpf(0), None))


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    AI, BI = Method("airy_ai_int"), Method("airy_bi_int")
    # The rejection limit x < XNEG1, shared by both.
    XNEG1 = AI.rejected_below()
    XNEG_AI, XLOW_AI = AI.bound("oscillation"), AI.bound("leading term")
    XCHEB_AI, XHIGH_AI = AI.bound("Chebyshev series, x > 0"), AI.bound("tail")
    XNEG_BI, XLOW_BI = BI.bound("oscillation"), BI.bound("leading term")
    XCHEB_BI, XHIGH_BI = BI.bound("Chebyshev series, x > 0"), BI.bound("exponential form")
    # exp(z) alone would overflow from here on; the result is formed as one
    # exponential of z plus the logarithm of the amplitude.
    EXP_Z_OVERFLOW = (1.5 * math.log(1.7976931348623157e308)) ** (2.0 / 3.0)

    airy_ai_int = Function(
        name="airy_ai_int",
        true=AI_TRUE,
        second=AI_SECOND,
        # No envelope for x < 0: the function stays near -2/3 there and its only
        # zero is at 0, where it is x*Ai(0) to relative accuracy.
        ranges=_asymptotic(XNEG1, XNEG_AI) + [
            Range("chebyshev x < 0", XNEG_AI, -XLOW_AI, lambda x: XNEG_AI <= x <= -XLOW_AI,
                  uniform=150),
            Range("leading term x < 0", -XLOW_AI, -TINY, lambda x: -XLOW_AI < x < 0,
                  uniform=10, log_uniform=40),
            Range("leading term x >= 0", TINY, XLOW_AI, lambda x: 0 <= x < XLOW_AI,
                  uniform=10, log_uniform=40),
            Range("chebyshev x > 0", XLOW_AI, XCHEB_AI, lambda x: XLOW_AI <= x <= XCHEB_AI, uniform=100),
            Range("tail", XCHEB_AI, XHIGH_AI, lambda x: XCHEB_AI < x <= XHIGH_AI, uniform=120),
            Range("limit", XHIGH_AI, 1.7976931348623157e308, lambda x: XHIGH_AI < x,
                  uniform=10, log_uniform=80),
        ],
        thresholds=[XNEG1] + DECADES + [XNEG_AI, -XLOW_AI, -DBL_MIN, 0.0, DBL_MIN, XLOW_AI, XCHEB_AI,
                                        XHIGH_AI, 1.7976931348623157e308],
    )

    airy_bi_int = Function(
        name="airy_bi_int",
        true=BI_TRUE,
        second=BI_SECOND,
        # x < 0: airy_bi_int oscillates about 0 (the integral of Bi over the
        # negative axis is 0), so errors are measured against an envelope.
        ranges=_asymptotic(XNEG1, XNEG_BI, envelope=_amplitude) + [
            Range("chebyshev x < 0", XNEG_BI, -XLOW_BI, lambda x: XNEG_BI <= x <= -XLOW_BI,
                  envelope=_bi_envelope, uniform=150),
            Range("leading term x < 0", -XLOW_BI, -TINY, lambda x: -XLOW_BI < x < 0,
                  uniform=10, log_uniform=40),
            Range("leading term x >= 0", TINY, XLOW_BI, lambda x: 0 <= x < XLOW_BI,
                  uniform=10, log_uniform=40),
            Range("chebyshev x > 0", XLOW_BI, XCHEB_BI, lambda x: XLOW_BI <= x <= XCHEB_BI, uniform=100),
            Range("exponential", XCHEB_BI, XHIGH_BI, lambda x: XCHEB_BI < x <= XHIGH_BI, uniform=150),
        ],
        thresholds=[XNEG1] + DECADES + [XNEG_BI, -XLOW_BI, -DBL_MIN, 0.0, DBL_MIN, XLOW_BI, XCHEB_BI,
                                        EXP_Z_OVERFLOW, XHIGH_BI],
    )

    return [airy_ai_int, airy_bi_int]
