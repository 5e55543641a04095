// Precise modified Airy functions,
//   Gi(x) = (1/pi) * integral from 0 to infinity of sin(u^3/3 + x*u) du,
//   Hi(x) = (1/pi) * integral from 0 to infinity of exp(-u^3/3 + x*u) du,
// with Gi + Hi = Bi (tools/precise/gen_modified_airy.py fits the
// coefficients, src/precise/modified_airy_coefficients.inc holds them).
//
// What "faithful" means for each:
//   Hi is positive and smooth on both sides: faithful (within 1 ulp) to the
//   value for every x. Gi is positive for x >= 0: faithful to the value.
//   For x = -y < 0 Gi oscillates with the modulus M = sqrt(Ai^2 + Bi^2) of
//   the Airy functions (0.71 at 0, about 1/(sqrt(pi) y^(1/4)) from y = 8
//   on) about -Hi(-y), -1/(pi y): Gi(-y) = -M sin(theta) - Hi(-y), theta =
//   (2/3) y^(3/2) - pi/4 + phi(y). It passes through zero at y = 0.738,
//   3.391, 4.752, 6.227, 7.330, ... At a zero z its relative condition
//   number y Gi'/Gi is unbounded: near z about z/|y - z|, so one ulp of x
//   moves Gi by |Gi'(z)| ulp(z) (|Gi'| about M sqrt(y), 0.51 at 0.738), and
//   within a few ulp of z the value is decided by the argument's last bits.
//   On [-8, 0) the pieces holding a zero are centred on it (the zero in
//   three doubles, c0 = 0), so the error stays relative to the value through
//   the zero: faithful to the value on [-8, 0). Below -8 the error is
//   absolute, below about 2^-60 of M before the final rounding: faithful to
//   the envelope (max(|Gi|, 1/(sqrt(pi) y^(1/4))), as docs/accuracy.md
//   measures it) to the largest doubles, and to the value wherever |Gi| is
//   at least a sixteenth of the amplitude.
//
// Polynomials in x converge slowly here: across the lines arg x = +-pi/3,
// at a distance 0.87|x| from the real axis, Gi and Hi switch to exponential
// growth, so a range of half-width h at x gives about log2(1.7|x|/h) bits
// per degree; and the series in 1/x^3 of Gi (x > 0) and Hi (x < 0)
// diverge, their smallest term about e^-z (z = (2/3) |x|^(3/2)). Hence
// ranges a quarter of an octave wide, and the series forms only from
// |x| = 2^(17/4) = 19.03 on, where e^-z is below 2^-79. The same holds for
// the modulus and phase of the Airy functions.
//
// Method, by range (the forms' range numbers; the methods below list them
// as pieces in order of x), polynomials in t = v - centre with c0 and c1
// double-doubles:
//   Gi, x >= 0, and Hi, x = -v < 0 (PiVForm, in v):
//     0 .. 3    [0, 1/4], ..., (3/4, 1]: Gi(v) or Hi(-v), degree 12.
//     4 .. 20   (2^(k/4), 2^((k+1)/4)], k = 0 .. 16 (up to 19.03):
//               R(v) / (pi v), R of degree 16, 1/(pi v) a double-double.
//     21        v <= 2^22: (1 + w H(w)) / (pi v), w = 1/v^3 and H in double
//               (|w H| <= 3e-4), degree 12.
//     22        v <= 2^512: 1/(pi v) (w H is below 2^-65).
//     23        v > 2^512: 1/(pi v), rounded once, subnormal results (from
//               1.43e307 on) included.
//     24        v = inf: 0.
//   Gi, x = -y < 0 (GiNegative, in y):
//     0         y <= 8: the polynomial of the quarter unit holding y, degree
//               13, the centre the midpoint or the zero (the array kernel
//               gathers each lane's row).
//     1 .. 5    the quarter octaves of (8, 19.03]: -M sin(theta) - Hi(-y),
//               M = m(y) / (sqrt(pi) y^(1/4)), m of degree 16, phi of
//               degree 12, Hi(-y) from Hi's range of the same y.
//     6         y <= 2^64: the same with m = 1 + w mu(w), phi = psi(w)
//               y^(-3/2) (degree 8 in w = 1/y^3) and Hi's series form.
//               theta: zeta = (2/3) y^(3/2) reduced modulo pi/2 by
//               precise/airy_phase-inl.h (shared with the integrals of Ai
//               and Bi) from sqrt(y) in three doubles (2^-159), the large
//               part of y^(3/2) with a table of the bits of 4/(3 pi) like
//               trig-inl.h's; -pi/4 and phi added to the remainder, the
//               sine in double-double (precise/trig-inl.h); M, Hi and the
//               sum in double-double.
//     y > 2^64  the same with m = 1, phi = 0 (w mu and phi below 2^-96)
//               and zeta from y^(3/2) to up to 1600 bits in fixed-point
//               integer arithmetic (airy_phase-inl.h; scalar, the array
//               kernel leaves these lanes to it); Gi(-inf) = 0. The
//               standard function rejects y > 4.33e10; these have the
//               true values.
//   Hi, x >= 0:
//     0 .. 3    [0, 1/4], ..., (3/4, 1]: Hi, degree 12.
//     4 ..      (2^(k/4), 2^((k+1)/4)], the last one ending at kHiTop: Hi =
//               e^z h(x), h of degree 16, z a double-double (x sqrt_dd(x)
//               2/3) whose exponential is not rounded.
//   NaN: NaN.
//
// Accuracy: the largest error found by the worst-case search
// (tools/precise/search.py), in ulp of the true value (for Gi below 0, of
// the envelope and of the value), per range with its argument (points
// searched; the standard function's largest error on the same points, which
// for Gi below -4.33e10 is its rejection's 0); the worst points are
// tests/data/precise/airy_gi.csv and airy_hi.csv. The ranges x < 0 were
// searched with 100000 random points each (and Gi's below -2^64 again,
// 210664 points), those of x >= 0 with 100000 random points each, beside
// the earlier worst points of x < 0 and their refinement (Gi 2474077
// points, Hi 3179976), which found the larger error marked "+":
//   airy_gi: 3733725 points searched in the three, largest error 0.5740 ulp (of the
//   envelope) at x = -6.75144118775534; x < 0 in ulp of the envelope / of
//   the value (below -8 the value's is large only near a zero, where |Gi| is
//   a small part of the envelope):
//     M sin + Hi y (2^64 .. max], the phase in fixed point: 0.5000 at -1.2948263927457714e+264 / 0.5000
//         (102045; the standard function rejects)
//     M sin + Hi y (2^22 .. 2^64]: 0.5000 at -1.276460861618272e+19 / 0.6404 at -8.750907726321284e+18
//         (102046; standard 9.002e+15)
//     M sin + Hi y (19.0273 .. 2^22]: 0.5000 at -57.98378387411068 / 0.8809 at -110.7280878456868
//         (102045; standard 7.532e+09)
//     M sin + Hi y (8 .. 19.0273]: 0.5000 at -14.522323558367724 / 3.4340 at -11.450165573543314
//         (102376; standard 82.19)
//     pieces y (4 .. 8]: 0.5740 at -6.75144118775534 (+) / 0.6629 at -6.499999999999789
//         (103429; standard 4.335)
//     pieces y (1 .. 4]: 0.5303 at -3.998728568902115 (+) / 0.5594 at -3.500000812702557
//         (102781; standard 4.953)
//     pieces y (0 .. 1]: 0.1356 at -4.6650183715918384e-14 / 0.6463 at -0.9833736697692759
//         (105912; standard 2.045)
//     Gi [0 .. 0.25]: 0.5181 at 1.1807704429158798e-10 (105057; standard 4.457)
//     Gi (0.25 .. 0.5]: 0.5059 at 0.25460151032283185 (102231; standard 2.957)
//     Gi (0.5 .. 0.75]: 0.5104 at 0.7489797381560617 (101962; standard 2.19)
//     Gi (0.75 .. 1]: 0.5024 at 0.989888975503928 (102163; standard 2.659)
//     R(x) (pi x)^-1 (1 .. 1.18921]: 0.5045 at 1.00809622530701 (102150; standard 2.752)
//     R(x) (pi x)^-1 (1.18921 .. 1.41421]: 0.5056 at 1.1951427756608775 (102077; standard 2.91)
//     R(x) (pi x)^-1 (1.41421 .. 1.68179]: 0.5034 at 1.4237787535977884 (102103; standard 2.74)
//     R(x) (pi x)^-1 (1.68179 .. 2]: 0.5031 at 1.7051258911749156 (102216; standard 2.503)
//     R(x) (pi x)^-1 (2 .. 2.37841]: 0.5031 at 2.026836048646894 (102050; standard 2.414)
//     R(x) (pi x)^-1 (2.37841 .. 2.82843]: 0.5028 at 2.8244093674948223 (102100; standard 3.061)
//     R(x) (pi x)^-1 (2.82843 .. 3.36359]: 0.5005 at 2.8517218774591404 (102126; standard 2.919)
//     R(x) (pi x)^-1 (3.36359 .. 4]: 0.5003 at 3.985162973271456 (102115; standard 2.602)
//     R(x) (pi x)^-1 (4 .. 4.75683]: 0.5005 at 4.754356857921076 (102157; standard 2.514)
//     R(x) (pi x)^-1 (4.75683 .. 5.65685]: 0.5007 at 4.766028324995864 (102105; standard 5.309)
//     R(x) (pi x)^-1 (5.65685 .. 6.72717]: 0.5003 at 5.699188211150501 (102112; standard 5.547)
//     R(x) (pi x)^-1 (6.72717 .. 8]: 0.5001 at 6.789532399094272 (102120; standard 5.403)
//     R(x) (pi x)^-1 (8 .. 9.51366]: 0.5000 at 9.479973007051917 (102120; standard 3.072)
//     R(x) (pi x)^-1 (9.51366 .. 11.3137]: 0.5000 at 9.633479335502429 (102102; standard 4.706)
//     R(x) (pi x)^-1 (11.3137 .. 13.4543]: 0.5000 at 12.378408118255301 (102119; standard 4.483)
//     R(x) (pi x)^-1 (13.4543 .. 16]: 0.5000 at 15.959300987082642 (102095; standard 4.04)
//     R(x) (pi x)^-1 (16 .. 19.0273]: 0.5000 at 18.1168558657561 (102151; standard 3.181)
//     (1 + w H(w)) (pi x)^-1 (19.0273 .. 2^22]: 0.5000 at 35021.93747420252 (102125; standard 4.6)
//     (pi x)^-1 (2^22 .. 2^512]: 0.5000 at 8.635942199453457e+68 (102121; standard 1.056)
//     (pi x)^-1 rounded once (2^512 .. max]: 0.5000 at 2.36340458047259e+189 (102119; standard 4.512e+15)
//   airy_hi: 3976950 points searched in the two, largest error 0.5113 ulp at x = 0.997046518173746
//     x < 0: (pi y)^-1 rounded once y (2^512 .. max]: 0.5000 at -1.3888688833354657e+308
//         (102061; standard 4.513e+15)
//     x < 0: (pi y)^-1 y (2^22 .. 2^512]: 0.5000 at -1.357529454404588e+71 (102045; standard 1.053)
//     x < 0: (1 + w K(w)) (pi y)^-1 y (19.0273 .. 2^22]: 0.5000 at -761619.2811989372
//         (102045; standard 3.576)
//     x < 0: R(y) (pi y)^-1 y (1 .. 19.0273]: 0.5021 at -2.3598151070067557
//         (103376; standard 7.296)
//     x < 0: Hi y (0 .. 1]: 0.5076 at -6.751061682545805e-12 (105581; standard 3.604)
//     Hi [0 .. 0.25]: 0.5061 at 0.00450756957425158 (102057; standard 6.067)
//     Hi (0.25 .. 0.5]: 0.5059 at 0.25110479478932723 (102096; standard 6.837)
//     Hi (0.5 .. 0.75]: 0.5075 at 0.749022035035056 (102034; standard 6.3)
//     Hi (0.75 .. 1]: 0.5113 at 0.997046518173746 (102083; standard 8.674)
//     e^z h(x) (1 .. 1.189207115002721]: 0.5004 at 1.1875509478776345 (102117; standard 8.787)
//     e^z h(x) (1.18921 .. 1.4142135623730951]: 0.5003 at 1.3812153343297173 (102087; standard 8.649)
//     e^z h(x) (1.41421 .. 1.681792830507429]: 0.5005 at 1.4431666396607892 (102099; standard 10.63)
//     e^z h(x) (1.68179 .. 2]: 0.5003 at 1.703007437668894 (102075; standard 9.299)
//     e^z h(x) (2 .. 2.3784142300054421]: 0.5001 at 2.1953297433039527 (102090; standard 12.91)
//     e^z h(x) (2.37841 .. 2.8284271247461903]: 0.5002 at 2.4259082750121923 (102065; standard 13.01)
//     e^z h(x) (2.82843 .. 3.363585661014858]: 0.5009 at 3.350249234183874 (102057; standard 16.06)
//     e^z h(x) (3.36359 .. 4]: 0.5009 at 3.4279952749502787 (102028; standard 15.12)
//     e^z h(x) (4 .. 4.7568284600108841]: 0.5003 at 4.070278151209499 (102174; standard 13.87)
//     e^z h(x) (4.75683 .. 5.6568542494923806]: 0.5011 at 4.821626773098453 (102080; standard 17.07)
//     e^z h(x) (5.65685 .. 6.727171322029716]: 0.5006 at 5.673176777434987 (102147; standard 13.18)
//     e^z h(x) (6.72717 .. 8]: 0.5009 at 7.911341299391067 (102649; standard 41.4)
//     e^z h(x) (8 .. 9.5136569200217682]: 0.5009 at 8.099179980115485 (102041; standard 68.37)
//     e^z h(x) (9.51366 .. 11.313708498984761]: 0.5005 at 11.276380043728363 (102110; standard 80.88)
//     e^z h(x) (11.3137 .. 13.454342644059432]: 0.5010 at 13.224902337814983 (102133; standard 118.2)
//     e^z h(x) (13.4543 .. 16]: 0.5011 at 13.48744630098192 (102049; standard 133.9)
//     e^z h(x) (16 .. 19.027313840043536]: 0.5007 at 18.66655227599165 (102184; standard 159.5)
//     e^z h(x) (19.0273 .. 22.627416997969522]: 0.5009 at 19.093684989785434 (101939; standard 222)
//     e^z h(x) (22.6274 .. 26.908685288118864]: 0.5005 at 26.803741840780305 (102095; standard 305.5)
//     e^z h(x) (26.9087 .. 32]: 0.5015 at 27.009625882631052 (101996; standard 285.4)
//     e^z h(x) (32 .. 38.054627680087073]: 0.5010 at 32.324085753676606 (102166; standard 595.7)
//     e^z h(x) (38.0546 .. 45.254833995939045]: 0.5008 at 45.0840425940093 (102149; standard 643.9)
//     e^z h(x) (45.2548 .. 53.817370576237728]: 0.5007 at 45.30846533014944 (102068; standard 1060)
//     e^z h(x) (53.8174 .. 64]: 0.5013 at 63.77857327394454 (102061; standard 1126)
//     e^z h(x) (64 .. 76.109255360174146]: 0.5006 at 64.30989166399412 (102113; standard 1354)
//     e^z h(x) (76.1093 .. 90.509667991878089]: 0.5018 at 76.64621257094242 (102023; standard 1744)
//     e^z h(x) (90.5097 .. 104.43620384480954]: 0.5009 at 90.8035303070363 (102126; standard 1.503e+15)
//
// Errors:
//   condition                      report                       returns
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
#include "precise/airy_phase-inl.h"
#include "precise/core-inl.h"
#include "precise/trig-inl.h"

