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
#include <utility>

#include "gui/about_box.h"
#include "gui/about_box_comments.h"
#include "gui/form_headquarter.h"
#include "platform/focus_tracker.h"
#include "tests/gui/preloaded_driver.h"
#include "tests/support/screen_match.h"

namespace {

using orbek::gui::TFormHeadquarter;

void GrabAll(TFormHeadquarter& w, const QString& folder, QTextStream& report) {
  report << "title=" << w.windowTitle() << "\n";
  report << "application=" << QApplication::applicationName() << "\n";
  report << "visible=" << (w.isVisible() ? 1 : 0) << "\n";
  report << "exposed=" << (w.windowHandle() && w.windowHandle()->isExposed() ? 1 : 0) << "\n";
  report << "platform=" << QGuiApplication::platformName() << "\n";
  report << "size=" << w.width() << "x" << w.height() << "\n";
  // Taken before any page switch.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    report << "screen_matches_window=" << orbek::testing::ScreenMatchesWindow(w, *screen, folder) << "\n";

  // Page switches made silently: a switch by code must not run the pages' enter and exit checks.
  for (int i = 0; i < w.PageControl1->count(); ++i) {
    w.focus().silently([&] { w.PageControl1->setCurrentIndex(i); });
    QApplication::processEvents();
    const QString name = QString("page-%1.png").arg(i);
    report << name << "=" << (w.grab().save(folder + "/" + name) ? 1 : 0) << "\n";
  }
  // The hidden pages of the Inputs page: "Bounded" with the polynomial profile.
  w.focus().silently([&] {
    w.PageControl1->setCurrentIndex(0);
    w.PageControl3->setCurrentIndex(1);
    w.PageControl2->setCurrentIndex(2);
  });
  QApplication::processEvents();
  report << "page-0-bounded.png=" << (w.grab().save(folder + "/page-0-bounded.png") ? 1 : 0) << "\n";
  w.focus().silently([&] {
    w.PageControl3->setCurrentIndex(0);
    w.PageControl2->setCurrentIndex(1);
  });

  QWidget* about = orbek::testing::FindTopLevel<orbek::gui::TAboutBox>();
  QWidget* comments = w.commentsWindow();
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
  orbek::testing::WhenMainWindowShown([target](TFormHeadquarter* main) {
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
