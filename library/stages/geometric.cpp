/*
 * Computes, for each k point, the vacuum radial wave number, the Bessel-function coefficients of
 * the vacuum between the radii a, b and c, and their matching with the plasma field components at
 * the grid index N, ending in the amplitudes of the solutions. GeometricStage runs eight parts in
 * order, each reading rows that earlier parts wrote: T0, then pk, pK, q and rho, then F and G,
 * then GAMMA with HE or HA, then DENE or DENA and the amplitudes. Exact solutions use k points
 * 0..split and asymptotic ones split + 1..nk. Every part loops through EveryK and returns false on
 * a cancel.
 */
#include "library/stages/geometric.h"

#include <cmath>
#include <cstdlib>

#include "core/numerics/modified_bessel.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

// The modified Bessel functions at one argument, n = |trunc(m)|.
struct Vacuum {
  double I, K, IP, KP;
};

Vacuum At(int n, double x) { return {BesselI(n, x), BesselK(n, x), BesselIPrime(n, x), BesselKPrime(n, x)}; }

// Truncates m toward zero before taking the modulus: m = -2.7 gives n = 2.
int Order() { return std::abs(static_cast<int>(lib.p.m)); }

// Runs point(j) for j = from..to, testing the cancel flag before every k point; a part whose point
// function tests it again between its tables returns false there. False when the flag was seen.
template <typename PointFn>
bool EveryK(int from, int to, PointFn&& point) {
  for (int j = from; j <= to; ++j) {
    // The flag is tested before each k point, so a cancel leaves the rows of that k point and all
    // later ones unwritten.
    if (CancelRequested()) return false;
    if (!point(static_cast<std::size_t>(j))) return false;
  }
  return true;
}

// The k-dependent factors of the boundary combinations.
struct KFactors {
  double k, T0, v, w;
};

KFactors FactorsAt(std::size_t j) {
  const LibraryParams& p = lib.p;
  const double k = lib.grids.k_v[j], T0 = lib.geometric.T0[j];
  // With k = 5 and k0 = 3: T0 = 4, v = 1.25 and w = (9/16 + 1) m/a = 1.5625 m/a.
  return {k, T0, k / T0, (p.k0 * p.k0 / (T0 * T0) + 1) * p.m / p.a};
}

// HE#, HA#: the antenna-side combination v pK - (k0^2 m/(a T0^2)) rho GAMMA.
Complex AntennaSide(std::size_t j, const KFactors& f, const Complex& GAMMA) {
  const LibraryParams& p = lib.p;
  const GeometricState& g = lib.geometric;
  return f.v * g.pK[j] - ((p.k0 * p.k0 * p.m / (p.a * (f.T0 * f.T0))) * g.rho[j]) * GAMMA;
}

bool VacuumWaveNumbers() {
  Log(".part 1/8( T0 )");
  const LibraryParams& p = lib.p;
  return EveryK(0, p.nk, [&](std::size_t j) {
    const double k = lib.grids.k_v[j];
    // T0 is real only where |k| >= k0. Later parts divide by T0 and evaluate the Bessel functions
    // at T0 times a, b and c.
    lib.geometric.T0[j] = std::sqrt(k * k - p.k0 * p.k0);
    return true;
  });
}

bool VacuumCoefficients() {
  Log(".part 2/8( pk, pK, q, rho )");
  const LibraryParams& p = lib.p;
  GeometricState& g = lib.geometric;
  const int n = Order();
  return EveryK(0, p.nk, [&](std::size_t j) {
    const double T0 = g.T0[j];
    // A, B and C hold the Bessel values at x = T0 a, T0 b and T0 c; the derivatives are taken with
    // respect to x.
    const Vacuum A = At(n, p.a * T0), B = At(n, p.b * T0), C = At(n, p.c * T0);
    // D1 is psi(xa) and D0 is chi(xa): the denominators of pk and pK, and of q and rho.
    const double D1 = A.K * C.IP - A.I * C.KP;
    const double D0 = A.K * C.I - A.I * C.K;
    g.pk[j] = (A.KP * C.IP - A.IP * C.KP) / D1;
    // Further tests sit between the four rows; a cancel here leaves the remaining rows of this k
    // point unwritten and ends the part.
    if (CancelRequested()) return false;
    // The numerator is psi'(xb), built from the derivatives at b.
    g.pK[j] = (p.b / p.a) * (C.IP * B.KP - C.KP * B.IP) / D1;
    if (CancelRequested()) return false;
    g.q[j] = (A.KP * C.I - A.IP * C.K) / D0;
    if (CancelRequested()) return false;
    g.rho[j] = (C.I * B.K - C.K * B.I) / D0;
    return true;
  });
}

