// The inputs file without a display: its exact bytes, its round trip, its refusals and the order in
// which a read puts the values into the window.

#include "gui/logic/inputs_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "fake_inputs_window.h"
#include "gui/logic/antenna_types.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/scripted_dialogs.h"

namespace orbek::gui {
namespace {

using testing::FakeInputsWindow;

// The value line of the window as it starts, saved as "Input.csv".
constexpr const char* kStartValueLine =
    "Input.csv,0.05,0.055,0.15,1e+12,0,1e+12,10,10,1,1,3,3,1,1,200,0,100,1.356e+07,1,5,0,0.2,49,5,2,50,Ar,1,0.2,"
    "0.02,-0.63,0.63,2,1,0.1,1,-1,0,1,1,1,1,1,1,0,0,0,0,FALSE,STFA,0,0";

// The name becomes the first field of the value line; kStartValueLine begins with "Input.csv," for
// this reason.
std::string Written(const InputsWindow& w, std::string_view name = "Input.csv") {
  std::ostringstream out;
  WriteInputs(out, w, name);
  return out.str();
}

std::string CrLfToLf(std::string s) {
  // Removes every '\r', not just the ones before '\n'. The round trip uses this to feed the reader
  // LF-only text.
  s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  return s;
}

TEST(InputsFileWriter, StartWindowGivesTheKnownBytes) {
  FakeInputsWindow w;
  const std::string key(kInputsKeyLine);
  EXPECT_EQ(key.back(), ' ') << "a blank before the line end";
  // The value line also has 53 fields, so the two lines hold 104 commas between them, the total
  // the refusal cases below work from.
  EXPECT_EQ(std::count(key.begin(), key.end(), ','), 52);
  // The writer prints numbers after converting them, not the raw edit texts: "1e12" in no0 and nox
  // comes out as "1e+12", while "1.356e+07" is unchanged.
  EXPECT_EQ(Written(w), key + "\r\n" + kStartValueLine + "\r\n");
  EXPECT_EQ(CountInputsCommas(Written(w)), kInputsFileCommas);
}

TEST(InputsFileWriter, CommentsAreQuotedUnescaped) {
  FakeInputsWindow w;
  w.commentLines = {"first", "", "say \"hi\""};
  const std::string text = Written(w);
  // Inner quotes are kept: `say "hi"` is written as `"say "hi""`. The reader takes back only the
  // first and last characters, so the line comes back intact.
  const std::string tail = "\"first\"\r\n\"\"\r\n\"say \"hi\"\"\r\n";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(InputsFileWriter, FieldThatIsNoNumberWritesNothingAndNamesTheField) {
  FakeInputsWindow w;
  w.edits["LA"] = "0.2m";
  std::ostringstream out;
  try {
    WriteInputs(out, w, "x.csv");
    ADD_FAILURE() << "no conversion error";
  } catch (const platform::ConversionError& e) {
    EXPECT_STREQ(e.what(), "LA: '0.2m' is not a valid floating point value");
  }
  // The stream is still empty, so every field is converted before the first byte is written.
  EXPECT_EQ(out.str(), "");
  w.edits["LA"] = "0.2";
  // "1.5" is a valid double but not an integer, so Nt alone is enough for a refusal.
  w.edits["Nt"] = "1.5";  // Nt is an integer
  EXPECT_THROW(Written(w), platform::ConversionError);
}

// The file holds doubles: a number the window holds beyond their range would be written "inf", which
// no reader takes back, so it is refused by name like a text that is no number. One that rounds to a
// subnormal double or to 0 is still a double, and is written.
TEST(InputsFileWriter, ValueBeyondTheFilesDoubleWritesNothingAndNamesTheField) {
  struct Case {
    const char* key;
    const char* text;
    const char* written;  // nullptr: refused
    const char* refusal;
  };
  // The refusal uses the file's label, not the edit key: no0 is reported as "Nmin". 1.7977e308 is
  // just above the largest double and is refused; the largest double itself is written with six
  // significant digits as "1.79769e+308".
  const Case cases[] = {
      {"a", "1e400", nullptr, "a: '1e400' is beyond the range of the inputs file's numbers"},
      {"no0", "-1e4900", nullptr, "Nmin: '-1e4900' is beyond the range of the inputs file's numbers"},
      {"dk", "1.7977e308", nullptr, "dk: '1.7977e308' is beyond the range of the inputs file's numbers"},
      {"a", "1.7976931348623157e308", "1.79769e+308", ""},
      {"a", "1e-310", "1e-310", ""},
      {"a", "1e-400", "0", ""},
      {"a", "-1e-4900", "-0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text);
    FakeInputsWindow w;
    w.edits[c.key] = c.text;
    if (c.written) {
      // InputsValues is positional in kInputKeys order, so a key's index there is also its index
      // in the values.
      const auto index = std::find(kInputKeys.begin(), kInputKeys.end(), c.key) - kInputKeys.begin();
      EXPECT_EQ(InputsValues(w)[static_cast<std::size_t>(index)], c.written);
      continue;
    }
    std::ostringstream out;
    try {
      WriteInputs(out, w, "x.csv");
      ADD_FAILURE() << "not refused";
    } catch (const platform::ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.refusal);
    }
    EXPECT_EQ(out.str(), "");
  }
}

// Random windows that the writer and reader must carry unchanged: every number as %g of itself,
// every antenna (and none), page, increment, and comments with quotes and empty lines.
FakeInputsWindow RandomWindow(std::mt19937& rng) {
  FakeInputsWindow w;
  std::uniform_real_distribution<double> mantissa(-9.99, 9.99);
  std::uniform_int_distribution<int> exponent(-12, 14), coin(0, 1), ant(-1, 6), page3(0, 2), letter(32, 126);
  // Nt gets an integer from 0 to 40 because it must be one. The other edits get a FormatG text,
  // which the writer prints unchanged, so `read.edits` can equal `original.edits` exactly.
  for (auto& [key, text] : w.edits) {
    if (key == "Nt") {
      text = std::to_string(std::uniform_int_distribution<int>(0, 40)(rng));
    } else {
      text = platform::FormatG(mantissa(rng) * std::pow(10.0, exponent(rng)));
    }
  }
  w.ant = ant(rng);
  // ApplyInputs applies the antenna rule after it reads m. A random m would come back replaced, so
  // m is set to the rule's value in advance.
  w.edits["m"] = std::string(AntennaRuleFor(w.ant).m);
  const char* ions[] = {"H2", "He", "Ne", "Ar", "N2"};
  w.ion = ions[std::uniform_int_distribution<int>(0, 4)(rng)];
  w.cavity = coin(rng);
  w.profile = page3(rng);
  w.dnoIncrem = coin(rng);
  w.dBoIncrem = coin(rng);
  const int comments = std::uniform_int_distribution<int>(0, 4)(rng);
  for (int i = 0; i < comments; ++i) {
    std::string line;
    const int length = std::uniform_int_distribution<int>(0, 300)(rng);
    for (int j = 0; j < length; ++j) {
      // Codes 32 to 126 are printable ASCII, so no comment line holds a CR or LF that would split
      // it.
      char ch = static_cast<char>(letter(rng));
      line += ch == ',' ? '"' : ch;  // the file separates its fields by commas: a comment holds none
    }
    w.commentLines.push_back(line);
  }
  return w;
}

TEST(InputsFileRoundTrip, WriteReadWriteGivesTheSameBytes) {
  // The fixed seed makes each of the 300 trials repeatable, so SCOPED_TRACE's trial number points
  // to the same window on every run.
  std::mt19937 rng(20261216);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    const FakeInputsWindow original = RandomWindow(rng);
    const std::string first = Written(original);
    for (const std::string& text : {first, CrLfToLf(first)}) {
      InputsFileContents contents;
      ASSERT_TRUE(ParseInputs(text, contents));
      FakeInputsWindow read;
      ApplyInputs(contents, read);
      // This holds for both CRLF and LF-only input, so the writer always emits CRLF, whatever line
      // ends it read.
      ASSERT_EQ(Written(read), first);
      EXPECT_EQ(read.edits, original.edits);
      EXPECT_EQ(read.commentLines, original.commentLines);
    }
  }
}

TEST(InputsFileReader, LongValueLineAndLongCommentsReadCompletely) {
  FakeInputsWindow w;
  w.edits["a"] = "0.050000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001";
  w.commentLines = {std::string(5000, 'x')};
  std::string text = Written(w);
  // The writer converts; put the long text into the value line by hand.
  text.replace(text.find("Input.csv,0.05,") + 10, 4, w.edits["a"]);
  InputsFileContents contents;
  ASSERT_TRUE(ParseInputs(text, contents));
  // values[0] holds a's text, so the values do not include the file-name field.
  EXPECT_EQ(contents.values[0], w.edits["a"]);
  EXPECT_EQ(contents.comments, w.commentLines);
}

TEST(InputsFileReader, RefusesFilesTheWriterCannotHaveMade) {
  FakeInputsWindow w;
  const std::string good = Written(w);
  std::string extraComma = good + "\"a, b\"\r\n";
  std::string missingComma = good;
  // The last comma in a file without comments is in the value line, so "0,0" becomes "00" and 103
  // commas remain.
  missingComma.erase(missingComma.rfind(','), 1);
  std::string emptyField = good;
  emptyField.replace(emptyField.find(",0.055,"), 7, ",,");
  emptyField += "\",\"\r\n";  // keep 104 commas: the empty field alone refuses it
  // Commas moved from the value line into a comment: 104 in all, but the values would shift.
  std::string shifted = good;
  // Removing one value comma and adding one in a comment keeps the total at 104, so only the field
  // check can refuse this file.
  shifted.replace(shifted.find("0.05,0.055"), 10, "0.05 0.055");
  shifted += "\",\"\r\n";
  const std::pair<const char*, std::string> cases[] = {{"empty", ""},
                                                       {"105 commas", extraComma},
                                                       {"103 commas", missingComma},
                                                       {"empty field", emptyField},
                                                       {"values in the comments", shifted},
                                                       {"key line only", std::string(kInputsKeyLine) + "\r\n"}};
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    InputsFileContents contents;
    EXPECT_FALSE(ParseInputs(text, contents));
  }
}

TEST(InputsFileReader, EveryTruncationInsideTheValuesIsRefused) {
  FakeInputsWindow w;
  w.commentLines = {"one"};
  const std::string good = Written(w);
  // The end of the second line: the CRLF after the value line.
  const std::size_t valueEnd = good.find("\r\n", good.find("\r\n") + 2);
  // Every prefix shorter than the full value line, including the empty one, must be refused.
  for (std::size_t n = 0; n < valueEnd; ++n) {
    InputsFileContents contents;
    ASSERT_FALSE(ParseInputs(good.substr(0, n), contents)) << "cut after " << n << " bytes";
  }
}

TEST(InputsFileReader, BadConvertedFieldChangesNothing) {
  for (const char* key : {"dno", "dBo", "ant", "dno increm.", "dBo increm."}) {
    SCOPED_TRACE(key);
    FakeInputsWindow source;
    InputsFileContents contents;
    ASSERT_TRUE(ParseInputs(Written(source), contents));
    const auto index = std::find(kInputKeys.begin(), kInputKeys.end(), key) - kInputKeys.begin();
    contents.values[index] = "1.5x";
    FakeInputsWindow target;
    EXPECT_THROW(ApplyInputs(contents, target), platform::ConversionError);
    // The window receives no call at all, so ApplyInputs converts every such field before it sets
    // anything.
    EXPECT_TRUE(target.calls.empty());
  }
}

TEST(InputsFileReader, ValuesGoInInKeyOrder) {
  FakeInputsWindow source;
  source.edits["dno"] = "2";
  InputsFileContents contents;
  ASSERT_TRUE(ParseInputs(Written(source), contents));
  FakeInputsWindow w;
  ApplyInputs(contents, w);
  // A call that was never made gives calls.size(), so it sorts after every recorded one.
  auto at = [&](const std::string& call) { return std::find(w.calls.begin(), w.calls.end(), call) - w.calls.begin(); };
  EXPECT_LT(at("text dno"), at("enable nox")) << "the scan end is enabled from the new step";
  EXPECT_LT(at("enable nox"), at("text nox"));
  EXPECT_LT(at("text m"), at("ant")) << "the antenna rule overwrites the m just read";
  EXPECT_LT(at("text dk"), at("text z0")) << "the file's z0 and zx stand after dk's handler";
  EXPECT_TRUE(w.enabled["nox"]);
  // dBo is still 0 in the source, and Box ends disabled.
  EXPECT_FALSE(w.enabled["Box"]);
}

TEST(InputsFileReader, AntennaRuleAfterReading) {
  struct Case { const char* ant; int index; const char* m; bool mEnabled, LAEnabled; };
  const Case cases[] = {{"3", 3, "1", true, true}, {"2", 2, "0", false, true}, {"0", 0, "0", false, false},
                        {"-1", -1, "1", true, true}, {"9", -1, "1", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ant);
    FakeInputsWindow source;
    source.edits["m"] = "3";
    InputsFileContents contents;
    ASSERT_TRUE(ParseInputs(Written(source), contents));
    contents.values[std::find(kInputKeys.begin(), kInputKeys.end(), "ant") - kInputKeys.begin()] = c.ant;
    FakeInputsWindow w;
    // Nt is preset to true so that the test can detect any change ApplyInputs makes to it.
    w.enabled["Nt"] = true;
    ApplyInputs(contents, w);
    EXPECT_EQ(w.ant, c.index);
    EXPECT_EQ(w.edits["m"], c.m);
    EXPECT_EQ(w.enabled["m"], c.mEnabled);
    EXPECT_EQ(w.enabled["LA"], c.LAEnabled);
    EXPECT_TRUE(w.enabled["Nt"]) << "Nt keeps its enabled state";
  }
}

TEST(InputsFileReader, PagesIonAndIncrementsFromTheirTexts) {
  struct Case { const char* automatic; const char* profile; const char* ion; const char* increm; int cavity, page;
                const char* ionAfter; int incremAfter; };
  // In these cases, "TRUE", "t" and "T" select cavity page 1, and the other texts select 0. "Poly"
  // and "P" select profile 2, "S" and "STFA" select 1, and "u" and "U" select 0. The ion text is
  // kept as it is. Increments "1" and "5" become 1, while "0" and "-2" become 0.
  const Case cases[] = {{"TRUE", "Poly", "He", "1", 1, 2, "He", 1}, {"t", "u", "Ar", "0", 1, 0, "Ar", 0},
                        {"T", "S", "xe", "5", 1, 1, "xe", 1},      {"FALSE", "STFA", "ar", "-2", 0, 1, "ar", 0},
                        {"x", "P", "N2", "0", 0, 2, "N2", 0},     {"F", "U", "Xe", "1", 0, 0, "Xe", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.automatic);
    FakeInputsWindow source;
    InputsFileContents contents;
    ASSERT_TRUE(ParseInputs(Written(source), contents));
    auto set = [&](std::string_view key, const char* v) {
      contents.values[std::find(kInputKeys.begin(), kInputKeys.end(), key) - kInputKeys.begin()] = v;
    };
    set("Automatic", c.automatic);
    set("Uniform Density", c.profile);
    set("ion", c.ion);
    set("dno increm.", c.increm);
    set("dBo increm.", c.increm);
    FakeInputsWindow w;
    ApplyInputs(contents, w);
    EXPECT_EQ(w.cavity, c.cavity);
    EXPECT_EQ(w.profile, c.page);
    EXPECT_EQ(w.ion, c.ionAfter);
    EXPECT_EQ(w.dnoIncrem, c.incremAfter);
    EXPECT_EQ(w.dBoIncrem, c.incremAfter);
  }
}

TEST(InputsFileReader, CommentLinesLoseTheirFirstAndLastCharacter) {
  FakeInputsWindow w;
  const std::string head = Written(w);
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"\"a\"\r\n\"b\"\r\n", {"a", "b"}},
      {"\"a\"\n\"b\"", {"a", "b"}},       // LF, and a last line without a line end
      {"\"a\"\r\n\r\n\"b\"\r\n", {"a", "", "b"}},
      {"x\r\n", {""}},                    // fewer than two characters
      {"", {}},
      // Empty lines at the end end the reading; an empty comment is written quoted.
      {"\"a\"\r\n\r\n", {"a"}},
      {"\"a\"\n\n\r\n", {"a"}},
      {"\r\n", {}},
      {"\"a\"\r\n\"\"\r\n\r\n", {"a", ""}},
  };
  for (const auto& [tail, want] : cases) {
    SCOPED_TRACE(tail);
    InputsFileContents contents;
    ASSERT_TRUE(ParseInputs(head + tail, contents));
    EXPECT_EQ(contents.comments, want);
  }
}

