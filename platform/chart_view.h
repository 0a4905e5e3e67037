#pragma once
// The chart of the plot page drawn with Qt Charts from its Qt-free model (platform/chart_model.h):
// three line series, a bottom and a left axis with labels formatted by the model's number patterns,
// the axis lines moved across the plot area by their position percentages, the legend and the title.
// The plot code changes the model and calls render(); nothing else changes the Qt chart.

#include <QChartView>
#include <array>

#include "platform/chart_model.h"

class QCategoryAxis;
class QLineSeries;

namespace orbek::platform {

class ChartView : public QChartView {
 public:
  explicit ChartView(QWidget* parent = nullptr);

  ChartModel& model() { return model_; }
  const ChartModel& model() const { return model_; }
  //! Shows the model: series, ranges, labels, titles, legend and the axis positions.
  void render();

  QLineSeries* series(int i) const { return series_[i]; }
  QCategoryAxis* leftAxis() const { return left_; }
  QCategoryAxis* bottomAxis() const { return bottom_; }

 protected:
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void renderAxis(QCategoryAxis* axis, const ChartAxis& model, AxisKind kind);
  //! Whether Qt shows every label whole: see labelsFit in chart_view.cpp.
  bool labelsFit(const AxisLabels& labels, AxisKind kind) const;

  ChartModel model_;
  std::array<QLineSeries*, 3> series_{};
  QCategoryAxis* left_;
  QCategoryAxis* bottom_;
};

}  // namespace orbek::platform
