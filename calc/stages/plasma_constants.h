#pragma once
// Plasma constants and ion data: the first two stages of every calculation and the ion intake.
//
// Equations: ORBEK Equations, section 1 'Cold-plasma dielectric tensor' (kpe, w/wce, kwh, M and the
// ion collisions nui that its elements take), omega and k0 from the document's opening paragraph.

namespace orbek::calc {

//! Logs ".ion" and sets ionA and ionCol from the ion table. An unknown ion (also one shorter than
//! two characters) records errflags 0x20 and errcode 7 and leaves both at 0.
void ReadIon();

//! ".constants": the vacuum constants and the plasma quantities of the current no [cm^-3] and
//! Bo [G]. Reads fo, no, Bo and ionA. Writes c_light [m/s], mu0 [H/m], eps0 [F/m], omega [rad/s], k0 [m^-1], kpe [m^-1],
//! w_wce, kwh [m^-1] and Mratio.
void ComputeConstantsStage();

//! ".collision rates": the ion side is collisionless. Reads w_wce; writes nui = 0 and w_wceI = (w_wce, w_wce*nui).
void ComputeCollisionRatesStage();

}  // namespace orbek::calc
