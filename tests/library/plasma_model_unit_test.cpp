// The library's plasma: constants of a calculation, the ion, the profiles and the collision rates.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/physics/constants.h"
#include "library/stages/plasma_model.h"
#include "tests/library/library_fixture.h"

namespace orbek::testing {
namespace {

using library::lib;

// Each test sets fields of run and then calls Intake before the stage it checks, so a change to
// run only takes effect after the next Intake.
class PlasmaModel : public LibraryFixture {};

TEST_F(PlasmaModel, ConstantsOfTheLibrary) {
  run.fo = 13.56e6;
  Intake();
  library::ConstantsStage();
  EXPECT_EQ(p.omega, 85199992.76535511);  // 13.56e6 times the library's 2 pi
  EXPECT_EQ(p.k0, 0.28399997588451703);   // omega times the literal 1/c
  EXPECT_EQ(p.mu0, 4 * physics::PI * 1e-7);
  EXPECT_DOUBLE_EQ(p.eps0, 1 / (p.mu0 * p.c_light * p.c_light));
  EXPECT_EQ(p.kpe, std::sqrt(1e12) * 0.000188);
  EXPECT_EQ(p.w_wce, 13.56e6 / (200 * 2.8e6));
  EXPECT_EQ(p.Mratio, 40 * 1836.0);
  EXPECT_EQ(p.dr, 0.05 / 50);
}

// Every spelling of one ion must give the same mass number and col value: case and anything after
// the first two characters are ignored, as with "Argon" and "H2x".
TEST_F(PlasmaModel, IonsByTheirFirstTwoCharacters) {
  const struct {
    const char* ion;
    double ionA, ionCol;
  } cases[] = {{"ar", 40, 4}, {"AR", 40, 4}, {"Argon", 40, 4}, {"h2", 2, 1}, {"HE", 4, 2},
               {"Ne", 20, 3}, {"N2", 28, 5}, {"H2x", 2, 1}, {"nE", 20, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ion);
    run.ion = c.ion;
    Intake();
    library::ReadIon();
    EXPECT_EQ(p.ionA, c.ionA);
    EXPECT_EQ(p.ionCol, c.ionCol);
    // A recognised ion leaves errflags at zero.
    EXPECT_EQ(p.errflags, 0u);
  }
}

TEST_F(PlasmaModel, DensityProfiles) {
  Intake();  // s = 2, tt = 1, fa = 0.1, a = 0.05, the window's s-t-fa form
  library::DensityProfileStage();
  EXPECT_DOUBLE_EQ(p.aPrime, 0.052704627669472995);  // 0.05/sqrt(0.9)
  EXPECT_EQ(library::DensityProfile(0), 1);
  EXPECT_NEAR(library::DensityProfile(0.05), 0.1, 1e-15);
  EXPECT_EQ(library::DensityProfile(0.07), library::DensityProfile(0.05));  // beyond a: the edge value
  EXPECT_EQ(library::DensityProfile(-0.01), library::DensityProfile(0));

  // The second s-t-fa form keeps the same two fixed values: 1 on the axis and fa at the edge.
  run.stfaMode = 1;
  Intake();
  EXPECT_NEAR(library::DensityProfile(0.05), 0.1, 1e-15);
  EXPECT_EQ(library::DensityProfile(0), 1);

  run.profile = 4;
  run.profcoef = {1, 1, 1, 1, 1, 1};
  Intake();
  EXPECT_NEAR(library::DensityProfile(0.05), 1.052631578125, 1e-15);  // r in metres, not r/a

  // Profile 1 is flat, so any radius gives 1.
  run.profile = 1;
  Intake();
  EXPECT_EQ(library::DensityProfile(0.03), 1);
}

TEST_F(PlasmaModel, FlatPressureAndTemperatureWhateverTheExponents) {
  // With equal axis and wall values (Pga = Pgc, Tea = Tec), the exponents sP, tP, sT and tT must
  // not change the profiles at any radius.
  run.Pga = run.Pgc = 7, run.sP = 3.5, run.tP = 0.25;
  run.Tea = run.Tec = 3.04, run.sT = 1.5, run.tT = 2.5;
  Intake();
  for (double r : {0.0, 0.013, 0.05}) {
    EXPECT_EQ(library::PressureProfile(r), 7);
    EXPECT_EQ(library::TemperatureProfile(r), 3.04);
    // The neutral rate row follows the temperature, so it is the same at each radius.
    EXPECT_EQ(library::NeutralRateRow(r), 30);
  }
}

TEST_F(PlasmaModel, RatesScaleWithPressureDensityAndCol) {
  Intake();
  library::ConstantsStage();
  const double r = 0.021;
  const double neutral = library::ElectronNeutralRate(r);
  const double ion = library::ElectronIonRate(r);
  // The electron-neutral rate scales linearly with pressure, while the electron-ion rate must not
  // change with it.
  run.Pga *= 3, run.Pgc *= 3;
  Intake();
  library::ConstantsStage();
  EXPECT_NEAR(library::ElectronNeutralRate(r), 3 * neutral, 1e-15 * neutral);
  EXPECT_EQ(library::ElectronIonRate(r), ion);
  // With col = 0 the total collision rate is zero everywhere; DensityProfileStage runs again here
  // because CollisionRate is evaluated after a fresh Intake.
  run.col = 0;
  Intake();
  library::ConstantsStage();
  library::DensityProfileStage();
  for (double x : {0.0, 0.01, 0.05}) EXPECT_EQ(library::CollisionRate(x), 0);
}

// Against scripts/library_plasma_reference.py, a transcription of the model in Python's doubles.
TEST_F(PlasmaModel, RatesAgreeWithAnIndependentTranscription) {
  // Maps the name in a row's first column to a function that sets the run fields of that case; an
  // unknown name makes cases.at throw.
  const std::map<std::string, void (*)(LibraryRunArgs&)> cases = {
      {"stfa",
       [](LibraryRunArgs& r) {
         r.Pga = 5, r.Pgc = 20, r.sP = 2, r.tP = 1.5, r.Tea = 2, r.Tec = 6, r.sT = 2, r.tT = 0.5;
       }},
      {"stfa1",
       [](LibraryRunArgs& r) {
         r.stfaMode = 1, r.profcoef = {3, 2, 0.2, 0, 0, 0}, r.ion = "H2", r.no0 = r.nox = 3e11, r.col = 2;
         r.Pga = 3, r.Pgc = 1, r.sP = 1, r.tP = 1, r.Tea = 4, r.Tec = 9, r.sT = 1.5, r.tT = 2.5;
       }},
      {"poly",
       [](LibraryRunArgs& r) {
         r.profile = 4, r.profcoef = {0, 0, 0, 100, -30, 2}, r.ion = "He", r.no0 = r.nox = 5e12;
         r.fo = 27.12e6, r.col = 0.5, r.Tea = r.Tec = 3.04;
       }},
  };
  // The first getline skips the header row. If the file cannot be opened, the loop never runs and
  // only the row count below fails.
  std::ifstream in(std::string(ORBEK_TEST_DATA) + "/plasma_rates.csv");
  std::string line;
  std::getline(in, line);
  int rows = 0;
  while (std::getline(in, line)) {
    std::stringstream s(line);
    std::string name, field;
    std::getline(s, name, ',');
    // Each row holds r followed by the seven expected values, in the order they are checked below.
    double v[8];
    for (double& x : v) {
      std::getline(s, field, ',');
      x = std::stod(field);
    }
    SCOPED_TRACE(line);
    // Resetting run to its defaults keeps one row's settings from carrying over into the next row.
    run = LibraryRunArgs{};
    cases.at(name)(run);
    Intake();
    library::ConstantsStage();
    library::DensityProfileStage();
    const double r = v[0];
    constexpr double tol = 1e-14;
    EXPECT_NEAR(library::DensityProfile(r), v[1], tol * v[1]);
    EXPECT_NEAR(library::PressureProfile(r), v[2], tol * v[2]);
    EXPECT_NEAR(library::TemperatureProfile(r), v[3], tol * v[3]);
    // The neutral rate row is compared exactly; every other value must match to a relative 1e-14.
    EXPECT_EQ(library::NeutralRateRow(r), v[4]);
    EXPECT_NEAR(library::ElectronNeutralRate(r), v[5], tol * v[5]);
    EXPECT_NEAR(library::ElectronIonRate(r), v[6], tol * v[6]);
    EXPECT_NEAR(library::CollisionRate(r), v[7], tol * v[7]);
    ++rows;
  }
  // The row count catches a file that is truncated or has extra rows.
  EXPECT_EQ(rows, 21);
}

}  // namespace
}  // namespace orbek::testing
