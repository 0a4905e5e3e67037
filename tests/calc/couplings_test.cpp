// Antenna couplings on a tiny hand-filled state: the radial trapezoid, the k weights, the edge
// estimate, and a lossless column that must not fault.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/stages/couplings.h"
#include "calc/stages/engine_state.h"
#include "platform/fp_check.h"
#include "tests/calc/wave_run.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::calc {
namespace {

// N = 2 (rows r = dr, 2 dr, a) and nk = 2, with every input of parts 2 to 5 set by hand.
class CouplingSums : public ::testing::Test {
 protected:
  // Tests the antenna-coupling stage in two ways. CouplingSums builds a three-row, three-point
  // state by hand, with rows at a/3, 2a/3 and a and k = 5, 7, 9. It sets SC or the edge fields
  // directly and runs parts 2 to 5, so that the radial trapezoid, the k weights, the commuting
  // double integral and the edge estimate can be checked against sums written out in the test.
  // CouplingStage instead builds a full WaveRun and checks the stage's run log, progress count,
  // debug lines, cancellation and debug files. Both fixtures share the global engine and the
  // Recorder singleton, and each clears the recorder in SetUp.
  static constexpr int kRows = 3, kPoints = 3;

  // engine.p is reset, and N, nk and the spacings are set, before the grids and the coupling parts
  // are allocated and filled.
  void SetUp() override {
    testing::Recorder::Instance().Clear();
    engine.p = EngineParams{};
    EngineParams& p = engine.p;
    p.N = 2;
    // nk counts k steps, so kPoints = nk + 1 = 3 entries are used.
    p.nk = kPoints - 1;
    p.a = 0.03L;
    // r0 = dr puts the rows at dr, 2 dr and 3 dr = a, so the last row is the plasma edge that the
    // edge estimate reads.
    p.dr = p.r0 = p.a / 3;
    p.dk = 2;
    p.m = 1;
    p.mu0 = 1.25663706e-06;
    p.c_light = 299792458;
    p.k0 = 0.284L;
    engine.grids.r_v.Allocate(kRows);
    for (int i = 0; i < kRows; ++i) engine.grids.r_v[i] = i * p.dr + p.r0;
    engine.grids.k_v.Allocate(kPoints);
    engine.antenna.AI.Allocate(kPoints);
    GeometricState& g = engine.geometric;
    g.T0.Allocate(kPoints);
    g.pK.Allocate(kPoints);
    g.rho.Allocate(kPoints);
    for (int j = 0; j < kPoints; ++j) {
      // k = 5, 7, 9 matches dk = 2, and AI, T0, pK and rho all vary with j, so a wrong column
      // index changes the sums.
      engine.grids.k_v[j] = 5 + 2 * j;
      engine.antenna.AI[j] = 1.5L + j;
      g.T0[j] = 4.9L + 2 * j;
      g.pK[j] = 0.8L - 0.1L * j;
      g.rho[j] = 0.7L + 0.05L * j;
    }
    engine.fields.DBz.Allocate(kRows, kPoints);
    engine.fields.DEz.Allocate(kRows, kPoints);
    engine.fields.DB3z.Allocate(kRows, kPoints);
    engine.fields.DE3z.Allocate(kRows, kPoints);
    // Part 4 gets no allocate call here, and TearDown frees exactly the five parts allocated.
    AllocateCouplingPart1();
    AllocateCouplingPart2();
    AllocateCouplingPart3();
    AllocateCouplingPart5();
    AllocateCouplingPart6();
  }
  void TearDown() override {
    FreeCouplingPart1();
    FreeCouplingPart2();
    FreeCouplingPart3();
    FreeCouplingPart5();
    FreeCouplingPart6();
  }
  // Part 1 is left out, so the hand-set SC and fields stay as written. Part 6 runs only in the
  // test of its debug lines.
  void RunPartsTwoToFive() {
    CouplingPart2();
    CouplingPart3();
    CouplingPart4();
    CouplingPart5();
  }
};

TEST_F(CouplingSums, RadialAndWaveNumberIntegralsTakeTheirWeights) {
  CouplingsState& c = engine.couplings;
  // Distinct real and imaginary parts for each cell, e.g. SC[1][2] = 22 - 1.5i, so swapped indices
  // or a dropped imaginary part show up.
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kPoints; ++j) c.SC[i][j] = Complex(1 + i + 10 * j, 0.5L * i - j);
  RunPartsTwoToFive();
  const EngineParams& p = engine.p;
  for (int j = 0; j < kPoints; ++j) {
    SCOPED_TRACE(j);
    // Trapezoid of r SC on r0, 2 dr, a: end points half weight, the plasma radius a at the end.
    const Complex want = p.dr * (0.5L * p.r0 * c.SC[0][j] + 2 * p.dr * c.SC[1][j] + 0.5L * p.a * c.SC[2][j]);
    EXPECT_NEAR(c.SCk[j].re, want.re, 1e-18L);
    EXPECT_NEAR(c.SCk[j].im, want.im, 1e-18L);
    // Sk keeps only the real part of SCk, and Pk weights it by the antenna current of the same k.
    EXPECT_EQ(c.Sk[j], c.SCk[j].re);
    EXPECT_EQ(c.Pk[j], c.Sk[j] * engine.antenna.AI[j]);
  }
  // k weights: the first point full, the last half.
  const auto& AI = engine.antenna.AI;
  for (int i = 0; i < kRows; ++i) {
    const long double want = p.dk * (AI[0] * c.SC[i][0].re + AI[1] * c.SC[i][1].re + 0.5L * AI[2] * c.SC[i][2].re);
    EXPECT_NEAR(c.Pr[i], want, 1e-16L * std::fabs(want));
  }
  const long double R = 2 * p.dk * (c.Pk[0] + c.Pk[1] + 0.5L * c.Pk[2]);
  EXPECT_NEAR(c.R, R, 1e-16L * std::fabs(R));
  // The same R from Pr by the radial trapezoid: the two integrals commute.
  const long double fromPr = 2 * p.dr * (0.5L * p.r0 * c.Pr[0] + 2 * p.dr * c.Pr[1] + 0.5L * p.a * c.Pr[2]);
  // A looser tolerance, since the two orders of summation round differently.
  EXPECT_NEAR(c.R, fromPr, 1e-15L * std::fabs(R));
}

