/*
 * Builds the Plots page around one fixed-size chart whose first three series it keeps, and redraws
 * that chart after PlotSelected has refilled its model from the plot selection.
 */
#include "gui/plots_page.h"

#include <QVBoxLayout>

#include "gui/logic/plots.h"
#include "platform/chart_view.h"

namespace orbek::gui {

PlotsPage::PlotsPage() {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(4, 4, 4, 4);

  Chart1 = new platform::ChartView(this);
  Chart1->setObjectName("Chart1");
  Series1 = Chart1->series(0);
  Series2 = Chart1->series(1);
  Series3 = Chart1->series(2);
  platform::ChartModel& chart = Chart1->model();
  chart.left.valuesFormat = "0.00";
  chart.left.increment = 0.01;
  chart.title = {"Please choose a plot type from Plot Selection"};
  // Drawn once here so the prompt title shows before any plot is made.
  Chart1->render();
  Chart1->setFixedSize(566, 324);
  box->addWidget(Chart1, 0, Qt::AlignHCenter | Qt::AlignTop);
  box->addStretch(1);
}

void PlotsPage::Plot(PlotWindow& selection) {
  PlotSelected(selection, Chart1->model());
  Chart1->render();
}

}  // namespace orbek::gui
