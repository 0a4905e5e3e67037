// Page 2, "Computation &Log": the run log and the debug log ("Power Coupling"), each with its clear
// and save buttons, and "&Cancel".

#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

#include "gui/form_headquarter.h"
#include "gui/page_layout.h"

namespace orbek::gui {

void TFormHeadquarter::buildLogPage() {
  TabSheet_log = new QWidget;
  PageControl1->addTab(TabSheet_log, "Computation &Log");
  QWidget* page = TabSheet_log;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);

  MemoRunning = new platform::Memo(page);
  MemoRunning->setReadOnly(true);
  QFont logFont("DejaVu Sans");
  logFont.setPixelSize(15);
  MemoRunning->setFont(logFont);
  QPalette p = MemoRunning->palette();
  p.setColor(QPalette::Text, Qt::black);
  MemoRunning->setPalette(p);
  MemoDebugLog = new platform::Memo(page);
  MemoDebugLog->setReadOnly(true);

  Button_clear = new QPushButton("Clear Lo&g", page);
  Button_savelog = new QPushButton("Save Log", page);
  Button_clear_programmer_log = new QPushButton("Clear Log", page);
  Button_save_programmer_log = new QPushButton("Save Log", page);
  BN_Cancel = new QPushButton("&Cancel", page);
  BN_Cancel->setEnabled(false);
  for (auto* b : {Button_clear, Button_savelog, Button_clear_programmer_log, Button_save_programmer_log, BN_Cancel})
    b->setFixedSize(84, 24);

  grid->addWidget(Heading("Computation Log", page), 0, 0, 1, 2);
  grid->addWidget(Heading("Power Coupling", page), 0, 2, 1, 2);
  grid->addWidget(MemoRunning, 1, 0, 1, 2);
  grid->addWidget(MemoDebugLog, 1, 2, 1, 2);
  grid->addWidget(Button_clear, 2, 0, Qt::AlignLeft);
  grid->addWidget(Button_savelog, 2, 1, Qt::AlignLeft);
  grid->addWidget(Button_clear_programmer_log, 2, 2, Qt::AlignLeft);
  grid->addWidget(Button_save_programmer_log, 2, 3, Qt::AlignLeft);
  grid->addWidget(BN_Cancel, 3, 0, 1, 4, Qt::AlignHCenter);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(0, 90);
  grid->setColumnMinimumWidth(2, 90);
}

}  // namespace orbek::gui
