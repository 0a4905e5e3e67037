// The inputs file through the real window: its bytes for the start window, the round trip of a
// changed window, LF files, refusals that leave the window unchanged, and the three buttons.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "gui/logic/inputs_file.h"
#include "window_fixture.h"

namespace orbek::gui {
namespace {

using testing::WindowFixture;
using WindowInputsFile = WindowFixture;

std::string Saved(TFormHeadquarter& m, const std::filesystem::path& path) {
  platform::ScriptedDialogs quiet;
  InputsWindow& inputs = m.inputsFile();
  WriteInputsFile(path.string(), true, inputs, quiet);
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(WindowInputsFile, StartWindowWritesTheKnownValueLine) {
  const std::string text = Saved(w(), folder / "Input.csv");
  EXPECT_EQ(text, std::string(kInputsKeyLine) + "\r\n" +
                      "Input.csv,0.05,0.055,0.15,1e+12,0,1e+12,10,10,1,1,3,3,1,1,200,0,100,1.356e+07,1,5,0,0.2,49,5,"
                      "2,50,Ar,1,0.2,0.02,-0.63,0.63,2,1,0.1,1,-1,0,1,1,1,1,1,1,0,0,0,0,FALSE,STFA,0,0\r\n");
}

TEST_F(WindowInputsFile, ChangedWindowRoundTripsByteForByte) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  pick(in.ComboBox_ant, 6);
  in.Edit_Nt->setText("3");
  pick(in.ComboBox_ion, 1);
  m.focus().silently([&] {
    in.PageControl3->setCurrentIndex(1);
    in.PageControl2->setCurrentIndex(2);
  });
  in.RadioGroup_dno->setItemIndex(1);
  type(in.Edit_dno, "4");
  type(in.Edit_dBo, "0");
  in.Edit_nox->setText("1e13");
  in.Edit_z0->setText("-0.25");
  in.Edit_zx->setText("0.3");
  in.Edit_a6->setText("-2.5e-3");
  m.outputs().Edit_q3->setText("1.23456789");
  windows->comments.Memo_comments->setLines({"run \"A\"", "", "end"});
  const std::string first = Saved(m, folder / "a.csv");

  // A second window reads it and writes it again.
  windows.reset();
  windows = std::make_unique<OrbekWindows>(dialogs);
  TFormHeadquarter& n = w();
  InputsWindow& inputs = n.inputsFile();
  ReadInputsFile((folder / "a.csv").string(), inputs, dialogs);
  EXPECT_EQ(Saved(n, folder / "a.csv"), first);
  EXPECT_EQ(n.inputs().PageControl3->currentIndex(), 1);
  EXPECT_EQ(n.inputs().PageControl2->currentIndex(), 2);
  EXPECT_EQ(n.inputs().ComboBox_ant->itemIndex(), 6);
  EXPECT_EQ(n.inputs().ComboBox_ion->text(), "He");
  EXPECT_TRUE(n.inputs().Edit_nox->isEnabled());
  EXPECT_FALSE(n.inputs().Edit_Box->isEnabled());
  EXPECT_EQ(n.outputs().Edit_q3->text(), "1.23457") << "six significant digits";
  EXPECT_EQ(n.inputs().Edit_z0->text(), "-0.25") << "the file's z0 stands after dk's handler";
  EXPECT_EQ(n.inputs().RadioGroup_dno->itemIndex(), 1);
  EXPECT_EQ(n.statusHint(), "") << "selecting the antenna from the file shows no antenna text";

  // LF line ends read alike.
  std::string lf = first;
  lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
  std::ofstream(folder / "lf.csv", std::ios::binary) << lf;
  windows.reset();
  windows = std::make_unique<OrbekWindows>(dialogs);
  InputsWindow& again = w().inputsFile();
  ReadInputsFile((folder / "lf.csv").string(), again, dialogs);
  std::string expectedName = first;
  expectedName.replace(expectedName.find("a.csv,"), 5, "b.csv");
  EXPECT_EQ(Saved(w(), folder / "b.csv"), expectedName);
}

TEST_F(WindowInputsFile, AntennaAndDkFromTheFile) {
  TFormHeadquarter& m = w();
  m.inputs().Edit_m->setText("3");
  pick(m.inputs().ComboBox_ant, 3);
  m.inputs().Edit_m->setText("3");
  m.inputs().Edit_dk->blockSignals(true);
  m.inputs().Edit_dk->setText("0");
  m.inputs().Edit_dk->blockSignals(false);
  const std::string text = Saved(m, folder / "x.csv");
  pick(m.inputs().ComboBox_ant, 0);
  m.inputs().Edit_dk->blockSignals(true);
  m.inputs().Edit_dk->setText("2");  // the file's "0" is then a change
  m.inputs().Edit_dk->blockSignals(false);
  dialogs.clear();
  InputsWindow& inputs = m.inputsFile();
  ReadInputsFile((folder / "x.csv").string(), inputs, dialogs);
  EXPECT_EQ(m.inputs().Edit_m->text(), "1");
  EXPECT_TRUE(m.inputs().Edit_m->isEnabled());
  EXPECT_EQ(m.inputs().ComboBox_ant->itemIndex(), 3);
  // dk = 0 in the file: a zero step has no half period, which the handler leaves as it is (as
  // while "0.5" is typed); the reading goes on to its end, and the launch refuses the step.
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Input parameters read from file successfully");
  EXPECT_EQ(m.inputs().Edit_dk->text(), "0");
  EXPECT_EQ(m.inputs().Edit_zx->text(), "0.63");
  EXPECT_EQ(m.inputs().Edit_z0->text(), "-0.63");
}

TEST_F(WindowInputsFile, MalformedFilesLeaveTheWindowUnchanged) {
  TFormHeadquarter& m = w();
  const std::string good = Saved(m, folder / "good.csv");
  const std::string before = good;
  std::string badAnt = good;
  badAnt.replace(badAnt.find(",5,0,0.2,"), 9, ",5x,0,0.2,");
  const std::pair<const char*, std::string> files[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"extra comma", good + "\"a,b\"\r\n"},
      {"empty", ""},
      {"bad antenna index", badAnt},
  };
  m.inputs().Edit_a->setText("0.06");
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    dialogs.clear();
    std::ofstream(folder / "bad.csv", std::ios::binary | std::ios::trunc) << text;
    InputsWindow& inputs = m.inputsFile();
    // As from the button: a conversion error is shown by the exception boundary.
    platform::RunGuarded([&] { ReadInputsFile((folder / "bad.csv").string(), inputs, dialogs); });
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(m.inputs().Edit_a->text(), "0.06");
  }
  EXPECT_EQ(dialogs.messages()[0].text, "ant: '5x' is not a valid integer value");
  EXPECT_EQ(dialogs.messages()[0].caption, "ORBEK");
}

