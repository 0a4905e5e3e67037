/*
 * Installs the comma refusal on both kinds of text control. A line edit gets a validator whose
 * pattern matches only text without the separator, and a memo gets a handler that deletes each
 * separator inside every added range.
 */
#include "gui/inputs_file_texts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QTextDocument>

namespace orbek::gui {

void RefuseInputsFieldSeparator(QLineEdit* edit) {
  const QString anythingBut = QString("[^") + kInputsFieldSeparator + "]*";
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(anythingBut), edit));
}

void RefuseInputsFieldSeparator(QPlainTextEdit* memo) {
  QTextDocument* document = memo->document();
  QObject::connect(document, &QTextDocument::contentsChange, memo, [document](int position, int, int added) {
    // Removing a comma is a change that adds nothing, so it ends here.
    for (int i = position + added - 1; i >= position; --i) {
      if (document->characterAt(i) != QChar(kInputsFieldSeparator)) continue;
      QTextCursor cursor(document);
      cursor.setPosition(i);
      cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    }
  });
}

}  // namespace orbek::gui
