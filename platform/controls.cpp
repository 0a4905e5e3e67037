#include "platform/controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/exception_boundary.h"
#include "platform/text_lines.h"

namespace orbek::platform {

QString LabelCaption(const char* caption) {
  const QString in = QString::fromUtf8(caption);
  QString out;
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] == '&' && i + 1 < in.size()) ++i;
    out += in[i];
  }
  return out;
}

void SetEditText(QLineEdit& edit, std::string_view text) {
  edit.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  edit.setCursorPosition(0);
}

ComboBox::ComboBox(const std::vector<std::string>& items, QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // The default would insert typed text as a new item on Enter and shift the item indexes.
  setInsertPolicy(QComboBox::NoInsert);
  setItems(items);
  setItemIndex(-1);
  // One handler run per user action: a list selection (activated, also for the item already
  // shown) or typing (textEdited); code-made changes emit neither.
  connect(this, &QComboBox::activated, this, [this](int) { userChanged(); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { userChanged(); });
}

void ComboBox::userChanged() {
  if (onChange) RunGuarded(onChange);
}

int ComboBox::itemIndex() const {
  const QString t = currentText();
  for (int i = 0; i < count(); ++i)
    if (itemText(i) == t) return i;
  return -1;
}

void ComboBox::setItemIndex(int index) {
  const QSignalBlocker block(this);
  if (index >= 0 && index < count()) {
    setCurrentIndex(index);
    setEditText(itemText(index));
  } else {
    setCurrentIndex(-1);
    setEditText(QString());
  }
}

std::string ComboBox::text() const { return currentText().toStdString(); }

void ComboBox::setText(const std::string& text) {
  const QSignalBlocker block(this);
  const int match = findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  setCurrentIndex(match);
  SetEditText(*lineEdit(), text);
}

void ComboBox::setItems(const std::vector<std::string>& items) {
  const QSignalBlocker block(this);
  const QString keep = currentText();
  clear();
  for (const auto& item : items) addItem(QString::fromStdString(item));
  setCurrentIndex(-1);
  setEditText(keep);
}

RadioGroup::RadioGroup(const QString& title, const std::vector<std::string>& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setVerticalSpacing(0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(QString::fromStdString(items[i]), this);
    group_->addButton(b, static_cast<int>(i));
    layout->addWidget(b, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
  }
  connect(group_, &QButtonGroup::idClicked, this, [this](int) {
    if (onClick) RunGuarded(onClick);
  });
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

int RadioGroup::count() const { return static_cast<int>(group_->buttons().size()); }

QRadioButton* RadioGroup::button(int index) const { return static_cast<QRadioButton*>(group_->button(index)); }

void RadioGroup::setItemIndex(int index) {
  if (count() == 0) return;
  if (index < 0) {
    // An exclusive group cannot uncheck its checked button: lift exclusivity for the moment.
    group_->setExclusive(false);
    for (auto* b : group_->buttons()) b->setChecked(false);
    group_->setExclusive(true);
    return;
  }
  button(std::clamp(index, 0, count() - 1))->setChecked(true);
}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!updating_) stale_ = true;
  });
}

const std::vector<std::string>& Memo::lines() const {
  if (stale_) {
    mirror_ = SplitLines(toPlainText().toStdString());
    stale_ = false;
  }
  return mirror_;
}

void Memo::addLine(const std::string& line) {
  lines();  // brings the mirror up to date after typing, without a copy
  updating_ = true;
  // An empty document shows one empty block: the first line goes into it, not after it.
  if (mirror_.empty())
    setPlainText(QString::fromStdString(line));
  else
    appendPlainText(QString::fromStdString(line));
  updating_ = false;
  mirror_.push_back(line);
}

void Memo::setLines(const std::vector<std::string>& lines) {
  updating_ = true;
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += QString::fromStdString(lines[i]);
  }
  setPlainText(text);
  updating_ = false;
  mirror_ = lines;
  // A last line that is empty would vanish from a document-derived count; the mirror keeps it.
}

void Memo::clearLines() {
  updating_ = true;
  clear();
  updating_ = false;
  mirror_.clear();
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
}

void ProgressBar::stepIt() {
  // QProgressBar repaints at once on every new value; an engine steps the bar hundreds of times per
  // calculation, and painting each step made the window fall far behind the run. With updates held
  // the new value is painted with the next coalesced update instead.
  setUpdatesEnabled(false);
  setValue(SteppedPosition(value(), step_, minimum(), maximum()));
  setUpdatesEnabled(true);
}

}  // namespace orbek::platform
