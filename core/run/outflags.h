#pragma once
// Bits of outflags, the set of requested outputs of a run, the same in both engines and the window.

namespace orbek::run {

constexpr unsigned RPk = 0x01;   //!< wave-number spectra (S-Pk columns)
constexpr unsigned RPr = 0x02;   //!< "Pr.csv"
constexpr unsigned BEzp = 0x04;  //!< the (r,zp) field maps
constexpr unsigned BErp = 0x08;  //!< the (rp,z) field maps
constexpr unsigned RnB = 0x10;   //!< "RnB.csv"
constexpr unsigned Skj = 0x20;   //!< "S-Pk.csv", set together with RPk
constexpr unsigned Snj = 0x40;   //!< "S.prn"
constexpr unsigned RPz = 0x80;   //!< "Pz.csv"

}  // namespace orbek::run
