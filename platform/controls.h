#pragma once
// Controls with the semantics the windows rely on where Qt's differ:
// - ComboBox: the item index is the exact, case-sensitive match of the edit text (-1 for none);
//   selecting from code runs no change handler; onChange runs once per user selection (also of the
//   item already shown) or typed change; typed text is never inserted as an item.
// - RadioGroup: an item index of -1 (none) is possible; selecting from code runs no handler and
//   clamps the index into the items.
// - Memo: a list of logical lines that does not count a trailing empty line.
// - ProgressBar: StepIt wraps past the maximum to the minimum.
// - An edit that the program fills (SetEditText, ComboBox::setText) shows the start of its text, as
//   a number or a path is read from the left; Qt leaves the cursor at the end, which scrolls a text
//   longer than the field to its end ("0717959" for 6.28318530717959).

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace orbek::platform {

//! A caption for a label: "&&" is one "&" and a single "&" marks no access key.
QString LabelCaption(const char* caption);

//! Puts the text into the edit as the program fills it: the start of the text is shown.
void SetEditText(QLineEdit& edit, std::string_view text);

class ComboBox : public QComboBox {
 public:
  explicit ComboBox(const std::vector<std::string>& items, QWidget* parent = nullptr);

  int itemIndex() const;
  //! Selects the item (or, for -1 or an index beyond the items, none) without running onChange.
  void setItemIndex(int index);
  std::string text() const;
  //! Puts the text into the edit without running onChange.
  void setText(const std::string& text);
  void setItems(const std::vector<std::string>& items);

  std::function<void()> onChange;

 private:
  void userChanged();
};

class RadioGroup : public QGroupBox {
 public:
  RadioGroup(const QString& title, const std::vector<std::string>& items, int columns, QWidget* parent = nullptr);

  int itemIndex() const;
  //! Selects without running onClick; an index outside the items is clamped, -1 selects none.
  void setItemIndex(int index);
  int count() const;
  QRadioButton* button(int index) const;

  std::function<void()> onClick;

 private:
  QButtonGroup* group_;
};

class Memo : public QPlainTextEdit {
 public:
  explicit Memo(QWidget* parent = nullptr);

  //! The logical lines (no wrapping), without a trailing empty line. The reference stays valid until
  //! the memo next changes.
  const std::vector<std::string>& lines() const;
  int count() const { return static_cast<int>(lines().size()); }
  void addLine(const std::string& line);
  void setLines(const std::vector<std::string>& lines);
  void clearLines();

 private:
  // The log memos only grow by addLine, by a line per engine report over a day of scans: the mirror
  // saves re-splitting the document for each count, and an append touches only the new line.
  mutable std::vector<std::string> mirror_;
  mutable bool stale_ = false;
  bool updating_ = false;
};

class ProgressBar : public QProgressBar {
 public:
  explicit ProgressBar(QWidget* parent = nullptr);
  void setStep(int step) { step_ = step; }
  int step() const { return step_; }
  void stepIt();

 private:
  int step_ = 1;
};

}  // namespace orbek::platform