#ifndef MORVAX7_PRECISE_MODIFIED_AIRY_DATA
#define MORVAX7_PRECISE_MODIFIED_AIRY_DATA

#include <cstddef>
#include <limits>
#include <utility>

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/modified_airy_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_MODIFIED_AIRY_DATA

MORVAX7_TARGET_BEGIN

// The forms of a function of v >= 0 that decays like 1/(pi v): Gi(x) for
// x = v and Hi(x) for x = -v. Classes 0 .. 3 the quarter units of [0, 1],
// then the quarter octaves up to 2^(17/4) (R = pi v F), the series in
// w = 1/v^3 up to 2^22, 1/(pi v) up to 2^512 and beyond (rounded once),
// and v = inf: range<C> for C = 0 .. kFar + 3.
template <class Tables>
struct PiVForm {
    static constexpr int kNear = 4;
    static constexpr int kMid = precise_data::kGiMidRanges;
    static constexpr int kFar = kNear + kMid;  // class of the series in 1/v^3
    static constexpr double kFarEnd = 4194304.0;  // 2^22: above, w H(w) < 2^-65
    static constexpr double kLimitEnd = 1.3407807929942597e154;  // 2^512

    template <int I, class T>
    static T near(T v) {
        return rounded(poly_dd<Tables::near_degree + 1, 2>(Tables::near[I], two_sum(v, T(-Tables::near_centre[I]))));
    }

