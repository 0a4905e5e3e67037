// The plot page against the built-in engine's own scan loops and writers: the selection lists name
// the points the engine computes, in its order, and each plot reads back exactly the values that
// the real writers put into the files. The calculation is the output side's fake, whose results
// have exact texts (tests/output/fake_calculation.h).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/run/outflags.h"
#include "gui/logic/plots.h"
#include "gui/logic/scan_lists.h"
#include "platform/number_text.h"
#include "tests/gui/fake_plot_window.h"
#include "tests/gui/plot_fixture_files.h"
#include "tests/output/fake_calculation.h"
#include "tests/output/output_fixture.h"

namespace orbek::gui::testing {
namespace {

using orbek::testing::FakePoint;
using orbek::testing::FileValues;
using platform::ChartModel;
using platform::ChartPoint;

// Fixture for running the built-in engine on the fake calculation, whose results have exact texts,
// so that every plot can be checked value by value against the files the real writers produced.
class PlotEngineTest : public orbek::testing::FakeRunTest {
 protected:
  void SetUp() override {
    FakeRunTest::SetUp();
    // Each test starts with Zmin = -0.02 m; the axial test sets its own range for each case.
    args.z0 = -0.02L;
  }

  // The window holding the inputs of the run.
  FakePlotWindow WindowOfRun() const {
    // Every run argument goes into the window as text through Number, the same 20-digit form the
    // result files use, so that the plot code reads the run's settings from the window.
    FakePlotWindow w;
    auto text = [](long double x) { return Number(x); };
    w.edits = {{"fileout", std::string(args.fileout)}, {"no0", text(args.no0)}, {"dno", text(args.dno)},
               {"nox", text(args.nox)},   {"Bo0", text(args.Bo0)}, {"dBo", text(args.dBo)},
               {"Box", text(args.Box)},   {"N", text(args.N)},     {"km0", text(args.km0)},
               {"dk", text(args.dk)},     {"kmx", text(args.kmx)}, {"fo", text(args.fo)},
               {"Lc", text(args.Lc)},     {"z0", text(args.z0)}, {"zx", text(args.zx)}};
    // The stepping modes are copied as well, since the scan points depend on them as much as on
    // the start, step and end values.
    w.dnoIncrem = args.dnoIncrem;
    w.dBoIncrem = args.dBoIncrem;
    return w;
  }

