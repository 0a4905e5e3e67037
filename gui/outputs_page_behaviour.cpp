// Behaviour of the Outputs page: the output selection (outflags, zpflags, rpflags), the field
// enabling that goes with it, the axial range shown on entry, the output folder and the user antenna
// formula file.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "core/run/outflags.h"
#include "gui/inputs_page.h"
#include "gui/outputs_page.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/focus_tracker.h"
#include "platform/guarded_connect.h"
#include "platform/program_folder.h"

namespace orbek::gui {

using platform::connectGuarded;

namespace {

// SetFlag sets or clears one bit and leaves the others alone. For example, flags 0b0101 with bit
// 0b0100 and on=false gives 0b0001; with on=true the flags stay 0b0101.
void SetFlag(std::uint32_t& flags, std::uint32_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }

}  // namespace

void OutputsPage::connectBehaviour() {
  hint(Edit_fileout, "Enter desired prefix of output file");
  hint(CheckBox_RPk, "k absorption spectra: S-Antenna coefficient; Pk-by plasma; Pant-by antenna");
  hint(CheckBox_RPr, "Absorption vs. r, integrated over all z");
  hint(CheckBox_RPz, "Absorption vs z, integrated over all r");
  hint(CheckBox_RnB, "Loading resistance on the (n,B) plane");
  hint(CheckBox_BEzp, "All wave quantities listed below vs. r at fixed zp");
  hint(Edit_zp, "Probe position relative to antenna midplane for computing W(r,zp)");
  hint(CheckBox_BErp, "All wave quantities listed below vs. z at fixed rp");
  hint(Edit_rp, "Probe radial position for computing W(rp,z)");

  // The page is registered as a focus container, so each focus entry into it runs
  // TabSheet_outputsShow.
  host_.focus().addContainer(this);
  host_.focus().onEnter(this, [this] { TabSheet_outputsShow(); });

  connectGuarded(CheckBox_RPk, &QCheckBox::clicked, this, [this](bool) { CheckBox_RPkClick(); });
  connectGuarded(CheckBox_RPr, &QCheckBox::clicked, this, [this](bool) { CheckBox_RPrClick(); });
  connectGuarded(CheckBox_RnB, &QCheckBox::clicked, this, [this](bool) { CheckBox_RnBClick(); });
  connectGuarded(CheckBox_RPz, &QCheckBox::clicked, this, [this](bool) { CheckBox_RPzClick(); });
  // Each lambda captures `i` by value, so every box reports its own element. Index 0 is the
  // group's "All" box, and the `bool` says which group the box belongs to.
  for (int i = 0; i < 7; ++i) {
    connectGuarded(zpBoxes[i], &QCheckBox::clicked, this, [this, i](bool) { WGroupClick(false, i); });
    connectGuarded(rpBoxes[i], &QCheckBox::clicked, this, [this, i](bool) { WGroupClick(true, i); });
  }
  connectGuarded(Check_Kphi, &QCheckBox::clicked, this, [this](bool) { Check_KphiClick(); });
  connectGuarded(Button_Kphi, &QPushButton::clicked, this, [this](bool) { Button_KphiClick(); });
  connectGuarded(Button1, &QPushButton::clicked, this, [this](bool) { Button1Click(); });
}

// Each entry into the page refreshes the axial range shown on the Inputs page.
void OutputsPage::TabSheet_outputsShow() { inputs_.ShowBoundedAxialRange(); }

std::string OutputsPage::OutputFolderText() const {
  // When HOME is unset, an empty home string is passed on.
  const char* home = std::getenv("HOME");
  return platform::HomeExpanded(Edit_Brow->text().toStdString(), home ? home : "");
}

void OutputsPage::CheckBox_RPkClick() { SetFlag(outflags, run::RPk, CheckBox_RPk->isChecked()); }
void OutputsPage::CheckBox_RPrClick() { SetFlag(outflags, run::RPr, CheckBox_RPr->isChecked()); }
void OutputsPage::CheckBox_RnBClick() { SetFlag(outflags, run::RnB, CheckBox_RnB->isChecked()); }

// Besides its bit, Pz switches the Inputs page's axial range with the box.
void OutputsPage::CheckBox_RPzClick() {
  const bool on = CheckBox_RPz->isChecked();
  SetFlag(outflags, run::RPz, on);
  inputs_.EnableAxialRange(on);
}

// The element's own flag always follows its box. The group bit in outflags, the probe edit and
// (for rp) the axial range change only when no other box of the group is checked. For example,
// with zp boxes 1 and 3 checked, unchecking 3 sets zpflags[3] = 0 and returns with BEzp still set.
// Then unchecking 1 clears BEzp and disables Edit_zp.
void OutputsPage::WGroupClick(bool rpGroup, int element) {
  auto& boxes = rpGroup ? rpBoxes : zpBoxes;
  auto& flags = rpGroup ? rpflags : zpflags;
  const bool on = boxes[element]->isChecked();
  flags[element] = on ? 1 : 0;
  for (int i = 0; i < 7; ++i)
    if (i != element && boxes[i]->isChecked()) return;  // the group stays selected
  SetFlag(outflags, rpGroup ? run::BErp : run::BEzp, on);
  if (rpGroup) {
    Edit_rp->setEnabled(on);
    // Only the rp group drives the Inputs page's axial range; the zp group leaves it alone.
    inputs_.EnableAxialRange(on);
  } else {
    Edit_zp->setEnabled(on);
  }
}

void OutputsPage::Check_KphiClick() {
  const bool on = Check_Kphi->isChecked();
  Edit_Kphi_Txt->setEnabled(on);
  Button_Kphi->setEnabled(on);
  // Unchecking also forgets the chosen formula file.
  if (!on) Edit_Kphi_Txt->clear();
}

void OutputsPage::Button_KphiClick() {
  platform::FileDialogOptions options;
  options.filter = "Text(*.txt)|*.txt|All files (*.*)|*.*";
  options.initialDir = OutputFolderText();
  options.mustExist = true;
  // The dialog starts in the expanded output folder and accepts only existing files. On cancel it
  // yields nothing, and the path edit keeps its text.
  if (const auto path = host_.dialogs().openFile(options)) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(*path, ec);
    // If making the path absolute fails, the path is shown as the dialog returned it.
    platform::SetEditText(*Edit_Kphi_Txt, ec ? *path : full.string());
  }
}

void OutputsPage::Button1Click() {
  std::error_code ec;
  // The folder dialog starts in the working directory. If that cannot be read, it starts from an
  // empty string. On cancel, Edit_Brow is unchanged.
  const std::string start = std::filesystem::current_path(ec).string();
  if (const auto folder = host_.dialogs().chooseFolder(" ", ec ? std::string() : start))
    platform::SetEditText(*Edit_Brow, *folder);
}

}  // namespace orbek::gui
