// The real Tolvenar on a virtual X display: preloaded into the program (LD_PRELOAD), it waits for the
// start screen's window, writes what it sees into "report.txt" in the folder TOLVENAR_SNAPSHOTS,
// grabs the window and the screen to PNG files there, then clicks "Run from CD" and the close glyph
// as a user would. The program ends through its own close handler.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "tests/support/screen_match.h"

namespace {

QWidget* StartScreenWindow() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "Form1") return top;
  return nullptr;
}

void Report(QWidget& w, const QString& folder, QTextStream& report) {
  report << "platform=" << QGuiApplication::platformName() << "\n";
  report << "application=" << QApplication::applicationName() << "\n";
  report << "visible=" << (w.isVisible() ? 1 : 0) << "\n";
  report << "exposed=" << (w.windowHandle() && w.windowHandle()->isExposed() ? 1 : 0) << "\n";
  report << "frameless=" << (w.windowFlags().testFlag(Qt::FramelessWindowHint) ? 1 : 0) << "\n";
  report << "size=" << w.width() << "x" << w.height() << "\n";
  report << "frame=" << w.frameGeometry().width() << "x" << w.frameGeometry().height() << "\n";
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    const QPoint want = desk.topLeft() + QPoint((desk.width() - w.width()) / 2, (desk.height() - w.height()) / 2);
    const QPoint at = w.geometry().topLeft();
    report << "centred=" << ((at - want).manhattanLength() <= 2 ? 1 : 0) << "\n";
    report << "screen_matches_window=" << orbek::testing::ScreenMatchesWindow(w, *screen, folder) << "\n";
  }
  report << "tolvenar.png=" << (w.grab().save(folder + "/tolvenar.png") ? 1 : 0) << "\n";
}

// A click through the window system at the middle of the control, so that the window finds the
// control under the mouse as it does for a user's click.
void Click(QWidget& w, const char* control) {
  if (auto* target = w.findChild<QWidget*>(control))
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, target->geometry().center());
}

void Start() {
  const char* folder = std::getenv("TOLVENAR_SNAPSHOTS");
  if (!folder || !*folder) return;
  const QString target = QString::fromLocal8Bit(folder);
  // The start-up function runs inside the QApplication constructor, before the window exists; give
  // the X server time to map and paint it.
  QTimer::singleShot(800, qApp, [target] {
    QDir().mkpath(target);
    QFile reportFile(target + "/report.txt");
    reportFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream report(&reportFile);
    QWidget* w = StartScreenWindow();
    if (!w) {
      report << "no start screen window\n";
      report.flush();
      QApplication::exit(2);
      return;
    }
    Report(*w, target, report);
    report.flush();
    Click(*w, "Image5");
    // The close glyph must end the program by itself; the exit status tells when it did not.
    QTimer::singleShot(5000, qApp, [] { QApplication::exit(3); });
    Click(*w, "Image2");
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
