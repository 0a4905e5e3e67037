// Identities of a real calculation that tie the output side to the wave calculation: the axial
// resistance against the loading resistance over a full period of z (a discrete Parseval identity),
// the plasma current against the conductivity times the field along the lines, and the passivity
// of the absorbed power.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "calc/stages/dielectric.h"
#include "core/run/outflags.h"
#include "calc/output/axial_power.h"
#include "calc/output/field_lines.h"
#include "calc/output/field_map_files.h"
#include "calc/output/output_state.h"
#include "tests/calc/wave_run.h"
#include "tests/output/output_fixture.h"

namespace orbek::testing {
namespace {

using namespace calc;
using namespace run;

class PhysicsIdentities : public OutputTest {};

// On z0 = -0.63 .. zx = 0.63 (nz = 126 steps, period L = 126 dz) with dk = 2 pi/L and km0 = dk/2,
// the phases e^(+-i k_j z) of different k points are orthogonal on the periodic axial grid, and the
// z trapezoid with half-weight ends is the rectangle rule over one period. Integrating the
// absorbed power density over z then gives the k sum of the spectrum, in which the field sums
// weight every k point fully while R halves the last one: Rz = R + dk Pk[nk]. This checks the
// field sums' signs and factor, the radius forms of the dielectric, both trapezoids and the files.
// In the bounded cavity the fields are those of the antenna and its image, while the antenna
// weight of R divides |K|^2 + |KM|^2 by d = 2 for end plates of image sign +-1: Rz = d (R + dk Pk[nk]).
// There the cavity length sets the k range: kmx = 6 pi/Lc, which lands on the grid's last point
// (km0 + 11 dk) with Lc = 6 L/23 (the helicon estimate at the defaults, 29.16 m^-1, lies between
// 3 and 4 times pi/Lc).
TEST_F(PhysicsIdentities, AxialResistanceOverAPeriodIsTheLoadingResistance) {
  struct Case {
    const char* name;
    int ant;
    long double m;
    int nk;
    long double ei;  // image sign of the cavity's end plates; 0: no cavity
    long double d;   // divisor of the antenna weight
  };
  const Case cases[] = {{"half helix", 5, 1, 20, 0, 1},
                        {"loop, m = 0", 0, 0, 30, 0, 1},
                        {"Nagoya III", 3, 1, 12, 0, 1},
                        {"half helix, cavity with insulating ends", 5, 1, 11, 1, 2},
                        {"half helix, cavity with conducting ends", 5, 1, 11, -1, 2},
                        {"loop, m = 0, cavity with conducting ends", 0, 0, 11, -1, 2}};
  const long double L = 126 * static_cast<long double>(0.01);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UniformRunArgs args;
    args.ant = c.ant;
    args.m = c.m;
    args.N = 24;
    args.outflags = RPk | Skj | RPz;
    args.dk = 2 * std::numbers::pi_v<long double> / L;
    args.km0 = args.dk / 2;
    // The last point a hair below the grid, so that the k count is exactly nk.
    const long double hair = 1 - 1e-12L;
    if (c.ei == 0) {
      args.kmx = (args.km0 + c.nk * args.dk) * hair;
    } else {
      args.Automatic = true;
      args.ei = c.ei;
      args.ZA = 0.1L;  // off the midplane: the antenna and its image differ in phase
      args.Lc = 6 * L / (2 * c.nk + 1) / hair;
    }
    ASSERT_EQ(RunUniform(args), 0u);
    const auto spk = FileValues("tS-Pk.csv");
    const auto pz = FileValues("tPz.csv");
    ASSERT_EQ(spk.size(), static_cast<std::size_t>(c.nk) + 2);
    ASSERT_EQ(pz.size(), 126u + 3);
    const long double R = spk[0][2], PkLast = spk.back()[2], Rz = pz[1][1];
    EXPECT_GT(R, 0);
    EXPECT_NEAR(spk.back()[0], args.km0 + c.nk * args.dk, 1e-10L * spk.back()[0]);
    EXPECT_NEAR(Rz, c.d * (R + args.dk * PkLast), 1e-10L * Rz);
    // Passivity: with collisions every slice of the column absorbs.
    for (std::size_t j = 2; j < pz.size(); ++j) EXPECT_GT(pz[j][1], 0) << j;
    // A loop without a cavity drives +k and -k alike (KM = K): the absorption is symmetric about
    // the antenna.
    if (c.ant == 0 && c.ei == 0) {
      for (std::size_t j = 0; j <= 126; ++j) EXPECT_NEAR(pz[2 + j][1], pz[2 + 126 - j][1], 1e-14L * pz[2 + 63][1]);
    }
  }
}

// A temperature profile with a non-integer exponent: the last grid radius lies an ulp beyond a,
// where the profile must still be Tea and raise no fault in the axial power flow.
TEST_F(PhysicsIdentities, AxialPowerAtTheEdgeOfAProfiledColumn) {
  UniformRunArgs args;
  args.tT = 1.5L;
  args.Tec = 5;
  args.outflags = RPz;
  EXPECT_EQ(RunUniform(args), 0u);
  const auto pz = FileValues("tPz.csv");
  ASSERT_EQ(pz.size(), 126u + 3);
  EXPECT_GT(pz[1][1], 0);
}

// The axial power flow weighs the field with the absorbing parts of the tensor at each grid radius,
// formed on their own: they are the imaginary parts of S, D and P at that radius, where the
// temperature and pressure profiles make the collision rate differ from the one at r = dr.
TEST_F(PhysicsIdentities, RadialAbsorbingPartsAreTheTensorsImaginaryPartsAtEveryRadius) {
  WaveInputs in;
  in.N = 19;
  in.Tea = 2;
  in.Tec = 6;
  in.sT = 2;
  in.tT = 1.5L;
  in.Pga = 4;
  in.Pgc = 25;
  in.sP = 1.5L;
  in.tP = 2;
  WaveRun run(in);
  ASSERT_EQ(run.errflags, 0u);
  const int n = static_cast<int>(engine.p.N);
  const RealKArray& r_v = engine.grids.r_v;
  for (int i = 0; i <= n; ++i) {
    SCOPED_TRACE(i);
    const long double r = r_v[i];
    const struct {
      long double radial, element;
    } parts[] = {{calc::RadialImS(r), DielectricS(r).im},
                 {calc::RadialImD(r), DielectricD(r).im},
                 {calc::RadialImP(r), DielectricP(r).im}};
    for (const auto& part : parts) {
      EXPECT_GT(std::fabs(part.element), 0);
      EXPECT_NEAR(part.radial, part.element, 1e-16L * std::fabs(part.element));
    }
  }
  // The profiles do reach the rates: the column's edge absorbs otherwise than its axis.
  const long double axis = DielectricP(r_v[0]).im, edge = DielectricP(r_v[n]).im;
  EXPECT_GT(std::fabs(edge - axis), 0.1L * std::fabs(axis));
}

// J = sigma . E holds for each k with one tensor (taken at r = dr), so it holds along the lines for
// the summed fields too, part by part, when the J sums take the signs of the E sums.
TEST_F(PhysicsIdentities, CurrentIsTheConductivityTimesTheFieldAlongBothLines) {
  WaveInputs in;
  in.N = 19;
  WaveRun run(in);  // the half helix: K and KM are neither equal nor opposite
  ASSERT_EQ(run.errflags, 0u);
  const EngineParams& p = engine.p;
  const long double w = p.omega * p.eps0;
  const Complex Sm1 = DielectricS(p.dr) - 1, D = DielectricD(p.dr), Pm1 = DielectricP(p.dr) - 1;
  auto check = [&](int points) {
    long double scale = 0;
    for (int i = 0; i < points; ++i) scale = std::max(scale, std::sqrt(Norm(calc::results.SJ.phi.total[i])));
    ASSERT_GT(scale, 0);
    for (int i = 0; i < points; ++i) {
      const calc::LineField& E = calc::results.SE;
      const calc::LineField& J = calc::results.SJ;
      const Complex parts[3][3] = {{E.r.H[i], E.phi.H[i], E.z.H[i]},
                                   {E.r.TG[i], E.phi.TG[i], E.z.TG[i]},
                                   {E.r.total[i], E.phi.total[i], E.z.total[i]}};
      const Complex currents[3][3] = {{J.r.H[i], J.phi.H[i], J.z.H[i]},
                                      {J.r.TG[i], J.phi.TG[i], J.z.TG[i]},
                                      {J.r.total[i], J.phi.total[i], J.z.total[i]}};
      for (int part = 0; part < 3; ++part) {
        const Complex Er = parts[part][0], Ephi = parts[part][1], Ez = parts[part][2];
        const Complex want[3] = {(-w) * (Sm1 * Er + D * Ephi), w * (Sm1 * Ephi + D * Er), w * (Pm1 * Ez)};
        for (int c = 0; c < 3; ++c) {
          EXPECT_NEAR(currents[part][c].re, want[c].re, 1e-15L * scale) << i << " " << part << " " << c;
          EXPECT_NEAR(currents[part][c].im, want[c].im, 1e-15L * scale) << i << " " << part << " " << c;
        }
      }
    }
  };
  engine.p.rp = 0.02L;
  calc::SetUpBEJrpzLine();
  calc::CalculateSEnvRpz();
  calc::CalculateSJnvRpz();
  check(p.nz + 1);
  calc::ResetOutputState();
  calc::CalculateSEnvRzp();
  calc::CalculateSJnvRzp();
  check(static_cast<int>(p.N) + 1);
  calc::ResetOutputState();
}

// A single loop (K = KM at every k) drives a field that is even in z: at z = 0 the components odd
// in z (Br, Bphi, Ez and, with E's signs, Jz) vanish exactly, the even ones do not.
TEST_F(PhysicsIdentities, LoopFieldsOddInZVanishOnTheAntennaPlane) {
  WaveInputs in;
  in.ant = 0;
  in.m = 0;
  in.N = 9;
  WaveRun run(in);
  ASSERT_EQ(run.errflags, 0u);
  engine.p.zp = 0;
  calc::CalculateSBnvRzp();
  calc::CalculateSEnvRzp();
  calc::CalculateSJnvRzp();
  const calc::OutputState& o = calc::results;
  const Complex zero{};
  for (int i = 0; i <= 9; ++i) {
    SCOPED_TRACE(i);
    for (const calc::LineComponent* odd : {&o.SB.r, &o.SB.phi, &o.SE.z, &o.SJ.z}) {
      EXPECT_EQ(odd->H[i], zero);
      EXPECT_EQ(odd->TG[i], zero);
    }
    for (const calc::LineComponent* even : {&o.SB.z, &o.SE.r, &o.SE.phi, &o.SJ.r, &o.SJ.phi})
      EXPECT_GT(Norm(even->total[i]), 0);
  }
  calc::ResetOutputState();
}

TEST_F(PhysicsIdentities, CancelDuringTheRLineWritesNoFile) {
  WaveInputs in;
  in.N = 9;
  WaveRun run(in);
  ASSERT_EQ(run.errflags, 0u);
  const std::uint8_t flags[7] = {1, 0, 0, 0, 1, 0, 0};
  engine.p.zpflags = flags;
  {
    std::ofstream old("tW(r,zp).csv", std::ios::binary);
    old << "old";
  }
  ConstThCancel = 1;
  EXPECT_TRUE(calc::DoBEJrzpFiles());
  EXPECT_EQ(FileBytes("tW(r,zp).csv"), "old");
  EXPECT_FALSE(std::filesystem::exists("tFullB(r,zp).csv"));
  ConstThCancel = 0;
  EXPECT_TRUE(calc::DoBEJrzpFiles());
  EXPECT_EQ(FileRows("tW(r,zp).csv").size(), 11u);
}

}  // namespace
}  // namespace orbek::testing