    // 1/(pi v) as a double-double.
    template <class T>
    static DD<T> inverse(T v) {
        using namespace precise_data;
        return dd_div(dd_constant<T>(kInvPiHi, kInvPiLo), v);
    }

    template <int I, class T>
    static DD<T> mid_dd(T v) {
        // v - centre is exact: the range lies within a factor 2 of its centre
        const DD<T> r = poly_dd<Tables::mid_degree + 1, 2>(Tables::mid[I], v - Tables::mid_centre[I]);
        return dd_mul(inverse(v), r);
    }

    template <class T>
    static DD<T> far_dd(T v) {
        // w below 2^-300 counts for nothing; v^3 is not formed where it would overflow
        const T vm = where(v < 1.2676506002282294e30, v, T(1.2676506002282294e30));  // 2^100
        const T w = 1.0 / ((vm * vm) * vm);
        const DD<T> r = fast_two_sum(T(1.0), w * horner<Tables::far_degree + 1>(Tables::far, w));
        return dd_mul(inverse(v), r);
    }

    // 1/(pi v) formed at v 2^-600 and scaled back with one rounding.
    template <class T>
    static T limit(T v) {
        return scale_round(inverse(v * 2.409919865102884e-181), T(-600.0));
    }

    template <int C, class T>
    static T range(T v) {
        if constexpr (C < kNear) {
            return near<C>(v);
        } else if constexpr (C < kFar) {
            return rounded(mid_dd<C - kNear>(v));
        } else if constexpr (C == kFar) {
            return rounded(far_dd(v));
        } else if constexpr (C == kFar + 1) {
            return rounded(inverse(v));
        } else if constexpr (C == kFar + 2) {
            return limit(v);
        } else {
            return T(0.0);
        }
    }
};

