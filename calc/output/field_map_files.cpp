#include "calc/output/field_map_files.h"

#include <array>
#include <string>

#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"
#include "core/writers/field_map_writers.h"
#include "calc/output/engine_outputs.h"
#include "calc/output/field_lines.h"
#include "calc/output/outside_faults.h"

namespace orbek::calc {

namespace {

// The two groups differ in their line: along z (alongR false) or along r.
struct Group {
  const char* what;  // the line in a failure line
  bool alongR;
  const std::uint8_t* flags;
  const char* titleLine;
  const char* rowsLine;
};

Group RpzGroup() {
  return {writers::FieldLineStep(false), false, engine.p.rpflags, ".writing BErpz file title", ".writing results to BErpz file"};
}
Group RzpGroup() {
  return {writers::FieldLineStep(true), true, engine.p.zpflags, ".writing BErzp file title", "....writing results to BErzp file"};
}

template <typename ComputeLine, typename FreeLine>
bool DoGroup(const char* line, const Group& g, ComputeLine computeLine, FreeLine freeLine) {
  Log(line);
  const auto names = writers::FieldMapFileNames(engine.p.fileout, g.alongR);
  std::array<bool, writers::kFieldMapFiles> selected;
  for (int i = 0; i < writers::kFieldMapFiles; ++i) selected[i] = g.flags[i] != 0;
  const bool computed = RunChecked(g.what, [&computeLine, &g] {
    computeLine();
    if (CancelRequested()) return;
    // The magnitudes as the files form them: one beyond the range raises the overflow flag, which
    // fails the line as its own faults do.
    if (const char* problem = writers::LineProblem<EngineOutputs>(g.alongR)) {
      ThrowIfFault();
      throw ComputeFault(0, problem);
    }
  });
  // Nothing computed after a cancel is written, nor a line that faulted. The files open only now
  // that the line is complete, so such a line leaves the files of an earlier run as they were.
  const bool written = computed && !CancelRequested()
                           ? writers::WriteFieldMapGroup<EngineOutputs>(g.alongR, selected, names, g.titleLine,
                                                                        g.rowsLine, results.written)
                           : true;
  TestFpFlagsAtStageEnd();
  freeLine();
  return written;
}

}  // namespace

bool DoBEJrpzFiles() {
  return DoGroup(
      "doing BErpz file...", RpzGroup(),
      [] {
        SetUpBEJrpzLine();
        CalculateSBnvRpz();
        CalculateSEnvRpz();
        CalculateSJnvRpz();
      },
      [] {
        FreeSBnv();
        FreeSEnv();
        FreeSJnv();
        FinishBEJrpzLine();
      });
}

bool DoBEJrzpFiles() {
  return DoGroup(
      "doing BErzp file...", RzpGroup(),
      [] {
        CalculateSBnvRzp();
        CalculateSEnvRzp();
        CalculateSJnvRzp();
      },
      [] {
        FreeSBnv();
        FreeSEnv();
        FreeSJnv();
      });
}

}  // namespace orbek::calc
