"""Integrals of the modified Bessel functions from 0 to x:
bessel_i0_int(x) = int_0^x I0(t) dt and bessel_k0_int(x) = int_0^x K0(t) dt."""
import math

from mpmath import mp, mpf, cos, cosh, sinh, exp, expm1, log, sqrt, pi, euler, quad

from accuracy import Function, Method, Range, both_signs, mirrored


def _i0_int_series(x):
    # I0(t) = sum (t^2/4)^k / (k!)^2, integrated term by term:
    # x * sum (x^2/4)^k / ((k!)^2 (2k + 1)). The terms are all of one sign,
    # so the sum loses nothing to cancellation, even at x = 713 where it runs
    # to about a thousand terms.
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 10):
        z = x * x / 4
        eps = mpf(10) ** -(mp.dps + 2)
        power, total, k = mpf(1), mpf(0), 0
        while True:
            term = power / (2 * k + 1)
            total += term
            if term < eps * total:
                return +(x * total)
            k += 1
            power = power * z / (k * k)


# From here on pi/2 minus the tail, int_x^inf K0 < e^-x sqrt(pi/(2x)), is
# pi/2 to 44 digits.
K0_FLAT = 100


def _k0_int_series(x):
    # K0(t) = -(ln(t/2) + gamma) I0(t) + sum H_k (t^2/4)^k / (k!)^2, with
    # H_k the harmonic numbers, integrated term by term using
    # int_0^x t^2k ln(t/2) dt = x^(2k+1)/(2k+1) (ln(x/2) - 1/(2k+1)):
    # x * sum (x^2/4)^k / ((k!)^2 (2k+1)) * (H_k - gamma - ln(x/2) + 1/(2k+1)).
    # The terms grow like e^x while the sum stays below pi/2: the working
    # precision carries x*log10(e) extra digits for the cancellation.
    x = mpf(x)
    if x == 0:
        return mpf(0)
    if x >= K0_FLAT:
        return +(pi / 2)
    with mp.workdps(mp.dps + 15 + int(0.45 * float(x))):
        z = x * x / 4
        lead = log(x / 2) + euler
        eps = mpf(10) ** -(mp.dps + 2)
        power, harmonic, total, k = mpf(1), mpf(0), mpf(0), 0
        while True:
            term = power / (2 * k + 1) * (harmonic - lead + mpf(1) / (2 * k + 1))
            total += term
            # Past k = x the terms fall by more than a factor of 4 each.
            if k > x and abs(term) < eps * abs(total):
                return +(x * total)
            k += 1
            harmonic += mpf(1) / k
            power = power * z / (k * k)


def _i0_int_quadrature(x):
    # With I0(t) = (1/pi) int_0^pi e^(t cos u) du, the integral over t is
    # (1/pi) int_0^pi (e^(x cos u) - 1)/cos u du, of elementary functions
    # only. The integrand is scaled to order 1 (by 1/x, or by e^-|x| where it
    # grows), since quad's stopping test is absolute; for large |x| its mass
    # lies within a few 1/sqrt|x| of u = 0, where the interval is split.
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 15):
        v = abs(x)
        h = 1 / sqrt(v) if v > 1 else mpf(1)
        points = [mpf(0)] + [h * k for k in (1, 4, 16) if h * k < pi / 2] + [pi / 2, pi]
        scale = 1 / x if v <= 1 else exp(-v)
        integral = quad(lambda u: scale * expm1(x * cos(u)) / cos(u), points)
        return +(integral / (pi * scale))


def _k0_int_quadrature(x):
    # With K0(t) = int_0^inf e^(-t cosh s) ds, the integral over t is
    # int_0^inf (1 - e^(-x cosh s))/cosh s ds. For x < 2 that form is
    # integrated (scaled by 1/x; it is near 1 up to s = ln(2/x) and falls
    # like e^-s beyond). For x >= 2 the tail from x to infinity,
    # e^-x int_0^inf e^(-2x sinh^2(s/2))/cosh s ds, is taken from pi/2.
    x = mpf(x)
    if x == 0:
        return mpf(0)
    with mp.workdps(mp.dps + 15):
        if x < 2:
            edge = log(2 / x)
            points = sorted({mpf(0)} | {edge + d for d in (-16, -4, -1, 0, 1, 4, 16, 64, 128)
                                        if edge + d > 0})
            integral = quad(lambda s: -expm1(-x * cosh(s)) / (x * cosh(s)), points)
            return +(x * integral)
        h = 1 / sqrt(x)
        points = [mpf(0)] + [h * k for k in (1, 4, 16) if h * k < 4] + [mpf(4), mpf(16), mpf(64)]
        tail = exp(-x) * quad(lambda s: exp(-2 * x * sinh(s / 2) ** 2) / cosh(s), points)
        return +(pi / 2 - tail)