TEST_F(WindowInputsFile, ButtonsUseTheirDialogsAndKeepTheCurrentDirectory) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  OutputsPage& out = m.outputs();
  const auto path = folder / "chosen.csv";
  dialogs.script(std::optional<std::string>(path.string()));
  in.Button_writeinputs->click();
  ASSERT_TRUE(std::filesystem::exists(path));
  const auto& save = dialogs.shown()[0].file;
  EXPECT_EQ(save.defaultExt, "csv");
  EXPECT_EQ(save.fileName, "*.csv");
  EXPECT_EQ(save.filter, "Space Limited (*.csv)|*.csv|All Files (*.*)|*.*");
  EXPECT_EQ(dialogs.shown()[1].text, "Input parameters written to file successfully");

  in.Edit_b->setText("0.09");
  dialogs.script(std::optional<std::string>(path.string()));
  in.Button_readinputs->click();
  EXPECT_EQ(in.Edit_b->text(), "0.055");
  EXPECT_EQ(dialogs.shown()[2].file.filter, "Comma Delimited(*.csv)|*.csv|All files (*.*)|*.*");
  EXPECT_TRUE(dialogs.shown()[2].file.mustExist);
  EXPECT_EQ(std::filesystem::current_path(), folder);

  // "Upload Plot Inputs" reads Folder/<stub>Input.csv.
  dialogs.clear();
  out.Edit_fileout->setText("run7");
  out.BPlot_Input->click();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "The specified file doesn't exist.  Try again.");
  EXPECT_EQ(dialogs.messages()[0].caption, "Invalid file path");
  EXPECT_EQ(QApplication::focusWidget(), out.Edit_fileout);
  m.launcher().WriteRunInputsFile();
  EXPECT_TRUE(std::filesystem::exists(folder / "run7Input.csv"));
  EXPECT_EQ(dialogs.messages().size(), 1u) << "the run's write is quiet";
  out.BPlot_Input->click();
  EXPECT_EQ(dialogs.messages().back().text, "Input parameters read from file successfully");
}

// "Upload Plot Inputs" reads Folder/<stub>Input.csv: a stub that is a path (here into the parent of
// the output folder, where an inputs file lies) is refused and nothing is read. The plot lists are
// refreshed from the window's inputs all the same, as after a missing file.
TEST_F(WindowInputsFile, UploadDoesNotFollowAStubThatIsNoName) {
  TFormHeadquarter& m = w();
  OutputsPage& out = m.outputs();
  PlotSelectionPage& sel = m.plotSelection();
  std::filesystem::create_directory(folder / "out");
  out.Edit_Brow->setText(QString::fromStdString((folder / "out").string()));
  Saved(m, folder / "escape_Input.csv");
  m.inputs().Edit_b->setText("0.09");
  for (const char* stub : {"../escape_", "../out/../escape_"}) {
    SCOPED_TRACE(stub);
    dialogs.clear();
    sel.ComboBox_Rn->setItems({"no = 5"});
    out.Edit_fileout->setText(QString(stub));
    out.BPlot_Input->click();
    ASSERT_EQ(sel.ComboBox_Rn->count(), 1);
    EXPECT_EQ(sel.ComboBox_Rn->itemText(0), "no = 1000000000000");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "The File name stub must hold no '/' and no NUL character, as the files it names are in the output "
              "folder.");
    EXPECT_EQ(dialogs.messages()[0].caption, "Invalid file path");
    EXPECT_EQ(QApplication::focusWidget(), out.Edit_fileout);
    EXPECT_EQ(m.inputs().Edit_b->text(), "0.09");
  }
}

