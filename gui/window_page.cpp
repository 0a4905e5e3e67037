/*
 * Gives each page shared helpers that route status-line hints through the host's focus tracker and
 * create inputs-file edits in the host's registry.
 */
#include "gui/window_page.h"

#include "gui/number_edits.h"
#include "platform/focus_tracker.h"

namespace orbek::gui {

void WindowPage::hint(QWidget* control, const char* text, bool kept) {
  control->setToolTip(QString::fromUtf8(text));
  statusHintWhileFocused(control, text, kept);
}

void WindowPage::statusHintWhileFocused(QWidget* control, const std::string& text, bool kept) {
  PageHost& host = host_;
  // The text is copied into the handler, which runs later on each focus entry.
  host.focus().onEnter(control, [&host, text] { host.ShowStatusHint(text); });
  if (!kept) host.focus().onExit(control, [&host] { host.ShowStatusHint(""); });
}

QLineEdit* WindowPage::numberEdit(const std::string& key, const char* text, QWidget* parent) {
  return host_.numberEdits().make(key, text, parent);
}

}  // namespace orbek::gui
