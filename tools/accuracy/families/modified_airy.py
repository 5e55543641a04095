"""Modified Airy functions Gi(x) = (1/pi) int_0^inf sin(u^3/3 + x*u) du and
Hi(x) = (1/pi) int_0^inf exp(-u^3/3 + x*u) du, with Gi + Hi = Bi."""
from mpmath import mp, mpf, airyai, airybi, besselj, exp, expj, gamma, inf, log10, pi, quad, sqrt

from accuracy import Function, Method, Range, binary_numbers


def _maclaurin(x, sign):
    # y = sum a_k x^k solves y'' - x*y = sign/pi (sign -1 for Gi, +1 for Hi)
    # with a_2 = sign/(2 pi) and a_(k+3) = a_k/((k+3)(k+2)); a_0 and a_1 are
    # Bi(0) and Bi'(0) times 1/3 (Gi) or 2/3 (Hi). The terms reach about
    # exp(z), z = (2/3)|x|^(3/2), where the sum cancels to a value of order
    # 1 or 1/x: for Gi on both sides of 0 and for Hi at x < 0. The working
    # precision carries that many digits more.
    weight = 1 if sign < 0 else 2
    cancels = sign < 0 or x < 0
    extra = int(float(2 * abs(x) * sqrt(abs(x)) / 3 / mp.log(10))) + 15 if cancels else 15
    with mp.workdps(mp.dps + extra):
        x = mpf(x)
        first = [weight / (3 ** (mpf(7) / 6) * gamma(mpf(2) / 3)),
                 weight / (3 ** (mpf(5) / 6) * gamma(mpf(1) / 3)) * x,
                 sign / (2 * pi) * x * x]
        with binary_numbers(mp.prec) as (to, back, _):
            terms = [to(t) for t in first]
            cube = to(x ** 3)
            total = to(sum(first))
            largest = to(max(abs(t) for t in first))
            tiny = to(mpf(10) ** -(mp.dps + 2))
            size = abs(cube)
            k = 0
            while True:
                t = terms[k] * cube / ((k + 3) * (k + 2))
                terms.append(t)
                total += t
                if abs(t) > largest:
                    largest = abs(t)
                k += 1
                # Three consecutive terms small: the term three steps on is
                # smaller still, as the factor x^3/((k+3)(k+2)) is below 1
                # here (tested first: it is the cheaper test).
                if k > 3 and size < (k + 3) * (k + 2):
                    small = tiny * largest
                    if all(abs(s) < small for s in terms[-3:]):
                        return back(total)


def _inverse_cube_series(x):
    # (1/(pi x)) sum_k (3k)!/(k! (3x^3)^k): Gi(x) for x -> +inf and -Hi(x)
    # for x -> -inf. Asymptotic: its terms fall to their smallest near
    # k = |x|^(3/2)/3 (1e-73 of the first at |x| = 40) and grow after, so it
    # is used for |x| >= 40 only, summed until a term is below 1e-50.
    with mp.workdps(mp.dps + 10):
        x = mpf(x)
        y = 3 * x ** 3
        term = total = mpf(1)
        k = 0
        tiny = mpf(10) ** -50
        while abs(term) > tiny:
            nxt = term * (3 * k + 1) * (3 * k + 2) * (3 * k + 3) / ((k + 1) * y)
            if abs(nxt) > abs(term):
                raise ValueError(f"the series in 1/x^3 diverges before converging at x = {x}")
            term, k = nxt, k + 1
            total += term
        return total / (pi * x)


ASYMPTOTIC = 40  # |x| from which the series in 1/x^3 is summed


def _phase_digits(x):
    # The phase z of the oscillation for x < 0 takes log10(z) digits before
    # the point; the working precision carries them as well.
    return int(float(log10(1 + abs(mpf(x)) ** 1.5))) + 10


def gi_true(x):
    if -ASYMPTOTIC <= x <= ASYMPTOTIC:
        return +_maclaurin(x, -1)
    if x > 0:
        return +_inverse_cube_series(x)
    with mp.workdps(mp.dps + _phase_digits(x)):
        if x < -2.0 ** 64:
            # mpmath's airybi takes seconds here; Bi's series in 1/z (the
            # Airy integrals' truth, checked there against airybi) does not
            from families.airy_integrals import _negative_axis
            return +(_negative_axis(airybi, mpf(x))[0] + _inverse_cube_series(x))
        return +(airybi(x) + _inverse_cube_series(x))


def hi_true(x):
    if x < -ASYMPTOTIC:
        return +(-_inverse_cube_series(x))
    return +_maclaurin(x, 1)


