#pragma once
// A page of the main window: a widget that builds its controls and connects their behaviour, and
// reaches the rest of the window through its PageHost.

#include <QWidget>
#include <string>

#include "gui/page_host.h"

class QLineEdit;

namespace orbek::gui {

class WindowPage : public QWidget {
 protected:
  explicit WindowPage(PageHost& host) : host_(host) {}

  //! Shows the hint on the status line while the control holds the focus (unless `kept`: the line
  //! keeps it after the focus has left) and as its tooltip.
  void hint(QWidget* control, const char* text, bool kept = false);
  //! Shows the text on the status line while the focus is in the control or page, and clears the line
  //! when it leaves (unless `kept`).
  void statusHintWhileFocused(QWidget* control, const std::string& text, bool kept = false);
  //! An edit of an inputs-file quantity (NumberEdits::make).
  QLineEdit* numberEdit(const std::string& key, const char* text, QWidget* parent);

  PageHost& host_;
};

}  // namespace orbek::gui
