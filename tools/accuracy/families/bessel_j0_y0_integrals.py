"""Integrals of the Bessel functions J0 and Y0 from 0 to x:
bessel_j0_int(x) = int_0^x J0(t) dt and bessel_y0_int(x) = int_0^x Y0(t) dt.

True values, for |x| <= X_QUAD: int_0^x J0 = x 1F2(1/2; 1, 3/2; -x^2/4)
(mpmath's hyp1f2, which meets the cancellation of the series), and
int_0^x Y0 = (2/pi) x ((ln x + gamma - ln 2) A(x^2) - B(x^2)), the series of
Y0 integrated term by term (A and B below), with the digits their terms'
growth costs. Beyond, the tail from x to infinity of the Hankel function
H0 = J0 + i Y0 by its own asymptotic series (derived below), with
int_0^inf J0 = 1, int_0^inf Y0 = 0, its phase x - pi/4 formed with every
digit of x (so that it holds to the largest double).

Second method: quadrature of J0 or Y0 over [0, x] for |x| <= X_QUAD; beyond,
x 1F2 as above and int_0^x Y0 = x Y0(x) + (pi x/2) (Y1(x) H0(x) - Y0(x) H1(x))
with the Struve functions H0, H1, evaluated with 40 extra digits and as many
more as x has (its terms are of order sqrt(x) and the result of order
1/sqrt(x), and the phase needs every digit of x).
"""
from mpmath import (mp, mpf, mpc, besselj, bessely, struveh, hyp1f2, quad, pi, sqrt, log,
                    euler, ln2, expj)

from accuracy import Function, Method, Range, binary_numbers, both_signs, mirrored


def _j0_int(x):
    x = mpf(x)
    if x == 0:
        return x
    if abs(x) > X_QUAD:
        return _j0_tail(x)
    with mp.workdps(mp.dps + 20):
        return +_j0_closed(x)


def _j0_closed(x):
    return x * hyp1f2(mpf(1) / 2, 1, mpf(3) / 2, -x * x / 4)


def _y0_int(x):
    x = mpf(x)
    if x == 0:
        return x
    if x > X_QUAD:
        return _y0_tail(x)
    return _y0_series(x)


def _y0_closed(x):
    y0, y1 = bessely(0, x), bessely(1, x)
    return x * y0 + pi * x / 2 * (y1 * struveh(0, x) - y0 * struveh(1, x))


def ab_series(u):
    """A(u) = sum (-u/4)^k / (k!^2 (2k+1)), so that int_0^x J0 = x A(x^2),
    and B(u) = sum (-u/4)^k (1/(2k+1) + H_k) / (k!^2 (2k+1)), H_k the
    harmonic numbers: from Y0 = (2/pi) (ln(t/2) + gamma) J0 + (2/pi)
    sum (-1)^(k+1) H_k (t^2/4)^k / k!^2 integrated term by term (the
    logarithm's part by parts). Summed until the terms, past their largest,
    are 10 digits below the working precision."""
    tolerance = mpf(10) ** -(mp.dps + 10)
    with binary_numbers(mp.prec) as (to, back, number):
        u, tolerance = to(u), to(tolerance)
        a, b, term, harmonic_k, k = number(0), number(0), number(1), number(0), 0
        while True:
            t = term / (2 * k + 1)
            a += t
            b += t * (1 / number(2 * k + 1) + harmonic_k)
            if k * k > u and abs(t) < tolerance:
                return back(a), back(b)
            k += 1
            harmonic_k += number(1) / k
            term = term * (-u / 4) / (k * k)


def _y0_series(x):
    # the terms grow to about e^x / x before they fall
    with mp.workdps(mp.dps + 10 + int(x / 2.3)):
        a, b = ab_series(x * x)
        return +(2 / pi * x * ((log(x) + euler - ln2) * a - b))


