#pragma once
// The built-in engine's adapter for the shared result-file writers (core/writers/): where the
// engine keeps each value they write, and its side of the points where the two engines' files
// differ: long double values, the helicon and Trivelpiece-Gould parts beside each total in the W
// files (82 columns), row 0 of a spectrum file without a scan headed Bo, no, the Mag total summed
// from r, and the S and RnB files and the field maps written whatever an earlier error recorded.

#include <array>
#include <cmath>

#include "calc/stages/engine_state.h"
#include "calc/stages/reporting.h"
#include "core/physics/constants.h"
#include "core/writers/engine_adapter.h"
#include "calc/output/output_state.h"
#include "calc/output/scan.h"

namespace orbek::calc {

struct EngineOutputs {
  using Real = long double;
  using Complex = orbek::Complex;

  static constexpr std::array kWaveParts{writers::WavePart::H, writers::WavePart::TG, writers::WavePart::total};
  static constexpr writers::SpectrumHeads kSpectrumHeads = writers::SpectrumHeads::BoThenNo;

  static const calc::EngineParams& p() { return calc::engine.p; }

  // ---- the current calculation and the run's scan ----
  static bool HasScan() { return calc::HasScan(); }
  static int ScanType() { return calc::ScanType(); }
  static Real no() { return p().no; }
  static Real Bo() { return p().Bo; }
  static Real Tea() { return p().Tea; }
  static int N() { return static_cast<int>(p().N); }
  static int nk() { return p().nk; }
  //! With Automatic every point of the run shares the grid of the largest range.
  static int LastSpectrumPoint() { return p().Automatic ? p().nkAlloc : p().nk; }
  static int nz() { return p().nz; }
  static Real r(int i) { return calc::engine.grids.r_v[i]; }
  static Real k(int j) { return calc::engine.grids.k_v[j]; }
  //! The axial grid point i dz + z0, the product first.
  static Real z(int i) { return static_cast<Real>(i) * physics::Z_STEP + p().z0; }
  static Real R() { return calc::engine.couplings.R; }
  static Real Rant() { return calc::engine.couplings.Rant; }
  static Real Rz() { return results.Rz; }
  static Real Pk(int j) { return calc::engine.couplings.Pk[j]; }
  static Real Pantk(int j) { return calc::engine.couplings.Pantk[j]; }
  static Real Sk(int j) { return calc::engine.couplings.Sk[j]; }
  static Real Pr(int i) { return calc::engine.couplings.Pr[i]; }
  static Real Pz(int j) { return results.Pz[j]; }
  static Real S(int i, int j) { return calc::engine.couplings.S[i][j]; }

  //! The tables close at the first error of the run; the other files do not look at it.
  static bool TablesGateOpen() { return p().errflags == 0; }
  static bool PlainFilesGateOpen() { return true; }

  // ---- the line arrays of the field map being written ----
  static Complex LineValue(writers::Field f, writers::Component c, writers::WavePart part, int i) {
    const LineField& line = f == writers::Field::B ? results.SB : f == writers::Field::E ? results.SE : results.SJ;
    const LineComponent& lc =
        c == writers::Component::r ? line.r : c == writers::Component::phi ? line.phi : line.z;
    const calc::KArray& a = part == writers::WavePart::H ? lc.H : part == writers::WavePart::TG ? lc.TG : lc.total;
    return a[i];
  }
  static int LinePoints(bool alongR) { return alongR ? static_cast<int>(p().N) + 1 : p().nz + 1; }
  static Real LineCoordinate(bool alongR, int i) { return alongR ? r(i) : z(i); }
  //! sqrt((|Xr|^2 + |Xphi|^2) + |Xz|^2), the extended root.
  static Real MagnitudeTotal(Real Mr, Real Mphi, Real Mz) { return std::sqrt((Mr * Mr + Mphi * Mphi) + Mz * Mz); }

  static void Log(const char* line) { calc::Log(line); }
  static void LogFailure(const std::string& line) { calc::LogFailure(line); }
};

static_assert(writers::ScanResults<EngineOutputs> && writers::LineResults<EngineOutputs>);

}  // namespace orbek::calc