TEST(InputsFileReader, MutatedFilesNeverCrash) {
  // Random damage to a good file: the reader refuses it, reads it, or reports a conversion error.
  FakeInputsWindow w;
  w.commentLines = {"c1", "c2"};
  const std::string good = Written(w);
  std::mt19937 rng(7);
  const std::string alphabet = ",\r\n\"0123456789.eE+-x \t";
  for (int trial = 0; trial < 3000; ++trial) {
    std::string text = good;
    const int edits = std::uniform_int_distribution<int>(1, 4)(rng);
    // The emptiness guard is needed because uniform_int_distribution(0, size - 1) requires a
    // nonempty text.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
      const char ch = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
      switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
        case 0: text[at] = ch; break;
        case 1: text.insert(at, 1, ch); break;
        default: text.erase(at, 1); break;
      }
    }
    InputsFileContents contents;
    if (!ParseInputs(text, contents)) continue;
    FakeInputsWindow target;
    try {
      ApplyInputs(contents, target);
    } catch (const platform::ConversionError&) {
      // Even with damaged input, a conversion error leaves the window untouched.
      EXPECT_TRUE(target.calls.empty());
    }
  }
}

class InputsFileOnDisk : public ::testing::Test {
 protected:
  // One folder per process under the system temp directory; the destructor removes it and
  // everything in it.
  InputsFileOnDisk() : folder(std::filesystem::temp_directory_path() / ("orbek-inputs-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
  }
  ~InputsFileOnDisk() override { std::filesystem::remove_all(folder); }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path folder;
  platform::ScriptedDialogs dialogs;
};

TEST_F(InputsFileOnDisk, WriteAndReadWithTheirBoxes) {
  FakeInputsWindow w;
  const auto path = (folder / "run Input.csv").string();
  WriteInputsFile(path, false, w, dialogs);
  // The first write, with false, shows no box. This one overwrites the same file and shows the
  // success box.
  WriteInputsFile(path, true, w, dialogs);
  // The value line carries the file's base name, not the full path.
  EXPECT_EQ(Read(path).substr(Read(path).find("\r\n") + 2, 14), "run Input.csv,") << "the file's own name";
  FakeInputsWindow target;
  ReadInputsFile(path, target, dialogs);
  const auto boxes = dialogs.messages();
  ASSERT_EQ(boxes.size(), 2u) << "the quiet write shows no box";
  EXPECT_EQ(boxes[0].text, "Input parameters written to file successfully");
  EXPECT_EQ(boxes[0].caption, "File IO success");
  EXPECT_EQ(boxes[0].icon, platform::Icon::Information);
  EXPECT_EQ(boxes[1].text, "Input parameters read from file successfully");
  EXPECT_EQ(boxes[1].caption, "File IO success");
}

TEST_F(InputsFileOnDisk, FailuresShowTheirBoxesAndChangeNothing) {
  FakeInputsWindow w;
  // Two lines with only one comma each: far short of the count, so the read reports the file as
  // corrupt.
  std::ofstream(folder / "corrupt.csv", std::ios::binary) << "filename,a\r\nx,1\r\n";
  FakeInputsWindow target;
  ReadInputsFile((folder / "missing.csv").string(), target, dialogs);
  ReadInputsFile((folder / "corrupt.csv").string(), target, dialogs);
  WriteInputsFile((folder / "no such folder" / "x.csv").string(), false, w, dialogs);
  const auto boxes = dialogs.messages();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "The specified file doesn't exist.  Try again.");
  EXPECT_EQ(boxes[0].caption, "Invalid file path");
  EXPECT_EQ(boxes[1].text, "The input file is corrupt or empty.");
  EXPECT_EQ(boxes[1].caption, "Error");
  EXPECT_EQ(boxes[2].text,
            "Error encountered in writing file! Output file may already exist and read-only. Please check.");
  EXPECT_EQ(boxes[2].caption, "File IO Error");
  for (const auto& b : boxes) EXPECT_EQ(b.icon, platform::Icon::Warning);
  // The failed reads change no values; the only call recorded is one request to focus fileout.
  EXPECT_EQ(target.calls, std::vector<std::string>{"focus fileout"});
}

