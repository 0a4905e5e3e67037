#pragma once
// The output side's own state: the S-Pk column table of the program, the axial grid, the field-line
// arrays of one field map and the axial power of one point. Reset at the start of every run's
// outputs; nothing of an earlier run is reused.

#include <string>
#include <vector>

#include "calc/stages/stage_array.h"
#include "core/writers/column_table.h"

namespace orbek::calc {

//! A column of a scan table; a table is a list of columns, written transposed (entry r of every
//! column on file row r).
using Column = writers::Column<long double>;
using ColumnTable = writers::ColumnTable<long double>;

//! The H part, TG part and total (H + TG) of one component along a line, one element per point.
struct LineComponent {
  KArray H, TG, total;
};

//! One field along a line: SBrH_nv is SB.r.H, SBphi_nv is SB.phi.total, and so on. The values are
//! stored as summed, without the rotation that the writers give five of the totals.
struct LineField {
  LineComponent r, phi, z;
};

struct OutputState {
  ColumnTable RPkTable;  //!< S-Pk columns of the RPk/RPr pass, written after the single calculation
  RealKArray z_v;  //!< axial grid z_v[i] = i dz + z0, i = 0..nz [m], while a line or Pz needs it
  LineField SB, SE, SJ;  //!< the 27 line arrays of the z line or the r line, one line at a time
  RealKArray Pz;   //!< absorbed power per unit length at z_v[j] of the last axial power [W/m per A^2]
  long double Rz = 0;    //!< loading resistance from the axial integral of Pz [ohm]
  long double ErrZ = 0;  //!< (Rant - Rz)/Rant
  std::vector<std::string> written;  //!< the result files this run completed, by the names they were opened with
};

//! The run's results on their way to the files: the S-Pk table, the lines of the field map being
//! written, the last axial power and the names of the files completed.
extern OutputState results;

//! Frees and clears everything: the start of a run's outputs.
void ResetOutputState();

}  // namespace orbek::calc
