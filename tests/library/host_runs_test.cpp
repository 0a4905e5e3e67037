// Whole library runs through the real binding path: banners, the end-of-run call, cancel, the user
// current's record "KP_KM.csv", the order of the 61 arguments, and runs that repeat exactly.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "formula/ant_user.h"
#include "tests/library/library_host.h"
#include "tests/support/child_process.h"
#include "tests/support/result_file_reader.h"
#include "tests/support/temporary_folder.h"

namespace orbek::testing {
namespace {

// A run with the user formula, whose value shows q1 and q2, over a k grid of distinct values.
LibraryRunArgs UserCurrentRun() {
  LibraryRunArgs r;
  r.KphiOn = 1;
  r.KphiFormula = "(q1)+(q2*1i)\n";
  formula::SetAntUserFormula(r.KphiFormula);
  r.km0 = 5.25, r.dk = 1.75, r.kmx = 12.25;
  r.LA = 0.2375, r.m = 3;
  r.q1 = 0.125, r.q2 = 0.375, r.q3 = 0.625, r.q4 = 0.875;
  return r;
}

TEST(LibraryRun, EndsWithAllDoneAndGivesTheButtonsBack) {
  TemporaryCurrentFolder folder;
  LibraryRunArgs r;
  EXPECT_EQ(RunLoadedLibrary(r), 0u);
  const std::vector<Event> events = Recorder::Instance().Events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.back().call, Call::RsetBTN);
  EXPECT_EQ(events[events.size() - 2].call, Call::CountMin);
  const std::vector<std::string> log = Recorder::Instance().RunLog();
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"---------", "all done!", "---------"}));
  EXPECT_EQ(Recorder::Instance().DebugLines().front(), "t");
}

TEST(LibraryRun, ACancelledRunStillFreesAndEnds) {
  TemporaryCurrentFolder folder;
  LibraryRunArgs r = UserCurrentRun();
  r.cancel = 1;
  EXPECT_EQ(RunLoadedLibrary(r), 0u);
  const std::vector<std::string> log = Recorder::Instance().RunLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "computation"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "deallocating memory"), 1);
  EXPECT_EQ(log.back(), "---------");
  EXPECT_EQ(Recorder::Instance().Events().back().call, Call::RsetBTN);
}

// At m = 200 the start vectors underflow to zero (J_200 of p r0) and the solver refuses them at every
// k: the run ends with that failure's message, not with the computation fault that the failed k
// points' zero rows would give the matching.
TEST(LibraryRun, ASolverFailureEndsWithItsOwnBanner) {
  TemporaryCurrentFolder folder;
  LibraryRunArgs r;
  r.m = 200;
  const unsigned errflags = RunLoadedLibrary(r);
  EXPECT_EQ(errflags, 0x80u);
  const std::vector<std::string> log = Recorder::Instance().RunLog();
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{
                "ERROR!", "Error encountered while solving the wave equations. May be caused by inappropriate input values",
                "------"}));
}

// From m = 50 on at the window's other values the solver refuses a few k points (m = 45 runs): the
// run log names each with the call and its flag, and the solver's own messages go to the debug log
// with their k, never to the process's standard output or error, where no user of the window looks.
TEST(LibraryRun, TheSolversOwnMessagesGoToTheDebugLogNotTheTerminal) {
  TemporaryCurrentFolder folder;
  LibraryRunArgs r;
  r.m = 50;
  r.outflags = 0x04;  // the single calculation, no file
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const unsigned errflags = RunLoadedLibrary(r);
  const std::string terminal = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(errflags, 0x80u);
  EXPECT_EQ(terminal, "");
  const std::vector<std::string> log = Recorder::Instance().RunLog(), debug = Recorder::Instance().DebugLines();
  const auto with = [](const std::vector<std::string>& lines, const char* text) {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [text](const std::string& l) { return l.find(text) != std::string::npos; });
    return found;
  };
  EXPECT_EQ(with(log, " failed: "),
            (std::vector<std::string>{"ERROR! solver at k = 17 failed: the exact solutions lost their independence, r = 0.00492",
                                      "ERROR! solver at k = 27 failed: CVode CV_TOO_MUCH_ACC, r = 0.002",
                                      "ERROR! solver at k = 29 failed: CVode CV_TOO_MUCH_ACC, r = 0.002"}));
  EXPECT_EQ(with(debug, "[CVODE"),
            (std::vector<std::string>{"..cvode at k = 27: [CVODE ERROR] CVode: At t = 0.00100123, too much accuracy requested.",
                                      "..cvode at k = 29: [CVODE ERROR] CVode: At t = 0.001, too much accuracy requested."}));
}

