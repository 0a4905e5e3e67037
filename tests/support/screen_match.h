#pragma once
// For the drivers preloaded into a program on a virtual X display: the proof that a window is on
// the screen is that the screen, where the window lies, holds the window's own pixels.

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace orbek::testing {

//! The share of the window's pixels (every second row and column) that the screen shows at the
//! window's place; the screen's picture is saved as "screen.png" in `folder`.
inline double ScreenMatchesWindow(QWidget& w, QScreen& screen, const QString& folder) {
  const QImage shown = screen.grabWindow(0).toImage();
  shown.save(folder + "/screen.png");
  const QImage own = w.grab().toImage().convertToFormat(shown.format());
  const QPoint origin = w.mapToGlobal(QPoint(0, 0)) - screen.geometry().topLeft();
  long same = 0, total = 0;
  for (int y = 0; y < own.height(); y += 2) {
    for (int x = 0; x < own.width(); x += 2) {
      const QPoint p = origin + QPoint(x, y);
      if (!shown.rect().contains(p)) continue;
      ++total;
      if (shown.pixel(p) == own.pixel(x, y)) ++same;
    }
  }
  return total ? static_cast<double>(same) / total : 0.0;
}

}  // namespace orbek::testing
