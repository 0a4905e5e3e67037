#include "library/stages/total_fields.h"

#include "library/stages/dielectric.h"
#include "library/stages/grid_rounds.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

// Runs point(i, j) over the rows i = 0..N and the k points from..to, the rows on the stage
// threads, testing the cancel flag at every point. False when the flag was seen.
template <typename PointFn>
bool OverGrid(int from, int to, PointFn&& point) {
  return OverPointsInRounds(RadialPoints(), from, to, [&](std::size_t i) {
    return [&point, i](std::size_t j) { point(i, j); };
  });
}

// One field from two solutions: total[i][j] = c(j) first[i][j] + w(i, j) second[i][j], for the
// three components.
template <typename FirstFn, typename SecondFn>
bool Combine(int from, int to, FirstFn&& c, SecondFn&& w, const Table<Complex>* const* first,
             const Table<Complex>* const* second, Table<Complex>* const* total) {
  return OverGrid(from, to, [&](std::size_t i, std::size_t j) {
    const Complex cj = c(j), wij = w(i, j);
    for (int x = 0; x < 3; ++x) (*total[x])[i][j] = cj * (*first[x])[i][j] + wij * (*second[x])[i][j];
  });
}

// J = sigma E of the cold plasma: (Jr, Jphi, Jz) = w(-((S - 1) Er + D Ephi), D Er + (S - 1) Ephi,
// (P - 1) Ez) with w = eps0 omega and the elements at r_v[i].
bool CurrentFromField(int from, int to) {
  const LibraryParams& p = lib.p;
  TotalFieldsState& t = lib.fields;
  const double w = p.eps0 * p.omega;
  return OverPointsInRounds(RadialPoints(), from, to, [&t, w](std::size_t i) {
    return [&t, w, i, e = Dielectric(lib.grids.r_v[i])](std::size_t j) {
      const Complex Er = t.DEr[i][j], Ephi = t.DEphi[i][j], Ez = t.DEz[i][j];
      t.DJr[i][j] = -(w * ((e.S - 1) * Er + e.D * Ephi));
      t.DJphi[i][j] = w * (e.D * Er + (e.S - 1) * Ephi);
      t.DJz[i][j] = w * ((e.P - 1) * Ez);
    };
  });
}

// The coefficients of the two solution sets.
Complex ExactC1(std::size_t j) { return lib.geometric.A1[j] / lib.geometric.G1[j]; }
Complex ExactC2(std::size_t j) { return (-lib.geometric.A2[j]) / lib.geometric.G2[j]; }
Complex AsymptoticC3(std::size_t j) { return lib.geometric.A3[j] / lib.geometric.G3[j]; }
Complex AsymptoticW(std::size_t i, std::size_t j) {
  return ((-lib.geometric.A4[j]) / lib.geometric.G4[j]) * lib.solutions.PSI[i][j];
}

// The r, phi and z tables of one field of one solution, and the totals the parts fill.
struct Components {
  const Table<Complex>* x[3];
};
Components Of(const Table<Complex>& r, const Table<Complex>& phi, const Table<Complex>& z) { return {{&r, &phi, &z}}; }

Table<Complex>* const* TotalB() {
  static Table<Complex>* const totals[3] = {&lib.fields.DBr, &lib.fields.DBphi, &lib.fields.DBz};
  return totals;
}
Table<Complex>* const* TotalE() {
  static Table<Complex>* const totals[3] = {&lib.fields.DEr, &lib.fields.DEphi, &lib.fields.DEz};
  return totals;
}

Complex ExactC2At(std::size_t, std::size_t j) { return ExactC2(j); }

bool ExactB() {
  const SolutionsState& s = lib.solutions;
  return Combine(0, lib.grids.split, ExactC1, ExactC2At, Of(s.b1r, s.b1phi, s.b1z).x, Of(s.b2r, s.b2phi, s.b2z).x,
                 TotalB());
}
bool ExactE() {
  const SolutionsState& s = lib.solutions;
  return Combine(0, lib.grids.split, ExactC1, ExactC2At, Of(s.e1r, s.e1phi, s.e1z).x, Of(s.e2r, s.e2phi, s.e2z).x,
                 TotalE());
}
bool ExactJ() { return CurrentFromField(0, lib.grids.split); }
bool AsymptoticB() {
  const SolutionsState& s = lib.solutions;
  return Combine(lib.grids.split + 1, lib.p.nk, AsymptoticC3, AsymptoticW, Of(s.b3r, s.b3phi, s.b3z).x,
                 Of(s.b4r, s.b4phi, s.b4z).x, TotalB());
}
bool AsymptoticE() {
  const SolutionsState& s = lib.solutions;
  return Combine(lib.grids.split + 1, lib.p.nk, AsymptoticC3, AsymptoticW, Of(s.e3r, s.e3phi, s.e3z).x,
                 Of(s.e4r, s.e4phi, s.e4z).x, TotalE());
}
bool AsymptoticJ() { return CurrentFromField(lib.grids.split + 1, lib.p.nk); }
// Parts 7 to 9 pick each point's exact or asymptotic value: parts 1 to 6 wrote it into the totals.
bool Pick() { return true; }

}  // namespace

void AllocateTotalFields() {
  Log(".for total fields");
  const LibraryParams& p = lib.p;
  const std::size_t rows = static_cast<std::size_t>(p.N + 1), columns = static_cast<std::size_t>(p.nk) + 1;
  TotalFieldsState& t = lib.fields;
  for (Table<Complex>* x : {&t.DBr, &t.DBphi, &t.DBz, &t.DEr, &t.DEphi, &t.DEz, &t.DJr, &t.DJphi, &t.DJz})
    x->Allocate(rows, columns);
}

void FreeTotalFields() {
  Log(".for total fields");
  TotalFieldsState& t = lib.fields;
  for (Table<Complex>* x : {&t.DBr, &t.DBphi, &t.DBz, &t.DEr, &t.DEphi, &t.DEz, &t.DJr, &t.DJphi, &t.DJz}) x->Free();
}

void ComputeTotalFieldsStage() {
  Log("total fields");
  const struct {
    const char* line;
    bool (*run)();
  } parts[] = {{".part 1/9( DEB )", ExactB},      {".part 2/9( DEE )", ExactE},      {".part 3/9( DEJ )", ExactJ},
               {".part 4/9( DAB )", AsymptoticB}, {".part 5/9( DAE )", AsymptoticE}, {".part 6/9( DAJ )", AsymptoticJ},
               {".part 7/9( DB )", Pick},         {".part 8/9( DE )", Pick},         {".part 9/9( DJ )", Pick}};
  for (std::size_t n = 0; n < std::size(parts); ++n) {
    Log(parts[n].line);
    if (!parts[n].run()) return;
    if (n + 1 < std::size(parts) && CancelRequested()) return;
  }
}

}  // namespace orbek::library
