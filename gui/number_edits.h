#pragma once
// The edits of the inputs-file quantities ("a", "no0", "Nt", "ZA", "fileout", "q1", ...), on whichever
// page they stand: the inputs file, the plots and the launch read them by key.

#include <QLineEdit>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace orbek::gui {

class NumberEdits {
 public:
  //! A new edit with its default text. Its object name is "Edit_" and the key, the quantity that a
  //! conversion error of the launch names.
  QLineEdit* make(const std::string& key, const char* text, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    platform::SetEditText(*e, text);
    e->setObjectName(QString::fromStdString("Edit_" + key));
    edits_[key] = e;
    return e;
  }
  //! The edit of the key, or nullptr.
  QLineEdit* find(std::string_view key) const {
    const auto it = edits_.find(key);
    return it == edits_.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, QLineEdit*, std::less<>> edits_;
};

}  // namespace orbek::gui
