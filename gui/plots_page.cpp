// Page 4, "Pl&ots": the chart with its three line series.

#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/form_headquarter.h"
#include "platform/chart_view.h"

namespace orbek::gui {

void TFormHeadquarter::buildPlotsPage() {
  TabSheet1 = new QWidget;
  PageControl1->addTab(TabSheet1, "Pl&ots");
  auto* box = new QVBoxLayout(TabSheet1);
  box->setContentsMargins(4, 4, 4, 4);

  Chart1 = new platform::ChartView(TabSheet1);
  Series1 = Chart1->series(0);
  Series2 = Chart1->series(1);
  Series3 = Chart1->series(2);
  platform::ChartModel& chart = Chart1->model();
  chart.left.valuesFormat = "0.00";
  chart.left.increment = 0.01;
  chart.title = {"Please choose a plot type from Plot Selection"};
  Chart1->render();
  Chart1->setFixedSize(566, 324);
  box->addWidget(Chart1, 0, Qt::AlignHCenter | Qt::AlignTop);
  box->addStretch(1);
}

}  // namespace orbek::gui
