#pragma once
// What the drivers preloaded into Orbek10 (LD_PRELOAD) by the end-to-end tests share: they start
// with the application, wait until the program has shown its main window and then work it. Each
// driver registers its own start-up function (Q_COREAPP_STARTUP_FUNCTION) that calls
// WhenMainWindowShown.

#include <QApplication>
#include <QWidget>
#include <functional>

namespace orbek::gui {
class TFormHeadquarter;
}

namespace orbek::testing {

//! The application's first top-level window of type `Window`, shown or not, or nullptr. The
//! program's exports make its types known to the driver, so the match is by type, not by title.
template <class Window>
Window* FindTopLevel() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<Window*>(top)) return w;
  return nullptr;
}

//! Runs `work` with the main window (nullptr when the program made none) once the program has had
//! time to map and paint it.
void WhenMainWindowShown(std::function<void(gui::TFormHeadquarter*)> work);

}  // namespace orbek::testing
