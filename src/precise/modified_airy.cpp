// Precise modified Airy functions for x >= 0,
//   Gi(x) = (1/pi) * integral from 0 to infinity of sin(u^3/3 + x*u) du,
//   Hi(x) = (1/pi) * integral from 0 to infinity of exp(-u^3/3 + x*u) du,
// faithfully rounded for every x >= 0 (tools/precise/gen_modified_airy.py
// fits the coefficients, src/precise/modified_airy_coefficients.inc holds
// them). For x < 0, until a later change, precise::airy_gi and
// precise::airy_hi forward to the standard functions airy_gi and airy_hi
// (their values, reports and bits, with the standard accuracy): Gi
// oscillates there, and Hi's side x < 0 follows with it.
//
// Polynomials in x converge slowly here: across the lines arg x = +-pi/3,
// at a distance 0.87x from the positive axis, Gi and Hi e^-z (z =
// (2/3) x^(3/2)) switch to exponential growth, so a range of half-width h
// at x gives about log2(1.7x/h) bits per degree; and the series in 1/x^3 of
// Gi diverges, its smallest term about e^-z. Hence ranges a quarter of an
// octave wide, and the series form only from x = 2^(17/4) = 19.03 on, where
// e^-z is below 2^-79.
//
// Method, by range of x (the array kernel's classes), polynomials in
// t = x - centre with c0 and c1 double-doubles:
//   Gi:
//     0 .. 3    [0, 1/4], ..., (3/4, 1]: Gi, degree kGiNearDegree.
//     4 .. 20   (2^(k/4), 2^((k+1)/4)], k = 0 .. 16 (up to 19.03):
//               Gi = R(x) / (pi x), R of degree kGiMidDegree, 1/(pi x) a
//               double-double.
//     21        x <= 2^22: Gi = (1 + w H(w)) / (pi x), w = 1/x^3 and H in
//               double (w H <= 3e-4), degree kGiFarDegree.
//     22        x <= 2^512: 1/(pi x) (w H is below 2^-65).
//     23        x > 2^512: 1/(pi x), rounded once, subnormal results
//               (from 1.43e307 on) included.
//     24        +inf: 0.
//   Hi:
//     0 .. 3    [0, 1/4], ..., (3/4, 1]: Hi, degree kHiNearDegree.
//     4 ..      (2^(k/4), 2^((k+1)/4)], the last one ending at kHiTop: Hi =
//               e^z h(x), h of degree kHiMidDegree, z a double-double
//               (x sqrt_dd(x) 2/3) whose exponential is not rounded.
//   x < 0: the standard function; NaN: NaN.
//
// Accuracy: the largest error found by the worst-case search
// (tools/precise/search.py), in ulp of the true value, per range with its
// argument (points searched; the standard function's largest error on the
// same points); the worst points are
// tests/data/precise/airy_gi.csv and airy_hi.csv:
//   airy_gi: 171206 points searched, largest error 0.5104 ulp at x = 0.012470582401731323
//     Gi [0 .. 0.25]: 0.5104 at 0.012470582401731323 (7083; standard 4.021)
//     Gi (0.25 .. 0.5]: 0.5031 at 0.30071548424669436 (7188; standard 2.703)
//     Gi (0.5 .. 0.75]: 0.5086 at 0.5000000000000633 (7015; standard 2.01)
//     Gi (0.75 .. 1]: 0.5011 at 0.9928518041805982 (7102; standard 2.29)
//     R(x) (pi x)^-1 (1 .. 1.18921]: 0.5004 at 1.1536972445182594 (7111; standard 2.438)
//     R(x) (pi x)^-1 (1.18921 .. 1.41421]: 0.5014 at 1.3917243013345189 (7300; standard 2.795)
//     R(x) (pi x)^-1 (1.41421 .. 1.68179]: 0.5011 at 1.414213562373103 (6870; standard 2.369)
//     R(x) (pi x)^-1 (1.68179 .. 2]: 0.5012 at 1.950594987715913 (7084; standard 2.422)
//     R(x) (pi x)^-1 (2 .. 2.37841]: 0.5009 at 2.035016313460685 (7059; standard 2.224)
//     R(x) (pi x)^-1 (2.37841 .. 2.82843]: 0.5014 at 2.808243477896689 (7064; standard 2.746)
//     R(x) (pi x)^-1 (2.82843 .. 3.36359]: 0.5000 at 3.21904833730435 (7074; standard 2.944)
//     R(x) (pi x)^-1 (3.36359 .. 4]: 0.5003 at 3.4814027463795756 (7649; standard 2.384)
//     R(x) (pi x)^-1 (4 .. 4.75683]: 0.4998 at 4.21921384645942 (7208; standard 2.513)
//     R(x) (pi x)^-1 (4.75683 .. 5.65685]: 0.4999 at 5.268726696848798 (7717; standard 4.523)
//     R(x) (pi x)^-1 (5.65685 .. 6.72717]: 0.5002 at 5.66503841588405 (7036; standard 5.16)
//     R(x) (pi x)^-1 (6.72717 .. 8]: 0.4998 at 7.961185448886432 (7092; standard 4.731)
//     R(x) (pi x)^-1 (8 .. 9.51366]: 0.5000 at 8.726881768912778 (7075; standard 2.938)
//     R(x) (pi x)^-1 (9.51366 .. 11.3137]: 0.4999 at 11.2463830955631 (7055; standard 4.663)
//     R(x) (pi x)^-1 (11.3137 .. 13.4543]: 0.4998 at 12.740537693679592 (7033; standard 4.21)
//     R(x) (pi x)^-1 (13.4543 .. 16]: 0.4999 at 15.544838250118831 (7106; standard 3.591)
//     R(x) (pi x)^-1 (16 .. 19.0273]: 0.5000 at 18.14834479788291 (7079; standard 2.784)
//     (1 + w H(w)) (pi x)^-1 (19.0273 .. 2^22]: 0.4999 at 3176161.614607969 (7081; standard 3.824)
//     (pi x)^-1 (2^22 .. 2^512]: 0.5000 at 7.699361865277577e+153 (7061; standard 1.038)
//     (pi x)^-1 rounded once (2^512 .. max]: 0.5000 at 1.074299950630624e+263
//         (7064; standard 4.491e+15)
//   airy_hi: 223792 points searched, largest error 0.5090 ulp at x = 0.758131158043268
//     Hi [0 .. 0.25]: 0.5007 at 0.05628377622387909 (7024; standard 6.252)
//     Hi (0.25 .. 0.5]: 0.5035 at 0.26730134130825306 (7669; standard 5.227)
//     Hi (0.5 .. 0.75]: 0.5033 at 0.743161840764265 (6958; standard 5.654)
//     Hi (0.75 .. 1]: 0.5090 at 0.758131158043268 (7185; standard 9.268)
//     e^z h(x) (1 .. 1.189207115002721]: 0.5000 at 1.061003870154262 (7064; standard 7.219)
//     e^z h(x) (1.18921 .. 1.4142135623730951]: 0.4999 at 1.3310931321033703 (7082; standard 7.751)
//     e^z h(x) (1.41421 .. 1.681792830507429]: 0.5001 at 1.463740492952189 (7063; standard 9.339)
//     e^z h(x) (1.68179 .. 2]: 0.5001 at 1.7534257072924342 (7086; standard 8.461)
//     e^z h(x) (2 .. 2.3784142300054421]: 0.5000 at 2.236954206936429 (7750; standard 12.19)
//     e^z h(x) (2.37841 .. 2.8284271247461903]: 0.4998 at 2.70507013048168 (7079; standard 12.03)
//     e^z h(x) (2.82843 .. 3.363585661014858]: 0.5000 at 3.1359223404769856 (7119; standard 15.47)
//     e^z h(x) (3.36359 .. 4]: 0.5000 at 3.4976883731058916 (7079; standard 14.55)
//     e^z h(x) (4 .. 4.7568284600108841]: 0.5002 at 4.0422906276639115 (7075; standard 14.32)
//     e^z h(x) (4.75683 .. 5.6568542494923806]: 0.5000 at 4.808331648840347 (7664; standard 14.19)
//     e^z h(x) (5.65685 .. 6.727171322029716]: 0.5000 at 5.677548151298762 (7090; standard 12.39)
//     e^z h(x) (6.72717 .. 8]: 0.5002 at 7.764049933221761 (7116; standard 39.7)
//     e^z h(x) (8 .. 9.5136569200217682]: 0.5000 at 8.828134958973836 (7075; standard 60.71)
//     e^z h(x) (9.51366 .. 11.313708498984761]: 0.4998 at 10.486529524793971 (7053; standard 72.16)
//     e^z h(x) (11.3137 .. 13.454342644059432]: 0.5005 at 13.08482223123519 (7121; standard 92.15)
//     e^z h(x) (13.4543 .. 16]: 0.4999 at 14.029645493693039 (7060; standard 122.1)
//     e^z h(x) (16 .. 19.027313840043536]: 0.5002 at 18.81546471090664 (7151; standard 143)
//     e^z h(x) (19.0273 .. 22.627416997969522]: 0.5006 at 19.027314876008177 (7019; standard 195.3)
//     e^z h(x) (22.6274 .. 26.908685288118864]: 0.5004 at 26.846968658868004 (8355; standard 226.4)
//     e^z h(x) (26.9087 .. 32]: 0.5008 at 31.99999015362896 (6982; standard 247.6)
//     e^z h(x) (32 .. 38.054627680087073]: 0.5000 at 37.867408636941676 (7193; standard 555.4)
//     e^z h(x) (38.0546 .. 45.254833995939045]: 0.5002 at 39.0101110740113 (7060; standard 604.9)
//     e^z h(x) (45.2548 .. 53.817370576237728]: 0.4999 at 48.46260096329096 (7675; standard 942.2)
//     e^z h(x) (53.8174 .. 64]: 0.4999 at 56.85291448926626 (7088; standard 1039)
//     e^z h(x) (64 .. 76.109255360174146]: 0.4998 at 72.98493573038002 (7723; standard 1188)
//     e^z h(x) (76.1093 .. 90.509667991878089]: 0.5003 at 90.37440592951572 (7045; standard 1601)
//     e^z h(x) (90.5097 .. 104.43620384480954]: 0.4999 at 100.91037609190784
//         (7089; standard 9.775e+14)
//
// Errors:
//   condition                      report                       returns
//   x < 0                          as the standard functions
//   Hi: x > kHiTop (and +inf)      "AIRY_HI - Fatal error!" /   1.79e308
//                                  "  Argument too large."
//   x is NaN                       none                         NaN
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/modified_airy.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "method-inl.h"
#include "precise/core-inl.h"

