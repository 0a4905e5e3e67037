#pragma once
// The 54 arguments of a uniform-density run, with the main window's start values, for tests and
// benchmarks. Reals are long double literals, as the window's strict parser delivers them.

#include <cstdint>
#include <string>

#include "calc/run/run_control.h"
#include "platform/fp_check.h"

namespace orbek::testing {

struct UniformRunArgs {
  long double a = 0.05L, b = 0.055L, c = 0.15L;
  long double no0 = 1e12L, dno = 0, nox = 1e12L, spare1 = 0, spare2 = 0;
  long double Bo0 = 200, dBo = 0, Box = 100;
  long double fo = 1.356e7L, m = 1;
  int ant = 5, Nt = 0;
  long double LA = 0.2L, N = 49, km0 = 5, dk = 2, kmx = 50;
  std::string ion = "Ar";
  long double col = 1;
  std::string fileout = "t";
  unsigned outflags = 0x01 | 0x20;  // RPk with Skj, as the S-Pk box sets them
  long double zp = 0.2L, rp = 0.02L, z0 = -0.63L, zx = 0.63L, EB = 23;
  int debugMode = 0, spare3 = 0, useRant3 = 0;
  long double ei = -1, ZA = 0;
  bool Automatic = false;
  long double Lc = 1;
  std::uint8_t zpflags[7] = {};
  std::uint8_t rpflags[7] = {};
  long double Pga = 10, Pgc = 10, sP = 1, tP = 1, Tea = 3, Tec = 3, sT = 1, tT = 1;
  long double q1 = 0, q2 = 0, q3 = 0, q4 = 0;
  int KphiOn = 0;
  std::string KphiFormula;
  int dnoIncrem = 0, dBoIncrem = 0;
};

inline unsigned RunUniform(const UniformRunArgs& r) {
  return calc::RunUniformEngine(r.a, r.b, r.c, r.no0, r.dno, r.nox, r.spare1, r.spare2, r.Bo0, r.dBo, r.Box, r.fo,
                                r.m, r.ant, r.Nt, r.LA, r.N, r.km0, r.dk, r.kmx, r.ion.c_str(), r.col,
                                r.fileout.c_str(), r.outflags, r.zp, r.rp, r.z0, r.zx, r.EB, r.debugMode, r.spare3,
                                r.useRant3, r.ei, r.ZA, r.Automatic, r.Lc, r.zpflags, r.rpflags, r.Pga, r.Pgc, r.sP,
                                r.tP, r.Tea, r.Tec, r.sT, r.tT, r.q1, r.q2, r.q3, r.q4, r.KphiOn,
                                r.KphiFormula.c_str(), r.dnoIncrem, r.dBoIncrem);
}

}  // namespace orbek::testing

namespace orbek::testing {

//! The intake of a run without the run: ReadParameters and SetDebugOptions with the arguments,
//! from clear fault flags as a run starts.
inline void ReadUniformParameters(const UniformRunArgs& r) {
  platform::ClearFpFaults();
  calc::ReadParameters(r.a, r.b, r.c, r.no0, r.dno, r.nox, r.spare1, r.spare2, r.Bo0, r.dBo, r.Box, r.fo, r.m,
                       r.ant, r.Nt, r.LA, r.N, r.km0, r.dk, r.kmx, r.ion.c_str(), r.col, r.fileout.c_str(),
                       r.outflags, r.zp, r.rp, r.z0, r.zx, r.ei, r.ZA, r.Automatic, r.Lc, r.zpflags, r.rpflags,
                       r.Pga, r.Pgc, r.sP, r.tP, r.Tea, r.Tec, r.sT, r.tT, r.q1, r.q2, r.q3, r.q4, r.KphiOn,
                       r.KphiFormula.c_str(), r.dnoIncrem, r.dBoIncrem);
  calc::SetDebugOptions(r.EB, r.debugMode, r.spare3, r.useRant3);
}

}  // namespace orbek::testing