struct GiTables {
    static constexpr int near_degree = precise_data::kGiNearDegree;
    static constexpr int mid_degree = precise_data::kGiMidDegree;
    static constexpr int far_degree = precise_data::kGiFarDegree;
    static constexpr const double (&near)[4][near_degree + 3] = precise_data::kGiNear;
    static constexpr const double* near_centre = precise_data::kGiNearCentre;
    static constexpr const double (&mid)[precise_data::kGiMidRanges][mid_degree + 3] = precise_data::kGiMid;
    static constexpr const double* mid_centre = precise_data::kGiMidCentre;
    static constexpr const double* far = precise_data::kGiFar;
    static constexpr const double* ends = precise_data::kGiEnds;
};

struct HiNegativeTables {
    static constexpr int near_degree = precise_data::kHiNearDegree;
    static constexpr int mid_degree = precise_data::kHiNegMidDegree;
    static constexpr int far_degree = precise_data::kHiNegFarDegree;
    static constexpr const double (&near)[4][near_degree + 3] = precise_data::kHiNegNear;
    static constexpr const double* near_centre = precise_data::kHiNegNearCentre;
    static constexpr const double (&mid)[precise_data::kGiMidRanges][mid_degree + 3] = precise_data::kHiNegMid;
    static constexpr const double* mid_centre = precise_data::kHiNegMidCentre;
    static constexpr const double* far = precise_data::kHiNegFar;
    static constexpr const double* ends = precise_data::kGiEnds;  // the same ends in v = -x
};

