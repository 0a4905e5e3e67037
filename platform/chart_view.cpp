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

// Qt Charts gives each label of an axis the length of the axis divided by the number of its labels
// and one, less a padding on either side, and cuts a label that is longer to "1...": the labels
// must fit that room, not only the distance between two of them [px].
constexpr double kLabelPadding = 5;
// Room kept besides, for a plot area that the new labels narrow a little [px].
constexpr double kLabelMargin = 4;
// The diameter of the marker that shows a series of one point [px].
constexpr double kSinglePointMarker = 9;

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
    s->setMarkerSize(kSinglePointMarker);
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
    // A line needs two points: a series of one (a run without a scan) shows it as a marker.
    s->setPointsVisible(points.size() == 1);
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

bool ChartView::labelsFit(const AxisLabels& labels, AxisKind kind) const {
  if (labels.ticks.empty()) return true;
  const QRectF area = chart()->plotArea();
  const QFontMetricsF metrics(kind == AxisKind::Bottom ? bottom_->labelsFont() : left_->labelsFont());
  // Side by side on the bottom axis, one above the other on the left axis.
  double size = metrics.height();
  if (kind == AxisKind::Bottom)
    for (const std::string& text : labels.texts)
      size = std::max(size, metrics.horizontalAdvance(QString::fromStdString(text)));
  const double length = kind == AxisKind::Bottom ? area.width() : area.height();
  const double room = length / static_cast<double>(labels.ticks.size() + 1) - 2 * kLabelPadding;
  return size + kLabelMargin <= room;
}

void ChartView::renderAxis(QCategoryAxis* axis, const ChartAxis& m, AxisKind kind) {
  const AxisRange range = ShownRange(model_, kind);
  const AxisLabels labels =
      AxisTicks(range, m.increment, m.valuesFormat, [&](const AxisLabels& l) { return labelsFit(l, kind); });
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  const double span = range.max - range.min;
  axis->setStartValue(range.min - span * 1e-9);
  QStringList used;
  for (std::size_t i = 0; i < labels.ticks.size(); ++i) {
    const double tick = labels.ticks[i];
    QString label = QString::fromStdString(labels.texts[i]);
    // The axis keys its labels by text: two ticks of one text (none shows its value, and the widest
    // spacing was taken) are kept apart by invisible marks.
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