// A file saved as UTF-16 holds a zero byte beside every character: the first value it cannot read is
// quoted with its zero bytes shown, where the message used to end at the first of them ("dno: '").
TEST_F(InputsFileOnDisk, ValueThatIsNoNumberIsQuotedReadably) {
  std::string utf16 = "\xff\xfe";
  // A little-endian byte order mark, then each byte of a start-window file followed by a zero
  // byte.
  for (const char c : Written(FakeInputsWindow())) utf16 += {c, '\0'};
  const auto path = folder / "utf16.csv";
  std::ofstream(path, std::ios::binary) << utf16;
  FakeInputsWindow target;
  try {
    ReadInputsFile(path.string(), target, dialogs);
    ADD_FAILURE() << "read";
  } catch (const platform::ConversionError& e) {
    // The zero bytes in the quoted text are shown as "\x00" escapes.
    EXPECT_EQ(std::string(e.what()), "dno: '\\x000\\x00' is not a valid floating point value");
  }
  EXPECT_TRUE(target.calls.empty());
}

TEST_F(InputsFileOnDisk, WriterWarnsWhenItsFileCannotBeReadBack) {
  FakeInputsWindow w;
  w.commentLines = {"Ar, 10 mTorr"};
  WriteInputsFile((folder / "comma.csv").string(), false, w, dialogs);
  // A comma in the file name goes into the first field of the value line, which raises the comma
  // count.
  WriteInputsFile((folder / "a,b.csv").string(), false, FakeInputsWindow(), dialogs);
  const auto boxes = dialogs.messages();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& b : boxes) {
    EXPECT_EQ(b.caption, "File IO Error");
    EXPECT_NE(b.text.find("cannot be read back"), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "comma.csv")) << "the file is still written";
}

}  // namespace
}  // namespace orbek::gui
