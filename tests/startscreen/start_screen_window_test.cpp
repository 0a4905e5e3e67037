// The start screen's real window on the offscreen platform: its shape, and mouse clicks sent
// through the window system at each position of the click table, so that Qt's own stacking of the
// nine controls decides which one takes the click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/recording_desktop.h"
#include "platform/scripted_dialogs.h"
#include "startscreen/form1.h"
#include "tests/startscreen/click_table.h"

namespace orbek::startscreen {
namespace {

class StartScreenWindow : public ::testing::Test {
 protected:
  StartScreenWindow() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  void clickAt(QPoint at) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
  }

  const std::filesystem::path distribution = "/srv/dist \xc3\xbc";  // only named: the dialog is cancelled
  platform::ScriptedDialogs dialogs;
  platform::RecordingDesktop desktop;
  StartScreenActions actions{dialogs, desktop, distribution, "",
                             [](const auto&, const auto&) { return std::string("not copied"); }};
  TForm1 form{actions};
};

TEST_F(StartScreenWindow, IsABorderlessWhiteWindowOfTheClientSizeCentredOnTheDesktop) {
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form.size(), QSize(704, 535));
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the size is fixed";
  const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((form.geometry().center() - desk.center()).manhattanLength(), 2);
  EXPECT_FALSE(form.windowIcon().isNull());
  EXPECT_EQ(form.windowTitle(), "") << "no title of its own: the program file's name stands for it";

  const QImage shown = form.grab().toImage();
  EXPECT_EQ(shown.pixelColor(352, 520), QColor(Qt::white));
  // The background reaches the window's edges; the glyphs are drawn at their places.
  EXPECT_EQ(form.Image1->geometry(), QRect(0, 0, 705, 537));
  EXPECT_NE(shown.pixelColor(664, 24), shown.pixelColor(630, 24)) << "the close glyph shows";
  EXPECT_NE(shown.pixelColor(648, 32), shown.pixelColor(630, 32)) << "the minimise glyph shows";
}

TEST_F(StartScreenWindow, EachClickPositionReachesItsControlWithItsCursorAndAction) {
  for (const auto& click : testing::kClicks) {
    SCOPED_TRACE(::testing::Message() << "(" << click.x << ", " << click.y << ")");
    const QPoint at(click.x, click.y);
    if (!click.control) {
      EXPECT_FALSE(form.rect().contains(at)) << "outside the window";
      continue;
    }
    QWidget* under = form.childAt(at);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->objectName().toStdString(), click.control);
    EXPECT_EQ(under->cursor().shape(), under == form.Image1 ? Qt::ArrowCursor : Qt::PointingHandCursor);

    dialogs.clear();
    desktop.clear();
    clickAt(at);
    std::vector<std::string> problems;
    EXPECT_EQ(testing::Effects(dialogs, desktop, distribution, click.file, problems), click.effects);
    EXPECT_EQ(problems, std::vector<std::string>{});
  }
}

TEST_F(StartScreenWindow, APressMovedOffTheControlOrTheRightButtonIsNoClick) {
  // The button goes down on Install and comes up over the background: neither acts.
  QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 360));
  QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
  // The right button does not click.
  QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(664, 24));
  QApplication::processEvents();
  EXPECT_EQ(dialogs.shown().size(), 0u);
  EXPECT_EQ(desktop.requests().size(), 0u);
}

}  // namespace
}  // namespace orbek::startscreen
