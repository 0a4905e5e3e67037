#pragma once
// What a refused run tells the user, and the checks both engines make alike. A refusal keeps its
// error code, whose message the end banner shows ("Some inputs are zero and/or negative" for most),
// and adds a run-log line that names the input, its value and the rule it breaks, so that the user
// need not guess which of sixty inputs is at fault.

#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "core/physics/ion_table.h"
#include "core/run/antennas_and_profiles.h"
#include "core/run/errors.h"
#include "core/run/file_stub.h"
#include "core/run/log_texts.h"
#include "core/run/outflags.h"
#include "core/run/run_limits.h"
#include "core/run/run_sizes.h"
#include "core/run/scan_stepping.h"

namespace orbek::run {

//! The outcome of a run's checks: NO_ERROR, or the code of the first failing check with its
//! run-log line.
struct Refusal {
  ErrorCode code = NO_ERROR;
  std::string reason;
  explicit operator bool() const { return code != NO_ERROR; }
};

//! An input named in a refusal, with its value.
struct NamedValue {
  const char* name;
  long double value;
};


//! The refusal "<name> = <value>, ... refused: <rule>".
inline Refusal Refuse(ErrorCode code, std::initializer_list<NamedValue> inputs, const std::string& rule) {
  std::string reason;
  for (const NamedValue& v : inputs) reason += (reason.empty() ? "" : ", ") + std::string(v.name) + " = " + LogNumber(v.value);
  return {code, reason + REFUSED_MARK + rule};
}

//! The first of the inputs for which fails(value) holds, refused with "<name> " + rule; none when
//! every input passes.
template <class Fails>
Refusal RefuseFirst(ErrorCode code, std::initializer_list<NamedValue> inputs, const char* rule, Fails fails) {
  for (const NamedValue& v : inputs)
    if (fails(v.value)) return Refuse(code, {v}, std::string(v.name) + " " + rule);
  return {};
}

//! The first input that is not a finite number.
inline Refusal RefuseNotFinite(std::initializer_list<NamedValue> inputs) {
  return RefuseFirst(BAD_INPUT, inputs, "must be a finite number", [](long double x) { return !std::isfinite(x); });
}

//! The antenna type is one of the seven of the window's list. p holds ant.
template <class Params>
Refusal AntennaTypeRefusal(const Params& p) {
  if (p.ant < 0 || p.ant >= ANTENNA_TYPES)
    return Refuse(BAD_INPUT, {{"antenna type", static_cast<long double>(p.ant)}},
                  "the antenna type must be one of the seven of the list (0 to 6)");
  return {};
}

//! The turns of the t-turn helix (or the Boswell gap angle) are not negative. p holds Nt.
template <class Params>
Refusal NegativeTurnsRefusal(const Params& p) {
  if (p.Nt < 0) return Refuse(BAD_INPUT, {{"Nt", static_cast<long double>(p.Nt)}}, "Nt must not be below 0");
  return {};
}

//! The ion is one of the table's, the result files have a name in the current folder, and the z
//! line of the (rp,z) maps lies inside the plasma. An ion outside the table has no mass and no
//! neutral rates, so the run stops. p holds ion, fileout, outflags, rp and a.
template <class Params>
Refusal IonFileAndLineRefusal(const Params& p) {
  if (!physics::FindIon(p.ion))
    return {INVALID_ION,
            std::string("ion \"") + p.ion + "\"" + REFUSED_MARK + "the ion must be one of H2, He, Ne, Ar, N2"};
  if (p.fileout[0] == '\0')
    return {BLANK_FILENAME, std::string("the output file name") + REFUSED_MARK + "it must not be empty"};
  if (!IsFileStub(p.fileout))
    return {BLANK_FILENAME, std::string("the output file name") + REFUSED_MARK + "it " + FILE_STUB_RULE};
  if ((p.outflags & BErp) && !(0 < p.rp && p.rp <= p.a))
    return Refuse(RP_OUT_OF_RANGE, {{"rp", p.rp}, {"a", p.a}}, "the z line of the (rp,z) maps needs 0 < rp <= a");
  return {};
}

//! The end of the k range: without the bounded cavity not below its start; with it the cavity has
//! a length, and the smallest automatic maximum 2 pi/Lc (with the engine's pi) is not below km0, so
//! that every point has a k interval. p holds Automatic, km0, kmx and Lc.
template <typename Real, class Params>
Refusal KRangeEndRefusal(const Params& p, std::type_identity_t<Real> pi) {
  if (!p.Automatic && p.kmx < p.km0)
    return Refuse(BAD_INPUT, {{"km0", p.km0}, {"kmx", p.kmx}}, "the k range must not end below its start");
  if (p.Automatic && !(p.Lc > 0))
    return Refuse(BAD_INPUT, {{"Lc", p.Lc}}, "the bounded cavity's length Lc must be above 0");
  if (p.Automatic && p.km0 > 2 * (pi / p.Lc))
    return Refuse(BAD_INPUT, {{"km0", p.km0}, {"Lc", p.Lc}},
                  "in the bounded cavity km0 must not exceed the smallest automatic kmx, 2 pi/Lc");
  return {};
}

//! The antenna sheet lies on or outside the plasma. p holds a and b.
template <class Params>
Refusal AntennaRadiusRefusal(const Params& p) {
  if (p.b < p.a)
    return Refuse(BAD_INPUT, {{"b", p.b}, {"a", p.a}}, "the antenna radius b must not be below the plasma radius a");
  return {};
}

//! The antennas for odd m (types 3 to 6) need a mode other than 0: their spectra divide by m. The
//! user formula replaces the built-in spectrum, and with it this condition. p holds KphiOn, ant, m.
template <class Params>
Refusal OddModeRefusal(const Params& p) {
  if (!p.KphiOn && p.ant >= NAGOYA_III && p.m == 0)
    return Refuse(BAD_INPUT, {{"m", p.m}}, "the antennas for odd m need m other than 0");
  return {};
}

//! The tests of RefuseFirst for "must be above 0" and "must not be below 0"; a NaN fails both.
inline bool NotAbove0(long double x) { return !(x > 0); }
inline bool Below0(long double x) { return !(x >= 0); }

//! A hot electron gas under non-negative pressure and collisions, its profiles between their axis
//! and edge values: p holds Tea, Tec, Pga, Pgc, col, sP, sT, tP, tT.
template <class Params>
Refusal ElectronGasRefusal(const Params& p) {
  if (auto r = RefuseFirst(BAD_INPUT, {{"Tea", p.Tea}, {"Tec", p.Tec}}, "must be above 0", NotAbove0)) return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"Pga", p.Pga}, {"Pgc", p.Pgc}, {"col", p.col}}, "must not be below 0", Below0))
    return r;
  if (auto r = RefuseFirst(BAD_INPUT, {{"sP", p.sP}, {"sT", p.sT}}, "must be above 0", NotAbove0)) return r;
  return RefuseFirst(BAD_INPUT, {{"tP", p.tP}, {"tT", p.tT}}, "must not be below 0", Below0);
}