# The lower end of the log-uniform spreads in the leading-term ranges (the
# sampler needs lo*hi not to underflow); the smallest subnormal and the
# smallest normal double are thresholds, so the subnormals are sampled too.
TINY = 1e-307
DENORM_MIN = 5e-324
DBL_MIN = 2.2250738585072014e-308
DBL_MAX = 1.7976931348623157e308


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    # bessel_i0_int, in v = |x|: the leading term below I0_XLOW, the series in
    # (3v - 18)/(v + 18) up to 18, then c e^v / sqrt(2 pi v) up to the limit,
    # beyond which the result overflows and is reported. Two branches are split
    # where their error grows: the series, whose sum falls well below its
    # coefficients as v nears 18, at 8; the exponential, which passes on the
    # rounding of its argument (of the size of v), at 100 and at E_OVERFLOW,
    # from where e^v by itself would overflow and only the form as one
    # exponential of a sum of logarithms gives a finite result.
    I0 = Method("bessel_i0_int")
    I0_XLOW, I0_SWITCH = I0.bound("leading terms"), I0.bound("Chebyshev series")
    I0_LIMIT = I0.bound("asymptotic form")
    E_OVERFLOW = math.log(DBL_MAX)

    bessel_i0_int = Function(
        name="bessel_i0_int",
        true=_i0_int_series,
        second=_i0_int_quadrature,
        ranges=mirrored([
            Range("leading term", TINY, I0_XLOW, lambda x: abs(x) < I0_XLOW,
                  uniform=20, log_uniform=100),
            Range("chebyshev v <= 8", I0_XLOW, 8.0, lambda x: I0_XLOW <= abs(x) <= 8.0,
                  uniform=120, log_uniform=100),
            Range("chebyshev 8 < v <= 18", 8.0, I0_SWITCH, lambda x: 8.0 < abs(x) <= I0_SWITCH,
                  uniform=100),
            Range("exponential v <= 100", I0_SWITCH, 100.0,
                  lambda x: I0_SWITCH < abs(x) <= 100.0, uniform=100),
            Range("exponential 100 < v <= ln(max)", 100.0, E_OVERFLOW,
                  lambda x: 100.0 < abs(x) <= E_OVERFLOW, uniform=120),
            Range("exponential beyond ln(max)", E_OVERFLOW, I0_LIMIT,
                  lambda x: E_OVERFLOW < abs(x) <= I0_LIMIT, uniform=50),
        ]),
        thresholds=both_signs((0.0, DENORM_MIN, DBL_MIN, I0_XLOW, 8.0, I0_SWITCH, 100.0,
                                E_OVERFLOW, I0_LIMIT)),
        symmetry="odd",
    )

    # bessel_k0_int: x < 0 is reported. 0 gives 0; then the leading terms below
    # K0_XLOW, the two series in x*x/18 - 1 with the logarithm up to 6, pi/2
    # minus the tail below K0_XHIGH, and pi/2 itself from there on (the tail is
    # below half an ulp of it), +inf included. The series branch is split at 4:
    # beyond it the two series cancel more and more as x nears 6.
    K0 = Method("bessel_k0_int")
    K0_XLOW, K0_SWITCH, K0_XHIGH = K0.bound("leading terms"), K0.bound("series"), K0.bound("tail")
    with mp.workdps(50):
        HALF_PI = +(pi / 2)

    bessel_k0_int = Function(
        name="bessel_k0_int",
        true=_k0_int_series,
        second=_k0_int_quadrature,
        ranges=[
            Range("zero", 0.0, 0.0, lambda x: x == 0, uniform=0, log_uniform=0),
            Range("leading terms", TINY, K0_XLOW, lambda x: 0 < x < K0_XLOW,
                  uniform=30, log_uniform=120),
            Range("series x <= 4", K0_XLOW, 4.0, lambda x: K0_XLOW <= x <= 4.0,
                  uniform=150, log_uniform=100),
            Range("series 4 < x <= 6", 4.0, K0_SWITCH, lambda x: 4.0 < x <= K0_SWITCH,
                  uniform=100),
            Range("tail", K0_SWITCH, K0_XHIGH, lambda x: K0_SWITCH < x < K0_XHIGH, uniform=200),
            Range("limit", K0_XHIGH, DBL_MAX, lambda x: K0_XHIGH <= x <= DBL_MAX,
                  uniform=20, log_uniform=100),
        ],
        # K0_FLAT is where the true values change method, not a branch of the
        # library.
        thresholds=[0.0, DENORM_MIN, DBL_MIN, K0_XLOW, 4.0, K0_SWITCH, K0_XHIGH, K0_FLAT, DBL_MAX],
        at_infinity=HALF_PI,
    )

    return [bessel_i0_int, bessel_k0_int]
