/*
 * Runs the antenna-couplings stage as nine parts in a fixed order over the total fields. The parts
 * form the antenna spectrum per k point, then the absorbed power density per radius and k point,
 * and its integrals over r and k. From these come the plasma-side resistance R, then the
 * antenna-side power and resistance Rant, and their relative difference. Each part reads tables an
 * earlier part wrote: SC before SCk and Pr, SCk before Z, Pantk before Rant. The cancel flag is
 * tested between parts.
 */
#include "library/stages/couplings.h"

#include <cmath>

#include "library/stages/antenna.h"
#include "library/stages/dielectric.h"
#include "library/stages/grid_rounds.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

using numerics::Modulus;
using numerics::Norm;

// The k sums give j = 0..nk-1 full weight and the last point half weight.
template <typename T, typename TermFn>
T KSum(int nk, TermFn&& term) {
  // Example with nk = 3: term(0) + term(1) + term(2) + term(3)/2, so term is called nk + 1 times
  // and must accept j = nk.
  T sum{};
  for (int j = 0; j < nk; ++j) sum += term(static_cast<std::size_t>(j));
  return sum + term(static_cast<std::size_t>(nk)) / 2;
}

// nk + 1 points, j = 0..nk, the length AllocateCoupling gives the k tables.
std::size_t KPoints() { return static_cast<std::size_t>(lib.p.nk) + 1; }

bool AbsorbedPowerDensity() {
  Log(".part 2/9( SC, S )");
  const LibraryParams& p = lib.p;
  const TotalFieldsState& t = lib.fields;
  CouplingsState& c = lib.couplings;
  // SC = i (-mu0^2 eps0 omega/2) X, so that S = Re SC = (mu0^2 eps0 omega/2) Im X.
  const Complex factor(0, -0.5 * p.mu0 * p.mu0 * p.eps0 * p.omega);
  // The outer lambda forms the dielectric elements once per radius; the inner one, called per k
  // point j, reuses them for the whole row.
  return OverPointsInRounds(RadialPoints(), 0, p.nk, [&](std::size_t i) {
    return [&, i, e = Dielectric(lib.grids.r_v[i])](std::size_t j) {
      const Complex Er = t.DEr[i][j], Ep = t.DEphi[i][j], Ez = t.DEz[i][j];
      // The quadratic form of the field with the susceptibility: S - 1 on Er and Ephi, P - 1 on
      // Ez, and D through 2 Re(Er conj Ephi).
      const Complex X = (e.S - 1) * Norm(Er) + (e.S - 1) * Norm(Ep) + (e.P - 1) * Norm(Ez) +
                        2 * e.D * (Er.re * Ep.re + Er.im * Ep.im);
      c.SC[i][j] = factor * X;
      c.S[i][j] = c.SC[i][j].re;
    };
  });
}

bool PowerSpectrum() {
  Log(".part 3/9( SCk, Sk, Pk )");
  const LibraryParams& p = lib.p;
  const Row<double>& r_v = lib.grids.r_v;
  CouplingsState& c = lib.couplings;
  const int n = static_cast<int>(p.N);
  // Each k point's radial sum runs in row order.
  return InRounds(KPoints(), [&](std::size_t j, CellTest) {
    Complex inner;
    for (int i = 1; i <= n - 1; ++i) inner += r_v[i] * c.SC[i][j];
    // Trapezoid in r with weight r: rows 1..N-1 with r_v[i], half weight at the ends with radius
    // dr taken at row 0 and a at row N.
    c.SCk[j] = p.dr * inner + (p.dr / 2) * (p.dr * c.SC[0][j] + p.a * c.SC[n][j]);
    c.Sk[j] = c.SCk[j].re;
    c.Pk[j] = c.AI[j] * c.Sk[j];
    return true;
  });
}

bool RadialPower() {
  Log(".part 4/9( Pr )");
  const LibraryParams& p = lib.p;
  CouplingsState& c = lib.couplings;
  // Each row's k sum runs in k order.
  return InRounds(RadialPoints(), [&](std::size_t i, CellTest) {
    // Pr at radius i is dk times the k sum of AI times Re SC, with the last k point at half
    // weight.
    c.Pr[i] = p.dk * KSum<double>(p.nk, [&](std::size_t j) { return c.AI[j] * c.SC[i][j].re; });
    return true;
  });
}

bool PlasmaResistance() {
  Log(".part 5/9( Z, R )");
  const LibraryParams& p = lib.p;
  CouplingsState& c = lib.couplings;
  // Z is twice dk times the k sum of AI SCk; R keeps its real part.
  c.Z = (2 * p.dk) * KSum<Complex>(p.nk, [&](std::size_t j) { return c.AI[j] * c.SCk[j]; });
  c.R = c.Z.re;
  Debug("R = ", c.R);
  return true;
}

