// The counts and lists the plot page derives from the window's settings: the scan-point lists, the
// looping variable, the k rows of a spectrum, the radial and axial rows, their bounds, and the axis ladders.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/logic/plot_counts.h"
#include "gui/logic/scan_lists.h"
#include "tests/gui/fake_plot_window.h"

namespace orbek::gui::testing {
namespace {

struct ListCase {
  const char* name;
  const char *no0, *dno, *nox, *Bo0, *dBo, *Box;
  int dnoIncrem, dBoIncrem;
  int looping;
  std::vector<std::string> whichline, Rn, RB;
};

TEST(PlotSelectionLists, NameTheEnginesScanPointsInTheirOrder) {
  const ListCase cases[] = {
      {"window defaults", "1e12", "0", "1e12", "200", "0", "100", 0, 0, 2,
       {"Bo = 200"}, {"no = 1000000000000"}, {"Bo = 200"}},
      {"density landing on the end", "1e12", "1e12", "3e12", "200", "0", "100", 0, 0, 1,
       {"no = 1000000000000", "no = 2000000000000", "no = 3000000000000"},
       {"no = 1000000000000", "no = 2000000000000", "no = 3000000000000"}, {"Bo = 200"}},
      {"density overshooting the end", "1e12", "2e12", "4e12", "200", "0", "100", 0, 0, 1,
       {"no = 1000000000000", "no = 3000000000000", "no = 4000000000000"},
       {"no = 1000000000000", "no = 3000000000000", "no = 4000000000000"}, {"Bo = 200"}},
      {"both scanned: field outer", "1e12", "1e12", "2e12", "100", "100", "200", 0, 0, 3,
       {"Bo = 100 no = 1000000000000", "Bo = 100 no = 2000000000000", "Bo = 200 no = 1000000000000",
        "Bo = 200 no = 2000000000000"},
       {"no = 1000000000000", "no = 2000000000000"}, {"Bo = 100", "Bo = 200"}},
      {"reversed density range", "3e12", "1e12", "1e12", "100", "50", "200", 0, 0, 2,
       {"Bo = 100", "Bo = 150", "Bo = 200"}, {"no = 3000000000000"}, {"Bo = 100", "Bo = 150", "Bo = 200"}},
      {"reversed density range, field not stepped", "3e12", "1e12", "1e12", "100", "0", "200", 0, 0, 1,
       {"no = 3000000000000"}, {"no = 3000000000000"}, {"Bo = 100"}},
      {"logarithmic field, 2 per decade", "1e12", "0", "1e12", "100", "2", "1000", 0, 1, 2,
       {"Bo = 100", "Bo = 316.227766016838", "Bo = 1000"}, {"no = 1000000000000"},
       {"Bo = 100", "Bo = 316.227766016838", "Bo = 1000"}},
  };
  for (const bool uniform : {true, false}) {
    for (const ListCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (uniform ? " (built-in engine)" : " (library)"));
      FakePlotWindow w;
      w.edits = {{"no0", c.no0}, {"dno", c.dno}, {"nox", c.nox}, {"Bo0", c.Bo0}, {"dBo", c.dBo}, {"Box", c.Box}};
      w.dnoIncrem = c.dnoIncrem;
      w.dBoIncrem = c.dBoIncrem;
      w.uniform = uniform;
      const ScanSettings s = ReadScanSettings(w);
      EXPECT_EQ(LoopingVariable(s), c.looping);
      std::string problem;
      const auto lists = BuildPlotSelectionLists(s, problem);
      ASSERT_TRUE(lists) << problem;
      EXPECT_EQ(lists->whichline, c.whichline);
      EXPECT_EQ(lists->Rn, c.Rn);
      EXPECT_EQ(lists->RB, c.RB);
      EXPECT_EQ(lists->pairsListed, c.looping == 3);
      if (c.looping == 3) {
        const std::vector<ScanPair> want = {{100, 1e12}, {100, 2e12}, {200, 1e12}, {200, 2e12}};
        EXPECT_EQ(lists->pairs, want);
      }
    }
  }
}

TEST(PlotSelectionLists, ScansThatDoNotEndAreNotListed) {
  struct Case {
    const char *no0, *dno, *nox, *Bo0, *dBo, *Box;
    int dnoIncrem;
  };
  const Case cases[] = {
      {"1e12", "1e-5", "2e12", "200", "0", "100", 0},   // a step below the resolution of the density
      {"1e12", "1e12", "3e12", "200", "0", "100", 2},   // a stepping mode that never moves the value
      {"1", "1", "1e9", "200", "0", "100", 0},          // 10^9 points
      {"1e12", "1e8", "2e12", "1", "1", "1000", 0},     // 10^4 densities times 10^3 fields
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dno);
    FakePlotWindow w;
    w.edits = {{"no0", c.no0}, {"dno", c.dno}, {"nox", c.nox}, {"Bo0", c.Bo0}, {"dBo", c.dBo}, {"Box", c.Box}};
    w.dnoIncrem = c.dnoIncrem;
    std::string problem;
    EXPECT_FALSE(BuildPlotSelectionLists(ReadScanSettings(w), problem));
    EXPECT_FALSE(problem.empty());
  }
}

