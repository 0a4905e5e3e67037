// The end of a run as the window shows it, on every way a run ends: the engine's lines, the button
// reset and the "Timer" box arrive in the order sent, "&Calculate" comes back only once the worker
// has ended, "&Cancel" stops the worker that runs, and closing the window stops the run first.

#include <QTabWidget>
#include <algorithm>
#include <fstream>

#include "fake_uniform_engine.h"
#include "launch_fixture.h"

namespace orbek::gui {
namespace {

using platform::Answer;
using platform::Icon;
using testing::FakeUniformEngine;

const std::string kTimer = "Calculations took (in seconds):";
const std::string kRefused = "The calculation was refused; nothing was computed.\n";
const std::string kCancelled = "The calculation was cancelled after ";

class RunOrder : public testing::LaunchFixture {
 protected:
  RunOrder() {
    FakeUniformEngine::Reset();
    tick(w().outputs().CheckBox_RPk);
    profilePage(0);
  }
  void profilePage(int page) { w().focus().silently([&] { w().inputs().PageControl2->setCurrentIndex(page); }); }
  const testing::BoxSeen& lastBox() const { return boxes.back(); }
  //! A run in a new window on the density-profile page, after `set`: its one box is the "Timer" box.
  void runInNewWindow(int page, const std::function<void()>& set) {
    renewWindow();
    profilePage(page);
    set();
    boxes.clear();
    calculate();
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_EQ(captions(), std::vector<std::string>{"Timer"});
  }
  //! The "Timer" box is the last box, shown after every line of the run and after the reset of
  //! "&Cancel", while "&Calculate" still waits for the worker; afterwards the window is idle. Its
  //! text begins with `start`; only a finished run's box shows the information icon.
  void expectEndOfRun(const std::string& lastLine, const std::string& start = kTimer,
                      Icon icon = Icon::Information) {
    ASSERT_FALSE(boxes.empty());
    const auto& timer = boxes.back();
    EXPECT_EQ(timer.caption, "Timer");
    EXPECT_EQ(timer.icon, icon);
    EXPECT_EQ(timer.text.substr(0, start.size()), start) << timer.text;
    ASSERT_FALSE(timer.runLog.empty());
    EXPECT_EQ(timer.runLog.back(), lastLine);
    EXPECT_EQ(timer.runLog, w().logs().MemoRunning->lines()) << "nothing of the run arrives after the Timer box";
    EXPECT_FALSE(timer.cancelEnabled);
    EXPECT_FALSE(timer.calculateEnabled) << "one worker at a time: it has not ended yet";
    EXPECT_TRUE(idle());
    int timers = 0;
    for (const auto& b : boxes) timers += b.caption == "Timer";
    EXPECT_EQ(timers, 1);
  }
};

TEST_F(RunOrder, BuiltInEngineEndsEveryRunAlike) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::vector<std::string> lastLines;  // the end banner
    std::string box;                     // the start of the end box's text
    Icon icon;
  };
  const std::string error = "Error encountered while computing. May be caused by inappropriate input values";
  const Case cases[] = {
      {"success", [] {}, {"---------", "all done!"}, kTimer, Icon::Information},
      // Refused by the engine's own input checks, after the window's: the box says why.
      {"failed check",
       [&] { type(w().inputs().Edit_EB, "10"); },
       {"------", "ERROR!", "Some inputs are zero and/or negative"},
       kRefused + "EB = 10 refused: ",
       Icon::Warning},
      // A wave number below k0 = omega/c: the vacuum root of the first k point faults.
      {"fault", [&] { type(w().inputs().Edit_km0, "0.1"); }, {"------", "ERROR!", error}, kTimer, Icon::Warning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    renewWindow();
    type(w().outputs().Edit_fileout, c.name);
    c.set();
    boxes.clear();
    w().outputs().Button_calculate->click();  // the running state, before the worker's first report arrives
    EXPECT_TRUE(w().ProgressBar1->isVisible());
    EXPECT_EQ(w().PageControl1->currentIndex(), 2);
    EXPECT_FALSE(w().outputs().Button_calculate->isEnabled());
    EXPECT_TRUE(w().logs().BN_Cancel->isEnabled());
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_EQ(captions(), std::vector<std::string>{"Timer"});
    const auto& log = boxes.back().runLog;
    ASSERT_GE(log.size(), 3 + c.lastLines.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3), (std::vector<std::string>{"--", "BE", "--"}));
    EXPECT_EQ(std::vector<std::string>(log.end() - c.lastLines.size(), log.end()), c.lastLines);
    expectEndOfRun(c.lastLines.back(), c.box, c.icon);
    if (c.lastLines.back() == error) {
      const std::string& text = boxes.back().text;
      // The first failure line names the stage, the scan point and the fault.
      EXPECT_EQ(text.substr(text.find('\n')), "\nThe calculation ended with an error: " + error +
                                                   "\ngeometric functions at no = 1e+12, Bo = 200 failed: invalid operation");
    }
    EXPECT_EQ(boxes.back().progress, w().ProgressBar1->minimum()) << "the end banner resets the bar";
    EXPECT_TRUE(w().ProgressBar1->isVisible()) << "the bar stays after the run";
  }
}

