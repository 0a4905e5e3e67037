#pragma once
// Readers of the result files for the tests of both engines: the bytes, the CR LF rows, the fields
// of a row (every value followed by ","), and the values read back in extended precision.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orbek::testing {

//! The bytes of a file, empty when it does not exist.
inline std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

//! The rows of a CR LF text file, without their line ends. Fails the test on a bare LF or a last
//! row without its line end.
inline std::vector<std::string> FileRows(const std::string& name) {
  const std::string bytes = FileBytes(name);
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << name << ": a row without CR LF";
      break;
    }
    rows.push_back(bytes.substr(start, end - start));
    if (rows.back().find('\n') != std::string::npos) ADD_FAILURE() << name << ": a bare LF";
    start = end + 2;
  }
  return rows;
}

//! The fields of a comma-separated row, every one of them followed by ",".
inline std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start < row.size()) {
    const std::size_t comma = row.find(',', start);
    if (comma == std::string::npos) {
      ADD_FAILURE() << "a value without its comma: " << row;
      break;
    }
    fields.push_back(row.substr(start, comma - start));
    start = comma + 1;
  }
  return fields;
}

//! The values of every row of a comma-separated file, read back in extended precision.
inline std::vector<std::vector<long double>> FileValues(const std::string& name) {
  std::vector<std::vector<long double>> values;
  for (const std::string& row : FileRows(name)) {
    values.emplace_back();
    for (const std::string& f : Fields(row)) values.back().push_back(std::strtold(f.c_str(), nullptr));
  }
  return values;
}

}  // namespace orbek::testing
