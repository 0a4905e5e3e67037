#include "tests/gui/preloaded_driver.h"

#include <QTimer>
#include <utility>

namespace orbek::testing {

QWidget* FindTopLevel(const char* objectName) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String(objectName)) return top;
  return nullptr;
}

void WhenMainWindowShown(std::function<void(QWidget*)> work) {
  // The start-up function runs inside the QApplication constructor, before the program has made its
  // windows; the first timer after the event loop starts would come before the X server has mapped
  // and painted the main window.
  QTimer::singleShot(800, qApp, [work = std::move(work)] { work(FindTopLevel("FormHeadquarter")); });
}

}  // namespace orbek::testing
