/*
 * Dumps the nine total field arrays of engine.fields into text files, one per entry of a table
 * that pairs a file name with a member pointer. WriteDebugDumps first truncates dbg.txt to empty,
 * then calls DumpComplexMatrix for each entry with N + 1 rows and nk + 1 columns.
 * DumpComplexMatrix clips these to the array's real size and writes each row as its real parts,
 * then its imaginary parts, through WriteField.
 */
#include "calc/run/debug_dumps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "calc/stages/engine_state.h"

namespace orbek::calc {

namespace {

struct DumpFile {
  const char* name;
  // Applied to engine.fields with .*, so one loop covers all nine arrays.
  StageArray TotalFieldsState::*array;
};

constexpr DumpFile kDumpFiles[] = {
    {"dbg DBr.txt", &TotalFieldsState::DBr},     {"dbg DBphi.txt", &TotalFieldsState::DBphi},
    {"dbg DBz.txt", &TotalFieldsState::DBz},     {"dbg DEr.txt", &TotalFieldsState::DEr},
    {"dbg DEphi.txt", &TotalFieldsState::DEphi}, {"dbg DEz.txt", &TotalFieldsState::DEz},
    {"dbg DJr.txt", &TotalFieldsState::DJr},     {"dbg DJphi.txt", &TotalFieldsState::DJphi},
    {"dbg DJz.txt", &TotalFieldsState::DJz},
};

// One field of a dump: %.*Lg right-aligned in 40 characters; glibc's "-nan" is written as "nan".
void WriteField(std::ofstream& out, long double x, int precision) {
  char text[64];
  // NaN is printed from a fixed text, so its sign never shows.
  if (std::isnan(x))
    std::snprintf(text, sizeof text, "%40s", "nan");
  else
    std::snprintf(text, sizeof text, "%40.*Lg", precision, x);
  out << text;
}

}  // namespace

int DumpComplexMatrix(const char* name, const StageArray& array, int rows, int columns, int precision) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fputs("ERROR in opening file for writing\n", stderr);
    return 1;
  }
  // Never past the array's own size (an array of a stage that has not run is empty).
  rows = std::min(rows, static_cast<int>(array.rows()));
  columns = std::min(columns, static_cast<int>(array.columns()));
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) WriteField(out, array[i][j].re, precision);
    for (int j = 0; j < columns; ++j) WriteField(out, array[i][j].im, precision);
    out << "\r\n";
  }
  return 0;
}

void WriteDebugDumps() {
  const EngineParams& p = engine.p;
  { std::ofstream created("dbg.txt", std::ios::binary | std::ios::trunc); }
  // N is a long double and the cast truncates: N = 49.7 gives 50 rows.
  const int rows = static_cast<int>(p.N) + 1;
  const int columns = p.nk + 1;
  for (const DumpFile& dump : kDumpFiles) DumpComplexMatrix(dump.name, engine.fields.*dump.array, rows, columns, 30);
}

}  // namespace orbek::calc
