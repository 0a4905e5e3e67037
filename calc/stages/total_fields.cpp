#include "calc/stages/total_fields.h"

#include <array>

#include "calc/stages/antenna.h"
#include "calc/stages/dielectric.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"
#include "core/threads/stage_threads.h"

namespace orbek::calc {

using threads::ParallelFor;

namespace {

int LastRow() { return static_cast<int>(engine.p.N); }

// Runs row(i) for every radial row, the rows spread over the stage threads.
template <typename RowFn>
void OverRows(RowFn&& row) {
  ParallelFor(static_cast<std::size_t>(LastRow()) + 1, [&](std::size_t i) { row(static_cast<int>(i)); });
}

// Helicon and Trivelpiece-Gould parts of one component and their total. The TG amplitude enters
// negated: the boundary fit gives the two amplitudes as AR1 and -AR2.
void CombineWaveParts(const StageArray& profile1, const StageArray& profile2, StageArray& H,
                      StageArray& TG, StageArray& total) {
  const StageArray& AR1 = engine.geometric.AR1;
  const StageArray& AR2 = engine.geometric.AR2;
  const int nk = engine.p.nk;
  OverRows([&](int i) {
    for (int j = 0; j <= nk; ++j) {
      H[i][j] = profile1[i][j] * AR1[i][j];
      TG[i][j] = profile2[i][j] * (-AR2[i][j]);
      total[i][j] = H[i][j] + TG[i][j];
    }
  });
}

// Plasma current of one wave part from its electric field. With DEr = i E_r, DEphi = E_phi and
// DEz = E_z, J = -i omega eps0 (epsilon - 1) E becomes DJr = -w((S-1) DEr + D DEphi),
// DJphi = i J_phi = w((S-1) DEphi + D DEr) and DJz = i J_z = w(P-1) DEz, all without i.
void PlasmaCurrent(const StageArray& Er, const StageArray& Ephi, const StageArray& Ez, StageArray& Jr,
                   StageArray& Jphi, StageArray& Jz, int i, int j, const Complex& Sm1, const Complex& D,
                   long double w, const Complex& wPm1) {
  Jr[i][j] = (-w) * (Sm1 * Er[i][j] + D * Ephi[i][j]);
  Jphi[i][j] = w * (Sm1 * Ephi[i][j] + D * Er[i][j]);
  Jz[i][j] = wPm1 * Ez[i][j];
}

// The arrays of each part, in allocation order.
std::array<StageArray*, 9> PartDB(TotalFieldsState& f) {
  return {&f.DBrH, &f.DBrTG, &f.DBr, &f.DBphiH, &f.DBphiTG, &f.DBphi, &f.DBzH, &f.DBzTG, &f.DBz};
}
std::array<StageArray*, 9> PartDE(TotalFieldsState& f) {
  return {&f.DErH, &f.DErTG, &f.DEr, &f.DEphiH, &f.DEphiTG, &f.DEphi, &f.DEzH, &f.DEzTG, &f.DEz};
}
std::array<StageArray*, 9> PartDJ(TotalFieldsState& f) {
  return {&f.DJrH, &f.DJrTG, &f.DJr, &f.DJphiH, &f.DJphiTG, &f.DJphi, &f.DJzH, &f.DJzTG, &f.DJz};
}
std::array<StageArray*, 2> PartDB3(TotalFieldsState& f) { return {&f.DB3z, &f.DE3z}; }

template <std::size_t n>
void AllocatePart(const char* line, const std::array<StageArray*, n>& arrays) {
  Log(line);
  const std::size_t rows = LastRow() + 1, columns = engine.p.nk + 1;
  for (StageArray* a : arrays) a->Allocate(rows, columns);
}

template <std::size_t n>
void FreePart(const char* line, const std::array<StageArray*, n>& arrays) {
  Log(line);
  for (StageArray* a : arrays) a->Free();
}

}  // namespace

void ComputeTotalFieldsStage() {
  Log(".total fields");
  TotalFieldsPart1();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  TotalFieldsPart2();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  TotalFieldsPart3();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  TotalFieldsPart4();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  TotalFieldsPart9();
}

void TotalFieldsPart1() {
  Log("..part 1( DB )");
  const BasisState& b = engine.basis;
  TotalFieldsState& f = engine.fields;
  CombineWaveParts(b.b1r, b.b2r, f.DBrH, f.DBrTG, f.DBr);
  CombineWaveParts(b.b1phi, b.b2phi, f.DBphiH, f.DBphiTG, f.DBphi);
  CombineWaveParts(b.b1, b.b2, f.DBzH, f.DBzTG, f.DBz);
}

void TotalFieldsPart2() {
  Log("..part 2( DE )");
  const BasisState& b = engine.basis;
  TotalFieldsState& f = engine.fields;
  CombineWaveParts(b.e1r, b.e2r, f.DErH, f.DErTG, f.DEr);
  CombineWaveParts(b.e1phi, b.e2phi, f.DEphiH, f.DEphiTG, f.DEphi);
  CombineWaveParts(b.e1z, b.e2z, f.DEzH, f.DEzTG, f.DEz);
}

void TotalFieldsPart3() {
  Log("..part 3( DJ )");
  const EngineParams& p = engine.p;
  TotalFieldsState& f = engine.fields;
  const long double w = p.omega * p.eps0;
  // The tensor of the whole column is the one at the first grid radius.
  const Complex Sm1 = DielectricS(p.dr) - 1;
  const Complex D = DielectricD(p.dr);
  const Complex wPm1 = w * (DielectricP(p.dr) - 1);
  OverRows([&](int i) {
    for (int j = 0; j <= p.nk; ++j) {
      PlasmaCurrent(f.DErH, f.DEphiH, f.DEzH, f.DJrH, f.DJphiH, f.DJzH, i, j, Sm1, D, w, wPm1);
      PlasmaCurrent(f.DErTG, f.DEphiTG, f.DEzTG, f.DJrTG, f.DJphiTG, f.DJzTG, i, j, Sm1, D, w, wPm1);
      f.DJr[i][j] = f.DJrH[i][j] + f.DJrTG[i][j];
      f.DJphi[i][j] = f.DJphiH[i][j] + f.DJphiTG[i][j];
      f.DJz[i][j] = f.DJzH[i][j] + f.DJzTG[i][j];
    }
  });
}

void TotalFieldsPart9() {
  Log("..part 9( DB3, DE3, DJ3 )");
  const BasisState& b = engine.basis;
  const KArray& A3 = engine.geometric.A3;
  TotalFieldsState& f = engine.fields;
  OverRows([&](int i) {
    for (int j = 0; j <= engine.p.nk; ++j) {
      f.DB3z[i][j] = A3[j] * b.b3[i][j];
      f.DE3z[i][j] = A3[j] * b.e3z[i][j];
    }
  });
}

void AllocateTotalFields() {
  Log(".for total fields");
  AllocateTotalFieldsPart1();
  AllocateTotalFieldsPart2();
  AllocateTotalFieldsPart3();
  AllocateTotalFieldsPart4();
  AllocateTotalFieldsPart9();
}

void FreeTotalFields() {
  Log(".for total fields");
  FreeTotalFieldsPart1();
  FreeTotalFieldsPart2();
  FreeTotalFieldsPart3();
  FreeTotalFieldsPart4();
  FreeTotalFieldsPart9();
}

void AllocateTotalFieldsPart1() { AllocatePart("..part 1", PartDB(engine.fields)); }
void AllocateTotalFieldsPart2() { AllocatePart("..part 2", PartDE(engine.fields)); }
void AllocateTotalFieldsPart3() { AllocatePart("..part 3", PartDJ(engine.fields)); }
void AllocateTotalFieldsPart9() { AllocatePart("..part 9", PartDB3(engine.fields)); }
void FreeTotalFieldsPart1() { FreePart("..part 1", PartDB(engine.fields)); }
void FreeTotalFieldsPart2() { FreePart("..part 2", PartDE(engine.fields)); }
void FreeTotalFieldsPart3() { FreePart("..part 3", PartDJ(engine.fields)); }
void FreeTotalFieldsPart9() { FreePart("..part 9", PartDB3(engine.fields)); }

}  // namespace orbek::calc
