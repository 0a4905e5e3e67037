/*
 * Builds the comments dialog: a memo that wraps at its width, above an OK button that accepts the
 * dialog. The memo refuses the inputs file's field separator. The focus tracker puts the memo's
 * tooltip text on the status line when the memo gains focus and clears it when the memo loses
 * focus.
 */
#include "gui/about_box_comments.h"

#include <QPushButton>

#include "gui/inputs_file_texts.h"
#include "platform/focus_tracker.h"

namespace orbek::gui {

TAboutBox_comments::TAboutBox_comments(std::function<void(const std::string&)> showStatusHint, QWidget* parent)
    : QDialog(parent), focus_(new platform::FocusTracker(this)) {
  setObjectName("AboutBox_comments");
  setWindowTitle("Comments");
  setFixedSize(298, 213);
  setModal(true);
  Memo_comments = new platform::Memo(this);
  Memo_comments->setGeometry(0, 0, 297, 177);
  Memo_comments->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  RefuseInputsFieldSeparator(Memo_comments);
  const char* hintText = "Please type or comments here";
  Memo_comments->setToolTip(hintText);
  OKButton = new QPushButton("OK", this);
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  // hintText points to a string literal, so the pointer captured here stays valid for as long as
  // the handler lives.
  focus_->onEnter(Memo_comments, [showStatusHint, hintText] { showStatusHint(hintText); });
  focus_->onExit(Memo_comments, [showStatusHint] { showStatusHint(""); });
}

}  // namespace orbek::gui
