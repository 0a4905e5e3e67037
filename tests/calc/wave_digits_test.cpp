// The engine's digits against a second implementation of its formulas, bit for bit (fixtures
// written by scripts/engine_digits_reference.py): plasma constants, the collision model, dielectric
// elements and roots, the basis profiles, and the special and complex Bessel functions. A
// reordered product, a rounding point moved between double and extended precision, a real form
// used for a complex one or a lost sign of zero changes the last bits here, long before a physics
// test notices.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "calc/stages/bessel.h"
#include "calc/stages/collision_rates.h"
#include "calc/stages/dielectric.h"
#include "calc/stages/engine_state.h"
#include "core/numerics/modified_bessel.h"
#include "core/numerics/special_functions.h"
#include "tests/calc/reference_csv.h"
#include "tests/calc/wave_stage_fixture.h"

namespace orbek::test {
namespace {

using calc::engine;

// Prints 21 significant digits, enough to tell apart any two extended-precision values, so a
// failure message shows where the last bits differ.
std::string Digits(long double x) {
  char text[48];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

// Equal values with equal signs (a zero's sign picks the side of a branch cut later on).
::testing::AssertionResult SameBits(const char* what, const Complex& got, const Complex& want) {
  // Plain == treats -0 and +0 as equal, so the sign bit is compared as well; a NaN on either side
  // never counts as equal.
  const auto same = [](long double x, long double y) { return x == y && std::signbit(x) == std::signbit(y); };
  // Both parts must match in value and in sign.
  if (same(got.re, want.re) && same(got.im, want.im)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << ": got (" << Digits(got.re) << ", " << Digits(got.im)
                                       << "), the formulas give (" << Digits(want.re) << ", "
                                       << Digits(want.im) << ")";
}

// Reads the expected value of a fixture row from its "re" and "im" columns.
Complex Wanted(const ReferenceRow& row) { return {row.Value("re"), row.Value("im")}; }

// ---- the wave stages ----

// The inputs of the script's cases, as the window's parser delivers them.
std::map<std::string, PlasmaCase> StageCases() {
  // A default-constructed PlasmaCase carries the window's start values; each other case changes
  // only the fields set below.
  PlasmaCase defaults;
  PlasmaCase collisionless;
  collisionless.m = -1;
  collisionless.col = 0;
  PlasmaCase highField;
  highField.no = 1e13L;
  highField.Bo = 1000;
  highField.m = 2;
  highField.kmx = 15;
  PlasmaCase helium;
  helium.no = 3e11L;
  helium.Bo = 120;
  helium.m = 0;
  helium.N = 9;
  helium.km0 = 0.5L;
  helium.dk = 25;
  helium.kmx = 400;
  helium.ionA = 4;
  helium.ionCol = 2;
  helium.Pg = 3;
  helium.Te = 5;
  // These names must equal the fixture's "case" column exactly: rows are matched by text, and
  // every case in the file must appear here.
  return {{"defaults", defaults},
          {"collisionless m = -1", collisionless},
          {"high field m = 2", highField},
          {"helium m = 0 wide k", helium}};
}

using Quantity = std::function<Complex(int i, int j)>;

// Maps each fixture quantity name to a reader of the engine state left by the stages; every reader
// takes (i, j) and ignores the indices it has no use for.
std::map<std::string, Quantity> StageQuantities() {
  // Turns a pointer to an EngineParams scalar into a reader, so the same value is returned for
  // every i and j.
  const auto p = [](long double calc::EngineParams::*field) {
    return [field](int, int) { return Complex(engine.p.*field); };
  };
  // The dielectric element functions are called with engine.p.dr as their argument, so their rows
  // are compared at that one value whatever i and j say.
  const auto element = [](Complex (*f)(long double)) { return [f](int, int) { return f(engine.p.dr); }; };
  // Per-k arrays are indexed by j alone.
  const auto perK = [](calc::KArray calc::DielectricState::*array) {
    return [array](int, int j) { return (engine.dielectric.*array)[j]; };
  };
  // Basis profiles are indexed [i][j], with radius first and k point second.
  const auto basis = [](calc::StageArray calc::BasisState::*array) {
    return [array](int i, int j) { return (engine.basis.*array)[i][j]; };
  };
  using calc::BasisState;
  using calc::DielectricState;
  using calc::EngineParams;
  return {
      {"omega", p(&EngineParams::omega)},
      {"k0", p(&EngineParams::k0)},
      {"kpe", p(&EngineParams::kpe)},
      {"w_wce", p(&EngineParams::w_wce)},
      {"kwh", p(&EngineParams::kwh)},
      {"dr", p(&EngineParams::dr)},
      {"CollisionRate", [](int, int) { return Complex(calc::CollisionRate(engine.p.dr)); }},
      {"S", element(calc::DielectricS)},
      {"D", element(calc::DielectricD)},
      {"P", element(calc::DielectricP)},
      {"R", element(calc::DielectricR)},
      {"L", element(calc::DielectricL)},
      {"k_v", [](int, int j) { return Complex(engine.grids.k_v[j]); }},
      {"r_v", [](int i, int) { return Complex(engine.grids.r_v[i]); }},
      {"RLTerm", perK(&DielectricState::RLTerm)},
      {"BTerm", perK(&DielectricState::BTerm)},
      {"T1", perK(&DielectricState::T1)},
      {"T2", perK(&DielectricState::T2)},
      {"T3", perK(&DielectricState::T3)},
      {"b1", basis(&BasisState::b1)},
      {"b1P", basis(&BasisState::b1P)},
      {"b2", basis(&BasisState::b2)},
      {"b2P", basis(&BasisState::b2P)},
      {"b3", basis(&BasisState::b3)},
      {"e1z", basis(&BasisState::e1z)},
      {"e1zP", basis(&BasisState::e1zP)},
      {"e2z", basis(&BasisState::e2z)},
      {"e2zP", basis(&BasisState::e2zP)},
      {"e3z", basis(&BasisState::e3z)},
      {"e1phi", basis(&BasisState::e1phi)},
      {"e2phi", basis(&BasisState::e2phi)},
      {"e1r", basis(&BasisState::e1r)},
      {"e2r", basis(&BasisState::e2r)},
      {"b1phi", basis(&BasisState::b1phi)},
      {"b2phi", basis(&BasisState::b2phi)},
      {"b1r", basis(&BasisState::b1r)},
      {"b2r", basis(&BasisState::b2r)},
      {"b3r", basis(&BasisState::b3r)},
  };
}

// Reuses the WaveStages fixture, which supplies Prepare, RunThroughBasis, Rows and KPoints.
class WaveDigits : public WaveStages {};

TEST_F(WaveDigits, StagesReproduceTheFormulasBitForBit) {
  // Static, so the CSV is read once.
  static const ReferenceTable table("wave_digits.csv");
  const std::map<std::string, Quantity> quantities = StageQuantities();
  std::set<std::string> seen;
  // std::map iterates in name order, and Prepare reloads the engine state for each case.
  for (const auto& [name, inputs] : StageCases()) {
    SCOPED_TRACE(name);
    Prepare(inputs);
    RunThroughBasis();
    // A floating-point fault in the stages ends the case before any digits are compared.
    ASSERT_FALSE(platform::FpFaultRaised());
    int compared = 0;
    for (const ReferenceRow& row : table.rows()) {
      // Each case scans the whole table and keeps only its own rows.
      if (row.Text("case") != name) continue;
      const std::string quantity = row.Text("quantity");
      const int i = row.Int("i");
      const int j = row.Int("j");
      const auto it = quantities.find(quantity);
      // A quantity name with no reader is a fatal failure rather than a silent skip.
      ASSERT_NE(it, quantities.end()) << quantity;
      // The indices are checked against the run's sizes before the arrays are read.
      ASSERT_LT(i, Rows());
      ASSERT_LT(j, KPoints());
      const std::string what = quantity + "[" + std::to_string(i) + "][" + std::to_string(j) + "]";
      EXPECT_TRUE(SameBits(what.c_str(), it->second(i, j), Wanted(row)));
      ++compared;
    }
    // Catches a case that has no fixture rows, for example one whose name is misspelt, which would
    // otherwise pass without comparing anything.
    EXPECT_GT(compared, 0) << "no fixture rows for this case";
    seen.insert(name);
  }
  // Every case named in the fixture must be one this test ran; the set gives a count of 0 or 1.
  for (const ReferenceRow& row : table.rows()) EXPECT_EQ(seen.count(row.Text("case")), 1u) << row.Text("case");
}

// ---- the collision model ----

TEST(CollisionDigits, ProfilesAndRatesReproduceTheFormulasBitForBit) {
  static const ReferenceTable table("collision_digits.csv");
  calc::EngineParams& p = engine.p;
  // engine is shared by all tests, so its parameters are reset to stop values from an earlier test
  // leaking into these profiles.
  p = calc::EngineParams{};
  p.a = 0.05L, p.no = 1.7e12L, p.fo = 1.356e7L, p.col = 1.3L, p.ionCol = 3;  // neon
  // These values must equal the ones the fixtures were produced with; changing any of them shifts
  // every expected digit.
  p.Tea = 2, p.Tec = 4.5L, p.sT = 2, p.tT = 1.5L;
  p.Pga = 4, p.Pgc = 12, p.sP = 1.5L, p.tP = 2;
  // Each of these functions takes a radius and returns a real value.
  const std::map<std::string, long double (*)(long double)> functions = {
      {"PressureProfile", calc::PressureProfile},         {"TemperatureProfile", calc::TemperatureProfile},
      {"NeutralRateRow", calc::NeutralRateRow},           {"ElectronNeutralRate", calc::ElectronNeutralRate},
      {"ElectronIonRate", calc::ElectronIonRate},         {"CollisionRate", calc::CollisionRate},
  };
  for (const ReferenceRow& row : table.rows()) {
    const auto it = functions.find(row.Text("function"));
    ASSERT_NE(it, functions.end()) << row.Text("function");
    const long double r = row.Value("r");
    const std::string what = row.Text("function") + "(" + Digits(r) + ")";
    // The real result is wrapped as Complex so the same sign-aware comparison applies.
    EXPECT_TRUE(SameBits(what.c_str(), Complex(it->second(r)), Complex(row.Value("value"))));
  }
}

// ---- single functions ----

TEST(FunctionDigits, SpecialAndBesselFunctionsReproduceTheFormulasBitForBit) {
  static const ReferenceTable table("function_digits.csv");
  // Passed to the scaled Bessel functions, so their expected digits depend on this exact
  // threshold.
  constexpr long double EB = 23;  // the window's threshold of the scaled solutions
  // Every adapter takes (n, x, w) and uses only what its function needs; the real-argument
  // functions read x.re alone.
  const std::map<std::string, std::function<Complex(int, const Complex&, const Complex&)>> functions = {
      {"bessi_zero", [](int, const Complex& x, const Complex&) { return Complex(numerics::bessi_zero(x.re)); }},
      {"bessi_one", [](int, const Complex& x, const Complex&) { return Complex(numerics::bessi_one(x.re)); }},
      {"bessi", [](int n, const Complex& x, const Complex&) { return Complex(numerics::bessi(n, x.re)); }},
      {"bessk_zero", [](int, const Complex& x, const Complex&) { return Complex(numerics::bessk_zero(x.re)); }},
      {"bessk_one", [](int, const Complex& x, const Complex&) { return Complex(numerics::bessk_one(x.re)); }},
      {"bessk", [](int n, const Complex& x, const Complex&) { return Complex(numerics::bessk(n, x.re)); }},
      {"gamma_fn",
       [](int, const Complex& x, const Complex&) { return Complex(numerics::gamma_fn(static_cast<double>(x.re))); }},
      {"factorial", [](int n, const Complex&, const Complex&) { return Complex(numerics::factorial(n)); }},
      {"HankelSymbol",
       [](int n, const Complex& k, const Complex&) { return Complex(calc::HankelSymbol(n, static_cast<int>(k.re))); }},
      {"BesselJ", [](int n, const Complex& z, const Complex&) { return calc::BesselJ(n, z); }},
      {"BesselJPrime", [](int n, const Complex& z, const Complex&) { return calc::BesselJPrime(n, z); }},
      {"ScaledBesselJ", [](int n, const Complex& z, const Complex& w) { return calc::ScaledBesselJ(n, z, w, EB); }},
      {"ScaledBesselJPrime",
       [](int n, const Complex& z, const Complex& w) { return calc::ScaledBesselJPrime(n, z, w, EB); }},
  };
  for (const ReferenceRow& row : table.rows()) {
    const std::string name = row.Text("function");
    const int n = row.Int("n");
    // Each row supplies x and w as real and imaginary columns; w is used only by the scaled
    // functions.
    const Complex x(row.Value("xr"), row.Value("xi"));
    const Complex w(row.Value("wr"), row.Value("wi"));
    const auto it = functions.find(name);
    ASSERT_NE(it, functions.end()) << name;
    // The label lists every input, so a failing row can be reproduced from the message alone.
    const std::string what = name + "(" + std::to_string(n) + ", " + Digits(x.re) + " + " + Digits(x.im) +
                             "i, w = " + Digits(w.re) + " + " + Digits(w.im) + "i)";
    EXPECT_TRUE(SameBits(what.c_str(), it->second(n, x, w), Wanted(row)));
  }
}

}  // namespace
}  // namespace orbek::test
