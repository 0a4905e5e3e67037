// Antenna current spectrum: every built-in type against its closed form, the antenna weight AI,
// the cavity image, and which inputs fault.

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/stages/antenna.h"
#include "calc/stages/engine_state.h"
#include "calc/run/check_inputs.h"
#include "calc/run/run_control.h"
#include "platform/fp_check.h"
#include "tests/calc/wave_run.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::calc {
namespace {

constexpr long double PI = 3.14159265358979;

struct SpectrumCase {
  int ant;
  long double k, LA, Nt, m;
  bool automatic;
  long double ZA, Lc, ei;
  long double reK, imK;
  std::string line;
};

// Rows written by tests/calc/data/antenna_spectrum.py (mpmath, 30 digits, closed forms).
std::vector<SpectrumCase> ReadSpectrumTable() {
  std::ifstream in(std::string(ORBEK_TEST_DATA) + "/antenna_spectrum.csv");
  std::vector<SpectrumCase> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<long double> v;
    std::stringstream fields(line);
    for (std::string f; std::getline(fields, f, ',');) v.push_back(std::strtold(f.c_str(), nullptr));
    if (v.size() != 11) continue;
    rows.push_back({static_cast<int>(v[0]), v[1], v[2], v[3], v[4], v[5] != 0, v[6], v[7], v[8], v[9],
                    v[10], line});
  }
  return rows;
}

class AntennaSpectrum : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.p = EngineParams{};
    testing::Recorder::Instance().Clear();
  }
  void TearDown() override { FreeTotalFieldsPart4(); }

  // A k grid of the given points and the part-4 arrays sized for it.
  void UseGrid(const std::vector<long double>& k) {
    engine.p.nk = static_cast<int>(k.size()) - 1;
    engine.grids.k_v.Allocate(k.size());
    for (std::size_t j = 0; j < k.size(); ++j) engine.grids.k_v[j] = k[j];
    AllocateTotalFieldsPart4();
  }
};

TEST_F(AntennaSpectrum, EveryTypeMatchesItsClosedForm) {
  const auto rows = ReadSpectrumTable();
  ASSERT_GT(rows.size(), 100u);
  // The elementary functions take double arguments and give double results, so each term carries
  // a few double ulps relative to the spectrum's scale (at most about 7e-16 measured); the 30-digit
  // references add nothing.
  constexpr long double kTol = 2e-15;
  for (const auto& c : rows) {
    SCOPED_TRACE(c.line);
    engine.p.Automatic = c.automatic;
    engine.p.ZA = c.ZA;
    engine.p.Lc = c.Lc;
    engine.p.ei = c.ei;
    platform::FpFaultScope faults;
    const Complex K = CavityKphi(c.ant, c.k, c.LA, c.Nt, c.m);
    EXPECT_FALSE(faults.Raised());
    const long double scale = std::fmax(1.0L, std::hypot(c.reK, c.imK));
    EXPECT_NEAR(K.re, c.reK, kTol * scale);
    EXPECT_NEAR(K.im, c.imK, kTol * scale);
  }
}

TEST_F(AntennaSpectrum, MirrorSymmetryOfKAndKMAndTheWeight) {
  UseGrid({0, 5, 7, 23, 49, 50});
  struct Case { int ant; long double sign; };  // KM = sign * K for antennas that are their own mirror
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, -1}, Case{3, -1}, Case{4, -1}}) {
    SCOPED_TRACE(c.ant);
    engine.p.ant = c.ant;
    engine.p.m = 1;
    engine.p.Nt = 30;
    engine.p.LA = 0.2L;
    TotalFieldsPart4();
    for (int j = 0; j <= engine.p.nk; ++j) {
      const AntennaState& a = engine.antenna;
      EXPECT_EQ(a.KM[j].re, c.sign * a.K[j].re);
      EXPECT_EQ(a.KM[j].im, c.sign * a.K[j].im);
      EXPECT_NEAR(a.AI[j], 2 * Norm(a.K[j]), 1e-15L * (1 + a.AI[j]));
      if (c.ant == 0) {
        EXPECT_EQ(a.AI[j], 2);
      }
    }
  }
}

TEST_F(AntennaSpectrum, HalfHelixCouplesMoreToOneDirection) {
  // The half-turn helix is handed: its spectrum is not even in k, so AI is not 2|K|^2.
  UseGrid({5, 15.707963267949, 23});
  engine.p.ant = 5;
  engine.p.m = 1;
  engine.p.LA = 0.2L;
  TotalFieldsPart4();
  const AntennaState& a = engine.antenna;
  EXPECT_GT(a.Ksq[1], 10 * a.KMsq[1]);  // k LA = pi: the m = 1 helix resonance
  for (int j = 0; j <= engine.p.nk; ++j) EXPECT_EQ(a.AI[j], a.Ksq[j] + a.KMsq[j]);
}