TEST_F(RunOrder, CancelStopsTheWorkerThatRuns) {
  UniformEngine = &FakeUniformEngine::Run;
  FakeUniformEngine::waitForCancel = true;
  calculate();
  ASSERT_TRUE(waitFor([&] { return w().logs().MemoRunning->count() > 0; }));
  // The profile page shown at the click does not matter: the uniform run is stopped.
  profilePage(2);
  w().logs().BN_Cancel->click();
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_TRUE(FakeUniformEngine::sawCancel);
  EXPECT_EQ(CalcThCancel, 0);
  expectEndOfRun("cancel seen", kCancelled);

  // A click after the end changes nothing; the next launch clears the flag.
  w().launcher().BN_CancelClick();
  EXPECT_TRUE(idle());
  EXPECT_EQ(ConstThCancel.load(), 1) << "the flag is cleared by the next launch, not at the end";
  FakeUniformEngine::waitForCancel = false;
  FakeUniformEngine::sawCancel = false;
  profilePage(0);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_EQ(ConstThCancel.load(), 0);
  EXPECT_FALSE(FakeUniformEngine::sawCancel);
}

TEST_F(RunOrder, BuiltInRunCancelledAtOnceEndsCleanly) {
  type(w().inputs().Edit_dno, "1e11");  // a density scan
  type(w().inputs().Edit_nox, "5e12");
  calculate();
  w().logs().BN_Cancel->click();
  ASSERT_TRUE(waitForRunEnd());
  expectEndOfRun("all done!", kCancelled);
  EXPECT_EQ(ConstThCancel.load(), 1);
}

// A library that cannot be loaded: the box names the folder it was looked for in (and the loader's
// reason for a file that is there), and the launch ends as a refused one does, without a "Timer"
// box that would count the seconds spent on the first.
TEST_F(RunOrder, MissingLibraryIsReportedBeforeTheReset) {
  static std::filesystem::path libraryFolder;
  const auto noLibrary = folder / "no library";
  std::filesystem::create_directories(noLibrary);
  std::ofstream(noLibrary / "Trivane.so", std::ios::binary) << "not a shared library\n";
  struct Case {
    const char* name;
    std::filesystem::path folder;
    std::string text;    // the box's, or its start
    bool reasonFollows;  // the loader's reason ends the text
  };
  const std::string nowhere = std::string(FAKE_TRIVANE_DIR) + "/nowhere";
  const Case cases[] = {
      {"no file", nowhere, "A required file, Trivane.so is missing from " + nowhere + "!", false},
      {"a file that is no library", noLibrary,
       "A required file, Trivane.so, could not be loaded from " + noLibrary.string() + ": " + noLibrary.string() +
           "/Trivane.so: ",
       true},
  };
  LibraryFolder = [] { return libraryFolder; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    libraryFolder = c.folder;
    renewWindow();
    profilePage(1);
    boxes.clear();
    calculate();
    ASSERT_TRUE(waitForRunEnd());
    ASSERT_EQ(captions(), (std::vector<std::string>{"Error"}));
    if (c.reasonFollows) {
      EXPECT_EQ(boxes[0].text.substr(0, c.text.size()), c.text);
      EXPECT_GT(boxes[0].text.size(), c.text.size()) << boxes[0].text;
    } else {
      EXPECT_EQ(boxes[0].text, c.text);
    }
    EXPECT_EQ(boxes[0].icon, Icon::Warning);
    EXPECT_TRUE(boxes[0].cancelEnabled) << "the reset follows the box";
    EXPECT_FALSE(boxes[0].calculateEnabled);
    EXPECT_TRUE(w().logs().MemoRunning->lines().empty());
    EXPECT_TRUE(idle());
  }
}

TEST_F(RunOrder, LibraryWithoutItsEntryIsNotCalled) {
  LibraryFolder = [] { return std::filesystem::path(FAKE_TRIVANE_WITHOUT_ENTRY_DIR); };
  profilePage(2);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  ASSERT_EQ(captions(), (std::vector<std::string>{"Error"}));
  EXPECT_EQ(boxes[0].text,
            "A required function, clhde, is missing from " + std::string(FAKE_TRIVANE_WITHOUT_ENTRY_DIR) + "/Trivane.so!");
  EXPECT_TRUE(idle());
}

