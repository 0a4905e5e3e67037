#include "gui/logic/result_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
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
  rowStarts_ = {0};
  allRowsFound_ = false;
  splitRow_ = SIZE_MAX;
  return std::nullopt;
}

bool ResultFile::FindRow(std::size_t row) {
  const std::size_t size = bytes_.size();
  while (rowStarts_.size() <= row + 1 && !allRowsFound_) {
    const std::size_t from = rowStarts_.back();
    if (from >= size) {
      allRowsFound_ = true;
      break;
    }
    const void* lf = std::memchr(bytes_.data() + from, '\n', size - from);
    rowStarts_.push_back(static_cast<Offset>(lf ? static_cast<const char*>(lf) - bytes_.data() + 1 : size + 1));
    allRowsFound_ = !lf;
  }
  return row + 1 < rowStarts_.size();
}

void ResultFile::SplitFields(std::size_t row) {
  if (row == splitRow_) return;
  if (!FindRow(row)) throw ResultFileProblem("The file ends before " + Place(row) + ".");
  const Offset begin = rowStarts_[row];
  const bool lineEnd = rowStarts_[row + 1] <= bytes_.size();
  Offset end = rowStarts_[row + 1] - 1;
  if (end > begin && bytes_[end - 1] == '\r') --end;
  // Every value of a result file is followed by ",": a last row that ends in one lacks only its
  // line end (a file saved again by an editor that drops it) and is read; any other end is a row
  // cut inside its values.
  if (!lineEnd && !(end > begin && bytes_[end - 1] == ','))
    throw ResultFileProblem(Place(row) + " is cut off (it has no line end).");
  const auto first = bytes_.begin() + begin, last = bytes_.begin() + end;
  fieldCount_ = static_cast<std::size_t>(std::count(first, last, ','));
  // Text after the last "," counts as a field unless it is blank.
  auto tail = last;
  while (tail != first && (tail[-1] == ' ' || tail[-1] == '\t')) --tail;
  if (tail != first && tail[-1] != ',') ++fieldCount_;
  fieldEnds_.clear();
  rowEnd_ = end;
  splitRow_ = row;
}

std::size_t ResultFile::FieldCount(std::size_t row) {
  SplitFields(row);
  return fieldCount_;
}

std::string_view ResultFile::Field(std::size_t row, std::size_t field) {
  SplitFields(row);
  if (field >= fieldCount_)
    throw ResultFileProblem(Place(row) + " holds " + std::to_string(fieldCount_) + " values; the plot reads value " +
                            std::to_string(field + 1) + ".");
  const auto beginOf = [&](std::size_t f) { return f == 0 ? rowStarts_[row] : fieldEnds_[f - 1] + 1; };
  while (fieldEnds_.size() <= field) {
    const Offset from = beginOf(fieldEnds_.size());
    const void* comma = std::memchr(bytes_.data() + from, ',', rowEnd_ - from);
    fieldEnds_.push_back(comma ? static_cast<Offset>(static_cast<const char*>(comma) - bytes_.data()) : rowEnd_);
  }
  const Offset begin = beginOf(field);
  return std::string_view(bytes_).substr(begin, fieldEnds_[field] - begin);
}

long double ResultFile::Value(std::size_t row, std::size_t field) {
  const std::string_view text = Field(row, field);
  const std::optional<long double> v = ReadResultNumber(text);
  if (!v)
    throw ResultFileProblem("Value " + std::to_string(field + 1) + " of " + Place(row) +
                            " is not a number: " + platform::QuotedValue(text, '"') + ".");
  return *v;
}

}  // namespace orbek::gui
