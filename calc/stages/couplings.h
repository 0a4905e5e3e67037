#pragma once
// Antenna couplings: the power the plasma absorbs and the antenna's loading resistance, computed
// twice - from the absorbed power density inside the column (R) and from the fields at the plasma
// edge (Rant) - so that their difference Err measures the discretisation error.
//
// Equations: ORBEK Equations, section 6 'Absorbed power and loading resistance'.
//
// Reads DEr, DEphi, DEz, DBz, DB3z, DE3z (total fields), AI (antenna spectrum), T0, pK, rho
// (geometric stage), S, D, P at r = dr, mu0, eps0, omega, c_light, k0, a, m, dk, N, nk, dr, r0,
// r_v, k_v; writes SC, S, SCk, Sk, Pk, Pr, Z, R, Pantk, Rant, Err, Pant3k, Rant3, Err3.

#include "core/numerics/extended_complex.h"

namespace orbek::calc {

//! The stage driver: parts 1 to 6, with a fault-flag and a cancel test after each of parts 1 to 5.
void ComputeCouplingStage();
void AllocateCoupling();
void FreeCoupling();

//! Absorbed power density S = Re SC over (radius, k).
void CouplingPart1();
//! Radial integral SCk, Sk and the absorbed power spectrum Pk = Sk AI.
void CouplingPart2();
//! Absorbed power per radius Pr, integrated over k.
void CouplingPart3();
//! Impedance Z and loading resistance R = Re Z.
void CouplingPart4();
//! Loading resistance Rant from the edge fields, and Err = |(R - Rant)/R|.
void CouplingPart5();
//! Rant3 from the high-field solution's edge fields, and Err3 = |(Rant - Rant3)/Rant|.
void CouplingPart6();

void AllocateCouplingPart1();
void AllocateCouplingPart2();
void AllocateCouplingPart3();
void AllocateCouplingPart4();
void AllocateCouplingPart5();
void AllocateCouplingPart6();
void FreeCouplingPart1();
void FreeCouplingPart2();
void FreeCouplingPart3();
void FreeCouplingPart4();
void FreeCouplingPart5();
void FreeCouplingPart6();

//! The complex conjugate (Re z, -Im z).
constexpr Complex Conjugate(const Complex& z) { return {z.re, -z.im}; }

//! |numerator/denominator|. A zero denominator is no fault here: a lossless column absorbs
//! nothing (R = 0 exactly), and the relative difference then is +inf, or NaN when the numerator is
//! zero too, without raising a floating-point flag.
long double RelativeDifference(long double numerator, long double denominator);

}  // namespace orbek::calc
