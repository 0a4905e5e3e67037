/*
 * Each dialog method first records a ShownDialog, which calls onShown before any answer is given.
 * It then takes the front reply from the script if that reply is of the kind it needs; otherwise
 * it uses a default. A front reply of the wrong kind stays where it is, so it holds back every
 * later reply until a dialog of its own kind comes.
 */
#include "platform/scripted_dialogs.h"

namespace orbek::platform {

// onShown receives the stored record, which already counts in shown_ at that moment.
void ScriptedDialogs::Record(ShownDialog dialog) {
  shown_.push_back(std::move(dialog));
  if (onShown) onShown(shown_.back());
}

std::vector<ShownDialog> ScriptedDialogs::messages() const {
  std::vector<ShownDialog> out;
  for (const auto& d : shown_)
    if (d.kind == ShownDialog::Kind::Message) out.push_back(d);
  return out;
}

// The front reply is removed only when it holds T; on a mismatch or an empty queue, nothing
// changes.
template <class T>
std::optional<T> ScriptedDialogs::next() {
  if (replies_.empty()) return std::nullopt;
  if (!std::holds_alternative<T>(replies_.front())) return std::nullopt;
  T value = std::get<T>(std::move(replies_.front()));
  replies_.pop_front();
  return value;
}

std::optional<std::string> ScriptedDialogs::nextPath() {
  auto reply = next<std::optional<std::string>>();
  // A scripted nullopt path and a missing path both come out as a cancel.
  return reply ? *reply : std::nullopt;
}

Answer ScriptedDialogs::message(const std::string& text, const std::string& caption, Icon icon,
                                Buttons buttons) {
  Record({ShownDialog::Kind::Message, caption, text, icon, buttons, {}});
  if (auto answer = next<Answer>()) return *answer;
  if (buttons == Buttons::Ok) return Answer::Ok;
  // A Yes/No box with no scripted answer gets Yes when the default is Ok, otherwise the default
  // itself.
  return defaultAnswer_ == Answer::Ok ? Answer::Yes : defaultAnswer_;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileDialogOptions& options) {
  Record({ShownDialog::Kind::OpenFile, {}, {}, Icon::None, Buttons::Ok, options});
  return nextPath();
}

std::optional<std::string> ScriptedDialogs::saveFile(const FileDialogOptions& options) {
  Record({ShownDialog::Kind::SaveFile, {}, {}, Icon::None, Buttons::Ok, options});
  return nextPath();
}

std::optional<std::string> ScriptedDialogs::chooseFolder(const std::string& title, const std::string& start) {
  FileDialogOptions options;
  options.initialDir = start;
  Record({ShownDialog::Kind::Folder, title, {}, Icon::None, Buttons::Ok, options});
  return nextPath();
}

bool ScriptedDialogs::openDocument(const std::string& path) {
  Record({ShownDialog::Kind::Document, {}, path, Icon::None, Buttons::Ok, {}});
  return documentsOpen;
}

void ScriptedDialogs::showModal(ModalForm& form) {
  Record({ShownDialog::Kind::Form, form.formCaption(), {}, Icon::None, Buttons::Ok, {}});
  // Without a scripted action, the form returns untouched, as if it had been closed at once.
  if (auto action = next<FormAction>()) (*action)(form);
}

}  // namespace orbek::platform
