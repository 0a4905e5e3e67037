// The input checks: one row per check and per refusal added for safety, with the boundaries that
// pass, and rows with two violations that show the order of the tests.

#include "calc/run/check_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "platform/fp_check.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/uniform_run_args.h"

namespace orbek::calc {
namespace {

using testing::UniformRunArgs;

// Drives CheckInputs through a table of rows, each of which edits the window defaults in
// UniformRunArgs, loads them into the shared engine.p through ReadUniformParameters, and checks
// three things: the 0 or 1 result, the code left in engine.p.errcode and the run log held by the
// Recorder singleton. A second test pins the exact refusal line for cases that all end in
// BAD_INPUT. A third requires that an overflowing k quotient is refused with no floating-point
// fault flag left raised. Each case resets engine.p before reading and clears the recorder before
// the check, because both are global and would otherwise carry over from the previous case.
constexpr unsigned RNB = 0x10, BERP = 0x08;
// NaN and both signs of INF feed the finite-number rows and refusal texts, where the log prints
// them as nan and -inf.
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double INF = std::numeric_limits<long double>::infinity();

// One table row. The name goes to SCOPED_TRACE so a failure names its row, and change edits a
// default-built UniformRunArgs in place. errcode is the expected engine.p.errcode, and whether it
// is NO_ERROR also sets the expected return value and log length.
struct CheckCase {
  const char* name;
  std::function<void(UniformRunArgs&)> change;
  int errcode;  // NO_ERROR when every check passes
};

// Rows are grouped by the numbered checks, and a refused value usually sits beside the nearest
// value that passes, such as b = a after b < a. With km0 = 5, dk = 1 and N = 49 (50 rows), kmx =
// 20004 gives 20000 k points and 50 x 20000 = 1000000 values, which is at the cap, while kmx =
// 20005 gives 1000050. The nk rows use N = 1 so only the 100000-step cap decides, and 400
// densities by 250 fields make exactly 100000 pairs.
const CheckCase kChecks[] = {
    {"window defaults", [](UniformRunArgs&) {}, NO_ERROR},
    // 1 radii
    {"a = 0", [](UniformRunArgs& r) { r.a = 0; }, BAD_INPUT},
    {"b < 0", [](UniformRunArgs& r) { r.b = -0.055L; }, BAD_INPUT},
    {"c = 0", [](UniformRunArgs& r) { r.c = 0; }, BAD_INPUT},
    // 2, 3 density
    {"no0 = 0", [](UniformRunArgs& r) { r.no0 = 0; }, BAD_INPUT},
    {"dno < 0", [](UniformRunArgs& r) { r.dno = -1; }, BAD_INPUT},
    {"nox < 0", [](UniformRunArgs& r) { r.nox = -1; }, BAD_INPUT},
    {"RnB, nox < no0, dno != 0", [](UniformRunArgs& r) { r.outflags = RNB; r.nox = 1e11L; r.dno = 1e11L; }, BAD_INPUT},
    {"RnB, nox < no0, dno = 0", [](UniformRunArgs& r) { r.outflags = RNB; r.nox = 1e11L; }, NO_ERROR},
    // 4, 5 field (the window's Box = 100 lies below Bo0 = 200)
    {"Bo0 = 0", [](UniformRunArgs& r) { r.Bo0 = 0; }, BAD_INPUT},
    {"dBo < 0", [](UniformRunArgs& r) { r.dBo = -1; }, BAD_INPUT},
    {"Box < 0", [](UniformRunArgs& r) { r.Box = -1; }, BAD_INPUT},
    {"RnB, dBo != 0, Box < Bo0", [](UniformRunArgs& r) { r.outflags = RNB; r.dBo = 10; }, BAD_INPUT},
    {"RnB, dBo = 0, Box < Bo0", [](UniformRunArgs& r) { r.outflags = RNB; }, NO_ERROR},
    {"no RnB, dBo != 0, Box < Bo0", [](UniformRunArgs& r) { r.dBo = 10; }, NO_ERROR},
    // 6 .. 8
    {"fo = 0", [](UniformRunArgs& r) { r.fo = 0; }, BAD_INPUT},
    {"ant = -1", [](UniformRunArgs& r) { r.ant = -1; }, BAD_INPUT},
    {"ant = 7", [](UniformRunArgs& r) { r.ant = 7; }, BAD_INPUT},
    {"ant = 6 with a turn", [](UniformRunArgs& r) { r.ant = 6; r.Nt = 1; }, NO_ERROR},
    {"LA = 0", [](UniformRunArgs& r) { r.LA = 0; }, BAD_INPUT},
    {"Nt < 0", [](UniformRunArgs& r) { r.Nt = -1; }, BAD_INPUT},
    {"N = 0", [](UniformRunArgs& r) { r.N = 0; }, BAD_INPUT},
    // 9 ion, with the lookup (an unknown ion stops the run)
    {"ion of one character", [](UniformRunArgs& r) { r.ion = "A"; }, INVALID_ION},
    {"ion empty", [](UniformRunArgs& r) { r.ion = ""; }, INVALID_ION},
    {"ion Xe", [](UniformRunArgs& r) { r.ion = "Xe"; }, INVALID_ION},
    {"ion Argon", [](UniformRunArgs& r) { r.ion = "Argon"; }, NO_ERROR},
    // 10 file name
    {"fileout empty", [](UniformRunArgs& r) { r.fileout = ""; }, BLANK_FILENAME},
    // the stub is a name in the current folder, never a path
    {"fileout into the parent folder", [](UniformRunArgs& r) { r.fileout = "../escape_"; }, BLANK_FILENAME},
    {"fileout absolute", [](UniformRunArgs& r) { r.fileout = "/tmp/escape_"; }, BLANK_FILENAME},
    {"fileout into a subfolder", [](UniformRunArgs& r) { r.fileout = "runs/t"; }, BLANK_FILENAME},
    {"fileout of dots", [](UniformRunArgs& r) { r.fileout = ".."; }, NO_ERROR},
    {"fileout of blanks, a backslash and other signs", [](UniformRunArgs& r) { r.fileout = "run 1\\a;b*c~"; }, NO_ERROR},
    // 11 rp, with the row rule of the z line
    {"BErp, rp = 0", [](UniformRunArgs& r) { r.outflags = BERP; r.rp = 0; }, RP_OUT_OF_RANGE},
    {"BErp, rp > a", [](UniformRunArgs& r) { r.outflags = BERP; r.rp = 0.06L; }, RP_OUT_OF_RANGE},
    {"BErp, rp = a (row N + 1)", [](UniformRunArgs& r) { r.outflags = BERP; r.rp = 0.05L; }, RP_OUT_OF_RANGE},
    {"BErp, rp on the last row", [](UniformRunArgs& r) { r.outflags = BERP; r.rp = 0.04999L; }, NO_ERROR},
    {"BErp, rp = 0.02", [](UniformRunArgs& r) { r.outflags = BERP; r.rp = 0.02L; }, NO_ERROR},
    {"no BErp, rp = 0", [](UniformRunArgs& r) { r.rp = 0; }, NO_ERROR},
    // 12 z range, also without field maps, with the cap of nz
    {"z0 > zx", [](UniformRunArgs& r) { r.z0 = 0.64L; r.zx = 0.63L; }, Z_RANGE},
    {"z0 = zx", [](UniformRunArgs& r) { r.z0 = 0.63L; }, NO_ERROR},
    {"nz at its cap", [](UniformRunArgs& r) { r.N = 1; r.z0 = 0; r.zx = 1000; }, NO_ERROR},
    {"nz above its cap", [](UniformRunArgs& r) { r.N = 1; r.z0 = 0; r.zx = 1000.01L; }, Z_RANGE},
    {"rows x z points at the cap", [](UniformRunArgs& r) { r.z0 = 0; r.zx = 799.99L; }, NO_ERROR},
    {"rows x z points above the cap", [](UniformRunArgs& r) { r.z0 = 0; r.zx = 800; }, Z_RANGE},
    // finite numbers
    {"a not a number", [](UniformRunArgs& r) { r.a = NaN; }, BAD_INPUT},
    {"q1 infinite", [](UniformRunArgs& r) { r.q1 = INF; }, BAD_INPUT},
    {"Tec infinite", [](UniformRunArgs& r) { r.Tec = -INF; }, BAD_INPUT},
    // k range
    {"dk = 0", [](UniformRunArgs& r) { r.dk = 0; }, BAD_INPUT},
    {"dk < 0", [](UniformRunArgs& r) { r.dk = -2; }, BAD_INPUT},
    {"kmx < km0", [](UniformRunArgs& r) { r.kmx = 4; }, BAD_INPUT},
    {"kmx = km0", [](UniformRunArgs& r) { r.kmx = 5; }, NO_ERROR},
    {"km0 = 0", [](UniformRunArgs& r) { r.km0 = 0; }, BAD_INPUT},
    {"Automatic, the window's range", [](UniformRunArgs& r) { r.Automatic = true; r.km0 = r.dk = 3.141592653589793L; r.kmx = 0; }, NO_ERROR},
    {"Automatic, Lc = 0", [](UniformRunArgs& r) { r.Automatic = true; r.Lc = 0; }, BAD_INPUT},
    {"Automatic, km0 > 2 pi/Lc", [](UniformRunArgs& r) { r.Automatic = true; r.km0 = 6.3L; }, BAD_INPUT},
    {"Automatic, too many k points", [](UniformRunArgs& r) { r.Automatic = true; r.km0 = 3.141592653589793L; r.dk = 1e-4L; }, BAD_INPUT},
    // sizes
    {"N not an integer", [](UniformRunArgs& r) { r.N = 49.5L; }, BAD_INPUT},
    {"N at its cap", [](UniformRunArgs& r) { r.N = 10000; }, NO_ERROR},
    {"N above its cap", [](UniformRunArgs& r) { r.N = 10001; }, BAD_INPUT},
    {"m not an integer", [](UniformRunArgs& r) { r.m = 1.5L; }, BAD_INPUT},
    {"m at its cap", [](UniformRunArgs& r) { r.m = -1000; }, NO_ERROR},
    {"m above its cap", [](UniformRunArgs& r) { r.m = 1001; }, BAD_INPUT},
    {"nk at its cap", [](UniformRunArgs& r) { r.N = 1; r.dk = 1; r.kmx = 100005; }, NO_ERROR},
    {"nk above its cap", [](UniformRunArgs& r) { r.N = 1; r.dk = 1; r.kmx = 100006; }, BAD_INPUT},
    {"rows x k points at the cap", [](UniformRunArgs& r) { r.dk = 1; r.kmx = 20004; }, NO_ERROR},
    {"rows x k points above the cap", [](UniformRunArgs& r) { r.dk = 1; r.kmx = 20005; }, BAD_INPUT},
    {"k quotient overflows", [](UniformRunArgs& r) { r.dk = 1e-4000L; }, BAD_INPUT},
    // scans that end
    {"linear no scan at its cap", [](UniformRunArgs& r) { r.no0 = 1; r.nox = 100000; r.dno = 1; }, NO_ERROR},
    {"linear no scan above its cap", [](UniformRunArgs& r) { r.no0 = 1; r.nox = 100001; r.dno = 1; }, BAD_INPUT},
    {"scan pairs at the cap", [](UniformRunArgs& r) { r.no0 = 1; r.nox = 400; r.dno = 1; r.Bo0 = 1; r.Box = 250; r.dBo = 1; }, NO_ERROR},
    {"scan pairs above the cap", [](UniformRunArgs& r) { r.no0 = 1; r.nox = 400; r.dno = 1; r.Bo0 = 1; r.Box = 251; r.dBo = 1; }, BAD_INPUT},
    {"linear step below an ulp", [](UniformRunArgs& r) { r.nox = 1e12L + 1e-3L; r.dno = 1e-9L; }, BAD_INPUT},
    {"start above the end, any step", [](UniformRunArgs& r) { r.nox = 1e11L; r.dno = 1e-30L; }, NO_ERROR},
    {"log scan", [](UniformRunArgs& r) { r.no0 = 1e11L; r.dno = 2; r.dnoIncrem = 1; }, NO_ERROR},
    {"log factor overflows", [](UniformRunArgs& r) { r.no0 = 1e11L; r.dno = 1e-4L; r.dnoIncrem = 1; }, BAD_INPUT},
    {"log factor rounds to 1", [](UniformRunArgs& r) { r.no0 = 1e11L; r.dno = 1e20L; r.dnoIncrem = 1; }, BAD_INPUT},
    {"stepping mode 2", [](UniformRunArgs& r) { r.nox = 2e12L; r.dno = 1e11L; r.dnoIncrem = 2; }, BAD_INPUT},
    {"stepping mode 2 without a step", [](UniformRunArgs& r) { r.dnoIncrem = 2; }, NO_ERROR},
    {"Bo stepping mode 3", [](UniformRunArgs& r) { r.Box = 300; r.dBo = 10; r.dBoIncrem = 3; }, BAD_INPUT},
    // physically meaningful inputs
    {"b < a", [](UniformRunArgs& r) { r.b = 0.04L; }, BAD_INPUT},
    {"b = a", [](UniformRunArgs& r) { r.b = 0.05L; }, NO_ERROR},
    {"c = b", [](UniformRunArgs& r) { r.c = 0.055L; }, BAD_INPUT},
    {"Tea = 0", [](UniformRunArgs& r) { r.Tea = 0; }, BAD_INPUT},
    {"Tec < 0", [](UniformRunArgs& r) { r.Tec = -1; }, BAD_INPUT},
    {"Pga < 0", [](UniformRunArgs& r) { r.Pga = -1; }, BAD_INPUT},
    {"Pgc = 0", [](UniformRunArgs& r) { r.Pgc = 0; }, NO_ERROR},
    {"col < 0", [](UniformRunArgs& r) { r.col = -0.5L; }, BAD_INPUT},
    {"col = 0", [](UniformRunArgs& r) { r.col = 0; }, NO_ERROR},
    {"sP = 0", [](UniformRunArgs& r) { r.sP = 0; }, BAD_INPUT},
    {"sT < 0", [](UniformRunArgs& r) { r.sT = -2; }, BAD_INPUT},
    {"tP < 0", [](UniformRunArgs& r) { r.tP = -1; }, BAD_INPUT},
    {"tT = 0", [](UniformRunArgs& r) { r.tT = 0; }, NO_ERROR},
    {"t-turn helix without a turn", [](UniformRunArgs& r) { r.ant = 6; r.Nt = 0; }, BAD_INPUT},
    {"m-odd antenna with m = 0", [](UniformRunArgs& r) { r.ant = 3; r.m = 0; }, BAD_INPUT},
    {"loop with m = 0", [](UniformRunArgs& r) { r.ant = 0; r.m = 0; }, NO_ERROR},
    {"EB below 20", [](UniformRunArgs& r) { r.EB = 19.9L; }, BAD_INPUT},
    {"EB = 20", [](UniformRunArgs& r) { r.EB = 20; }, NO_ERROR},
    // two violations: the earlier test gives the code
    {"a = 0 and fileout empty", [](UniformRunArgs& r) { r.a = 0; r.fileout = ""; }, BAD_INPUT},
    {"ion A and z0 > zx", [](UniformRunArgs& r) { r.ion = "A"; r.z0 = 1; }, INVALID_ION},
    {"fileout empty and N = 49.5", [](UniformRunArgs& r) { r.fileout = ""; r.N = 49.5L; }, BLANK_FILENAME},
};

// Runs every row in one test. The ASSERT on the log size ends the whole test at the first row
// whose log has the wrong length, before log[1] is read.
TEST(CheckInputs, EachRowGivesItsCode) {
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(c.name);
    // A fresh default UniformRunArgs per row keeps one row's edits from reaching the next.
    UniformRunArgs args;
    // Rows that touch outflags assign RNB or BERP alone, so the rules tied to that bit apply only
    // there: dBo = 10 with Box below Bo0 is refused under RNB and passes without it.
    c.change(args);
    // engine.p is global, so resetting it first means ReadUniformParameters fills a blank record
    // rather than the previous row's values.
    engine.p = EngineParams{};
    testing::ReadUniformParameters(args);
    engine.p.errcode = NO_ERROR;  // the code the ion intake recorded is not the check's
    // Clearing after the read keeps only the lines CheckInputs itself writes.
    testing::Recorder::Instance().Clear();
    const int result = CheckInputs();
    // CheckInputs returns 0 when every check passes and 1 on any refusal, whichever code the
    // refusal sets.
    EXPECT_EQ(result, c.errcode == NO_ERROR ? 0 : 1);
    // The last three rows fix the order of the tests: a zero radius is reported before a blank
    // file name, the ion before the z range, and the file name before the whole-number test of N.
    EXPECT_EQ(engine.p.errcode, c.errcode);
    // A refusal adds one line, which names what it refused.
    const auto log = testing::Recorder::Instance().RunLog();
    ASSERT_EQ(log.size(), c.errcode == NO_ERROR ? 1u : 2u);
    EXPECT_EQ(log[0], "checking inputs...");
    // Only the marker is checked here; the exact wording of the BAD_INPUT refusals is pinned in
    // the next test.
    if (c.errcode != NO_ERROR) { EXPECT_NE(log[1].find(" refused: "), std::string::npos) << log[1]; }
  }
}

// The refusals that end in the general "Some inputs are zero and/or negative": the run-log line
// before the banner names the input, its value and the rule.
TEST(CheckInputs, RefusalNamesTheInputAndTheRule) {
  // Each pair holds an edit of the defaults and the full second log line it must produce, with
  // values printed as given, such as 49.5, 0.04 and nan. In the nk case km0 = 5 and kmx = 100006
  // make 100001 steps of dk = 1, one over the cap. In the last case 400 densities by 300 fields
  // make 120000 pairs against a cap of 100000.
  const std::pair<std::function<void(UniformRunArgs&)>, const char*> cases[] = {
      {[](UniformRunArgs& r) { r.N = 49.5L; }, "N = 49.5 refused: N must be a whole number"},
      {[](UniformRunArgs& r) { r.m = 1.5L; }, "m = 1.5 refused: m must be a whole number"},
      {[](UniformRunArgs& r) { r.b = 0.04L; },
       "b = 0.04, a = 0.05 refused: the antenna radius b must not be below the plasma radius a"},
      {[](UniformRunArgs& r) { r.c = 0.055L; },
       "c = 0.055, b = 0.055 refused: the cavity radius c must be above the antenna radius b"},
      {[](UniformRunArgs& r) { r.EB = 19.9L; },
       "EB = 19.9 refused: the threshold EB of the scaled Bessel functions must not be below 20"},
      {[](UniformRunArgs& r) { r.km0 = 0; }, "km0 = 0 refused: km0 must be above 0"},
      {[](UniformRunArgs& r) { r.km0 = -1; }, "km0 = -1 refused: km0 must be above 0"},
      {[](UniformRunArgs& r) { r.N = 10001; }, "N = 10001 refused: N may be at most 10000"},
      {[](UniformRunArgs& r) { r.m = -1001; }, "m = -1001 refused: |m| may be at most 1000"},
      {[](UniformRunArgs& r) { r.N = 1; r.dk = 1; r.kmx = 100006; },
       "km0 = 5, dk = 1, kmx = 100006 refused: the k range (kmx - km0)/dk may hold at most 100000 steps"},
      {[](UniformRunArgs& r) { r.dk = 1; r.kmx = 20005; },
       "N = 49, k steps = 20000 refused: (N + 1) radial rows times the k points may be at most 1000000"},
      {[](UniformRunArgs& r) { r.a = NaN; }, "a = nan refused: a must be a finite number"},
      // ei is 0 without the bounded cavity, but one that is no number is refused there too
      {[](UniformRunArgs& r) { r.ei = NaN; }, "ei = nan refused: ei must be a finite number"},
      {[](UniformRunArgs& r) { r.Automatic = true; r.ei = -INF; }, "ei = -inf refused: ei must be a finite number"},
      {[](UniformRunArgs& r) { r.Tec = 0; }, "Tec = 0 refused: Tec must be above 0"},
      // 400 densities by 300 fields: each variable is within bounds, the pairs are not.
      {[](UniformRunArgs& r) { r.no0 = 1; r.dno = 1; r.nox = 400; r.Bo0 = 1; r.dBo = 1; r.Box = 300; },
       "no points = 400, Bo points = 300 refused: the density and field scans may have at most 100000 (no, Bo) "
       "points together"},
  };
  // The reason string doubles as the trace label, so a failure names its case.
  for (const auto& [change, reason] : cases) {
    SCOPED_TRACE(reason);
    UniformRunArgs args;
    change(args);
    engine.p = EngineParams{};
    testing::ReadUniformParameters(args);
    testing::Recorder::Instance().Clear();
    // Every case here is a refusal, so CheckInputs must return 1 and record BAD_INPUT, the code
    // behind the general zero/negative banner.
    ASSERT_EQ(CheckInputs(), 1);
    EXPECT_EQ(engine.p.errcode, BAD_INPUT);
    // The whole log is compared, so the refusal must write exactly one line after the opening line
    // and nothing else.
    EXPECT_EQ(testing::Recorder::Instance().RunLog(), (std::vector<std::string>{"checking inputs...", reason}));
  }
}

// The k range divided by dk = 1e-4000 gives a quotient beyond the long double range. The check
// must refuse it as BAD_INPUT, as its table row shows, and return with no fault flag set, which
// FpFaultRaised reads after the call.
TEST(CheckInputs, RefusalLeavesNoFaultFlagRaised) {
  UniformRunArgs args;
  args.dk = 1e-4000L;  // the k quotient overflows inside the check
  // Reset so the read starts from a blank record, as in the table test.
  engine.p = EngineParams{};
  testing::ReadUniformParameters(args);
  ASSERT_EQ(CheckInputs(), 1);
  EXPECT_FALSE(platform::FpFaultRaised());
}

}  // namespace
}  // namespace orbek::calc