TEST_F(CouplingSums, EdgeEstimateReadsTheLastRowOnly) {
  EngineParams& p = engine.p;
  TotalFieldsState& f = engine.fields;
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kPoints; ++j) {
      // Rows 0 and 1 carry 99 in the imaginary parts, so any read of them would swamp the small
      // edge values. The real parts 7 and -3 do not enter the expected value.
      f.DBz[i][j] = Complex(7, i == 2 ? 1e-6L * (j + 1) : 99);
      f.DEz[i][j] = Complex(-3, i == 2 ? 50.0L * (j - 1) : 99);
    }
  engine.couplings.SC[0][0] = Complex(1, 0);
  RunPartsTwoToFive();
  const auto& g = engine.geometric;
  // P1 = mu0 c k0 a / 2 is the common prefactor of each Pantk.
  const long double P1 = p.mu0 * p.c_light * p.k0 * p.a * 0.5;
  long double sum = 0;
  for (int j = 0; j < kPoints; ++j) {
    const long double k = engine.grids.k_v[j];
    const long double h = p.m * p.k0 * g.rho[j] / (p.a * k * g.T0[j] * p.c_light);
    const long double want =
        P1 * engine.antenna.AI[j] / g.T0[j] * (f.DBz[2][j].im * g.pK[j] + f.DEz[2][j].im * h);
    EXPECT_NEAR(engine.couplings.Pantk[j], want, 1e-15L * std::fabs(want));
    // The last k point takes half weight, as in R, and Rant is twice dk times this sum.
    sum += (j == kPoints - 1 ? 0.5L : 1.0L) * want;
  }
  EXPECT_NEAR(engine.couplings.Rant, 2 * p.dk * sum, 1e-15L * std::fabs(sum));
}

TEST_F(CouplingSums, LosslessColumnGivesAnErrWithoutAFault) {
  // No absorption anywhere (SC = 0) makes R = 0 exactly; the relative difference of R and Rant is
  // then not a number, which must not stop the calculation.
  struct Case { long double edgeB; const char* err; };
  // With R = 0 exactly, a nonzero edge field must give Err = inf and a zero edge field Err = nan.
  for (const Case c : {Case{1e-6L, "Err = inf"}, Case{0, "Err = nan"}}) {
    SCOPED_TRACE(c.err);
    testing::Recorder::Instance().Clear();
    for (int j = 0; j < kPoints; ++j) engine.fields.DBz[2][j] = Complex(0, c.edgeB);
    // Opened after the fields are set, so Raised covers the run of parts 2 to 6.
    platform::FpFaultScope faults;
    RunPartsTwoToFive();
    CouplingPart6();
    EXPECT_FALSE(faults.Raised());
    EXPECT_EQ(engine.couplings.R, 0);
    const auto lines = testing::Recorder::Instance().DebugLines();
    // Part 6 writes three debug lines, R, Rant and Err, in the formats the stage test checks.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "R = 0");
    EXPECT_EQ(lines[2], c.err);
  }
}

// Nonzero over zero gives inf, zero over zero gives nan, and -1 with 4 gives 0.25, all without
// raising a fault flag.
TEST(RelativeDifference, ZeroDivisorRaisesNoFlag) {
  platform::FpFaultScope faults;
  EXPECT_TRUE(std::isinf(RelativeDifference(-2, 0)));
  EXPECT_TRUE(std::isnan(RelativeDifference(0, 0)));
  EXPECT_EQ(RelativeDifference(-1, 4), 0.25L);
  EXPECT_FALSE(faults.Raised());
}

}  // namespace
}  // namespace orbek::calc

