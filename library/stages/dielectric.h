#pragma once
// The cold-plasma dielectric elements of the magnetised plasma with electron collisions, as
// functions of the radius: S, D, P (Stix's notation) and R = S + D, L = S - D. They are computed
// afresh at every call from the profiles of the current calculation; nothing is tabulated.
//
// Equations: ORBEK Equations, section 1 'Cold-plasma dielectric tensor', taken at each radius as
// section 8 'Non-uniform profiles' says.

#include "library/stages/library_state.h"

namespace orbek::library {

//! S, D and P at one radius, formed together (the same values as three separate evaluations).
struct DielectricElements {
  Complex S, D, P;
};

//! "dielectric functions & propagating k range": reads w_wce and IonCollisionRate; writes
//! IonFrequencyRatio = w_wce (1 + i IonCollisionRate). The elements must not be evaluated before
//! this stage in a calculation.
void DielectricStage();

//! kpe sqrt(n(r)) [m^-1].
double LocalKpe(double r);
//! LocalKpe(r) sqrt(w_wce) [m^-1].
double LocalKwh(double r);
//! delta = w_wce (1 + i CollisionRate(r)).
Complex ElectronFrequencyRatio(double r);

//! With X = LocalKpe^2/k0^2, A = LocalKwh^2/k0^2, M = Mratio, deltaI = IonFrequencyRatio:
//! S = 1 + A [delta/(1 - delta^2) - M deltaI/(M^2 deltaI^2 - 1)],
//! D = A [1/(M^2 deltaI^2 - 1) + 1/(1 - delta^2)],
//! P = 1 - X [(1/M)/(1 + i IonCollisionRate) + 1/(1 + i CollisionRate(r))].
DielectricElements Dielectric(double r);
Complex DielectricS(double r);
Complex DielectricD(double r);
Complex DielectricP(double r);
Complex DielectricR(double r);
Complex DielectricL(double r);

}  // namespace orbek::library
