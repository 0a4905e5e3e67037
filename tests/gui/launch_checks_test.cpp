// "&Calculate" up to the start of a worker: the output folder, the overwrite questions, the inputs
// file saved with the run, the refusals of the run's inputs and formula, and the launches abandoned
// while the fields are converted.

#include <unistd.h>

#include <QTabWidget>
#include <cstdlib>
#include <fstream>

#include "fake_uniform_engine.h"
#include "formula/formula.h"
#include "launch_fixture.h"

namespace orbek::gui {
namespace {

using platform::Answer;
using platform::Icon;
using testing::FakeUniformEngine;

class LaunchChecks : public testing::LaunchFixture {
 protected:
  LaunchChecks() {
    FakeUniformEngine::Reset();
    UniformEngine = &FakeUniformEngine::Run;
    w().focus().silently([&] { w().inputs().PageControl2->setCurrentIndex(0); });  // "Uniform Density"
    tick(w().outputs().CheckBox_RPk);
  }
  void touch(const std::filesystem::path& p) { std::ofstream(p) << "old\n"; }
};

TEST_F(LaunchChecks, MissingFolderIsCreatedOnlyOnYes) {
  const auto missing = folder / "new folder";
  w().outputs().Edit_Brow->setText(QString::fromStdString(missing.string()));
  dialogs.script(Answer::No);
  calculate();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Folder '" + missing.string() + "' doesn't exist. Do you wish to create it?");
  EXPECT_EQ(boxes[0].caption, "ORBEK");
  EXPECT_EQ(dialogs.messages()[0].buttons, platform::Buttons::YesNo);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(FakeUniformEngine::calls, 0);

  calculate();  // Yes: created, and the run starts there
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_TRUE(std::filesystem::is_directory(missing));
  EXPECT_EQ(FakeUniformEngine::calls, 1);
  EXPECT_EQ(std::filesystem::current_path(), missing);
}

TEST_F(LaunchChecks, UnusableFolderStopsTheLaunch) {
  touch(folder / "plain file");
  struct Case {
    std::string folder;
    std::vector<std::string> texts;
  };
  const auto notCreated = [](const std::filesystem::path& p, const char* reason) {
    return std::vector<std::string>{"Folder '" + p.string() + "' doesn't exist. Do you wish to create it?",
                                    "The folder '" + p.string() + "' could not be created: " + reason + ". Try again."};
  };
  std::vector<Case> cases = {
      // An empty folder field: the question names the empty folder, then the check refuses.
      {"", {"Folder '' doesn't exist. Do you wish to create it?", "You have not specified a folder! Try again."}},
      {(folder / "plain file").string(), {"You have not specified a folder! Try again."}},
      // Nobody may create files in /proc/self, not even root.
      {"/proc/self", {"The specified folder is Read-only! Try again."}},
      // Only the folder itself is made: where it cannot be, the box says why, in the system's words.
      {(folder / "no parent" / "child").string(),
       notCreated(folder / "no parent" / "child", "No such file or directory")},
      {(folder / "plain file" / "child").string(), notCreated(folder / "plain file" / "child", "Not a directory")},
  };
  // Root may create a folder in a read-only one.
  if (::geteuid() != 0) {
    const auto readOnly = folder / "read-only";
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    cases.push_back({(readOnly / "child").string(), notCreated(readOnly / "child", "Permission denied")});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    boxes.clear();
    w().outputs().Edit_Brow->setText(QString::fromStdString(c.folder));
    calculate();
    ASSERT_EQ(boxes.size(), c.texts.size());
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(boxes[i].text, c.texts[i]);
      EXPECT_EQ(boxes[i].caption, "ORBEK");
    }
    EXPECT_EQ(std::filesystem::current_path(), folder) << "the current directory stays";
    EXPECT_EQ(QApplication::focusWidget(), w().outputs().Edit_Brow);
    EXPECT_TRUE(idle());
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "no parent")) << "no parent is made";
  EXPECT_EQ(FakeUniformEngine::calls, 0);
}

TEST_F(LaunchChecks, AsksBeforeOverwritingEachSelectedFile) {
  tick(w().outputs().CheckBox_RPk);  // off again
  tick(w().outputs().CheckBox_RnB);
  tick(w().outputs().Check_zp1);
  touch(out / "tRnB.csv");
  touch(out / "tMagB(r,zp).csv");
  dialogs.script(Answer::Yes);
  dialogs.script(Answer::No);
  calculate();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "The file " + (out / "tRnB.csv").string() +
                               " already exists. Do you want to replace the existing file?");
  EXPECT_EQ(boxes[1].text, "The file " + (out / "tMagB(r,zp).csv").string() +
                               " already exists. Do you want to replace the existing file?");
  EXPECT_EQ(boxes[1].caption, "ORBEK");
  // No to the second question: nothing is started and the current directory stays.
  EXPECT_EQ(FakeUniformEngine::calls, 0);
  EXPECT_EQ(std::filesystem::current_path(), folder);
  EXPECT_TRUE(idle());

  boxes.clear();
  calculate();  // Yes to both
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_EQ(captions(), (std::vector<std::string>{"ORBEK", "ORBEK", "Timer"}));
  EXPECT_EQ(FakeUniformEngine::calls, 1);
}

