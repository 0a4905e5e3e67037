/*
 * Fills the field-component tables of the four wave solutions on the grid of radii and k points,
 * in eleven parts that ComputeFieldComponents runs in order. Each part loops over the radii
 * through InRounds, so radii may run on the stage threads. It evaluates the dielectric elements
 * and the asymptotic index once per radius, then covers either the exact k points 0..split or the
 * asymptotic ones split + 1..nk. Parts read tables that earlier parts wrote, so their order is
 * fixed.
 */
#include "library/stages/field_components.h"

#include "library/stages/complex_functions.h"
#include "library/stages/dielectric.h"
#include "library/stages/grid_rounds.h"
#include "library/stages/library_state.h"
#include "library/stages/preparation.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

constexpr Complex I{0, 1};

// The complex component l of an n-component vector stored as its real parts, then its imaginary parts.
template <int n>
Complex Component(const double* v, int l) {
  // Reals come first, then imaginaries: for n = 4 and l = 2 the component is (v[2], v[6]).
  return {v[l], v[n + l]};
}

// Runs each(i, r) over the radii i = 0..N, the radii on the stage threads, testing the cancel flag
// before each radius; after(i) follows each on the calling thread.
template <typename Each, typename After>
void OverRadii(Each&& each, After&& after) {
  // Each cell ignores its CellTest because it has no test point inside, so a cancel stops the loop
  // only before a radius or a round. The false that InRounds then returns is dropped, which leaves
  // the later radii of this part unwritten; ComputeFieldComponents sees the flag before the next
  // part.
  InRounds(
      RadialPoints(),
      [&](std::size_t i, CellTest) {
        each(i, lib.grids.r_v[i]);
        return true;
      },
      after);
}
template <typename Each>
void OverRadii(Each&& each) {
  // With no report per radius, a part that uses this overload makes no progress step of its own.
  OverRadii(each, [](std::size_t) {});
}

// One radius with what the parts take from it: the elements and the asymptotic index there.
struct Radius {
  std::size_t i;
  double r;
  DielectricElements e;
  // g is shared by every k point of this radius and is computed once from e.
  Complex g;
};

// Runs point(radius, j) over the radii and the k points j = first..last.
template <typename Point>
void OverGrid(int first, int last, Point&& point) {
  OverRadii([&](std::size_t i, double r) {
    // Evaluated once per radius, outside the k loop, so all k points of radius i read the same
    // elements.
    const DielectricElements e = Dielectric(r);
    const Radius radius{i, r, e, AsymptoticIndex(e)};
    // The range is inclusive. When first > last, as with split = nk for the asymptotic points, no
    // k point runs and the part writes nothing.
    for (int j = first; j <= last; ++j) point(radius, static_cast<std::size_t>(j));
  });
}

// The k points of the exact solutions and of the asymptotic ones.
template <typename Point>
void OverExact(Point&& point) {
  OverGrid(0, lib.grids.split, point);
}
template <typename Point>
void OverAsymptotic(Point&& point) {
  OverGrid(lib.grids.split + 1, lib.p.nk, point);
}

// The solution row of radius i and k point j.
const double* SolutionRow(const Table<double>& table, std::size_t i, std::size_t j) {
  // Rows are grouped by k point, with all radii of k point j consecutive: with 101 radii, j = 2
  // and i = 5 select row 207.
  return table[j * RadialPoints() + i];
}

// e#phi, e#z, b#phi, b#z of one exact solution from its vector Y.
void AxialAndAzimuthal(const double* Y, std::size_t i, std::size_t j, Table<Complex>& ephi, Table<Complex>& ez,
                       Table<Complex>& bphi, Table<Complex>& bz) {
  const double c = lib.p.c_light;
  // The exact vector holds four complex components whose E parts are scaled by 1/c, which the
  // factor c undoes here.
  ephi[i][j] = c * Component<4>(Y, 0);
  ez[i][j] = c * Component<4>(Y, 1);
  bphi[i][j] = Component<4>(Y, 2);
  bz[i][j] = Component<4>(Y, 3);
}