using GiPositive = PiVForm<GiTables>;
using HiNegative = PiVForm<HiNegativeTables>;

// Gi(-y) = -M sin(theta) - Hi(-y), M = m / (sqrt(pi) y^(1/4)), theta =
// zeta - pi/4 + phi.
template <class T>
MORVAX7_PRECISE_INLINE T modulus_phase(const AiryPhase<T>& a, DD<T> m, DD<T> phi, DD<T> hi) {
    using namespace precise_data;
    Quadrant<T> theta = a.zeta;
    theta.r = dd_add(theta.r, dd_constant<T>(-0.5 * kHalfPi1, -0.5 * kHalfPi2));
    theta.r = dd_add(theta.r, phi);
    const DD<T> sine = sin_cos(normalise(theta)).sin;
    const DD<T> modulus = dd_div(dd_mul(m, dd_constant<T>(kInvSqrtPiHi, kInvSqrtPiLo)), a.quarter_power);
    return -rounded(dd_add(dd_mul(modulus, sine), hi));
}

// Gi(-y) for y = -x > 0: the pieces of (0, 8], the modulus and phase on
// the quarter octaves of (8, 2^(17/4)] and in w = 1/y^3 above, up to
// 2^64: range<C> for C = 0 (the pieces), 1 .. kOctaves, kOctaves + 1; and
// beyond 2^64 the phase in fixed point (scalar).
struct GiNegative {
    static constexpr double kPiecesEnd = 8.0;
    static constexpr int kFirstOctave = 12;  // (2^(12/4), 2^(13/4)] = (8, 9.51]
    static constexpr int kOctaves = precise_data::kGiMidRanges - kFirstOctave;
    static constexpr double kTopEnd = 18446744073709551616.0;  // 2^64

