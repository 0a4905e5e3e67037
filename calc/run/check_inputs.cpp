#include "calc/run/check_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "calc/constants.h"
#include "calc/engine_state.h"
#include "calc/errors.h"
#include "calc/numerics/ion_table.h"
#include "calc/numerics/run_sizes.h"
#include "calc/numerics/scan_stepping.h"
#include "calc/numerics/outflags.h"
#include "calc/reporting.h"
#include "platform/fp_check.h"

namespace orbek::calc {

namespace {

bool AllFinite(std::initializer_list<long double> values) {
  return std::all_of(values.begin(), values.end(), [](long double x) { return std::isfinite(x); });
}

bool IsInteger(long double x) { return std::trunc(x) == x; }

// The tests in their order; the first failing one gives the code.
ErrorCode FirstFailure(const EngineParams& p) {
  const bool rnb = p.outflags & numerics::RnB;
  const bool berp = p.outflags & numerics::BErp;

  // Every real input is a finite number (the spares are not inputs).
  if (!AllFinite({p.a, p.b, p.c, p.no0, p.dno, p.nox, p.Bo0, p.dBo, p.Box, p.fo, p.m, p.LA, p.N, p.km0, p.dk,
                  p.kmx, p.col, p.zp, p.rp, p.z0, p.zx, p.EB, p.ei, p.ZA, p.Lc, p.Pga, p.Pgc, p.sP, p.tP, p.Tea,
                  p.Tec, p.sT, p.tT, p.q1, p.q2, p.q3, p.q4}))
    return BAD_INPUT;

  if (p.a <= 0 || p.b <= 0 || p.c <= 0) return BAD_INPUT;
  if (p.no0 <= 0 || p.dno < 0 || p.nox < 0) return BAD_INPUT;
  if (rnb && p.nox < p.no0 && p.dno != 0) return BAD_INPUT;
  if (p.Bo0 <= 0 || p.dBo < 0 || p.Box < 0) return BAD_INPUT;
  if (rnb && p.dBo != 0 && p.Box < p.Bo0) return BAD_INPUT;
  if (p.fo <= 0) return BAD_INPUT;
  if (p.ant < 0 || p.ant > 6) return BAD_INPUT;
  if (p.LA <= 0 || p.Nt < 0 || p.N <= 0) return BAD_INPUT;
  if (std::strlen(p.ion) < 2) return INVALID_ION;
  // An unknown ion stops the run: it has no mass and no neutral rates.
  if (!numerics::FindIon(p.ion)) return INVALID_ION;
  if (p.fileout[0] == '\0') return BLANK_FILENAME;
  if (berp && !(0 < p.rp && p.rp <= p.a)) return RP_OUT_OF_RANGE;
  if (p.z0 > p.zx) return Z_RANGE;

  // The k range: a positive step and start; without Automatic the end is not below the start, with
  // it the cavity has a length and the smallest automatic maximum 2 pi/Lc is not below km0.
  if (p.dk <= 0 || p.km0 <= 0) return BAD_INPUT;
  if (!p.Automatic && p.kmx < p.km0) return BAD_INPUT;
  if (p.Automatic && (p.Lc <= 0 || p.km0 > 2 * (DOUBLE_PI / p.Lc))) return BAD_INPUT;

  // Sizes. A whole number of radial steps: the matching at r = a sits on the last row only then.
  if (!IsInteger(p.N) || p.N > numerics::N_MAX) return BAD_INPUT;
  // An integer mode: the Bessel order trunc(m) and the factor m/r must agree.
  if (!IsInteger(p.m) || std::fabs(p.m) > numerics::M_MAX) return BAD_INPUT;
  const long double rows = p.N + 1;
  const long double nk = numerics::KIntervalBound<long double>(p, DOUBLE_PI);
  if (!(nk <= numerics::NK_MAX) || rows * (nk + 1) > numerics::RADIAL_K_POINTS_MAX) return BAD_INPUT;
  if (!((p.zx - p.z0) * 100 <= numerics::Z_STEPS_MAX)) return Z_RANGE;
  if (rows * (numerics::AxialStepCount(p.z0, p.zx) + 1) > numerics::RADIAL_Z_POINTS_MAX) return Z_RANGE;
  // The z line's row must be a row of the arrays: rp = a would give row N + 1.
  if (berp && numerics::RadialRowOf(p.rp, p.a, p.N) > p.N) return RP_OUT_OF_RANGE;

  if (!numerics::ScanTerminates<long double>({p.no0, p.dno, p.nox, p.dnoIncrem}) ||
      !numerics::ScanTerminates<long double>({p.Bo0, p.dBo, p.Box, p.dBoIncrem}))
    return BAD_INPUT;

  // Physically meaningful inputs: the antenna between plasma and cavity wall, a hot electron gas
  // under non-negative pressure and collisions, profiles that stay between their axis and edge values.
  if (p.b < p.a || p.c <= p.b) return BAD_INPUT;
  if (p.Tea <= 0 || p.Tec <= 0 || p.Pga < 0 || p.Pgc < 0 || p.col < 0) return BAD_INPUT;
  if (p.sP <= 0 || p.sT <= 0 || p.tP < 0 || p.tT < 0) return BAD_INPUT;
  // The t-turn helix needs a turn, the m-odd antennas a nonzero mode: otherwise the spectrum is 0/0.
  // The user formula replaces the built-in spectrum, and with it these two conditions.
  if (!p.KphiOn && ((p.ant == 6 && p.Nt < 1) || (p.ant >= 3 && p.m == 0))) return BAD_INPUT;
  // The helix spectrum sums one phase per turn at every k point, uninterrupted by a cancel.
  if (!p.KphiOn && p.ant == 6 && p.Nt > numerics::TURNS_MAX) return BAD_INPUT;
  // The end plates image the antenna with the sign trunc(ei): +1 insulating, -1 conducting.
  if (p.Automatic && std::fabs(std::trunc(p.ei)) != 1) return BAD_INPUT;
  // Below this threshold the scaled solutions lose their other Hankel half visibly.
  if (p.EB < EB_MIN) return BAD_INPUT;
  return NO_ERROR;
}

}  // namespace

int CheckInputs() {
  Log("checking inputs...");
  const ErrorCode code = FirstFailure(engine.p);
  // The checks' own arithmetic on extreme inputs may overflow; that is a refusal, not a fault.
  platform::ClearFpFaults();
  if (code == NO_ERROR) return 0;
  engine.p.errcode = code;
  return 1;
}

}  // namespace orbek::calc
