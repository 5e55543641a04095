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
// turns_far and turns_near are the same reductions for another constant c
// (a table of the bits of c, c in three doubles): x c = n + fraction, for a
// phase that is a multiple of pi/2 by another factor (the modified Airy
// functions' (2/3) y^(3/2) = (pi/2) y^(3/2) 4/(3 pi)).
// reduce_near_half and reduce_far_half reduce x - pi/4 the same ways, about
// the nearest odd multiple of pi/4, for a phase with that offset in one
// reduction.
// sin r = r S(r^2), cos r = C(r^2), relative errors about 2^-64 (the fits'
// 2^-68.3 and 2^-65.6 and the roundings; tests/precise_trig_test.cpp holds
// them to the true values of tests/data/precise/trig.csv); sine gives the
// one a caller needs, one polynomial per lane. Templates over double and
// Lanes like the core; every lane's table row by a gather.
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
    if (!any(absolute(k) > 0.5)) {
        // what follows would give r itself, bit for bit (r is normalised)
        return {mod4(a.q), a.r};
    }
    DD<T> r = dd_add(a.r, dd_neg(two_prod(k, T(kHalfPi1))));
    r = dd_add(r, -(k * kHalfPi2));
    return {mod4(a.q + k), r};
}

// The period of a reduction: p in three doubles, 1/p rounded, and the table
// of (2^(E-52)/p) mod 4 (tools/precise/gen_trig.py's reduction_rows). A
// family may reduce modulo another period p (a multiple of pi/2 in its own
// units) with its own such struct.
struct HalfPiPeriod {
    static constexpr double k1 = precise_data::kHalfPi1;
    static constexpr double k2 = precise_data::kHalfPi2;
    static constexpr double k3 = precise_data::kHalfPi3;
    static constexpr double kInverse = precise_data::kTwoOverPi;
    static constexpr const double* kRows = precise_data::kTwoOverPiRows;
};

// x - m p for |x| < 2^50 and m the nearest multiple of p or of p/2 (2m an
// integer below 2^52): x - fl(m p1) is exact (Sterbenz; for a half m, |x|
// >= p), the error terms of m p1 and m p2 exact, m p3 and the rest of p
// below 2^-105.
template <class P, class T>
MORVAX7_PRECISE_INLINE DD<T> remainder_near(T x, T m) {
    const DD<T> a = two_prod(m, T(P::k1));
    DD<T> r = two_sum(x - a.hi, -a.lo);
    r = dd_add(r, dd_neg(two_prod(m, T(P::k2))));
    return dd_add(r, -(m * P::k3));
}

// x - n p for |x| < 2^50.
template <class P = HalfPiPeriod, class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_near(T x) {
    const T n = round_int(x * P::kInverse);
    return {n, remainder_near<P>(x, n)};
}

// x - p/2 as n p + r for p <= x < 2^50, r = x - (n + 1/2) p: one
// reduction for a phase whose offset is an odd multiple of p/2 (v - pi/4).
template <class P = HalfPiPeriod, class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_near_half(T x) {
    const T n = round_int(x * P::kInverse - 0.5);
    return {n, remainder_near<P>(x, n + 0.5)};
}

// reduce_near for x/p in (1/2, 3/2), where n is 1: the same bits, with
// neither n nor the terms that are exact zeros for it formed (their chain is
// what a scalar call waits for).
template <class P = HalfPiPeriod, class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_near_once(T x) {
    return {T(1.0), dd_add(two_sum(x - P::k1, T(-P::k2)), T(-P::k3))};
}

// x c mod 4 = n + fraction for a constant c and x >= 2^50 (finite; other
// lanes give a bounded row and a value that is not used): rows[3 (E - 50)
// ..] holds (2^(E-52) c) mod 4 in three doubles for E = 50 .. last_row +
// 50, x = m 2^(E-52); m times the row's three doubles, m p0 exact and its
// multiple of 4 removed exactly, the products summed to 2^-104; n the
// nearest integer.
template <class T>
struct Turns {
    T n;
    DD<T> fraction;
};