//! Whole numbers and their caps: N (the edge row is r = a only for a whole N) and m (the Bessel
//! order trunc(m) and the factors m/r agree only for a whole m). p holds N and m.
template <class Params>
Refusal WholeNumberRefusal(const Params& p) {
  const auto notWhole = [](long double x) { return std::trunc(x) != x; };
  if (auto r = RefuseFirst(BAD_INPUT, {{"N", p.N}, {"m", p.m}}, "must be a whole number", notWhole)) return r;
  if (p.N > N_MAX) return Refuse(BAD_INPUT, {{"N", p.N}}, "N may be at most " + LogNumber(N_MAX));
  if (std::fabs(p.m) > M_MAX) return Refuse(BAD_INPUT, {{"m", p.m}}, "|m| may be at most " + LogNumber(M_MAX));
  return {};
}

//! The sizes of the tables, checked in Real with the engine's pi of the automatic k range: the k
//! intervals, the radial by k points, the axial steps and the radial by axial points. p holds the
//! run's inputs (N, km0, dk, kmx, z0, zx and those of KIntervalBound).
template <typename Real, class Params>
Refusal SizeRefusal(const Params& p, std::type_identity_t<Real> pi) {
  const Real rows = p.N + 1;
  const Real nk = KIntervalBound<Real>(p, pi);
  if (!(nk <= NK_MAX))
    return Refuse(BAD_INPUT, {{"km0", p.km0}, {"dk", p.dk}, {p.Automatic ? "automatic kmx" : "kmx", nk * p.dk + p.km0}},
                  "the k range (kmx - km0)/dk may hold at most " + LogNumber(NK_MAX) + " steps");
  if (rows * (nk + 1) > RADIAL_K_POINTS_MAX)
    return Refuse(BAD_INPUT, {{"N", p.N}, {"k steps", nk}},
                  "(N + 1) radial rows times the k points may be at most " + LogNumber(RADIAL_K_POINTS_MAX));
  if (!((p.zx - p.z0) * 100 <= Z_STEPS_MAX))
    return Refuse(Z_RANGE, {{"z0", p.z0}, {"zx", p.zx}},
                  "the axial range may hold at most " + LogNumber(Z_STEPS_MAX) + " steps of 0.01 m");
  if (rows * (AxialStepCount<Real>(p.z0, p.zx) + 1) > RADIAL_Z_POINTS_MAX)
    return Refuse(Z_RANGE, {{"N", p.N}, {"z0", p.z0}, {"zx", p.zx}},
                  "(N + 1) radial rows times the axial points may be at most " + LogNumber(RADIAL_Z_POINTS_MAX));
  return {};
}

