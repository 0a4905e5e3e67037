// Memo line lists, saved logs, the progress bar's wrap and typed folders.

#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/fp_check.h"
#include "platform/program_folder.h"
#include "platform/scripted_dialogs.h"

namespace orbek::platform {
namespace {

// Only a tilde at the very start, alone or followed by a slash, is replaced. A home that ends in a
// slash gives no double slash ("~/runs" with "/home/ann/" gives "/home/ann/runs"). An empty home,
// a leading blank or the "~ann" form leaves the text unchanged.
TEST(HomeFolder, OnlyALeadingTildeAloneOrBeforeASlashIsTheHomeFolder) {
  struct Case { const char *folder, *home, *want; };
  const Case cases[] = {
      {"~", "/home/ann", "/home/ann"},          {"~/", "/home/ann", "/home/ann/"},
      {"~/runs/7", "/home/ann", "/home/ann/runs/7"}, {"~/runs", "/home/ann/", "/home/ann/runs"},
      {"~ann/runs", "/home/ann", "~ann/runs"},  {"~runs", "/home/ann", "~runs"},
      {"runs/~", "/home/ann", "runs/~"},        {"/tmp/~/x", "/home/ann", "/tmp/~/x"},
      {" ~/runs", "/home/ann", " ~/runs"},      {"~/runs", "", "~/runs"},
      {"", "/home/ann", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(HomeExpanded(c.folder, c.home), c.want);
  }
}

using Lines = std::vector<std::string>;

// A final newline ends the last line instead of starting an empty one, so "\n" is one empty line
// and "a\n\n" is "a" and "". The carriage return of a CRLF pair is dropped along with the newline.
TEST(MemoLines, TrailingEmptyLineIsNoLine) {
  struct Case { const char* text; Lines want; };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\n", {"a", ""}},
      {"\n", {""}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitLines(c.text), c.want);
  }
}

// The last line gets a CRLF too, and an empty list gives an empty text rather than a lone line
// ending.
TEST(SavedLog, EveryLineEndsWithCrLf) {
  EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(JoinLinesCrLf({}), "");
}

// Reaching the maximum is allowed (99+1 gives 100). Going past it takes off the width of the
// range: 95+10=105 gives 5, and 20+1=21 in 10..20 gives 11. When the minimum equals the maximum,
// the position stays at 5.
TEST(ProgressStep, WrapsPastTheMaximum) {
  struct Case { int position, step, min, max, want; };
  const Case cases[] = {{0, 1, 0, 100, 1}, {99, 1, 0, 100, 100}, {100, 1, 0, 100, 1}, {95, 10, 0, 100, 5},
                        {10, 1, 10, 20, 11}, {20, 1, 10, 20, 11}, {5, 1, 5, 5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(SteppedPosition(c.position, c.step, c.min, c.max), c.want);
  }
}

// ClearFpFaults runs first so that a flag left over from an earlier test cannot be reported here.
// ThrowOnFpFault names the fault in its message and clears the flags, so afterwards nothing is
// raised and a second call does not throw.
TEST(FloatingPointFault, IsNamedAndCleared) {
  volatile double zero = 0.0;
  ClearFpFaults();
  volatile double x = 1.0 / zero;
  (void)x;
  try {
    ThrowOnFpFault();
    FAIL() << "no fault reported";
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  EXPECT_FALSE(FpFaultRaised());
  EXPECT_NO_THROW(ThrowOnFpFault());
}

// Scripted replies are used in the order they were given. When a message runs out of replies it
// gets the default No from the constructor, and a file dialog with no reply counts as cancelled.
// shown records all four dialogs and messages only the two message boxes, and an unused count of
// zero means the script was used up.
TEST(ScriptedDialogsDouble, RecordsAndAnswersInOrder) {
  ScriptedDialogs d{Answer::No};
  d.script(Answer::Yes);
  d.script(std::optional<std::string>("/tmp/x.csv"));
  EXPECT_EQ(d.message("Exit ORBEK?", "Exit?", Icon::Question, Buttons::YesNo), Answer::Yes);
  EXPECT_EQ(d.message("again", "Exit?", Icon::Question, Buttons::YesNo), Answer::No);  // default
  EXPECT_EQ(d.saveFile({}), std::optional<std::string>("/tmp/x.csv"));
  EXPECT_EQ(d.openFile({}), std::nullopt);  // unscripted: cancelled
  ASSERT_EQ(d.shown().size(), 4u);
  EXPECT_EQ(d.messages().size(), 2u);
  EXPECT_EQ(d.shown()[0].caption, "Exit?");
  EXPECT_EQ(d.unusedReplies(), 0u);
}

}  // namespace
}  // namespace orbek::platform
