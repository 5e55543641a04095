// Precise transport integrals J2 to J9,
//   J_n(x) = integral from 0 to x of t^n e^t/(e^t - 1)^2 dt,
// faithfully rounded for every x >= 0. With e^t/(e^t - 1)^2 = sum over
// k >= 1 of k e^(-kt), J_n is computed as limit_minus_tail-inl.h describes,
// with w_k = k, C = 1, p = n - 1, c0 = 1/(n - 1) and the limit n! zeta(n);
// tools/precise/gen_transport.py fits the pieces and chooses the ranges
// (src/precise/transport_coefficients.inc holds them):
//   n                  2    3    4    5    6    7    8    9
//   pieces_end         4    4    4    5    5    6    6    7
//   one tail term      26   27   27.5 28.5 29.5 30.5 31.5 32.5  (from)
//   limit_end          53   56   59   62   64.5 67.5 70   72
//
// Accuracy: the largest error found by tools/precise/search.py, in ulp of
// the true value, at the argument given (every range's ends approached from
// both sides, 100,000 random points per range, refinement around the
// worst; tran08's search kept the worst points of an earlier one with
// 10,000 per range); the worst points and their neighbours are
// tests/data/precise/tran0N.csv:
//   tran02 (1,228,209 points):
//     leading term              0.0000 at 5.421010862348638e-20 (101,120 points)
//     poly (0 .. 0.5]           0.5000 at 0.006937789087912097 (102,979 points)
//     poly (0.5 .. 1]           0.5000 at 0.7383663337806776 (102,073 points)
//     poly (1 .. 2]             0.5003 at 1.9798749226457468 (102,015 points)
//     poly (2 .. 3]             0.5003 at 2.0864829113085546 (102,043 points)
//     poly (3 .. 4]             0.5000 at 3.1937187324690255 (102,044 points)
//     11 tail terms (4 .. 8]    0.5021 at 4.040390381903028 (102,060 points)
//     6 tail terms (8 .. 12]    0.5000 at 10.25159818787337 (102,024 points)
//     4 tail terms (12 .. 20]   0.5000 at 19.59213364574219 (102,071 points)
//     2 tail terms (20 .. 26]   0.5000 at 25.757095308630856 (102,666 points)
//     one tail term (26 .. 53]  0.5000 at 37.0153772230673 (105,146 points)
//     limit (53 .. inf]         0.1369 at 1.7976931348623157e+308 (101,968 points)
//   tran03 (1,230,917 points):
//     leading term              0.5000 at 2.255853752388701e-161 (105,398 points)
//     poly (0 .. 0.5]           0.5000 at 0.4290329603066914 (102,045 points)
//     poly (0.5 .. 1]           0.5000 at 0.7979662074529914 (102,044 points)
//     poly (1 .. 2]             0.5005 at 1.988538870606357 (102,023 points)
//     poly (2 .. 3]             0.5010 at 2.9947155501915925 (102,039 points)
//     poly (3 .. 4]             0.5003 at 3.96068140241626 (102,100 points)
//     12 tail terms (4 .. 8]    0.5035 at 4.003905923872625 (102,017 points)
//     6 tail terms (8 .. 12]    0.5000 at 11.54359022005595 (102,043 points)
//     4 tail terms (12 .. 20]   0.5000 at 14.595904636223791 (102,043 points)
//     2 tail terms (20 .. 27]   0.5000 at 23.266833812515856 (102,063 points)
//     one tail term (27 .. 56]  0.5000 at 41.606553976831925 (105,881 points)
//     limit (56 .. inf]         0.1707 at 56.00000000000013 (101,221 points)
//   tran04 (1,227,551 points):
//     leading term              0.5000 at 1.1381058780434454e-20 (102,046 points)
//     poly (0 .. 0.5]           0.5000 at 0.47414810837542454 (102,045 points)
//     poly (0.5 .. 1]           0.5000 at 0.5315116293230064 (102,044 points)
//     poly (1 .. 2]             0.5003 at 1.9714732872564533 (102,077 points)
//     poly (2 .. 3]             0.5009 at 2.9989377255144305 (101,979 points)
//     poly (3 .. 4]             0.5003 at 3.0244641240147003 (102,118 points)
//     12 tail terms (4 .. 8]    0.5159 at 4.020184167569473 (102,040 points)
//     6 tail terms (8 .. 12]    0.5000 at 9.113301894265678 (102,027 points)
//     4 tail terms (12 .. 20]   0.5000 at 19.281360210321917 (102,043 points)
//     2 tail terms (20 .. 28]   0.5000 at 26.279076095584248 (102,062 points)
//     one tail term (28 .. 59]  0.5000 at 31.83097522268764 (105,102 points)
//     limit (59 .. inf]         0.3208 at 1.7976931348623157e+308 (101,968 points)
//   tran05 (1,329,729 points):
//     leading term              0.5000 at 1.5824374934966654e-20 (102,046 points)
//     poly (0 .. 0.5]           0.5000 at 8.938884066536967e-16 (102,045 points)
//     poly (0.5 .. 1]           0.5000 at 0.90738673568397 (102,044 points)
//     poly (1 .. 2]             0.5007 at 1.075393809617708 (102,044 points)
//     poly (2 .. 3]             0.5009 at 2.9481083249778686 (102,024 points)
//     poly (3 .. 4]             0.5009 at 3.9942966662161337 (102,024 points)
//     poly (4 .. 5]             0.5001 at 4.028140499295559 (102,106 points)
//     9 tail terms (5 .. 8]     0.5085 at 5.015038003093092 (102,043 points)
//     6 tail terms (8 .. 12]    0.5000 at 8.257885679401836 (102,043 points)
//     4 tail terms (12 .. 20]   0.5000 at 12.644235993732764 (102,047 points)
//     2 tail terms (20 .. 29]   0.5000 at 25.882125150276245 (102,057 points)
//     one tail term (29 .. 62]  0.5000 at 43.652376520791215 (106,027 points)
//     limit (62 .. inf]         0.2801 at 62.00000000000013 (101,179 points)
//   tran06 (1,330,387 points):
//     leading term              0.5000 at 5.685735380068601e-55 (102,046 points)
//     poly (0 .. 0.5]           0.5000 at 0.4609878760500919 (102,045 points)
//     poly (0.5 .. 1]           0.5000 at 0.5070289193852339 (102,044 points)
//     poly (1 .. 2]             0.5003 at 1.9037742835940843 (102,012 points)
//     poly (2 .. 3]             0.5007 at 2.9988792879712785 (102,045 points)
//     poly (3 .. 4]             0.5003 at 3.9444422347755266 (102,078 points)
//     poly (4 .. 5]             0.5001 at 4.988129484894822 (102,010 points)
//     10 tail terms (5 .. 8]    0.5120 at 5.042227018604129 (102,119 points)
//     6 tail terms (8 .. 12]    0.5000 at 9.680196998892288 (102,011 points)
//     4 tail terms (12 .. 20]   0.5000 at 17.376627500208333 (102,065 points)
//     2 tail terms (20 .. 30]   0.5000 at 29.99475257252693 (102,613 points)
//     one tail term (30 .. 64.5] 0.5000 at 47.14408245611863 (105,331 points)
//     limit (64.5 .. inf]       0.4132 at 1.7976931348623157e+308 (101,968 points)
//   tran07 (1,428,573 points):
//     leading term              0.5000 at 1.1986586873543313e-27 (102,064 points)
//     poly (0 .. 0.5]           0.5000 at 0.44693085263923515 (102,045 points)
//     poly (0.5 .. 1]           0.5001 at 0.9780056746529399 (102,044 points)
//     poly (1 .. 2]             0.5011 at 1.9712140453255798 (102,044 points)
//     poly (2 .. 3]             0.5008 at 2.955033992270601 (102,048 points)
//     poly (3 .. 4]             0.5004 at 3.912937254889147 (102,046 points)
//     poly (4 .. 5]             0.5000 at 4.087364459255724 (102,045 points)
//     poly (5 .. 6]             0.5002 at 5.1107422110484135 (102,028 points)
//     8 tail terms (6 .. 8]     0.5055 at 6.055913088158187 (102,107 points)
//     6 tail terms (8 .. 12]    0.5000 at 8.133851272534097 (102,022 points)
//     4 tail terms (12 .. 20]   0.5000 at 12.12581487895055 (102,043 points)
//     2 tail terms (20 .. 31]   0.5000 at 21.165142018839536 (102,053 points)
//     one tail term (31 .. 67]  0.5000 at 31.78482925529795 (102,817 points)
//     limit (67 .. inf]         0.4129 at 67.00000000000026 (101,167 points)
//   tran08 (1,431,765 points):
//     leading term              0.5000 at 8.3207962553886e-41 (102,094 points)
//     poly (0 .. 0.5]           0.5000 at 1.887800242592336e-09 (102,077 points)
//     poly (0.5 .. 1]           0.5000 at 0.9809759294434174 (102,070 points)
//     poly (1 .. 2]             0.5007 at 1.978184356423331 (102,095 points)
//     poly (2 .. 3]             0.5015 at 2.991968919567366 (102,059 points)
//     poly (3 .. 4]             0.5015 at 3.9597714988651282 (102,106 points)
//     poly (4 .. 5]             0.5000 at 4.064039915920051 (102,079 points)
//     poly (5 .. 6]             0.5002 at 5.877803868470781 (102,079 points)
//     8 tail terms (6 .. 8]     0.5104 at 6.050854103811945 (102,080 points)
//     6 tail terms (8 .. 12]    0.5002 at 8.378809732846289 (102,079 points)
//     4 tail terms (12 .. 20]   0.5000 at 18.441065237758984 (102,053 points)
//     2 tail terms (20 .. 31.5] 0.5000 at 25.48440279678435 (102,047 points)
//     one tail term (31.5 .. 69.5] 0.5000 at 51.31952042526812 (105,913 points)
//     limit (69.5 .. inf]       0.3111 at 69.50000000000045 (100,934 points)
//   tran09 (1,533,707 points):
//     leading term              0.5000 at 5.421010842232683e-20 (101,472 points)
//     poly (0 .. 0.5]           0.5001 at 0.49396028119346896 (102,632 points)
//     poly (0.5 .. 1]           0.5000 at 0.9950159990842662 (102,060 points)
//     poly (1 .. 2]             0.5008 at 1.9774893886525902 (102,068 points)
//     poly (2 .. 3]             0.5017 at 2.9617962068052366 (102,019 points)
//     poly (3 .. 4]             0.5011 at 3.9977116634637815 (101,965 points)
//     poly (4 .. 5]             0.5001 at 4.065210956946771 (102,122 points)
//     poly (5 .. 6]             0.5008 at 5.950738498530875 (102,070 points)
//     poly (6 .. 7]             0.5027 at 6.987876201524202 (102,138 points)
//     7 tail terms (7 .. 8]     0.5042 at 7.047312050141724 (101,951 points)
//     6 tail terms (8 .. 12]    0.5005 at 8.230989558248737 (102,054 points)
//     4 tail terms (12 .. 20]   0.5000 at 12.915601281808387 (102,043 points)
//     3 tail terms (20 .. 32.5] 0.5000 at 20.116726230168474 (102,043 points)
//     one tail term (32.5 .. 72] 0.5000 at 41.41882859595023 (105,102 points)
//     limit (72 .. inf]         0.4108 at 1.7976931348623157e+308 (101,968 points)
//
// Errors, as the standard functions:
//   condition   report                                           returns
//   x < 0       "TRAN0n - Fatal error!" / "  Argument X < 0."    0.0
//   x is NaN    none                                             NaN
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "precise/transport.cpp"
#if MORVAX7_HAVE_HWY
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#endif

