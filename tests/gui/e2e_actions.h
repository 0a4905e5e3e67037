#pragma once
// The actions of a user at the real window, shared by the end-to-end drivers preloaded into
// Orbek10: clicks and key strokes (QTest events), answers to the message boxes, waits, and the
// report of checks ("check <name>=ok" or "FAIL <name>: ..."), with readers of the result files.
// Each driver is a module of its own and has its own copy of this state.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gui/preloaded_driver.h"

namespace orbek::testing::e2e {

namespace fs = std::filesystem;

inline std::ofstream report;
inline fs::path out;
inline std::vector<std::string> boxes;  // "caption|text" of every box, in order
inline int failures = 0;

inline void Check(const std::string& name, bool ok, const std::string& detail = {}) {
  if (ok) {
    report << "check " << name << "=ok\n";
  } else {
    ++failures;
    report << "FAIL " << name << ": " << detail << "\n";
  }
  report.flush();
}

// Answers every message box as a user who agrees: Yes where it asks, else OK.
inline void AnswerBoxes() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  boxes.push_back(box->windowTitle().toStdString() + "|" + box->text().replace('\n', ' ').toStdString());
  report << "box " << boxes.back() << "\n";
  QAbstractButton* button = box->button(QMessageBox::Yes);
  if (!button) button = box->button(QMessageBox::Ok);
  if (button) QTest::mouseClick(button, Qt::LeftButton);
}

template <class Condition>
inline bool WaitUntil(Condition done, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

//! Makes `window` the active window and waits until it is: with no window manager under Xvfb
//! nothing hands the activation back when a box closes, and the focus events the pages react to
//! need an active window.
inline void Activate(QWidget* window) {
  window->activateWindow();
  QApplication::setActiveWindow(window);
  WaitUntil([&] { return QApplication::activeWindow() == window; }, 5000);
}

inline void Click(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton);
  QApplication::processEvents();
}

inline void ShowTab(QTabWidget* pages, int index) {
  QTabBar* bar = pages->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  QApplication::processEvents();
}

inline void TypeInto(QLineEdit* edit, const std::string& text) {
  Click(edit);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  // Key by key with the character as the event's text, as a keyboard layout delivers it, also
  // for letters beyond ASCII (the folder's name has one).
  for (const QChar ch : QString::fromStdString(text)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &press);
    QApplication::sendEvent(edit, &release);
  }
  QApplication::processEvents();
}

inline void SetTicked(QCheckBox* box, bool on) {
  if (box->isChecked() == on) return;
  // On the box itself: a check box is wider than its caption, and a click beside it does nothing.
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect target = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
  QTest::mouseClick(box, Qt::LeftButton, {}, target.center());
  QApplication::processEvents();
  Check("ticked " + box->text().toStdString(), box->isChecked() == on);
}

inline std::vector<std::string> Lines(const QPlainTextEdit* memo) {
  std::vector<std::string> lines;
  std::istringstream in(memo->toPlainText().toStdString());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline int CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

inline std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

//! The rows of a result file: every line ends in CR LF, every value is followed by ",".
inline std::vector<std::vector<std::string>> Rows(const fs::path& p, std::string& problem) {
  const std::string text = Read(p);
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      problem = "a line without CR LF";
      return rows;
    }
    const std::string line = text.substr(start, end - start);
    if (line.empty() || line.back() != ',') problem = "a row not ended by ','";
    std::vector<std::string> values;
    std::size_t b = 0;
    for (std::size_t c = line.find(','); c != std::string::npos; c = line.find(',', b)) {
      values.push_back(line.substr(b, c - b));
      b = c + 1;
    }
    rows.push_back(values);
    start = end + 2;
  }
  return rows;
}

inline bool AllRows(const std::vector<std::vector<std::string>>& rows, std::size_t from, std::size_t width) {
  for (std::size_t i = from; i < rows.size(); ++i)
    if (rows[i].size() != width) return false;
  return true;
}

inline double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

//! Looks the controls of a form up by their names; remembers the first one that is missing.
class ControlFinder {
 public:
  explicit ControlFinder(QWidget* form) : form_(form) {}
  template <class Control>
  void operator()(Control*& control, const std::string& name) {
    control = orbek::testing::FindControl<Control>(form_, name.c_str());
    if (!control && missing_.empty()) missing_ = name;
  }
  //! True when every control was found; otherwise missing holds the first name that was not.
  bool Complete(std::string& missing) const {
    missing = missing_;
    return missing_.empty();
  }

 private:
  QWidget* form_;
  std::string missing_;
};

//! The start of a driver, from its start-up function: the report (ORBEK_E2E_REPORT) and the output
//! folder (ORBEK_E2E_OUT), the answers to every box, and once the program shows its main window,
//! find(main, w, missing) and drive(w) with the window active, as a user's first click makes it.
//! The report ends with "result=pass" or "result=fail"; a window still shown after drive(w) ends
//! the program with openStatus.
template <class Window>
void StartDriver(bool (*find)(QWidget*, Window&, std::string&), void (*drive)(Window&), int openStatus) {
  const char* reportPath = std::getenv("ORBEK_E2E_REPORT");
  const char* outPath = std::getenv("ORBEK_E2E_OUT");
  if (!reportPath || !outPath) return;
  report.open(reportPath, std::ios::binary | std::ios::trunc);
  out = outPath;
  auto* boxWatch = new QTimer(qApp);
  QObject::connect(boxWatch, &QTimer::timeout, [] { AnswerBoxes(); });
  boxWatch->start(30);
  orbek::testing::WhenMainWindowShown([find, drive, openStatus](QWidget* main) {
    if (main && !(main->isVisible() && main->windowTitle() == "ORBEK v. 1.0")) main = nullptr;
    Check("main window shown", main != nullptr);
    Window w;
    std::string missing;
    if (main && !find(main, w, missing)) {
      Check("the window names its controls", false, "no control " + missing);
      main = nullptr;
    }
    if (main) {
      Activate(main);
      drive(w);
    }
    report << "result=" << (failures == 0 ? "pass" : "fail") << "\n";
    report.flush();
    if (main && main->isVisible()) QApplication::exit(openStatus);
  });
}

}  // namespace orbek::testing::e2e
