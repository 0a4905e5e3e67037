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

  //! Rows of the file; the last one may lack its line end.
  std::size_t rowCount() const { return rows_.size(); }
  //! The value of a field; throws ResultFileProblem when the row is missing or cut off, the field
  //! is missing or it holds no number.
  long double Value(std::size_t row, std::size_t field);
  //! The texts of the fields of a row (without their ","); throws when the row is missing or cut off.
  const std::vector<std::string_view>& Fields(std::size_t row);

 private:
  struct Row {
    std::size_t begin, end;  // the row's text, without its line end
    bool complete;           // followed by a line end, or the last row ending in ","
  };
  void SplitRows();

  std::string bytes_;
  std::vector<Row> rows_;
  std::size_t splitRow_ = SIZE_MAX;
  std::vector<std::string_view> fields_;
};

}  // namespace orbek::gui