#ifndef MORVAX7_PRECISE_MODIFIED_AIRY_DATA
#define MORVAX7_PRECISE_MODIFIED_AIRY_DATA

#include <cstddef>
#include <limits>
#include <utility>

#include "morvax7/modified_airy.hpp"
#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/modified_airy_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_MODIFIED_AIRY_DATA

MORVAX7_TARGET_BEGIN

struct PreciseGi {
    static constexpr int kNear = 4;
    static constexpr int kMid = precise_data::kGiMidRanges;
    static constexpr double kFarEnd = 4194304.0;  // 2^22: above, w H(w) < 2^-65
    static constexpr double kLimitEnd = 1.3407807929942597e154;  // 2^512

    template <int I, class T>
    static T near(T x) {
        using namespace precise_data;
        return rounded(poly_dd<kGiNearDegree + 1, 2>(kGiNear[I], two_sum(x, T(-kGiNearCentre[I]))));
    }

    // 1/(pi x) as a double-double.
    template <class T>
    static DD<T> inverse(T x) {
        using namespace precise_data;
        return dd_div(dd_constant<T>(kInvPiHi, kInvPiLo), x);
    }

    template <int I, class T>
    static T mid(T x) {
        using namespace precise_data;
        // x - centre is exact: the range lies within a factor 2 of its centre
        const DD<T> r = poly_dd<kGiMidDegree + 1, 2>(kGiMid[I], x - kGiMidCentre[I]);
        return rounded(dd_mul(inverse(x), r));
    }