TEST_F(LaunchChecks, RelativeFolderIsMadeAbsoluteOnce) {
  tick(w().outputs().Check_Input);
  w().outputs().Edit_Brow->setText("out");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    dialogs.script(Answer::Yes);  // the second run asks about the inputs file of the first
    calculate();
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(w().outputs().Edit_Brow->text().toStdString(), out.string());
    EXPECT_EQ(std::filesystem::current_path(), out);
    EXPECT_TRUE(std::filesystem::exists(out / "tInput.csv"));
    EXPECT_FALSE(std::filesystem::exists(out / "out"));
  }
  EXPECT_EQ(FakeUniformEngine::calls, 2);
}

TEST_F(LaunchChecks, LeadingTildeIsTheHomeFolder) {
  const char* previousHome = std::getenv("HOME");
  const std::string keptHome = previousHome ? previousHome : "";
  ::setenv("HOME", folder.c_str(), 1);
  w().outputs().Edit_Brow->setText("~/out");
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  EXPECT_EQ(w().outputs().Edit_Brow->text().toStdString(), out.string());
  EXPECT_EQ(std::filesystem::current_path(), out);
  EXPECT_FALSE(std::filesystem::exists(folder / "~")) << "no folder named ~";
  EXPECT_FALSE(std::filesystem::exists(out / "~"));
  if (previousHome)
    ::setenv("HOME", keptHome.c_str(), 1);
  else
    ::unsetenv("HOME");
}