def _hankel_tail(x):
    # F(x) = int_x^inf H0(t) dt for x > 0, with H0 = J0 + i Y0. From the
    # Hankel expansion H0(t) ~ sqrt(2/(pi t)) e^(i(t - pi/4)) sum_k i^k a_k t^-k,
    # a_k = prod_(j=1..k) (-(2j-1)^2) / (k! 8^k), put
    # F = sqrt(2/(pi x)) e^(i(x - pi/4)) sum_k b_k x^-k; F' = -H0 gives
    # i b_k - (k - 1/2) b_(k-1) = -i^k a_k, so b_0 = i and
    # b_k = i^(k+1) a_k - i (k - 1/2) b_(k-1). The series is asymptotic:
    # |b_k| grows about like k!, so its terms fall to about sqrt(2 pi x) e^-x
    # (at k near x) before they turn to grow; it is summed until a term is
    # below 1e-45, which it reaches first for x > X_QUAD.
    a = mpf(1)
    b = mpc(0, 1)
    total = b
    ik = mpc(1, 0)  # i^k
    k = 0
    tiny = mpf(10) ** -45
    previous = abs(b)
    while True:
        k += 1
        a = a * (-(2 * k - 1) ** 2) / (8 * k)
        ik = ik * 1j
        b = ik * 1j * a - 1j * (k - mpf(1) / 2) * b
        term = b / x ** k
        size = abs(term)
        if size < tiny:
            break
        if size > previous:
            raise ValueError(f"the tail series diverges before converging at x = {x}")
        previous = size
        total += term
    with mp.workprec(mp.prec + max(0, int(mp.log(x, 2)))):
        phase = x - pi / 4  # every bit of x kept
    return sqrt(2 / (pi * x)) * expj(phase) * total


X_QUAD = 120


def _j0_tail(x):
    with mp.workdps(mp.dps + 35):
        v = 1 - _hankel_tail(abs(x)).real
        return +(v if x > 0 else -v)


def _y0_tail(x):
    with mp.workdps(mp.dps + 35):
        return +(-_hankel_tail(x).imag)


def _digits(x):
    """The decimal digits of |x|'s integer part, which the phase costs."""
    return int(mp.log10(abs(x))) + 1


def _quadrature(bessel, x):
    # With t = x*u, x times the integral of f(x*u) over 0 <= u <= 1 (so that
    # tiny x keeps its accuracy), split at multiples of pi in t, near the
    # zeros of the integrand. The logarithmic singularity of Y0 at 0 is at
    # an end, where the tanh-sinh rule copes with it.
    v = abs(x)
    cuts = [mpf(0)] + [k * pi / v for k in range(1, int(v / pi) + 1)] + [mpf(1)]
    return x * quad(lambda u: bessel(0, x * u), cuts)


def _j0_second(x):
    x = mpf(x)
    if x == 0:
        return x
    if abs(x) <= X_QUAD:
        with mp.workdps(mp.dps + 15):
            return +_quadrature(besselj, x)
    with mp.workdps(mp.dps + 20 + _digits(x)):
        return +_j0_closed(x)


def _y0_second(x):
    x = mpf(x)
    if x == 0:
        return x
    if x <= X_QUAD:
        with mp.workdps(mp.dps + 15):
            return +_quadrature(bessely, x)
    with mp.workdps(mp.dps + 40 + _digits(x)):
        return +_y0_closed(x)


def _amplitude(x):
    # The amplitude of the oscillation for large x, sqrt(2/(pi x)): the
    # asymptotic form is 1 - sqrt(2/(pi x)) (P cos(th)/x - Q sin(th)) for
    # J0, -sqrt(2/(pi x)) (Q cos(th) + P sin(th)/x) for Y0, with Q near 1
    # and P/x small.
    return sqrt(2 / (pi * x))


def _y0_chebyshev_envelope(x):
    # bessel_y0_int crosses zero on (0, 16] too (first at x = 2.55): its
    # errors are measured against the amplitude sqrt(2/(pi x)) and, for
    # x < 2, against the smaller of that and (2/pi) x (1 + ln 2 - gamma - ln x),
    # the size of the leading terms, so that near 0 errors stay relative.
    # Neither is below |bessel_y0_int| on the range (checked on a fine grid;
    # the second is |f| to first order as x -> 0).
    r = _amplitude(x)
    if x >= 2:
        return r
    return min(r, 2 / pi * x * (1 + ln2 - euler - log(x)))


DBL_MIN = 2.2250738585072014e-308
# The lower end of the log-uniform spread of j0's leading term (the sampler
# needs lo*hi not to underflow); subnormals are reached from there too.
TINY_J0 = 1e-315
TWO45, TWO53 = 2.0 ** 45, 2.0 ** 53

