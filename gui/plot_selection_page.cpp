/*
 * Lays out the Plot Selection page on one grid. The six result-file radio buttons fill column 0
 * across rows 0–2. Column 1 holds, top to bottom, the scan-point list, the W field/component/type
 * choices and the R(n,B) area, with "&Plot" centred in row 3 under both columns. The R(n,B) group
 * starts with no item and disabled, and its two lists start empty and disabled. The W lists start
 * at their first item. Naming and the behaviour connections run last, once every control exists.
 */
#include "gui/plot_selection_page.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/page_layout.h"

namespace orbek::gui {

namespace {

// A scan-point item names its point by whole numbers ("Bo = 200 no = 1000000000000"), and a cut one
// names no point: the box grows to its widest item, and its list never elides.
void ShowItemsWhole(QComboBox* box, int minimumWidth) {
  // A width of 0 fixes only the row height. The minimum width is a floor. AdjustToContents widens
  // the box to its widest item, and the Fixed policy keeps the layout from squeezing or stretching
  // it.
  SizeField(box, 0);
  box->setMinimumWidth(minimumWidth);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  box->view()->setTextElideMode(Qt::ElideNone);
}

}  // namespace

PlotSelectionPage::PlotSelectionPage(PageHost& host, const InputsPage& inputs)
    : WindowPage(host), inputs_(inputs) {
  QWidget* page = this;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(8);

  auto* files = new QVBoxLayout;
  files->setSpacing(4);
  files->addWidget(Heading("Plot File", page));
  RadioButtonRPk = new QRadioButton("S-Pk", page);
  RadioButtonRPr = new QRadioButton("Pr", page);
  RadioButtonRPz = new QRadioButton("Pz", page);
  RadioButtonBEJrzp = new QRadioButton("W(r,zp)", page);
  RadioButtonBEJrpz = new QRadioButton("W(rp,z)", page);
  RadioButton_RnB = new QRadioButton("R(n,B)", page);
  for (auto* r : {RadioButtonRPk, RadioButtonRPr, RadioButtonRPz, RadioButtonBEJrzp, RadioButtonBEJrpz, RadioButton_RnB})
    files->addWidget(r);
  files->addStretch(1);
  // Spanning rows 0–2, top-aligned, the radio column stands beside all three groups on the right.
  grid->addLayout(files, 0, 0, 3, 1, Qt::AlignTop);

  GroupBox_whichline = new QGroupBox("Which no or Bo?", page);
  auto* which = new QVBoxLayout(GroupBox_whichline);
  // The list starts empty and is filled by PreparePlotSelection on each focus entry.
  ComboBox_whichline = new platform::ComboBox({}, GroupBox_whichline);
  ShowItemsWhole(ComboBox_whichline, 180);
  which->addWidget(ComboBox_whichline);
  GroupBox_whichline->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  grid->addWidget(GroupBox_whichline, 0, 1);

  auto* w = new QGroupBox("W", page);
  auto* wGrid = new QGridLayout(w);
  wGrid->setHorizontalSpacing(10);
  ComboBox_field = new platform::ComboBox({"B", "E", "J"}, w);
  ComboBox_component = new platform::ComboBox({"r", "phi", "z"}, w);
  ComboBox_type = new platform::ComboBox({"real part", "imag part", "magnitude", "phase"}, w);
  int column = 0;
  // Each tuple gives a caption in row 0 and its combo in row 1. `column` post-increments, so after
  // the loop it is 3. Check_Magn goes in column 3, and column 4 stretches.
  for (auto [label, combo, width] : {std::tuple{"Field", ComboBox_field, 50}, std::tuple{"Component", ComboBox_component, 60},
                                     std::tuple{"Type", ComboBox_type, 100}}) {
    wGrid->addWidget(Caption(label, w), 0, column);
    SizeField(combo, width);
    wGrid->addWidget(combo, 1, column++);
  }
  Check_Magn = new QCheckBox("Magnitude", w);
  wGrid->addWidget(Check_Magn, 1, column);
  wGrid->setColumnStretch(column + 1, 1);
  w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  wGrid->setVerticalSpacing(2);
  grid->addWidget(w, 1, 1);

  RadioGroup_RNB = new platform::RadioGroup("R(n,B)", {"R(B) for given n", "R(n) for given B"}, 1, page);
  // With no item chosen, RadioGroup_RNBClick changes nothing until the user picks one.
  RadioGroup_RNB->setItemIndex(-1);
  RadioGroup_RNB->setEnabled(false);
  auto* rnbArea = new QWidget(page);
  rnbArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* rnb = new QGridLayout(rnbArea);
  rnb->setContentsMargins(0, 0, 0, 0);
  rnb->setHorizontalSpacing(10);
  // The radio group spans both rows. ComboBox_Rn (row 0, bottom-aligned) is the list that item 0
  // enables, and ComboBox_RB (row 1, centred) is the one item 1 enables.
  rnb->addWidget(RadioGroup_RNB, 0, 0, 2, 1);
  ComboBox_Rn = new platform::ComboBox({}, page);
  ComboBox_RB = new platform::ComboBox({}, page);
  for (auto* c : {ComboBox_Rn, ComboBox_RB}) {
    ShowItemsWhole(c, 150);
    c->setEnabled(false);
  }
  rnb->addWidget(ComboBox_Rn, 0, 1, Qt::AlignBottom);
  rnb->addWidget(ComboBox_RB, 1, 1, Qt::AlignVCenter);
  rnb->setColumnStretch(2, 1);
  RadioGroup_RNB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  grid->addWidget(rnbArea, 2, 1);

  Button_plot = new QPushButton("&Plot", page);
  Button_plot->setFixedSize(96, 26);
  grid->addWidget(Button_plot, 3, 0, 1, 2, Qt::AlignHCenter);
  // Row 4 is empty and takes the spare height, which keeps the content at the top.
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(1, 1);

  // The defaults are B, r and real part.
  ComboBox_field->setItemIndex(0);
  ComboBox_component->setItemIndex(0);
  ComboBox_type->setItemIndex(0);

  nameControls();
  connectBehaviour();
}

void PlotSelectionPage::nameControls() {
  // The system's names as object names, by which the end-to-end drivers find the controls.
  const std::pair<QWidget*, const char*> names[] = {
      {RadioButtonRPk, "RadioButtonRPk"},       {RadioButtonRPr, "RadioButtonRPr"},
      {RadioButtonRPz, "RadioButtonRPz"},       {RadioButtonBEJrzp, "RadioButtonBEJrzp"},
      {RadioButtonBEJrpz, "RadioButtonBEJrpz"}, {RadioButton_RnB, "RadioButton_RnB"},
      {RadioGroup_RNB, "RadioGroup_RNB"},       {ComboBox_whichline, "ComboBox_whichline"},
      {Button_plot, "Button_plot"},
  };
  for (const auto& [control, name] : names) control->setObjectName(name);
}

}  // namespace orbek::gui
