#pragma once
// The inputs file: the window's inputs as one key line, one value line and the comment lines,
// comma-separated, CR LF line ends (LF alone is read too).
//
// The reader and the writer work on the window through InputsWindow, so that they are tested and
// fuzzed without a display; WindowInputs implements it over the window's pages (gui/window_inputs.h).

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "gui/logic/page_indexes.h"

namespace orbek::platform {
class Dialogs;
}

namespace orbek::gui {

//! The key line, byte for byte (a blank after the last key), without its line end.
inline constexpr std::string_view kInputsKeyLine =
    "filename,a,b,c,no0,dno,nox,Pga,Pgc,sP,tP,Tea,Tec,sT,tT,Bo0,dBo,Box,fo,m,ant,Nt,LA,N,km0,dk,kmx,ion,col,zp,"
    "rp,z0,zx,s,tt,fa,Lc,ei,ZA,a1,a2,a3,a4,a5,a6,q1,q2,q3,q4,Automatic,Uniform Density,dno increm.,dBo increm. ";

//! The 52 value keys in file order. Every key that names an edit is that edit's quantity name.
inline constexpr std::array<std::string_view, 52> kInputKeys = {
    "a",  "b",  "c",  "no0", "dno", "nox", "Pga", "Pgc", "sP", "tP", "Tea", "Tec", "sT", "tT",
    "Bo0", "dBo", "Box", "fo", "m",  "ant", "Nt",  "LA",  "N",  "km0", "dk", "kmx", "ion", "col",
    "zp", "rp", "z0", "zx", "s",  "tt", "fa", "Lc", "ei", "ZA", "a1", "a2", "a3", "a4", "a5", "a6",
    "q1", "q2", "q3", "q4", "Automatic", "Uniform Density", "dno increm.", "dBo increm."};

//! A writer-made file holds this many commas (unless a comment holds commas); the reader insists on it.
inline constexpr int kInputsFileCommas = 104;

//! What the inputs file reads from and writes into. Edit keys are the number edits of kInputKeys
//! and "Nt"; setting an edit's text runs its change handlers, as typing would.
class InputsWindow {
 public:
  virtual ~InputsWindow() = default;
  virtual std::string editText(std::string_view key) const = 0;
  virtual void setEditText(std::string_view key, const std::string& text) = 0;
  virtual void setEditEnabled(std::string_view key, bool enabled) = 0;
  //! Antenna list: item index, -1 for none; selecting from code runs no change handler.
  virtual int antennaIndex() const = 0;
  virtual void setAntennaIndex(int index) = 0;
  //! Ion list: the selected item's text (the typed text when no item is selected).
  virtual std::string ionText() const = 0;
  //! Selects the item with exactly this text; when no item matches, none is selected and the text
  //! stays in the list's edit, so that writing the window again keeps it.
  virtual void selectIon(const std::string& text) = 0;
  //! The cavity tab (CavityTab) and the density-profile tab (ProfileTab) shown.
  virtual int cavityPage() const = 0;
  virtual void setCavityPage(int page) = 0;
  virtual int profilePage() const = 0;
  virtual void setProfilePage(int page) = 0;
  //! Scan increments: key "dno increm." or "dBo increm."; 0 linear, 1 logarithmic.
  virtual int incrementIndex(std::string_view key) const = 0;
  virtual void setIncrementIndex(std::string_view key, int index) = 0;
  virtual std::vector<std::string> comments() const = 0;
  virtual void setComments(const std::vector<std::string>& lines) = 0;
  //! The focus goes to the output file-name stub (after a failed open).
  virtual void focusFileStub() = 0;
};

//! The 52 value texts of the window, in key order. A number field that is not a number, or whose
//! number is beyond the range of a double, throws ConversionError naming the field.
std::array<std::string, 52> InputsValues(const InputsWindow& window);

//! Writes the whole file: key line, the file's own name and ",", then the values and the comments.
//! The values are converted first: a field that is not a number, or not one a double holds, throws
//! ConversionError, naming the field, before anything is written.
void WriteInputs(std::ostream& out, const InputsWindow& window, std::string_view ownName);

//! Commas of the whole text, 0 when two commas follow each other (an empty field).
int CountInputsCommas(std::string_view text);

//! A parsed file: the 52 value fields and the comment lines.
struct InputsFileContents {
  std::array<std::string, 52> values;
  std::vector<std::string> comments;
};

//! Parses a whole file; false when it is not one the writer could have made: not 104 commas, an
//! empty field (also the last one), or a value line without its 52 values.
bool ParseInputs(std::string_view text, InputsFileContents& contents);

//! Puts parsed contents into the window in key order. The converted fields (dno, dBo, ant and the
//! two increments) are checked first: one that does not convert throws ConversionError and nothing
//! of the window changes.
void ApplyInputs(const InputsFileContents& contents, InputsWindow& window);

//! The window's operations on a file, with their boxes. The writer warns instead of reporting
//! success when its file is one the reader refuses (a comma in a comment or in the name). A field
//! that is not a number, or not one a double holds, refuses the write with a box naming the field,
//! and the file is not touched:
//! the result is then false (a launch that saves the inputs ends there), else true, also after a
//! file that could not be written (a launch goes on).
bool WriteInputsFile(const std::string& path, bool quiet, const InputsWindow& window, platform::Dialogs& dialogs);
void ReadInputsFile(const std::string& path, InputsWindow& window, platform::Dialogs& dialogs);

}  // namespace orbek::gui