// Parts 3 and 6: F = br + v pk bz + u m/(T0^2 a) ez and G = u v q ez + w bz - k bphi (exact), or
// with the factors of the asymptotic solutions as they are written: u m/(a T0^2), w bz - k bphi + u v q ez.
bool BoundaryCombinations(bool exact) {
  const LibraryParams& p = lib.p;
  GeometricState& g = lib.geometric;
  const SolutionsState& s = lib.solutions;
  // All combinations read the fields at the single radial index N.
  const std::size_t iN = static_cast<std::size_t>(p.N);
  const double u = p.k0 / p.c_light;
  const int split = lib.grids.split;
  const auto point = [&](std::size_t j, const Table<Complex>& br, const Table<Complex>& bphi,
                         const Table<Complex>& bz, const Table<Complex>& ez, Row<Complex>& F, Row<Complex>& G) {
    const KFactors f = FactorsAt(j);
    const double pk = g.pk[j], q = g.q[j];
    // exact chooses only the order of terms and the grouping of the factor; the tables passed in
    // decide which solution is combined.
    if (exact) {
      F[j] = br[iN][j] + (f.v * pk) * bz[iN][j] + (u * p.m / (f.T0 * f.T0 * p.a)) * ez[iN][j];
      G[j] = (u * f.v * q) * ez[iN][j] + f.w * bz[iN][j] - f.k * bphi[iN][j];
    } else {
      F[j] = br[iN][j] + (f.v * pk) * bz[iN][j] + (u * p.m / (p.a * (f.T0 * f.T0))) * ez[iN][j];
      G[j] = f.w * bz[iN][j] - f.k * bphi[iN][j] + (u * f.v * q) * ez[iN][j];
    }
  };
  if (exact) {
    Log(".part 3/8( F1, F2, G1, G2 )");
    return EveryK(0, split, [&](std::size_t j) {
      point(j, s.b1r, s.b1phi, s.b1z, s.e1z, g.F1, g.G1);
      // A cancel between the two solutions leaves F2 and G2 of this k point unwritten.
      if (CancelRequested()) return false;
      point(j, s.b2r, s.b2phi, s.b2z, s.e2z, g.F2, g.G2);
      return true;
    });
  }
  Log(".part 6/8( F34, G34 )");
  return EveryK(split + 1, p.nk, [&](std::size_t j) {
    point(j, s.b3r, s.b3phi, s.b3z, s.e3z, g.F3, g.G3);
    if (CancelRequested()) return false;
    point(j, s.b4r, s.b4phi, s.b4z, s.e4z, g.F4, g.G4);
    return true;
  });
}

// Parameterless wrappers, so that both calls fit the part table of GeometricStage.
bool ExactBoundaryCombinations() { return BoundaryCombinations(true); }
bool AsymptoticBoundaryCombinations() { return BoundaryCombinations(false); }

bool ExactAntennaSides() {
  Log(".part 4/8( GAMMA12, HE12 )");
  GeometricState& g = lib.geometric;
  return EveryK(0, lib.grids.split, [&](std::size_t j) {
    const KFactors f = FactorsAt(j);
    // GAMMA is F/G of the same solution, taken from the rows part 3 wrote.
    g.GAMMA1[j] = g.F1[j] / g.G1[j];
    g.GAMMA2[j] = g.F2[j] / g.G2[j];
    if (CancelRequested()) return false;
    // HE comes from pK, rho and GAMMA through AntennaSide, using T0 and the factor v of this k
    // point.
    g.HE1[j] = AntennaSide(j, f, g.GAMMA1[j]);
    g.HE2[j] = AntennaSide(j, f, g.GAMMA2[j]);
    return true;
  });
}

