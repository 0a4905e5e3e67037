// The launch's arithmetic and file reading without a window: the formula line of the user's file,
// the bounded cavity's ranges and the box at the end of a run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "gui/logic/kphi_file.h"
#include "gui/logic/run_clock.h"
#include "gui/logic/run_end.h"
#include "gui/logic/run_ranges.h"
#include "platform/errors.h"

namespace orbek::gui {
namespace {

TEST(KphiFile, FirstUsableLineWithItsLineEnd) {
  struct Case {
    const char* name;
    std::string contents;
    std::string formula;
  };
  const Case cases[] = {
      {"rem and short lines skipped", "rem header\nabc\n(k)*(2)\n", "(k)*(2)\n"},
      {"the same in CR LF", "rem header\r\nabc\r\n(k)*(2)\r\n", "(k)*(2)\n"},
      {"a short line in CR LF is still short", "abc\r\n(2*k)\r\n", "(2*k)\n"},
      {"five characters with the line end", "abcd\n", "abcd\n"},
      {"the test is case-sensitive", "Rem note\n(k)\n", "Rem note\n"},
      {"a last line without a line end is never taken", "(k)*(2)", ""},
      {"only rem lines", "rem a long comment\nremark\n", ""},
      {"empty file", "", ""},
  };
  const auto path = std::filesystem::temp_directory_path() / ("kphi " + std::to_string(::getpid()) + ".txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(path, std::ios::binary) << c.contents;
    EXPECT_EQ(ReadKphiFile(path.string()).line, std::optional<std::string>(c.formula));
  }
  std::filesystem::remove(path);
  const KphiFile missing = ReadKphiFile(path.string());
  EXPECT_EQ(missing.line, std::nullopt) << "a file that cannot be opened";
  EXPECT_EQ(missing.refusal, "Error encountered in reading the Kphi file! Please make sure input file name is valid.");
}

TEST(BoundedCavity, ModesOfTheCavityLength) {
  const long double pi = 3.141592653589793;
  struct Case {
    long double fo, no0, Bo0, Lc;
    long double dk, kmx, zx;
  };
  // kh = 1.12e-7 sqrt(fo no0 / Bo0): 29.16 at the window's values, 9 whole steps of pi.
  const Case cases[] = {
      {1.356e7L, 1e12L, 200, 1, pi, 18 * pi, 100 * static_cast<long double>(0.005)},
      {1.356e7L, 1e12L, 200, 0.837L, pi / 0.837L, 2 * (pi / 0.837L) * 7, 84 * static_cast<long double>(0.005)},
      // Below one step of pi/Lc the range ends at 0.
      {1.356e7L, 1e9L, 2000, 1, pi, 0, 100 * static_cast<long double>(0.005)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.Lc));
    const BoundedRanges r = BoundedKRange(c.fo, c.no0, c.Bo0, c.Lc);
    EXPECT_EQ(r.dk, c.dk);
    EXPECT_EQ(r.km0, c.dk);
    EXPECT_EQ(r.kmx, c.kmx);
    EXPECT_EQ(r.zx, c.zx);
    EXPECT_EQ(r.z0, -c.zx);
  }
  EXPECT_NEAR(static_cast<double>(BoundedKRange(1.356e7L, 1e12L, 200, 1).kmx), 56.5487, 1e-4);
  EXPECT_NEAR(static_cast<double>(BoundedKRange(1.356e7L, 1e12L, 200, 0.837L).zx), 0.42, 1e-15);
  // Within the checks, the product fo no0 may still leave the range of a double.
  EXPECT_THROW(BoundedKRange(1e300L, 1e300L, 200, 1), platform::FloatingPointError);
}

// An input the modes cannot be derived from is refused by its name, before any arithmetic faults on
// it (a division by 0 or the root of a negative number gave the floating-point box).
TEST(BoundedCavity, RefusesInputsThatAreNoFiniteNumberAbove0) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    long double fo, no0, Bo0, Lc;
    std::string refusal;
  };
  const Case cases[] = {
      {1.356e7L, 1e12L, 200, 0, "Lc = 0 refused: Lc must be above 0"},
      {1.356e7L, 1e12L, 200, -1, "Lc = -1 refused: Lc must be above 0"},
      {1.356e7L, 1e12L, 200, nan, "Lc = nan refused: Lc must be a finite number"},
      {1.356e7L, 1e12L, 200, inf, "Lc = inf refused: Lc must be a finite number"},
      {1.356e7L, 1e12L, 0, 1, "Bo0 = 0 refused: Bo0 must be above 0"},
      {1.356e7L, 1e12L, -1, 1, "Bo0 = -1 refused: Bo0 must be above 0"},
      {1.356e7L, -1e12L, 200, 1, "no0 = -1e+12 refused: no0 must be above 0"},
      {-1.356e7L, 1e12L, 200, 1, "fo = -13560000 refused: fo must be above 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    try {
      BoundedKRange(c.fo, c.no0, c.Bo0, c.Lc);
      ADD_FAILURE() << "not refused";
    } catch (const platform::InputRefusal& e) {
      EXPECT_EQ(e.what(), c.refusal);
    }
  }
}

