// The installation into temporary folders: which files arrive, in which order, from where, what
// happens to files already there, that a failed or cancelled copy changes nothing, and what the
// start screen says at the end.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "platform/recording_desktop.h"
#include "platform/scripted_dialogs.h"
#include "startscreen/distribution.h"
#include "startscreen/installer.h"
#include "startscreen/start_screen_actions.h"
#include "tests/support/temporary_folder.h"

namespace orbek::startscreen {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A distribution folder and an install folder, both with a blank and a non-ASCII letter in their
// paths, inside a fresh current directory that holds files of the same names with other contents:
// an installation that read the current directory would copy those.
class Installation : public ::testing::Test {
 protected:
  Installation() {
    fs::create_directories(dist);
    fs::create_directories(target);
    for (const char* name : kInstallList) Write(cwd.path() / name, "decoy from the current directory");
  }

  //! Puts the named files into the distribution folder, each with its own contents; the program is
  //! executable. Files of other names lie beside them.
  void Ship(const std::set<std::string>& names) {
    for (const auto& name : names) Write(dist / name, "shipped " + name);
    if (names.count(kMainProgram))
      fs::permissions(dist / kMainProgram, fs::perms::owner_exec | fs::perms::group_exec, fs::perm_options::add);
    Write(dist / "Tolvenar", "the start screen itself");
    Write(dist / "ORBEK instructions.html", "another spelling");
  }

  orbek::testing::TemporaryCurrentFolder cwd;
  const fs::path dist = cwd.path() / "dist \xc3\xbc";
  const fs::path target = cwd.path() / "install here \xc3\xbc";
};

TEST_F(Installation, CopiesWhatIsShippedAndSkipsWhatIsMissing) {
  const std::set<std::string> all(kInstallList.begin(), kInstallList.end());
  const std::set<std::string> cases[] = {
      all,
      {kMainProgram, kInstructions, kEquations},  // no calculation library
      {kLibrary, kEquations},                     // neither the first nor the third
      {kMainProgram},
      {},
  };
  for (const auto& shipped : cases) {
    SCOPED_TRACE(shipped.size());
    fs::remove_all(dist);
    fs::remove_all(target);
    fs::create_directories(dist);
    fs::create_directories(target);
    Ship(shipped);
    const std::vector<CopyFailure> failures = InstallDistribution(dist, target);
    EXPECT_EQ(Names(target), shipped) << "exactly the shipped files of the list, and no leftover";
    std::vector<CopyFailure> missing;
    for (const char* name : kInstallList)
      if (!shipped.count(name))
        missing.push_back({name, "it is not in the folder of the distribution, " + dist.string()});
    EXPECT_EQ(failures, missing);
    for (const auto& name : shipped) EXPECT_EQ(Read(target / name), "shipped " + name) << name;
    if (shipped.count(kMainProgram)) {
      const auto mode = fs::status(target / kMainProgram).permissions();
      EXPECT_NE(mode & fs::perms::owner_exec, fs::perms::none) << "the program stays executable";
    }
  }
}

TEST_F(Installation, CopiesInListOrderFromTheDistributionFolder) {
  std::vector<std::pair<fs::path, fs::path>> copies;
  InstallDistribution(dist, target, [&](const fs::path& from, const fs::path& to) {
    copies.emplace_back(from, to);
    return std::string("refused");  // each failure is skipped and the next file copied
  });
  const char* order[] = {"Orbek10", "Trivane.so", "ORBEK Instructions.html", "ORBEK Equations.html"};
  ASSERT_EQ(copies.size(), std::size(order));
  for (std::size_t i = 0; i < copies.size(); ++i) {
    EXPECT_EQ(copies[i].first, dist / order[i]);
    EXPECT_EQ(copies[i].second, target / order[i]);
  }
}

TEST_F(Installation, ReplacesAnOlderInstallationAndLeavesWhatItCannotReplace) {
  Ship({kMainProgram, kLibrary, kInstructions, kEquations});
  Write(target / kMainProgram, "older program");
  Write(target / kInstructions, "older instructions");
  // Something in the library's place that a file cannot replace.
  fs::create_directories(target / kLibrary / "inside");
  const std::vector<CopyFailure> failures = {{kLibrary, "a folder of that name is in the way"}};
  EXPECT_EQ(InstallDistribution(dist, target), failures);
  EXPECT_EQ(Read(target / kMainProgram), "shipped Orbek10");
  EXPECT_EQ(Read(target / kInstructions), "shipped ORBEK Instructions.html");
  EXPECT_TRUE(fs::is_directory(target / kLibrary / "inside")) << "a failed copy leaves the target as it was";
  EXPECT_EQ(Read(target / kEquations), "shipped ORBEK Equations.html") << "the files after a failure are copied";
  EXPECT_EQ(Names(target), (std::set<std::string>{kMainProgram, kLibrary, kInstructions, kEquations}))
      << "no temporary copy is left behind";
}

TEST_F(Installation, IntoTheDistributionFolderItselfKeepsEveryFile) {
  Ship({kMainProgram, kInstructions});
  const auto before = Names(dist);
  EXPECT_EQ(InstallDistribution(dist, dist).size(), 2u) << "the two files that are not shipped";
  EXPECT_EQ(Names(dist), before);
  EXPECT_EQ(Read(dist / kMainProgram), "shipped Orbek10");
  EXPECT_EQ(Read(dist / kInstructions), "shipped ORBEK Instructions.html");
}

TEST_F(Installation, MakesNoFolder) {
  Ship({kMainProgram});
  EXPECT_EQ(InstallDistribution(dist, target / "not there").front(),
            (CopyFailure{kMainProgram, "No such file or directory"}));
  EXPECT_FALSE(fs::exists(target / "not there"));
  EXPECT_EQ(CopyReplacing(dist / kMainProgram, dist / kMainProgram), "") << "a copy onto itself has nothing to do";
}

// The install click: the dialog, its preset, the cancel and the chosen folder.
class InstallClick : public Installation {
 protected:
  StartScreenActions actions(const std::string& preset) {
    return StartScreenActions(dialogs, desktop, dist, preset);
  }