//! The bounded cavity's end plates image the antenna with the sign ei, +1 insulating or -1
//! conducting; any other value would weight the image by it (1.7: R 4.18 against 2.84 at ei = 1).
//! Without the cavity ei is not used. p holds Automatic and ei.
template <class Params>
Refusal ImageSignRefusal(const Params& p) {
  if (p.Automatic && p.ei != 1 && p.ei != -1)
    return Refuse(BAD_INPUT, {{"ei", p.ei}}, "the bounded cavity's end plates need ei = 1 or -1");
  return {};
}

//! The density and field scans: each must end, and every pass computes one calculation per (no,
//! Bo) pair, so the pairs together are bounded. p holds no0, dno, nox, dnoIncrem, Bo0, dBo, Box,
//! dBoIncrem.
template <typename Real, class Params>
Refusal ScanRefusal(const Params& p) {
  const ScanRange<Real> no{p.no0, p.dno, p.nox, p.dnoIncrem};
  const ScanRange<Real> Bo{p.Bo0, p.dBo, p.Box, p.dBoIncrem};
  const char* never =
      "the scan must end: a step that moves the value, the stepping 0 (linear) or 1 (logarithmic), a finite factor";
  if (!std::isfinite(ScanPointCount(no)))
    return Refuse(BAD_INPUT, {{"no0", p.no0}, {"dno", p.dno}, {"nox", p.nox}, {"dno increm.", Real(p.dnoIncrem)}},
                  never);
  if (!std::isfinite(ScanPointCount(Bo)))
    return Refuse(BAD_INPUT, {{"Bo0", p.Bo0}, {"dBo", p.dBo}, {"Box", p.Box}, {"dBo increm.", Real(p.dBoIncrem)}},
                  never);
  if (!ScanPairsWithin(no, Bo))
    return Refuse(BAD_INPUT, {{"no points", ScanPointCount(no)}, {"Bo points", ScanPointCount(Bo)}},
                  "the density and field scans may have at most " + LogNumber(SCAN_POINTS_MAX) +
                      " (no, Bo) points together");
  return {};
}

}  // namespace orbek::run