Complex RadialE(const Radius& x, double k, const Complex& ephi, const Complex& bphi, const Complex& bz) {
  const LibraryParams& p = lib.p;
  const double c = p.c_light;
  return (-x.e.D * ephi + ((c * k) / p.k0) * bphi - ((p.m * c) / (p.k0 * x.r)) * bz) / x.e.S;
}

Complex RadialB(const Radius& x, double k, const Complex& ez, const Complex& ephi) {
  const LibraryParams& p = lib.p;
  return DivideParts((p.m / x.r) * ez - k * ephi, p.omega);
}

}  // namespace

void ComputeFieldComponents() {
  // Parts 2 and 3 read the tables of part 1, part 5 reads those of part 4, and part 11 reads rho1
  // and kappa1 from parts 7 and 8, so the order of this array must stay.
  constexpr void (*kParts[])() = {ExactAzimuthalAndAxial, ExactRadialE,     ExactRadialB,
                                  AsymptoticFromSolution, AsymptoticAzimuthalBAndRadialE,
                                  AsymptoticAxialE,       IndexIntegrals,   PhaseCorrections,
                                  ShortWavelengthB,       ShortWavelengthE, ShortWavelengthAmplitude};
  for (void (*part)() : kParts) {
    // The flag is tested only between parts; a part that has begun runs until its own loop tests
    // stop it.
    if (CancelRequested()) return;
    part();
  }
}

void ExactAzimuthalAndAxial() {
  Log(".part 1/11( e12phi, e12z, b12phi, b12z )");
  SolutionsState& s = lib.solutions;
  OverExact([&](const Radius& x, std::size_t j) {
    const double* row = SolutionRow(s.V12, x.i, j);
    // Both exact solutions of a k point sit in the same row, at the offsets V12_SOLUTION1 and
    // V12_SOLUTION2.
    AxialAndAzimuthal(row + V12_SOLUTION1, x.i, j, s.e1phi, s.e1z, s.b1phi, s.b1z);
    AxialAndAzimuthal(row + V12_SOLUTION2, x.i, j, s.e2phi, s.e2z, s.b2phi, s.b2z);
  });
}

void ExactRadialE() {
  Log(".part 2/11( e1r, e2r )");
  SolutionsState& s = lib.solutions;
  OverExact([&](const Radius& x, std::size_t j) {
    const std::size_t i = x.i;
    const double k = lib.grids.k_v[j];
    // Reads the azimuthal and axial tables that part 1 wrote at the same cell.
    s.e1r[i][j] = RadialE(x, k, s.e1phi[i][j], s.b1phi[i][j], s.b1z[i][j]);
    s.e2r[i][j] = RadialE(x, k, s.e2phi[i][j], s.b2phi[i][j], s.b2z[i][j]);
  });
}

void ExactRadialB() {
  Log(".part 3/11( b1r, b2r)");
  SolutionsState& s = lib.solutions;
  OverExact([&](const Radius& x, std::size_t j) {
    const std::size_t i = x.i;
    const double k = lib.grids.k_v[j];
    s.b1r[i][j] = RadialB(x, k, s.e1z[i][j], s.e1phi[i][j]);
    s.b2r[i][j] = RadialB(x, k, s.e2z[i][j], s.e2phi[i][j]);
  });
}

void AsymptoticFromSolution() {
  Log(".part 4/11( b3z, e3phi, b3r )");
  SolutionsState& s = lib.solutions;
  const LibraryParams& p = lib.p;
  OverAsymptotic([&](const Radius& x, std::size_t j) {
    // The asymptotic vector has two complex components: V0 is b3z and V1 is e3phi/c.
    const double* V = SolutionRow(s.V3, x.i, j) + V3_SOLUTION3;
    const Complex V1 = Component<2>(V, 1);
    s.b3z[x.i][j] = Component<2>(V, 0);
    s.e3phi[x.i][j] = p.c_light * V1;
    s.b3r[x.i][j] = -(lib.grids.k_v[j] / p.k0) * V1;
  });
}