TEST_F(RunOrder, LibraryRunReportsThroughEveryExport) {
  LibraryFolder = [] { return std::filesystem::path(FAKE_TRIVANE_DIR); };
  profilePage(1);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_EQ(w().logs().MemoRunning->lines(), (std::vector<std::string>{"fake run", "R = 2.5", "all done!"}));
  // The library's rule: scan markers always, a value line once in the whole log.
  EXPECT_EQ(w().logs().MemoDebugLog->lines(),
            (std::vector<std::string>{"plain", "no = 1e+12", "Rant = 3.25", "no = 1e+12"}));
  EXPECT_EQ(boxes.back().progress, w().ProgressBar1->maximum()) << "countmin, three countup, countmax";
  expectEndOfRun("all done!");

  // A second run with the same values adds no value line that is already there.
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_EQ(w().logs().MemoDebugLog->lines(),
            (std::vector<std::string>{"plain", "no = 1e+12", "Rant = 3.25", "no = 1e+12", "plain", "no = 1e+12",
                                      "no = 1e+12"}));
}

TEST_F(RunOrder, LibraryThatNeverResetsTheButtonsStillEnds) {
  LibraryFolder = [] { return std::filesystem::path(FAKE_TRIVANE_DIR); };
  type(w().outputs().Edit_fileout, "nobuttons");
  profilePage(1);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_TRUE(boxes.back().cancelEnabled) << "nothing reset the buttons during the run";
  EXPECT_TRUE(idle()) << "the end of the worker does";
}

TEST_F(RunOrder, NoSecondLaunchWhileTheWorkerStillRuns) {
  LibraryFolder = [] { return std::filesystem::path(FAKE_TRIVANE_DIR); };
  type(w().outputs().Edit_fileout, "wait");  // resets the buttons, then goes on until cancelled
  profilePage(1);
  calculate();
  ASSERT_TRUE(waitFor([&] { return !w().logs().BN_Cancel->isEnabled(); }));
  EXPECT_FALSE(w().outputs().Button_calculate->isEnabled());
  std::filesystem::remove(out / "waitclhde_args.txt");
  std::filesystem::remove(out / "clhde_args.txt");
  w().launcher().Button_calculateClick();  // even a click that reaches the handler starts nothing
  QApplication::processEvents();
  EXPECT_TRUE(boxes.empty());
  w().launcher().BN_CancelClick();
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_EQ(std::atomic_ref<std::int32_t>(CalcThCancel).load(), 1);
  EXPECT_EQ(ConstThCancel.load(), 0);
  EXPECT_FALSE(std::filesystem::exists(out / "clhde_args.txt")) << "no second call";
  expectEndOfRun("cancel seen", kCancelled);
}

// A run that the engine's input checks refuse says so in its box, and why: the input, its value and
// the rule, as the run log names them, whatever the banner's message (the general "zero and/or
// negative" for most).
TEST_F(RunOrder, RefusedRunSaysWhyInItsBox) {
  struct Case {
    const char* name;
    int profilePage;
    std::function<void()> set;
    const char* why;          // the run log's refusal line
    const char* box = nullptr;  // the box's, when it names an input by its label
  };
  const Case cases[] = {
      {"N negative", 0, [&] { type(w().inputs().Edit_N, "-5"); }, "N = -5 refused: N must be above 0"},
      {"N too large", 0, [&] { type(w().inputs().Edit_N, "100000"); }, "N = 100000 refused: N may be at most 10000"},
      {"a above b", 0, [&] { type(w().inputs().Edit_a, "0.06"); },
       "b = 0.055, a = 0.06 refused: the antenna radius b must not be below the plasma radius a"},
      {"Zmin above Zmax", 0,
       [&] {
         type(w().inputs().Edit_z0, "0.5");
         type(w().inputs().Edit_zx, "0.2");
       },
       "z0 = 0.5, zx = 0.2 refused: the axial range must not end below its start",
       "Zmin = 0.5, Zmax = 0.2 refused: the axial range must not end below its start"},
      {"Kmin negative", 0, [&] { type(w().inputs().Edit_km0, "-1"); }, "km0 = -1 refused: km0 must be above 0",
       "Kmin = -1 refused: Kmin must be above 0"},
      // The calculation library beside the program refuses its own inputs alike.
      {"fa beyond 1", 1, [&] { type(w().inputs().Edit_fa, "2"); },
       "fa = 2 refused: the s, t, fa profile needs 0 < fa < 1"},
      {"Nmin negative in the library", 1, [&] { type(w().inputs().Edit_no0, "-1"); },
       "no0 = -1 refused: no0 must be above 0", "Nmin = -1 refused: Nmin must be above 0"},
  };
  LibraryFolder = [] { return std::filesystem::path(TRIVANE_DIR); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(runInNewWindow(c.profilePage, c.set));
    const auto& log = boxes.back().runLog;
    EXPECT_NE(std::find(log.begin(), log.end(), c.why), log.end()) << "the run log names it";
    EXPECT_EQ(boxes.back().text, kRefused + (c.box ? c.box : c.why));
    EXPECT_EQ(boxes.back().icon, Icon::Warning);
  }
}

