#pragma once
// The one parameter set of a run: what the window reads from its Inputs and Outputs pages, in the
// units of the parameter set (m, cm^-3, G, Hz, eV, mTorr), and its fixed choices, for either engine.
// Each worker takes the members of its own argument list from it by name (gui/launch_fields.cpp), which the launcher fills.

#include <array>
#include <cstdint>
#include <string>

namespace orbek::gui {

struct RunParameters {
  // ---- the pages' fields ----
  long double a = 0, b = 0, c = 0, no0 = 0, dno = 0, nox = 0, Bo0 = 0, dBo = 0, Box = 0, fo = 0, m = 0;
  std::int32_t ant = 0, Nt = 0;
  long double LA = 0, N = 0, col = 0;
  std::string ion, fileout;
  std::uint32_t outflags = 0;
  //! The k and z ranges: the edits, or those of the bounded cavity with Automatic = 1.
  long double km0 = 0, dk = 0, kmx = 0, z0 = 0, zx = 0;
  std::uint8_t Automatic = 0;
  long double zp = 0, rp = 0, EB = 0, ei = 0, ZA = 0, Lc = 0;
  std::array<std::int32_t, 7> zpflags{}, rpflags{};
  long double Pga = 0, Pgc = 0, sP = 0, tP = 0, Tea = 0, Tec = 0, sT = 0, tT = 0, q1 = 0, q2 = 0, q3 = 0, q4 = 0;
  std::int32_t KphiOn = 0;
  std::string KphiFormula;
  std::int32_t dnoIncrem = 0, dBoIncrem = 0;
  //! The density profile of a library run and its coefficients (the window's six, which the
  //! library reads during the run); a uniform run reads neither.
  std::int32_t profile = 0;
  double* profcoef = nullptr;
  std::int32_t* cancelflag = nullptr;

  // ---- the window's fixed choices ----
  long double spare1 = 0, spare2 = 0;
  std::int32_t spare3 = 0, debugMode = 0, useRant3 = 0;
  std::int32_t useRungeKutta = 0, readSolutions = 0, stfaMode = 0, EBmode = 1;
  long double reltol = 1e-10, abstol = 0;
};

}  // namespace orbek::gui
