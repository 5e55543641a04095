// Phases reduced modulo pi/2 and their double-double sine and cosine, for
// the precise tier's oscillating functions. A phase (a double, or a
// double-double formed from the exact argument) becomes q pi/2 + r with q
// in 0 .. 3 (the quadrant, as a double) and |r| <= pi/4 (1 + 2^-40) a
// double-double within about 2^-100 of the true remainder, for every finite
// double up to the largest (tools/precise/gen_trig.py generates the
// constants, src/precise/trig_coefficients.inc holds them):
//   |x| < 2^50   n = round(x 2/pi), x - n pi/2 with pi/2 in three doubles,
//                the products by the first two exact (two_prod);
//   beyond       x = m 2^(E-52), m an integer below 2^53, times the row of
//                E of the table of (2^(E-52) 2/pi) mod 4 (three doubles):
//                the products exact, their sum's fraction times pi/2.
// sin r = r S(r^2), cos r = C(r^2), relative errors about 2^-64 (the fits'
// 2^-68.3 and 2^-65.6 and the roundings; tests/precise_trig_test.cpp holds
// them to the true values of tests/data/precise/trig.csv). Templates over
// double and Lanes like the core; every lane's table row by a gather.
//
// Included by a precise family source after core-inl.h; re-included once
// per SIMD target, hence the per-target guard.
#if MORVAX7_HAVE_HWY
#if defined(MORVAX7_PRECISE_TRIG_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MORVAX7_PRECISE_TRIG_INL_H_
#undef MORVAX7_PRECISE_TRIG_INL_H_
#else
#define MORVAX7_PRECISE_TRIG_INL_H_
#endif
#define MORVAX7_PRECISE_TRIG_PASS
#endif
#elif !defined(MORVAX7_PRECISE_TRIG_INL_H_)
#define MORVAX7_PRECISE_TRIG_INL_H_
#define MORVAX7_PRECISE_TRIG_PASS
#endif

#ifdef MORVAX7_PRECISE_TRIG_PASS
#undef MORVAX7_PRECISE_TRIG_PASS

#include "precise/core-inl.h"

#ifndef MORVAX7_PRECISE_TRIG_DATA
#define MORVAX7_PRECISE_TRIG_DATA
namespace morvax7::precise_data {
#include "precise/trig_coefficients.inc"
}  // namespace morvax7::precise_data
#endif

MORVAX7_TARGET_BEGIN

// a where m holds, else b.
template <class M, class T>
MORVAX7_PRECISE_INLINE DD<T> dd_where(M m, DD<T> a, DD<T> b) {
    return {where(m, a.hi, b.hi), where(m, a.lo, b.lo)};
}

// A phase as q pi/2 + r.
template <class T>
struct Quadrant {
    T q;      // the quadrant, an integer-valued double (0 .. 3 once normalised)
    DD<T> r;  // the remainder
};

// n mod 4 in 0 .. 3, for an integer-valued |n| < 2^50.
template <class T>
MORVAX7_PRECISE_INLINE T mod4(T n) {
    return n - round_int(n * 0.25 - 0.375) * 4.0;
}

// r brought to |r| <= pi/4 (1 + 2^-40) by the nearest multiple k of pi/2
// (|r| < 2^40), q + k taken mod 4. Used after a reduction and after a
// caller adds a small offset (-pi/4, psi/x) to r.
template <class T>
MORVAX7_PRECISE_INLINE Quadrant<T> normalise(Quadrant<T> a) {
    using namespace precise_data;
    const T k = round_int(a.r.hi * kTwoOverPi);
    DD<T> r = dd_add(a.r, dd_neg(two_prod(k, T(kHalfPi1))));
    r = dd_add(r, -(k * kHalfPi2));
    return {mod4(a.q + k), r};
}

// x - n pi/2 for |x| < 2^50: x - fl(n p1) is exact (Sterbenz), the error
// terms of n p1 and n p2 exact, n p3 and the rest of pi/2 below 2^-105.
template <class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_near(T x) {
    using namespace precise_data;
    const T n = round_int(x * kTwoOverPi);
    const DD<T> a = two_prod(n, T(kHalfPi1));
    DD<T> r = two_sum(x - a.hi, -a.lo);
    r = dd_add(r, dd_neg(two_prod(n, T(kHalfPi2))));
    r = dd_add(r, -(n * kHalfPi3));
    return {n, r};
}

