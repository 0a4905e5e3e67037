// The plots read from small result files into the chart model: which rows and fields each plot
// reads for each setting, the axes and titles it sets, and what a missing, cut-off or foreign file
// does (a message, and the chart as it was); and the memory a large file takes.

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/logic/plots.h"
#include "tests/gui/fake_plot_window.h"
#include "tests/gui/plot_fixture_files.h"
#include "tests/support/child_process.h"

namespace orbek::gui::testing {
namespace {

using platform::ChartModel;
using platform::ChartPoint;

std::vector<ChartPoint> Points(const std::vector<std::pair<long double, long double>>& xy) {
  std::vector<ChartPoint> p;
  for (auto [x, y] : xy) p.push_back({static_cast<double>(x), static_cast<double>(y)});
  return p;
}

class PlotsTest : public PlotFolderTest {
 protected:
  bool Plot() { return PlotSelected(w, chart); }
  std::vector<ChartPoint> Series(int i) const { return chart.series[i].points; }
  std::string Title() const { return chart.title.empty() ? "" : chart.title.front(); }

  FakePlotWindow w;
  ChartModel chart;
};

// ---- Spectrum, radial power, axial power ----

// The single-point S-Pk file: the point's Bo, no, R, Rant, then k, Sk, Pk, Pantk per k index j, here
// Pk = 10 + j, Pantk = 20 + j, for k = 5, 7, ..., 49 and the last row at kmx = 50.
std::string SinglePointSpectrum() {
  std::vector<std::vector<long double>> rows = {{200, 1e12, 1.5, 2.25}};
  for (int j = 0; j <= 23; ++j) rows.push_back({j == 23 ? 50.0L : 5 + 2 * j, 0.5L * j, 10.0L + j, 20.0L + j});
  return Csv(rows);
}

TEST_F(PlotsTest, SinglePointSpectrumReadsTruncatedKCountRowsAndRant) {
  WriteFile("S-Pk.csv", SinglePointSpectrum());
  for (const bool uniform : {true, false}) {
    SCOPED_TRACE(uniform);
    w.uniform = uniform;
    w.file = PlotFile::RPk;
    ASSERT_TRUE(Plot());
    // (50 - 5)/2 truncated: 22 intervals, 23 rows; the row at kmx is not plotted.
    std::vector<std::pair<long double, long double>> pk, pantk;
    if (uniform) pk.push_back({0, 0});
    for (int j = 0; j <= 22; ++j) {
      pk.push_back({5 + 2 * j, 10 + j});
      pantk.push_back({5 + 2 * j, 20 + j});
    }
    EXPECT_EQ(Series(0), Points(pk));
    EXPECT_EQ(Series(1), Points(pantk));
    EXPECT_EQ(Title(), "S-Pk, Rant = 2.25 (Ohm)");
    EXPECT_EQ(chart.series[0].title, "Pk");
    EXPECT_EQ(chart.series[1].title, "Pantk");
    EXPECT_TRUE(chart.legendVisible);
    EXPECT_DOUBLE_EQ(chart.bottom.increment, 4.9);
    EXPECT_EQ(chart.bottom.title, "k");
    EXPECT_EQ(chart.left.title, "Pk (Ohm-m)");
    EXPECT_EQ(w.pages.back(), PAGE_PLOTS);
  }
}

// A density scan of three points, scan column w holding R = 100 (w + 1) + 0.5 and Pk = 1000 w + j.
std::string ScanSpectrum(int kRows) {
  std::vector<std::vector<long double>> rows = {{200, 1e12, 2e12, 3e12}, {3, 100.5, 200.5, 300.5}};
  for (int j = 0; j < kRows; ++j) rows.push_back({5 + 2.0L * j, 0.0L + j, 1000.0L + j, 2000.0L + j});
  return Csv(rows);
}

TEST_F(PlotsTest, ScanFilesPlotTheChosenColumn) {
  w.edits["dno"] = "1e12";
  w.edits["nox"] = "3e12";
  w.edits["N"] = "3";
  w.edits["z0"] = "-0.02";
  w.edits["zx"] = "0.02";
  WriteFile("S-Pk.csv", ScanSpectrum(24));
  WriteFile("Pr.csv", ScanSpectrum(4));
  WriteFile("Pz.csv", ScanSpectrum(5));
  struct Case {
    PlotFile file;
    int rows;
    const char* title;
    const char* bottom;
    const char* left;
  };
  const Case cases[] = {{PlotFile::RPk, 23, "S-Pk, R = ", "k", "Pk (Ohm-m)"},
                        {PlotFile::RPr, 4, "Pr, R = ", "r (m)", "Pr (Ohm/m)"},
                        {PlotFile::RPz, 5, "Pz, Rz = ", "z (m)", "Pz (Ohm/m)"}};
  for (const Case& c : cases) {
    for (int line = 0; line < 3; ++line) {
      SCOPED_TRACE(std::string(c.title) + std::to_string(line));
      w.file = c.file;
      w.whichline = line;
      ASSERT_TRUE(Plot());
      std::vector<std::pair<long double, long double>> want;
      for (int j = 0; j < c.rows; ++j) want.push_back({5 + 2 * j, 1000 * line + j});
      EXPECT_EQ(Series(0), Points(want));
      EXPECT_EQ(Title(), std::string(c.title) + std::to_string(100 * (line + 1)) + ".5 (Ohm)");
      EXPECT_EQ(chart.bottom.title, c.bottom);
      EXPECT_EQ(chart.left.title, c.left);
      EXPECT_EQ(chart.legendVisible, c.file == PlotFile::RPk);
    }
  }
}

TEST_F(PlotsTest, AxialPowerOverSymmetricRangeCentresTheVerticalAxis) {
  // z from -0.63 to 0.63 by 0.01: 127 rows; the file holds one more row than needed.
  std::vector<std::vector<long double>> rows = {{1e12, 200}, {3, 0.75}};
  for (int i = 0; i <= 127; ++i) rows.push_back({-0.63L + 0.01L * i, 1.0L * i});
  WriteFile("Pz.csv", Csv(rows));
  w.file = PlotFile::RPz;
  ASSERT_TRUE(Plot());
  ASSERT_EQ(Series(0).size(), 127u);
  EXPECT_EQ(Series(0).back().y, 126);
  EXPECT_EQ(Title(), "Pz, Rz = 0.75 (Ohm)");
  EXPECT_DOUBLE_EQ(chart.bottom.increment, 0.1);
  EXPECT_NEAR(chart.bottom.maximum, 1.3, 1e-15);
  EXPECT_NEAR(chart.left.positionPercent, 50, 1e-9);
  EXPECT_FALSE(chart.legendVisible);
}

TEST_F(PlotsTest, RadialPowerWithoutScanReadsNPlusOneRows) {
  std::vector<std::vector<long double>> rows = {{1e12, 200}, {3, 0.5}};
  for (int i = 0; i <= 60; ++i) rows.push_back({0.001L * i, 2.0L * i});
  WriteFile("Pr.csv", Csv(rows));
  w.file = PlotFile::RPr;
  ASSERT_TRUE(Plot());
  EXPECT_EQ(Series(0).size(), 50u);  // N = 49
  EXPECT_EQ(Series(0)[49].y, 98);
  EXPECT_EQ(Title(), "Pr, R = 0.5 (Ohm)");
  EXPECT_EQ(chart.left.valuesFormat, "0.00");
  EXPECT_EQ(chart.left.positionPercent, 0);
}

// ---- Loading resistance ----

// Three densities by two fields, R = 10 n + b + 0.5 for density n and field b.
std::string LoadingResistanceTable() {
  return "0," + Number(100) + "," + Number(200) + ",\r\n" + CsvRow({1e12, 0.5, 1.5}) + CsvRow({2e12, 10.5, 11.5}) +
         CsvRow({3e12, 20.5, 21.5});
}

// The scan settings of that table: densities 1e12, 2e12, 3e12 and fields 100, 200.
void ScanOfTheTable(FakePlotWindow& w) {
  w.edits["dno"] = "1e12";
  w.edits["nox"] = "3e12";
  w.edits["Bo0"] = "100";
  w.edits["dBo"] = "100";
  w.edits["Box"] = "200";
}

TEST_F(PlotsTest, LoadingResistanceCutsARowOrAColumn) {
  WriteFile("RnB.csv", LoadingResistanceTable());
  ScanOfTheTable(w);
  w.file = PlotFile::RnB;
  w.RnItems = 3;
  struct Case {
    int domain, Rn, RB;
    std::vector<std::pair<long double, long double>> points;
    const char* bottom;
  };
  const Case cases[] = {
      {0, 1, 0, {{100, 10.5}, {200, 11.5}}, "B (G)"},
      {0, -1, 0, {{100, 0.5}, {200, 1.5}}, "B (G)"},  // a typed density: the first row
      {0, 2, 0, {{100, 20.5}, {200, 21.5}}, "B (G)"},
      {1, 0, 1, {{1e12, 1.5}, {2e12, 11.5}, {3e12, 21.5}}, "n (cm^-3)"},
      {1, 0, -1, {{1e12, 0.5}, {2e12, 10.5}, {3e12, 20.5}}, "n (cm^-3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.domain) + " " + std::to_string(c.Rn) + " " + std::to_string(c.RB));
    w.domain = c.domain;
    w.Rn = c.Rn;
    w.RB = c.RB;
    ASSERT_TRUE(Plot());
    EXPECT_EQ(Series(0), Points(c.points));
    EXPECT_EQ(chart.bottom.title, c.bottom);
    EXPECT_EQ(chart.left.title, "R (Ohm)");
    EXPECT_TRUE(chart.title.empty());
  }
  // Fewer list entries than density rows: only as many rows as the list holds.
  w.domain = 1;
  w.RnItems = 2;
  ASSERT_TRUE(Plot());
  EXPECT_EQ(Series(0).size(), 2u);
  EXPECT_TRUE(w.boxes.messages().empty());
}

// Every value of a result file is followed by ",": a last row that lacks only its line end is read
// whole, one cut inside its values is refused.
TEST_F(PlotsTest, LastRowThatLacksOnlyItsLineEndIsRead) {
  ScanOfTheTable(w);
  w.file = PlotFile::RnB;
  w.RnItems = 3;
  w.domain = 1;
  w.Rn = 0;
  w.RB = 1;
  std::string table = LoadingResistanceTable();
  table.resize(table.size() - 2);
  WriteFile("RnB.csv", table);
  ASSERT_TRUE(Plot());
  EXPECT_EQ(Series(0), Points({{1e12, 1.5}, {2e12, 11.5}, {3e12, 21.5}}));
  table.resize(table.size() - 1);  // "...,21.5" without its ","
  WriteFile("RnB.csv", table);
  EXPECT_FALSE(Plot());
  ASSERT_FALSE(w.boxes.messages().empty());
  EXPECT_NE(w.boxes.messages().back().text.find("line 4 is cut off"), std::string::npos);
}

// A file the reader admits (up to 256 MB) is read in memory of its own size, whatever it holds:
// the reader kept a record of 24 bytes per row and of 16 per field, and a file of line ends took
// 25 times its size (64 MB: 1.7 GB, 12 s). Each plot runs in a child process, which measures its
// own peak; the time is measured by bench/plot_file_bench.cpp.
TEST_F(PlotsTest, LargeFilesAreReadInMemoryOfTheirOwnSize) {
  constexpr std::size_t kMegabytes = 32, kBytes = kMegabytes << 20;
  struct Case {
    const char* name;
    char fill;
    std::string problem;
  };
  const Case cases[] = {
      {"line ends", '\n', "Its first line holds 0 values where a file of one point (dno and dBo 0) writes 4."},
      {"one row of commas", ',',
       "Its first line holds " + std::to_string(kBytes) + " values where a file of one point (dno and dBo 0) writes 4."},
  };
  w.file = PlotFile::RPk;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::ofstream out("S-Pk.csv", std::ios::binary);
      const std::string block(1 << 20, c.fill);
      for (std::size_t i = 0; i < kMegabytes; ++i) out << block;
    }
    const auto outcome = orbek::testing::RunInChild(
        [&] {
          rusage before{}, after{};
          getrusage(RUSAGE_SELF, &before);
          PlotSelected(w, chart);
          getrusage(RUSAGE_SELF, &after);
          const auto boxes = w.boxes.messages();
          return std::to_string(after.ru_maxrss - before.ru_maxrss) + " kB\n" +
                 (boxes.empty() ? "no box" : boxes[0].text);
        },
        std::chrono::seconds(20), 8 * kBytes);
    ASSERT_EQ(outcome.failure, "");
    // The sanitizers' allocators keep freed blocks and shadow every byte: their peak says nothing
    // about the reader.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const std::size_t peakGrowth = std::stoul(outcome.text) << 10;
    EXPECT_LE(peakGrowth, 2 * kBytes) << "the peak grew by " << (peakGrowth >> 20) << " MB";
#endif
    const std::string box = outcome.text.substr(outcome.text.find('\n') + 1);
    EXPECT_EQ(box.substr(0, box.find("\nHint")),
              "The requested output file does not match the plot settings.\n" + c.problem);
  }
}

TEST_F(PlotsTest, LoadingResistanceStartsFromTheCommonAxesAfterAPhasePlot) {
  WriteFile("RnB.csv", LoadingResistanceTable());
  ScanOfTheTable(w);
  chart.left.valuesFormat = "0";
  chart.left.increment = 40;
  w.file = PlotFile::RnB;
  w.domain = 0;
  ASSERT_TRUE(Plot());
  EXPECT_EQ(chart.left.valuesFormat, "0.00");
  EXPECT_DOUBLE_EQ(chart.left.increment, 0.01);
}

// ---- Wave fields ----

// A W file of either layout whose every field holds its column number + row / 8 (exact in binary).
std::string NumberedWaveFile(bool uniform, bool alongZ, int rows) {
  const int columns = uniform ? 82 : 28;
  std::string file = WTitleRow(uniform, alongZ);
  for (int r = 1; r <= rows; ++r) {
    std::vector<long double> row;
    for (int col = 0; col < columns; ++col) row.push_back(col + r / 8.0L);
    file += CsvRow(row);
  }
  return file;
}

TEST_F(PlotsTest, WaveFieldReadsExactlyTheTotalOfTheChosenQuantityInBothLayouts) {
  w.edits["N"] = "4";
  w.edits["z0"] = "-0.02";
  w.edits["zx"] = "0.02";  // 5 rows from -0.02 to 0.02
  for (const bool uniform : {true, false}) {
    for (const bool alongZ : {false, true}) {
      WriteFile(alongZ ? "W(rp,z).csv" : "W(r,zp).csv", NumberedWaveFile(uniform, alongZ, 6));
      w.uniform = uniform;
      w.file = alongZ ? PlotFile::BEJrpz : PlotFile::BEJrzp;
      for (int magn = 0; magn < 2; ++magn)
        for (int field = 0; field < 3; ++field)
          for (int component = 0; component < 3; ++component)
            for (int type = 0; type < 4; ++type) {
              if (magn && (component || type)) continue;
              SCOPED_TRACE(::testing::Message() << uniform << alongZ << magn << field << component << type);
              w.magnitude = magn;
              w.field = field;
              w.component = component;
              w.type = type;
              ASSERT_TRUE(Plot());
              auto totalRe = [&](int comp, int r) {
                const int n = 3 * field + comp;
                return (uniform ? 1 + 6 * n + 4 : 1 + 2 * n) + r / 8.0L;
              };
              const std::vector<ChartPoint>& p = chart.series[0].points;
              ASSERT_EQ(p.size(), 5u);
              for (int r = 1; r <= 5; ++r) {
                const long double re = totalRe(component, r), im = re + 1;
                long double want;
                if (magn) {
                  want = 0;
                  for (int comp = 0; comp < 3; ++comp)
                    want += totalRe(comp, r) * totalRe(comp, r) + (totalRe(comp, r) + 1) * (totalRe(comp, r) + 1);
                  want = std::sqrt(want);
                } else if (type == 0) {
                  want = re;
                } else if (type == 1) {
                  want = im;
                } else if (type == 2) {
                  want = std::sqrt(re * re + im * im);
                } else {
                  want = std::atan(static_cast<double>(im / re)) * 180 * 0.3183098861837909989L;
                }
                EXPECT_EQ(p[r - 1].x, r / 8.0);
                EXPECT_NEAR(p[r - 1].y, static_cast<double>(want), 1e-13 * static_cast<double>(want));
              }
            }
    }
  }
}

TEST_F(PlotsTest, WaveFieldTitlesAndAxes) {
  // Br runs from -2e-5 to 6e-5 over r = 0 .. 0.05: increment 8e-6, the horizontal axis crossing at
  // 25 percent; the largest radius 0.05 (extended, as the built-in engine writes it) gives the
  // bottom increment 0.01 and maximum 0.05.
  std::string file = WTitleRow(true, false);
  const long double Br[] = {-2e-5L, 0, 6e-5L};
  for (int i = 0; i < 3; ++i) {
    std::vector<long double> row(82, 0);
    row[0] = 0.025L * i;
    row[5] = Br[i];
    file += CsvRow(row);
  }
  WriteFile("W(r,zp).csv", file);
  w.edits["N"] = "2";
  w.file = PlotFile::BEJrzp;
  ASSERT_TRUE(Plot());
  EXPECT_EQ(Title(), "W(r,zp)");
  EXPECT_EQ(chart.left.title, "Br real part (Tesla)");
  EXPECT_EQ(chart.bottom.title, "r (m)");
  EXPECT_EQ(chart.left.valuesFormat, "0.00E+");
  EXPECT_NEAR(chart.left.increment, 8e-6, 1e-20);
  EXPECT_NEAR(chart.bottom.positionPercent, 25, 1e-9);
  EXPECT_TRUE(chart.left.labelsOnAxis);
  EXPECT_TRUE(chart.left.roundFirstLabel);
  EXPECT_DOUBLE_EQ(chart.bottom.increment, 0.01);
  EXPECT_DOUBLE_EQ(chart.bottom.maximum, 0.05);
  EXPECT_EQ(chart.left.positionPercent, 0);

  struct Title {
    int field, component, type;
    bool magnitude;
    const char* left;
  };
  const Title titles[] = {{1, 1, 0, false, "Ephi real part (Volt/m)"},
                          {0, 2, 3, false, "Bz phase (degrees)"},
                          {2, 0, 1, false, "Jr imaginary part (A/m^2)"},
                          {1, 0, 2, false, "Er magnitude (Volt/m)"},
                          {2, 2, 3, true, "|J| (A/m^2)"}};
  for (const Title& t : titles) {
    w.field = t.field;
    w.component = t.component;
    w.type = t.type;
    w.magnitude = t.magnitude;
    ASSERT_TRUE(Plot());
    EXPECT_EQ(chart.left.title, t.left);
  }
}

TEST_F(PlotsTest, WaveFieldMagnitudeAndPhasesOfKnownValues) {
  // Row i: Br = re + i im with the pairs below, Bphi = 0, Bz = 12i at the first row.
  const std::pair<long double, long double> Br[] = {{3, 4}, {-1, 1}, {1, -1}, {-1, -1}, {0, 1}, {-0.0L, 1}, {0, -1}, {0, 0}};
  std::string file = WTitleRow(false, false);
  for (int i = 0; i < 8; ++i) {
    std::vector<long double> row(28, 0);
    row[0] = 0.01L * i;
    row[1] = Br[i].first;
    row[2] = Br[i].second;
    if (i == 0) row[6] = 12;
    file += CsvRow(row);
  }
  WriteFile("W(r,zp).csv", file);
  w.uniform = false;
  w.edits["N"] = "7";
  w.file = PlotFile::BEJrzp;
  w.magnitude = true;
  ASSERT_TRUE(Plot());
  EXPECT_EQ(chart.series[0].points[0].y, 13);
  w.magnitude = false;
  w.type = 3;
  ASSERT_TRUE(Plot());
  const double phases[] = {53.13010235415598, 135, 315, 225, 90, 90, 270};
  const std::vector<ChartPoint>& p = chart.series[0].points;
  ASSERT_EQ(p.size(), 8u);
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(p[i].y, phases[i], 1e-12) << i;
  EXPECT_TRUE(std::isnan(p[7].y));  // (0, 0) has no phase; the chart leaves it out
  EXPECT_EQ(chart.left.valuesFormat, "0");
  EXPECT_EQ(chart.left.increment, 40);
}

// ---- Failures ----

TEST_F(PlotsTest, FileProblemsAreReportedAndLeaveTheChartAsItWas) {
  struct Case {
    const char* name;
    PlotFile file;
    std::string bytes;  // empty: no file
    const char* text;   // start of the message
  };
  std::string cut = SinglePointSpectrum();
  cut.resize(cut.size() - 20);  // into the last row the plot reads
  std::string shortRow = SinglePointSpectrum();
  shortRow.replace(shortRow.find("\r\n") + 2, 0, "5,1,\r\n");
  std::string word = SinglePointSpectrum();
  word.replace(word.find("\r\n") + 2, 1, "x");
  const Case cases[] = {
      {"missing", PlotFile::RPk, "", "Can not open requested output file."},
      {"cut off", PlotFile::RPk, cut, "The requested output file does not match the plot settings.\nline 24 is cut off"},
      {"short row", PlotFile::RPk, shortRow, "The requested output file does not match the plot settings.\nline 2 holds 2 values"},
      {"not a number", PlotFile::RPk, word, "The requested output file does not match the plot settings.\nValue 1 of line 2"},
      {"too few rows", PlotFile::RPr, Csv({{1e12, 200}, {3, 0.5}, {0, 1}}), "The requested output file does not match the plot settings.\nThe file ends before line 4."},
      {"library W file", PlotFile::BEJrzp, NumberedWaveFile(false, false, 50),
       "The requested output file does not match the plot settings.\nIts title line holds 28 entries where the built-in "
       "engine (\"Uniform Density\") writes 82. It was written by the calculation library"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("S-Pk.csv");
    if (!c.bytes.empty()) WriteFile(c.file == PlotFile::RPk ? "S-Pk.csv" : c.file == PlotFile::RPr ? "Pr.csv" : "W(r,zp).csv", c.bytes);
    chart = {};
    chart.title = {"earlier plot"};
    chart.series[0].AddXY(1, 2);
    const ChartModel before = chart;
    w.boxes.clear();
    w.file = c.file;
    EXPECT_FALSE(Plot());
    const auto boxes = w.boxes.messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.substr(0, std::string(c.text).size()), c.text) << boxes[0].text;
    EXPECT_EQ(boxes[0].caption, "File IO Error");
    EXPECT_EQ(boxes[0].icon, platform::Icon::Warning);
    EXPECT_EQ(w.pages.back(), PAGE_OUTPUTS);
    EXPECT_EQ(chart.title, before.title);
    EXPECT_EQ(chart.series[0].points, before.series[0].points);
  }
}

// The plot reads <stub><fixed name> in the output folder (the current one): a stub that is a path,
// into the parent folder or absolute, is refused even where it names a good file.
TEST_F(PlotsTest, AStubThatIsNoNameIsNotFollowed) {
  WriteFile("escape_S-Pk.csv", SinglePointSpectrum());
  folder_.EnterSubfolder("out");
  w.file = PlotFile::RPk;
  for (const std::string& stub : {std::string("../escape_"), (folder_.path() / "escape_").string()}) {
    SCOPED_TRACE(stub);
    w.edits["fileout"] = stub;
    w.boxes.clear();
    chart = {};
    chart.title = {"earlier plot"};
    EXPECT_FALSE(Plot());
    const auto boxes = w.boxes.messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "The File name stub must hold no '/' and no NUL character, as the files it names are in the output "
              "folder.");
    EXPECT_EQ(boxes[0].caption, "File IO Error");
    EXPECT_EQ(chart.title, std::vector<std::string>{"earlier plot"});
  }
}

