// The library's input checks through the real binding path: every refusal ends the run with its
// message, RsetBTN once and last, errflags 0x20 and nothing allocated.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/library/library_host.h"
#include "tests/support/temporary_folder.h"

namespace orbek::testing {
namespace {

// Quiet NaN compares false with every value, itself included. INF appears only in the ei case of
// the second test.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// One row of the first test: a label for SCOPED_TRACE, an edit applied to the default arguments,
// and the expected message line, or nullptr when the run must pass the checks and compute.
struct CheckCase {
  const char* what;
  std::function<void(LibraryRunArgs&)> change;
  const char* message;  // nullptr: the checks pass
};

// The five lines every run logs before its first decision. Both branches below compare the start
// of the log with them, so a refusal can never come before the banner.
const std::vector<std::string> kBannerLines = {"--", "DE", "--", "input values", ".checking"};

// The log of a refused run: the line that names the refused input, then the banner.
std::vector<std::string> RefusalLog(const std::string& reason, const char* message) {
  // Builds the whole expected log: banner, reason, then a four-line block. For "a = 0" that is 5 +
  // 1 + 4 = 10 lines, with the message at index 8. Any extra line in the real log makes the
  // equality fail.
  std::vector<std::string> log = kBannerLines;
  log.push_back(reason);
  for (const char* line : {"------", "ERROR!", message, "------"}) log.push_back(line);
  return log;
}

// Most refusals share this message. Only the reason line before it tells them apart, and the
// second test pins that line.
const char* const kBadInput = "Some inputs are zero and/or negative";

// Each case changes the window's start values in one or two members. A refusal must end the run
// with errflags 0x20, and "allocating memory" must never appear.
TEST(LibraryChecks, RefuseEveryBadInputBeforeAllocating) {
  const CheckCase cases[] = {
      {"a = 0", [](auto& r) { r.a = 0; }, kBadInput},
      {"a not a number", [](auto& r) { r.a = NaN; }, kBadInput},
      {"dno = -1", [](auto& r) { r.dno = -1; }, kBadInput},
      {"Bo0 not a number", [](auto& r) { r.Bo0 = NaN; }, kBadInput},
      {"ant = 7", [](auto& r) { r.ant = 7; }, kBadInput},
      {"Nt = -1", [](auto& r) { r.Nt = -1; }, kBadInput},
      {"ion H", [](auto& r) { r.ion = "H"; }, "Invalid ion"},
      {"ion Xe, not in the table", [](auto& r) { r.ion = "Xe"; }, "Invalid ion"},
      {"fileout empty", [](auto& r) { r.fileout = ""; }, "Blank output filename"},
      {"fileout empty, no output", [](auto& r) { r.fileout = "", r.outflags = 0; }, "Blank output filename"},
      {"rp above a with BErp", [](auto& r) { r.rp = 0.06, r.outflags |= 0x08; }, "Input rp not in the proper range"},
      {"z0 above zx", [](auto& r) { r.z0 = 0.64; }, "Improper z0 and/or zx range"},
      {"zx not a number", [](auto& r) { r.zx = NaN; }, "Improper z0 and/or zx range"},
      {"axial range beyond the cap", [](auto& r) { r.z0 = -1e4, r.zx = 1e4; }, "Improper z0 and/or zx range"},
      {"m not a number", [](auto& r) { r.m = NaN; }, kBadInput},
      {"dk = 0", [](auto& r) { r.dk = 0; }, kBadInput},
      {"kmx below km0", [](auto& r) { r.kmx = 4; }, kBadInput},
      {"km0 below k0", [](auto& r) { r.km0 = 0.2; }, kBadInput},
      {"bounded cavity without a length", [](auto& r) { r.Automatic = 1, r.Lc = 0; }, kBadInput},
      {"bounded cavity with km0 above 2 pi/Lc", [](auto& r) { r.Automatic = 1, r.Lc = 2; }, kBadInput},
      {"c = a", [](auto& r) { r.c = r.a; }, kBadInput},
      {"antenna inside the plasma", [](auto& r) { r.b = 0.04; }, kBadInput},
      {"antenna outside the wall", [](auto& r) { r.b = 0.2; }, kBadInput},
      {"N not whole", [](auto& r) { r.N = 49.5; }, kBadInput},
      {"N beyond the cap", [](auto& r) { r.N = 20000; }, kBadInput},
      {"m not whole", [](auto& r) { r.m = 1.5; }, kBadInput},
      {"profile 3", [](auto& r) { r.profile = 3; }, kBadInput},
      {"fa = 1", [](auto& r) { r.profcoef[2] = 1; }, kBadInput},
      {"fa = 0", [](auto& r) { r.profcoef[2] = 0; }, kBadInput},
      {"s = 0", [](auto& r) { r.profcoef[0] = 0; }, kBadInput},
      {"polynomial below 0 at the edge", [](auto& r) { r.profile = 4, r.profcoef = {0, 0, 0, 0, 0, -100}; }, kBadInput},
      {"Tea = 0", [](auto& r) { r.Tea = 0; }, kBadInput},
      {"Pgc < 0", [](auto& r) { r.Pgc = -1; }, kBadInput},
      {"t-turn helix without a turn", [](auto& r) { r.ant = 6, r.Nt = 0; }, kBadInput},
      {"Nagoya III with m = 0", [](auto& r) { r.ant = 3, r.m = 0; }, kBadInput},
      {"end plates of sign 1.7", [](auto& r) { r.Automatic = 1, r.ei = 1.7; }, kBadInput},
      {"end plates of sign 0", [](auto& r) { r.Automatic = 1, r.ei = 0; }, kBadInput},
      {"negative reltol", [](auto& r) { r.reltol = -1e-10; }, kBadInput},
      {"no tolerance at all", [](auto& r) { r.reltol = 0; }, kBadInput},
      {"a density step below the end's ulp", [](auto& r) { r.dno = 1e-5, r.nox = 2e12; }, kBadInput},
      {"a stepping mode that does not move", [](auto& r) { r.dBo = 10, r.Box = 300, r.dBoIncrem = 2; }, kBadInput},
      {"too many k points", [](auto& r) { r.dk = 1e-4; }, kBadInput},
      // passes
      {"rp above a without BErp", [](auto& r) { r.rp = 0.06; }, nullptr},
      {"rp = a with BErp", [](auto& r) { r.rp = r.a, r.outflags |= 0x08; }, nullptr},
      {"z0 = zx", [](auto& r) { r.z0 = r.zx; }, nullptr},
      {"antenna on the wall", [](auto& r) { r.b = r.c; }, nullptr},
      {"antenna on the plasma", [](auto& r) { r.b = r.a; }, nullptr},
      {"loops with m = 0", [](auto& r) { r.ant = 0, r.m = 0; }, nullptr},
      {"insulating end plates", [](auto& r) { r.Automatic = 1, r.ei = 1; }, nullptr},
      {"ei unused without the cavity", [](auto& r) { r.ei = 1.7; }, nullptr},
  };
  // SCOPED_TRACE puts the case label on every failure inside this iteration, since all cases share
  // the same expectations.
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh LibraryRunArgs per case means each case differs from the start values by its own
    // change alone, with nothing left over from the previous case.
    LibraryRunArgs r;
    c.change(r);
    // RunLoadedLibrary clears the recorder, loads the library, runs it and unloads it. The log and
    // events read below belong to this run only.
    const unsigned errflags = RunLoadedLibrary(r);
    const std::vector<std::string> log = Recorder::Instance().RunLog();
    const std::vector<Event> events = Recorder::Instance().Events();
    // ASSERT rather than EXPECT, so events.back() is never read on an empty vector.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().call, Call::RsetBTN);
    // RsetBTN must be the last call and the only one. A run that gave the buttons back twice, or
    // before its end, fails here.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Event& e) { return e.call == Call::RsetBTN; }), 1);
    if (c.message) {
      EXPECT_EQ(errflags, 0x20u);
      ASSERT_GT(log.size(), kBannerLines.size());
      // The reason sits right after the banner, at index 5. Its text differs per case, so here
      // only its " refused: " shape is checked, and it is then fed back into RefusalLog to check
      // everything around it.
      const std::string& reason = log[kBannerLines.size()];
      EXPECT_NE(reason.find(" refused: "), std::string::npos) << reason;
      EXPECT_EQ(log, RefusalLog(reason, c.message));
    } else {
      EXPECT_EQ(errflags, 0u);
      // At least 8 lines keeps both log[5] and the last three lines in range. With exactly 8 lines
      // they overlap at index 5.
      ASSERT_GE(log.size(), 8u);
      EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5), kBannerLines);
      EXPECT_EQ(log[5], "allocating memory");
      EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
                (std::vector<std::string>{"---------", "all done!", "---------"}));
    }
  }
}

