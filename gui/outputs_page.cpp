// The controls of the Outputs page: the folder and stub, the file types, the two field-map groups
// and the user antenna current.

#include "gui/outputs_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "gui/inputs_file_texts.h"
#include "gui/page_layout.h"

namespace orbek::gui {

namespace {

// The two field-map groups: the "All (plot file)" box, the probe position, then the Mag and Full boxes.
QGroupBox* WGroup(const char* title, const char* allCaption, const char* probeLabel, const char* unitLabel,
                  QLineEdit* probe, const std::array<const char*, 6>& captions, std::array<QCheckBox*, 7>& boxes,
                  QWidget* parent) {
  // WGroup fills `boxes` so that each index matches the flag index of zpflags/rpflags. Element 0
  // is the "All (plot file)" box, and elements 1..6 follow `captions` in order. The caller's probe
  // edit sits in an indented row between them.
  auto* group = new QGroupBox(title, parent);
  auto* box = new QVBoxLayout(group);
  box->setContentsMargins(6, 2, 6, 4);
  box->setSpacing(1);
  boxes[0] = new QCheckBox(allCaption, group);
  box->addWidget(boxes[0]);
  auto* probeRow = new QHBoxLayout;
  probeRow->setContentsMargins(18, 0, 0, 2);
  probeRow->addWidget(new QLabel(probeLabel, group));
  probeRow->addStretch(1);
  probeRow->addWidget(new QLabel(unitLabel, group));
  // The probe edit is created on the page by the caller, and is reparented here so that it belongs
  // to the group box and is laid out inside it.
  probe->setParent(group);
  // This fixes the probe field at 56 px wide and kRowHeight high.
  SizeField(probe, 56);
  probeRow->addWidget(probe);
  box->addLayout(probeRow);
  // captions[i] lands in boxes[i + 1]. For example, captions[0] ("|B|, …") becomes element 1, the
  // box of flags[1].
  for (int i = 0; i < 6; ++i) {
    boxes[i + 1] = new QCheckBox(captions[i], group);
    box->addWidget(boxes[i + 1]);
  }
  return group;
}

}  // namespace

OutputsPage::OutputsPage(PageHost& host, InputsPage& inputs) : WindowPage(host), inputs_(inputs) {
  QWidget* page = this;
  auto* box = new QVBoxLayout(page);
  box->setContentsMargins(6, 6, 6, 4);
  box->setSpacing(3);

  auto* top = new QGridLayout;
  top->setHorizontalSpacing(6);
  top->setVerticalSpacing(3);
  Edit_Brow = new QLineEdit(page);
  // A width of 0 fixes only the height. The folder edit spans grid columns 1–2, and column 2 is
  // the stretching one, so the edit takes the spare width.
  SizeField(Edit_Brow, 0);
  Button1 = new QPushButton("Browse", page);
  // The number edit keyed "fileout" starts empty. The edit is sized separately, at 150 px.
  Edit_fileout = numberEdit("fileout", "", page);
  SizeField(Edit_fileout, 150);
  BPlot_Input = new QPushButton("Upload Plot Inputs", page);
  for (auto* b : {Button1, BPlot_Input}) b->setFixedHeight(22);
  top->addWidget(Caption("Folder", page), 0, 0);
  top->addWidget(Edit_Brow, 0, 1, 1, 2);
  top->addWidget(Button1, 0, 3);
  top->addWidget(Caption("File name stub", page), 1, 0);
  top->addWidget(Edit_fileout, 1, 1);
  top->addWidget(BPlot_Input, 1, 3);
  // Column 2 is the only stretching column. Browse and "Upload Plot Inputs" therefore stay
  // right-aligned in column 3, and the stub edit keeps its fixed width in column 1.
  top->setColumnStretch(2, 1);
  box->addLayout(top);
  box->addWidget(HorizontalLine(page));

  box->addWidget(Heading("Output File Type(s)", page));
  auto* types = new QHBoxLayout;
  types->setContentsMargins(8, 0, 0, 0);
  types->setSpacing(18);
  Check_Input = new QCheckBox("Input", page);
  CheckBox_RPk = new QCheckBox("S-Pk", page);
  CheckBox_RPr = new QCheckBox("Pr", page);
  CheckBox_RPz = new QCheckBox("Pz", page);
  CheckBox_RnB = new QCheckBox("R(n,B)", page);
  for (auto* c : {Check_Input, CheckBox_RPk, CheckBox_RPr, CheckBox_RPz, CheckBox_RnB}) types->addWidget(c);
  types->addStretch(1);
  box->addLayout(types);

  auto* groups = new QHBoxLayout;
  groups->setSpacing(6);
  Edit_zp = numberEdit("zp", "0.2", page);
  Edit_rp = numberEdit("rp", "0.02", page);
  // The zp group fills zpBoxes and reparents Edit_zp into itself. The rp group below does the same
  // with rpBoxes and Edit_rp.
  GroupBox_zp = WGroup("W(r,zp)", "All (plot file) ", "Probe axial position", "zp (m) ", Edit_zp,
                       {"|B|, |Br|, |Bphi|, |Bz|", "|E|, |Er|, |Ephi|, |Ez|", "|Jr|, |Jphi|, |Jz|, |J|",
                        "Re(Bj), Im(Bj), |Bj|, phase(Bj), j = r,phi,z", "Re(Ej), Im(Ej), |Ej|, phase(Ej), j = r,phi,z",
                        "Re(Jj), Im(Jj), |J|, phase(Jj), j = r,phi,z"},
                       zpBoxes, page);
  GroupBox3 = WGroup("W(rp,z)", "All (plot file)", "Probe radial position", "rp (m)", Edit_rp,
                     {"|Br|, |Bphi|, |Bz|, |B|", "|Er|, |Ephi|, |Ez|, |E|", "|Jr|, |Jphi|, |Jz|, |J|",
                      "Re(Bj), Im(Bj), |Bj|, phase(Bj), j = r,phi,z", "Re(Ej), Im(Ej), |Ej|, phase(Ej), j = r,phi,z",
                      "Re(Jj), Im(Jj), |J|, phase(Jj), j = r,phi,z"},
                     rpBoxes, page);
  // These named members alias the array elements, so the same widget is reached both by name and
  // through zpBoxes/rpBoxes[0]. The handlers go through the arrays.
  CheckBox_BEzp = zpBoxes[0];
  CheckBox_BErp = rpBoxes[0];
  // Tuple assignment copies the six pointers, element by element, into the named members.
  // zpBoxes[1] becomes Check_zp1, and so on.
  std::tie(Check_zp1, Check_zp2, Check_zp3, Check_zp4, Check_zp5, Check_zp6) =
      std::tie(zpBoxes[1], zpBoxes[2], zpBoxes[3], zpBoxes[4], zpBoxes[5], zpBoxes[6]);
  std::tie(Check_rp1, Check_rp2, Check_rp3, Check_rp4, Check_rp5, Check_rp6) =
      std::tie(rpBoxes[1], rpBoxes[2], rpBoxes[3], rpBoxes[4], rpBoxes[5], rpBoxes[6]);
  // The probe edits start disabled. WGroupClick enables each one when its group gets its first
  // checked box.
  Edit_zp->setEnabled(false);
  Edit_rp->setEnabled(false);
  groups->addWidget(GroupBox_zp);
  groups->addWidget(GroupBox3);
  box->addLayout(groups);

  auto* kphi = new QGridLayout;
  kphi->setHorizontalSpacing(6);
  kphi->setVerticalSpacing(3);
  Check_Kphi = new QCheckBox("User Defined Antenna Kphi", page);
  Edit_Kphi_Txt = new QLineEdit(page);
  Edit_Kphi_Txt->setReadOnly(true);
  // The formula path is read-only, so it changes only through the "Read" dialog. The path and the
  // Read button both stay disabled until Check_KphiClick turns them on.
  Edit_Kphi_Txt->setEnabled(false);
  SizeField(Edit_Kphi_Txt, 0);
  Button_Kphi = new QPushButton("Read", page);
  Button_Kphi->setEnabled(false);
  Button_Kphi->setFixedHeight(22);
  kphi->addWidget(Check_Kphi, 0, 0);
  kphi->addWidget(Edit_Kphi_Txt, 0, 1);
  kphi->addWidget(Button_Kphi, 0, 2);
  auto* q = new QHBoxLayout;
  q->setSpacing(4);
  q->setContentsMargins(18, 0, 0, 0);
  int i = 0;
  // `i` is pre-incremented, so the keys run "q1".."q4" in the same order as Edit_q1..Edit_q4. Each
  // label shows the key.
  for (QLineEdit** e : {&Edit_q1, &Edit_q2, &Edit_q3, &Edit_q4}) {
    const std::string key = "q" + std::to_string(++i);
    q->addWidget(new QLabel(QString::fromStdString(key), page));
    *e = numberEdit(key, "0", page);
    SizeField(*e, 52);
    q->addWidget(*e);
    q->addSpacing(6);
  }
  q->addStretch(1);
  kphi->addLayout(q, 1, 0, 1, 2);
  Button_calculate = new QPushButton("&Calculate", page);
  Button_calculate->setFixedSize(96, 26);
  // Calculate sits in column 2 of row 1, under "Read". The q row spans columns 0–1.
  kphi->addWidget(Button_calculate, 1, 2, Qt::AlignRight);
  kphi->setColumnStretch(1, 1);
  // This stretch goes in before the antenna rows, which pushes them to the bottom of the page.
  box->addStretch(1);
  box->addLayout(kphi);

  // Naming and connecting come after every control exists. connectBehaviour reads zpBoxes/rpBoxes,
  // so it needs both groups built.
  nameControls();
  connectBehaviour();
  RefuseInputsFieldSeparator(Edit_fileout);
}

void OutputsPage::nameControls() {
  // The system's names as object names, by which the end-to-end drivers find the controls (the number
  // edits carry theirs, "Edit_" and the key).
  const std::pair<QWidget*, const char*> names[] = {
      {Edit_Brow, "Edit_Brow"},         {Check_Input, "Check_Input"},     {CheckBox_RPk, "CheckBox_RPk"},
      {CheckBox_RPr, "CheckBox_RPr"},   {CheckBox_RPz, "CheckBox_RPz"},   {CheckBox_BEzp, "CheckBox_BEzp"},
      {Check_zp1, "Check_zp1"},         {Button_calculate, "Button_calculate"}, {CheckBox_RnB, "CheckBox_RnB"},
      {CheckBox_BErp, "CheckBox_BErp"}, {Check_zp2, "Check_zp2"},         {Check_zp3, "Check_zp3"},
      {Check_zp4, "Check_zp4"},         {Check_zp5, "Check_zp5"},         {Check_zp6, "Check_zp6"},
      {Check_rp1, "Check_rp1"},         {Check_rp2, "Check_rp2"},         {Check_rp3, "Check_rp3"},
      {Check_rp4, "Check_rp4"},         {Check_rp5, "Check_rp5"},         {Check_rp6, "Check_rp6"},
  };
  for (const auto& [control, name] : names) control->setObjectName(name);
}

}  // namespace orbek::gui