// A scan file read by the settings of another scan, or of one point, and the other way round: the
// first rows tell them apart, alike for every plot of a scan file, and the plot draws nothing.
TEST_F(PlotsTest, FileOfOtherScanSettingsIsReported) {
  const auto densityScan = [](FakePlotWindow& w) {
    w.edits["dno"] = "1e12";
    w.edits["nox"] = "3e12";
  };
  const auto noScan = [](FakePlotWindow&) {};
  std::string infiniteK = SinglePointSpectrum();
  infiniteK.replace(infiniteK.find("\r\n") + 2, 1, "inf");
  std::vector<std::vector<long double>> singlePr = {{1e12, 200}, {3, 0.5}};
  for (int i = 0; i <= 49; ++i) singlePr.push_back({0.001L * i, 2.0L * i});
  struct Case {
    const char* name;
    std::function<void(FakePlotWindow&)> settings;
    PlotFile file;
    const char* fileName;
    std::string bytes;
    const char* problem;
  };
  const Case cases[] = {
      // The S column would be drawn as "Pk" and R read from Sk (the report).
      {"single-point spectrum under a scan", densityScan, PlotFile::RPk, "S-Pk.csv", SinglePointSpectrum(),
       "Value 3 of line 1 is 1.5 where the scan of the settings has the point 2000000000000."},
      {"single-point Pr under a scan", densityScan, PlotFile::RPr, "Pr.csv", Csv(singlePr),
       "Its first line holds 2 values where the scan of the settings, of 3 points, writes 4."},
      {"scan of other densities", [](FakePlotWindow& w) { w.edits["dno"] = "2e12"; w.edits["nox"] = "5e12"; },
       PlotFile::RPz, "Pz.csv", ScanSpectrum(5),
       "Value 3 of line 1 is 2000000000000 where the scan of the settings has the point 3000000000000."},
      {"a scan where one point is set", noScan, PlotFile::RPr, "Pr.csv", ScanSpectrum(60),
       "Its first line holds 4 values where a file of one point (dno and dBo 0) writes 2."},
      // Three scan columns make four, as a single point's spectrum has: its second row holds Tea.
      {"a scan of three points where one point is set", noScan, PlotFile::RPk, "S-Pk.csv", ScanSpectrum(24),
       "Value 1 of line 2 is 3 where the k range of the settings starts at 5."},
      {"fields of another scan", densityScan, PlotFile::RnB, "RnB.csv", LoadingResistanceTable(),
       "Its first line holds 3 values where the field scan of the settings, of 1 point, writes 2."},
      // An infinite value matched every point: its tolerance was infinite too.
      {"an infinite first k", noScan, PlotFile::RPk, "S-Pk.csv", infiniteK,
       "Value 1 of line 2 is INF where the k range of the settings starts at 5."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlotWindow window;
    c.settings(window);
    window.file = c.file;
    window.domain = 1;
    window.RnItems = 3;
    WriteFile(c.fileName, c.bytes);
    chart = {};
    chart.title = {"earlier plot"};
    EXPECT_FALSE(PlotSelected(window, chart));
    const auto boxes = window.boxes.messages();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string start = "The requested output file does not match the plot settings.\n";
    EXPECT_EQ(boxes[0].text.substr(0, start.size() + std::string(c.problem).size()), start + c.problem);
    EXPECT_EQ(boxes[0].caption, "File IO Error");
    EXPECT_EQ(chart.title, std::vector<std::string>{"earlier plot"});
  }
}

// Settings whose counts leave the range of the numbers the engine of the density tab counts in (long
// double for "Uniform Density", double for the library) describe no file: the plot page's own message
// names the settings, as for every other unusable setting, where the floating-point fault of the count
// reached the general exception box. The bounded cavity's Lc = pi/5 starts the k range at the file's 5.
TEST_F(PlotsTest, SettingsBeyondTheRangeOfNumbersAreInvalidInput) {
  const std::string unboundedK =
      "The plot settings give no k range: (Kmax - Kmin)/dk is beyond the range of the engine's numbers.";
  const std::string boundedK =
      "The plot settings give no k range: the cavity's k range of fo, Lc and the point's no and Bo is beyond the "
      "range of the engine's numbers.";
  const std::string axial =
      "The plot settings give no axial rows: the cavity's axial range of Lc is beyond the range of numbers.";
  struct Case {
    const char* name;
    bool uniform, bounded;
    PlotFile file;
    std::map<std::string, std::string> edits;
    std::string text;
  };
  const Case cases[] = {
      {"built-in, dk = 1e-4900, kmx = 1e4900", true, false, PlotFile::RPk, {{"dk", "1e-4900"}, {"kmx", "1e4900"}},
       unboundedK},
      {"built-in, Kmax at the end of the range", true, false, PlotFile::RPk, {{"dk", "1e-10"}, {"kmx", "1.1e4932"}},
       unboundedK},
      {"library, dk = 1e-300, kmx = 1e300", false, false, PlotFile::RPk, {{"dk", "1e-300"}, {"kmx", "1e300"}},
       unboundedK},
      {"library, kmx beyond double", false, false, PlotFile::RPk, {{"kmx", "1e400"}}, unboundedK},
      {"library, dk 0 in double", false, false, PlotFile::RPk, {{"dk", "1e-400"}}, unboundedK},
      {"built-in, bounded, fo = 1e4000", true, true, PlotFile::RPk, {{"fo", "1e4000"}}, boundedK},
      {"built-in, bounded, Bmin = 1e-4900", true, true, PlotFile::RPk, {{"Bo0", "1e-4900"}}, boundedK},
      {"library, bounded, fo beyond double", false, true, PlotFile::RPk, {{"fo", "1e400"}}, boundedK},
      {"library, bounded, fo no0 beyond double", false, true, PlotFile::RPk, {{"fo", "1e300"}, {"no0", "1e300"}},
       boundedK},
      {"built-in, bounded, density scan, fo = 1e4000", true, true, PlotFile::RPk,
       {{"dno", "1e12"}, {"nox", "3e12"}, {"fo", "1e4000"}}, boundedK},
      {"library, bounded, density scan, fo beyond double", false, true, PlotFile::RPk,
       {{"dno", "1e12"}, {"nox", "3e12"}, {"fo", "1e400"}}, boundedK},
      {"built-in, bounded, Pz, Lc = 1e4931", true, true, PlotFile::RPz, {{"Lc", "1e4931"}}, axial},
      {"library, bounded, W(rp,z), Lc = 1e4931", false, true, PlotFile::BEJrpz, {{"Lc", "1e4931"}}, axial},
  };
  WriteFile("Pz.csv", Csv({{1e12, 200}, {3, 0.75}, {0, 1}}));
  WriteFile("W(rp,z).csv", NumberedWaveFile(false, true, 5));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w = FakePlotWindow{};
    w.uniform = c.uniform;
    w.isBounded = c.bounded;
    w.file = c.file;
    w.edits["Lc"] = "0.6283185307179586";
    for (const auto& [key, text] : c.edits) w.edits[key] = text;
    // The spectrum of the settings: a density scan's, or a single point's.
    WriteFile("S-Pk.csv", c.edits.count("dno") ? ScanSpectrum(24) : SinglePointSpectrum());
    chart = {};
    chart.title = {"earlier plot"};
    bool drawn = true;
    EXPECT_NO_THROW(drawn = Plot());
    EXPECT_FALSE(drawn);
    const auto boxes = w.boxes.messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "Invalid Input");
    EXPECT_EQ(boxes[0].icon, platform::Icon::Warning);
    EXPECT_EQ(chart.title, std::vector<std::string>{"earlier plot"});
  }
}

