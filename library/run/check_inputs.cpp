#include "library/run/check_inputs.h"

#include <cmath>
#include <string>

#include "core/physics/constants.h"
#include "core/run/antennas_and_profiles.h"
#include "core/run/run_checks.h"
#include "library/run/run_control.h"
#include "library/stages/errors.h"
#include "library/stages/library_state.h"
#include "library/stages/plasma_model.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

using run::Refuse;
using run::RefuseFirst;
using run::Below0;
using run::NotAbove0;
using run::Refusal;

// The polynomial profile must give a positive density on the radial grid and on the axis: its
// logarithm enters the phase correction and its root the local plasma frequency.
bool PositiveDensityOnGrid(const LibraryParams& p) {
  if (!(DensityProfile(0) > 0)) return false;
  const int rows = static_cast<int>(p.N) + 1;
  for (int i = 0; i < rows; ++i)
    if (!(DensityProfile((i + 1) * (p.a / (p.N + 1))) > 0)) return false;
  return true;
}

long double Whole(int x) { return static_cast<long double>(x); }

// The tests in their order; the first that fails gives the code and the run-log line. The first
// ten are the library's own; the refusals after them keep every later stage away from a division
// by zero, an index outside a table, an endless loop or an allocation without bound.
Refusal FirstFailure(const LibraryParams& p) {
  using run::BAD_INPUT;
  // ---- the ten checks; written so that a value that is not a number fails them ----
  if (auto r = RefuseFirst(BAD_INPUT, {{"a", p.a}, {"b", p.b}, {"c", p.c}, {"no0", p.no0}}, "must be above 0", NotAbove0))
    return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"dno", p.dno}, {"nox", p.nox}}, "must not be below 0", Below0)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"Bo0", p.Bo0}}, "must be above 0", NotAbove0)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"dBo", p.dBo}, {"Box", p.Box}}, "must not be below 0", Below0)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"fo", p.fo}}, "must be above 0", NotAbove0)) return r;
  if (auto r = run::AntennaTypeRefusal(p)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"LA", p.LA}, {"N", p.N}}, "must be above 0", NotAbove0)) return r;
  if (auto r = run::NegativeTurnsRefusal(p)) return r;
  if (auto r = run::IonFileAndLineRefusal(p)) return r;
  if (!(p.z0x100 <= p.zx100) || !std::isfinite(p.z0) || !std::isfinite(p.zx))
    return Refuse(run::Z_RANGE, {{"z0", p.z0}, {"zx", p.zx}}, "the axial range must not end below its start");

  // ---- every other real input is a number ----
  if (auto r = run::RefuseNotFinite(
          {{"no0", p.no0}, {"dno", p.dno},       {"nox", p.nox},     {"Bo0", p.Bo0}, {"dBo", p.dBo}, {"Box", p.Box},
           {"fo", p.fo},   {"m", p.m},           {"col", p.col},     {"N", p.N},     {"a", p.a},     {"b", p.b},
           {"c", p.c},     {"dk", p.dk},         {"km0", p.km0},     {"kmx", p.kmx}, {"LA", p.LA},   {"zp", p.zp},
           {"rp", p.rp},   {"EB", p.EB},         {"s", p.s},         {"tt", p.tt},   {"fa", p.fa},   {"a1", p.a1},
           {"a2", p.a2},   {"a3", p.a3},         {"a4", p.a4},       {"a5", p.a5},   {"a6", p.a6},   {"reltol", p.reltol},
           {"abstol", p.abstol}, {"ei", p.ei},   {"ZA", p.ZA},       {"Lc", p.Lc},   {"Pga", p.Pga}, {"Pgc", p.Pgc},
           {"sP", p.sP},   {"tP", p.tP},         {"Tea", p.Tea},     {"Tec", p.Tec}, {"sT", p.sT},   {"tT", p.tT},
           {"q1", p.q1},   {"q2", p.q2},         {"q3", p.q3},       {"q4", p.q4}}))
    return r;

  // ---- the k range: a positive step, every wave number above k0 (T0 = sqrt(k^2 - k0^2) divides) ----
  if (!(p.dk > 0)) return Refuse(BAD_INPUT, {{"dk", p.dk}}, "dk must be above 0");
  const double k0 = VacuumWaveNumber(AngularFrequency(p.fo));
  if (!(p.km0 > k0))
    return Refuse(BAD_INPUT, {{"km0", p.km0}, {"k0", k0}}, "km0 must be above the vacuum wave number k0 of fo");
  if (auto r = run::KRangeEndRefusal<double>(p, physics::PI)) return r;

  // ---- the geometry: plasma inside the antenna, the antenna inside or on the wall ----
  if (p.c <= p.a) return Refuse(BAD_INPUT, {{"c", p.c}, {"a", p.a}}, "the cavity radius c must be above the plasma radius a");
  if (auto r = run::AntennaRadiusRefusal(p)) return r;
  if (p.b > p.c)
    return Refuse(BAD_INPUT, {{"b", p.b}, {"c", p.c}}, "the antenna radius b must not be above the cavity radius c");

  // ---- whole numbers: the edge row is r = a only for a whole N; the Bessel order trunc(m) and the
  // factors m/r agree only for a whole m ----
  if (auto r = run::WholeNumberRefusal(p)) return r;

  // ---- the profiles ----
  if (p.profile != run::UNIFORM_DENSITY && p.profile != run::STFA_DENSITY && p.profile != run::POLYNOMIAL_DENSITY)
    return Refuse(BAD_INPUT, {{"profile", Whole(p.profile)}}, "the density profile must be 1, 2 or 4");
  if (p.profile == run::STFA_DENSITY && !(p.fa > 0 && p.fa < 1))
    return Refuse(BAD_INPUT, {{"fa", p.fa}}, "the s, t, fa profile needs 0 < fa < 1");
  if (p.profile == run::STFA_DENSITY) {
    if (auto r = RefuseFirst(BAD_INPUT, {{"s", p.s}}, "must be above 0", NotAbove0)) return r;
    if (auto r = RefuseFirst(BAD_INPUT, {{"tt", p.tt}}, "must not be below 0", Below0)) return r;
  }
  if (p.profile == run::POLYNOMIAL_DENSITY && !PositiveDensityOnGrid(p))
    return Refuse(BAD_INPUT, {{"a1", p.a1}, {"a2", p.a2}, {"a3", p.a3}, {"a4", p.a4}, {"a5", p.a5}, {"a6", p.a6}},
                  "the polynomial profile must give a density above 0 on the axis and at every radial point");
  if (auto r = run::ElectronGasRefusal(p)) return r;

  // ---- the antenna: the helix needs a turn, the m-odd types a nonzero mode (their spectra divide
  // by Nt and m); the user formula replaces both ----
  if (p.KphiOn == 0 && p.ant == run::T_TURN_HELIX && (p.Nt < 1 || p.Nt > run::TURNS_MAX))
    return Refuse(BAD_INPUT, {{"Nt", Whole(p.Nt)}},
                  "the t-turn helix needs 1 to " + run::LogNumber(run::TURNS_MAX) + " turns Nt");
  if (auto r = run::OddModeRefusal(p)) return r;
  if (auto r = run::ImageSignRefusal(p)) return r;

  // ---- the solver: non-negative tolerances that give every component an error weight ----
  if (p.reltol < 0 || p.abstol < 0 || (p.reltol == 0 && p.abstol == 0))
    return Refuse(BAD_INPUT, {{"reltol", p.reltol}, {"abstol", p.abstol}},
                  "the solver's tolerances must not be below 0, and not both 0");

  // ---- sizes: every table fits memory and every count an int; scans that end ----
  if (auto r = run::SizeRefusal<double>(p, physics::PI)) return r;
  if (auto r = run::ScanRefusal<double>(p)) return r;
  return {};
}

}  // namespace

int CheckInputs() {
  Flow(".checking");
  const run::Refusal refusal = FirstFailure(lib.p);
  if (!refusal) return 0;
  Flow(refusal.reason.c_str());
  library::RecordError(run::ERR_INPUT, refusal.code);
  return 1;
}

}  // namespace orbek::library
