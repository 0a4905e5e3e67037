// The library's antenna spectra: symmetries, the closed form of the helix's turn sum, the cavity's
// image, the removable singularities, agreement with the built-in engine's spectra, and the lines of
// "KP_KM.csv".
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "calc/stages/antenna.h"
#include "calc/stages/engine_state.h"
#include "core/physics/constants.h"
#include "formula/ant_user.h"
#include "library/stages/antenna.h"
#include "tests/library/library_fixture.h"
#include "tests/support/result_file_reader.h"
#include "tests/support/temporary_folder.h"

namespace orbek::testing {
namespace {

using library::Complex;

class Antenna : public LibraryFixture {};

TEST_F(Antenna, ParityOfTheSymmetricTypes) {
  Intake();
  const double Nt = 30;
  for (int type = 0; type <= 4; ++type)
    for (double k : {0.7, 5.0, 33.3}) {
      SCOPED_TRACE(type);
      const Complex plus = library::AntennaKphi(type, k, 0.2, Nt, 3);
      const Complex minus = library::AntennaKphi(type, -k, 0.2, Nt, 3);
      if (type <= 1) {
        EXPECT_EQ(minus, plus);
      } else {
        EXPECT_EQ(minus, -plus);
      }
    }
}

// The turn sum is a Dirichlet kernel: sum over t of cos((Nt + 1 - 2t) h/Nt) = sin h/sin(h/Nt), and
// its sines cancel in pairs.
TEST_F(Antenna, HelixTurnSumIsADirichletKernel) {
  for (double Nt : {1.0, 2.0, 5.0, 12.0})
    for (double m : {1.0, -1.0, 3.0})
      for (double k : {1.3, 9.0, 41.0}) {
        const double LA = 0.17, h = k * LA / 2, x = h / Nt - m * physics::PI;
        const double want = 2 * (std::sin(x) / x * std::sin(h) / std::sin(h / Nt) + std::sin(h) / (m * physics::PI));
        const Complex got = library::HelixTurnSum(Nt, LA, k, m);
        EXPECT_NEAR(got.re, want, 1e-14 * std::max(1.0, std::fabs(want)));
        EXPECT_NEAR(got.im, 0, 1e-14);
      }
}

TEST_F(Antenna, OneLoopInAConductingCavity) {
  run.ant = 0, run.Automatic = 1, run.ei = -1, run.ZA = 0, run.Lc = 1.2, run.km0 = run.dk = physics::PI / 1.2;
  Intake();
  for (double k : {2.6, 7.9, 30.0}) {
    const std::complex<double> want = 1.0 - std::exp(std::complex<double>(0, -k * 1.2));
    const Complex got = library::CavityKphi(0, k, p.LA, p.Nt, p.m);
    EXPECT_NEAR(got.re, want.real(), 1e-15);
    EXPECT_NEAR(got.im, want.imag(), 1e-15);
  }
}

// At k LA = m pi (half helix) and h/Nt = m pi (t-turn helix) the spectra take their limits.
TEST_F(Antenna, RemovableSingularitiesTakeTheirLimits) {
  Intake();
  const double LA = 0.2, m = 1;
  const double kHalf = m * physics::PI / LA;
  EXPECT_EQ(library::AntennaKphi(5, kHalf, LA, 0, m).re, -kHalf * LA / (m * physics::PI));
  EXPECT_NEAR(library::AntennaKphi(5, std::nextafter(kHalf, 0.0), LA, 0, m).re, -1, 1e-12);
  const double Nt = 3, kTurn = 2 * m * physics::PI * Nt / LA;
  const Complex atZero = library::HelixTurnSum(Nt, LA, kTurn, m);
  const Complex near = library::HelixTurnSum(Nt, LA, kTurn * (1 + 1e-9), m);
  EXPECT_TRUE(std::isfinite(atZero.re));
  EXPECT_NEAR(atZero.re, near.re, 1e-6);
}

// The built-in engine codes the same spectra in extended precision: they agree to rounding.
TEST_F(Antenna, AgreesWithTheBuiltInEngine) {
  struct Case {
    int type;
    double LA, Nt, m, ei, ZA;
    int Automatic;
  };
  const Case cases[] = {{0, 0.2, 0, 1, -1, 0.1, 1},  {1, 0.2, 0, 1, 1, -0.05, 1}, {2, 0.15, 0, 2, -1, 0, 1},
                        {3, 0.2, 0, 1, 1, 0.2, 1},   {4, 0.25, 45, 3, -1, 0.1, 1}, {5, 0.2, 0, 1, -1, 0.05, 1},
                        {6, 0.3, 4, 1, 1, -0.1, 1},  {5, 0.2, 0, -1, 0, 0, 0},     {6, 0.12, 2, 3, 0, 0, 0},
                        {4, 0.2, 60, -1, 0, 0, 0}};
  for (const Case& c : cases) {
    run.ant = c.type, run.LA = c.LA, run.Nt = static_cast<int>(c.Nt), run.m = c.m;
    run.ei = c.ei, run.ZA = c.ZA, run.Automatic = c.Automatic, run.Lc = 1.3;
    run.km0 = run.dk = 2;
    Intake();
    calc::EngineParams& e = calc::engine.p;
    e = calc::EngineParams{};
    e.Automatic = c.Automatic != 0, e.ei = c.Automatic ? c.ei : 0, e.ZA = c.ZA, e.Lc = 1.3;
    for (double k : {2.05, 6.3, 17.77, 49.9}) {
      SCOPED_TRACE(std::to_string(c.type) + " at k = " + std::to_string(k));
      const Complex lib = library::CavityKphi(c.type, k, c.LA, c.Nt, c.m);
      const orbek::Complex ref = calc::CavityKphi(c.type, k, c.LA, c.Nt, c.m);
      const double scale = std::max(1.0, std::hypot(lib.re, lib.im));
      EXPECT_NEAR(lib.re, static_cast<double>(ref.re), 1e-14 * scale);
      EXPECT_NEAR(lib.im, static_cast<double>(ref.im), 1e-14 * scale);
    }
  }
}

TEST_F(Antenna, UserCurrentLinesOfKpKm) {
  TemporaryCurrentFolder folder;
  run.KphiOn = 1, run.KphiFormula = "(6)-(1i)/(2)\n";
  formula::SetAntUserFormula(run.KphiFormula);
  Intake();
  library::OpenKpKmFile();
  const Complex value = library::AntennaKphi(0, 10, 0.2, 0, 1);
  library::OpenKpKmFile();  // a later calculation of the run adds its lines
  library::AntennaKphi(0, -10, 0.2, 0, 1);
  library::lib.kpKmFile.close();
  EXPECT_EQ(value, Complex(3, -0.5));
  EXPECT_EQ(FileBytes("KP_KM.csv"), "k,LA,m,q1,q2,q3,q4,F_ant\r\n10,0.2,1,0,0,0,0,(3,-0.5)\r\n-10,0.2,1,0,0,0,0,(3,-0.5)\r\n");
}

}  // namespace
}  // namespace orbek::testing
