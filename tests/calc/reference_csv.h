#pragma once
// Reader of the reference fixtures under tests/calc/data (written by scripts/*_reference.py).
//
// Lines starting with '#' are comments; the first other line names the columns. Arguments are
// written as the shortest decimal of a double and must be read back as that double (Argument);
// reference values carry more digits than a long double holds and are read as long double (Value).

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbek::test {

class ReferenceRow {
 public:
  ReferenceRow(const std::map<std::string, std::size_t>* columns, std::vector<std::string> fields)
      : columns_(columns), fields_(std::move(fields)) {}

  //! A function argument: the double the generator used, widened.
  long double Argument(const std::string& column) const { return std::strtod(Field(column).c_str(), nullptr); }
  //! A reference value, to long double precision.
  long double Value(const std::string& column) const { return std::strtold(Field(column).c_str(), nullptr); }
  int Int(const std::string& column) const { return std::stoi(Field(column)); }
  const std::string& Text(const std::string& column) const { return Field(column); }

 private:
  const std::string& Field(const std::string& column) const {
    const auto it = columns_->find(column);
    if (it == columns_->end() || it->second >= fields_.size()) throw std::runtime_error("no column " + column);
    return fields_[it->second];
  }
  const std::map<std::string, std::size_t>* columns_;
  std::vector<std::string> fields_;
};

class ReferenceTable {
 public:
  //! Reads ORBEK_TEST_DATA/name; throws when the file is missing or empty.
  explicit ReferenceTable(const std::string& name) {
    std::ifstream in(std::string(ORBEK_TEST_DATA) + "/" + name);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::string line;
    bool have_header = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> fields = Split(line);
      if (!have_header) {
        for (std::size_t i = 0; i < fields.size(); ++i) columns_[fields[i]] = i;
        have_header = true;
      } else {
        rows_.emplace_back(&columns_, std::move(fields));
      }
    }
    if (rows_.empty()) throw std::runtime_error("empty fixture " + name);
  }
  ReferenceTable(const ReferenceTable&) = delete;
  ReferenceTable& operator=(const ReferenceTable&) = delete;

  const std::vector<ReferenceRow>& rows() const { return rows_; }

 private:
  static std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, ',')) fields.push_back(field);
    return fields;
  }
  std::map<std::string, std::size_t> columns_;
  std::vector<ReferenceRow> rows_;
};

}  // namespace orbek::test