template <class T>
MORVAX7_PRECISE_INLINE Turns<T> turns_far(T x, const double* rows, double last_row) {
    constexpr double two52 = 4503599627370496.0;
    const T e = exponent_field(x) - (1023.0 + 50.0);
    const T row = where(e > last_row, T(last_row), where(e < 0.0, T(0.0), e)) * 3.0;
    const T m = significand(x) * two52;
    const DD<T> p0 = two_prod(m, table_entry(rows, row));
    // p0.hi is a multiple of 4 from 2^54 on, a quarter of it below 2^52
    // rounds to an integer by the shift
    const T quarter = p0.hi * 0.25;
    const T f0 = p0.hi - where(quarter < two52, (quarter + two52) - two52, quarter) * 4.0;
    const DD<T> p1 = two_prod(m, table_entry(rows + 1, row));
    const T p2 = m * table_entry(rows + 2, row);
    DD<T> s = two_sum(f0, p0.lo);
    s = dd_add(s, p1.hi);
    s = dd_add(s, p1.lo + p2);
    const T n = round_int(s.hi);
    return {n, fast_two_sum(s.hi - n, s.lo)};
}

// x c = n + fraction for |x c| < 2^49, c = c[0] + c[1] + c[2]: x c[0] and
// x c[1] exact (two_prod), x c[2] and the rest of c below 2^-105 of x.
template <class T>
MORVAX7_PRECISE_INLINE Turns<T> turns_near(T x, const double* c) {
    const DD<T> p = two_prod(x, T(c[0]));
    const T n = round_int(p.hi);
    DD<T> f = two_sum(p.hi - n, p.lo);
    f = dd_add(f, two_prod(x, T(c[1])));
    return {n, dd_add(f, x * c[2])};
}

// x/p mod 4 for x >= 2^50: the quadrant and the fraction times p.
template <class P = HalfPiPeriod, class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_far(T x) {
    const Turns<T> t = turns_far(x, P::kRows, 1023.0 - 50.0);
    return {t.n, dd_mul(t.fraction, dd_constant<T>(P::k1, P::k2))};
}

// x/p - 1/2 mod 4 for x >= 2^50, as reduce_far: the fraction f less 1/2,
// and where f < 0 one turn back (f + 1/2, n - 1), each sum exact but for
// f.lo's rounding (2^-106).
template <class P = HalfPiPeriod, class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_far_half(T x) {
    const Turns<T> t = turns_far(x, P::kRows, 1023.0 - 50.0);
    const auto back = t.fraction.hi < 0.0;
    const DD<T> h = two_sum(t.fraction.hi, where(back, T(0.5), T(-0.5)));
    const DD<T> f = fast_two_sum(h.hi, h.lo + t.fraction.lo);
    return {where(back, t.n - 1.0, t.n), dd_mul(f, dd_constant<T>(P::k1, P::k2))};
}

// x (finite) as n p + r, |r| <= p/2 (1 + 2^-40), n not taken mod 4. The
// table's reduction runs only where some lane needs it.
template <class P = HalfPiPeriod, class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_modulo(T x) {
    using namespace precise_data;
    const T ax = absolute(x);
    const auto far = ax >= kReductionTableStart;
    Quadrant<T> a = reduce_near<P>(where(far, T(0.0), x));
    if (any(far)) {
        const Quadrant<T> f = reduce_far<P>(ax);
        const auto negative = x < 0.0;
        const T q = where(negative, -f.q, f.q);
        const DD<T> r = dd_where(negative, dd_neg(f.r), f.r);
        a = {where(far, q, a.q), dd_where(far, r, a.r)};
    }
    return a;
}

// A double phase x (finite) reduced and normalised.
template <class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_phase(T x) {
    return normalise(reduce_modulo(x));
}

// A double-double phase: its two parts reduced apart (the low part can
// pass 2^50 itself), the remainders added.
template <class T>
MORVAX7_PRECISE_INLINE Quadrant<T> reduce_phase(DD<T> x) {
    const Quadrant<T> a = reduce_phase(x.hi);
    const Quadrant<T> b = reduce_phase(x.lo);
    return normalise(Quadrant<T>{a.q + b.q, dd_add(a.r, b.r)});
}

