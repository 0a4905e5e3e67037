#pragma once
// What the drivers preloaded into Orbek10 (LD_PRELOAD) by the end-to-end tests share: they start
// with the application, wait until the program has shown its main window and then work it. Each
// driver registers its own start-up function (Q_COREAPP_STARTUP_FUNCTION) that calls
// WhenMainWindowShown.
//
// Orbek10 exports nothing but its nine callbacks, so a driver knows nothing of the program's
// classes: it finds the windows and their controls through Qt, by the object names the window
// gives them (the system's names: "FormHeadquarter", "Button_calculate", ...), and works them as
// Qt widgets, as a user sees them.

#include <QApplication>
#include <QWidget>
#include <functional>

namespace orbek::testing {

//! The application's top-level widget of that object name, shown or not, or nullptr.
QWidget* FindTopLevel(const char* objectName);

//! The control of that type and object name inside the window, or nullptr.
template <class Control>
Control* FindControl(QWidget* window, const char* objectName) {
  return window ? window->findChild<Control*>(objectName) : nullptr;
}

//! Runs `work` with the main window (nullptr when the program made none) once the window is exposed
//! on the display and has had a moment to paint, or after 30 s without it.
void WhenMainWindowShown(std::function<void(QWidget*)> work);

}  // namespace orbek::testing
