// The callbacks as the window applies them: line formats, the library's debug-log rule, the
// progress bar, the button reset, and the order of calls sent from a worker.

#include <QPlainTextEdit>
#include <cstring>
#include <thread>

#include "launch_fixture.h"
#include "platform/exports.h"

namespace orbek::gui {
namespace {

using EngineCallbacks = testing::LaunchFixture;

//! Runs the action when the watched widget is enabled or disabled.
class EnabledChangeWatch : public QObject {
 public:
  explicit EnabledChangeWatch(std::function<void()> action) : action_(std::move(action)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) action_();
    return false;
  }

 private:
  std::function<void()> action_;
};

TEST_F(EngineCallbacks, LinesAsTheWindowShowsThem) {
  struct Case {
    const char* name;
    std::function<void()> calls;
    std::vector<std::string> runLog, debugLog;
  };
  char text[32];
  const auto with = [&](const char* t) { return std::strcpy(text, t); };
  const Case cases[] = {
      {"run-log values with 10 significant digits",
       [&] {
         programflow(with("R = "), 2.5);
         programflow(with("no = "), 1e12);
         programflow(with("x = "), 0.0123456789012);
         programflow(with("fo = "), 13560000);
         programflow("plain line");
       },
       {"R = 2.5", "no = 1e+12", "x = 0.0123456789", "fo = 13560000", "plain line"},
       {}},
      {"scan markers always, other value lines once",
       [&] {
         for (int i = 0; i < 2; ++i) {
           debugmessage(with("no = "), 1e12);
           debugmessage(with("Rant = "), 3.25);
           debugmessage(with("Bo = "), 200);
           debugmessage(with("Bo="), 5);  // no blank: not a marker
         }
       },
       {},
       {"no = 1e+12", "Rant = 3.25", "Bo = 200", "Bo=5", "no = 1e+12", "Bo = 200"}},
      {"plain debug lines always",
       [&] {
         debugmessage(with("Rant = 3.25"));
         debugmessage(with("Rant = 3.25"));
       },
       {},
       {"Rant = 3.25", "Rant = 3.25"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w().logs().Button_clearClick();
    w().logs().Button_clear_programmer_logClick();
    c.calls();
    QApplication::processEvents();
    EXPECT_EQ(w().logs().MemoRunning->lines(), c.runLog);
    EXPECT_EQ(w().logs().MemoDebugLog->lines(), c.debugLog);
  }
}

TEST_F(EngineCallbacks, ValueLineOfAnEarlierRunIsNotRepeated) {
  char text[] = "Rant = ";
  debugmessage(text, 3.25);
  QApplication::processEvents();
  // Another run (a run-start mark of the built-in engine does not reset the library's rule).
  rundebugmessage_runstart();
  debugmessage(text, 3.25);
  QApplication::processEvents();
  EXPECT_EQ(w().logs().MemoDebugLog->lines(), std::vector<std::string>{"Rant = 3.25"});
  w().logs().Button_clear_programmer_logClick();  // "Clear Log" forgets it
  debugmessage(text, 3.25);
  QApplication::processEvents();
  EXPECT_EQ(w().logs().MemoDebugLog->lines(), std::vector<std::string>{"Rant = 3.25"});
}

TEST_F(EngineCallbacks, ProgressBarWrapsAndResets) {
  w().ProgressBar1->setValue(98);
  for (int i = 0; i < 4; ++i) countup();
  QApplication::processEvents();
  // 99, 100, then past the maximum from the minimum again: 1, 2.
  EXPECT_EQ(w().ProgressBar1->value(), 2);
  countmax();
  QApplication::processEvents();
  EXPECT_EQ(w().ProgressBar1->value(), 100);
  countmin();
  QApplication::processEvents();
  EXPECT_EQ(w().ProgressBar1->value(), 0);
}

TEST_F(EngineCallbacks, ResetEndsTheRunAndChangesNothingWhenIdle) {
  // The buttons as a run leaves them once its worker has ended: the reset makes the window idle.
  w().outputs().Button_calculate->setEnabled(false);
  w().logs().BN_Cancel->setEnabled(true);
  RsetBTN();
  QApplication::processEvents();
  EXPECT_TRUE(idle());
  // A second reset, now while idle, changes nothing visible.
  programflow("a line");
  w().ProgressBar1->setValue(40);
  QApplication::processEvents();
  const auto runLog = w().logs().MemoRunning->lines();
  const auto debugLog = w().logs().MemoDebugLog->lines();
  RsetBTN();
  QApplication::processEvents();
  EXPECT_TRUE(idle());
  EXPECT_EQ(w().logs().MemoRunning->lines(), runLog);
  EXPECT_EQ(w().logs().MemoDebugLog->lines(), debugLog);
  EXPECT_EQ(w().ProgressBar1->value(), 40);
}

TEST_F(EngineCallbacks, WorkerCallsArriveInTheOrderSent) {
  // The window as during a run; the run log's length is taken when "&Cancel" is disabled.
  w().logs().BN_Cancel->setEnabled(true);
  int linesAtReset = -1;
  EnabledChangeWatch watch([&] {
    if (!w().logs().BN_Cancel->isEnabled()) linesAtReset = w().logs().MemoRunning->count();
  });
  w().logs().BN_Cancel->installEventFilter(&watch);
  constexpr int kLines = 5000;
  std::thread worker([] {
    char buffer[32];
    for (int i = 0; i < kLines; ++i) {
      std::snprintf(buffer, sizeof buffer, "line %d", i);
      if (i % 3 == 0)
        programflow(buffer);
      else
        programflow(buffer, i);
      debugmessage(buffer);
      countup();
      std::memset(buffer, 'x', sizeof buffer - 1);  // the caller reuses its buffer at once
      buffer[sizeof buffer - 1] = 0;
    }
    RsetBTN();
    programflow("after the reset");
  });
  worker.join();
  ASSERT_TRUE(waitFor([&] { return w().logs().MemoRunning->count() == kLines + 1; }, 60000));
  const auto runLog = w().logs().MemoRunning->lines();
  const auto debugLog = w().logs().MemoDebugLog->lines();
  ASSERT_EQ(debugLog.size(), static_cast<std::size_t>(kLines));
  for (int i = 0; i < kLines; ++i) {
    const std::string line = "line " + std::to_string(i);
    ASSERT_EQ(runLog[i], i % 3 == 0 ? line : line + std::to_string(i)) << i;
    ASSERT_EQ(debugLog[i], line) << i;
  }
  EXPECT_EQ(runLog.back(), "after the reset");
  EXPECT_EQ(linesAtReset, kLines) << "the reset takes effect after every line sent before it, before the next";
}

}  // namespace
}  // namespace orbek::gui