    // The interval (i/4, (i+1)/4] holding y (a lane of another class, even
    // NaN, gets a row of the table all the same); t = y - centre with the
    // centre in three doubles, y - its first exact (Sterbenz).
    template <class T>
    static T piece(T y) {
        using namespace precise_data;
        const T u = y * 4.0;
        const T f = truncate(u);
        const T i0 = where(u > f, f, f - 1.0);
        const T i = where(i0 > kGiNegPieces - 1.0, T(kGiNegPieces - 1.0), where(i0 >= 0.0, i0, T(0.0)));
        const T ci = i * 3.0;
        const DD<T> t1 = two_sum(y - table_entry(kGiNegCentre, ci), -table_entry(kGiNegCentre + 1, ci));
        const DD<T> t = fast_two_sum(t1.hi, t1.lo - table_entry(kGiNegCentre + 2, ci));
        const T row = i * (kGiNegPieceDegree + 3.0);
        return rounded(poly_dd<kGiNegPieceDegree + 1, 2>(TableRow<T>{&kGiNegPiece[0][0], row}, t));
    }

    template <int I, class T>
    static T octave(T y) {
        using namespace precise_data;
        constexpr int k = kFirstOctave + I;
        const T t = y - kGiNegModulusCentre[I];  // exact, as in the mid forms
        const DD<T> m = poly_dd<kGiNegMDegree + 1, 2>(kGiNegModulus[I], t);
        const DD<T> phi = poly_dd<kGiNegPhiDegree + 1, 2>(kGiNegPhase[I], t);
        return modulus_phase(airy_phase(y), m, phi, HiNegative::mid_dd<k>(y));
    }

