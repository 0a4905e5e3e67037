#include "tests/gui/preloaded_driver.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <utility>

namespace orbek::testing {

namespace {

// The start-up function runs inside the QApplication constructor, before the program has made its
// windows. On a loaded machine the X server may map the main window seconds after the event loop
// starts, so the driver polls until it is exposed, then leaves it one more moment to paint; a window
// that never comes is handed over as it is, for the driver to report.
constexpr int kPollMs = 50;
constexpr int kPaintMs = 300;
constexpr qint64 kWaitMs = 30000;

bool Exposed(QWidget* main) { return main && main->windowHandle() && main->windowHandle()->isExposed(); }

void PollUntilExposed(std::shared_ptr<std::function<void(QWidget*)>> work, std::shared_ptr<QElapsedTimer> clock) {
  QWidget* main = FindTopLevel("FormHeadquarter");
  if (Exposed(main) || clock->elapsed() > kWaitMs) {
    QTimer::singleShot(kPaintMs, qApp, [work] { (*work)(FindTopLevel("FormHeadquarter")); });
    return;
  }
  QTimer::singleShot(kPollMs, qApp, [work, clock] { PollUntilExposed(work, clock); });
}

}  // namespace

QWidget* FindTopLevel(const char* objectName) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String(objectName)) return top;
  return nullptr;
}

void WhenMainWindowShown(std::function<void(QWidget*)> work) {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  auto shared = std::make_shared<std::function<void(QWidget*)>>(std::move(work));
  QTimer::singleShot(kPollMs, qApp, [shared, clock] { PollUntilExposed(shared, clock); });
}

}  // namespace orbek::testing
