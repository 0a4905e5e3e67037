#pragma once
// The library's output side's own state: the S-Pk column table (filled by the shared spectrum scan,
// written by the single calculation's S-Pk writer), the z grid and the nine line arrays of one field
// map, and the axial power of one scan point. Reset at the start and at the end of every run's
// outputs; nothing of an earlier run is reused.

#include <string>
#include <vector>

#include "core/writers/column_table.h"
#include "library/stages/library_state.h"
#include "library/stages/stage_tables.h"

namespace orbek::library {

struct OutputState {
  writers::ColumnTable<double> RPkTable;  //!< S-Pk columns, from the spectrum scan to the S-Pk file
  // ---- one field map at a time ----
  Row<double> z_v;  //!< axial grid of the (rp,z) line, z0 + 0.01 i, i = 0..nz [m]
  int rpRow = 0;    //!< radial row of the (rp,z) line
  Row<Complex> SBr_nv, SBphi_nv, SBz_nv;  //!< B along the line [T]
  Row<Complex> SEr_nv, SEphi_nv, SEz_nv;  //!< E along the line [V/m]
  Row<Complex> SJr_nv, SJphi_nv, SJz_nv;  //!< J along the line [A/m^2]
  // ---- the axial power of the current scan point ----
  Row<double> Pz;  //!< absorbed power per unit length at z0 + 0.01 j, j = 0..nz [W/m per A^2]
  double Rz = 0;   //!< loading resistance from the axial integral of Pz [ohm]
  double ErrZ = 0; //!< (Rant - Rz)/Rant
  std::vector<std::string> written;  //!< the result files this run completed, by the names they were opened with
};

//! The run's results on their way to the files: the S-Pk table, the lines of the field map being
//! written, the last axial power and the names of the files completed.
extern OutputState results;

//! Frees and clears everything: the start of a run, and the end of its outputs.
void ResetOutputState();

}  // namespace orbek::library
