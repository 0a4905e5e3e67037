/*
 * Adapts the main window to the InputsWindow interface used by the inputs file. Quantity edits are
 * looked up by key in the host's number-edit registry. Lists, pages and scan groups are read and
 * set on the Inputs page, and comment lines go through the optional comments window. Every edit
 * accessor passes through edit, so an unknown key fails the same way for reads and writes.
 */
#include "gui/window_inputs.h"

#include <QLineEdit>
#include <QTabWidget>
#include <stdexcept>

#include "gui/about_box_comments.h"
#include "gui/inputs_page.h"
#include "gui/number_edits.h"
#include "gui/outputs_page.h"
#include "platform/controls.h"
#include "platform/focus_tracker.h"

namespace orbek::gui {

QLineEdit& WindowInputs::edit(std::string_view key) const {
  QLineEdit* e = host_.numberEdits().find(key);
  // Every get, set and enable call throws here for an unregistered key instead of ignoring it.
  if (!e) throw std::logic_error("no edit for the inputs-file key " + std::string(key));
  return *e;
}

std::string WindowInputs::editText(std::string_view key) const { return edit(key).text().toStdString(); }

void WindowInputs::setEditText(std::string_view key, const std::string& text) {
  platform::SetEditText(edit(key), text);
}

void WindowInputs::setEditEnabled(std::string_view key, bool enabled) { edit(key).setEnabled(enabled); }

int WindowInputs::antennaIndex() const { return inputs_.ComboBox_ant->itemIndex(); }

void WindowInputs::setAntennaIndex(int index) { inputs_.ComboBox_ant->setItemIndex(index); }

std::string WindowInputs::ionText() const { return inputs_.ComboBox_ion->text(); }

void WindowInputs::selectIon(const std::string& text) { inputs_.ComboBox_ion->setText(text); }

int WindowInputs::cavityPage() const { return inputs_.PageControl3->currentIndex(); }

// Page switches made by the file are code-made: no page is entered or left by them.
void WindowInputs::setCavityPage(int page) {
  host_.focus().silently([&] { inputs_.PageControl3->setCurrentIndex(page); });
}

int WindowInputs::profilePage() const { return inputs_.PageControl2->currentIndex(); }

void WindowInputs::setProfilePage(int page) {
  host_.focus().silently([&] { inputs_.PageControl2->setCurrentIndex(page); });
}

int WindowInputs::incrementIndex(std::string_view key) const {
  // Only the exact key "dno increm." selects the density group; any other key, including a
  // misspelt one, reads the field group.
  return (key == "dno increm." ? inputs_.RadioGroup_dno : inputs_.RadioGroup_dBo)->itemIndex();
}

void WindowInputs::setIncrementIndex(std::string_view key, int index) {
  (key == "dno increm." ? inputs_.RadioGroup_dno : inputs_.RadioGroup_dBo)->setItemIndex(index);
}

std::vector<std::string> WindowInputs::comments() const {
  const TAboutBox_comments* window = inputs_.commentsWindow();
  // Without a comments window the file sees no comment lines, and setComments below then drops
  // what it is given.
  return window ? window->Memo_comments->lines() : std::vector<std::string>{};
}

void WindowInputs::setComments(const std::vector<std::string>& lines) {
  if (TAboutBox_comments* window = inputs_.commentsWindow()) window->Memo_comments->setLines(lines);
}

void WindowInputs::focusFileStub() { host_.focus().setFocusTo(outputs_.Edit_fileout); }

}  // namespace orbek::gui
