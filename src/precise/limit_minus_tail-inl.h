// The method shared by the precise transport integrals J2 .. J9
// (transport.cpp) and the Stromgren integral (exp3_goodwin_stromgen.cpp):
// integrals whose integrand is t^n times a sum of exponentials,
//   F(x) = C * integral from 0 to x of t^n * sum over k >= 1 of w_k e^(-kt) dt,
// which rise as c0 x^p from 0 and tend to L = C * sum over k of w_k n!/k^(n+1).
// The integral from x to infinity of each exponential's term is
// e^(-kx) P(kx)/k^(n+1), P(u) = sum over i = 0..n of n!/(n-i)! u^(n-i).
//
// Method, by range of x (the array kernel's classes; the ends are data,
// written by tools/precise/limit_minus_tail.py with the fits):
//   x < zero_end             0: F(x) < 2^-1080.
//   x < 2^-64                c0 x^p, the next term below 2^-64 of it; x^p is
//                            formed at x 2^64 and scaled back with one
//                            rounding, subnormal results included.
//   x <= pieces_end          x^p g(x), x^p in double-double and g = F/x^p a
//                            polynomial of degree 14 in t = x - centre
//                            (exact) on [0, 1/2] (centre 0), (1/2, 1]
//                            (centre 3/4) and (k-1, k] (centre k - 1/2),
//                            with c0, c1, c2 double-doubles.
//   x <= limit_end           L - T(x), T = C * sum over k = 1 .. K of
//                            a_k e^(-kx) P(kx), a_k = w_k/k^(n+1): e^-x, P(x)
//                            and the products in double-double, the terms
//                            beyond the first (below 2^-9 of F) in double;
//                            K on each of the tail's ranges keeps the
//                            truncation below 2^-66 of F; where one term
//                            suffices, T is below 2^-19 of L and is formed
//                            in double.
//   x > limit_end, +inf      L (T below 2^-66 of it).
// The pieces reach far enough that T/F stays below about 5 above them: the
// subtraction magnifies the relative errors of T (e^-x: 2^-63) by T/F.
#if MORVAX7_HAVE_HWY
#if defined(MORVAX7_PRECISE_LIMIT_MINUS_TAIL_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MORVAX7_PRECISE_LIMIT_MINUS_TAIL_INL_H_
#undef MORVAX7_PRECISE_LIMIT_MINUS_TAIL_INL_H_
#else
#define MORVAX7_PRECISE_LIMIT_MINUS_TAIL_INL_H_
#endif
#define MORVAX7_PRECISE_LIMIT_MINUS_TAIL_PASS
#endif
#elif !defined(MORVAX7_PRECISE_LIMIT_MINUS_TAIL_INL_H_)
#define MORVAX7_PRECISE_LIMIT_MINUS_TAIL_INL_H_
#define MORVAX7_PRECISE_LIMIT_MINUS_TAIL_PASS
#endif

#ifdef MORVAX7_PRECISE_LIMIT_MINUS_TAIL_PASS
#undef MORVAX7_PRECISE_LIMIT_MINUS_TAIL_PASS

#include <cstddef>
#include <utility>

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/core-inl.h"

#ifndef MORVAX7_PRECISE_LIMIT_MINUS_TAIL_DATA
#define MORVAX7_PRECISE_LIMIT_MINUS_TAIL_DATA

namespace morvax7::precise_data {

// The coefficients of a piece: c0hi, c0lo, c1hi, c1lo, c2hi, c2lo, c3 .. c14.
constexpr int kTailPieceLength = 18;

// One function's data, generated beside its fits.
struct LimitMinusTail {
    int power;                  // p: F(x) = x^p g(x)
    int order;                  // n: the degree of P
    double zero_end;            // below it the result is 0
    int pieces_end;             // the last piece is (pieces_end - 1, pieces_end]
    const double (*piece)[kTailPieceLength];
    double tail_end[4];         // the ends of the tail's ranges of several terms
    int tail_terms[4];          // their term counts K
    double limit_end;           // above it the result is L
    const double* weight;       // a_k, k = 2 .. max K (0 and 1 unused)
    const double* polynomial;   // P's coefficients from u^n down (the first is 1)
    double limit_hi, limit_lo;  // L
    double scale_hi, scale_lo;  // C
    double leading_hi, leading_lo;  // c0
};

}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_LIMIT_MINUS_TAIL_DATA

MORVAX7_TARGET_BEGIN

template <const precise_data::LimitMinusTail& M>
struct LimitMinusTailForm {
    static constexpr double tiny_end = 0x1p-64;

    template <class T>
    static T leading(T x) {
        if constexpr (M.power == 1) {
            static_assert(M.leading_hi == 1.0 && M.leading_lo == 0.0, "F(x) = x to rounding");
            return x;
        } else {
            const DD<T> z = dd_mul(power_dd<M.power>(x * 0x1p64),
                                   dd_constant<T>(M.leading_hi, M.leading_lo));
            return scale_round(z, T(-64.0 * M.power));
        }
    }