TEST_F(AntennaSpectrum, ConductingEndPlatesFormStandingWaves) {
  // One loop at the cavity centre with conducting plates (ei = -1): K = 1 - exp(-ik Lc), so
  // AI = (|K|^2 + |KM|^2)/2 = 2 - 2 cos(k Lc): 4 on odd multiples of pi/Lc, 0 on even ones.
  engine.p.Automatic = true;
  engine.p.ei = -1;
  engine.p.ZA = 0;
  engine.p.Lc = 1;
  UseGrid({PI, 2 * PI, 3 * PI, 5});
  engine.p.ant = 0;
  TotalFieldsPart4();
  const AntennaState& a = engine.antenna;
  for (int j = 0; j <= engine.p.nk; ++j) {
    SCOPED_TRACE(j);
    const long double k = engine.grids.k_v[j];
    EXPECT_NEAR(a.AI[j], 2 - 2 * std::cos(static_cast<double>(k)), 1e-14L);
  }
  EXPECT_NEAR(a.AI[0], 4, 1e-14L);
  EXPECT_NEAR(a.AI[1], 0, 1e-14L);
}

TEST_F(AntennaSpectrum, ImageDivisorReadsTheIntegerPartOfEi) {
  UseGrid({5, 9});
  engine.p.ant = 1;
  engine.p.LA = 0.2L;
  struct Case { bool automatic; long double ei, divisor; };
  for (const Case c : {Case{false, 0, 1}, Case{true, -1, 2}, Case{true, 1, 2}, Case{true, -1.7L, 2}}) {
    SCOPED_TRACE(c.ei);
    engine.p.Automatic = c.automatic;
    engine.p.ei = c.ei;
    TotalFieldsPart4();
    const AntennaState& a = engine.antenna;
    for (int j = 0; j <= engine.p.nk; ++j) EXPECT_EQ(a.AI[j], (a.Ksq[j] + a.KMsq[j]) / c.divisor);
  }
  // The image weight is the plate sign: -1.7 images exactly like -1.
  engine.p.Automatic = true;
  engine.p.ei = -1.7L;
  const Complex fractional = CavityKphi(1, 5, 0.2L, 0, 1);
  engine.p.ei = -1;
  const Complex conducting = CavityKphi(1, 5, 0.2L, 0, 1);
  EXPECT_EQ(fractional, conducting);
}

TEST_F(AntennaSpectrum, FaultsOnlyWhereAFormulaDividesByZero) {
  struct Case { int ant; long double k, LA, Nt, m; bool faults; };
  const Case cases[] = {
      {0, 5, 0.2L, 0, 0, false}, {1, 5, 0.2L, 0, 0, false}, {2, 5, 0.2L, 0, 0, false},  // loops at m = 0
      {3, 5, 0.2L, 0, 0, true},  {4, 5, 0.2L, 30, 0, true}, {5, 5, 0.2L, 0, 0, true},
      {6, 5, 0.2L, 0, 1, true},                      // a helix of zero turns
      {5, PI, 1, 0, 1, false},                       // k LA - m pi = 0 exactly: the limit, not 0/0
      {6, 2 * PI * 3, 1, 3, 1, false},               // k LA/(2 Nt) - m pi = 0 exactly: the limit
      {0, 0, 0.2L, 0, 1, false}, {1, 0, 0.2L, 0, 1, false}, {2, 0, 0.2L, 0, 1, false},
      {3, 0, 0.2L, 0, 1, false}, {4, 0, 0.2L, 30, 1, false}, {5, 0, 0.2L, 0, 1, false},
      {6, 0, 0.2L, 3, 1, false},                     // no built-in type divides by k
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ant " << c.ant << " k " << static_cast<double>(c.k) << " m "
                                      << static_cast<double>(c.m));
    platform::FpFaultScope faults;
    volatile long double sink = Norm(AntennaKphi(c.ant, c.k, c.LA, c.Nt, c.m));
    (void)sink;
    EXPECT_EQ(faults.Raised(), c.faults);
  }
}

// On the removable singularities the spectra take their limits: sin(u/2)/u -> 1/2, sin x/x -> 1.
TEST_F(AntennaSpectrum, RemovableSingularitiesTakeTheirLimits) {
  EXPECT_EQ(AntennaKphi(5, PI, 1, 0, 1).re, PI * (-2) * 1 / (1 * PI) * 0.5L);
  const long double near = AntennaKphi(5, PI * (1 + 1e-12L), 1, 0, 1).re;
  EXPECT_NEAR(near, -1, 1e-11L);
  const Complex atLimit = HelixTurnSum(3, 1, 2 * PI * 3, 1);
  const Complex nearLimit = HelixTurnSum(3, 1, 2 * PI * 3 * (1 + 1e-12L), 1);
  EXPECT_NEAR(atLimit.re, nearLimit.re, 1e-9L);
  EXPECT_NEAR(atLimit.im, nearLimit.im, 1e-9L);
}