#include "array_lanes-inl.h"
#include "precise/limit_minus_tail-inl.h"

#ifndef MORVAX7_PRECISE_TRANSPORT_DATA
#define MORVAX7_PRECISE_TRANSPORT_DATA

#include "precise/forms.hpp"

namespace morvax7::precise_data {
#include "precise/transport_coefficients.inc"
}  // namespace morvax7::precise_data

#endif  // MORVAX7_PRECISE_TRANSPORT_DATA

MORVAX7_TARGET_BEGIN

constexpr auto precise_tran02_method = limit_minus_tail_method<precise_data::kTran02>("TRAN02");
constexpr auto precise_tran03_method = limit_minus_tail_method<precise_data::kTran03>("TRAN03");
constexpr auto precise_tran04_method = limit_minus_tail_method<precise_data::kTran04>("TRAN04");
constexpr auto precise_tran05_method = limit_minus_tail_method<precise_data::kTran05>("TRAN05");
constexpr auto precise_tran06_method = limit_minus_tail_method<precise_data::kTran06>("TRAN06");
constexpr auto precise_tran07_method = limit_minus_tail_method<precise_data::kTran07>("TRAN07");
constexpr auto precise_tran08_method = limit_minus_tail_method<precise_data::kTran08>("TRAN08");
constexpr auto precise_tran09_method = limit_minus_tail_method<precise_data::kTran09>("TRAN09");
MORVAX7_PRECISE_METHOD_KERNEL(tran02)
MORVAX7_PRECISE_METHOD_KERNEL(tran03)
MORVAX7_PRECISE_METHOD_KERNEL(tran04)
MORVAX7_PRECISE_METHOD_KERNEL(tran05)
MORVAX7_PRECISE_METHOD_KERNEL(tran06)
MORVAX7_PRECISE_METHOD_KERNEL(tran07)
MORVAX7_PRECISE_METHOD_KERNEL(tran08)
MORVAX7_PRECISE_METHOD_KERNEL(tran09)

MORVAX7_TARGET_END

#if MORVAX7_ONCE
namespace morvax7 {
MORVAX7_PRECISE_METHOD_FUNCTION(tran02)
MORVAX7_PRECISE_METHOD_FUNCTION(tran03)
MORVAX7_PRECISE_METHOD_FUNCTION(tran04)
MORVAX7_PRECISE_METHOD_FUNCTION(tran05)
MORVAX7_PRECISE_METHOD_FUNCTION(tran06)
MORVAX7_PRECISE_METHOD_FUNCTION(tran07)
MORVAX7_PRECISE_METHOD_FUNCTION(tran08)
MORVAX7_PRECISE_METHOD_FUNCTION(tran09)
}  // namespace morvax7
#endif  // MORVAX7_ONCE