// Pins the exact reason text: which inputs are named, how their values print, and the rule. Here
// k0 prints with ten significant digits, and a non-finite ei prints as "inf" or "nan".
TEST(LibraryChecks, RefusalNamesTheInputAndTheRule) {
  const std::pair<std::function<void(LibraryRunArgs&)>, const char*> cases[] = {
      {[](auto& r) { r.N = 49.5; }, "N = 49.5 refused: N must be a whole number"},
      {[](auto& r) { r.m = 1.5; }, "m = 1.5 refused: m must be a whole number"},
      {[](auto& r) { r.b = 0.04; }, "b = 0.04, a = 0.05 refused: the antenna radius b must not be below the plasma radius a"},
      {[](auto& r) { r.km0 = 0.2; },
       "km0 = 0.2, k0 = 0.2839999759 refused: km0 must be above the vacuum wave number k0 of fo"},
      {[](auto& r) { r.N = 20000; }, "N = 20000 refused: N may be at most 10000"},
      {[](auto& r) { r.Automatic = 1, r.ei = 1.7; }, "ei = 1.7 refused: the bounded cavity's end plates need ei = 1 or -1"},
      // ei is 0 without the bounded cavity, but one that is no number is refused there too
      {[](auto& r) { r.ei = INF; }, "ei = inf refused: ei must be a finite number"},
      {[](auto& r) { r.Automatic = 1, r.ei = NaN; }, "ei = nan refused: ei must be a finite number"},
      {[](auto& r) { r.no0 = 1, r.dno = 1, r.nox = 400, r.Bo0 = 1, r.dBo = 1, r.Box = 300; },
       "no points = 400, Bo points = 300 refused: the density and field scans may have at most 100000 (no, Bo) "
       "points together"},
  };
  // Each reason doubles as the trace label, so a failing case names itself.
  for (const auto& [change, reason] : cases) {
    SCOPED_TRACE(reason);
    LibraryRunArgs r;
    change(r);
    EXPECT_EQ(RunLoadedLibrary(r), 0x20u);
    // Every case here expects the shared kBadInput message, so the reason line is the only part
    // that differs.
    EXPECT_EQ(Recorder::Instance().RunLog(), RefusalLog(reason, kBadInput));
  }
}

