#pragma once
// The worker of a uniform-density run: one call of the built-in engine.

#include "calc/run/entry.h"
#include "gui/logic/run_parameters.h"
#include "gui/worker_thread.h"

namespace orbek::gui {

//! The built-in engine's entry as the worker calls it. A test seam: tests put a recording entry here.
extern decltype(&calc::RunUniformEngine) UniformEngine;

class ConstTh : public CalculationThread {
 public:
  using CalculationThread::CalculationThread;

  //! Takes the run's parameter set, which the worker holds until its call returns: the engine's
  //! texts and flag groups point into it.
  void Take(const RunParameters& p) { run_ = p; }

 protected:
  //! One engine call: the engine reports through the run log, writes its end banner and resets the
  //! buttons itself at the end of every run; its errflags are kept for the box at the end.
  void Execute() override;

 private:
  RunParameters run_;
};

}  // namespace orbek::gui