namespace orbek::testing {
namespace {

// A small real run with every scan file: the row and value counts of each layout, and the same
// bytes when the run is repeated in the same process.
TEST_F(PhysicsIdentities, ScanFilesOfARealRunHaveTheirLayoutAndRepeat) {
  UniformRunArgs args;
  args.N = 9;
  args.z0 = -0.05L;
  args.zx = 0.05L;
  args.outflags = RPk | Skj | RPr | RPz | RnB | Snj;
  ASSERT_EQ(RunUniform(args), 0u);
  const int nk = 23, nz = 10, rows = 10;
  struct Layout {
    const char* name;
    std::size_t rows, values;
  };
  const Layout layouts[] = {{"tS-Pk.csv", nk + 2, 4}, {"tPr.csv", rows + 2, 2}, {"tPz.csv", nz + 3, 2},
                            {"tRnB.csv", 2, 2}};
  std::vector<std::string> first;
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    const auto fileRows = FileRows(l.name);
    ASSERT_EQ(fileRows.size(), l.rows);
    for (const auto& row : fileRows) EXPECT_EQ(Fields(row).size(), l.values);
    first.push_back(FileBytes(l.name));
  }
  const auto S = FileRows("tS.prn");
  ASSERT_EQ(S.size(), static_cast<std::size_t>(rows));
  for (const auto& row : S) EXPECT_EQ(row.size(), (nk + 1) * 31u);
  first.push_back(FileBytes("tS.prn"));
  ASSERT_EQ(RunUniform(args), 0u);
  for (std::size_t i = 0; i < std::size(layouts); ++i) EXPECT_EQ(FileBytes(layouts[i].name), first[i]);
  EXPECT_EQ(FileBytes("tS.prn"), first.back());
}

}  // namespace
}  // namespace orbek::testing
