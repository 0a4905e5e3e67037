#pragma once
// The axis labels as the chart shows them, checked against what the user must be able to read: every
// label drawn whole (Qt cuts a label that has too little room to "1..."), at round values (multiples
// of 1, 2, 2.5 or 5 times a power of ten).

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/chart_view.h"

namespace orbek::gui::testing {

//! What is wrong with the labels of the chart as drawn; empty when nothing is.
inline std::string ChartLabelProblem(platform::ChartView& view) {
  QStringList drawn;
  for (QGraphicsItem* item : view.scene()->items())
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
      drawn << text->toPlainText();
  for (const QString& text : drawn)
    if (text.contains("...") || text.contains(QChar(0x2026))) return "a label is cut: " + text.toStdString();
  for (QCategoryAxis* axis : {view.bottomAxis(), view.leftAxis()}) {
    const QStringList labels = axis->categoriesLabels();
    std::vector<double> ticks;
    for (const QString& label : labels) {
      QString shown = label;
      shown.remove(QChar(0x200B));
      if (!drawn.contains(shown)) return "the label " + shown.toStdString() + " is not drawn whole";
      ticks.push_back(axis->endValue(label));
    }
    if (ticks.size() < 2) continue;
    const double spacing = ticks[1] - ticks[0];
    const double mantissa = spacing / std::pow(10.0, std::floor(std::log10(spacing)));
    bool round = false;
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0}) round = round || std::fabs(mantissa - m) < 1e-9;
    char at[80];
    if (!round) {
      std::snprintf(at, sizeof at, "the labels stand %g apart", spacing);
      return at;
    }
    for (const double tick : ticks)
      if (std::fabs(tick / spacing - std::round(tick / spacing)) > 1e-6) {
        std::snprintf(at, sizeof at, "the label at %g is no multiple of %g", tick, spacing);
        return at;
      }
  }
  return {};
}

}  // namespace orbek::gui::testing
