#pragma once
// The scan result files of both engines: the column tables of "S-Pk.csv", "Pr.csv" and "Pz.csv"
// (a title column, then one column per scan point, written transposed, or without a scan the one
// point's columns side by side), "S.prn" and the title row of "RnB.csv".
//
// Heads follow the scan type: the title column is headed by no when only Bo is scanned (or
// nothing), else by Bo; the spectrum columns by no when only no is scanned, else by Bo; the profile
// columns (Pr, Pz) by Bo when only Bo is scanned, else by no. Error gate: while TablesGateOpen() is
// false (a file that did not open, a failed calculation) the table builders add nothing, and the
// engines drop the files such tables would give: the files of an earlier run stay.

#include <vector>

#include "core/run/spectrum_file.h"
#include "core/writers/column_table.h"
#include "core/writers/engine_adapter.h"
#include "core/writers/result_stream.h"

namespace orbek::writers {

template <ScanResults E>
typename E::Real TitleHead() {
  return E::ScanType() == 2 ? E::no() : E::Bo();
}
template <ScanResults E>
typename E::Real SpectrumHead() {
  return E::ScanType() == 1 ? E::no() : E::Bo();
}
template <ScanResults E>
typename E::Real ProfileHead() {
  return E::ScanType() == 2 ? E::Bo() : E::no();
}

//! A spectrum entry of the current point: above its own nk the point has no value (the shared k
//! grid of a bounded-cavity scan runs to the largest point's range), and 0 is written.
template <ScanResults E, class Entry>
typename E::Real SpectrumEntry(Entry entry, int j) {
  return j <= E::nk() ? entry(j) : typename E::Real(0);
}

//! The spectrum table at the first point: with a scan its title column (head, Tea, k_0..k_K),
//! without one the four columns k, Sk, Pk, Pantk with row 0's two heads and the k grid.
template <ScanResults E>
void WriteSpectrumTitle(ColumnTable<typename E::Real>& table) {
  table.assign(E::HasScan() ? 1 : run::SINGLE_POINT_SPECTRUM_COLUMNS, {});
  if (!E::TablesGateOpen()) return;
  if (E::HasScan()) {
    table[0] = {TitleHead<E>(), E::Tea()};
  } else {
    const bool BoFirst = E::kSpectrumHeads == SpectrumHeads::BoThenNo;
    table[0].push_back(BoFirst ? E::Bo() : E::no());
    table[1].push_back(BoFirst ? E::no() : E::Bo());
  }
  for (int j = 0; j <= E::LastSpectrumPoint(); ++j) table[0].push_back(E::k(j));
}

//! The current point's spectrum: with a scan a column (head, R, Pk_0..Pk_K), without one R and Pk
//! under the third head, Rant and Pantk under the fourth.
template <ScanResults E>
void AddSpectrumColumn(ColumnTable<typename E::Real>& table) {
  using Real = typename E::Real;
  if (!E::TablesGateOpen()) return;
  const int last = E::LastSpectrumPoint();
  if (E::HasScan()) {
    Column<Real> column{SpectrumHead<E>(), E::R()};
    for (int j = 0; j <= last; ++j) column.push_back(SpectrumEntry<E>(E::Pk, j));
    table.push_back(std::move(column));
    return;
  }
  if (table.size() != run::SINGLE_POINT_SPECTRUM_COLUMNS) return;
  table[2].push_back(E::R());
  table[3].push_back(E::Rant());
  for (int j = 0; j <= last; ++j) {
    table[2].push_back(SpectrumEntry<E>(E::Pk, j));
    table[3].push_back(SpectrumEntry<E>(E::Pantk, j));
  }
}

//! "S-Pk.csv" from the table: with a scan the columns transposed; without one Sk of the current
//! (single) calculation joins the second column and the four are written side by side. Nothing
//! while the gate is closed, and nothing from an empty table (no spectrum point was requested).
//! The table ends empty.
template <ScanResults E>
void WriteSpectrumFile(ResultStream& s, ColumnTable<typename E::Real>& table) {
  if (E::TablesGateOpen()) {
    if (E::HasScan()) {
      WriteTransposed(s, table);
    } else if (table.size() == run::SINGLE_POINT_SPECTRUM_COLUMNS) {
      for (int j = 0; j <= E::nk(); ++j) table[1].push_back(E::Sk(j));
      WriteRows(s, table, table[3].size());
    }
  }
  table.clear();
}

//! A profile table's title column (head, Tea, then coordinate(0..last)): r_v for "Pr.csv", the
//! axial grid for "Pz.csv".
template <ScanResults E, class Coordinate>
void WriteProfileTitle(ColumnTable<typename E::Real>& table, int last, Coordinate coordinate) {
  table.assign(1, {});
  if (!E::TablesGateOpen()) return;
  table[0] = {TitleHead<E>(), E::Tea()};
  for (int i = 0; i <= last; ++i) table[0].push_back(coordinate(i));
}

//! The current point's profile column (head, its resistance, then value(0..last)): in the table
//! with a scan, else written at once beside the title column.
template <ScanResults E, class Value>
void AddProfileColumn(ResultStream& s, ColumnTable<typename E::Real>& table, typename E::Real resistance, int last,
                      Value value) {
  if (!E::TablesGateOpen()) return;
  Column<typename E::Real> column{ProfileHead<E>(), resistance};
  for (int i = 0; i <= last; ++i) column.push_back(value(i));
  table.push_back(std::move(column));
  if (!E::HasScan() && table.size() == run::SINGLE_POINT_PROFILE_COLUMNS) WriteRows(s, table, table.back().size());
}

//! "Pr.csv" and "Pz.csv": the title columns and the current point's columns.
template <ScanResults E>
void WriteRadialTitle(ColumnTable<typename E::Real>& table) {
  WriteProfileTitle<E>(table, E::N(), E::r);
}
template <ScanResults E>
void AddRadialColumn(ResultStream& s, ColumnTable<typename E::Real>& table) {
  AddProfileColumn<E>(s, table, E::R(), E::N(), E::Pr);
}
template <ScanResults E>
void WriteAxialTitle(ColumnTable<typename E::Real>& table) {
  WriteProfileTitle<E>(table, E::nz(), E::z);
}
template <ScanResults E>
void AddAxialColumn(ResultStream& s, ColumnTable<typename E::Real>& table) {
  AddProfileColumn<E>(s, table, E::Rz(), E::nz(), E::Pz);
}

//! "S.prn": per radial row the absorbed power density at every k point, right-aligned in 30
//! characters and a blank, no title.
template <ScanResults E>
void WriteSRows(ResultStream& s) {
  for (int i = 0; i <= E::N(); ++i) {
    for (int j = 0; j <= E::nk(); ++j) s.Padded(E::S(i, j));
    s.EndRow();
  }
}

//! Row 0 of "RnB.csv": "0," and every field value of the scan.
template <std::floating_point Real>
void WriteRnBTitleRow(ResultStream& s, const std::vector<Real>& BoValues) {
  s.Text("0");
  for (const Real Bo : BoValues) s.Value(Bo);
  s.EndRow();
}

}  // namespace orbek::writers
