#include "library/check_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "calc/numerics/run_limits.h"
#include "calc/numerics/ion_table.h"
#include "calc/numerics/outflags.h"
#include "calc/numerics/run_sizes.h"
#include "library/callbacks.h"
#include "library/constants.h"
#include "library/library_state.h"
#include "library/plasma_model.h"
#include "library/run_control.h"
#include "calc/numerics/scan_stepping.h"

namespace orbek::library {

namespace {

using numerics::ErrorCode;

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); });
}

bool IsInteger(double x) { return std::trunc(x) == x; }

// The polynomial profile must give a positive density on the radial grid and on the axis: its
// logarithm enters the phase correction and its root the local plasma frequency.
bool PositiveDensityOnGrid(const LibraryParams& p) {
  if (!(DensityProfile(0) > 0)) return false;
  const int rows = static_cast<int>(p.N) + 1;
  for (int i = 0; i < rows; ++i)
    if (!(DensityProfile((i + 1) * (p.a / (p.N + 1))) > 0)) return false;
  return true;
}

// The tests in their order; the first that fails gives the code. The first ten are the library's
// own; the refusals after them keep every later stage away from a division by zero, an index
// outside a table, an endless loop or an allocation without bound.
ErrorCode FirstFailure(const LibraryParams& p) {
  using numerics::BAD_INPUT;
  // ---- the ten checks; written so that a value that is not a number fails them ----
  if (!(p.a > 0) || !(p.b > 0) || !(p.c > 0)) return BAD_INPUT;
  if (!(p.no0 > 0) || !(p.dno >= 0) || !(p.nox >= 0)) return BAD_INPUT;
  if (!(p.Bo0 > 0) || !(p.dBo >= 0) || !(p.Box >= 0)) return BAD_INPUT;
  if (!(p.fo > 0)) return BAD_INPUT;
  if (p.ant < 0 || p.ant > 6) return BAD_INPUT;
  if (!(p.LA > 0) || !(p.N > 0) || p.Nt < 0) return BAD_INPUT;
  // An ion outside the table has no mass and no neutral rates: the run stops here.
  if (std::strlen(p.ion) < 2 || !numerics::FindIon(p.ion)) return numerics::INVALID_ION;
  if (p.fileout[0] == '\0') return numerics::BLANK_FILENAME;
  if ((p.outflags & numerics::BErp) && !(p.rp > 0 && p.rp <= p.a)) return numerics::RP_OUT_OF_RANGE;
  if (!(p.z0x100 <= p.zx100) || !std::isfinite(p.z0) || !std::isfinite(p.zx)) return numerics::Z_RANGE;

  // ---- every other real input is a number ----
  if (!AllFinite({p.no0, p.dno, p.nox, p.Bo0, p.dBo, p.Box, p.fo, p.m, p.col, p.N, p.a, p.b, p.c, p.dk, p.km0,
                  p.kmx, p.LA, p.zp, p.rp, p.EB, p.s, p.tt, p.fa, p.a1, p.a2, p.a3, p.a4, p.a5, p.a6, p.reltol,
                  p.abstol, p.ei, p.ZA, p.Lc, p.Pga, p.Pgc, p.sP, p.tP, p.Tea, p.Tec, p.sT, p.tT, p.q1, p.q2,
                  p.q3, p.q4}))
    return BAD_INPUT;

  // ---- the k range: a positive step, every wave number above k0 (T0 = sqrt(k^2 - k0^2) divides) ----
  if (!(p.dk > 0) || !(p.km0 > VacuumWaveNumber(AngularFrequency(p.fo)))) return BAD_INPUT;
  if (p.Automatic == 0 && p.kmx < p.km0) return BAD_INPUT;
  // The smallest automatic maximum is 2 pi/Lc: below km0 a point would have no k interval.
  if (p.Automatic != 0 && (!(p.Lc > 0) || p.km0 > 2 * (PI / p.Lc))) return BAD_INPUT;

  // ---- the geometry: plasma inside the antenna, the antenna inside or on the wall ----
  if (p.c <= p.a || p.b < p.a || p.b > p.c) return BAD_INPUT;

  // ---- whole numbers: the edge row is r = a only for a whole N; the Bessel order trunc(m) and the
  // factors m/r agree only for a whole m ----
  if (!IsInteger(p.N) || p.N > numerics::N_MAX) return BAD_INPUT;
  if (!IsInteger(p.m) || std::fabs(p.m) > numerics::M_MAX) return BAD_INPUT;

  // ---- the profiles ----
  if (p.profile != 1 && p.profile != 2 && p.profile != 4) return BAD_INPUT;
  if (p.profile == 2 && (!(p.fa > 0 && p.fa < 1) || !(p.s > 0) || !(p.tt >= 0))) return BAD_INPUT;
  if (p.profile == 4 && !PositiveDensityOnGrid(p)) return BAD_INPUT;
  if (!(p.Tea > 0) || !(p.Tec > 0) || p.Pga < 0 || p.Pgc < 0 || p.col < 0) return BAD_INPUT;
  if (!(p.sP > 0) || !(p.sT > 0) || p.tP < 0 || p.tT < 0) return BAD_INPUT;

  // ---- the antenna: the helix needs a turn, the m-odd types a nonzero mode (their spectra divide
  // by Nt and m); the user formula replaces both ----
  if (p.KphiOn == 0 && ((p.ant == 6 && (p.Nt < 1 || p.Nt > numerics::TURNS_MAX)) || (p.ant >= 3 && p.m == 0)))
    return BAD_INPUT;

  // ---- the solver: non-negative tolerances that give every component an error weight ----
  if (p.reltol < 0 || p.abstol < 0 || (p.reltol == 0 && p.abstol == 0)) return BAD_INPUT;

  // ---- sizes: every table fits memory and every count an int ----
  const double rows = p.N + 1;
  const double nk = numerics::KIntervalBound<double>(p, PI);
  if (!(nk <= numerics::NK_MAX) || rows * (nk + 1) > numerics::RADIAL_K_POINTS_MAX) return BAD_INPUT;
  if (!((p.zx - p.z0) * PER_Z_STEP <= numerics::Z_STEPS_MAX)) return numerics::Z_RANGE;
  if (rows * (numerics::AxialStepCount<double>(p.z0, p.zx) + 1) > numerics::RADIAL_Z_POINTS_MAX) return numerics::Z_RANGE;

  // ---- scans that end ----
  if (!numerics::ScanTerminates<double>({p.no0, p.dno, p.nox, p.dnoIncrem}) ||
      !numerics::ScanTerminates<double>({p.Bo0, p.dBo, p.Box, p.dBoIncrem}))
    return BAD_INPUT;
  return numerics::NO_ERROR;
}

}  // namespace

int CheckInputs() {
  Flow(".checking");
  const ErrorCode code = FirstFailure(lib.p);
  if (code == numerics::NO_ERROR) return 0;
  library::RecordError(numerics::ERR_INPUT, code);
  return 1;
}

}  // namespace orbek::library