// A field that is no number, or a number beyond the file's doubles (which it would hold as "inf"),
// refuses the write before the file is opened: the good file of that name keeps every byte, and the
// box names the field.
TEST_F(WindowInputsFile, FieldThatIsNoNumberKeepsTheFileAndNamesTheField) {
  TFormHeadquarter& m = w();
  const auto path = folder / "good.csv";
  const std::string good = Saved(m, path);
  struct Case {
    QLineEdit* edit;
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {m.inputs().Edit_N, "4x9", "N: '4x9' is not a valid floating point value"},
      {m.inputs().Edit_a, "1e400", "a: '1e400' is beyond the range of the inputs file's numbers"},
  };
  for (const auto& [edit, text, reason] : cases) {
    SCOPED_TRACE(reason);
    const QString before = edit->text();
    edit->setText(text);
    dialogs.clear();
    dialogs.script(std::optional<std::string>(path.string()));
    m.inputs().Button_writeinputs->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "The inputs file \"" + path.string() + "\" was not written: " + reason +
                                              ". A file of that name is left as it was.");
    EXPECT_EQ(dialogs.messages()[0].caption, "Invalid Input");
    EXPECT_EQ(dialogs.messages()[0].icon, platform::Icon::Warning);
    EXPECT_EQ(ReadFile(path), good);
    edit->setText(before);
  }
}

// The reader runs on the window's thread: a file far larger than an inputs file (chosen by mistake,
// "All files" is offered) is refused by its size before it is read, and the window keeps its
// inputs; a file at the limit is read.
TEST_F(WindowInputsFile, FileLargerThanAnInputsFileIsNotRead) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  const std::string good = Saved(m, folder / "good.csv");
  const auto large = folder / "large.csv";
  std::ofstream(large, std::ios::binary) << good << '"' << std::string(300000, 'x') << "\"\r\n";
  in.Edit_a->setText("0.06");
  dialogs.clear();
  dialogs.script(std::optional<std::string>(large.string()));
  in.Button_readinputs->click();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "The file \"" + large.string() +
                                            "\" is larger than 16 kB and was not read: an inputs file holds its "
                                            "values and a few comment lines.");
  EXPECT_EQ(dialogs.messages()[0].caption, "File IO Error");
  EXPECT_EQ(in.Edit_a->text(), "0.06");

  const auto atLimit = folder / "at the limit.csv";
  const std::size_t comment = 16 * 1024 - good.size() - 4;
  std::ofstream(atLimit, std::ios::binary) << good << '"' << std::string(comment, 'x') << "\"\r\n";
  ASSERT_EQ(std::filesystem::file_size(atLimit), 16u * 1024);
  dialogs.clear();
  dialogs.script(std::optional<std::string>(atLimit.string()));
  in.Button_readinputs->click();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Input parameters read from file successfully");
  EXPECT_EQ(in.Edit_a->text(), "0.05");
}

// Keystrokes as the user types them.
void TypeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
  }
}

// A comma would split a field of the inputs file, which the reader then refuses: the texts that the
// file stores as entered refuse it while it is typed or pasted, so that the launch's quiet save
// shows no box and always reads back.
TEST_F(WindowInputsFile, TextsTheFileStoresRefuseACommaAsTheyAreEntered) {
  TFormHeadquarter& m = w();
  OutputsPage& out = m.outputs();
  out.Edit_fileout->clear();
  TypeKeys(out.Edit_fileout, "run,1");
  out.Edit_fileout->insert("a,b");  // a paste that holds a comma is refused whole
  EXPECT_EQ(out.Edit_fileout->text(), "run1");
  m.inputs().ComboBox_ion->lineEdit()->selectAll();
  TypeKeys(m.inputs().ComboBox_ion->lineEdit(), "A,r");
  EXPECT_EQ(m.inputs().ComboBox_ion->text(), "Ar");
  platform::Memo* memo = windows->comments.Memo_comments;
  TypeKeys(memo, "Ar, 10 mTorr");
  memo->insertPlainText("\n5,6,");  // a paste
  EXPECT_EQ(memo->lines(), (std::vector<std::string>{"Ar 10 mTorr", "56"}));

  dialogs.clear();
  m.launcher().WriteRunInputsFile();
  EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text;
  std::ifstream in(folder / "run1Input.csv", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  InputsFileContents contents;
  ASSERT_TRUE(ParseInputs(text, contents));
  EXPECT_EQ(contents.comments, memo->lines());
}

}  // namespace
}  // namespace orbek::gui