    template <class T>
    static T far(T y) {
        using namespace precise_data;
        const T w = 1.0 / ((y * y) * y);
        const AiryPhase<T> a = airy_phase(y);
        const DD<T> m = fast_two_sum(T(1.0), w * horner<kGiNegFarDegree + 1>(kGiNegFarModulus, w));
        const T phi = horner<kGiNegFarDegree + 1>(kGiNegFarPhase, w) / a.three_halves;
        return modulus_phase(a, m, as_dd(phi), HiNegative::far_dd(y));
    }

    // m = 1 and phi = 0 (w mu and phi are below 2^-96 here), Hi(-y) =
    // 1/(pi y) where it counts (below 2^512).
    static double fixed(double y) {
        const DD<double> quarter = sqrt_of_dd(sqrt_dd(y));
        const AiryPhase<double> a{airy_phase_far(y), DD<double>{0.0, 0.0}, quarter, 0.0};
        const DD<double> hi = y < HiNegative::kLimitEnd ? HiNegative::inverse(y) : DD<double>{0.0, 0.0};
        return modulus_phase(a, DD<double>{1.0, 0.0}, DD<double>{0.0, 0.0}, hi);
    }

    template <int C, class T>
    static T range(T y) {
        if constexpr (C == 0) {
            return piece(y);
        } else if constexpr (C <= kOctaves) {
            return octave<C - 1>(y);
        } else {
            return far(y);
        }
    }
};

// Hi for x >= 0: the quarter units of [0, 1], then e^z h(x) on the quarter
// octaves up to kHiTop.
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

// Gi: NaN gives NaN; x < 0 from the most negative (0 at -inf, the phase in
// fixed point below -2^64, the modulus-phase form in w, its quarter octaves from 19.03
// down to 8, the pieces of [-8, 0)), each piece's upper end in y its lower
// end in x; then the ranges of x >= 0 in order; 0 at +inf.
template <std::size_t... O, std::size_t... N, std::size_t... M>
constexpr auto precise_gi_method(std::index_sequence<O...>, std::index_sequence<N...>, std::index_sequence<M...>) {
    using R = GiPositive;
    using G = GiNegative;
    using precise_data::kGiEnds;
    constexpr int top = G::kOctaves - 1;
    return method<Symmetry::none>(
        "AIRY_GI", nan_first(std::numeric_limits<double>::quiet_NaN()), rejections(),
        pieces(piece("0 at -inf", below(-std::numeric_limits<double>::max()), [](auto) { return 0.0; },
                     no_series()),
               piece("-M sin(theta) - Hi, phase in fixed point", below(-G::kTopEnd),
                     [](auto x) { return G::fixed(-x); }, no_series(), left_to_scalar()),
               piece("-M sin(theta) - Hi, in 1/y^3", below(-kGiEnds[R::kFar - 1]),
                     [](auto x) { return G::template range<G::kOctaves + 1>(-x); }, no_series()),
               piece("-M sin(theta) - Hi", below(-kGiEnds[R::kNear + G::kFirstOctave + top - O - 1]),
                     [](auto x) { return G::template range<1 + top - O>(-x); }, no_series())...,
               piece("pieces centred on zeros, x < 0", below(0.0), [](auto x) { return G::piece(-x); },
                     no_series()),
               piece("polynomial near 0", upto(kGiEnds[N]), [](auto x) { return R::template range<N>(x); },
                     no_series())...,
               piece("r(x)/(pi x)", upto(kGiEnds[R::kNear + M]),
                     [](auto x) { return R::template range<R::kNear + M>(x); }, no_series())...,
               piece("(1 + w H(w))/(pi x)", upto(R::kFarEnd), [](auto x) { return R::template range<R::kFar>(x); },
                     no_series()),
               piece("1/(pi x)", upto(R::kLimitEnd), [](auto x) { return R::template range<R::kFar + 1>(x); },
                     no_series()),
               piece("1/(pi x), scaled", upto(std::numeric_limits<double>::max()),
                     [](auto x) { return R::template range<R::kFar + 2>(x); }, no_series())),
        otherwise("0 at +inf", [](auto) { return 0.0; }));
}