// A stub that is a path would put the files elsewhere: the run into the parent folder, an absolute
// one anywhere. A direct caller's run is refused as a bad input, and nothing is written in either place.
TEST(LibraryChecks, AStubThatIsNoNameWritesNothingOutsideTheFolder) {
  // TemporaryCurrentFolder makes a scratch folder for the test. The run then starts in its
  // subfolder "out", so "../escape_" would point at the scratch folder itself.
  TemporaryCurrentFolder folder;
  const std::filesystem::path out = folder.EnterSubfolder("out");
  // All three stubs hold a '/'. The last one leads back into "out", yet it is refused all the
  // same, because the rule is about the character, not where the path ends up.
  const std::string stubs[] = {"../escape_", (folder.path() / "escape_").string(), "../out/escape_"};
  for (const std::string& stub : stubs) {
    SCOPED_TRACE(stub);
    LibraryRunArgs r;
    r.fileout = stub;
    // Adds the RnB file, so the refusal must also cover a second file named from the same stub.
    r.outflags |= 0x10;  // RnB as well
    EXPECT_EQ(RunLoadedLibrary(r), 0x20u);
    EXPECT_EQ(Recorder::Instance().RunLog(),
              RefusalLog("the output file name refused: it must hold no '/' and no NUL character, as the files it "
                         "names are in the output folder",
                         "Blank output filename"));
    // Checked after every stub: nothing was written into the run's folder.
    EXPECT_TRUE(folder.HoldsOnlyEmpty(out)) << "nothing written";
  }
}

}  // namespace
}  // namespace orbek::testing
