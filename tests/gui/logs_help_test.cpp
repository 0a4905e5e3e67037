// The log panes with their clear and save buttons, the help list and the two info windows.

#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "gui/logic/inputs_file.h"
#include "platform/program_folder.h"
#include "window_fixture.h"

namespace orbek::gui {
namespace {

using testing::WindowFixture;
using LogsAndHelp = WindowFixture;
using Kind = platform::ShownDialog::Kind;

// The scripted dialogs answer each save with the name given, and the test then checks the bytes
// written and what the save dialog was asked.
TEST_F(LogsAndHelp, SavedLogHasOneCrLfLinePerMemoLine) {
  TFormHeadquarter& m = w();
  // The empty middle line must come out as a line of its own, so three memo lines give three CR LF
  // pairs: "a\r\n\r\nb\r\n".
  for (const char* line : {"a", "", "b"}) m.logs().MemoRunning->addLine(line);
  const auto runLog = folder / "run.log";
  const auto debugLog = folder / "debug.log";
  dialogs.script(std::optional<std::string>(runLog.string()));
  m.logs().Button_savelog->click();
  dialogs.script(std::optional<std::string>(debugLog.string()));
  // MemoDebugLog holds no line at this point, so this save checks that an empty memo still creates
  // the file.
  m.logs().Button_save_programmer_log->click();
  EXPECT_EQ(ReadFile(runLog), "a\r\n\r\nb\r\n");
  EXPECT_TRUE(std::filesystem::exists(debugLog));
  EXPECT_EQ(ReadFile(debugLog), "") << "an empty memo writes an empty file";
  ASSERT_EQ(dialogs.shown().size(), 2u);
  const auto& first = dialogs.shown()[0].file;
  EXPECT_EQ(first.defaultExt, "log");
  EXPECT_EQ(first.filter, "Log files(*.log)|*.log|Text files(*.txt)|*.txt|All files(*.*)|*.*");
  EXPECT_EQ(first.initialDir, m.outputs().Edit_Brow->text().toStdString());
  // The second dialog opens with the full path the first one returned, so both save buttons start
  // from one remembered name.
  EXPECT_EQ(dialogs.shown()[1].file.fileName, runLog.string()) << "both logs share the last name";

  // No answer is scripted for this third dialog, and the file must keep what the first save wrote.
  m.logs().Button_savelog->click();  // cancelled
  EXPECT_EQ(ReadFile(runLog), "a\r\n\r\nb\r\n");
  m.logs().Button_clear->click();
  EXPECT_EQ(m.logs().MemoRunning->count(), 0);
  m.logs().MemoDebugLog->addLine("x");
  m.logs().Button_clear_programmer_log->click();
  EXPECT_EQ(m.logs().MemoDebugLog->count(), 0);
}

TEST_F(LogsAndHelp, UnwritableLogFileIsReported) {
  TFormHeadquarter& m = w();
  LogPage& logs = m.logs();
  logs.MemoRunning->addLine("kept");
  // The fixture folder has no "missing folder" below it, so writing the log cannot succeed.
  dialogs.script(std::optional<std::string>((folder / "missing folder" / "x.log").string()));
  logs.Button_savelog->click();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_NE(dialogs.messages()[0].text.find("missing folder"), std::string::npos);
  // The failed save leaves the memo's line in place.
  EXPECT_EQ(logs.MemoRunning->lines(), std::vector<std::string>{"kept"});
}

TEST_F(LogsAndHelp, HelpListOpensTheDocumentsBesideTheProgram) {
  TFormHeadquarter& m = w();
  const std::filesystem::path program = folder / "program";
  std::filesystem::create_directories(program);
  for (const char* name : {"ORBEK Instructions.html", "ORBEK Equations.html"}) std::ofstream(program / name) << "<html>";
  // HelpDocumentFolder gets a lambda with no capture, which can still read this static local; the
  // global is set back to platform::ProgramFolder at the end.
  static std::filesystem::path documents;
  documents = program;
  HelpDocumentFolder = [] { return documents; };
  // Items 0 and 1 open the two documents and item 2 shows the About form, as the three recorded
  // dialogs below show.
  pick(m.help().Combo_Help, 0);
  pick(m.help().Combo_Help, 1);
  pick(m.help().Combo_Help, 2);
  m.help().Combo_Help->lineEdit()->setText("ORBEK");
  emit m.help().Combo_Help->lineEdit()->textEdited("ORBEK");  // typed text: nothing
  ASSERT_EQ(dialogs.shown().size(), 3u);
  EXPECT_EQ(dialogs.shown()[0].kind, Kind::Document);
  EXPECT_EQ(dialogs.shown()[0].text, (program / "ORBEK Instructions.html").string());
  EXPECT_EQ(dialogs.shown()[1].text, (program / "ORBEK Equations.html").string());
  EXPECT_EQ(dialogs.shown()[2].kind, Kind::Form);
  EXPECT_EQ(dialogs.shown()[2].caption, "About this program");

  // A document that cannot be opened: a box that names the file, and the reason.
  struct Case { const char* name; bool present, handler; int item; const char* reason; };
  const Case cases[] = {
      {"ORBEK Instructions.html", false, true, 0, "the file does not exist."},
      {"ORBEK Equations.html", true, false, 1, "the desktop has no program that opens it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.present) std::filesystem::remove(program / c.name);
    // With documentsOpen false the scripted dialogs act as a desktop with no program for the
    // document, which gives the second case's reason.
    dialogs.documentsOpen = c.handler;
    dialogs.clear();
    // Picking the same item twice in a row would show nothing, so item 2 comes first and its About
    // form is cleared from the record.
    pick(m.help().Combo_Help, 2);  // another item first: the list reports changes only
    dialogs.clear();
    pick(m.help().Combo_Help, c.item);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const platform::ShownDialog box = dialogs.messages()[0];
    EXPECT_EQ(box.text, "The help document \"" + (program / c.name).string() + "\" cannot be opened: " + c.reason);
    EXPECT_EQ(box.caption, "Help");
    EXPECT_EQ(box.icon, platform::Icon::Warning);
  }
  HelpDocumentFolder = &platform::ProgramFolder;
}

TEST_F(LogsAndHelp, CommentsPersistAndTravelWithTheInputsFile) {
  TFormHeadquarter& m = w();
  // The scripted action fills the comments form's memo as a user would; the reference dynamic_cast
  // throws std::bad_cast if another form is shown.
  dialogs.script(platform::ScriptedDialogs::FormAction([](platform::ModalForm& form) {
    auto& comments = dynamic_cast<TAboutBox_comments&>(form);
    comments.Memo_comments->setPlainText("plasma run 7\nwith \"quotes\"");
  }));
  m.inputs().Button_comments->click();
  m.inputs().Button_comments->click();  // shown again: the same lines
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].caption, "Comments");
  const std::vector<std::string> lines{"plasma run 7", "with \"quotes\""};
  EXPECT_EQ(windows->comments.Memo_comments->lines(), lines);

  const auto path = (folder / "with comments.csv").string();
  InputsWindow& inputs = m.inputsFile();
  WriteInputsFile(path, true, inputs, dialogs);
  const std::string text = ReadFile(path);
  // Each comment line is written at the end of the file in quotes with a CR LF, and its own quotes
  // are not doubled.
  const std::string tail = "\"plasma run 7\"\r\n\"with \"quotes\"\"\r\n";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  windows->comments.Memo_comments->clearLines();
  // The memo was cleared just before, so matching lines prove the reader took them back from the
  // file.
  ReadInputsFile(path, inputs, dialogs);
  EXPECT_EQ(windows->comments.Memo_comments->lines(), lines);
}

}  // namespace
}  // namespace orbek::gui