void AsymptoticAzimuthalBAndRadialE() {
  Log(".part 5/11( b3phi, e3r )");
  SolutionsState& s = lib.solutions;
  const LibraryParams& p = lib.p;
  OverAsymptotic([&](const Radius& x, std::size_t j) {
    const std::size_t i = x.i;
    const double k = lib.grids.k_v[j];
    // Complex(k) keeps the division complex, with e.S entering through the denominator k^2 - k0^2
    // S.
    const Complex factor = Complex(k) / (k * k - (p.k0 * p.k0) * x.e.S);
    s.b3phi[i][j] = factor * ((p.k0 / p.c_light) * x.e.D * s.e3phi[i][j] + (p.m / x.r) * s.b3z[i][j]);
    // Reads the b3phi just written to the same cell, so these two lines must keep their order.
    s.e3r[i][j] = (p.omega / k) * s.b3phi[i][j];
  });
}

void AsymptoticAxialE() {
  Log(".part 6/11( e3z )");
  SolutionsState& s = lib.solutions;
  OverAsymptotic([&](const Radius& x, std::size_t j) { s.e3z[x.i][j] = 0; });
}

void IndexIntegrals() {
  Log(".part 7/11( rho1 )");
  OverRadii([](std::size_t i, double r) {
    // rho1 depends on the radius alone: one value per radius, shared by every k point.
    lib.solutions.rho1[i] = TrapezoidToEdge(r, [](double x) { return AsymptoticIndex(x); });
  }, [](std::size_t) { Step(); });
}

void PhaseCorrections() {
  Log(".part 8/11( kappa1 )");
  OverRadii([](std::size_t i, double r) { lib.solutions.kappa1[i] = PhaseCorrection(r); },
            [](std::size_t) { Step(); });
}

void ShortWavelengthB() {
  Log(".part 9/11( b4r, b4phi, b4z )");
  SolutionsState& s = lib.solutions;
  OverAsymptotic([&](const Radius& x, std::size_t j) {
    s.b4z[x.i][j] = 1;
    s.b4r[x.i][j] = 0;
    s.b4phi[x.i][j] = ((I * x.e.P) / x.g) / x.e.D;
  });
}

void ShortWavelengthE() {
  Log(".part 10/11( e4r, e4phi, e4z )");
  SolutionsState& s = lib.solutions;
  const LibraryParams& p = lib.p;
  const double c = p.c_light;
  OverAsymptotic([&](const Radius& x, std::size_t j) {
    const double ck = (c * lib.grids.k_v[j]) / p.k0;  // c k/k0
    s.e4r[x.i][j] = ((-I * x.g) * ck) / x.e.D;
    s.e4phi[x.i][j] = Complex(-((p.m * c) / (p.k0 * x.r))) / x.e.D;
    s.e4z[x.i][j] = Complex(-ck) / x.e.D;
  });
}

void ShortWavelengthAmplitude() {
  Log(".part 11/11( PSI )");
  SolutionsState& s = lib.solutions;
  OverRadii([&](std::size_t i, double r) {
    // Dividing by the factor at r = a makes the amplitude there 1.
    const Complex amplitude = AmplitudeFactor(r) / AmplitudeFactor(lib.p.a);
    // decay and phase depend only on the radius, so they are formed once before the k loop.
    const Complex decay = PositiveRealPart(I * s.rho1[i]);
    const Complex phase = PositiveRealPart(I * s.kappa1[i]);
    // Only the asymptotic k points get PSI; entries 0..split are not written.
    for (int j = lib.grids.split + 1; j <= lib.p.nk; ++j) {
      const double k = lib.grids.k_v[j];
      // k scales the decay and divides the phase: for k = 2 the exponent is -2 decay + phase/2.
      s.PSI[i][j] = amplitude * Exp(-k * decay + DivideParts(phase, k));
    }
  });
}

Complex AmplitudeFactor(double x) {
  const DielectricElements e = Dielectric(x);
  // The whole product x^2 (-P) S enters a single logarithm, so the fourth root takes the branch of
  // the product's phase.
  return e.D / Exp(DivideParts(Log((x * x) * ((-e.P) * e.S)), 4));
}

}  // namespace orbek::library
