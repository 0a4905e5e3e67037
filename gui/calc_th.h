#pragma once
// The worker of a non-uniform-density run: loads the calculation library, makes its one call of
// `clhde` and releases it again.

#include <cstdint>
#include <filesystem>

#include "gui/logic/run_parameters.h"
#include "gui/worker_thread.h"
#include "platform/exports.h"

//! Cancel request of a library run: set by "&Cancel" through std::atomic_ref, read by the library
//! through the address it is given.
extern std::int32_t CalcThCancel;

namespace orbek::gui {

//! The folder in which the library is looked for: the program's own folder, never the search path
//! or the current directory (the user's output folder). A test seam for the tests' fake library.
extern std::filesystem::path (*LibraryFolder)();

//! The library's file name, in the texts too.
inline constexpr const char* kLibraryFile = "Trivane.so";

class CalcTh : public CalculationThread {
 public:
  using CalculationThread::CalculationThread;

  //! Takes the run's parameter set, which the worker holds until its call returns: the library's
  //! texts and flag groups point into it.
  void Take(const RunParameters& p) { run_ = p; }

  //! Throws FloatingPointError when an extended real that the library takes as a double lies beyond
  //! the double range, so that the launch refuses it instead of the library receiving an infinity.
  void CheckDoubleRange() const;

 protected:
  void Execute() override;

 private:
  unsigned CallLibrary(decltype(&clhde) entry);

  RunParameters run_;
};

}  // namespace orbek::gui
