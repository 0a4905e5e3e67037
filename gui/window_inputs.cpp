#include "gui/window_inputs.h"

#include <QLineEdit>
#include <QTabWidget>
#include <stdexcept>

#include "gui/about_box_comments.h"
#include "gui/form_headquarter.h"
#include "platform/focus_tracker.h"

namespace orbek::gui {

namespace {

QLineEdit& Edit(const TFormHeadquarter& w, std::string_view key) {
  QLineEdit* e = w.editOf(std::string(key));
  if (!e) throw std::logic_error("no edit for the inputs-file key " + std::string(key));
  return *e;
}

}  // namespace

std::string WindowInputs::editText(std::string_view key) const { return Edit(w_, key).text().toStdString(); }

void WindowInputs::setEditText(std::string_view key, const std::string& text) {
  Edit(w_, key).setText(QString::fromStdString(text));
}

void WindowInputs::setEditEnabled(std::string_view key, bool enabled) { Edit(w_, key).setEnabled(enabled); }

int WindowInputs::antennaIndex() const { return w_.ComboBox_ant->itemIndex(); }

void WindowInputs::setAntennaIndex(int index) { w_.ComboBox_ant->setItemIndex(index); }

std::string WindowInputs::ionText() const { return w_.ComboBox_ion->text(); }

void WindowInputs::selectIon(const std::string& text) {
  w_.ComboBox_ion->setText(text);
}

int WindowInputs::cavityPage() const { return w_.PageControl3->currentIndex(); }

// Page switches made by the file are code-made: no page is entered or left by them.
void WindowInputs::setCavityPage(int page) {
  w_.focus().silently([&] { w_.PageControl3->setCurrentIndex(page); });
}

int WindowInputs::profilePage() const { return w_.PageControl2->currentIndex(); }

void WindowInputs::setProfilePage(int page) {
  w_.focus().silently([&] { w_.PageControl2->setCurrentIndex(page); });
}

int WindowInputs::incrementIndex(std::string_view key) const {
  return (key == "dno increm." ? w_.RadioGroup_dno : w_.RadioGroup_dBo)->itemIndex();
}

void WindowInputs::setIncrementIndex(std::string_view key, int index) {
  (key == "dno increm." ? w_.RadioGroup_dno : w_.RadioGroup_dBo)->setItemIndex(index);
}

std::vector<std::string> WindowInputs::comments() const {
  return w_.commentsWindow() ? w_.commentsWindow()->Memo_comments->lines() : std::vector<std::string>{};
}

void WindowInputs::setComments(const std::vector<std::string>& lines) {
  if (w_.commentsWindow()) w_.commentsWindow()->Memo_comments->setLines(lines);
}

void WindowInputs::focusFileStub() { w_.focus().setFocusTo(w_.Edit_fileout); }

}  // namespace orbek::gui
