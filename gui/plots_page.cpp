// Page 4, "Pl&ots": the chart with its three line series.

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "gui/form_headquarter.h"

namespace orbek::gui {

void TFormHeadquarter::buildPlotsPage() {
  TabSheet1 = new QWidget;
  PageControl1->addTab(TabSheet1, "Pl&ots");
  auto* box = new QVBoxLayout(TabSheet1);
  box->setContentsMargins(4, 4, 4, 4);

  auto* chart = new QChart;
  chart->setBackgroundRoundness(0);
  chart->legend()->hide();
  chart->setTitle("Please choose a plot type from Plot Selection");
  Series1 = new QLineSeries(chart);
  Series2 = new QLineSeries(chart);
  Series3 = new QLineSeries(chart);
  Series1->setColor(Qt::red);
  Series2->setColor(Qt::green);
  Series3->setColor(Qt::yellow);
  auto* bottom = new QValueAxis(chart);
  auto* left = new QValueAxis(chart);
  left->setLabelFormat("%.2f");
  chart->addAxis(bottom, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  for (auto* s : {Series1, Series2, Series3}) {
    chart->addSeries(s);
    s->attachAxis(bottom);
    s->attachAxis(left);
    s->setPointsVisible(false);
  }
  Chart1 = new QChartView(chart, TabSheet1);
  Chart1->setRenderHint(QPainter::Antialiasing);
  Chart1->setFixedSize(566, 324);
  box->addWidget(Chart1, 0, Qt::AlignHCenter | Qt::AlignTop);
  box->addStretch(1);
}

}  // namespace orbek::gui
