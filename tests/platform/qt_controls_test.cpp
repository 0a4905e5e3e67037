// The controls of the platform layer where their semantics differ from Qt's.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "platform/controls.h"
#include "platform/exception_boundary.h"
#include "platform/guarded_connect.h"
#include "platform/qt_dialogs.h"
#include "platform/scripted_dialogs.h"

namespace orbek::platform {
namespace {

// The index is found by an exact, case-sensitive match of the text, so "ar" matches no item. An
// index past the items clears both the text and the index, and none of these calls runs onChange.
TEST(ComboBoxControl, ItemIndexIsTheExactMatchOfTheText) {
  ComboBox box({"H2", "He", "Ar"});
  int changes = 0;
  box.onChange = [&] { ++changes; };
  box.setItemIndex(2);
  EXPECT_EQ(box.itemIndex(), 2);
  EXPECT_EQ(box.text(), "Ar");
  box.setText("ar");  // case matters
  EXPECT_EQ(box.itemIndex(), -1);
  box.setText("He");
  EXPECT_EQ(box.itemIndex(), 1);
  box.setItemIndex(7);  // beyond the items: none
  EXPECT_EQ(box.itemIndex(), -1);
  EXPECT_EQ(box.text(), "");
  EXPECT_EQ(changes, 0) << "code-made selections run no change handler";
}

// Picking the item already shown still counts as a change. Each edit of the text counts as one
// change, and text that matches no item leaves the index at -1 without adding an item.
TEST(ComboBoxControl, OneChangePerUserSelectionOrKeystroke) {
  ComboBox box({"H2", "He", "Ar"});
  int changes = 0;
  box.onChange = [&] { ++changes; };
  box.setItemIndex(1);
  emit box.activated(1);  // the user picks the item already shown
  EXPECT_EQ(changes, 1);
  box.lineEdit()->setText("Xe");
  emit box.lineEdit()->textEdited("Xe");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.itemIndex(), -1);
  EXPECT_EQ(box.count(), 3) << "typed text is never inserted";
}

// The group starts with nothing selected. An index past the last item is clamped to the last one
// (5 gives 1), and any negative index means none (-3 gives -1). Only a real button click runs
// onClick.
TEST(RadioGroupControl, NoneSelectedAndClampedSelections) {
  RadioGroup group("R(n,B)", {"lin", "log"}, 2);
  int clicks = 0;
  group.onClick = [&] { ++clicks; };
  EXPECT_EQ(group.itemIndex(), -1);
  group.setItemIndex(1);
  EXPECT_EQ(group.itemIndex(), 1);
  group.setItemIndex(-1);
  EXPECT_EQ(group.itemIndex(), -1);
  group.setItemIndex(5);
  EXPECT_EQ(group.itemIndex(), 1);
  group.setItemIndex(-3);
  EXPECT_EQ(group.itemIndex(), -1);
  EXPECT_EQ(clicks, 0);
  group.button(0)->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(group.itemIndex(), 0);
}

// Empty lines inside the text are kept, but the final newline of the typed text adds no empty
// line. After clearLines, the next added line starts the text with no leading newline.
TEST(MemoControl, LogicalLinesWithoutTheTrailingEmptyOne) {
  Memo memo;
  EXPECT_EQ(memo.count(), 0);
  memo.addLine("first");
  memo.addLine("");
  memo.addLine("third");
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"first", "", "third"}));
  EXPECT_EQ(memo.toPlainText().toStdString(), "first\n\nthird");
  memo.setPlainText("typed\nby the user\n");
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"typed", "by the user"}));
  memo.clearLines();
  EXPECT_EQ(memo.count(), 0);
  memo.addLine("after clear");
  EXPECT_EQ(memo.toPlainText().toStdString(), "after clear");
}

// With the bar's default settings, 99 steps to 100, and the next step goes past the top and wraps
// to 1, not 0.
TEST(ProgressBarControl, StepItWrapsToTheMinimum) {
  ProgressBar bar;
  bar.setValue(99);
  bar.stepIt();
  EXPECT_EQ(bar.value(), 100);
  bar.stepIt();
  EXPECT_EQ(bar.value(), 1);
}

// The first handler throws, the guard shows the message under the caption ORBEK, and the second
// handler on the same signal still runs, so two clicks give two messages and two runs. The display
// is reset before the asserts, because dialogs is destroyed when the test ends.
TEST(ExceptionBoundary, EscapedExceptionIsShownAndTheNextHandlerRuns) {
  ScriptedDialogs dialogs;
  SetExceptionDisplay(&dialogs);
  QPushButton button;
  int after = 0;
  connectGuarded(&button, &QPushButton::clicked, &button, [](bool) { throw std::runtime_error("bad value"); });
  connectGuarded(&button, &QPushButton::clicked, &button, [&](bool) { ++after; });
  button.click();
  button.click();
  SetExceptionDisplay(nullptr);
  ASSERT_EQ(dialogs.messages().size(), 2u);
  EXPECT_EQ(dialogs.messages()[0].text, "bad value");
  EXPECT_EQ(dialogs.messages()[0].caption, "ORBEK");
  EXPECT_EQ(after, 2);
}

// The text holds pairs of description and pattern separated by bars. A description that already
// shows its pattern in parentheses is kept as it is, and otherwise the pattern is added in
// parentheses.
TEST(QtFileFilters, FromTheWindowsFilterForm) {
  EXPECT_EQ(QtNameFilters("Comma Delimited(*.csv)|*.csv|All files (*.*)|*.*"),
            (QStringList{"Comma Delimited(*.csv)", "All files (*.*)"}));
  EXPECT_EQ(QtNameFilters("Log files|*.log|Text|*.txt"), (QStringList{"Log files (*.log)", "Text (*.txt)"}));
}

// A doubled ampersand becomes one shown ampersand, and a single ampersand is dropped.
TEST(LabelCaptions, DoubleAmpersandIsOneAmpersand) {
  EXPECT_EQ(LabelCaption("Plasma, Antenna && Cavity Radii (m)"), "Plasma, Antenna & Cavity Radii (m)");
  EXPECT_EQ(LabelCaption("&Inputs"), "Inputs");
}

}  // namespace
}  // namespace orbek::platform
