// The click areas without a window: every position of the table reaches its control, and a click
// there does what it must, with the files of the distribution folder.

#include <gtest/gtest.h>

#include "startscreen/picture_controls.h"
#include "startscreen/start_screen_actions.h"
#include "tests/startscreen/click_table.h"

namespace orbek::startscreen {
namespace {

using testing::kClicks;

TEST(ClickAreas, EachPositionReachesTheTopmostControlAndItsAction) {
  const std::filesystem::path distribution = "/srv/dist \xc3\xbc";  // only named: nothing is installed here
  for (const auto& click : kClicks) {
    SCOPED_TRACE(::testing::Message() << "(" << click.x << ", " << click.y << ")");
    const auto index = ControlAt(click.x, click.y);
    if (!click.control) {
      EXPECT_FALSE(index) << "outside the window";
      continue;
    }
    ASSERT_TRUE(index);
    EXPECT_STREQ(kPictureControls[*index].name, click.control);

    platform::ScriptedDialogs dialogs;  // the folder dialog is cancelled
    platform::RecordingDesktop desktop;
    StartScreenActions actions(dialogs, desktop, distribution, "", [](const auto&, const auto&) {
      ADD_FAILURE() << "a cancelled dialog copies nothing";
      return std::string("not copied");
    });
    actions.Perform(kPictureControls[*index]);
    std::vector<std::string> problems;
    EXPECT_EQ(testing::Effects(dialogs, desktop, distribution, click.file, problems), click.effects);
    EXPECT_EQ(problems, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace orbek::startscreen