    template <class T>
    static T far(T x) {
        using namespace precise_data;
        // w below 2^-300 counts for nothing; x^3 is not formed where it would overflow
        const T xm = where(x < 1.2676506002282294e30, x, T(1.2676506002282294e30));  // 2^100
        const T w = 1.0 / ((xm * xm) * xm);
        const DD<T> r = fast_two_sum(T(1.0), w * horner<kGiFarDegree + 1>(kGiFar, w));
        return rounded(dd_mul(inverse(x), r));
    }

    // 1/(pi x), up to 2^512 as it is, above formed at x 2^-600 and scaled
    // back with one rounding.
    template <class T>
    static T leading(T x) {
        return rounded(inverse(x));
    }
    template <class T>
    static T limit(T x) {
        return scale_round(inverse(x * 2.409919865102884e-181), T(-600.0));
    }
};

struct PreciseHi {
    static constexpr int kNear = 4;
    static constexpr int kMid = precise_data::kHiMidRanges;

    template <int I, class T>
    static T near(T x) {
        using namespace precise_data;
        return rounded(poly_dd<kHiNearDegree + 1, 2>(kHiNear[I], two_sum(x, T(-kHiNearCentre[I]))));
    }

    template <int I, class T>
    static T mid(T x) {
        using namespace precise_data;
        const DD<T> h = poly_dd<kHiMidDegree + 1, 2>(kHiMid[I], x - kHiMidCentre[I]);
        const DD<T> z = dd_mul(dd_mul(sqrt_dd(x), x), dd_constant<T>(kTwoThirdsHi, kTwoThirdsLo));
        T k;
        const DD<T> e = exp_reduced(z, k);
        return times_pow2(rounded(dd_mul(h, e)), k);
    }
};

