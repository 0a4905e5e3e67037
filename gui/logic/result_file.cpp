#include "gui/logic/result_file.h"

#include <charconv>
#include <limits>

#include "platform/quoted_value.h"
#include "platform/regular_file.h"

namespace orbek::gui {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Place(std::size_t row) { return "line " + std::to_string(row + 1); }

}  // namespace

std::optional<long double> ReadResultNumber(std::string_view t) {
  while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // The engines write a faulted value as "nan" and an overflow as "inf": they are values, which the
  // chart leaves out, not text without a number.
  if (t.starts_with("nan")) return std::numeric_limits<long double>::quiet_NaN();
  if (t.starts_with("inf")) return negative ? -std::numeric_limits<long double>::infinity()
                                            : std::numeric_limits<long double>::infinity();
  // The longest prefix of the form digits [. digits] [(e|E) [sign] digits] with a mantissa digit;
  // an exponent mark without digits ends the number before it.
  std::size_t i = 0, digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  std::size_t end = i;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const std::size_t first = j;
    while (j < t.size() && IsDigit(t[j])) ++j;
    if (j > first) end = j;
  }
  long double value = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the range of long double: the sign of the exponent says which way.
    const bool tiny = t.substr(0, end).find("e-") != std::string_view::npos ||
                      t.substr(0, end).find("E-") != std::string_view::npos;
    value = tiny ? 0 : std::numeric_limits<long double>::infinity();
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<std::string> ResultFile::Open(const std::string& path) {
  platform::FileRead read = platform::ReadRegularFile(path, MAX_BYTES);
  if (read.status == platform::FileReadStatus::CannotOpen) return "Can not open requested output file.";
  if (read.status != platform::FileReadStatus::Read)
    return platform::ReadRefusal(read, "The requested output file \"" + path + "\"", MAX_BYTES,
                                 "the plot reads a file whole, in the window");
  bytes_ = std::move(read.bytes);
  SplitRows();
  return std::nullopt;
}

void ResultFile::SplitRows() {
  rows_.clear();
  splitRow_ = SIZE_MAX;
  std::size_t start = 0;
  while (start < bytes_.size()) {
    const std::size_t lf = bytes_.find('\n', start);
    if (lf == std::string::npos) {
      // Every value of a result file is followed by ",": a last row that ends in one lacks only
      // its line end (a file saved again by an editor that drops it) and is read; any other end
      // is a row cut inside its values.
      std::size_t end = bytes_.size();
      if (bytes_[end - 1] == '\r') --end;
      rows_.push_back({start, end, end > start && bytes_[end - 1] == ','});
      break;
    }
    const std::size_t end = lf > start && bytes_[lf - 1] == '\r' ? lf - 1 : lf;
    rows_.push_back({start, end, true});
    start = lf + 1;
  }
}

const std::vector<std::string_view>& ResultFile::Fields(std::size_t row) {
  if (row >= rows_.size()) throw ResultFileProblem("The file ends before " + Place(row) + ".");
  const Row& r = rows_[row];
  if (!r.complete) throw ResultFileProblem(Place(row) + " is cut off (it has no line end).");
  if (row != splitRow_) {
    fields_.clear();
    const std::string_view text(bytes_.data() + r.begin, r.end - r.begin);
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t comma = text.find(',', start);
      if (comma == std::string_view::npos) {
        // Text after the last "," counts as a field unless it is blank.
        const std::string_view rest = text.substr(start);
        if (rest.find_first_not_of(" \t") != std::string_view::npos) fields_.push_back(rest);
        break;
      }
      fields_.push_back(text.substr(start, comma - start));
      start = comma + 1;
    }
    splitRow_ = row;
  }
  return fields_;
}

long double ResultFile::Value(std::size_t row, std::size_t field) {
  const std::vector<std::string_view>& f = Fields(row);
  if (field >= f.size())
    throw ResultFileProblem(Place(row) + " holds " + std::to_string(f.size()) + " values; the plot reads value " +
                            std::to_string(field + 1) + ".");
  const std::optional<long double> v = ReadResultNumber(f[field]);
  if (!v)
    throw ResultFileProblem("Value " + std::to_string(field + 1) + " of " + Place(row) +
                            " is not a number: " + platform::QuotedValue(f[field], '"') + ".");
  return *v;
}

}  // namespace orbek::gui