// q mod 2 (0 or 1) for a quadrant q in 0 .. 3.
template <class T>
MORVAX7_PRECISE_INLINE T quadrant_parity(T q) {
    return q - round_int(q * 0.5 - 0.25) * 2.0;
}

template <class T>
struct SinCosDD {
    DD<T> sin;
    DD<T> cos;
};

// Below this |r| the sine is r itself and the cosine 1 (exact to the last
// bit; r^2 and the products of the polynomials would come near the
// underflow, where the two forms of a product's error term can differ).
constexpr double kTinyRemainder = 1e-140;

// r^2 as a double-double, the polynomials' variable (0 for a tiny r).
template <class T>
MORVAX7_PRECISE_INLINE DD<T> remainder_square(DD<T> r) {
    const T rh = where(absolute(r.hi) < kTinyRemainder, T(0.0), r.hi);
    const DD<T> uu = two_prod(rh, rh);
    return fast_two_sum(uu.hi, uu.lo + (rh + rh) * r.lo);
}

// sin and cos of the phase q pi/2 + r (normalised).
template <class T>
MORVAX7_PRECISE_INLINE SinCosDD<T> sin_cos(Quadrant<T> a) {
    using namespace precise_data;
    const auto tiny = absolute(a.r.hi) < kTinyRemainder;
    const DD<T> u = remainder_square(a.r);
    const DD<T> sp = poly_dd<kSinPolyDegree + 1, 3, DDSum::fast_first>(kSinPoly, u);
    const DD<T> s = dd_where(tiny, a.r, dd_mul(a.r, sp));
    const DD<T> c = poly_dd<kCosPolyDegree + 1, 3, DDSum::fast_first>(kCosPoly, u);
    // quadrants 1 and 3 swap them; 2 and 3 negate the sine, 1 and 2 the cosine
    const auto odd = quadrant_parity(a.q) > 0.5;
    DD<T> sn = dd_where(odd, c, s);
    DD<T> cs = dd_where(odd, dd_neg(s), c);
    sn = dd_where(a.q > 1.5, dd_neg(sn), sn);
    cs = dd_where(a.q > 1.5, dd_neg(cs), cs);
    return {sn, cs};
}

// The coefficients of the sine's polynomial in a lane where odd is false,
// of the cosine's where it is true, as poly_dd reads them: the sine's two
// past its degree are 0, which both rules of summing add exactly.
template <class T>
struct SineOrCosine {
    static_assert(precise_data::kCosPolyDegree == precise_data::kSinPolyDegree + 2, "two more cosine terms");
    decltype(T() < T()) odd;
    int k;
    MORVAX7_PRECISE_INLINE T operator[](int i) const {
        using namespace precise_data;
        const int j = k + i;
        return where(odd, T(kCosPoly[j]), T(j < kSinPolyDegree + 4 ? kSinPoly[j] : 0.0));
    }
    MORVAX7_PRECISE_INLINE SineOrCosine operator+(int i) const { return {odd, k + i}; }
};

// sin(q pi/2 + r) alone (normalised), for a function that needs one of the
// two: in each lane the one polynomial the quadrant asks for (the sine's in
// quadrants 0 and 2, the cosine's in 1 and 3), its tail by Estrin's rule
// for a shorter chain; the same fits as sin_cos, the same errors.
template <class T>
MORVAX7_PRECISE_INLINE DD<T> sine(Quadrant<T> a) {
    using namespace precise_data;
    const auto tiny = absolute(a.r.hi) < kTinyRemainder;
    const DD<T> u = remainder_square(a.r);
    const auto odd = quadrant_parity(a.q) > 0.5;
    const DD<T> p = poly_dd<kCosPolyDegree + 1, 3, DDSum::estrin>(SineOrCosine<T>{odd, 0}, u);
    const DD<T> f = dd_where(odd, p, dd_where(tiny, a.r, dd_mul(a.r, p)));
    return dd_where(a.q > 1.5, dd_neg(f), f);
}

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_TRIG_PASS
