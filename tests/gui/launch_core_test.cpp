// The launch's arithmetic and file reading without a window: the formula line of the user's file,
// the bounded cavity's ranges and the box at the end of a run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
  EXPECT_THROW(BoundedKRange(1.356e7L, 1e12L, 0, 1), platform::FloatingPointError);
  EXPECT_THROW(BoundedKRange(1.356e7L, 1e12L, -200, 1), platform::FloatingPointError);
  EXPECT_THROW(BoundedKRange(1.356e7L, 1e12L, 200, 0), platform::FloatingPointError);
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
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool cancelled;
    std::optional<unsigned> errflags;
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
      {"no engine called (no library)", {}, false, std::nullopt, "Calculations took (in seconds):2.5", Icon::Warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunLogRecord log;
    log.AddLine("a line of the run before");
    log.Start();
    for (const auto& line : c.lines) log.AddLine(line);
    if (c.cancelled) log.MarkCancelRequested();
    const EndBox box = RunEndBox(log, {1.0f, 3.5f, c.errflags});
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.icon, c.icon);
  }
}

}  // namespace
}  // namespace orbek::gui