TEST(PlotKCount, CountsTheKIntervalsOfAPoint) {
  struct Case {
    bool bounded;
    const char *km0, *dk, *kmx;
    long double no, Bo;
    int want;
  };
  const Case cases[] = {
      {true, "5", "2", "50", 1e12L, 200, 17},  // kh = 29.163, dk = pi: floor 9, kmx = 18 pi
      {true, "5", "2", "50", 1e12L, 500, 9},   // kh = 18.444: floor 5
      {true, "5", "2", "50", 1e8L, 200, 1},    // kh below pi/Lc: the engine keeps 2 pi/Lc, two rows
      {false, "5", "2", "50", 0, 1, 22},       // (50 - 5)/2 truncated
      {false, "5", "0.3", "5.9", 0, 1, 3},     // the extended quotient 3.0000000000000000002
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    FakePlotWindow w;
    w.isBounded = c.bounded;
    w.edits["km0"] = c.km0;
    w.edits["dk"] = c.dk;
    w.edits["kmx"] = c.kmx;
    EXPECT_EQ(PlotKCount(w, c.no, c.Bo), c.want);
  }
  FakePlotWindow w;
  w.edits["dk"] = "0";
  EXPECT_THROW(PlotKCount(w, 1e12L, 200), PlotSettingsProblem);
  w.edits["dk"] = "2";
  w.edits["kmx"] = "1";
  EXPECT_THROW(PlotKCount(w, 1e12L, 200), PlotSettingsProblem);
  w.isBounded = true;
  EXPECT_THROW(PlotKCount(w, 1e12L, 0), PlotSettingsProblem);
}

// The library's files are counted by the library's rules, in double: (0.3 - 0)/0.1 is
// 2.9999999999999996 there and 3 in extended precision; the bounded range takes the library's pi.
TEST(PlotKCount, LibraryFilesAreCountedInDouble) {
  FakePlotWindow w;
  w.edits["km0"] = "0";
  w.edits["dk"] = "0.1";
  w.edits["kmx"] = "0.3";
  EXPECT_EQ(PlotKCount(w, 0, 1), 3);
  w.uniform = false;
  EXPECT_EQ(PlotKCount(w, 0, 1), 2);
  w.isBounded = true;
  EXPECT_EQ(PlotKCount(w, 1e12L, 200), 17);
  EXPECT_EQ(PlotKCount(w, 1e8L, 200), 1);
}

TEST(ChosenScanPoint, BoundedCountsTheKRowsOfTheChosenPoint) {
  FakePlotWindow w;
  w.isBounded = true;
  // A field-only scan 200, 250, 300: the third line is Bo = 300, no = 1e12.
  w.edits["dBo"] = "50";
  w.edits["Box"] = "300";
  w.whichline = 2;
  EXPECT_EQ(ChosenScanPoint(w), PlotKCount(w, 1e12L, 300));
  EXPECT_NE(ChosenScanPoint(w), PlotKCount(w, 1e12L, 200));
  // Both scanned: the chosen pair; an index beyond the pairs is refused, not read.
  w.edits["dno"] = "1e12";
  w.edits["nox"] = "2e12";
  w.pairs = {{200, 1e12}, {200, 2e12}};
  w.whichline = 1;
  EXPECT_EQ(ChosenScanPoint(w), PlotKCount(w, 2e12L, 200));
  w.whichline = 5;
  EXPECT_THROW(ChosenScanPoint(w), PlotSettingsProblem);
}

