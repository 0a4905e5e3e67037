#include "library/output/field_lines.h"

#include <algorithm>

#include "core/run/run_sizes.h"
#include "library/output/library_outputs.h"
#include "library/stages/constants.h"
#include "library/stages/grid_rounds.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

using writers::Component;
using writers::Field;

constexpr Component kComponents[] = {Component::r, Component::phi, Component::z};

const Table<Complex>& Spectral(Field f, Component c) {
  const TotalFieldsState& t = lib.fields;
  const Table<Complex>* tables[3][3] = {
      {&t.DBr, &t.DBphi, &t.DBz}, {&t.DEr, &t.DEphi, &t.DEz}, {&t.DJr, &t.DJphi, &t.DJz}};
  return *tables[static_cast<int>(f)][static_cast<int>(c)];
}

Row<Complex>& Line(Field f, Component c) {
  OutputState& o = results;
  Row<Complex>* lines[3][3] = {{&o.SBr_nv, &o.SBphi_nv, &o.SBz_nv},
                               {&o.SEr_nv, &o.SEphi_nv, &o.SEz_nv},
                               {&o.SJr_nv, &o.SJphi_nv, &o.SJz_nv}};
  return *lines[static_cast<int>(f)][static_cast<int>(c)];
}

// mu0 dk 0.1591549430918955, formed once per sum.
double LineSumFactor() { return lib.p.mu0 * lib.p.dk * ONE_OVER_TWO_PI; }

void AllocateLine(Field f, std::size_t points) {
  Flow("..memory allocation");
  for (const Component c : kComponents) Line(f, c).Allocate(points);
  Flow("..computation");
}

// The cancel test of a point of the (rp,z) line falls after its first sum: the loop is the r sum of
// point 0, then per point the test, its phi and z sums and the r sum of the next point.
void AlongZ(const char* line, Field f) {
  Log(line);
  const LibraryParams& p = lib.p;
  const OutputState& o = results;
  AllocateLine(f, static_cast<std::size_t>(p.nz) + 1);
  const auto sum = [f, &o](Component c, int i, AxialWeights& w) {
    FillWeightsAt(w, o.z_v[i]);
    Line(f, c)[i] = LineSum(f, c, o.rpRow, w);
  };
  AxialWeights w;
  sum(Component::r, 0, w);
  InRounds(static_cast<std::size_t>(p.nz) + 1, [&](std::size_t point, CellTest) {
    const int i = static_cast<int>(point);
    AxialWeights here;
    sum(Component::phi, i, here);
    Line(f, Component::z)[i] = LineSum(f, Component::z, o.rpRow, here);
    if (i < p.nz) sum(Component::r, i + 1, here);
    return true;
  });
}

// The test of a point of the (r,zp) line falls after its three sums: the loop is point 0, then per
// point the test of the one before and its sums.
void AlongR(const char* line, Field f) {
  Log(line);
  const LibraryParams& p = lib.p;
  const int rows = static_cast<int>(p.N) + 1;
  AllocateLine(f, static_cast<std::size_t>(rows));
  AxialWeights w;
  FillWeightsAt(w, p.zp);
  const auto sums = [f, &w](int i) {
    for (const Component c : kComponents) Line(f, c)[i] = LineSum(f, c, i, w);
  };
  sums(0);
  InRounds(static_cast<std::size_t>(rows) - 1, [&](std::size_t n, CellTest) {
    sums(static_cast<int>(n) + 1);
    return true;
  });
}

void Release(const char* line, Field f) {
  Log(line);
  for (const Component c : kComponents) Line(f, c).Free();
}

}  // namespace

void FillWeightsAt(AxialWeights& w, double z) {
  writers::FillAxialWeights(w, z, lib.p.nk, lib.grids.k_v, lib.couplings.K, lib.couplings.KM);
}

Complex LineSum(Field field, Component component, int row, const AxialWeights& w) {
  return writers::FieldSum(Spectral(field, component), row, w, writers::FieldSign(field, component),
                           LineSumFactor());
}

void SetUpBEJrpzGrid() {
  Log(".setting up BErpz");
  LibraryParams& p = lib.p;
  OutputState& o = results;
  p.nz = run::AxialStepCount<double>(p.z0, p.zx);
  o.rpRow = std::min(run::RadialRowOf<double>(p.rp, p.a, p.N), static_cast<int>(p.N));
  o.z_v.Allocate(static_cast<std::size_t>(p.nz) + 1);
  for (int i = 0; i <= p.nz; ++i) o.z_v[i] = LibraryOutputs::z(i);
}

void FreeBEJrpzGrid() {
  Log(".finishing BErpz");
  results.z_v.Free();
}

void ComputeSBrpz() { AlongZ(".SB rpz", Field::B); }
void ComputeSErpz() { AlongZ(".SE rpz", Field::E); }
void ComputeSJrpz() { AlongZ(".SJ rpz", Field::J); }
void ComputeSBrzp() { AlongR(".SB rzp", Field::B); }
void ComputeSErzp() { AlongR(".SE rzp", Field::E); }
void ComputeSJrzp() { AlongR(".SJ rzp", Field::J); }
void ReleaseSB() { Release(".memory deallocation(SB)", Field::B); }
void ReleaseSE() { Release(".memory deallocation(SE)", Field::E); }
void ReleaseSJ() { Release(".memory deallocation(SJ)", Field::J); }

}  // namespace orbek::library
