#pragma once
// The worker of a non-uniform-density run: loads the calculation library, makes its one call of
// `clhde` and releases it again.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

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

  // The arguments of clhde in their order; the extended reals are handed over as doubles.
  long double no0 = 0, dno = 0, nox = 0, Bo0 = 0, dBo = 0, Box = 0, fo = 0, spare1 = 0, spare2 = 0, m = 0, col = 0,
              N = 0, a = 0, b = 0, c = 0, dk = 0, km0 = 0, kmx = 0;
  std::string ion;
  std::int32_t ant = 0, Nt = 0;
  long double LA = 0;
  std::string fileout;
  std::uint32_t outflags = 0;
  long double zp = 0, rp = 0, z0 = 0, zx = 0, EB = 0;
  std::int32_t profile = 0;
  double* profcoef = nullptr;  //!< the window's six profile coefficients
  std::int32_t useRungeKutta = 0, spare3 = 0, readSolutions = 0;
  long double reltol = 0, abstol = 0;
  std::int32_t stfaMode = 0, EBmode = 0;
  double ei = 0, ZA = 0;
  std::int32_t Automatic = 0;
  double Lc = 0;
  std::array<std::int32_t, 7> zpflags{}, rpflags{};
  long double Pga = 0, Pgc = 0, sP = 0, tP = 0, Tea = 0, Tec = 0, sT = 0, tT = 0, q1 = 0, q2 = 0, q3 = 0, q4 = 0;
  std::int32_t KphiOn = 0;
  std::string KphiFormula;
  std::int32_t* cancelflag = nullptr;
  std::int32_t dnoIncrem = 0, dBoIncrem = 0;

  //! Takes each field from the member of the same name of the run's parameter set; throws
  //! FloatingPointError when ei, ZA or Lc lies beyond the double range.
  void Take(const RunParameters& p);

  //! Throws FloatingPointError when an extended-real field lies beyond the double range, so that
  //! the launch refuses it instead of the library receiving an infinity.
  void CheckDoubleRange() const;

 protected:
  void Execute() override;

 private:
  unsigned CallLibrary(decltype(&clhde) entry);
};

}  // namespace orbek::gui