// x 2/pi mod 4 for x >= 2^50 (finite; other lanes give a bounded row and
// a value that is not used): m times the row's three doubles, m p0 exact
// and its multiple of 4 removed exactly, the products summed to 2^-104;
// the nearest integer n is the quadrant, the fraction times pi/2 the
// remainder.
template <class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_far(T x) {
    using namespace precise_data;
    constexpr double two52 = 4503599627370496.0;
    constexpr double last_row = 1023.0 - 50.0;
    const T e = exponent_field(x) - (1023.0 + 50.0);
    const T row = where(e > last_row, T(last_row), where(e < 0.0, T(0.0), e)) * 3.0;
    const T m = significand(x) * two52;
    const DD<T> p0 = two_prod(m, table_entry(kTwoOverPiRows, row));
    // p0.hi is a multiple of 4 from 2^54 on, a quarter of it below 2^52
    // rounds to an integer by the shift
    const T quarter = p0.hi * 0.25;
    const T f0 = p0.hi - where(quarter < two52, (quarter + two52) - two52, quarter) * 4.0;
    const DD<T> p1 = two_prod(m, table_entry(kTwoOverPiRows + 1, row));
    const T p2 = m * table_entry(kTwoOverPiRows + 2, row);
    DD<T> s = two_sum(f0, p0.lo);
    s = dd_add(s, p1.hi);
    s = dd_add(s, p1.lo + p2);
    const T n = round_int(s.hi);
    const DD<T> fraction = fast_two_sum(s.hi - n, s.lo);
    return {n, dd_mul(fraction, dd_constant<T>(kHalfPi1, kHalfPi2))};
}

// A double phase x (finite) reduced and normalised. The table's reduction
// runs only where some lane needs it.
template <class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_phase(T x) {
    using namespace precise_data;
    const T ax = absolute(x);
    const auto far = ax >= kReductionTableStart;
    Quadrant<T> a = reduce_near(where(far, T(0.0), x));
    if (any(far)) {
        const Quadrant<T> f = reduce_far(ax);
        const auto negative = x < 0.0;
        const T q = where(negative, -f.q, f.q);
        const DD<T> r = dd_where(negative, dd_neg(f.r), f.r);
        a = {where(far, q, a.q), dd_where(far, r, a.r)};
    }
    return normalise(a);
}

// A double-double phase: its two parts reduced apart (the low part can
// pass 2^50 itself), the remainders added.
template <class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_phase(DD<T> x) {
    const Quadrant<T> a = reduce_phase(x.hi);
    const Quadrant<T> b = reduce_phase(x.lo);
    return normalise(Quadrant<T>{a.q + b.q, dd_add(a.r, b.r)});
}

template <class T>
struct SinCosDD {
    DD<T> sin;
    DD<T> cos;
};

// sin and cos of the phase q pi/2 + r (normalised). Where |r| < 1e-140,
// r itself and 1 (exact to the last bit; r^2 and the products of the
// polynomials would come near the underflow, where the two forms of a
// product's error term can differ).
template <class T>
MORVAX7_PRECISE_INLINE SinCosDD<T> sin_cos(Quadrant<T> a) {
    using namespace precise_data;
    const auto tiny = absolute(a.r.hi) < 1e-140;
    const T rh = where(tiny, T(0.0), a.r.hi);
    const DD<T> uu = two_prod(rh, rh);
    const DD<T> u = fast_two_sum(uu.hi, uu.lo + (rh + rh) * a.r.lo);
    const DD<T> sp = poly_dd<kSinPolyDegree + 1, 3, DDSum::fast_first>(kSinPoly, u);
    const DD<T> s = dd_where(tiny, a.r, dd_mul(a.r, sp));
    const DD<T> c = poly_dd<kCosPolyDegree + 1, 3, DDSum::fast_first>(kCosPoly, u);
    // quadrants 1 and 3 swap them; 2 and 3 negate the sine, 1 and 2 the cosine
    const auto odd = a.q - round_int(a.q * 0.5 - 0.25) * 2.0 > 0.5;
    DD<T> sn = dd_where(odd, c, s);
    DD<T> cs = dd_where(odd, dd_neg(s), c);
    sn = dd_where(a.q > 1.5, dd_neg(sn), sn);
    cs = dd_where(a.q > 1.5, dd_neg(cs), cs);
    return {sn, cs};
}

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_TRIG_PASS
