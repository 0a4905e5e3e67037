#pragma once
// Geometric functions: the vacuum region between the plasma edge r = a, the antenna sheet r = b and
// the conducting wall r = c, and the amplitudes with which the plasma solutions of the basis stage
// match it at r = a.
//
// Equations: ORBEK Equations, section 4 'Boundary matching'.
//
// In vacuum the axial fields are modified Bessel functions of T0 r, T0 = sqrt(k^2 - k0^2), of order
// n = |trunc(m)|; the factors m/a use the real m. Matching B_r and B_phi at r = a with the antenna
// current's jump at r = b gives, per k point, the ratios AR1, AR2 (helicon and TG, per radius) and A3
// (high-field helicon) by which the total fields multiply the unit-amplitude profiles.

#include <cstddef>

#include "core/numerics/extended_complex.h"

namespace orbek::calc {

// I_n and K_n themselves are numerics::ModBesselI and numerics::ModBesselK (long double).

//! I'_n(x) = I_n(x) (n/x) + I_(n+1)(x).
long double ModBesselIPrime(int n, long double x);
//! K'_n(x) = K_n(x) (n/x) - K_(n+1)(x).
long double ModBesselKPrime(int n, long double x);

//! Real coefficients of the matching at k point j, from k, T0 and the vacuum ratios of part 2.
//! With the totals X = AR1 x1 - AR2 x2 at r = a, the amplitudes solve
//!   c2 E_z + c1 (i B_z) + B_r = c5   and   c4 E_z + c3 (i B_z) - k (i B_phi) = -c7,
//! the conditions that the antenna sheet at r = b with unit current imposes through the vacuum.
struct EdgeCoefficients {
  long double c1, c2, c3, c4, c5, c7;
};
EdgeCoefficients GeometricCoefficients(std::size_t j);

//! Stage driver: ".geometric functions" and parts 1 to 6, testing the fault flags and ConstThCancel
//! before parts 2-6.
//! Reads a, b, c, m, EB, N, k0, c_light, nk, k_v, r_v, T1, T2 and the last radial row of the basis
//! profiles; writes T0, pk, pK, q, rho, F1, F2, G1, G2, GAMMA1, GAMMA2, HR1, HR2, RDEN, V1, V2, AR1,
//! AR2, F3, H3 and A3 (calc/stages/geometric_state.h) for k points 0..nk.
void ComputeGeometricStage();
//! Part 1: T0 = sqrt(k^2 - k0^2).
void GeometricPart1();
//! Part 2: the vacuum ratios pk, pK, q, rho.
void GeometricPart2();
//! Part 3: the boundary combinations F1, F2 (B_r side) and G1, G2 (B_phi side) at r = a.
void GeometricPart3();
//! Part 4: GAMMA# = F#/G#, HR# = c5 + c7 GAMMA#, RDEN = GAMMA1 - GAMMA2.
void GeometricPart4();
//! Part 5: V1, V2 and the amplitude ratios AR1, AR2 at every radius.
void GeometricPart5();
//! Part 6: F3, H3 and A3 of the high-field solution.
void GeometricPart6();

//! Creates the stage's arrays (zero-filled); once per run.
void AllocateGeometric();
//! Releases them; once per run.
void FreeGeometric();

}  // namespace orbek::calc