bool ExactAmplitudes() {
  Log(".part 5/8( DENE, A1, A2 )");
  GeometricState& g = lib.geometric;
  // The exact pair is floored: two solutions that meet the boundary alike would otherwise divide by 0.
  constexpr double kDeneFloor = 1e-18;
  return EveryK(0, lib.grids.split, [&](std::size_t j) {
    g.DENE[j] = g.GAMMA1[j] - g.GAMMA2[j];
    // The floor replaces a small difference by the real value 1e-18 and drops its phase: DENE =
    // 1e-20 i becomes 1e-18, so A1 = HE2 · 1e18.
    if (numerics::Modulus(g.DENE[j]) < kDeneFloor) g.DENE[j] = Complex(kDeneFloor);
    if (CancelRequested()) return false;
    // The pairing is crossed: A1 takes HE2 and A2 takes HE1, both over the same DENE.
    g.A1[j] = g.HE2[j] / g.DENE[j];
    g.A2[j] = g.HE1[j] / g.DENE[j];
    return true;
  });
}

bool AsymptoticAntennaSides() {
  Log(".part 7/8( GAMMA34, HA34 )");
  GeometricState& g = lib.geometric;
  return EveryK(lib.grids.split + 1, lib.p.nk, [&](std::size_t j) {
    const KFactors f = FactorsAt(j);
    g.GAMMA3[j] = g.F3[j] / g.G3[j];
    g.GAMMA4[j] = g.F4[j] / g.G4[j];
    if (CancelRequested()) return false;
    g.HA3[j] = AntennaSide(j, f, g.GAMMA3[j]);
    g.HA4[j] = AntennaSide(j, f, g.GAMMA4[j]);
    return true;
  });
}

bool AsymptoticAmplitudes() {
  Log(".part 8/8( DENA, A34 )");
  GeometricState& g = lib.geometric;
  return EveryK(lib.grids.split + 1, lib.p.nk, [&](std::size_t j) {
    g.DENA[j] = g.GAMMA3[j] - g.GAMMA4[j];
    if (CancelRequested()) return false;
    // Same crossed pairing as the exact amplitudes: A3 takes HA4 and A4 takes HA3.
    g.A3[j] = g.HA4[j] / g.DENA[j];
    g.A4[j] = g.HA3[j] / g.DENA[j];
    return true;
  });
}

// The tables of the stage, once for the allocation and once for the release.
template <typename Fn>
void ForEachTable(Fn&& fn) {
  GeometricState& g = lib.geometric;
  // One list serves both allocation and release, so the two cover the same 27 rows: 5 real and 22
  // complex.
  for (Row<double>* r : {&g.T0, &g.pk, &g.pK, &g.q, &g.rho}) fn(*r);
  for (Row<Complex>* r : {&g.F1, &g.F2, &g.G1, &g.G2, &g.GAMMA1, &g.GAMMA2, &g.HE1, &g.HE2, &g.DENE, &g.A1, &g.A2,
                          &g.F3, &g.F4, &g.G3, &g.G4, &g.GAMMA3, &g.GAMMA4, &g.HA3, &g.HA4, &g.DENA, &g.A3, &g.A4})
    fn(*r);
}

}  // namespace

double BesselI(int n, double x) { return numerics::ModBesselI<double>(n, x); }

double BesselK(int n, double x) { return numerics::ModBesselK<double>(n, x); }

double BesselIPrime(int n, double x) { return BesselI(n + 1, x) + (n / x) * BesselI(n, x); }

// Within this file n comes from Order() and is never negative.
double BesselKPrime(int n, double x) { return (n / x) * BesselK(std::abs(n), x) - BesselK(std::abs(n + 1), x); }

void AllocateGeometric() {
  Log(".for geometric functions");
  // nk + 1 entries, so that each row is indexed by j = 0..nk.
  const std::size_t size = static_cast<std::size_t>(lib.p.nk) + 1;
  ForEachTable([size](auto& row) { row.Allocate(size); });
}

void FreeGeometric() {
  Log(".for geometric functions");
  ForEachTable([](auto& row) { row.Free(); });
}

void GeometricStage() {
  Log("geometric functions");
  bool (*const parts[])() = {VacuumWaveNumbers,         VacuumCoefficients,
                             ExactBoundaryCombinations, ExactAntennaSides,
                             ExactAmplitudes,           AsymptoticBoundaryCombinations,
                             AsymptoticAntennaSides,    AsymptoticAmplitudes};
  // The flag is tested before the first part and between parts, but not after the last; each part
  // also tests it itself.
  if (CancelRequested()) return;
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    if (!parts[i]()) return;
    if (i + 1 < std::size(parts) && CancelRequested()) return;
  }
}

}  // namespace orbek::library
