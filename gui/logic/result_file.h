#pragma once
// A result file as the plots read it: rows ended by CR LF or LF, fields ended by ",". The plots
// address values by row and field (both from 0); a value is read by the result-file conversion:
// leading white space skipped, then the longest decimal number ("1e+12", "-0.5") or one of the C
// library's words for a value that is not finite ("nan", "-nan", "inf", "-inf"); what follows the
// number in the field is ignored.
//
// Every read is bounded by the file: a row or field the file does not hold, a row that the file
// cuts off without its line end and a field without a number are reported as a ResultFileProblem
// naming the place, so that a plot never draws values that are not in the file.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orbek::gui {

//! The file does not hold what the plot reads; the message names the line (from 1) and field.
class ResultFileProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

//! The number at the start of a field, after white space; nullopt when there is none.
std::optional<long double> ReadResultNumber(std::string_view field);

class ResultFile {
 public:
  //! Larger files are not read: the plot runs on the GUI thread.
  static constexpr std::uintmax_t MAX_BYTES = 256u << 20;

  //! Reads the whole file relative to the current directory; nullopt when it was read, else the
  //! message that refuses it, naming the file and why.
  std::optional<std::string> Open(const std::string& path);

  //! The number of fields of a row; throws ResultFileProblem when the row is missing or cut off.
  std::size_t FieldCount(std::size_t row);
  //! The text of a field (without its ","); throws when the row is missing or cut off, or the
  //! field is missing.
  std::string_view Field(std::size_t row, std::size_t field);
  //! The value of a field; throws ResultFileProblem as Field does, and when it holds no number.
  long double Value(std::size_t row, std::size_t field);

 private:
  // The rows and the fields of the current row are found as far as the plot reads, and no
  // further: the file may hold millions of rows or fields where the plot reads a few, and the
  // plot counts stay within what a run writes (gui/logic/plot_counts.h), so what is kept beside
  // the file's bytes stays small. Offsets fit 32 bits (MAX_BYTES).
  using Offset = std::uint32_t;
  //! Finds the rows up to `row`; false when the file ends before it.
  bool FindRow(std::size_t row);
  void SplitFields(std::size_t row);

  std::string bytes_;
  //! The start of every row found, then one past its line end (the file's size + 1 for a last row
  //! without one).
  std::vector<Offset> rowStarts_{0};
  bool allRowsFound_ = false;
  std::size_t splitRow_ = SIZE_MAX;
  Offset rowEnd_ = 0;              // the end of splitRow_'s text, without its line end
  std::size_t fieldCount_ = 0;     // of splitRow_
  std::vector<Offset> fieldEnds_;  // the end of each field of splitRow_ found (its "," or rowEnd_)
};

}  // namespace orbek::gui
