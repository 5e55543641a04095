"""Constants of the phase of the Airy functions for x = -y < 0, zeta =
(2/3) y^(3/2) reduced modulo pi/2 (src/precise/airy_phase-inl.h, shared by
the integrals of Ai and Bi and by Gi), written to
src/precise/airy_phase_coefficients.inc.

zeta 2/pi = y^(3/2) 4/(3 pi), so the reduction multiplies the parts of
y^(3/2) by c = 4/(3 pi) and keeps the result modulo 4:
  c in three doubles, for the parts below 2^50 (their products by the first
  two exact);
  the table of (2^(E-52) c) mod 4 in three doubles, E = 50 .. TOP_EXPONENT,
  for the large part (gen_trig.py's reduction_rows), up to y^(3/2) =
  2^TOP_EXPONENT (y = 2^85);
  floor(c 2^(32 LIMBS)) in 32-bit limbs, for the fixed-point phase of
  y > 2^64, where y^(3/2) needs up to 1600 bits.
And the double-doubles 2/3 and 1/sqrt(pi) (the amplitudes of the Airy
functions and their integrals are y^(-1/4)/sqrt(pi) and y^(-3/4)/sqrt(pi)
to first order).
"""
from mpmath import mp, mpf, pi, sqrt

import fitlib
import gen_trig

mp.dps = 60
TOP_EXPONENT = 127
LIMBS = 54


def main():
    out = fitlib.Writer("airy_phase_coefficients.inc", "gen_airy_phase.py",
                        "Constants of the Airy phase (2/3) y^(3/2) modulo pi/2 (airy_phase-inl.h).")
    for name, value in (("kTwoThirds", mpf(2) / 3), ("kInvSqrtPi", 1 / sqrt(pi))):
        hi, lo = fitlib.split(value)
        out.constant(name + "Hi", hi, f"{name[1:]} as a double-double")
        out.constant(name + "Lo", lo)
    with mp.workprec(1300):
        c = 4 / (3 * pi)
        parts = [mpf(float(c))]
        parts.append(mpf(float(c - parts[0])))
        parts.append(mpf(float(c - parts[0] - parts[1])))
        out.array("kFourOverThreePi", parts, "4/(3 pi) in three doubles")
    rows = gen_trig.reduction_rows(lambda: 4 / (3 * pi), TOP_EXPONENT)
    out.integer("kFourOverThreePiRowCount", len(rows) // 3)
    out.array("kFourOverThreePiRows", rows, f"row E - {gen_trig.TABLE_FIRST}, E = {gen_trig.TABLE_FIRST} .. "
              f"{TOP_EXPONENT}: (2^(E-52) 4/(3 pi)) mod 4 in three doubles")
    with mp.workprec(32 * LIMBS + 64):
        bits = int(mp.floor(4 / (3 * pi) * mpf(2) ** (32 * LIMBS)))
    limbs = [(bits >> (32 * i)) & 0xFFFFFFFF for i in range(LIMBS + 1)]
    out.integer("kLimbs", LIMBS)
    out.comment(f"floor(4/(3 pi) 2^{32 * LIMBS}) in limbs of 32 bits, the lowest first")
    body = ",\n    ".join(", ".join(f"0x{v:08x}u" for v in limbs[i:i + 6]) for i in range(0, len(limbs), 6))
    out.lines.append(f"constexpr std::uint32_t kFourOverThreePiLimbs[{len(limbs)}] = {{\n    {body},\n}};")
    out.close()


if __name__ == "__main__":
    main()
