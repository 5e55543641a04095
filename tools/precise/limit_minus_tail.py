"""The fitting scheme shared by the transport integrals J2 .. J9
(gen_transport.py) and the Stromgren integral (gen_exp3_goodwin_stromgen.py):
integrals from 0 to x whose integrand is t^n times a sum of exponentials,

    F(x) = C * integral from 0 to x of t^n * sum over k >= 1 of w_k e^(-kt) dt,

so that F rises as C0 x^p near 0 and tends to the limit L = C sum_k w_k n!/k^(n+1).

  x < tiny_end (2^-64)   C0 x^p, the next term being below 2^-64 of it; below
                         zero_end the result is below 2^-1080 and is 0.
  x <= pieces_end        x^p g(x), g = F/x^p a polynomial of degree DEGREE in
                         t = x - centre on [0, 1/2] (centre 0), (1/2, 1]
                         (centre 3/4) and (k-1, k] (centre k - 1/2), k = 2 ..
                         pieces_end; c0, c1, c2 double-doubles.
  x <= one_term_end      L - T(x), T = C sum over k = 1 .. K of a_k e^(-kx)
                         P(kx), a_k = w_k/k^(n+1) and P(u) = sum over i = 0..n
                         of n!/(n-i)! u^(n-i); the first term in
                         double-double, the others in double; K (per range)
                         keeps the truncation below 2^-66 of F; where one
                         term suffices (T below 2^-19 of L), T in double.
  x > one_term_end       L (T is below 2^-66 of it).

pieces_end is chosen per function so that T/F stays below about 5 above it:
the relative errors of e^-x (2^-63) and of the terms beyond the first are
magnified by T/F in L - T.
"""
import math

from mpmath import mp, mpf, exp, factorial

import fitlib

mp.dps = 60
DEGREE = 14
TOLERANCE = mpf(2) ** -66
TINY_END = 2.0 ** -64
# The tail's ranges of K terms end at 8, 12, 20 and where one term suffices.
TAIL_ENDS = (8.0, 12.0, 20.0)


class Integral:
    """One function of the scheme: F its truth, n, p, w(k), C, L, c0 and
    the last piece's end."""

    def __init__(self, name, truth, order, power, weight, scale, limit, leading, pieces_end):
        self.name, self.truth, self.order, self.power = name, truth, order, power
        self.weight, self.scale, self.limit = weight, mpf(scale), mpf(limit)
        self.leading, self.pieces_end = mpf(leading), pieces_end

    def a(self, k):
        return self.weight(k) / mpf(k) ** (self.order + 1)

    def p(self, u):
        n = self.order
        return sum(factorial(n) / factorial(n - i) * mpf(u) ** (n - i) for i in range(n + 1))

    def term(self, k, x):
        return self.scale * self.a(k) * exp(-k * mpf(x)) * self.p(k * mpf(x))

    def terms_needed(self, x):
        fx = self.truth(x)
        for m in range(1, 30):
            if sum(self.term(k, x) for k in range(m + 1, m + 60)) < TOLERANCE * fx:
                return m
        raise ValueError("too many terms")

    def pieces(self):
        out = [(0.0, 0.5, 0.0), (0.5, 1.0, 0.75)]
        return out + [(k - 1.0, float(k), k - 0.5) for k in range(2, self.pieces_end + 1)]

    def g(self, x):
        x = mpf(x)
        if x == 0:
            return self.leading
        return self.truth(x) / x ** self.power

    def layout(self):
        """The ends of the tail's ranges of several terms (the last where one
        term suffices), their term counts, that end and where the limit begins."""
        starts = [float(self.pieces_end)] + list(TAIL_ENDS)
        terms = [self.terms_needed(a) for a in starts]
        one_term = starts[-1]
        while self.terms_needed(one_term) > 1:
            one_term += 0.5
        assert self.term(1, one_term) < mpf(2) ** -19 * self.limit
        limit = one_term
        while self.term(1, limit) >= TOLERANCE * self.limit:
            limit += 0.5
        return list(TAIL_ENDS) + [one_term], terms, one_term, limit

    def zero_end(self):
        """The largest power of two below which C0 x^p < 2^-1080."""
        c0 = self.leading
        e = -1074
        while c0 * mpf(2) ** (self.power * (e + 1)) < mpf(2) ** -1080:
            e += 1
        return 2.0 ** e if self.power > 1 else 0.0

    def ranges(self):
        """The ranges for the search: (name, lower end, upper end)."""
        ends, terms, one_term, limit = self.layout()
        out = [("leading term", self.zero_end(), TINY_END)]
        out += [(f"poly ({a:g} .. {b:g}]", max(a, TINY_END), b) for a, b, _ in self.pieces()]
        lower = float(self.pieces_end)
        for end, k in zip(ends, terms):
            out.append((f"{k} tail terms ({lower:g} .. {end:g}]", lower, end))
            lower = end
        out.append((f"one tail term ({lower:g} .. {limit:g}]", lower, limit))
        out.append((f"limit ({limit:g} .. inf]", limit, math.inf))
        return out

    def write(self, out, prefix):
        """Writes the function's data (the form's initialiser last) to a fitlib.Writer."""
        rows, comments = [], []
        for a, b, c in self.pieces():
            flat, error = fitlib.fit(self.g, a, b, DEGREE, c, n_dd=3)
            rows.append(flat)
            comments.append(f"[{a:g}, {b:g}] in t = x - {c:g}: relative error 2^{fitlib.log2(error):.1f}")
            print(f"{self.name} {comments[-1]}")
        out.comment(f"{self.name}(x)/x^{self.power} on its pieces: c0hi, c0lo, c1hi, c1lo, c2hi, c2lo, c3, ..., c{DEGREE}")
        out.table(f"k{prefix}Pieces", rows, comments)
        ends, terms, one_term, limit = self.layout()
        most = max(terms)
        out.array(f"k{prefix}Weights", [0.0, 0.0] + [float(self.a(k)) for k in range(2, most + 1)],
                  f"w_k/k^{self.order + 1} for k = 2 .. {most} (the first two unused)")
        n = self.order
        out.array(f"k{prefix}Polynomial", [float(factorial(n) / factorial(n - i)) for i in range(n + 1)],
                  f"{n}!/({n}-i)!, i = 0 .. {n}: P(u) from u^{n} down (exact)")
        lh, ll = fitlib.split(self.limit)
        sh, sl = fitlib.split(self.scale)
        c0h, c0l = fitlib.split(self.leading)
        out.comment(f"{self.name}: powers, range ends, tail terms per range, limit, scale, leading coefficient")
        out.lines.append(
            f"constexpr LimitMinusTail k{prefix} = {{{self.power}, {n}, {fitlib.hexf(self.zero_end())}, "
            f"{self.pieces_end}, k{prefix}Pieces,\n"
            f"    {{{', '.join(fitlib.hexf(e) for e in ends)}}}, "
            f"{{{', '.join(map(str, terms))}}}, {fitlib.hexf(limit)},\n"
            f"    k{prefix}Weights, k{prefix}Polynomial, {fitlib.hexf(lh)}, {fitlib.hexf(ll)}, "
            f"{fitlib.hexf(sh)}, {fitlib.hexf(sl)}, {fitlib.hexf(c0h)}, {fitlib.hexf(c0l)}}};")
