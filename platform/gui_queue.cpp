/*
 * Runs calls on the thread of one QObject owned by the application; install() must run before
 * sync(), which reads that object's thread.
 */
#include "platform/gui_queue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include "platform/exception_boundary.h"

namespace orbek::platform {

namespace {
QObject* receiver = nullptr;
}

void GuiQueue::install() {
  if (!receiver) receiver = new QObject(QCoreApplication::instance());
}

void GuiQueue::post(std::function<void()> call) {
  QMetaObject::invokeMethod(
      receiver, [call = std::move(call)] { RunGuarded(call); }, Qt::QueuedConnection);
}

void GuiQueue::sync(std::function<void()> call) {
  if (QThread::currentThread() == receiver->thread()) {
    RunGuarded(call);
    return;
  }
  // Capturing the call by reference is enough here, because the caller blocks until the GUI thread
  // has run it.
  QMetaObject::invokeMethod(
      receiver, [&call] { RunGuarded(call); }, Qt::BlockingQueuedConnection);
}

}  // namespace orbek::platform