// Hi: NaN gives NaN, x above the last finite result is rejected with the
// standard function's report and value; x < 0 from the most negative (0 at
// -inf, 1/(pi y) and its series in 1/y^3, r(y)/(pi y) on the quarter
// octaves, the polynomials of [-1, 0)), each piece's upper end in y its
// lower end in x; then the ranges of x >= 0 in order.
template <std::size_t... N, std::size_t... M, std::size_t... M2>
constexpr auto precise_hi_method(std::index_sequence<N...>, std::index_sequence<M...>, std::index_sequence<M2...>) {
    using R = PreciseHi;
    using V = HiNegative;
    using precise_data::kGiEnds;
    using precise_data::kHiEnds;
    constexpr int near_top = V::kNear - 1;
    constexpr int mid_top = V::kMid - 1;
    return method<Symmetry::none>(
        "AIRY_HI", nan_first(std::numeric_limits<double>::quiet_NaN()),
        rejections(reject(above(kHiEnds[R::kNear + R::kMid - 1]), MORVAX7_FATAL, "  Argument too large.",
                          1.79e+308)),
        pieces(piece("0 at -inf", below(-std::numeric_limits<double>::max()), [](auto) { return 0.0; },
                     no_series()),
               piece("1/(pi y), scaled", below(-V::kLimitEnd),
                     [](auto x) { return V::template range<V::kFar + 2>(-x); }, no_series()),
               piece("1/(pi y)", below(-V::kFarEnd), [](auto x) { return V::template range<V::kFar + 1>(-x); },
                     no_series()),
               piece("(1 + w K(w))/(pi y)", below(-kGiEnds[V::kFar - 1]),
                     [](auto x) { return V::template range<V::kFar>(-x); }, no_series()),
               piece("r(y)/(pi y)", below(-kGiEnds[V::kNear - 1 + mid_top - M]),
                     [](auto x) { return V::template range<V::kNear + mid_top - M>(-x); }, no_series())...,
               piece("polynomial near 0, x < 0", below(near_top - N == 0 ? 0.0 : -kGiEnds[near_top - N - 1]),
                     [](auto x) { return V::template range<near_top - N>(-x); }, no_series())...,
               piece("polynomial near 0", upto(kHiEnds[N]), [](auto x) { return R::template near<N>(x); },
                     no_series())...,
               piece("e^z h(x)", upto(kHiEnds[R::kNear + M2]), [](auto x) { return R::template mid<M2>(x); },
                     no_series())...),
        nothing_beyond());
}

constexpr auto precise_airy_gi_method =
    precise_gi_method(std::make_index_sequence<GiNegative::kOctaves>(), std::make_index_sequence<GiPositive::kNear>(),
                      std::make_index_sequence<GiPositive::kMid>());
constexpr auto precise_airy_hi_method =
    precise_hi_method(std::make_index_sequence<PreciseHi::kNear>(), std::make_index_sequence<HiNegative::kMid>(),
                      std::make_index_sequence<PreciseHi::kMid>());
MORVAX7_PRECISE_METHOD_KERNEL(airy_gi)
MORVAX7_PRECISE_METHOD_KERNEL(airy_hi)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(airy_gi)
MORVAX7_PRECISE_METHOD_FUNCTION(airy_hi)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
