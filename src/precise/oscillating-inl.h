// The forms the precise tier's oscillating functions share (the Struve
// functions H0 and H1, the integrals of J0 and Y0): polynomials on
// half-unit intervals, each lane's row gathered, up to where the
// modulus-phase form takes over, and that form, M = sqrt(2/(pi v))
// (1 + s m(s)) and the sine or cosine of theta = v - (2k+1) pi/4 +
// psi(s)/v, s = 1/v^2, with v - pi/4 reduced exactly (trig-inl.h).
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
    DD<T> sine;     // sin(theta + j pi/2)
};

// v - pi/4 (v >= pi/2, finite) as q pi/2 + r, |r| <= pi/4 (1 + 2^-40),
// about the nearest odd multiple of pi/4: one reduction, the table's from
// 2^50 on (only where some lane needs it).
template <class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_minus_quarter_pi(T v) {
    using namespace precise_data;
    const auto far = v >= kReductionTableStart;
    Quadrant<T> a = reduce_near_half(where(far, T(kHalfPi1), v));
    if (any(far)) {
        const Quadrant<T> f = reduce_far_half(v);
        a = {where(far, f.q, a.q), dd_where(far, f.r, a.r)};
    }
    return a;
}

// M and sin(theta + j pi/2) at v (finite, v >= 16) for theta = v - (2k+1)
// pi/4 + psi(s)/v, where quarter_turns = 3k + j mod 4 gives the k pi/2
// back in the quadrant (j = 1 for the cosine); m and psi of MN and PsiN
// coefficients in s, by Estrin's rule. The phase's chain is the latency of
// the whole: psi (w = 1/v beside s), psi w added to the remainder, one
// normalisation (needed only where psi/v takes r past pi/4), the sine.
template <int MN, int PsiN, class T>
MORVAX7_PRECISE_INLINE ModulusPhase<T> modulus_phase(T v, T s, const double* m_coefficients,
                                                     const double* psi_coefficients, double quarter_turns,
                                                     DD<T> sqrt_two_over_pi) {
    const T w = 1.0 / v;
    const T m = estrin<MN>(m_coefficients, s);
    const T psi = estrin<PsiN>(psi_coefficients, s);
    Quadrant<T> theta = reduce_minus_quarter_pi(v);
    theta.q = theta.q + quarter_turns;
    theta.r = dd_add(theta.r, psi * w);
    const DD<T> amplitude = dd_mul(dd_div(sqrt_two_over_pi, sqrt_dd(v)), fast_two_sum(T(1.0), s * m));
    return {amplitude, sine(normalise(theta))};
}

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_OSCILLATING_PASS
