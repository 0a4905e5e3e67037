#pragma once
// Result files for the plot tests, written as the engines write them: every value followed by ",",
// rows ended by CR LF, numbers with 20 significant digits; and a fresh current directory for them,
// as a launch makes the output folder current.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace orbek::gui::testing {

inline std::string Number(long double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.20Lg", x);
  return buffer;
}

inline std::string CsvRow(const std::vector<long double>& values) {
  std::string row;
  for (const long double v : values) row += Number(v) + ",";
  return row + "\r\n";
}

inline std::string Csv(const std::vector<std::vector<long double>>& rows) {
  std::string file;
  for (const auto& r : rows) file += CsvRow(r);
  return file;
}

//! The W file's title row: 82 entries (built-in engine) or 28 (library), the first "z" or "r".
inline std::string WTitleRow(bool uniform, bool alongZ) {
  static const char* const names[] = {"Br", "Bphi", "Bz", "Er", "Ephi", "Ez", "Jr", "Jphi", "Jz"};
  std::string row = alongZ ? "z," : "r,";
  for (const char* n : names) {
    const std::string x = n;
    if (uniform)
      row += "real(" + x + "H),imag(" + x + "H),real(" + x + "TG),imag(" + x + "TG),";
    row += "real(" + x + "),imag(" + x + "),";
  }
  for (const char* n : names) {
    const std::string x = n;
    row += uniform ? "|" + x + "H|,|" + x + "TG|,|" + x + "|," : "|" + x + "|,";
  }
  return row + "\r\n";
}

//! Every test in its own empty current directory.
class PlotFolderTest : public ::testing::Test {
 protected:
  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

  orbek::testing::TemporaryCurrentFolder folder_;
};

}  // namespace orbek::gui::testing
