// Focus entry and exit only between controls of one window, pages as controls, and the cancelled
// move of an exit handler that sends the focus back.

#include "platform/focus_tracker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>
#include <vector>

namespace orbek::platform {
namespace {

// One window holds line edit a and a tab widget whose pages hold b and c. Each handler appends
// "enter x" or "exit x" to log, which the tests compare against.
class FocusFixture : public ::testing::Test {
 protected:
  FocusFixture() : focus(new FocusTracker(&window)) {
    auto* box = new QVBoxLayout(&window);
    a = new QLineEdit("a", &window);
    box->addWidget(a);
    tabs = new QTabWidget(&window);
    box->addWidget(tabs);
    page0 = new QWidget;
    page1 = new QWidget;
    tabs->addTab(page0, "0");
    tabs->addTab(page1, "1");
    b = new QLineEdit("b", page0);
    (new QVBoxLayout(page0))->addWidget(b);
    c = new QLineEdit("c", page1);
    (new QVBoxLayout(page1))->addWidget(c);
    for (auto [w, name] : {std::pair{a, "a"}, std::pair{b, "b"}, std::pair{c, "c"}}) {
      focus->onEnter(w, [this, name = std::string(name)] { log.push_back("enter " + name); });
      focus->onExit(w, [this, name = std::string(name)] { log.push_back("exit " + name); });
    }
    // Only page0 is made a container with handlers of its own, so a move into or out of b also
    // passes page0, and a move to c passes nothing.
    focus->addContainer(page0);
    focus->onEnter(page0, [this] { log.push_back("enter page0"); });
    focus->onExit(page0, [this] { log.push_back("exit page0"); });
    // The window must be shown and active before setFocus calls give any widget the focus.
    window.show();
    activate(&window);
  }

  static void activate(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
  }

  // The focus reason is a mouse click, and processEvents delivers the focus events before the test
  // reads the log.
  void click(QWidget* w) {
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }

  QWidget window;
  FocusTracker* focus;
  QLineEdit *a, *b, *c;
  QTabWidget* tabs;
  QWidget *page0, *page1;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The first click logs only "enter a", as no control held the focus before. Moving a to b runs
// exit a, enter page0, enter b. Moving back runs exit b, exit page0, enter a.
TEST_F(FocusFixture, MovesRunExitContainersThenEnter) {
  click(a);
  click(b);
  click(a);
  EXPECT_EQ(log, (Log{"enter a", "exit a", "enter page0", "enter b", "exit b", "exit page0", "enter a"}));
}

TEST_F(FocusFixture, AnotherWindowTakingTheFocusIsNoExit) {
  click(b);
  log.clear();
  QDialog box;
  auto* inBox = new QLineEdit(&box);
  box.show();
  activate(&box);
  inBox->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), inBox) << "the box must really hold the focus";
  box.hide();
  activate(&window);
  EXPECT_EQ(log, Log{}) << "a box opening and closing moves nothing";
  EXPECT_EQ(focus->activeControl(), b);
  click(a);
  EXPECT_EQ(log, (Log{"exit b", "exit page0", "enter a"}));
}

// The new exit handler replaces the fixture's one for a, since "exit a" appears once.
TEST_F(FocusFixture, ExitHandlerSendingTheFocusBackCancelsTheMove) {
  click(a);
  focus->onExit(a, [this] {
    log.push_back("exit a");
    focus->setFocusTo(a);
  });
  log.clear();
  click(b);
  EXPECT_EQ(log, Log{"exit a"}) << "the target is not entered";
  EXPECT_EQ(focus->activeControl(), a);
  EXPECT_EQ(QApplication::focusWidget(), a);
}

// The real modal box, closed by a timer as a user would close it.
void ShowRealBox(QWidget* owner) {
  // The timer fires inside the message box's own event loop and accepts the box, so warning
  // returns after 50 ms.
  QTimer::singleShot(50, [] {
    if (QWidget* box = QApplication::activeModalWidget()) static_cast<QMessageBox*>(box)->accept();
  });
  QMessageBox::warning(owner, "Missing input", "Please specify a value");
}

TEST_F(FocusFixture, RealBoxInAnExitHandlerThatSendsTheFocusBack) {
  click(a);
  focus->onExit(a, [this] {
    log.push_back("exit a");
    ShowRealBox(&window);
    focus->setFocusTo(a);
  });
  log.clear();
  click(b);
  // The window is activated again after the box closes, so the focus checks below read a settled
  // state.
  activate(&window);  // the window is active again once the box has gone
  EXPECT_EQ(log, Log{"exit a"}) << "the box caused no second exit and b was not entered";
  EXPECT_EQ(focus->activeControl(), a);
  EXPECT_EQ(QApplication::focusWidget(), a);
}

TEST_F(FocusFixture, RealBoxInAnEnterHandlerLeavesTheFocusOnTheTarget) {
  click(a);
  focus->onEnter(page0, [this] {
    log.push_back("enter page0");
    ShowRealBox(&window);
  });
  log.clear();
  click(b);
  activate(&window);
  EXPECT_EQ(log, (Log{"exit a", "enter page0", "enter b"}));
  EXPECT_EQ(focus->activeControl(), b);
  EXPECT_EQ(QApplication::focusWidget(), b);
}

// Switching to tab 1 hides page0 and with it the focused b, but inside silently neither b's exit
// nor page0's exit runs.
TEST_F(FocusFixture, CodeMadeChangesRunNoHandler) {
  click(b);
  log.clear();
  focus->silently([&] { tabs->setCurrentIndex(1); });
  QApplication::processEvents();
  EXPECT_EQ(log, Log{});
}

}  // namespace
}  // namespace orbek::platform
