#include "calc/run/check_inputs.h"

#include <string>

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/reporting.h"
#include "core/physics/constants.h"
#include "core/run/antennas_and_profiles.h"
#include "core/run/outflags.h"
#include "core/run/run_checks.h"
#include "core/run/run_sizes.h"
#include "platform/fp_check.h"

namespace orbek::calc {

namespace {

using run::Refuse;
using run::RefuseFirst;
using run::Below0;
using run::NotAbove0;
using run::Refusal;

// The tests in their order; the first failing one gives the code and the run-log line.
Refusal FirstFailure(const EngineParams& p) {
  const bool rnb = p.outflags & run::RnB;
  const bool berp = p.outflags & run::BErp;

  // Every real input is a finite number (the spares are not inputs).
  if (auto r = run::RefuseNotFinite(
          {{"a", p.a},     {"b", p.b},     {"c", p.c},     {"no0", p.no0}, {"dno", p.dno}, {"nox", p.nox},
           {"Bo0", p.Bo0}, {"dBo", p.dBo}, {"Box", p.Box}, {"fo", p.fo},   {"m", p.m},     {"LA", p.LA},
           {"N", p.N},     {"km0", p.km0}, {"dk", p.dk},   {"kmx", p.kmx}, {"col", p.col}, {"zp", p.zp},
           {"rp", p.rp},   {"z0", p.z0},   {"zx", p.zx},   {"EB", p.EB},   {"ei", p.ei},   {"ZA", p.ZA},
           {"Lc", p.Lc},   {"Pga", p.Pga}, {"Pgc", p.Pgc}, {"sP", p.sP},   {"tP", p.tP},   {"Tea", p.Tea},
           {"Tec", p.Tec}, {"sT", p.sT},   {"tT", p.tT},   {"q1", p.q1},   {"q2", p.q2},   {"q3", p.q3},
           {"q4", p.q4}}))
    return r;

  if (auto r = RefuseFirst(BAD_INPUT, {{"a", p.a}, {"b", p.b}, {"c", p.c}}, "must be above 0", NotAbove0)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"no0", p.no0}}, "must be above 0", NotAbove0)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"dno", p.dno}, {"nox", p.nox}}, "must not be below 0", Below0)) return r;
  if (rnb && p.nox < p.no0 && p.dno != 0)
    return Refuse(BAD_INPUT, {{"no0", p.no0}, {"nox", p.nox}}, "the density scan of RnB.csv must not end below its start");
  if (auto r = RefuseFirst(BAD_INPUT, {{"Bo0", p.Bo0}}, "must be above 0", NotAbove0)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"dBo", p.dBo}, {"Box", p.Box}}, "must not be below 0", Below0)) return r;
  if (rnb && p.dBo != 0 && p.Box < p.Bo0)
    return Refuse(BAD_INPUT, {{"Bo0", p.Bo0}, {"Box", p.Box}}, "the field scan of RnB.csv must not end below its start");
  if (auto r = RefuseFirst(BAD_INPUT, {{"fo", p.fo}}, "must be above 0", NotAbove0)) return r;
  if (auto r = run::AntennaTypeRefusal(p)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"LA", p.LA}}, "must be above 0", NotAbove0)) return r;
  if (auto r = run::NegativeTurnsRefusal(p)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"N", p.N}}, "must be above 0", NotAbove0)) return r;
  if (auto r = run::IonFileAndLineRefusal(p)) return r;
  if (p.z0 > p.zx) return Refuse(Z_RANGE, {{"z0", p.z0}, {"zx", p.zx}}, "the axial range must not end below its start");

  // The k range: a positive step and start; without Automatic the end is not below the start, with
  // it the cavity has a length and the smallest automatic maximum 2 pi/Lc is not below km0.
  if (auto r = RefuseFirst(BAD_INPUT, {{"dk", p.dk}, {"km0", p.km0}}, "must be above 0", NotAbove0)) return r;
  if (auto r = run::KRangeEndRefusal<long double>(p, physics::DOUBLE_PI)) return r;

  if (auto r = run::WholeNumberRefusal(p)) return r;
  if (auto r = run::SizeRefusal<long double>(p, physics::DOUBLE_PI)) return r;
  // The z line's row must be a row of the arrays: rp = a would give row N + 1.
  if (berp && run::RadialRowOf(p.rp, p.a, p.N) > p.N)
    return Refuse(RP_OUT_OF_RANGE, {{"rp", p.rp}, {"a", p.a}, {"N", p.N}},
                  "the z line of the (rp,z) maps must lie on a radial row: floor((rp/a)(N + 1)) <= N");
  if (auto r = run::ScanRefusal<long double>(p)) return r;

  // Physically meaningful inputs: the antenna between plasma and cavity wall, a hot electron gas
  // under non-negative pressure and collisions, profiles that stay between their axis and edge values.
  if (auto r = run::AntennaRadiusRefusal(p)) return r;
  if (p.c <= p.b)
    return Refuse(BAD_INPUT, {{"c", p.c}, {"b", p.b}}, "the cavity radius c must be above the antenna radius b");
  if (auto r = run::ElectronGasRefusal(p)) return r;
  // The t-turn helix needs a turn, the m-odd antennas a nonzero mode: otherwise the spectrum is 0/0.
  // The user formula replaces the built-in spectrum, and with it these two conditions.
  if (!p.KphiOn && p.ant == run::T_TURN_HELIX && p.Nt < 1)
    return Refuse(BAD_INPUT, {{"Nt", static_cast<long double>(p.Nt)}}, "the t-turn helix needs at least one turn Nt");
  if (auto r = run::OddModeRefusal(p)) return r;
  // The helix spectrum sums one phase per turn at every k point, uninterrupted by a cancel.
  if (!p.KphiOn && p.ant == run::T_TURN_HELIX && p.Nt > run::TURNS_MAX)
    return Refuse(BAD_INPUT, {{"Nt", static_cast<long double>(p.Nt)}}, "the t-turn helix may have at most " +
                                                  run::LogNumber(run::TURNS_MAX) + " turns Nt");
  if (auto r = run::ImageSignRefusal(p)) return r;
  // Below this threshold the scaled solutions lose their other Hankel half visibly.
  if (p.EB < EB_MIN)
    return Refuse(BAD_INPUT, {{"EB", p.EB}}, "the threshold EB of the scaled Bessel functions must not be below 20");
  return {};
}

}  // namespace

int CheckInputs() {
  Log("checking inputs...");
  const run::Refusal refusal = FirstFailure(engine.p);
  // The checks' own arithmetic on extreme inputs may overflow; that is a refusal, not a fault.
  platform::ClearFpFaults();
  if (!refusal) return 0;
  Log(refusal.reason.c_str());
  engine.p.errcode = refusal.code;
  return 1;
}

}  // namespace orbek::calc
