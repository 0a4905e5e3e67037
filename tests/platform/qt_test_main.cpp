// The main of the Qt tests: the tests run on the offscreen platform, without a display.

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "platform/gui_queue.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  orbek::platform::GuiQueue::install();
  return RUN_ALL_TESTS();
}