namespace orbek::calc {
namespace {

using orbek::testing::Recorder;

// The run log, the progress steps and the debug lines of the stage on a finished calculation.
class CouplingStage : public ::testing::Test {
 protected:
  // Builds a complete default calculation and requires it to finish without error flags. It then
  // clears the recorder so each test sees only the stage calls it makes.
  void SetUp() override {
    run_ = std::make_unique<orbek::testing::WaveRun>(orbek::testing::WaveInputs{});
    ASSERT_EQ(run_->errflags, 0u);
    Recorder::Instance().Clear();
  }
  // ConstThCancel is global, so resetting it keeps the cancel test from stopping later runs.
  void TearDown() override { ConstThCancel = 0; }
  std::unique_ptr<orbek::testing::WaveRun> run_;
};

TEST_F(CouplingStage, LogsEveryPartWithItsProgressSteps) {
  ComputeCouplingStage();
  const std::vector<std::string> lines = {".antenna couplings",     "..part 1( SC, S, SC3 )", "..part 2( SCk, Sk, Pk )",
                                          "..part 3( Pr, Pr3 )",    "..part 4( Z, R, X, Rm )", "..part 5",
                                          "..part 6"};
  EXPECT_EQ(Recorder::Instance().RunLog(), lines);
  EXPECT_EQ(Recorder::Instance().CountUps(), 8);  // part 1 steps once more after its loop
  const auto debug = Recorder::Instance().DebugLines();
  ASSERT_EQ(debug.size(), 3u);
  // The expected lines use ten significant digits for R and Rant and sixteen for Err, each through
  // a cast to double.
  char want[64];
  std::snprintf(want, sizeof want, "R = %.10g", static_cast<double>(engine.couplings.R));
  EXPECT_EQ(debug[0], want);
  std::snprintf(want, sizeof want, "Rant = %.10g", static_cast<double>(engine.couplings.Rant));
  EXPECT_EQ(debug[1], want);
  std::snprintf(want, sizeof want, "Err = %.16g", static_cast<double>(engine.couplings.Err));
  EXPECT_EQ(debug[2], want);
}

TEST_F(CouplingStage, AllocationAndReleaseLogOnePartEach) {
  // Free runs first and Allocate last, so the loop ends with the coupling arrays allocated again.
  for (void (*driver)() : {FreeCoupling, AllocateCoupling}) {
    Recorder::Instance().Clear();
    driver();
    const std::vector<std::string> lines = {".for antenna couplings", "..part 1", "..part 2", "..part 3",
                                            "..part 4",               "..part 5", "..part 6"};
    EXPECT_EQ(Recorder::Instance().RunLog(), lines);
    // One progress step per part, seven in all, in both directions.
    EXPECT_EQ(Recorder::Instance().CountUps(), 7);
  }
}

TEST_F(CouplingStage, CancelDuringPartOneSkipsTheRest) {
  // rantBefore comes from the finished run and must be positive, so the sentinel -1 surviving
  // shows the cancelled stage did not recompute Rant.
  const long double rantBefore = engine.couplings.Rant;
  engine.couplings.Rant = -1;
  // With the cancel flag raised, only part 1 logs its line before the stage stops.
  ConstThCancel = 1;
  ComputeCouplingStage();
  EXPECT_EQ(Recorder::Instance().RunLog(), (std::vector<std::string>{".antenna couplings", "..part 1( SC, S, SC3 )"}));
  EXPECT_EQ(engine.couplings.Rant, -1);
  EXPECT_GT(rantBefore, 0);
}

TEST_F(CouplingStage, DebugModeWritesTheLastResultsBesideTheRun) {
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orbek_couplings_debug";
  std::filesystem::create_directories(dir);
  // The debug files land in the current folder, so the test moves into a temporary one and moves
  // back before reading.
  std::filesystem::current_path(dir);
  engine.p.debugMode = 1;
  ComputeCouplingStage();
  // Reset right after the stage so later tests write no files.
  engine.p.debugMode = 0;
  std::filesystem::current_path(before);
  auto read = [&](const char* name) {
    // Binary mode keeps the \r\n line ends the files are expected to hold.
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto field = [](long double v) {
    char text[64];
    // Each value is padded to 30 characters with 20 significant digits, the layout the files must
    // match.
    std::snprintf(text, sizeof text, "%30.20Lg", v);
    return std::string(text);
  };
  const CouplingsState& c = engine.couplings;
  EXPECT_EQ(read("dbgfile.txt"),
            "Res = " + field(c.R) + "\r\nRant = " + field(c.Rant) + "\r\nErr = " + field(c.Err) + "\r\n");
  EXPECT_EQ(read("dbgfile2.txt"), "Rant3 = " + field(c.Rant3) + "\r\nErr3 = " + field(c.Err3) + "\r\n");
  // EXPECT failures do not return, so the folder is removed even when a comparison fails.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace orbek::calc