// A library that cannot be bound (its entry renamed, its file gone) stops the run with the loader's
// reason before anything is called: the test fails there instead of reading the logs of no run.
TEST(LibraryRun, AHostThatCannotBindRefusesToRunAndSaysWhy) {
  const struct {
    const char* path;
    const char* entry;
    const char* reason;
  } cases[] = {
      {TRIVANE_PATH, "_Z5clhdeRenamed", "undefined symbol: _Z5clhdeRenamed"},
      {"/nonexistent/Trivane.so", platform::kClhdeName.mangled.data(), "/nonexistent/Trivane.so: cannot open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    LibraryHost host(c.path, c.entry);
    EXPECT_FALSE(host.loaded());
    LibraryRunArgs r;
    Recorder::Instance().Clear();
    try {
      host.Run(r);
      ADD_FAILURE() << "the unbound library ran";
    } catch (const LibraryNotBound& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("Trivane.so could not be bound: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
    EXPECT_TRUE(Recorder::Instance().Events().empty());
  }
}

// KP_KM.csv: the header once, then for every calculation of the run (here the spectrum scan's point
// and the single calculation of the S-Pk file) per k point the line at +k and the line at -k, in the
// stream's default format (six digits), the value as (re,im); the arguments show in the lines in order.
TEST(LibraryRun, RecordsEveryUserCurrentEvaluation) {
  TemporaryCurrentFolder folder;
  LibraryRunArgs r = UserCurrentRun();
  ASSERT_EQ(RunLoadedLibrary(r), 0u);
  const std::vector<std::string> lines = FileRows("KP_KM.csv");
  const std::vector<std::string> calculation = {
      "5.25,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "-5.25,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "7,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "-7,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "8.75,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "-8.75,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "10.5,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "-10.5,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "12.25,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
      "-12.25,0.2375,3,0.125,0.375,0.625,0.875,(0.125,0.375)",
  };
  std::vector<std::string> expected = {"k,LA,m,q1,q2,q3,q4,F_ant"};
  for (int n = 0; n < 2; ++n) expected.insert(expected.end(), calculation.begin(), calculation.end());
  EXPECT_EQ(lines, expected);
}

// Two load, run, unload cycles in one process: nothing of the first run reaches the second.
TEST(LibraryRun, RepeatsExactlyAfterReloading) {
  TemporaryCurrentFolder folder;
  LibraryRunArgs first = UserCurrentRun();
  first.Automatic = 1, first.Lc = 1.2, first.km0 = first.dk = 3.14159265358979 / 1.2;
  ASSERT_EQ(RunLoadedLibrary(first), 0u);
  const std::vector<Event> events = Recorder::Instance().Events();
  const std::string kpkm = FileBytes("KP_KM.csv");
  LibraryRunArgs second = first;
  ASSERT_EQ(RunLoadedLibrary(second), 0u);
  EXPECT_EQ(Recorder::Instance().RunLog(), [&] {
    std::vector<std::string> log;
    for (const Event& e : events)
      if (e.call == Call::ProgramFlow) log.push_back(e.text);
    return log;
  }());
  EXPECT_EQ(Recorder::Instance().Events().size(), events.size());
  EXPECT_EQ(FileBytes("KP_KM.csv"), kpkm);
  // Two calculations, each with Automatic +k, -k and their images at nk + 1 = 22 points.
  EXPECT_EQ(FileRows("KP_KM.csv").size(), 1 + 2 * 4 * 22u);
}

// The sanitizers' allocators report an exhausted heap themselves instead of returning nothing.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Out of memory ends the whole process with status 1 and the message on the error stream. The
// child's address space is capped 64 MB above what it has mapped: the solution and field tables
// of this grid need about 580 MB. The run is cancelled from the start, so that a cap too generous
// ends it at once instead of computing a million points.
TEST(LibraryRun, OutOfMemoryEndsTheProcess) {
  TemporaryCurrentFolder folder;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    LibraryHost host;  // load before the cap
    if (!host.loaded()) {
      std::fprintf(stderr, "%s\n", host.problem().c_str());
      _exit(3);
    }
    const rlim_t cap = MappedBytes() + (64u << 20);
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
    LibraryRunArgs r;
    r.N = 999, r.km0 = 5, r.dk = 0.05, r.kmx = 54.9;  // 1000 radii x 999 wave numbers
    r.cancel = 1;
    host.Run(r);
    _exit(0);
  }
  close(pipeFds[1]);
  std::string err;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) err.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(err.find("Not enough memory to allocate storage!"), std::string::npos) << err;
}
#endif

}  // namespace
}  // namespace orbek::testing