def _hi_quadrature(x):
    # The defining integral. For x >= 0 the integrand peaks at u = sqrt(x),
    # where it is exp((2/3) x^(3/2)); the interval is split around it. For
    # x < 0, u = c*v with c = 1/max(|x|, 1) puts the decay of exp(x*u) on
    # the scale of v = 1 for any x.
    x = mpf(x)
    with mp.workdps(mp.dps + 15):
        if x >= 0:
            peak = sqrt(x)
            cuts = [mpf(0)] + [peak + d for d in (-4, -2, -1, 0, 1, 2, 4, 8) if peak + d > 0]
            return +(quad(lambda u: exp(-u ** 3 / 3 + x * u), sorted(set(cuts)) + [inf]) / pi)
        c = 1 / max(-x, mpf(1))
        integral = quad(lambda v: exp(-(c * v) ** 3 / 3 + x * c * v), [0, 1, 4, 16, 64, inf])
        return +(integral * c / pi)


def _gi_second(x):
    # x >= 0: the defining integral is Im of (1/pi) int_0^inf exp(i(u^3/3 +
    # x u)) du, taken along the ray u = s*exp(i pi/6), on which the integrand
    # is exp(-s^3/3 + x*s*exp(2i pi/3)) and decays; s = c*v with
    # c = 1/max(x, 1) as for Hi. x < 0: Gi = Bi - Hi, with Bi from Bessel
    # functions of order 1/3 of z and Hi from its defining integral.
    x = mpf(x)
    if x >= 0:
        with mp.workdps(mp.dps + 15):
            c = 1 / max(x, mpf(1))
            w = expj(2 * pi / 3)
            integral = quad(lambda v: exp(-(c * v) ** 3 / 3 + x * c * v * w),
                            [0, 1, 4, 16, 64, inf])
            return +((expj(pi / 6) * integral * c).imag / pi)
    with mp.workdps(mp.dps + _phase_digits(x)):
        y = -x
        z = 2 * y * sqrt(y) / 3
        third = mpf(1) / 3
        bi = sqrt(y / 3) * (besselj(-third, z) - besselj(third, z))
        return +(bi - _hi_quadrature(x))


def _amplitude(x):
    # For x < -8 Gi oscillates about -Hi (of order 1/(pi |x|)) with the
    # amplitude of Bi, 1/(sqrt(pi) (-x)^(1/4)): errors there are measured
    # against it.
    return 1 / (sqrt(pi) * (-x) ** (mpf(1) / 4))


def _modulus(x):
    # On -8 <= x < 0 Gi crosses zero five times (first at x = -0.74); its
    # errors are measured against the modulus sqrt(Ai^2 + Bi^2) of the Airy
    # functions, the size of its oscillation: 0.71 at x = 0, falling to the
    # amplitude above (0.336) at x = -8.
    return sqrt(airyai(x) ** 2 + airybi(x) ** 2)


# The lower end of the log-uniform spread next to 0 (the sampler needs
# lo*hi not to underflow); the smallest normal double and the subnormals next
# to 0 are thresholds.
TINY = 1e-307
DBL_MIN = 2.2250738585072014e-308


