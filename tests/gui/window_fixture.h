#pragma once
// A main window with its info windows on the offscreen platform, answering its boxes from a script,
// in a fresh folder whose path holds a blank and a non-ASCII letter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include "gui/orbek_windows.h"
#include "platform/exception_boundary.h"
#include "platform/focus_tracker.h"
#include "platform/scripted_dialogs.h"

namespace orbek::gui::testing {

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture()
      : previous(std::filesystem::current_path()),
        folder(std::filesystem::temp_directory_path() /
               ("orbek window \xc3\xbc " + std::to_string(::getpid()) + "-" + std::to_string(counter++))) {
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    platform::SetExceptionDisplay(&dialogs);
    windows = std::make_unique<OrbekWindows>(dialogs);
    w().show();
    w().activateWindow();
    QApplication::setActiveWindow(&w());
    QApplication::processEvents();
  }
  ~WindowFixture() override {
    windows.reset();
    platform::SetExceptionDisplay(nullptr);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
  }

  TFormHeadquarter& w() { return windows->main; }

  //! The user puts the focus on a control (a click or Tab).
  void focusOn(QWidget* control) {
    control->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  //! The user picks item `index` of a list.
  static void pick(platform::ComboBox* box, int index) {
    box->setItemIndex(index);
    emit box->activated(index);
  }
  //! The user types the text into an edit (a change handler runs as for typing).
  static void type(QLineEdit* edit, const char* text) { edit->setText(text); }
  //! The user switches to a page of the main page control by its tab.
  void showPage(int index) {
    focusOn(w().PageControl1->tabBar());
    w().PageControl1->setCurrentIndex(index);
    QApplication::processEvents();
  }

  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path previous;
  std::filesystem::path folder;
  platform::ScriptedDialogs dialogs{platform::Answer::Yes};
  std::unique_ptr<OrbekWindows> windows;
  static inline int counter = 0;
};

}  // namespace orbek::gui::testing
