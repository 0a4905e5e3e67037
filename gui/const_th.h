#pragma once
// The worker of a uniform-density run: one call of the built-in engine.

#include <array>
#include <cstdint>
#include <string>

#include "calc/run/entry.h"
#include "gui/logic/run_parameters.h"
#include "gui/worker_thread.h"

namespace orbek::gui {

//! The built-in engine's entry as the worker calls it. A test seam: tests put a recording entry here.
extern decltype(&calc::RunUniformEngine) UniformEngine;

class ConstTh : public CalculationThread {
 public:
  using CalculationThread::CalculationThread;

  // The engine's arguments in their order (units of the parameter set).
  long double a = 0, b = 0, c = 0, no0 = 0, dno = 0, nox = 0, spare1 = 0, spare2 = 0, Bo0 = 0, dBo = 0, Box = 0,
              fo = 0, m = 0;
  std::int32_t ant = 0, Nt = 0;
  long double LA = 0, N = 0, km0 = 0, dk = 0, kmx = 0;
  std::string ion;
  long double col = 0;
  std::string fileout;
  std::uint32_t outflags = 0;
  long double zp = 0, rp = 0, z0 = 0, zx = 0, EB = 0;
  std::int32_t debugMode = 0, spare3 = 0, useRant3 = 0;
  long double ei = 0, ZA = 0;
  std::uint8_t Automatic = 0;
  long double Lc = 0;
  std::array<std::uint8_t, 7> zpflags{}, rpflags{};
  long double Pga = 0, Pgc = 0, sP = 0, tP = 0, Tea = 0, Tec = 0, sT = 0, tT = 0, q1 = 0, q2 = 0, q3 = 0, q4 = 0;
  std::int32_t KphiOn = 0;
  std::string KphiFormula;
  std::int32_t dnoIncrem = 0, dBoIncrem = 0;

  //! Takes each field from the member of the same name of the run's parameter set.
  void Take(const RunParameters& p);

 protected:
  //! One engine call: the engine reports through the run log, writes its end banner and resets the
  //! buttons itself at the end of every run; its errflags are kept for the box at the end.
  void Execute() override;
};

}  // namespace orbek::gui