  platform::ScriptedDialogs dialogs;
  platform::RecordingDesktop desktop;
};

TEST_F(InstallClick, AsksWithTheTitleAndOffersThePresetOnlyWhenItExists) {
  const fs::path preset = cwd.path() / "ORBEK";
  actions(preset.string()).Install();
  fs::create_directories(preset);
  actions(preset.string()).Install();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  for (const auto& shown : dialogs.shown()) {
    EXPECT_EQ(shown.kind, platform::ShownDialog::Kind::Folder);
    EXPECT_EQ(shown.caption, "Select the folder where you would like ORBEK to be installed, then click OK.");
  }
  EXPECT_EQ(dialogs.shown()[0].file.initialDir, "") << "a preset that does not exist is not preselected";
  EXPECT_EQ(dialogs.shown()[1].file.initialDir, preset.string());
  EXPECT_FALSE(fs::exists(cwd.path() / "ORBEK" / kMainProgram));
}

TEST_F(InstallClick, CancelCopiesNothingAndAChosenFolderGetsTheDistribution) {
  Ship({kMainProgram, kInstructions, kEquations});
  Write(target / kMainProgram, "older program");
  const auto before = Names(cwd.path());
  actions("").Install();  // the script holds no folder: the dialog is cancelled
  EXPECT_EQ(Names(target), std::set<std::string>{kMainProgram});
  EXPECT_EQ(Read(target / kMainProgram), "older program");
  EXPECT_EQ(Names(cwd.path()), before);

  dialogs.script(std::optional<std::string>(""));  // an answer that names no folder
  actions("").Install();
  EXPECT_EQ(Names(target), std::set<std::string>{kMainProgram});
  EXPECT_EQ(Read(cwd.path() / kMainProgram), "decoy from the current directory");

  dialogs.script(std::optional<std::string>(target.string()));
  EXPECT_TRUE(dialogs.messages().empty()) << "a cancel says nothing";
  actions("").Install();
  EXPECT_EQ(Names(target), (std::set<std::string>{kMainProgram, kInstructions, kEquations}));
  EXPECT_EQ(Read(target / kMainProgram), "shipped Orbek10");
  EXPECT_EQ(dialogs.messages().size(), 1u) << "the end of the installation";
  EXPECT_EQ(desktop.requests().size(), 0u);
}

// The end of an installation is told: complete, or which file could not be copied and why, when a
// folder of the program's name stands in the target or the target may not be written.
TEST_F(InstallClick, SaysWhetherTheInstallationIsCompleteAndWhyAFileWasNotCopied) {
  Ship({kMainProgram, kLibrary, kInstructions, kEquations});
  const fs::path unwritable = "/sys";  // not even root may create a file there
  ASSERT_FALSE(std::ofstream(unwritable / ".orbek probe")) << "the test needs a folder nobody may write";
  fs::create_directories(target / kMainProgram);
  struct Case {
    fs::path folder;
    std::string text;
    platform::Icon icon;
  };
  const fs::path complete = cwd.path() / "complete";
  fs::create_directories(complete);
  const Case cases[] = {
      {target,
       "The installation of ORBEK into \"" + target.string() + "\" is not complete. Not copied:\nOrbek10: a folder of "
       "that name is in the way.\nThe other files were copied.",
       platform::Icon::Warning},
      {unwritable,
       "The installation of ORBEK into \"/sys\" is not complete. Not copied:\nOrbek10: Permission denied.\n"
       "Trivane.so: Permission denied.\nORBEK Instructions.html: Permission denied.\nORBEK Equations.html: "
       "Permission denied.",
       platform::Icon::Warning},
      {complete, "The installation of ORBEK into \"" + complete.string() + "\" is complete.",
       platform::Icon::Information},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    dialogs.clear();
    dialogs.script(std::optional<std::string>(c.folder.string()));
    actions("").Install();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, c.text);
    EXPECT_EQ(dialogs.messages()[0].icon, c.icon);
  }
  EXPECT_EQ(Names(complete), (std::set<std::string>{kMainProgram, kLibrary, kInstructions, kEquations}));
}

}  // namespace
}  // namespace orbek::startscreen
