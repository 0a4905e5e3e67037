#include "calc/stages/antenna.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "calc/stages/complex_functions.h"
#include "calc/stages/constants.h"
#include "calc/stages/double_elementary.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/real_abs.h"
#include "calc/stages/reporting.h"
#include "core/physics/constants.h"
#include "core/run/antennas_and_profiles.h"
#include "core/run/log_texts.h"
#include "formula/formula.h"
#include "formula/formula_error.h"
#include "platform/fp_check.h"

namespace orbek::calc {

namespace {

// The spectrum's pi is PI, not the full pi, and 1/pi the extended quotient by it (calc/stages/constants.h);
// 1/180 is the extended quotient (degrees to half turns).
constexpr long double HALF_TURN_DEG = 180;
constexpr long double INV_180 = 1 / HALF_TURN_DEG;

// The user's formula at k. A fault it raises, or its range error, ends the calculation with the
// formula and its k named (the stage's failure line names the point); a fault raised earlier in the
// stage's part stays raised for the part's own test.
Complex UserFormulaKphi(long double k, long double LA, long double m) {
  const EngineParams& p = engine.p;
  const auto where = [k] { return "the user antenna formula at k = " + run::LogNumber(k); };
  const int earlier = platform::RaisedFaults();
  platform::ClearFpFaults();
  formula::Kphi1_Def context(k, p.q1, p.q2, p.q3, p.q4, m, LA);
  Complex value;
  try {
    formula::EvaluateFormula(value, context, p.KphiFormula);
  } catch (const formula::FormulaRangeError& e) {
    throw std::runtime_error(std::string(e.what()) + " in " + where());
  }
  if (const int raised = platform::RaisedFaults()) throw ComputeFault(raised, where());
  platform::RaiseFaults(earlier);
  return value;
}

}  // namespace

Complex HelixTurnSum(long double Nt, long double LA, long double k, long double m) {
  const long double e = (k * LA * 0.5) / Nt;
  const long double x = e + (-m) * PI;
  // sin x/x takes its limit 1 at x = 0: a k point there (a bounded cavity can put one exactly on
  // it) is a valid point of the spectrum, not a 0/0.
  const long double l = x == 0 ? 1 : DSin(x) / x;
  // Sum of the turn phases exp(i v_n), v_n = (Nt + 1 - 2n) e, symmetric about the antenna centre.
  Complex turns;
  for (long long n = 1; n <= static_cast<long long>(Nt); ++n) {
    const long double v = ((Nt + 1) - 2 * static_cast<long double>(n)) * e;
    turns += Complex(DCos(v), DSin(v));
  }
  const long double T = (-DSin(k * LA * 0.5) / m) * physics::INV_PI;
  return Complex(2, 0) * (l * turns - T);
}

Complex AntennaKphi(int ant, long double k, long double LA, long double Nt, long double m) {
  const EngineParams& p = engine.p;
  // The user's formula replaces every built-in type.
  if (p.KphiOn != 0) return UserFormulaKphi(k, LA, m);
  // g = -2/(pi m), formed only by the types that use it: the loops are valid for m = 0.
  const auto g = [m] { return -2.0 / (PI * m); };
  switch (ant) {
    case run::ONE_LOOP:
      return {1, 0};
    case run::TWO_LOOPS_SAME:  // the loops at z = +-LA/2
      return {DCos(k * LA * 0.5) * 2, 0};
    case run::TWO_LOOPS_OPPOSITE:
      return {0, DSin(k * LA * 0.5) * (-2)};
    case run::NAGOYA_III:
      return {0, (g() * DSin(k * LA * 0.5)) * DSin(m * PI * 0.5)};
    case run::BOSWELL:  // the saddle coil; Nt is the angle one gap subtends [deg]
      return {0, (g() * DCos(m * Nt * PI * 0.5 * INV_180)) * DSin(k * LA * 0.5)};
    case run::HALF_HELIX: {
      const long double u = k * LA - m * PI;
      // sin(u/2)/u takes its limit 1/2 at u = 0, as sin x/x above.
      const long double s = u == 0 ? 0.5L : DSin(u * 0.5) / u;
      return {(k * (-2) * LA / (m * PI)) * s, 0};
    }
    case run::T_TURN_HELIX:
      return HelixTurnSum(Nt, LA, k, m);
    default:
      return {0, 0};
  }
}

Complex CavityKphi(int ant, long double k, long double LA, long double Nt, long double m) {
  const EngineParams& p = engine.p;
  if (!p.Automatic) return AntennaKphi(ant, k, LA, Nt, m);
  const Complex A1 = AntennaKphi(ant, k, LA, Nt, m);
  const Complex A2 = AntennaKphi(ant, -k, LA, Nt, m);
  const Complex ik(0, k);
  const Complex E1 = Exp(-(ik * p.ZA));
  const Complex E2 = Exp(ik * p.ZA);
  const Complex E3 = Exp(-(ik * p.Lc));
  // The image weight is the end-plate sign, the integer part of ei (+1 insulating, -1 conducting),
  // the same integer part that divides the antenna weight in TotalFieldsPart4.
  const long double imageSign = std::trunc(p.ei);
  const Complex F = E2 * (imageSign * E3);
  return A1 * E1 + A2 * F;
}

void TotalFieldsPart4() {
  Log("..part 4( K, KM, AI )");
  EngineParams& p = engine.p;
  AntennaState& a = engine.antenna;
  const RealKArray& k_v = engine.grids.k_v;
  // Without the cavity both +k and -k carry the antenna's whole spectrum; with the end-plate image
  // the two halves are the same standing wave, counted once.
  const long double d = Abs(std::trunc(p.ei)) + 1;
  const long double Nt = p.Nt;
  for (int j = 0; j <= p.nk; ++j) {
    a.K[j] = CavityKphi(p.ant, k_v[j], p.LA, Nt, p.m);
    a.KM[j] = CavityKphi(p.ant, -k_v[j], p.LA, Nt, p.m);
    const long double absK = Abs(a.K[j]);
    const long double absKM = Abs(a.KM[j]);
    a.Ksq[j] = absK * absK;
    a.KMsq[j] = absKM * absKM;
    a.AI[j] = (a.Ksq[j] + a.KMsq[j]) / d;
  }
}

namespace {

// The arrays of part 4 in the order of allocation: the spectra at +k and -k, then their weights.
constexpr KArray AntennaState::*kSpectra[] = {&AntennaState::K, &AntennaState::KM};
constexpr RealKArray AntennaState::*kWeights[] = {&AntennaState::Ksq, &AntennaState::KMsq, &AntennaState::AI};

}  // namespace

void AllocateTotalFieldsPart4() {
  Log("..part 4");
  const std::size_t size = engine.p.nk + 1;
  AntennaState& a = engine.antenna;
  for (const auto array : kSpectra) (a.*array).Allocate(size);
  for (const auto array : kWeights) (a.*array).Allocate(size);
}

void FreeTotalFieldsPart4() {
  Log("..part 4");
  AntennaState& a = engine.antenna;
  for (const auto array : kSpectra) (a.*array).Free();
  for (const auto array : kWeights) (a.*array).Free();
}

}  // namespace orbek::calc
