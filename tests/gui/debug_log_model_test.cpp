// The debug log's two de-duplication rules, as sequences of notifications and the lines they leave.

#include "gui/logic/debug_log_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbek::gui {
namespace {

// One notification per step. Only Plain, Run and Value use the text, so RunStart and Clear steps
// leave it at its empty default.
enum class Op { Plain, Run, Value, RunStart, Clear };
struct Step {
  Op op;
  const char* text = "";
};

// lines is the whole log after the last step, in order, so each case checks both the lines that
// are dropped and the lines that are kept.
struct LogCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> lines;
};

// In the second case, "R = 2.5" is dropped after a new scan point while "Bo = 200" stays. In the
// third case, "no = 2e+12" and "Bo = 200" are dropped because the line shown last is still "Bo =
// 200". Any line beginning "Bo " counts as a scan-point line, as the "Bo x" case shows, but "Bo=5"
// does not.
const LogCase kCases[] = {
    {"lines older than the run are not compared",
     {{Op::Plain, "A"}, {Op::Plain, "R = 1"}, {Op::Plain, "C"}, {Op::RunStart}, {Op::Run, "R = 1"}, {Op::Run, "D"},
      {Op::Run, "D"}},
     {"A", "R = 1", "C", "R = 1", "D"}},
    {"a repeated result of the run is shown once",
     {{Op::RunStart}, {Op::Run, "no = 1e+12"}, {Op::Run, "Bo = 200"}, {Op::Run, "R = 2.5"}, {Op::Run, "no = 2e+12"},
      {Op::Run, "Bo = 200"}, {Op::Run, "R = 2.5"}},
     {"no = 1e+12", "Bo = 200", "R = 2.5", "no = 2e+12", "Bo = 200"}},
    {"two scan points without a result between them",
     {{Op::RunStart}, {Op::Run, "no = 1e+12"}, {Op::Run, "Bo = 200"}, {Op::Run, "no = 2e+12"}, {Op::Run, "Bo = 200"},
      {Op::Run, "R = 3"}, {Op::Run, "no = 3e+12"}},
     {"no = 1e+12", "Bo = 200", "R = 3", "no = 3e+12"}},
    {"the last line of an earlier run counts for the scan-point rule",
     {{Op::Plain, "Bo = 100"}, {Op::RunStart}, {Op::Run, "no = 1e+12"}},
     {"Bo = 100"}},
    {"Bo without a blank is an ordinary line",
     {{Op::RunStart}, {Op::Run, "Bo=5"}, {Op::Run, "Bo=5"}, {Op::Run, "no = 1"}, {Op::Run, "Bo=5"}},
     {"Bo=5", "no = 1"}},
    {"a file prefix that looks like a scan-point line hides the first point",
     {{Op::RunStart}, {Op::Run, "Bo x"}, {Op::Run, "no = 1e+12"}, {Op::Run, "Bo = 200"}, {Op::Run, "R = 1"},
      {Op::Run, "Bo x"}},
     {"Bo x", "R = 1", "Bo x"}},
    {"a clear during the run: every later line of the run is compared",
     {{Op::Plain, "x"}, {Op::Plain, "y"}, {Op::RunStart}, {Op::Run, "R = 1"}, {Op::Clear}, {Op::Run, "R = 1"},
      {Op::Run, "R = 2"}, {Op::Run, "R = 1"}, {Op::Run, "R = 2"}},
     {"R = 1", "R = 2"}},
    {"the library's value lines: scan points always, others once in the whole log",
     {{Op::Value, "no = 1e+12"}, {Op::Value, "no = 1e+12"}, {Op::Value, "Rant = 3.25"}, {Op::Value, "Rant = 3.25"},
      {Op::Value, "Bo = 5"}, {Op::Value, "Bo = 5"}},
     {"no = 1e+12", "no = 1e+12", "Rant = 3.25", "Bo = 5", "Bo = 5"}},
    {"a value line that an earlier run left is not added",
     {{Op::RunStart}, {Op::Run, "R = 7"}, {Op::RunStart}, {Op::Value, "R = 7"}, {Op::Value, "Bo=5"}, {Op::Value, "Bo=5"}},
     {"R = 7", "Bo=5"}},
    {"plain lines are always added",
     {{Op::Plain, "t"}, {Op::Plain, "t"}, {Op::RunStart}, {Op::Plain, "t"}},
     {"t", "t", "t"}},
    {"after a clear nothing of before is compared",
     {{Op::Value, "R = 1"}, {Op::Clear}, {Op::Value, "R = 1"}},
     {"R = 1"}},
};

// Each case builds a fresh model, so no case sees another case's lines. SCOPED_TRACE names the
// case that fails.
TEST(DebugLogModel, SequencesLeaveTheirLines) {
  for (const LogCase& c : kCases) {
    SCOPED_TRACE(c.name);
    DebugLogModel log;
    for (const Step& s : c.steps) {
      switch (s.op) {
        case Op::Plain: log.AddLine(s.text); break;
        case Op::Run: log.AddRunLine(s.text); break;
        case Op::Value: log.AddValueLine(s.text); break;
        case Op::RunStart: log.MarkRunStart(); break;
        case Op::Clear: log.Clear(); break;
      }
    }
    // The log is compared whole, so a wrong count, a wrong order or a wrong text all fail.
    EXPECT_EQ(std::vector<std::string>(log.Lines().begin(), log.Lines().end()), c.lines);
  }
}

TEST(DebugLogModel, LongScanStaysLinear) {
  // 2*10^4 scan points with a new result each: every line is tested against a set, not the log.
  DebugLogModel log;
  log.MarkRunStart();
  // Three lines per point: the result "R = i" is new each time, and each "no = " line follows a
  // result rather than a scan-point line.
  for (int i = 0; i < 20000; ++i) {
    log.AddRunLine("no = " + std::to_string(i));
    log.AddRunLine("Bo = 200");
    log.AddRunLine("R = " + std::to_string(i));
  }
  // 20000 points × 3 lines = 60000, so the rules must drop nothing here.
  EXPECT_EQ(log.Lines().size(), 60000u);
}

}  // namespace
}  // namespace orbek::gui