# The asymptotic branch (|x| > 16) is split at these points after its lower
# end: the phase is
# x - pi/4 rounded near x, so the oscillating part carries an error of
# about x * 1e-16 of its amplitude, which grows across the branch. From 2^45
# on x - 201/256 is rounded too, and above 2^53 it rounds back to x: the
# phase is then off by about pi/4 and the oscillating part has no correct
# digit, up to the upper limits.
CUTS = [1e3, 1e6, 1e9, 1e12, TWO53]


def _label(x):
    return {1e3: "1e3", 1e6: "1e6", 1e9: "1e9", 1e12: "1e12", TWO53: "2^53"}.get(x, f"{x:g}")


def _asymptotic(cuts, xhigh, measure, envelope=None):
    # cuts: the lower end and CUTS; measure(x): the argument the branches
    # are decided on (|x| for j0).
    ranges = []
    for lo, hi in zip(cuts, cuts[1:]):
        near = lo == cuts[0]
        ranges.append(Range(f"asymptotic {_label(lo)}..{_label(hi)}", lo, hi,
                            (lambda x, lo=lo, hi=hi: lo < measure(x) <= hi), envelope=envelope,
                            uniform=120 if near else 25, log_uniform=50 if near else 25))
    ranges.append(Range("asymptotic beyond 2^53", TWO53, xhigh,
                        lambda x: TWO53 < measure(x) <= xhigh, envelope=envelope,
                        uniform=30, log_uniform=0))
    return ranges


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    J0, Y0 = Method("bessel_j0_int"), Method("bessel_y0_int")
    J0_XLOW, J0_XHIGH = J0.bound("leading terms"), J0.bound("asymptotic form")
    J0_CUTS = [J0.bound("Chebyshev series")] + CUTS

    bessel_j0_int = Function(
        name="bessel_j0_int",
        true=_j0_int,
        second=_j0_second,
        # No envelope: the function is positive for x > 0, near x itself by 0
        # and near 1 for large x, so errors stay relative.
        ranges=mirrored([
            Range("leading term", TINY_J0, J0_XLOW, lambda x: abs(x) < J0_XLOW,
                  uniform=20, log_uniform=60),
            Range("chebyshev", J0_XLOW, J0_CUTS[0], J0.contains("Chebyshev series"),
                  uniform=160, log_uniform=50),
        ] + _asymptotic(J0_CUTS, J0_XHIGH, abs)),
        thresholds=both_signs([0.0, DBL_MIN, J0_XLOW] + J0_CUTS + [TWO45, J0_XHIGH]),
        symmetry="odd",
    )

    Y0_XLOW, Y0_CHEB = Y0.bound("leading terms"), Y0.bound("Chebyshev series")
    Y0_XHIGH = Y0.bound("asymptotic form")

    bessel_y0_int = Function(
        name="bessel_y0_int",
        true=_y0_int,
        second=_y0_second,
        ranges=[
            Range("zero", 0.0, 0.0, lambda x: x == 0, uniform=1, log_uniform=0),
            # The leading terms for subnormal x: x * (2/pi) is formed first and
            # keeps only the bits of a subnormal, so that the result, some 450 to
            # 480 times x, has an error of up to a few hundred times the smallest
            # subnormal. A range of its own, so that it does not hide the figure
            # of normal arguments.
            Range("leading terms (subnormal x)", 5e-324, DBL_MIN, lambda x: 0 < x < DBL_MIN,
                  uniform=20, log_uniform=0),
            Range("leading terms", DBL_MIN, Y0_XLOW, lambda x: DBL_MIN <= x < Y0_XLOW,
                  uniform=20, log_uniform=100),
            # The function crosses zero here and oscillates about 0 beyond: errors
            # are measured against an envelope.
            Range("chebyshev", Y0_XLOW, Y0_CHEB, Y0.contains("Chebyshev series"),
                  envelope=_y0_chebyshev_envelope, uniform=250, log_uniform=60),
        ] + _asymptotic([Y0_CHEB] + CUTS, Y0_XHIGH, lambda x: x, envelope=_amplitude),
        # The sampler's log-uniform spread cannot reach subnormals (lo*hi
        # underflows): powers of 2 spread them over that range instead.
        thresholds=[0.0, DBL_MIN, Y0_XLOW, Y0_CHEB] + CUTS + [TWO45, Y0_XHIGH]
        + [2.0 ** -k for k in range(1026, 1074, 4)],
    )

    return [bessel_j0_int, bessel_y0_int]
