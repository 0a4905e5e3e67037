/*
 * Builds the real-space B, E and J lines from the spectral fields of the last calculation.
 * SetUpBEJrpzLine fixes nz and rpRow and fills z_v, so it must come before any along-z routine.
 * The CalculateS*nv routines then fill the H, TG and total arrays of each component from FieldSum,
 * using antenna weights for one axial position. The z line keeps one radial row and refills one
 * weight buffer at every z_v point. The r line computes its weights once at zp and steps the row
 * with the point. The Free routines release one field's nine arrays, and FinishBEJrpzLine releases
 * z_v afterwards.
 */
#include "calc/output/field_lines.h"

#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"
#include "core/run/run_sizes.h"
#include "calc/output/field_sums.h"
#include "calc/output/output_state.h"

namespace orbek::calc {

namespace {

// Any field other than B or E selects the J line.
LineField& LineOf(Field field) {
  if (field == Field::B) return results.SB;
  if (field == Field::E) return results.SE;
  return results.SJ;
}

LineComponent& ComponentOf(LineField& line, Component component) {
  if (component == Component::r) return line.r;
  if (component == Component::phi) return line.phi;
  return line.z;
}

constexpr Component kComponents[] = {Component::r, Component::phi, Component::z};

// All nine arrays of the field are sized before any point is filled, so even a line stopped early
// has its full length (nz + 1 or N + 1).
void AllocateLine(Field field, int points) {
  LineField& line = LineOf(field);
  for (const Component c : kComponents) {
    LineComponent& lc = ComponentOf(line, c);
    lc.H.Allocate(points);
    lc.TG.Allocate(points);
    lc.total.Allocate(points);
  }
}

// Point i of the line: the H and TG sums of every component and their total, in the order r, phi, z.
void FillPoint(Field field, int i, int row, const AxialWeights& w) {
  LineField& line = LineOf(field);
  for (const Component c : kComponents) {
    LineComponent& lc = ComponentOf(line, c);
    lc.H[i] = FieldSum(field, c, WavePart::H, row, w);
    lc.TG[i] = FieldSum(field, c, WavePart::TG, row, w);
    // The total is the sum of the two stored parts, not a third field sum.
    lc.total[i] = lc.H[i] + lc.TG[i];
  }
}

void CalculateAlongZ(const char* line, Field field) {
  Log(line);
  const EngineParams& p = engine.p;
  AllocateLine(field, p.nz + 1);
  AxialWeights w;
  // The bound is inclusive: nz = 4 gives the five points i = 0..4, matching the nz + 1 allocated.
  for (int i = 0; i <= p.nz; ++i) {
    // The weights depend only on z, so the one buffer is refilled at every point instead of being
    // rebuilt.
    FillWeightsAt(w, results.z_v[i]);
    FillPoint(field, i, p.rpRow, w);
  }
  // The floating-point flags are tested once for the whole line, not per point.
  TestFpFlagsAtStageEnd();
}

void CalculateAlongR(const char* line, Field field) {
  Log(line);
  const EngineParams& p = engine.p;
  AllocateLine(field, static_cast<int>(p.N) + 1);
  // On the r line z stays at zp, so the weights are computed once and only the row changes, with
  // row equal to the point index.
  const AxialWeights w = WeightsAt(p.zp);
  for (int i = 0; i <= p.N; ++i) {
    // Only the r line tests the cancel flag between points; the z line always runs to nz.
    if (CancelRequested()) break;
    FillPoint(field, i, i, w);
  }
  TestFpFlagsAtStageEnd();
}

void FreeLine(const char* line, Field field) {
  Log(line);
  // Assigning an empty LineField releases all nine arrays of the field at once.
  LineOf(field) = LineField{};
}

}  // namespace

void FillAxialGrid() {
  const EngineParams& p = engine.p;
  results.z_v.Allocate(p.nz + 1);
  // The product i dz is formed before z0 is added; with dz = 0.01 and z0 = -0.1, point 3 is -0.07.
  for (int i = 0; i <= p.nz; ++i) results.z_v[i] = static_cast<long double>(i) * p.dz + p.z0;
}

void SetUpBEJrpzLine() {
  Log(".seting up BErpz file computation");
  EngineParams& p = engine.p;
  // nz must be set before FillAxialGrid, which sizes z_v from it.
  p.nz = run::AxialStepCount(p.z0, p.zx);
  p.rpRow = run::RadialRowOf(p.rp, p.a, p.N);
  FillAxialGrid();
  TestFpFlagsAtStageEnd();
}

void CalculateSBnvRpz() { CalculateAlongZ(".calculating SB_nv_rpz", Field::B); }
void CalculateSEnvRpz() { CalculateAlongZ(".calculating SE_nv_rpz", Field::E); }
void CalculateSJnvRpz() { CalculateAlongZ(".calculating SJ_nv_rpz", Field::J); }
void CalculateSBnvRzp() { CalculateAlongR(".calculating SB_nv_rzp", Field::B); }
void CalculateSEnvRzp() { CalculateAlongR(".calculating SE_nv_rzp", Field::E); }
void CalculateSJnvRzp() { CalculateAlongR(".calculating SJ_nv_rzp", Field::J); }
void FreeSBnv() { FreeLine(". finishing SB", Field::B); }
void FreeSEnv() { FreeLine(".finishing SE", Field::E); }
void FreeSJnv() { FreeLine(".finishing SJ", Field::J); }

void FinishBEJrpzLine() {
  Log(".finishing BErpz file computation");
  // z_v is freed only here, after the three fields of the z line are done.
  results.z_v.Free();
}

}  // namespace orbek::calc