TEST_F(PlotsTest, MissingChoicesStopWithTheirMessages) {
  struct Case {
    const char* name;
    std::function<void(FakePlotWindow&)> set;
    const char* text;
    const char* caption;
    int page;  // -1: unchanged
  };
  const Case cases[] = {
      {"no file", [](FakePlotWindow& f) { f.file = PlotFile::None; }, "Please select an output file to plot",
       "Input Required", PAGE_PLOT_SELECTION},
      {"typed line", [](FakePlotWindow& f) { f.file = PlotFile::RPz; f.whichline = -1; },
       "Which line is it? Please try again.\nHint: do not type it in. Instead, select it from the list.",
       "Input required", PAGE_OUTPUTS},
      {"no domain", [](FakePlotWindow& f) { f.file = PlotFile::RnB; f.domain = -1; },
       "Please select the domain of the plot.", "Input required", -1},
      {"typed component", [](FakePlotWindow& f) { f.file = PlotFile::BEJrpz; f.component = -1; f.type = 2; },
       "Invalid component selection. Please try again.\nHint: do not type it in. Instead, select it from the list.",
       "Invalid parameters", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w = FakePlotWindow{};
    c.set(w);
    chart.title = {"earlier plot"};
    chart.series[0].AddXY(1, 2);
    chart.legendVisible = true;
    EXPECT_FALSE(Plot());
    const auto boxes = w.boxes.messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, c.caption);
    if (c.page >= 0) {
      ASSERT_EQ(w.pages.size(), 1u);
      EXPECT_EQ(w.pages[0], c.page);
    } else {
      EXPECT_TRUE(w.pages.empty());
    }
    // The chart is left reset: no title, no points, no legend.
    EXPECT_TRUE(chart.title.empty());
    EXPECT_TRUE(chart.series[0].points.empty());
    EXPECT_FALSE(chart.legendVisible);
  }
  EXPECT_EQ(w.field + w.component + w.type, 0);  // the wave-field lists went back to their first items
}

