#pragma once
// Texts that the inputs file stores as they are typed (the file-name stub, which gives the file its
// own name, the ion's text and the comment lines) cannot hold a ",": it would split a field in
// two, and the reader refuses such a file. The comma is refused while it is typed or pasted, so
// that a save, the launch's quiet one too, always gives a file that reads back.

class QLineEdit;
class QPlainTextEdit;

namespace orbek::gui {

//! The separator of the inputs file's fields.
inline constexpr char kInputsFieldSeparator = ',';

//! The edit takes no comma: typing one does nothing, a pasted text that holds one is refused.
void RefuseInputsFieldSeparator(QLineEdit* edit);
//! The memo takes no comma: every comma that typing or pasting would add is removed at once.
void RefuseInputsFieldSeparator(QPlainTextEdit* memo);

}  // namespace orbek::gui