  // Resetting the fake first means Calls() holds only the points of this run, in the order the
  // engine computed them. The outflags choose which files the run writes, and a nonzero return
  // from the run fails the test.
  std::vector<FakePoint> Run(unsigned outflags) {
    fake().Reset();
    args.outflags = outflags;
    EXPECT_EQ(orbek::testing::RunUniform(args), 0u);
    return Calls();
  }
};

// Each scan shape is run through the engine, and the lists the plot page builds must name the
// calculated points in the same order.
TEST_F(PlotEngineTest, ListsNameThePointsOfTheEnginesScanLoops) {
  struct Case {
    const char* name;
    long double no0, dno, nox, Bo0, dBo, Box;
    int dnoIncrem, dBoIncrem;
  };
  const Case cases[] = {
      {"linear landing", 1e12L, 1e12L, 3e12L, 200, 0, 100, 0, 0},
      {"linear overshooting", 1e12L, 2e12L, 4e12L, 200, 0, 100, 0, 0},
      {"log 2 per decade", 1e12L, 0, 1e12L, 100, 2, 1000, 0, 1},
      {"log 3 per decade", 1e12L, 0, 1e12L, 100, 3, 1000, 0, 1},
      {"log 4 per decade", 1e12L, 0, 1e12L, 100, 4, 1000, 0, 1},
      {"log 6 per decade", 1e12L, 0, 1e12L, 100, 6, 1000, 0, 1},
      {"linear 0.1 steps", 1e12L, 0, 1e12L, 100, 0.1L, 101, 0, 0},
      {"both scanned", 1e12L, 1e12L, 2e12L, 100, 50, 200, 0, 0},
      {"both, log density", 1e11L, 2, 1e12L, 100, 100, 200, 1, 0},
      {"no scan", 1e12L, 0, 1e12L, 200, 0, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    args.no0 = c.no0, args.dno = c.dno, args.nox = c.nox, args.dnoIncrem = c.dnoIncrem;
    args.Bo0 = c.Bo0, args.dBo = c.dBo, args.Box = c.Box, args.dBoIncrem = c.dBoIncrem;
    const FakePlotWindow w = WindowOfRun();
    const ScanSettings s = ReadScanSettings(w);
    std::string problem;
    const auto lists = BuildPlotSelectionLists(s, problem);
    ASSERT_TRUE(lists) << problem;

    // The spectrum pass: field outer, density inner, then the single calculation at the start.
    std::vector<FakePoint> pass = Run(run::RPk | run::Skj);
    // The engine makes one more calculation than there are scan lines, the single one at the
    // start. It comes last in the call order, so pop_back leaves only the scan points.
    ASSERT_EQ(pass.size(), lists->whichline.size() + 1);
    pass.pop_back();
    for (std::size_t i = 0; i < pass.size(); ++i) {
      SCOPED_TRACE(i);
      // Looping variable 1 lists densities only, 2 lists fields only (also when nothing is
      // scanned), and 3 lists both as "Bo = … no = …", each formatted with FloatToStr like the
      // window's list.
      const int looping = LoopingVariable(s);
      const std::string item =
          looping == 1 ? "no = " + platform::FloatToStr(pass[i].no)
          : looping == 2 ? "Bo = " + platform::FloatToStr(pass[i].Bo)
                         : "Bo = " + platform::FloatToStr(pass[i].Bo) + " no = " + platform::FloatToStr(pass[i].no);
      EXPECT_EQ(lists->whichline[i], item);
      // With both variables scanned, the numeric pairs must match exactly as well, since a plot
      // reads a point's values from them and not from the list text.
      if (looping == 3) {
        EXPECT_EQ(lists->pairs[i].Bo, pass[i].Bo);
        EXPECT_EQ(lists->pairs[i].no, pass[i].no);
      }
    }
    // The loading-resistance table: density outer (its rows), field inner (its columns).
    const std::vector<FakePoint> table = Run(run::RnB);
    // The table is indexed with density outer: with 3 densities and 2 fields, the point n = 1, b =
    // 0 is call 1 * 2 + 0 = 2.
    const std::vector<long double> noValues = ScanValuesOf(s.no, true), BoValues = ScanValuesOf(s.Bo, true);
    ASSERT_EQ(table.size(), noValues.size() * BoValues.size());
    ASSERT_EQ(lists->Rn.size(), noValues.size());
    ASSERT_EQ(lists->RB.size(), BoValues.size());
    for (std::size_t n = 0; n < noValues.size(); ++n)
      for (std::size_t b = 0; b < BoValues.size(); ++b) {
        EXPECT_EQ(table[n * BoValues.size() + b].no, noValues[n]);
        EXPECT_EQ(table[n * BoValues.size() + b].Bo, BoValues[b]);
        EXPECT_EQ(lists->Rn[n], "no = " + platform::FloatToStr(noValues[n]));
        EXPECT_EQ(lists->RB[b], "Bo = " + platform::FloatToStr(BoValues[b]));
      }
  }
}

// Converts to the chart's double points, so that expectations written in long double compare with
// what the plot stores.
std::vector<ChartPoint> Points(const std::vector<std::pair<long double, long double>>& xy) {
  std::vector<ChartPoint> p;
  for (auto [x, y] : xy) p.push_back({static_cast<double>(x), static_cast<double>(y)});
  return p;
}

// A density scan of 1e12, 2e12 and 3e12 gives three lines, and one run writes all four files that
// the loop below plots for each line.
TEST_F(PlotEngineTest, ScanFilesRoundTripThroughTheWriters) {
  args.dno = 1e12L;
  args.nox = 3e12L;
  Run(run::RPk | run::Skj | run::RPr | run::RPz);
  FakePlotWindow w = WindowOfRun();
  // In the Pz file, row 1 holds each line's Rz in column line + 1, and the z rows start at row 2
  // with z in column 0.
  const auto pz = FileValues("tPz.csv");
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    w.whichline = line;
    ChartModel chart;
    // Points 0..2 make the spectrum pass: R = 1000 p + 0.5, Pk[j] = 100 p + j at k = 5 + 2j.
    w.file = PlotFile::RPk;
    ASSERT_TRUE(PlotSelected(w, chart));
    EXPECT_EQ(chart.series[0].points, Points({{5, 100 * line}, {7, 100 * line + 1}, {9, 100 * line + 2},
                                              {11, 100 * line + 3}}));
    EXPECT_EQ(chart.title.front(), "S-Pk, R = " + std::to_string(1000 * line) + ".5 (Ohm)");
    // Pr[i] = p + i/4 at r = (i + 1)/4.
    w.file = PlotFile::RPr;
    ASSERT_TRUE(PlotSelected(w, chart));
    EXPECT_EQ(chart.series[0].points, Points({{0.25L, line}, {0.5L, line + 0.25L}, {0.75L, line + 0.5L}}));
    // The axial power of the second pass (zero with the fake's fields): the rows of the writer's z
    // grid, against the file's own numbers.
    w.file = PlotFile::RPz;
    ASSERT_TRUE(PlotSelected(w, chart));
    ASSERT_EQ(chart.series[0].points.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(chart.series[0].points[i].x, static_cast<double>(pz[2 + i][0]));
      EXPECT_EQ(chart.series[0].points[i].y, static_cast<double>(pz[2 + i][line + 1]));
    }
    EXPECT_EQ(chart.title.front(), "Pz, Rz = " + TitleNumber(pz[1][line + 1]) + " (Ohm)");
  }
}

// A nonzero field value makes the wave-field file carry real numbers; the case loop then checks
// that both axial plots read back every row, whatever range the run used.
TEST_F(PlotEngineTest, AxialPlotsReadEveryRowTheEngineWroteForAnyRange) {
  fake().fieldValue = 1e-3L;
  for (int i = 0; i < 7; ++i) args.rpflags[i] = i == 0;
  // "Bounded" takes -zx .. zx of the cavity whatever Zmin and Zmax hold; the launch hands that range
  // to the engine.
  struct Case {
    const char* name;
    long double z0, zx;
    bool bounded;
    long double Lc;
  };
  const Case cases[] = {
      {"symmetric", -0.02L, 0.02L, false, 0},   {"asymmetric", -0.02L, 0.05L, false, 0},
      {"from the midplane", 0, 0.63L, false, 0}, {"up to the midplane", -0.03L, 0, false, 0},
      {"bounded", -0.03L, 0.03L, true, 0.06L},   {"bounded, one-sided fields", 0, 0.63L, true, 0.1L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    args.Automatic = c.bounded;
    args.Lc = c.bounded ? c.Lc : 1;
    // This rounds half the cavity length to 0.005 m: Lc = 0.06 gives floor(6.5) * 0.005 = 0.03,
    // and Lc = 0.1 gives floor(10.5) * 0.005 = 0.05.
    const long double end = std::floor(100 * args.Lc + 0.5) * 0.005;
    args.z0 = c.bounded ? -end : c.z0;
    args.zx = c.bounded ? end : c.zx;
    Run(run::RPz | run::BErp);
    FakePlotWindow w = WindowOfRun();
    w.isBounded = c.bounded;
    // The window keeps the case's own Zmin and Zmax even when bounded, for example 0 .. 0.63
    // against a run over -0.05 .. 0.05, so the plot must take its range from the cavity and not
    // from these fields.
    w.edits["z0"] = Number(c.z0);
    w.edits["zx"] = Number(c.zx);
    ChartModel chart;

    const auto pz = FileValues("tPz.csv");
    ASSERT_GT(pz.size(), 2u);
    w.file = PlotFile::RPz;
    ASSERT_TRUE(PlotSelected(w, chart)) << (w.boxes.messages().empty() ? "" : w.boxes.messages()[0].text);
    // Pz has two rows before its z rows, the title row and the Rz row, while the W file has only
    // its title row.
    ASSERT_EQ(chart.series[0].points.size(), pz.size() - 2) << "every z row of the file";
    EXPECT_EQ(chart.series[0].points.front().x, static_cast<double>(pz[2][0]));
    EXPECT_EQ(chart.series[0].points.back().x, static_cast<double>(pz.back()[0]));

    // The wave-field plot leaves out the z = +zx row with "Bounded".
    const auto wz = FileValues("tW(rp,z).csv");
    w.file = PlotFile::BEJrpz;
    ASSERT_TRUE(PlotSelected(w, chart)) << (w.boxes.messages().empty() ? "" : w.boxes.messages()[0].text);
    ASSERT_EQ(chart.series[0].points.size(), wz.size() - 1 - (c.bounded ? 1 : 0));
    EXPECT_EQ(chart.series[0].points.front().x, static_cast<double>(wz[1][0]));
    EXPECT_EQ(chart.series[0].points.back().x, static_cast<double>(wz[wz.size() - 1 - (c.bounded ? 1 : 0)][0]));
    // No message box may have been shown, so neither plot reached its result by warning and going
    // on.
    EXPECT_TRUE(w.boxes.messages().empty());
  }
}

TEST_F(PlotEngineTest, SinglePointSpectrumRoundTripsWithTheOriginFirst) {
  Run(run::RPk | run::Skj);
  FakePlotWindow w = WindowOfRun();
  w.file = PlotFile::RPk;
  ChartModel chart;
  ASSERT_TRUE(PlotSelected(w, chart));
  // The first series starts at the origin before the spectrum points, while the second series has
  // no such point.
  EXPECT_EQ(chart.series[0].points, Points({{0, 0}, {5, 0}, {7, 1}, {9, 2}, {11, 3}}));
  EXPECT_EQ(chart.series[1].points, Points({{5, 0}, {7, -1}, {9, -2}, {11, -3}}));
  EXPECT_EQ(chart.title.front(), "S-Pk, Rant = 0.75 (Ohm)");
}

TEST_F(PlotEngineTest, LoadingResistanceRoundTripsDensityRowsAndFieldColumns) {
  args.dno = 1e12L, args.nox = 3e12L;
  args.Bo0 = 100, args.dBo = 100, args.Box = 200;
  Run(run::RnB);
  FakePlotWindow w = WindowOfRun();
  w.file = PlotFile::RnB;
  // Tells the window that the density list holds three entries, matching the 1e12, 2e12 and 3e12
  // scan.
  w.RnItems = 3;
  ChartModel chart;
  // Point p = 2 n + b has Rant = 1000 p + 0.75.
  w.domain = 0;
  w.Rn = 1;
  ASSERT_TRUE(PlotSelected(w, chart));
  EXPECT_EQ(chart.series[0].points, Points({{100, 2000.75L}, {200, 3000.75L}}));
  // Domain 1 plots against the density for field RB = 1: points p = 1, 3 and 5 give 1000.75,
  // 3000.75 and 5000.75.
  w.domain = 1;
  w.RB = 1;
  ASSERT_TRUE(PlotSelected(w, chart));
  EXPECT_EQ(chart.series[0].points, Points({{1e12L, 1000.75L}, {2e12L, 3000.75L}, {3e12L, 5000.75L}}));
}

TEST_F(PlotEngineTest, WaveFieldsRoundTripEveryTotalOfBothLines) {
  fake().fieldValue = 1e-3L;
  for (int i = 0; i < 7; ++i) args.zpflags[i] = args.rpflags[i] = i == 0;
  Run(run::BEzp | run::BErp);
  FakePlotWindow w = WindowOfRun();
  for (const bool alongZ : {false, true}) {
    const auto file = FileValues(alongZ ? "tW(rp,z).csv" : "tW(r,zp).csv");
    // The z file holds 5 rows and the r file 3, each below one title row.
    const std::size_t rows = alongZ ? 5 : 3;
    ASSERT_EQ(file.size(), rows + 1);
    w.file = alongZ ? PlotFile::BEJrpz : PlotFile::BEJrzp;
    for (int n = 0; n < 9; ++n)
      for (int type = 0; type < 2; ++type) {
        SCOPED_TRACE(::testing::Message() << alongZ << " component " << n << " part " << type);
        // The index n runs through the nine quantities from Br to Jz: field n / 3 picks B, E or J,
        // component n % 3 picks r, phi or z, and type picks the real or imaginary part.
        w.field = n / 3;
        w.component = n % 3;
        w.type = type;
        ChartModel chart;
        ASSERT_TRUE(PlotSelected(w, chart));
        const std::vector<ChartPoint>& p = chart.series[0].points;
        ASSERT_EQ(p.size(), rows);
        for (std::size_t r = 0; r < rows; ++r) {
          EXPECT_EQ(p[r].x, static_cast<double>(file[1 + r][0]));
          // The built-in engine writes six columns for each quantity (H, TG, then the total, each
          // as a real and imaginary pair), and + 4 skips to the total. For example, n = 4 with
          // type 1 reads column 1 + 24 + 5 = 30, which is imag(Ephi).
          EXPECT_EQ(p[r].y, static_cast<double>(file[1 + r][1 + 6 * n + 4 + type]));
        }
      }
  }
}

}  // namespace
}  // namespace orbek::gui::testing