bool AntennaPowerSpectrum() {
  Log(".part 6/9( Pantk )");
  const LibraryParams& p = lib.p;
  const GeometricState& g = lib.geometric;
  const TotalFieldsState& t = lib.fields;
  CouplingsState& c = lib.couplings;
  const std::size_t n = static_cast<std::size_t>(p.N);
  const double A = 0.5 * p.a * p.k0 * p.c_light * p.mu0;
  return InRounds(KPoints(), [&](std::size_t j, CellTest) {
    const double k = lib.grids.k_v[j], T0 = g.T0[j];
    c.Pantk[j] = A * (c.AI[j] / T0) *
                 (p.m / p.a / k * p.k0 / T0 * g.rho[j] / p.c_light * t.DEz[n][j].im + g.pK[j] * t.DBz[n][j].im);
    return true;
  });
}

bool AntennaResistance() {
  Log(".part 7/9( Rant, Err )");
  const LibraryParams& p = lib.p;
  CouplingsState& c = lib.couplings;
  c.Rant = (2 * p.dk) * KSum<double>(p.nk, [&](std::size_t j) { return c.Pantk[j]; });
  Debug("Rant = ", c.Rant);
  c.Err = std::fabs((c.R - c.Rant) / c.Rant);
  Debug("Err = ", c.Err);
  return true;
}

// Parts 8 and 9 derive error measures that no output reads: only their lines remain.
bool ErrorMeasures() {
  Log(".part 8/9( ErrM, Errk )");
  return true;
}
bool SpectrumVariance() {
  Log(".part 9/9( Vark )");
  return true;
}

// Wraps part 1 to the parts' signature: AntennaSpectra stops early on cancel and leaves later k
// points unset, so a raised flag ends the stage here.
bool AntennaSpectrumUnlessCancelled() {
  AntennaSpectra();
  return !CancelRequested();
}

}  // namespace

void ComputeCouplingStage() {
  Log("antenna couplings");
  bool (*const parts[])() = {AntennaSpectrumUnlessCancelled, AbsorbedPowerDensity, PowerSpectrum,
                             RadialPower,                    PlasmaResistance,     AntennaPowerSpectrum,
                             AntennaResistance,              ErrorMeasures,        SpectrumVariance};
  for (std::size_t n = 0; n < std::size(parts); ++n) {
    if (!parts[n]()) return;
    // No test after the last part, since nothing follows it.
    if (n + 1 < std::size(parts) && CancelRequested()) return;
  }
}

void AllocateCoupling() {
  Log(".for antenna couplings");
  const LibraryParams& p = lib.p;
  // Row tables take nk + 1 entries; tables over radii take N + 1 rows.
  const std::size_t size = static_cast<std::size_t>(p.nk) + 1, rows = static_cast<std::size_t>(p.N + 1);
  CouplingsState& c = lib.couplings;
  for (Row<Complex>* r : {&c.K, &c.KM, &c.SCk}) r->Allocate(size);
  for (Row<double>* r : {&c.AI, &c.Sk, &c.Pk, &c.Pantk}) r->Allocate(size);
  c.SC.Allocate(rows, size);
  c.S.Allocate(rows, size);
  c.Pr.Allocate(rows);
}

void FreeCoupling() {
  Log(".for antenna couplings");
  CouplingsState& c = lib.couplings;
  for (Row<Complex>* r : {&c.K, &c.KM, &c.SCk}) r->Free();
  for (Row<double>* r : {&c.AI, &c.Sk, &c.Pk, &c.Pantk, &c.Pr}) r->Free();
  c.SC.Free();
  c.S.Free();
}

void AntennaSpectra() {
  Log(".part 1/9( K, KM, AI )");
  const LibraryParams& p = lib.p;
  CouplingsState& c = lib.couplings;
  // OpenKpKmFile acts once per run, so later calculations append to the same file.
  if (p.KphiOn != 0) OpenKpKmFile();
  // Example: ei = -1 gives divisor 2; ei = 0 gives 1.
  const double divisor = std::fabs(p.ei) + 1;
  for (int j = 0; j <= p.nk && !CancelRequested(); ++j) {
    const double k = lib.grids.k_v[j];
    // With KphiOn, each CavityKphi writes one line of KP_KM.csv, or two with Automatic. A k point
    // thus writes two or four lines, +k first.
    c.K[j] = CavityKphi(p.ant, k, p.LA, p.Nt, p.m);
    c.KM[j] = CavityKphi(p.ant, -k, p.LA, p.Nt, p.m);
    const double absK = Modulus(c.K[j]);
    const double absKM = Modulus(c.KM[j]);
    // Example: |K| = 2, |KM| = 1, ei = 1 gives AI = (4 + 1)/2 = 2.5.
    c.AI[j] = (absK * absK + absKM * absKM) / divisor;
  }
}

}  // namespace orbek::library
