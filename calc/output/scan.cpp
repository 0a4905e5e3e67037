#include "calc/output/scan.h"

#include "calc/stages/engine_state.h"

namespace orbek::calc {

// Any variable other than SCAN_NO yields the Bo range.
run::ScanRange<long double> ScanRangeOf(ScanVariable variable) {
  const EngineParams& p = engine.p;
  if (variable == SCAN_NO) return {p.no0, p.dno, p.nox, p.dnoIncrem};
  return {p.Bo0, p.dBo, p.Box, p.dBoIncrem};
}

std::vector<long double> ScanValues(ScanVariable variable) { return run::ScanPoints(ScanRangeOf(variable)); }

bool HasScan() {
  const EngineParams& p = engine.p;
  // Either nonzero step makes it a scan; the end values nox and Box are not consulted.
  return p.dno != 0 || p.dBo != 0;
}

int ScanType() {
  return run::ScanTypeOf(ScanRangeOf(SCAN_NO), ScanRangeOf(SCAN_BO));
}

}  // namespace orbek::calc
