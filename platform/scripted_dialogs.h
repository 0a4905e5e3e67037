#pragma once
// A Dialogs implementation for tests: records every box and dialog in order and answers from a script.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/dialogs.h"

namespace orbek::platform {

struct ShownDialog {
  enum class Kind { Message, OpenFile, SaveFile, Folder, Document, Form };
  Kind kind;
  std::string caption;  // message caption, folder title or form caption
  std::string text;     // message text, or the document path
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  FileDialogOptions file;  // open and save dialogs; initialDir holds the folder dialog's start
};

class ScriptedDialogs : public Dialogs {
 public:
  //! What a form "does" while shown modally (for example type into the comments memo).
  using FormAction = std::function<void(ModalForm&)>;
  using Reply = std::variant<Answer, std::optional<std::string>, FormAction>;

  //! `defaultAnswer` answers a message box when the script holds no answer for it.
  explicit ScriptedDialogs(Answer defaultAnswer = Answer::Ok) : defaultAnswer_(defaultAnswer) {}

  //! Queues replies, consumed in order: a dialog takes the front reply when it is of its kind
  //! (Answer for boxes, a path for file and folder dialogs, an action for forms), else it gets its
  //! default: a box the default answer, a file or folder dialog a cancel, a form is closed at once.
  void script(Reply reply) { replies_.push_back(std::move(reply)); }

  //! Runs when a dialog is shown, before it is answered: a test reads there the state in which the
  //! window shows it (for example what a run had delivered before its "Timer" box).
  std::function<void(const ShownDialog&)> onShown;

  //! What openDocument answers: whether the desktop has a program for the documents.
  bool documentsOpen = true;

  const std::vector<ShownDialog>& shown() const { return shown_; }
  //! Only the message boxes, in order.
  std::vector<ShownDialog> messages() const;
  void clear() { shown_.clear(); }
  //! Replies left over: a script that the window did not follow.
  std::size_t unusedReplies() const { return replies_.size(); }

  Answer message(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) override;
  std::optional<std::string> openFile(const FileDialogOptions& options) override;
  std::optional<std::string> saveFile(const FileDialogOptions& options) override;
  std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) override;
  bool openDocument(const std::string& path) override;
  void showModal(ModalForm& form) override;

 private:
  template <class T>
  std::optional<T> next();
  std::optional<std::string> nextPath();
  void Record(ShownDialog dialog);

  Answer defaultAnswer_;
  std::deque<Reply> replies_;
  std::vector<ShownDialog> shown_;
};

}  // namespace orbek::platform
