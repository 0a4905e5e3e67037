#include "gui/calc_th.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/export_names.h"
#include "platform/exports.h"
#include "platform/fp_check.h"
#include "platform/gui_queue.h"
#include "platform/module.h"
#include "platform/program_folder.h"

std::int32_t CalcThCancel = 0;

namespace orbek::gui {

std::filesystem::path (*LibraryFolder)() = &platform::ProgramFolder;

namespace {
double D(long double x) { return static_cast<double>(x); }
}  // namespace

void CalcTh::CheckDoubleRange() const {
  platform::ClearFpFaults();
  [[maybe_unused]] volatile double sink;
  for (long double x : {no0, dno, nox, Bo0, dBo, Box, fo, spare1, spare2, m, col, N, a, b, c, dk, km0, kmx, LA, zp, rp,
                        z0, zx, EB, reltol, abstol, Pga, Pgc, sP, tP, Tea, Tec, sT, tT, q1, q2, q3, q4})
    sink = D(x);
  platform::ThrowOnFpFault();
}

void CalcTh::Execute() {
  const auto showError = [this](const std::string& text) {
    platform::Dialogs& dialogs = dialogs_;
    platform::GuiQueue::sync([&] { dialogs.message(text, "Error", platform::Icon::Warning); });
  };
  const platform::Module library(LibraryFolder() / kLibraryFile);
  if (!library) {
    // Also a file that exists but does not load (a missing dependency): the loader's reason is on
    // the error stream.
    showError(std::string("A required file, ") + kLibraryFile + " is missing!");
    RsetBTN();
    return;
  }
  const auto entry = reinterpret_cast<decltype(&clhde)>(library.Symbol(platform::kClhdeName.mangled));
  if (!entry) {
    showError(std::string("A required function, clhde, is missing from ") + kLibraryFile + "!");
    RsetBTN();
    return;
  }
  CallLibrary(entry);
}

unsigned CalcTh::CallLibrary(decltype(&clhde) entry) {
  return entry(D(no0), D(dno), D(nox), D(Bo0), D(dBo), D(Box), D(fo), D(spare1), D(spare2), D(m), D(col), D(N), D(a),
               D(b), D(c), D(dk), D(km0), D(kmx), ion.c_str(), ant, Nt, D(LA), fileout.c_str(), outflags, D(zp),
               D(rp), D(z0), D(zx), D(EB), profile, profcoef, useRungeKutta, spare3, readSolutions, D(reltol),
               D(abstol), stfaMode, EBmode, ei, ZA, Automatic, Lc, zpflags.data(), rpflags.data(), D(Pga), D(Pgc),
               D(sP), D(tP), D(Tea), D(Tec), D(sT), D(tT), D(q1), D(q2), D(q3), D(q4), KphiOn, KphiFormula.c_str(),
               cancelflag, dnoIncrem, dBoIncrem);
}

}  // namespace orbek::gui