TEST(PlotRowCounts, RadialAndAxialRowsOfTheFiles) {
  FakePlotWindow w;
  EXPECT_EQ(RadialRowCount(w), 50);  // N = 49
  w.edits["N"] = "-1";
  EXPECT_THROW(RadialRowCount(w), PlotSettingsProblem);
  // The rows run from Zmin to Zmax; "Bounded" takes -zx .. zx of the cavity, whatever the fields hold.
  struct Case {
    bool bounded;
    const char *z0, *zx, *Lc;
    int rows;
  };
  const Case cases[] = {{false, "-0.63", "0.63", "1", 127}, {false, "-0.1", "0.1", "1", 21},
                        {false, "0", "0.63", "1", 64},      {false, "-0.63", "0", "1", 64},
                        {false, "-0.02", "0.05", "1", 8},   {false, "0", "0", "1", 1},
                        {true, "0", "0.63", "1", 101},      {true, "0.2", "0.3", "0.4", 41}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.z0) + " .. " + c.zx);
    w.isBounded = c.bounded;
    w.edits["z0"] = c.z0;
    w.edits["zx"] = c.zx;
    w.edits["Lc"] = c.Lc;
    EXPECT_EQ(AxialRowCount(w), c.rows);
  }
  w.isBounded = false;
  w.edits["z0"] = "0.1";
  w.edits["zx"] = "0.05";
  EXPECT_THROW(AxialRowCount(w), PlotSettingsProblem) << "the engines refuse Zmin above Zmax";
  // Both engines count the rows alike, also where the library's double product lies just below a
  // whole number (+-0.29: 57.999999999999993; 0 .. 0.29: 28.999999999999996).
  struct Precision { const char* z0; int rows; };
  for (const Precision& p : {Precision{"-0.29", 59}, Precision{"0", 30}}) {
    SCOPED_TRACE(p.z0);
    w.edits["z0"] = p.z0;
    w.edits["zx"] = "0.29";
    w.uniform = true;
    EXPECT_EQ(AxialRowCount(w), p.rows);
    w.uniform = false;
    EXPECT_EQ(AxialRowCount(w), p.rows);
  }
}

// Both engines refuse a run of more k, radial or axial steps than their size limits allow, so no
// file holds more rows: the plot refuses such settings before it reads, instead of reading and
// drawing a point per row of whatever file is there.
TEST(PlotRowCounts, SettingsBeyondTheRunLimitsAreRefused) {
  struct Case {
    const char* name;
    bool bounded;
    std::map<std::string, std::string> edits;
    std::function<int(const FakePlotWindow&)> count;
    int want;             // 0: refused
    const char* refusal;  // the limit and the steps it names
  };
  const auto kRows = [](const FakePlotWindow& w) { return PlotKCount(w, 1e12L, 200); };
  const auto denseCavity = [](const FakePlotWindow& w) { return PlotKCount(w, 1e30L, 1e-3L); };
  const auto radial = [](const FakePlotWindow& w) { return RadialRowCount(w); };
  const auto axial = [](const FakePlotWindow& w) { return AxialRowCount(w); };
  const Case cases[] = {
      {"k at the limit", false, {{"km0", "0"}, {"dk", "1"}, {"kmx", "100000"}}, kRows, 100000, ""},
      {"k beyond it", false, {{"km0", "0"}, {"dk", "1"}, {"kmx", "100001"}}, kRows, 0, "100000 k steps"},
      {"k beyond an int", false, {{"km0", "0"}, {"dk", "1e-300"}, {"kmx", "1"}}, kRows, 0, "100000 k steps"},
      {"the cavity's k range beyond it", true, {}, denseCavity, 0, "100000 k steps"},
      {"N at the limit", false, {{"N", "10000"}}, radial, 10001, ""},
      {"N beyond it", false, {{"N", "10001"}}, radial, 0, "10000 radial steps N"},
      {"z at the limit", false, {{"z0", "0"}, {"zx", "1000"}}, axial, 100001, ""},
      {"z beyond it", false, {{"z0", "0"}, {"zx", "1000.02"}}, axial, 0, "100000 axial steps of 0.01 m"},
      {"z beyond an int", false, {{"z0", "-1e9"}, {"zx", "1e9"}}, axial, 0, "100000 axial steps of 0.01 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlotWindow w;
    w.isBounded = c.bounded;
    for (const auto& [key, text] : c.edits) w.edits[key] = text;
    if (c.want != 0) {
      EXPECT_EQ(c.count(w), c.want);
      continue;
    }
    try {
      c.count(w);
      ADD_FAILURE() << "not refused";
    } catch (const PlotSettingsProblem& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("The plot settings give more than ") + c.refusal + ": no run writes such a file.");
    }
  }
}

TEST(AxisLadders, EachTestTakesTheLengthLeftByTheOneBefore) {
  struct Case {
    long double length;
    bool wave;
    double increment, maximum;
  };
  const Case cases[] = {
      {0.8L, false, 0.05, 0.8},  {1.0L, false, 0.1, 1.0},   {2.0L, false, 0.25, 2.25}, {1.26L, false, 0.1, 1.3},
      {0.05L, true, 0.01, 0.05}, {0.15L, true, 0.05, 0.15}, {0.63L, true, 0.05, 0.65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.length));
    const AxisLadder a = c.wave ? WaveFieldLadder(c.length) : AxialPowerLadder(c.length);
    EXPECT_DOUBLE_EQ(static_cast<double>(a.increment), c.increment);
    EXPECT_NEAR(static_cast<double>(a.length), c.maximum, 1e-15);
  }
  // The double 0.05 lies above the decimal, and its ladder goes one step further.
  EXPECT_NEAR(static_cast<double>(WaveFieldLadder(0.05).length), 0.06, 1e-15);
}

}  // namespace
}  // namespace orbek::gui::testing
