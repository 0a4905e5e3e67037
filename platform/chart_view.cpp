#include "platform/chart_view.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <cmath>

namespace orbek::platform {

namespace {

// Room between two labels along an axis [px]: side by side on the bottom axis, one above the other
// on the left axis.
constexpr double kBottomLabelGap = 14;
constexpr double kLeftLabelGap = 6;

QColor ColourOf(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

}  // namespace

ChartView::ChartView(QWidget* parent) : QChartView(new QChart, parent) {
  QChart* c = chart();
  c->setBackgroundRoundness(0);
  c->legend()->hide();
  c->legend()->setAlignment(Qt::AlignRight);
  bottom_ = new QCategoryAxis(c);
  left_ = new QCategoryAxis(c);
  for (QCategoryAxis* a : {bottom_, left_}) a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  c->addAxis(bottom_, Qt::AlignBottom);
  c->addAxis(left_, Qt::AlignLeft);
  for (auto& s : series_) {
    s = new QLineSeries(c);
    c->addSeries(s);
    s->attachAxis(bottom_);
    s->attachAxis(left_);
    s->setPointsVisible(false);
  }
  model_.series[0].colour = 0xff0000;
  model_.series[1].colour = 0x00c000;
  model_.series[2].colour = 0xffff00;
  setRenderHint(QPainter::Antialiasing);
  render();
}

void ChartView::render() {
  QChart* c = chart();
  QStringList lines;
  for (const std::string& line : model_.title) lines << QString::fromStdString(line);
  c->setTitle(lines.join("\n"));
  for (std::size_t i = 0; i < series_.size(); ++i) {
    const ChartSeries& m = model_.series[i];
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(m.points.size()));
    for (const ChartPoint& p : m.points)
      if (std::isfinite(p.x) && std::isfinite(p.y)) points.append(QPointF(p.x, p.y));
    QLineSeries* s = series_[i];
    s->replace(points);
    s->setName(QString::fromStdString(m.title));
    QPen pen(ColourOf(m.colour));
    pen.setWidthF(1.5);
    s->setPen(pen);
    s->setVisible(m.active);
  }
  c->legend()->setVisible(model_.legendVisible);
  for (std::size_t i = 0; i < series_.size(); ++i)
    for (QLegendMarker* marker : c->legend()->markers(series_[i]))
      marker->setVisible(model_.series[i].active && !model_.series[i].title.empty());
  renderAxis(bottom_, model_.bottom, AxisKind::Bottom);
  renderAxis(left_, model_.left, AxisKind::Left);
  viewport()->update();
}

int ChartView::fittingLabels(const ChartAxis& m, AxisKind kind, AxisRange range) const {
  // As many labels as fit side by side (bottom) or one above the other (left): measured on the
  // labels of a first guess, which a second pass corrects when they came out wider.
  const QRectF area = chart()->plotArea();
  const QFontMetricsF metrics(kind == AxisKind::Bottom ? bottom_->labelsFont() : left_->labelsFont());
  const double length = kind == AxisKind::Bottom ? area.width() : area.height();
  int labels = std::max(2, static_cast<int>(length / 60));
  for (int pass = 0; pass < 2; ++pass) {
    double room = metrics.height();
    if (kind == AxisKind::Bottom)
      for (const double tick : AxisTicks(range, m.increment, labels))
        room = std::max(room, metrics.horizontalAdvance(QString::fromStdString(FormatAxisValue(m.valuesFormat, tick))));
    labels = std::max(2, static_cast<int>(length / (room + (kind == AxisKind::Bottom ? kBottomLabelGap : kLeftLabelGap))));
  }
  return labels;
}

void ChartView::renderAxis(QCategoryAxis* axis, const ChartAxis& m, AxisKind kind) {
  const AxisRange range = ShownRange(model_, kind);
  const int maxLabels = fittingLabels(m, kind, range);
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  const double span = range.max - range.min;
  axis->setStartValue(range.min - span * 1e-9);
  QStringList used;
  for (const double tick : AxisTicks(range, m.increment, maxLabels)) {
    QString label = QString::fromStdString(FormatAxisValue(m.valuesFormat, tick));
    // The axis keys its labels by text: a pattern that gives two ticks one text (too few decimals
    // for the spacing) is kept apart by invisible marks.
    while (used.contains(label)) label += QChar(0x200B);
    used << label;
    axis->append(label, tick);
  }
  axis->setRange(range.min, range.max);
  axis->setTitleText(QString::fromStdString(m.title));
}

void ChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  // An axis moved into the plot area (through the zero of the other axis) is drawn as a line there;
  // its labels stay at the edge.
  const QRectF area = chart()->mapRectToScene(chart()->plotArea());
  painter->save();
  painter->setPen(QPen(QColor(0, 0, 0), 1));
  const double left = model_.left.positionPercent;
  if (left > 0 && left <= 100) {
    const double x = area.left() + area.width() * left / 100;
    painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
  }
  const double bottom = model_.bottom.positionPercent;
  if (bottom > 0 && bottom <= 100) {
    const double y = area.bottom() - area.height() * bottom / 100;
    painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  painter->restore();
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  render();
}

}  // namespace orbek::platform