TEST(TimerBox, BothEndsPassThroughSinglePrecisionAndTheSecondsAreRounded) {
  auto* const saved = ClockMilliseconds;
  ClockMilliseconds = [] { return std::int64_t{1234}; };
  const float end = ClockSeconds();
  ClockMilliseconds = saved;
  EXPECT_EQ(end, static_cast<float>(1234.0f * 0.001)) << "the constant 0.001 is a double";
  // 0.233999967575073 before rounding: the digits of single precision, not of the clock.
  EXPECT_EQ(TimerText(1.0f, end), "Calculations took (in seconds):0.23");
  EXPECT_EQ(TimerText(1.0f, 3.5f), "Calculations took (in seconds):2.5");
  EXPECT_EQ(TimerText(2.0f, 2.0f), "Calculations took (in seconds):0");
  EXPECT_EQ(TimerText(10.0f, 3735.678f), "Calculations took (in seconds):3725.68");
}

// The box at the end of a run, from what the run log said and the engine's error flags.
TEST(TimerBox, SaysHowTheRunEnded) {
  using platform::Icon;
  const std::vector<std::string> refused = {"checking inputs...", "N = -5 refused: N must not be below 0", "------",
                                            "ERROR!", "Some inputs are zero and/or negative"};
  const std::vector<std::string> faulted = {"..part 1", "------", "ERROR!",
                                            "Error encountered while computing. May be caused by inappropriate "
                                            "input values"};
  const std::vector<std::string> done = {"..part 1", "---------", "all done!"};
  const std::string solverError =
      "Error encountered while solving the wave equations. May be caused by inappropriate input values";
  // The first failure line of the run says where; the banner's message what kind of error it was.
  const std::vector<std::string> solverFailed = {
      "solving differential equations..", "ERROR! solver at k = 7 failed: CVode CV_TOO_MUCH_WORK, r = 0.01",
      "ERROR! solver at k = 9 failed: CVode CV_TOO_MUCH_WORK, r = 0.02", "------", "ERROR!", solverError};
  // The library's user formula gives NaN currents, and its run ends with "all done!".
  const std::vector<std::string> formulaFailed = {
      "ERROR! the user antenna formula failed: it could not be evaluated at k = 5", "---------", "all done!"};
  const std::vector<std::string> fileFailed = {
      "ERROR! PRnB.csv: No space left on device",
      "calculation cancelled, these files were not written: tS-Pk.csv", "------", "ERROR!", "File not written"};
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool cancelled;
    unsigned errflags;
    std::string text;
    Icon icon;
  };
  const Case cases[] = {
      {"finished", done, false, 0u, "Calculations took (in seconds):2.5", Icon::Information},
      {"refused", refused, false, 0x20u,
       "The calculation was refused; nothing was computed.\nN = -5 refused: N must not be below 0", Icon::Warning},
      {"refused, cancel clicked too", refused, true, 0x20u,
       "The calculation was refused; nothing was computed.\nN = -5 refused: N must not be below 0", Icon::Warning},
      {"no output requested", {"------", "ERROR!", "No output file requested"}, false, 0x10u,
       "The calculation was refused; nothing was computed.\nNo output file requested", Icon::Warning},
      {"cancelled", done, true, 0u,
       "The calculation was cancelled after 2.5 seconds; the files of the passes it stopped were not written.",
       Icon::Information},
      {"faulted", faulted, false, 0x40u,
       "Calculations took (in seconds):2.5\nThe calculation ended with an error: Error encountered while computing. "
       "May be caused by inappropriate input values",
       Icon::Warning},
      {"failed at a k point", solverFailed, false, 0x80u,
       "Calculations took (in seconds):2.5\nThe calculation ended with an error: " + solverError +
           "\nsolver at k = 7 failed: CVode CV_TOO_MUCH_WORK, r = 0.01",
       Icon::Warning},
      {"failure line before all done", formulaFailed, false, 0u,
       "Calculations took (in seconds):2.5\nThe calculation ended with an error: the user antenna formula failed: "
       "it could not be evaluated at k = 5",
       Icon::Warning},
      {"failed, then cancelled", fileFailed, true, 0x01u,
       "The calculation was cancelled after 2.5 seconds; the files of the passes it stopped were not written.\nThe "
       "calculation ended with an error: File not written\nPRnB.csv: No space left on device",
       Icon::Warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunLogRecord log;
    log.AddLine("ERROR! solver at k = 3 failed: a failure of the run before, r = 0.01");
    log.AddLine("N = 0 refused: N must be above 0");
    log.Start();
    for (const auto& line : c.lines) log.AddLine(line);
    if (c.cancelled) log.MarkCancelRequested();
    const auto box = RunEndBox(log, {1.0f, 3.5f, c.errflags});
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, c.text);
    EXPECT_EQ(box->icon, c.icon);
  }
  // No engine was called (a library that could not be loaded): the launch's box said why, and a time
  // would count the seconds spent on it.
  EXPECT_FALSE(RunEndBox(RunLogRecord(), {1.0f, 3.5f, std::nullopt}));
}

