/*
 * When ORBEK_GRAB_PAGES names a folder, a single-shot timer runs GrabAll once, 800 ms after
 * scheduling, and then quits the application with code 0. GrabAll writes key=value lines to
 * report.txt as it goes: window state, a screen-to-window pixel match ratio, and whether each PNG
 * saved (1 or 0). It grabs each main tab, one Inputs sub-page combination and the about and
 * comments windows. Tab switches run inside focus().silently, each followed by processEvents so
 * the new page is painted before its grab.
 */
#include "gui/page_snapshots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "gui/orbek_windows.h"
#include "platform/focus_tracker.h"

namespace orbek::gui {

namespace {

void GrabAll(OrbekWindows& windows, const QString& folder) {
  TFormHeadquarter& w = windows.main;
  // mkpath creates any missing parent folders. Opening with Truncate starts report.txt anew on
  // every run.
  QDir().mkpath(folder);
  QFile reportFile(folder + "/report.txt");
  reportFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
  QTextStream report(&reportFile);
  report << "title=" << w.windowTitle() << "\n";
  report << "application=" << QApplication::applicationName() << "\n";
  report << "visible=" << (w.isVisible() ? 1 : 0) << "\n";
  report << "exposed=" << (w.windowHandle() && w.windowHandle()->isExposed() ? 1 : 0) << "\n";
  report << "platform=" << QGuiApplication::platformName() << "\n";
  report << "size=" << w.width() << "x" << w.height() << "\n";

  // What the X server shows, before any page switch: the proof that the window is on the screen is
  // that the screen, where the window lies, holds the window's own pixels.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // grabWindow(0) takes the whole screen, which is also saved as screen.png.
    const QImage shown = screen->grabWindow(0).toImage();
    shown.save(folder + "/screen.png");
    const QImage own = w.grab().toImage().convertToFormat(shown.format());
    // The origin is the window's top-left in screen-image coordinates. For example, a window at
    // global (100, 50) on a screen starting at (0, 0) compares its own pixel (x, y) with the
    // screen pixel (100 + x, 50 + y).
    const QPoint origin = w.mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    long same = 0, total = 0;
    // Stepping by 2 in both directions samples a quarter of the pixels. Points that fall off the
    // screen are skipped and are not counted in `total`.
    for (int y = 0; y < own.height(); y += 2) {
      for (int x = 0; x < own.width(); x += 2) {
        const QPoint p = origin + QPoint(x, y);
        if (!shown.rect().contains(p)) continue;
        ++total;
        if (shown.pixel(p) == own.pixel(x, y)) ++same;
      }
    }
    // The ratio is same/total. It is 0.0 when no sampled point lay on the screen, which avoids a
    // division by zero.
    report << "screen_matches_window=" << (total ? static_cast<double>(same) / total : 0.0) << "\n";
  }
  for (int i = 0; i < w.PageControl1->count(); ++i) {
    w.focus().silently([&] { w.PageControl1->setCurrentIndex(i); });
    QApplication::processEvents();
    const QString name = QString("page-%1.png").arg(i);
    const bool saved = w.grab().save(folder + "/" + name);
    report << name << "=" << (saved ? 1 : 0) << "\n";
  }
  // The hidden pages of the Inputs page: "Bounded" with the polynomial profile.
  w.focus().silently([&] {
    w.PageControl1->setCurrentIndex(0);
    w.PageControl3->setCurrentIndex(1);
    w.PageControl2->setCurrentIndex(2);
  });
  QApplication::processEvents();
  // This picture shows the Inputs tab with the sub-page indices just set, 1 and 2.
  report << "page-0-bounded.png=" << (w.grab().save(folder + "/page-0-bounded.png") ? 1 : 0) << "\n";
  w.focus().silently([&] {
    w.PageControl3->setCurrentIndex(0);
    w.PageControl2->setCurrentIndex(1);
  });
  // Each info window is shown, painted through processEvents, grabbed, and hidden again.
  for (auto [dialog, name] : {std::pair<QWidget*, QString>{&windows.about, "about.png"},
                              std::pair<QWidget*, QString>{&windows.comments, "comments.png"}}) {
    dialog->show();
    QApplication::processEvents();
    report << name << "=" << (dialog->grab().save(folder + "/" + name) ? 1 : 0) << "\n";
    dialog->hide();
  }
  report.flush();
}

}  // namespace

bool ScheduleSnapshotsIfAsked(OrbekWindows& windows) {
  const char* folder = std::getenv("ORBEK_GRAB_PAGES");
  // An unset or empty variable schedules nothing and returns false.
  if (!folder || !*folder) return false;
  const QString target = QString::fromLocal8Bit(folder);
  // Give the window time to be mapped and painted, then grab and end without the exit question.
  QTimer::singleShot(800, qApp, [&windows, target] {
    GrabAll(windows, target);
    QApplication::exit(0);
  });
  return true;
}

}  // namespace orbek::gui
