// The two engines are independent codings of one model: the built-in engine solves a uniform column
// with Bessel closed forms in extended precision, the library integrates the radial equations with
// CVODE in double. On a flat profile they must give the same R, Rant, spectra, radial profile and
// edge fields, to the solver's accuracy.
//
// The known differences of the two codings are kept outside the compared cases or converted:
// - pi: both spectra take 3.14159265358979; the automatic k range takes 3.141592653589793 in the
//   engine, so its kmx is a few 1e-16 away from the library's, away from any ceil cliff;
// - the image sign: the engine takes trunc(ei), the library ei itself; both refuse any sign but
//   +1 and -1, so the readings agree: ei = -1 here;
// - Err: the engine divides by R, the library by Rant: not compared (R and Rant are);
// - the dielectric elements: the engine takes them at r = dr, the library at every radius: a flat
//   density, temperature and pressure make them the same;
// - the split: the library solves every k with the exact equations (EB large), where the engine's
//   solutions are exact by construction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cfenv>

#include "calc/stages/engine_state.h"
#include "core/physics/constants.h"
#include "core/run/run_sizes.h"
#include "tests/calc/wave_run.h"
#include "tests/library/library_calculation.h"

namespace orbek::testing {
namespace {

using library::lib;

struct Case {
  const char* name;
  int ant, Nt;
  const char* ion;
  double m, N;
  int Automatic;
  double kmx;  //!< without Automatic
};

// The same inputs for both engines: the window's start values on a flat column.
struct Inputs {
  WaveInputs uniform;
  LibraryRunArgs flat;
};

Inputs Flat(const Case& c, double reltol, double no, double Bo) {
  Inputs in;
  WaveInputs& u = in.uniform;
  LibraryRunArgs& f = in.flat;
  u.ant = f.ant = c.ant, u.Nt = f.Nt = c.Nt, u.ion = f.ion = c.ion, u.m = f.m = c.m, u.N = f.N = c.N;
  u.Automatic = c.Automatic != 0, f.Automatic = c.Automatic;
  u.ei = f.ei = -1, u.Lc = 1.2L, f.Lc = 1.2;
  u.Pga = u.Pgc = f.Pga = f.Pgc = 10, u.Tea = u.Tec = f.Tea = f.Tec = 3;
  u.outflags = f.outflags = 0x02;  // Pr: the point's own k grid in the bounded mode too
  f.profile = 4, f.profcoef = {0, 0, 0, 0, 0, 0};
  f.EB = 1e300;  // every k with the exact equations
  f.reltol = reltol;
  if (no != 0) u.no0 = u.nox = no, f.no0 = f.nox = no;
  if (Bo != 0) u.Bo0 = u.Box = Bo, f.Bo0 = f.Box = Bo;
  if (c.Automatic) {
    // A quarter of the default density: the automatic range ends near 26 m^-1 (see below).
    u.no0 = u.nox = 2.5e11L, f.no0 = f.nox = 2.5e11;
    u.km0 = u.dk = 3.14159265358979L / 1.2L;
    f.km0 = f.dk = 3.14159265358979 / 1.2;
    // The engine's range of the point, as its dispatcher sets it before each calculation.
    u.kmx = run::AutoKMaxOf<long double>(u.fo, u.Lc, u.no0, u.Bo0, physics::DOUBLE_PI);
  } else {
    u.kmx = f.kmx = c.kmx;
  }
  return in;
}

double Relative(double a, long double b, double scale) { return std::fabs(a - static_cast<double>(b)) / scale; }
double Magnitude(const orbek::Complex& z) { return std::hypot(static_cast<double>(z.re), static_cast<double>(z.im)); }

// R and Rant of both engines' calculations.
struct Couplings {
  double engineR = 0, libraryR = 0, engineRant = 0, libraryRant = 0;
};

// The largest difference of R, Rant (relative to themselves) and of Pk, Pr, the edge Ez and Bz
// (relative to the largest value of their column) between the two engines' calculations.
// A density or field of 0 keeps the window's start value; R and Rant go to *couplings when given.
double WorstDifference(const Case& c, double reltol, double no = 0, double Bo = 0, Couplings* couplings = nullptr) {
  Inputs in = Flat(c, reltol, no, Bo);
  WaveRun engineRun(in.uniform);
  EXPECT_EQ(engineRun.errflags, 0u);
  const calc::EngineState& e = calc::engine;
  LibraryCalculation libraryRun(in.flat);
  // The library does not count every flag it raises (at m = 40 its dependence test of two solutions
  // that start below the number range takes a 0/0 as parallel); the engine's release, which tests the
  // flags, must not see them.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(libraryRun.errflags, 0u);
  EXPECT_EQ(lib.p.nk, e.p.nk);
  EXPECT_EQ(lib.grids.split, lib.p.nk);
  if (engineRun.errflags || libraryRun.errflags || lib.p.nk != e.p.nk) return 1;
  if (couplings) {
    *couplings = {static_cast<double>(e.couplings.R), lib.couplings.R, static_cast<double>(e.couplings.Rant),
                  lib.couplings.Rant};
  }

  const library::CouplingsState& L = lib.couplings;
  const calc::CouplingsState& U = e.couplings;
  const int nk = lib.p.nk, n = static_cast<int>(lib.p.N);
  double pk = 0, pr = 0, ez = 0, bz = 0;
  for (int j = 0; j <= nk; ++j) {
    pk = std::max(pk, std::fabs(static_cast<double>(U.Pk[j])));
    ez = std::max(ez, Magnitude(e.fields.DEz[n][j]));
    bz = std::max(bz, Magnitude(e.fields.DBz[n][j]));
  }
  for (int i = 0; i <= n; ++i) pr = std::max(pr, std::fabs(static_cast<double>(U.Pr[i])));
  double worst = std::max(Relative(L.R, U.R, static_cast<double>(U.R)),
                          Relative(L.Rant, U.Rant, static_cast<double>(U.Rant)));
  for (int j = 0; j <= nk; ++j) {
    EXPECT_NEAR(lib.grids.k_v[j], static_cast<double>(e.grids.k_v[j]), 1e-14 * lib.grids.k_v[j]);
    const library::Complex& Ez = lib.fields.DEz[n][j];
    const library::Complex& Bz = lib.fields.DBz[n][j];
    worst = std::max({worst, Relative(L.Pk[j], U.Pk[j], pk), Relative(Ez.re, e.fields.DEz[n][j].re, ez),
                      Relative(Ez.im, e.fields.DEz[n][j].im, ez), Relative(Bz.re, e.fields.DBz[n][j].re, bz),
                      Relative(Bz.im, e.fields.DBz[n][j].im, bz)});
  }
  for (int i = 0; i <= n; ++i) worst = std::max(worst, Relative(L.Pr[i], U.Pr[i], pr));
  return worst;
}

// The measured agreement at the window's tolerance (reltol 1e-10) is printed; it is at most 1e-9
// over the table. The bound leaves room for other platforms' CVODE step choices, not for a
// modelling slip, which shows at 1e-3 or more.
constexpr double kAgreement = 1e-7;

// Antennas, modes, gases and the cavity at the window's start values.
TEST(CrossEngine, FlatProfileAgreesWithTheUniformEngine) {
  const Case cases[] = {
      {"one loop, Ar, m = 1", 0, 0, "Ar", 1, 49, 0, 30},
      {"two loops, He, m = -1", 1, 0, "He", -1, 49, 0, 30},
      {"opposite loops, Ar, m = 2", 2, 0, "Ar", 2, 49, 0, 30},
      {"Nagoya III, He, m = 1", 3, 0, "He", 1, 49, 0, 30},
      {"Boswell, Ar, m = -1", 4, 60, "Ar", -1, 49, 0, 30},
      {"half helix, Ar, m = 1, N = 199", 5, 0, "Ar", 1, 199, 0, 30},
      {"t-turn helix, He, m = 1", 6, 3, "He", 1, 49, 0, 30},
      {"half helix in the cavity, Ar, m = 1", 5, 0, "Ar", 1, 49, 1, 0},
      {"one loop in the cavity, He, m = 2, N = 199", 0, 0, "He", 2, 199, 1, 0},
      {"Nagoya III in the cavity, Ar, m = -1", 3, 0, "Ar", -1, 49, 1, 0},
  };
  double worst = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double d = WorstDifference(c, 1e-10);
    std::printf("  %-44s worst relative difference %.2e\n", c.name, d);
    EXPECT_LT(d, kAgreement);
    worst = std::max(worst, d);
  }
  std::printf("  worst over the table: %.2e\n", worst);
}

// Over the window's whole k range (to 50 m^-1), at densities from 1e10 to 1e14 cm^-3 and fields
// from 50 to 2000 G, every k solved with the exact equations, however fast the Trivelpiece-Gould
// solution grows across the column there (up to e^240 at 1e14 cm^-3 and 50 m^-1): the pair of
// exact solutions is kept independent, so the library holds the solver's accuracy everywhere.
// Measured: at most 6e-9 over the whole grid of these densities and 50, 200, 500, 1000 and 2000 G;
// the table keeps its corners and the slowest fields at one density each.
TEST(CrossEngine, FlatProfileAgreesOverTheWholeRange) {
  const Case c{"half helix, Ar, m = 1, k to 50", 5, 0, "Ar", 1, 49, 0, 50};
  const struct {
    double no, Bo;
  } points[] = {{1e10, 50}, {1e10, 2000}, {1e11, 500}, {1e11, 2000}, {1e12, 200},
                {1e13, 50}, {1e13, 500},  {1e14, 200}, {1e14, 2000}};
  double worst = 0;
  for (const auto& [no, Bo] : points) {
    SCOPED_TRACE(::testing::Message() << "no = " << no << ", Bo = " << Bo);
    const double d = WorstDifference(c, 1e-10, no, Bo);
    std::printf("  no = %.0e, Bo = %4.0f: worst relative difference %.2e\n", no, Bo, d);
    EXPECT_LT(d, 1e-6);
    worst = std::max(worst, d);
  }
  std::printf("  worst over the range: %.2e\n", worst);
}

// High azimuthal modes at the window's start values: the engine's Bessel functions of orders near
// and above |r T| = 11, where the large-argument expansion does not hold, against the library,
// which takes J only for its start values near the axis and integrates from there. Measured: at most
// 4e-9 (the engine's R at m = 15 was 0.25% off, at m = 20 and 40 off by orders of magnitude, with
// errflags 0).
TEST(CrossEngine, HighModesAgreeWithTheUniformEngine) {
  double worst = 0;
  for (double m : {10.0, 15.0, 20.0, 40.0, -10.0, -15.0, -20.0, -40.0}) {
    const Case c{"half helix, Ar", 5, 0, "Ar", m, 49, 0, 50};
    SCOPED_TRACE(::testing::Message() << "m = " << m);
    Couplings rs;
    const double d = WorstDifference(c, 1e-10, 0, 0, &rs);
    std::printf("  m = %3.0f: R %.9g (engine) %.9g (library), Rant %.9g, %.9g: worst relative difference %.2e\n", m,
                rs.engineR, rs.libraryR, rs.engineRant, rs.libraryRant, d);
    EXPECT_LT(d, 1e-6);
    worst = std::max(worst, d);
  }
  std::printf("  worst over the modes: %.2e\n", worst);
}

}  // namespace
}  // namespace orbek::testing
