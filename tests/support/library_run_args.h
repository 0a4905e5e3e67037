#pragma once
// The 61 arguments of a calculation-library run with the main window's start values (the "s, t, fa"
// profile page), for tests and benchmarks, and the call of a clhde through a pointer.

#include <array>
#include <string>

#include "platform/exports.h"

namespace orbek::testing {

struct LibraryRunArgs {
  double no0 = 1e12, dno = 0, nox = 1e12, Bo0 = 200, dBo = 0, Box = 100, fo = 1.356e7, spare1 = 0, spare2 = 0;
  double m = 1, col = 1, N = 49, a = 0.05, b = 0.055, c = 0.15, dk = 2, km0 = 5, kmx = 50;
  std::string ion = "Ar";
  int ant = 5, Nt = 0;
  double LA = 0.2;
  std::string fileout = "t";
  unsigned outflags = 0x01 | 0x20;  // RPk with Skj, as the S-Pk box sets them
  double zp = 0.2, rp = 0.02, z0 = -0.63, zx = 0.63, EB = 23;
  int profile = 2;
  std::array<double, 6> profcoef = {2, 1, 0.1, 0, 0, 0};  // s, tt, fa (a6..a1 for the polynomial)
  int useRungeKutta = 0, spare3 = 0, readSolutions = 0;
  double reltol = 1e-10, abstol = 0;
  int stfaMode = 0, EBmode = 1;
  double ei = -1, ZA = 0;
  int Automatic = 0;
  double Lc = 1;
  std::array<int, 7> zpflags{}, rpflags{};
  double Pga = 10, Pgc = 10, sP = 1, tP = 1, Tea = 3, Tec = 3, sT = 1, tT = 1, q1 = 0, q2 = 0, q3 = 0, q4 = 0;
  int KphiOn = 0;
  std::string KphiFormula;
  int cancel = 0;  //!< the run's cancel flag, handed over by address
  int dnoIncrem = 0, dBoIncrem = 0;
};

//! Calls the entry with the arguments, the cancel flag by the address of the struct's own. The call is
//! written out in the order of the library's argument table, not generated from the declaration's
//! list, so that it checks that list.
inline unsigned CallClhde(decltype(&clhde) entry, LibraryRunArgs& r) {
  return entry(r.no0, r.dno, r.nox, r.Bo0, r.dBo, r.Box, r.fo, r.spare1, r.spare2, r.m, r.col, r.N, r.a, r.b, r.c,
               r.dk, r.km0, r.kmx, r.ion.c_str(), r.ant, r.Nt, r.LA, r.fileout.c_str(), r.outflags, r.zp, r.rp, r.z0,
               r.zx, r.EB, r.profile, r.profcoef.data(), r.useRungeKutta, r.spare3, r.readSolutions, r.reltol,
               r.abstol, r.stfaMode, r.EBmode, r.ei, r.ZA, r.Automatic, r.Lc, r.zpflags.data(), r.rpflags.data(),
               r.Pga, r.Pgc, r.sP, r.tP, r.Tea, r.Tec, r.sT, r.tT, r.q1, r.q2, r.q3, r.q4, r.KphiOn,
               r.KphiFormula.c_str(), &r.cancel, r.dnoIncrem, r.dBoIncrem);
}

}  // namespace orbek::testing

namespace orbek::testing {

//! The arguments as the library's entry packs them, for tests that call its stages directly. The
//! members are named in the order of the library's argument table: a list that named or ordered them
//! otherwise does not compile.
inline ClhdeArguments ToArguments(LibraryRunArgs& r) {
  return {
      .no0 = r.no0, .dno = r.dno, .nox = r.nox, .Bo0 = r.Bo0, .dBo = r.dBo, .Box = r.Box, .fo = r.fo,
      .spare1 = r.spare1, .spare2 = r.spare2, .m = r.m, .col = r.col, .N = r.N, .a = r.a, .b = r.b, .c = r.c,
      .dk = r.dk, .km0 = r.km0, .kmx = r.kmx, .ion = r.ion.c_str(), .ant = r.ant, .Nt = r.Nt, .LA = r.LA,
      .fileout = r.fileout.c_str(), .outflags = r.outflags, .zp = r.zp, .rp = r.rp, .z0 = r.z0, .zx = r.zx,
      .EB = r.EB, .profile = r.profile, .profcoef = r.profcoef.data(), .useRungeKutta = r.useRungeKutta,
      .spare3 = r.spare3, .readSolutions = r.readSolutions, .reltol = r.reltol, .abstol = r.abstol,
      .stfaMode = r.stfaMode, .EBmode = r.EBmode, .ei = r.ei, .ZA = r.ZA, .Automatic = r.Automatic, .Lc = r.Lc,
      .zpflags = r.zpflags.data(), .rpflags = r.rpflags.data(), .Pga = r.Pga, .Pgc = r.Pgc, .sP = r.sP,
      .tP = r.tP, .Tea = r.Tea, .Tec = r.Tec, .sT = r.sT, .tT = r.tT, .q1 = r.q1, .q2 = r.q2, .q3 = r.q3,
      .q4 = r.q4, .KphiOn = r.KphiOn, .KphiFormula = r.KphiFormula.c_str(), .cancelflag = &r.cancel,
      .dnoIncrem = r.dnoIncrem, .dBoIncrem = r.dBoIncrem};
}

}  // namespace orbek::testing