// A run that failed on the way says in its box where: after the banner's message, the run log's
// first failure line without its mark; the library's solve of a k point, the user formula at one.
TEST_F(RunOrder, FailedRunSaysWhatFailedInItsBox) {
  const std::string mark = "ERROR! ";
  const auto formulaFile = folder / "kphi.txt";
  std::ofstream(formulaFile, std::ios::binary) << "(k)/(0)\n";
  struct Case {
    const char* name;
    std::function<void()> set;
    std::string message;  // the banner's
    std::string failure;  // the start of the first failure line, after its mark
  };
  const Case cases[] = {
      {"library solve at m = 50", [&] { type(w().inputs().Edit_m, "50"); },
       "Error encountered while solving the wave equations. May be caused by inappropriate input values",
       "solver at k = "},
      {"library user formula",
       [&] {
         tick(w().outputs().Check_Kphi);
         w().outputs().Edit_Kphi_Txt->setText(QString::fromStdString(formulaFile.string()));
       },
       "Error encountered while computing. May be caused by inappropriate input values",
       "the user antenna formula failed: it could not be evaluated at k = 5"},
  };
  LibraryFolder = [] { return std::filesystem::path(TRIVANE_DIR); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(runInNewWindow(1, c.set));
    const auto& log = boxes.back().runLog;
    const auto first = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.starts_with(mark); });
    ASSERT_NE(first, log.end()) << "the run log names it";
    EXPECT_EQ(first->substr(mark.size(), c.failure.size()), c.failure);
    const std::string& text = boxes.back().text;
    EXPECT_EQ(text.substr(text.find('\n')),
              "\nThe calculation ended with an error: " + c.message + "\n" + first->substr(mark.size()));
    EXPECT_EQ(boxes.back().icon, Icon::Warning);
  }
}

TEST_F(RunOrder, TimerCountsFromTheWorkersCreation) {
  UniformEngine = &FakeUniformEngine::Run;
  static std::atomic<int> reads;
  reads = 0;
  // Created at 1 s, freed at 3.5 s.
  ClockMilliseconds = [] { return reads++ == 0 ? std::int64_t{1000} : std::int64_t{3500}; };
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_EQ(boxes.back().text, "Calculations took (in seconds):2.5");
}

// Closing during a run ends the program unattended: the question says that the run will be
// cancelled, and the run ends without its box, which would hold the window open until someone
// pressed OK.
TEST_F(RunOrder, ClosingTheWindowStopsTheRunFirst) {
  UniformEngine = &FakeUniformEngine::Run;
  FakeUniformEngine::waitForCancel = true;
  calculate();
  ASSERT_TRUE(waitFor([&] { return w().logs().MemoRunning->count() > 0; }));
  dialogs.script(Answer::Yes);
  EXPECT_FALSE(w().close()) << "the window stays while the run is stopped";
  EXPECT_TRUE(w().isVisible());
  dialogs.script(Answer::No);  // a box that waited for someone would be answered No: never Ok
  ASSERT_TRUE(waitFor([&] { return !w().isVisible(); }));
  EXPECT_TRUE(FakeUniformEngine::sawCancel);
  EXPECT_EQ(captions(), (std::vector<std::string>{"Exit?"}));
  EXPECT_EQ(boxes[0].text, "Exit ORBEK? The running calculation will be cancelled.");
  EXPECT_EQ(w().logs().MemoRunning->lines().back(), "cancel seen");
  EXPECT_FALSE(w().launcher().CalculationRunning());
}

TEST_F(RunOrder, WindowDestroyedDuringARunWaitsForIt) {
  UniformEngine = &FakeUniformEngine::Run;
  FakeUniformEngine::waitForCancel = true;
  calculate();
  ASSERT_TRUE(waitFor([&] { return FakeUniformEngine::calls == 1; }));
  windows.reset();
  EXPECT_TRUE(FakeUniformEngine::sawCancel);
  EXPECT_TRUE(boxes.empty()) << "the window goes: its run ends without a box";
  windows = std::make_unique<OrbekWindows>(dialogs);  // for the fixture's end
}

}  // namespace
}  // namespace orbek::gui