TEST_F(LaunchChecks, RefusesRunsTheEnginesCannotDo) {
  const auto noFormula = folder / "rem only.txt";
  std::ofstream(noFormula, std::ios::binary) << "rem header\nabc\n(k)*(2)";
  const auto badFormula = folder / "bad.txt";
  std::ofstream(badFormula, std::ios::binary) << "(2*k+1)\r\n";
  // A formula line of 15000 digits: the box quotes its start, and the problem names the position.
  const auto longFormula = folder / "long.txt";
  std::ofstream(longFormula, std::ios::binary) << "(" << std::string(15000, '9') << ")\n";
  // A large file chosen by mistake, whose formula line would be found only after 300 kB of text.
  const auto largeFile = folder / "large.txt";
  std::ofstream(largeFile, std::ios::binary) << "rem " << std::string(300000, 'x') << "\n(k)*(2)\n";
  struct Case {
    const char* name;
    std::function<void()> set;
    std::vector<std::string> texts;  // the boxes, in order
    int page;                        // the page shown at the end
  };
  const auto kphi = [this](const std::string& path) {
    if (!w().outputs().Check_Kphi->isChecked()) tick(w().outputs().Check_Kphi);
    w().outputs().Edit_Kphi_Txt->setText(QString::fromStdString(path));
  };
  const Case cases[] = {
      {"no file name stub",
       [&] { type(w().outputs().Edit_fileout, ""); },
       {"Please type in the name of output file"},
       1},
      // "Input" is no output of a run, and the inputs file is saved before the refusal.
      {"only the inputs file",
       [&] {
         tick(w().outputs().CheckBox_RPk);
         tick(w().outputs().Check_Input);
       },
       {"Please select at least one output type"},
       1},
      {"no antenna type", [&] { w().inputs().ComboBox_ant->setText("Spiral"); }, {"Please select an antenna type"}, 0},
      {"no ion", [&] { w().inputs().ComboBox_ion->setText("Xe"); }, {"Please select an ion"}, 0},
      {"formula box without a file", [&] { kphi(""); }, {"Please Specify Kphi"}, 1},
      {"formula file that cannot be read",
       [&] { kphi((folder / "missing.txt").string()); },
       {"Error encountered in reading the Kphi file! Please make sure input file name is valid."},
       1},
      {"formula file larger than a formula file",
       [&] { kphi(largeFile.string()); },
       {"The Kphi file \"" + largeFile.string() + "\" is larger than 16 kB and was not read: a formula file holds a "
        "few lines."},
       1},
      {"formula file without a formula line",
       [&] { kphi(noFormula.string()); },
       {"The Kphi file holds no formula! Write the formula on a line of its own, ended by a line end; lines "
        "beginning with \"rem\" are skipped."},
       1},
      {"formula that cannot be evaluated as written",
       [&] { kphi(badFormula.string()); },
       {"The Kphi formula (2*k+1) cannot be evaluated as written: " + *formula::FormulaProblem("(2*k+1)\n")},
       1},
      {"formula too long to show whole",
       [&] { kphi(longFormula.string()); },
       {"The Kphi formula (" + std::string(56, '9') + "... cannot be evaluated as written: position 2: the integer in \"" +
        std::string(57, '9') + "...\" is beyond 2147483647"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    renewWindow();
    std::filesystem::remove(out / "tInput.csv");
    std::filesystem::current_path(folder);
    c.set();
    boxes.clear();
    calculate();
    ASSERT_EQ(boxes.size(), c.texts.size());
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(boxes[i].text, c.texts[i]);
      EXPECT_EQ(boxes[i].icon, Icon::Warning);
    }
    EXPECT_EQ(w().PageControl1->currentIndex(), c.page);
    EXPECT_TRUE(idle());
    EXPECT_FALSE(w().ProgressBar1->isVisible());
    // What happened before the refusal stays done: the output folder is the current directory.
    EXPECT_EQ(std::filesystem::current_path(), out);
  }
  EXPECT_EQ(FakeUniformEngine::calls, 0);
}

// The stub names every file of the run in the output folder. One that is a path, into the parent
// folder or absolute, is refused before any question about a file of that path and before the
// inputs file is saved, so nothing is written anywhere.
TEST_F(LaunchChecks, AStubThatIsNoNameIsRefusedBeforeAnythingIsWritten) {
  tick(w().outputs().Check_Input);
  touch(folder / "escape_S-Pk.csv");  // a question about it would come first
  // A NUL (pasted) would cut the name where the system reads it: "escape" NUL gives out/escape.
  const std::string stubs[] = {"../escape_", (folder / "escape_").string(), "../out/escape_",
                               std::string("escape\0", 7)};
  for (const std::string& stub : stubs) {
    SCOPED_TRACE(stub);
    boxes.clear();
    w().outputs().Edit_fileout->setText(QString::fromStdString(stub));
    w().focus().silently([&] { w().PageControl1->setCurrentIndex(0); });
    calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "The File name stub must hold no '/' and no NUL character, as the files it names are in the output "
              "folder.");
    EXPECT_EQ(boxes[0].caption, "Input required");
    EXPECT_EQ(boxes[0].icon, Icon::Warning);
    EXPECT_EQ(w().PageControl1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w().outputs().Edit_fileout);
    EXPECT_TRUE(idle());
    EXPECT_EQ(ReadFile(folder / "escape_S-Pk.csv"), "old\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "escape_Input.csv"));
    EXPECT_TRUE(std::filesystem::is_empty(out));
  }
  EXPECT_EQ(FakeUniformEngine::calls, 0);
}

TEST_F(LaunchChecks, OnlyTheInputsFileIsSavedBeforeTheRefusal) {
  tick(w().outputs().CheckBox_RPk);
  tick(w().outputs().Check_Input);
  calculate();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Please select at least one output type");
  const std::string saved = ReadFile(out / "tInput.csv");
  EXPECT_EQ(saved.substr(0, 9), "filename,");
}

// A field that is no number, or a number the file's doubles cannot hold (the built-in engine would
// run with it, but the file would hold "inf", which no launch takes back), stops the launch there.
TEST_F(LaunchChecks, InputsFileOfARunIsKeptWhenAFieldIsNoNumber) {
  const auto path = out / "tInput.csv";
  struct Case {
    QLineEdit* InputsPage::*edit;
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {&InputsPage::Edit_N, "4x9", "N: '4x9' is not a valid floating point value"},
      {&InputsPage::Edit_a, "1e400", "a: '1e400' is beyond the range of the inputs file's numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    renewWindow();
    tick(w().outputs().Check_Input);
    w().launcher().WriteRunInputsFile();
    const std::string good = ReadFile(path);
    ASSERT_EQ(good.substr(0, 9), "filename,");
    type(w().inputs().*c.edit, c.text);
    boxes.clear();
    calculate();  // Yes to replacing the inputs file
    ASSERT_EQ(captions(), (std::vector<std::string>{"ORBEK", "Invalid Input"}));
    EXPECT_EQ(boxes[1].text, "The inputs file \"" + path.string() + "\" was not written: " + c.reason +
                                 ". A file of that name is left as it was.");
    EXPECT_EQ(ReadFile(path), good);
    // The click ends there: nothing is started and no other box follows.
    QApplication::processEvents();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(idle());
  }
  EXPECT_EQ(FakeUniformEngine::calls, 0);
}

TEST_F(LaunchChecks, AbandonedLaunchRestoresTheButtonsWithoutATimer) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::string text, caption;
  };
  // A conversion error names the field as the window labels it, in the text and in the caption.
  const std::string conversion = "Do not understand some input parameters. Please check them.\n";
  const std::string fault = "Floating-point math error. If this error persists, please contact programmer.";
  const std::string kRefused = "The calculation was refused; nothing was computed.\n";
  const auto bounded = [this](QLineEdit* edit, const char* text) {
    w().focus().silently([&] { w().inputs().PageControl3->setCurrentIndex(1); });
    type(edit, text);
  };
  const auto library = [this] { w().focus().silently([&] { w().inputs().PageControl2->setCurrentIndex(2); }); };
  const Case cases[] = {
      {"a that is not a number", [&] { type(w().inputs().Edit_a, "abc"); }, conversion,
       "a: 'abc' is not a valid floating point value"},
      {"N that is not a number", [&] { type(w().inputs().Edit_N, "4x9"); }, conversion,
       "N: '4x9' is not a valid floating point value"},
      {"Nmin under its label", [&] { type(w().inputs().Edit_no0, "1e12x"); }, conversion,
       "Nmin: '1e12x' is not a valid floating point value"},
      // A step left half-typed passes its change handler in silence and is refused here.
      {"dno left half-typed", [&] { type(w().inputs().Edit_dno, "1e"); }, conversion,
       "dno: '1e' is not a valid floating point value"},
      {"dBo left half-typed", [&] { type(w().inputs().Edit_dBo, "-"); }, conversion,
       "dBo: '-' is not a valid floating point value"},
      {"Nt that is not an integer", [&] { type(w().inputs().Edit_Nt, "1.5"); }, conversion,
       "Turns/gap: '1.5' is not a valid integer value"},
      // The bounded cavity's modes are derived from Lc and Bmin (and fo, Nmin): one that is no finite
      // number above 0 is refused by its label before anything divides by it.
      {"bounded, Lc = 0", [&] { bounded(w().inputs().Edit_Lc, "0"); }, kRefused + "Lc = 0 refused: Lc must be above 0",
       "Input required"},
      // A text beyond the range of a long double, or no number, is no number to the conversion.
      {"bounded, Lc = 1e-5000", [&] { bounded(w().inputs().Edit_Lc, "1e-5000"); }, conversion,
       "Lc: '1e-5000' is not a valid floating point value"},
      {"bounded, Lc = -1", [&] { bounded(w().inputs().Edit_Lc, "-1"); }, kRefused + "Lc = -1 refused: Lc must be above 0",
       "Input required"},
      {"bounded, Lc = nan", [&] { bounded(w().inputs().Edit_Lc, "nan"); }, conversion,
       "Lc: 'nan' is not a valid floating point value"},
      {"bounded, Bmin = 0", [&] { bounded(w().inputs().Edit_Bo0, "0"); },
       kRefused + "Bmin = 0 refused: Bmin must be above 0", "Input required"},
      {"bounded, Bmin = -1", [&] { bounded(w().inputs().Edit_Bo0, "-1"); },
       kRefused + "Bmin = -1 refused: Bmin must be above 0", "Input required"},
      {"bounded, Nmin = -1e12", [&] { bounded(w().inputs().Edit_no0, "-1e12"); },
       kRefused + "Nmin = -1e+12 refused: Nmin must be above 0", "Input required"},
      // The library takes doubles: a density beyond their range is refused before the worker exists.
      {"library run with a density beyond double",
       [&] {
         library();
         type(w().inputs().Edit_no0, "1e400");
       },
       fault, "Floating point overflow"},
      {"library run with an antenna position beyond double",
       [&] {
         library();
         type(w().inputs().Edit_ZA1, "-1e400");
       },
       fault, "Floating point overflow"},
      {"library run with a coefficient beyond double",
       [&] {
         library();
         type(w().inputs().Edit_a3, "-2e308");
       },
       fault, "Floating point overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    renewWindow();
    c.set();
    boxes.clear();
    calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text == conversion ? c.text + c.caption : c.text);
    EXPECT_EQ(boxes[0].caption, c.caption);
    EXPECT_EQ(boxes[0].icon, Icon::Warning);
    // The box comes after the buttons are back; no worker is left to report a time.
    EXPECT_TRUE(boxes[0].calculateEnabled);
    EXPECT_FALSE(boxes[0].cancelEnabled);
    EXPECT_FALSE(w().launcher().CalculationRunning());
    QApplication::processEvents();
    EXPECT_EQ(boxes.size(), 1u);
  }
  EXPECT_EQ(FakeUniformEngine::calls, 0);
}

}  // namespace
}  // namespace orbek::gui