def functions():
    """The family's functions, their ranges read from the library's description
    (accuracy.Method): built when a tool asks for them, not on import."""
    GI, HI = Method("airy_gi"), Method("airy_hi")
    GI_XHIGH1, GI_XHIGH2 = GI.bound("series in 1/x^3"), 1.4274e307
    GI_XHIGH3, GI_XNEG = GI.bound("oscillation, leading terms"), GI.bound("oscillation")
    GI_XLOW1, GI_XCHEB = GI.bound("value at 0"), GI.bound("Chebyshev series, x > 0")
    GI_XLIM = -(GI_XHIGH1 * GI_XHIGH1)  # the lower rejection limit, itself accepted

    # The phase z is rounded to a double, so the error of the oscillating part
    # grows like z times the amplitude across both branches below -8, to about
    # 2*u*z of it (u = 2^-53): a few ulp near -8, the whole amplitude at the
    # rejection limit. They are split at these points so that each range gives
    # its own figure; below -1e8, the far negative range, fewer than four digits
    # of the oscillation remain.
    GI_CUTS = [-1e8, -1e4, -100.0]

    airy_gi = Function(
        name="airy_gi",
        true=gi_true,
        second=_gi_second,
        # Every range below -8 is measured against the amplitude (Gi oscillates
        # there), -8 <= x <= -xlow1 against the modulus of the Airy functions.
        ranges=[
            Range("leading terms x < -1e8", GI_XLIM, -1e8, lambda x: GI_XLIM <= x < -1e8,
                  envelope=_amplitude, uniform=40, log_uniform=40),
            Range("leading terms -1e8..-2097152", -1e8, GI_XHIGH3,
                  lambda x: -1e8 <= x <= GI_XHIGH3, envelope=_amplitude, uniform=30, log_uniform=40),
            Range("amplitude series -2097152..-1e4", GI_XHIGH3, -1e4,
                  lambda x: GI_XHIGH3 < x < -1e4, envelope=_amplitude, uniform=30, log_uniform=50),
            Range("amplitude series -1e4..-100", -1e4, -100.0, lambda x: -1e4 <= x < -100.0,
                  envelope=_amplitude, uniform=40, log_uniform=50),
            Range("amplitude series -100..-8", -100.0, GI_XNEG, lambda x: -100.0 <= x < GI_XNEG,
                  envelope=_amplitude, uniform=120, log_uniform=30),
            Range("chebyshev x < 0", GI_XNEG, -GI_XLOW1, lambda x: GI_XNEG <= x <= -GI_XLOW1,
                  envelope=_modulus, uniform=120, log_uniform=30),
            Range("value at zero x < 0", -GI_XLOW1, -TINY, lambda x: -GI_XLOW1 < x < 0,
                  uniform=10, log_uniform=20),
            Range("value at zero x >= 0", TINY, GI_XLOW1, lambda x: 0 <= x < GI_XLOW1,
                  uniform=10, log_uniform=20),
            Range("chebyshev x > 0", GI_XLOW1, GI_XCHEB, lambda x: GI_XLOW1 <= x <= GI_XCHEB,
                  uniform=120, log_uniform=30),
            Range("1/x series", GI_XCHEB, GI_XHIGH1, lambda x: GI_XCHEB < x <= GI_XHIGH1,
                  uniform=50, log_uniform=60),
            Range("leading term", GI_XHIGH1, GI_XHIGH2, lambda x: GI_XHIGH1 < x <= GI_XHIGH2,
                  uniform=10, log_uniform=60),
        ],
        thresholds=[GI_XLIM, GI_CUTS[0], GI_XHIGH3] + GI_CUTS[1:]
        + [GI_XNEG, -GI_XLOW1, -DBL_MIN, 0.0, DBL_MIN, GI_XLOW1, GI_XCHEB, GI_XHIGH1, GI_XHIGH2],
    )

    HI_XNEG1, HI_XNEG2, HI_XNEG = -1.4274e307, HI.bound("leading term"), HI.bound("series in 1/x^3")
    HI_XLOW1, HI_XCHEB = HI.bound("value at 0"), HI.bound("Chebyshev series, x > 0")
    HI_XHIGH1 = HI.bound("exponential form")

    airy_hi = Function(
        name="airy_hi",
        true=hi_true,
        second=_hi_quadrature,
        # Hi is positive everywhere: errors are relative in every range.
        ranges=[
            Range("leading term", HI_XNEG1, HI_XNEG2, lambda x: HI_XNEG1 <= x < HI_XNEG2,
                  uniform=10, log_uniform=60),
            Range("1/x series", HI_XNEG2, HI_XNEG, lambda x: HI_XNEG2 <= x < HI_XNEG,
                  uniform=50, log_uniform=60),
            Range("chebyshev x < 0", HI_XNEG, -HI_XLOW1, lambda x: HI_XNEG <= x <= -HI_XLOW1,
                  uniform=120, log_uniform=30),
            Range("value at zero x < 0", -HI_XLOW1, -TINY, lambda x: -HI_XLOW1 < x < 0,
                  uniform=10, log_uniform=20),
            Range("exponential", HI_XCHEB, HI_XHIGH1, lambda x: HI_XCHEB < x <= HI_XHIGH1, uniform=200),
            Range("chebyshev x > 0", HI_XLOW1, HI_XCHEB, lambda x: HI_XLOW1 <= x <= HI_XCHEB,
                  uniform=120, log_uniform=30),
            # -0.0 fails x < 0 and comes here, as in the library.
            Range("value at zero x >= 0", TINY, HI_XLOW1, lambda x: 0 <= x < HI_XLOW1,
                  uniform=10, log_uniform=20),
        ],
        thresholds=[HI_XNEG1, HI_XNEG2, HI_XNEG, -HI_XLOW1, -DBL_MIN, 0.0, DBL_MIN, HI_XLOW1, HI_XCHEB,
                    HI_XHIGH1],
    )

    return [airy_gi, airy_hi]