TEST_F(PlotsTest, ResetAndCommonAxesTouchOnlyTheirItems) {
  chart.left = {false, -1, 1, 40, 25, "0.00E+", false, true, "old"};
  chart.bottom = {false, -2, 2, 0.5, 50, "0", false, true, "old"};
  chart.series[2].title = "kept";
  ResetChart(chart);
  EXPECT_TRUE(chart.left.automatic && chart.bottom.automatic);
  EXPECT_EQ(chart.bottom.increment, 0);
  EXPECT_EQ(chart.left.increment, 40);
  EXPECT_EQ(chart.left.valuesFormat, "0.00E+");
  EXPECT_EQ(chart.left.positionPercent, 25);
  EXPECT_EQ(chart.bottom.positionPercent, 50);
  EXPECT_EQ(chart.left.title, " ");
  EXPECT_EQ(chart.series[2].title, "kept");
  EXPECT_FALSE(chart.series[2].active);
  PreparePlotAxes(chart);
  EXPECT_EQ(chart.left.valuesFormat, "0.00");
  EXPECT_EQ(chart.left.increment, 0.01);
  EXPECT_EQ(chart.left.positionPercent, 0);
  EXPECT_EQ(chart.bottom.positionPercent, 0);
  EXPECT_TRUE(chart.left.labelsOnAxis);
  EXPECT_TRUE(chart.left.roundFirstLabel);  // left as the last plot set it
  EXPECT_EQ(chart.bottom.valuesFormat, "0");
}

}  // namespace
}  // namespace orbek::gui::testing
