#include "tests/gui/preloaded_driver.h"

#include <QTimer>
#include <utility>

#include "gui/form_headquarter.h"

namespace orbek::testing {

void WhenMainWindowShown(std::function<void(gui::TFormHeadquarter*)> work) {
  // The start-up function runs inside the QApplication constructor, before the program has made its
  // windows; the first timer after the event loop starts would come before the X server has mapped
  // and painted the main window.
  QTimer::singleShot(800, qApp, [work = std::move(work)] { work(FindTopLevel<gui::TFormHeadquarter>()); });
}

}  // namespace orbek::testing
