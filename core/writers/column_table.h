#pragma once
// The column tables of the scan files ("S-Pk.csv", "Pr.csv", "Pz.csv"): a title column, then one
// column per scan point, written transposed, entry r of every column on file row r.

#include <concepts>
#include <cstddef>
#include <vector>

#include "core/writers/result_stream.h"

namespace orbek::writers {

template <std::floating_point Real>
using Column = std::vector<Real>;
template <std::floating_point Real>
using ColumnTable = std::vector<Column<Real>>;

//! Rows 0..rows-1, row r holding entry r of every column that has one, in column order; the table
//! ends empty.
template <std::floating_point Real>
void WriteRows(ResultStream& s, ColumnTable<Real>& table, std::size_t rows) {
  for (std::size_t r = 0; r < rows; ++r) {
    for (const Column<Real>& column : table)
      if (r < column.size()) s.Value(column[r]);
    s.EndRow();
  }
  table.clear();
}

//! The whole table, as many rows as its first column holds (a shorter column adds nothing to the
//! later rows); the table ends empty.
template <std::floating_point Real>
void WriteTransposed(ResultStream& s, ColumnTable<Real>& table) {
  WriteRows(s, table, table.empty() ? 0 : table.front().size());
}

}  // namespace orbek::writers
