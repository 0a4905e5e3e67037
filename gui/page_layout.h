#pragma once
// Small builders shared by the page files: headings, compact form rows and separators, so that the
// pages of the fixed-size window keep one calm, dense look.

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "platform/controls.h"

namespace orbek::gui {

//! Row height and width of the number fields.
inline constexpr int kRowHeight = 19;
inline constexpr int kNumberWidth = 72;

inline QLabel* Heading(const char* caption, QWidget* parent) {
  auto* label = new QLabel(platform::LabelCaption(caption), parent);
  // Headings in the window's own font, set apart by colour: bold captions would not fit the columns.
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 128));
  label->setPalette(p);
  QFont f = label->font();
  f.setLetterSpacing(QFont::PercentageSpacing, 95);
  label->setFont(f);
  label->setContentsMargins(0, 4, 0, 1);
  return label;
}

inline QLabel* Caption(const char* caption, QWidget* parent) {
  return new QLabel(platform::LabelCaption(caption), parent);
}

inline QFormLayout* CompactForm() {
  auto* form = new QFormLayout;
  form->setContentsMargins(8, 0, 0, 0);
  form->setHorizontalSpacing(6);
  form->setVerticalSpacing(2);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  return form;
}

inline void SizeField(QWidget* field, int width = kNumberWidth) {
  field->setFixedHeight(kRowHeight);
  if (width > 0) field->setFixedWidth(width);
}

inline QFrame* VerticalLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

inline QFrame* HorizontalLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace orbek::gui
