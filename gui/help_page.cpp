// Page 5, "&Help": the list that opens the instructions, the equations and the about window.

#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/form_headquarter.h"
#include "gui/page_layout.h"

namespace orbek::gui {

void TFormHeadquarter::buildHelpPage() {
  TabSheet_Help = new QWidget;
  PageControl1->addTab(TabSheet_Help, "&Help");
  auto* box = new QVBoxLayout(TabSheet_Help);
  box->setContentsMargins(24, 24, 24, 24);
  box->setSpacing(24);
  Combo_Help = new platform::ComboBox({"ORBEK help", "Equations", "About "}, TabSheet_Help);
  Combo_Help->setText("ORBEK help");
  SizeField(Combo_Help, 180);
  box->addWidget(Combo_Help);
  auto* note =
      new QLabel("Instructions and Equations are HTML documents: they open in your web browser.", TabSheet_Help);
  QFont f = note->font();
  f.setPixelSize(17);
  note->setFont(f);
  note->setWordWrap(true);
  box->addWidget(note);
  box->addStretch(1);
}

}  // namespace orbek::gui
