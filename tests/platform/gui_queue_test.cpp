// The GUI-thread queue: calls from a worker run on the GUI thread in the order sent.

#include "platform/gui_queue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

namespace orbek::platform {
namespace {

TEST(GuiThreadQueue, PostAndSyncKeepOneOrderOnTheGuiThread) {
  std::vector<int> seen;
  std::atomic<bool> done{false};
  bool allOnGuiThread = true;
  QThread* gui = QThread::currentThread();
  std::thread worker([&] {
    for (int i = 0; i < 1000; ++i) {
      if (i % 250 == 0) {
        GuiQueue::sync([&, i] { seen.push_back(i); });  // waits: everything posted before it has run
        if (static_cast<int>(seen.size()) != i + 1) allOnGuiThread = false;
      } else {
        GuiQueue::post([&, i] {
          if (QThread::currentThread() != gui) allOnGuiThread = false;
          seen.push_back(i);
        });
      }
    }
    GuiQueue::post([&] { done = true; });
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  worker.join();
  ASSERT_EQ(seen.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(seen[i], i);
  EXPECT_TRUE(allOnGuiThread);
}

TEST(GuiThreadQueue, SyncOnTheGuiThreadRunsAtOnce) {
  int ran = 0;
  GuiQueue::sync([&] { ++ran; });
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace orbek::platform
