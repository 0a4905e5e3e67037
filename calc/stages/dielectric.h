#pragma once
// Cold-plasma dielectric tensor of electrons and one ion species, and the radial wave numbers of the
// two waves that a uniform column carries at each axial wave number k.
//
// Equations: ORBEK Equations, section 1 'Cold-plasma dielectric tensor' (S, D, P, R, L) and section 2
// 'Helicon and Trivelpiece-Gould roots' (T1, T2 and the high-field root T3).
//
// Stix notation: S = (R + L)/2, D = (R - L)/2, P. The electron collisions enter through
// delta = w_wceC(r) = (w/wce)(1 + i nu) and nu = CollisionRate(r), the ion collisions through
// w_wceI and nui. With collisions (col >= 0) Im R, Im L and Im P are >= 0: the plasma absorbs.

#include "core/numerics/extended_complex.h"

namespace orbek::calc {

//! Stix element S at radius r [m]: 1 + A [delta/(1 - delta^2) - M deltaI/(M^2 deltaI^2 - 1)],
//! A = kwh^2/k0^2, M = Mratio.
Complex DielectricS(long double r);
//! Stix element D at radius r [m]: A [1/(1 - delta^2) + 1/(M^2 deltaI^2 - 1)].
Complex DielectricD(long double r);
//! Right-hand element R = D + S at radius r [m].
Complex DielectricR(long double r);
//! Left-hand element L = S - D at radius r [m].
Complex DielectricL(long double r);
//! Parallel element P at radius r [m]: 1 - (kpe^2/k0^2) [1/(M + i M nui) + 1/(1 + i nu)].
Complex DielectricP(long double r);

//! The five elements at one radius, each evaluated as its own function does.
struct DielectricElements {
  Complex S, D, P, R, L;
};
DielectricElements DielectricAt(long double r);

//! Imaginary parts of S, D and P at the radius r [m], the absorbing parts of the tensor that the
//! axial power takes at every grid radius: with the collision rates and the density of the profile
//! at r (uniform here), kpe and kwh formed from that density.
long double RadialImS(long double r);
long double RadialImD(long double r);
long double RadialImP(long double r);

//! -z when Re z < 0, else z. +T and -T solve the same dispersion relation; the stored radial wave
//! numbers keep Re T >= 0, the branch on which the exponential scaling of the profiles and the
//! geometric stage's V factors take their sign.
Complex RightHalfRoot(const Complex& z);

//! Stage driver: ".dielectric functions" and its three parts, at the current no and Bo, testing the
//! fault flags between the parts.
//! Reads k0, kpe, kwh, Mratio, w_wceI, nui, dr, nk, k_v and the collision rates at r = dr;
//! writes RLTerm, BTerm, T1, T2, T3 for k points 0..nk.
void ComputeDielectricStage();
//! Part 1: log line only.
void DielectricPart1();
//! Part 2: RLTerm, BTerm, and the roots T1 (helicon) and T2 (Trivelpiece-Gould) of
//! S T^4 - BTerm T^2 + P RLTerm = 0.
void DielectricPart2();
//! Part 3: T3, the helicon root in the limit of large P, T^2 = RLTerm/(k0^2 S - k^2).
void DielectricPart3();

//! Creates the five arrays with nk + 1 zero entries each; once per run.
void AllocateDielectric();
//! Releases the five arrays; once per run.
void FreeDielectric();

}  // namespace orbek::calc