TEST_F(AntennaSpectrum, UserFormulaReplacesTheBuiltInTypes) {
  // The formula sees k, q1..q4, m and LA; the antenna type (here a helix of no turns, which would
  // divide by zero) is not looked at. KM is the formula at -k.
  UseGrid({5, 7.5L, 23});
  engine.p.KphiOn = 1;
  engine.p.KphiFormula = "(k*LA)+(q1)\n";
  engine.p.ant = 6;
  engine.p.Nt = 0;
  engine.p.LA = 0.2L;
  engine.p.q1 = 3;
  platform::FpFaultScope faults;
  TotalFieldsPart4();
  EXPECT_FALSE(faults.Raised());
  const AntennaState& a = engine.antenna;
  for (int j = 0; j <= engine.p.nk; ++j) {
    const long double k = engine.grids.k_v[j];
    EXPECT_NEAR(a.K[j].re, k * 0.2L + 3, 1e-17L);
    EXPECT_NEAR(a.KM[j].re, -k * 0.2L + 3, 1e-17L);
    EXPECT_EQ(a.K[j].im, 0);
  }
  // In the cavity each of K and KM holds the formula at +k and -k: A(k) + ei A(-k) e^(-ik Lc).
  engine.p.Automatic = true;
  engine.p.ei = 1;
  engine.p.Lc = 1;
  const Complex K = CavityKphi(6, 5, 0.2L, 0, 1);
  EXPECT_NEAR(K.re, 4 + 2 * std::cos(-5.0), 1e-15L);
  EXPECT_NEAR(K.im, 2 * std::sin(-5.0), 1e-15L);
}

TEST_F(AntennaSpectrum, PartFourLogsItsLineAndSteps) {
  UseGrid({5});
  testing::Recorder::Instance().Clear();
  TotalFieldsPart4();
  EXPECT_EQ(testing::Recorder::Instance().RunLog(), std::vector<std::string>{"..part 4( K, KM, AI )"});
  EXPECT_EQ(testing::Recorder::Instance().CountUps(), 1);
}

}  // namespace
}  // namespace orbek::calc

namespace orbek::calc {
namespace {

TEST(AntennaInputs, SpectraThatFaultEverywhereAreRefusedAtInput) {
  struct Case { const char* name; int ant, Nt; long double m; int KphiOn; bool automatic; long double ei; int code; };
  const Case cases[] = {
      {"helix of no turns", 6, 0, 1, 0, false, 0, 5},
      {"helix of three turns", 6, 3, 1, 0, false, 0, -1},
      {"helix of 10000 turns", 6, 10000, 1, 0, false, 0, -1},
      {"helix of 10001 turns", 6, 10001, 1, 0, false, 0, 5},
      {"Boswell gap of 10001 degrees", 4, 10001, 1, 0, false, 0, -1},
      {"Nagoya at m = 0", 3, 0, 0, 0, false, 0, 5},
      {"half helix at m = 0", 5, 0, 0, 0, false, 0, 5},
      {"one loop at m = 0", 0, 0, 0, 0, false, 0, -1},
      {"user formula at m = 0", 5, 0, 0, 1, false, 0, -1},
      {"user formula, helix of no turns", 6, 0, 1, 1, false, 0, -1},
      {"conducting end plates", 0, 0, 0, 0, true, -1, -1},
      {"insulating end plates", 0, 0, 0, 0, true, 1, -1},
      {"plate sign -1.7", 0, 0, 0, 0, true, -1.7L, 5},
      {"plate sign 1.7", 0, 0, 0, 0, true, 1.7L, 5},
      {"plate sign 0.5", 0, 0, 0, 0, true, 0.5L, 5},
      {"no end plates in a cavity", 0, 0, 0, 0, true, 0, 5},
      {"unbounded: ei unused", 0, 0, 0, 0, false, 0.5L, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WaveInputs in;
    in.ant = c.ant;
    in.Nt = c.Nt;
    in.m = c.m;
    in.KphiOn = c.KphiOn;
    in.KphiFormula = "k";
    in.Automatic = c.automatic;
    in.ei = c.ei;
    if (c.automatic) in.km0 = in.dk = 3.141592653589793, in.kmx = 20 * in.dk;
    StartBanner();
    testing::ReadUniformParameters(in);
    EXPECT_EQ(CheckInputs(), c.code == -1 ? 0 : 1);
    EXPECT_EQ(engine.p.errcode, c.code);
  }
}

}  // namespace
}  // namespace orbek::calc
