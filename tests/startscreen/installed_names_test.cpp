// After an installation from a distribution folder laid out as the build lays it out, the chosen
// folder holds every file that the start screen or the main window opens, under the spelling they
// open it by: on a case-sensitive file system a name that differs in letter case is missing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <iterator>
#include <set>

#include "gui/calc_th.h"
#include "gui/orbek_windows.h"
#include "platform/exception_boundary.h"
#include "platform/program_folder.h"
#include "platform/recording_desktop.h"
#include "platform/scripted_dialogs.h"
#include "startscreen/form1.h"
#include "tests/support/temporary_folder.h"

namespace orbek::startscreen {
namespace {

namespace fs = std::filesystem;
using Kind = platform::ShownDialog::Kind;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The names the help list of the main window opens (its first two items) and the library it loads,
// with the program in the folder `program`: a document it cannot find would be a box, not a name.
std::set<std::string> OpenedByTheMainWindow(const fs::path& program) {
  platform::ScriptedDialogs dialogs;
  platform::SetExceptionDisplay(&dialogs);
  std::set<std::string> names{gui::kLibraryFile};
  static fs::path programFolder;
  programFolder = program;
  gui::HelpDocumentFolder = [] { return programFolder; };
  {
    gui::OrbekWindows windows(dialogs);
    for (int item : {0, 1}) {
      windows.main.help().Combo_Help->setItemIndex(item);
      emit windows.main.help().Combo_Help->activated(item);
    }
  }
  platform::SetExceptionDisplay(nullptr);
  gui::HelpDocumentFolder = &platform::ProgramFolder;
  for (const auto& shown : dialogs.shown()) {
    EXPECT_EQ(shown.kind, Kind::Document) << shown.caption;
    names.insert(fs::path(shown.text).filename().string());
  }
  EXPECT_EQ(names.size(), 3u) << "the library and two documents";
  return names;
}

TEST(InstalledFolder, HoldsEveryFileTheStartScreenOrTheMainWindowOpens) {
  orbek::testing::TemporaryCurrentFolder cwd;
  const fs::path dist = cwd.path() / "dist \xc3\xbc";
  const fs::path target = cwd.path() / "ORBEK \xc3\xbc";
  fs::create_directories(dist);
  fs::create_directories(target);
  // The build's distribution: the main program, the project's documents, and a stand-in for the
  // library, which the tests never need.
  std::ofstream(dist / ORBEK_MAIN_PROGRAM_NAME) << "stand-in program";
  std::ofstream(dist / gui::kLibraryFile) << "stand-in library";
  for (const auto& entry : fs::directory_iterator(ORBEK_DOCS_DIR))
    if (entry.path().extension() == ".html") fs::copy_file(entry.path(), dist / entry.path().filename());

  platform::ScriptedDialogs dialogs;
  platform::RecordingDesktop desktop;
  StartScreenActions actions(dialogs, desktop, dist, "");
  TForm1 form(actions);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto click = [&](platform::Image* image) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, image->geometry().center());
    QApplication::processEvents();
  };
  dialogs.script(std::optional<std::string>(target.string()));
  click(form.Image4);
  for (auto* image : {form.Image5, form.Image6, form.Image7, form.Image8, form.Image9}) click(image);

  std::set<std::string> opened = OpenedByTheMainWindow(dist);
  ASSERT_EQ(desktop.requests().size(), 1u);
  opened.insert(fs::path(desktop.requests()[0].path).filename().string());
  for (const auto& shown : dialogs.shown()) {
    if (shown.kind != Kind::Document) continue;
    EXPECT_EQ(fs::path(shown.text).parent_path(), dist) << "documents open from the start screen's folder";
    opened.insert(fs::path(shown.text).filename().string());
  }
  EXPECT_EQ(opened.size(), 4u) << "the program, the library and the two documents";
  for (const auto& name : opened) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::is_regular_file(target / name));
    EXPECT_EQ(Read(target / name), Read(dist / name));
  }
}

}  // namespace
}  // namespace orbek::startscreen
