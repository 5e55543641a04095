// The forms the precise tier's oscillating functions share (the Struve
// functions H0 and H1, the integrals of J0 and Y0): polynomials on
// half-unit intervals, each lane's row gathered, up to where the
// modulus-phase form takes over, and that form, M = sqrt(2/(pi v))
// (1 + s m(s)) and the sine and cosine of theta = v - (2k+1) pi/4 +
// psi(s)/v, s = 1/v^2, with v reduced exactly (trig-inl.h).
//
// Included by a precise family source after trig-inl.h; re-included once
// per SIMD target, hence the per-target guard.
#if MORVAX7_HAVE_HWY
#if defined(MORVAX7_PRECISE_OSCILLATING_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MORVAX7_PRECISE_OSCILLATING_INL_H_
#undef MORVAX7_PRECISE_OSCILLATING_INL_H_
#else
#define MORVAX7_PRECISE_OSCILLATING_INL_H_
#endif
#define MORVAX7_PRECISE_OSCILLATING_PASS
#endif
#elif !defined(MORVAX7_PRECISE_OSCILLATING_INL_H_)
#define MORVAX7_PRECISE_OSCILLATING_INL_H_
#define MORVAX7_PRECISE_OSCILLATING_PASS
#endif

#ifdef MORVAX7_PRECISE_OSCILLATING_PASS
#undef MORVAX7_PRECISE_OSCILLATING_PASS

#include "precise/core-inl.h"
#include "precise/trig-inl.h"

MORVAX7_TARGET_BEGIN

// The polynomial of degree N of the interval (first + i/2, first + (i+1)/2]
// holding v (rows of N + 3 doubles, fitlib.half_unit_pieces; a lane of
// another class, even NaN, gets a row of the table all the same), in
// t = v - centre with the centre in three doubles, v - its first exact
// (Sterbenz).
template <int N, int Pairs = 2, class T>
MORVAX7_PRECISE_INLINE DD<T> half_unit_piece(const double* rows, const double* centres, int count, double first,
                                             T v) {
    const T u = v * 2.0;
    const T f = truncate(u);
    const T i0 = where(u > f, f, f - 1.0) - 2.0 * first;
    const T i = where(i0 > count - 1.0, T(count - 1.0), where(i0 >= 0.0, i0, T(0.0)));
    const T ci = i * 3.0;
    const DD<T> t1 = two_sum(v - table_entry(centres, ci), -table_entry(centres + 1, ci));
    const DD<T> t = fast_two_sum(t1.hi, t1.lo - table_entry(centres + 2, ci));
    return poly_dd<N + 1, Pairs>(TableRow<T>{rows, i * (N + 1.0 + Pairs)}, t);
}

template <class T>
struct ModulusPhase {
    DD<T> modulus;  // M
    SinCosDD<T> theta;  // sin and cos of theta
};

// M and theta at v (finite, positive) for theta = v - (2k+1) pi/4 +
// psi(s)/v, where quarter_turns = 3k mod 4 takes the k pi/2 back in the
// quadrant; m and psi of MN and PsiN coefficients in s.
template <int MN, int PsiN, class T>
MORVAX7_PRECISE_INLINE ModulusPhase<T> modulus_phase(T v, T s, const double* m_coefficients,
                                                     const double* psi_coefficients, double quarter_turns,
                                                     DD<T> sqrt_two_over_pi) {
    using namespace precise_data;
    const T m = horner<MN>(m_coefficients, s);
    const T psi = horner<PsiN>(psi_coefficients, s);
    Quadrant<T> theta = reduce_phase(v);
    theta.q = theta.q + quarter_turns;
    theta.r = dd_add(theta.r, dd_constant<T>(-0.5 * kHalfPi1, -0.5 * kHalfPi2));
    theta.r = dd_add(theta.r, psi / v);
    const DD<T> amplitude = dd_mul(dd_div(sqrt_two_over_pi, sqrt_dd(v)), fast_two_sum(T(1.0), s * m));
    return {amplitude, sin_cos(normalise(theta))};
}

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_OSCILLATING_PASS