// The refused run's box names the inputs as the window labels them (the run log keeps the engines'
// names): in the names, and in the rule where it names them again; other words of the rule stay.
TEST(TimerBox, RefusalNamesTheFieldsByTheirLabels) {
  const std::pair<std::string, std::string> cases[] = {
      {"z0 = 0.5, zx = -0.5 refused: the axial range must not end below its start",
       "Zmin = 0.5, Zmax = -0.5 refused: the axial range must not end below its start"},
      {"no0 = -1 refused: no0 must be above 0", "Nmin = -1 refused: Nmin must be above 0"},
      {"Bo0 = 200, Box = 100 refused: the field scan of RnB.csv must not end below its start",
       "Bmin = 200, Bmax = 100 refused: the field scan of RnB.csv must not end below its start"},
      {"km0 = 0.1, k0 = 0.2841966954 refused: km0 must be above the vacuum wave number k0 of fo",
       "Kmin = 0.1, k0 = 0.2841966954 refused: Kmin must be above the vacuum wave number k0 of fo"},
      {"km0 = 5, dk = 2, kmx = 1e+09 refused: the k range (kmx - km0)/dk may hold at most 100000 steps",
       "Kmin = 5, dk = 2, Kmax = 1e+09 refused: the k range (Kmax - Kmin)/dk may hold at most 100000 steps"},
      {"m = 1.5 refused: m must be a whole number", "Wave m = 1.5 refused: Wave m must be a whole number"},
      // The m of the unit is no input of this line.
      {"z0 = -600, zx = 600 refused: the axial range may hold at most 100000 steps of 0.01 m",
       "Zmin = -600, Zmax = 600 refused: the axial range may hold at most 100000 steps of 0.01 m"},
      {"N = 100000 refused: N may be at most 10000", "N = 100000 refused: N may be at most 10000"},
  };
  for (const auto& [line, shown] : cases) {
    SCOPED_TRACE(line);
    RunLogRecord log;
    log.AddLine(line);
    log.AddLine("ERROR!");
    log.AddLine("Some inputs are zero and/or negative");
    EXPECT_EQ(log.refusal(), line) << "the record keeps the run log's line";
    EXPECT_EQ(RunEndBox(log, {1.0f, 3.5f, 0x20u})->text, "The calculation was refused; nothing was computed.\n" + shown);
  }
}

}  // namespace
}  // namespace orbek::gui