    static constexpr double centre(int i) { return i == 0 ? 0.0 : i == 1 ? 0.75 : i - 0.5; }

    template <class T>
    static T piece(int i, T x) {
        const double* c = M.piece[i];
        const DD<T> g = poly_dd<precise_data::kTailPieceLength - 3, 3>(c, x - centre(i));
        return rounded(dd_mul(g, power_dd<M.power>(x)));
    }

    // P(u) in double.
    template <class T>
    static T polynomial(T u) {
        T p = u + M.polynomial[1];
        for (int i = 2; i <= M.order; ++i) {
            p = p * u + M.polynomial[i];
        }
        return p;
    }

    // P(x) in double-double.
    template <class T>
    static DD<T> polynomial_dd(T x) {
        DD<T> p = two_sum(x, T(M.polynomial[1]));
        for (int i = 2; i <= M.order; ++i) {
            p = dd_add(dd_mul(p, x), T(M.polynomial[i]));
        }
        return p;
    }

    // L - T with one term, where T is below 2^-19 of L: e^-x and P(x) in
    // double are close enough.
    template <class T>
    static T one_term(T x) {
        T t = exp_d(-x) * polynomial(x);
        if constexpr (M.scale_hi != 1.0 || M.scale_lo != 0.0) {
            t = t * M.scale_hi;
        }
        return rounded(dd_add(dd_constant<T>(M.limit_hi, M.limit_lo), -t));
    }

    // L - T with K terms.
    template <int K, class T>
    static T tail(T x) {
        const DD<T> q = exp_dd(-x);
        DD<T> w = polynomial_dd(x);
        if constexpr (K >= 2) {
            T s = M.weight[K] * polynomial(double(K) * x);
            for (int k = K - 1; k >= 2; --k) {
                s = s * q.hi + M.weight[k] * polynomial(double(k) * x);
            }
            w = dd_add(w, q.hi * s);
        }
        DD<T> t = dd_mul(q, w);
        if constexpr (M.scale_hi != 1.0 || M.scale_lo != 0.0) {
            t = dd_mul(t, dd_constant<T>(M.scale_hi, M.scale_lo));
        }
        return rounded(dd_sub(dd_constant<T>(M.limit_hi, M.limit_lo), t));
    }
    // The piece (k-1, k] holding x <= pieces_end, [0, 1/2] piece 0.
    static int piece_index(double x) {
        int k = static_cast<int>(x);
        if (x > k) {
            ++k;
        }
        return x <= 0.5 ? 0 : k;
    }
};

// The ends of the pieces but the last: 1/2, 1, 2, ..., N - 1.
template <int N>
struct UnitPieceEnds {
    double at[N];
};
template <int N>
constexpr UnitPieceEnds<N> unit_piece_ends() {
    UnitPieceEnds<N> e{};
    e.at[0] = 0.5;
    for (int k = 1; k < N; ++k) {
        e.at[k] = k;
    }
    return e;
}
template <int N>
constexpr UnitPieceEnds<N> kUnitPieceEnds = unit_piece_ends<N>();

// The method of the function of data M, name its report name: NaN returned,
// x < 0 rejected, the ranges above in order.
template <const precise_data::LimitMinusTail& M, std::size_t... I>
constexpr auto limit_minus_tail_method(const char* name, std::index_sequence<I...>) {
    using F = LimitMinusTailForm<M>;
    return method<Symmetry::none>(
        name, nan_returned, rejections(reject(below(0.0), MORVAX7_FATAL, "  Argument X < 0.", 0.0)),
        pieces(piece("zero", below(M.zero_end), [](auto) { return 0.0; }, no_series()),
               piece("leading term", below(F::tiny_end), [](auto x) { return F::leading(x); }, no_series()),
               piece("x^p g(x)", upto(M.pieces_end), [](auto x, auto i) { return F::piece(i, x); },
                     no_series(), ranges_at(kUnitPieceEnds<M.pieces_end>.at, F::piece_index)),
               piece("limit minus tail", upto(M.tail_end[I]),
                     [](auto x) { return F::template tail<M.tail_terms[I]>(x); }, no_series())...,
               piece("limit minus one term", upto(M.limit_end), [](auto x) { return F::one_term(x); },
                     no_series())),
        otherwise("limit", [](auto) { return M.limit_hi; }));
}

template <const precise_data::LimitMinusTail& M>
constexpr auto limit_minus_tail_method(const char* name) {
    return limit_minus_tail_method<M>(name, std::make_index_sequence<4>());
}

MORVAX7_TARGET_END

#endif  // MORVAX7_PRECISE_LIMIT_MINUS_TAIL_PASS