// Gi and Hi of x < 0: the standard functions for now (the arrays' lanes
// there go to the scalar function).
constexpr auto gi_standard = [](double x) { return morvax7::airy_gi(x); };
constexpr auto hi_standard = [](double x) { return morvax7::airy_hi(x); };

// Gi: NaN gives NaN, x < 0 the standard function, then the ranges of x >= 0
// in order, the near and middle ones with their ends from the fits; 0 at +inf.
template <std::size_t... N, std::size_t... M>
constexpr auto precise_gi_method(std::index_sequence<N...>, std::index_sequence<M...>) {
    using R = PreciseGi;
    using precise_data::kGiEnds;
    return method<Symmetry::none>(
        "AIRY_GI", nan_first(std::numeric_limits<double>::quiet_NaN()), rejections(),
        pieces(piece("x < 0 (standard function)", below(0.0), gi_standard, no_series(), left_to_scalar()),
               piece("polynomial near 0", upto(kGiEnds[N]), [](auto x) { return R::template near<N>(x); },
                     no_series())...,
               piece("r(x)/(pi x)", upto(kGiEnds[R::kNear + M]), [](auto x) { return R::template mid<M>(x); },
                     no_series())...,
               piece("(1 + w H(w))/(pi x)", upto(R::kFarEnd), [](auto x) { return R::far(x); }, no_series()),
               piece("1/(pi x)", upto(R::kLimitEnd), [](auto x) { return R::leading(x); }, no_series()),
               piece("1/(pi x), scaled", upto(std::numeric_limits<double>::max()),
                     [](auto x) { return R::limit(x); }, no_series())),
        otherwise("0 at +inf", [](auto) { return 0.0; }));
}

// Hi: NaN gives NaN, x above the last finite result is rejected with the
// standard function's report and value, x < 0 the standard function, then
// the ranges of x >= 0 in order.
template <std::size_t... N, std::size_t... M>
constexpr auto precise_hi_method(std::index_sequence<N...>, std::index_sequence<M...>) {
    using R = PreciseHi;
    using precise_data::kHiEnds;
    return method<Symmetry::none>(
        "AIRY_HI", nan_first(std::numeric_limits<double>::quiet_NaN()),
        rejections(reject(above(kHiEnds[R::kNear + R::kMid - 1]), MORVAX7_FATAL, "  Argument too large.",
                          1.79e+308)),
        pieces(piece("x < 0 (standard function)", below(0.0), hi_standard, no_series(), left_to_scalar()),
               piece("polynomial near 0", upto(kHiEnds[N]), [](auto x) { return R::template near<N>(x); },
                     no_series())...,
               piece("e^z h(x)", upto(kHiEnds[R::kNear + M]), [](auto x) { return R::template mid<M>(x); },
                     no_series())...),
        nothing_beyond());
}

constexpr auto precise_airy_gi_method = precise_gi_method(
    std::make_index_sequence<PreciseGi::kNear>(), std::make_index_sequence<PreciseGi::kMid>());
constexpr auto precise_airy_hi_method = precise_hi_method(
    std::make_index_sequence<PreciseHi::kNear>(), std::make_index_sequence<PreciseHi::kMid>());
MORVAX7_PRECISE_METHOD_KERNEL(airy_gi)
MORVAX7_PRECISE_METHOD_KERNEL(airy_hi)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(airy_gi)
MORVAX7_PRECISE_METHOD_FUNCTION(airy_hi)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
