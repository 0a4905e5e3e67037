#pragma once
// The calculation library's adapter for the shared result-file writers (core/writers/): where the
// library keeps each value they write, and its side of the points where the two engines' files
// differ: double values, the totals alone in the W files (28 columns), row 0 of a spectrum file
// without a scan headed no, Bo, the Mag total summed from z, and every writer silenced by an
// earlier error of the run.

#include <array>
#include <cmath>

#include "core/physics/constants.h"
#include "core/writers/engine_adapter.h"
#include "library/output/dispatcher.h"
#include "library/output/output_state.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

struct LibraryOutputs {
  using Real = double;

  static constexpr std::array kWaveParts{writers::WavePart::total};
  static constexpr writers::SpectrumHeads kSpectrumHeads = writers::SpectrumHeads::NoThenBo;

  // ---- the current calculation and the run's scan ----
  static bool HasScan() { return library::HasScan(); }
  static int ScanType() { return library::ScanType(); }
  static double no() { return lib.p.no; }
  static double Bo() { return lib.p.Bo; }
  static double Tea() { return lib.p.Tea; }
  static int N() { return static_cast<int>(lib.p.N); }
  static int nk() { return lib.p.nk; }
  //! With Automatic the spectrum scan shares the k grid of the largest range of the run.
  static int LastSpectrumPoint() { return lib.p.Automatic != 0 ? lib.p.nkAlloc : lib.p.nk; }
  static int nz() { return lib.p.nz; }
  static double r(int i) { return lib.grids.r_v[i]; }
  static double k(int j) { return lib.grids.k_v[j]; }
  //! The axial grid point i 0.01 + z0, the product first.
  static double z(int i) { return i * physics::Z_STEP + lib.p.z0; }
  static double R() { return lib.couplings.R; }
  static double Rant() { return lib.couplings.Rant; }
  static double Rz() { return results.Rz; }
  static double Pk(int j) { return lib.couplings.Pk[j]; }
  static double Pantk(int j) { return lib.couplings.Pantk[j]; }
  static double Sk(int j) { return lib.couplings.Sk[j]; }
  static double Pr(int i) { return lib.couplings.Pr[i]; }
  static double Pz(int j) { return results.Pz[j]; }
  static double S(int i, int j) { return lib.couplings.S[i][j]; }

  //! Every writer does nothing while errflags is not 0, whatever set it.
  static bool TablesGateOpen() { return lib.p.errflags == 0; }
  static bool PlainFilesGateOpen() { return lib.p.errflags == 0; }

  // ---- the nine line arrays of the field map being written ----
  static Complex LineValue(writers::Field f, writers::Component c, writers::WavePart, int i) {
    OutputState& o = results;
    Row<Complex>* const lines[3][3] = {{&o.SBr_nv, &o.SBphi_nv, &o.SBz_nv},
                                       {&o.SEr_nv, &o.SEphi_nv, &o.SEz_nv},
                                       {&o.SJr_nv, &o.SJphi_nv, &o.SJz_nv}};
    return (*lines[static_cast<int>(f)][static_cast<int>(c)])[static_cast<std::size_t>(i)];
  }
  static int LinePoints(bool alongR) { return alongR ? static_cast<int>(lib.p.N) + 1 : lib.p.nz + 1; }
  static double LineCoordinate(bool alongR, int i) { return alongR ? r(i) : z(i); }
  //! sqrt((|Xz|^2 + |Xphi|^2) + |Xr|^2).
  static double MagnitudeTotal(double Mr, double Mphi, double Mz) { return std::sqrt((Mz * Mz + Mphi * Mphi) + Mr * Mr); }

  static void Log(const char* line) { library::Log(line); }
  static void LogFailure(const std::string& line) { library::LogFailure(line); }
};

static_assert(writers::ScanResults<LibraryOutputs> && writers::LineResults<LibraryOutputs>);

}  // namespace orbek::library
