// Pictures of the real Orbek10 for the end-to-end screenshot test: preloaded into the program
// (LD_PRELOAD), it waits for the main window, grabs each page of it, the two info windows and the
// whole screen to PNG files in the folder ORBEK_SNAPSHOTS, writes what it saw into "report.txt"
// there, and ends the program.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>
#include <QWindow>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "tests/gui/preloaded_driver.h"
#include "tests/support/screen_match.h"

namespace {

using orbek::testing::FindControl;
using orbek::testing::FindTopLevel;

// Page switches made by code, as the program's own are: with the focus in no control, a switch moves
// no focus, so that no page's enter or exit check runs.
void SwitchQuietly(std::initializer_list<std::pair<QTabWidget*, int>> switches) {
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  for (auto [pages, index] : switches)
    if (pages) pages->setCurrentIndex(index);
  QApplication::processEvents();
}

void GrabAll(QWidget& w, const QString& folder, QTextStream& report) {
  report << "title=" << w.windowTitle() << "\n";
  report << "application=" << QApplication::applicationName() << "\n";
  report << "visible=" << (w.isVisible() ? 1 : 0) << "\n";
  report << "exposed=" << (w.windowHandle() && w.windowHandle()->isExposed() ? 1 : 0) << "\n";
  report << "platform=" << QGuiApplication::platformName() << "\n";
  report << "size=" << w.width() << "x" << w.height() << "\n";
  // Taken before any page switch.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    report << "screen_matches_window=" << orbek::testing::ScreenMatchesWindow(w, *screen, folder) << "\n";

  auto* PageControl1 = FindControl<QTabWidget>(&w, "PageControl1");
  auto* PageControl2 = FindControl<QTabWidget>(&w, "PageControl2");
  auto* PageControl3 = FindControl<QTabWidget>(&w, "PageControl3");
  for (int i = 0; PageControl1 && i < PageControl1->count(); ++i) {
    SwitchQuietly({{PageControl1, i}});
    const QString name = QString("page-%1.png").arg(i);
    report << name << "=" << (w.grab().save(folder + "/" + name) ? 1 : 0) << "\n";
  }
  // The hidden pages of the Inputs page: "Bounded" with the polynomial profile.
  SwitchQuietly({{PageControl1, 0}, {PageControl3, 1}, {PageControl2, 2}});
  const bool bounded = PageControl3 && PageControl2 && w.grab().save(folder + "/page-0-bounded.png");
  report << "page-0-bounded.png=" << (bounded ? 1 : 0) << "\n";
  SwitchQuietly({{PageControl3, 0}, {PageControl2, 1}});

  QWidget* about = FindTopLevel("AboutBox");
  QWidget* comments = FindTopLevel("AboutBox_comments");
  for (auto [dialog, name] : {std::pair{about, QString("about.png")}, std::pair{comments, QString("comments.png")}}) {
    if (!dialog) {
      report << name << "=0\n";
      continue;
    }
    dialog->show();
    QApplication::processEvents();
    report << name << "=" << (dialog->grab().save(folder + "/" + name) ? 1 : 0) << "\n";
    dialog->hide();
  }
}

void Start() {
  const char* folder = std::getenv("ORBEK_SNAPSHOTS");
  if (!folder || !*folder) return;
  const QString target = QString::fromLocal8Bit(folder);
  orbek::testing::WhenMainWindowShown([target](QWidget* main) {
    QDir().mkpath(target);
    QFile reportFile(target + "/report.txt");
    reportFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream report(&reportFile);
    if (main)
      GrabAll(*main, target, report);
    else
      report << "no main window\n";
    report.flush();
    // Ends the event loop without closing the window, hence without the exit question.
    QApplication::exit(main ? 0 : 1);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
