#include "library/output/field_map_files.h"

#include <array>

#include "core/writers/field_map_writers.h"
#include "library/output/field_lines.h"
#include "library/output/library_outputs.h"
#include "library/output/output_state.h"
#include "library/stages/errors.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

// A line whose values or magnitudes are not finite is a fault of the calculation, recorded as the
// built-in engine records one: its failure line names the line and the scan point, and the closed
// gate keeps it, and every later file of the run, out of the result files.
bool LineWritable(const char* what, bool alongR) {
  const char* problem = writers::LineProblem<LibraryOutputs>(alongR);
  if (problem) RecordComputeFault(what, problem);
  return !problem;
}

// The selected files of a complete line, when nothing stops them.
bool WriteGroup(bool alongR, const int* flags, const char* titleLine, const char* rowsLine) {
  if (CancelRequested() || !LibraryOutputs::PlainFilesGateOpen()) return true;
  if (!LineWritable(writers::FieldLineStep(alongR), alongR)) return true;
  std::array<bool, writers::kFieldMapFiles> selected;
  for (int i = 0; i < writers::kFieldMapFiles; ++i) selected[i] = flags[i] != 0;
  return writers::WriteFieldMapGroup<LibraryOutputs>(alongR, selected,
                                                     writers::FieldMapFileNames(lib.p.fileout, alongR), titleLine,
                                                     rowsLine, results.written);
}

void ReleaseLines() {
  ReleaseSB();
  ReleaseSE();
  ReleaseSJ();
}

}  // namespace

bool DoBEJrpzFiles() {
  Log("BEJrpz file");
  SetUpBEJrpzGrid();
  ComputeSBrpz();
  ComputeSErpz();
  ComputeSJrpz();
  const bool written = WriteGroup(false, lib.p.rpflags, ".writing BEJrpz title", ".writing BEJrpz results");
  ReleaseLines();
  FreeBEJrpzGrid();
  return written;
}

bool DoBEJrzpFiles() {
  Log("BEJrzp file");
  ComputeSBrzp();
  ComputeSErzp();
  ComputeSJrzp();
  const bool written = WriteGroup(true, lib.p.zpflags, ".writing BEJrzp title", ".writing BEJrzp");
  ReleaseLines();
  return written;
}

}  // namespace orbek::library
