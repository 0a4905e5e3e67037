#pragma once
// Page 4, "Pl&ots": the chart with its three line series. A plot fills the chart's model from the
// result file that the plot selection names, and the chart then draws it.

#include <QWidget>

class QLineSeries;

namespace orbek::platform {
class ChartView;
}

namespace orbek::gui {

class PlotWindow;

class PlotsPage : public QWidget {
 public:
  PlotsPage();

  //! "&Plot": draws the file that `selection` names (gui/logic/plots.h); a file that cannot be drawn is
  //! reported and leaves the chart as it was.
  void Plot(PlotWindow& selection);

  // ---- Controls (the system's names) ----
  //! The chart; the plots fill its model, Series1..3 draw model series 0..2.
  platform::ChartView* Chart1;
  QLineSeries *Series1, *Series2, *Series3;
};

}  // namespace orbek::gui
