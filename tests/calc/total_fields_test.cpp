// Total fields of whole calculations against Maxwell's equations and the boundary conditions.
//
// Stored phases (fields ~ exp(i(m phi + k z - omega t))): DEr = i E_r, DEphi = E_phi, DEz = E_z,
// DBr = B_r, DBphi = i B_phi, DBz = i B_z, DJr = J_r, DJphi = i J_phi, DJz = i J_z. In these
// Faraday's law curl E = i omega B and Ampere's law curl B = mu0 J - i (omega/c^2) E have real
// coefficients:
//   omega DBr   = (m/r) DEz - k DEphi                 omega DBphi = k DEr - dDEz/dr
//   omega DBz   = (1/r) d(r DEphi)/dr - (m/r) DEr
//   mu0 DJr     = (m/r) DBz - k DBphi + (omega/c^2) DEr
//   mu0 DJphi   = -k DBr - dDBz/dr - (omega/c^2) DEphi
//   mu0 DJz     = (1/r) d(r DBphi)/dr + (m/r) DBr - (omega/c^2) DEz
// The r and phi components hold to rounding (the radial derivatives of Ez and Bz come from the
// profiles' own derivatives); the z components need a finite difference across the grid and hold
// to its second order.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/stages/engine_state.h"
#include "calc/stages/total_fields.h"
#include "core/numerics/extended_complex.h"
#include "tests/calc/wave_run.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::calc {
namespace {

using namespace orbek::testing;  // the wave-run helpers of tests/calc/wave_run.h

long double Abs(const Complex& z) { return std::sqrt(Norm(z)); }

const WaveCase kFieldCases[] = {{"window defaults", WaveInputs{}},
                                 {"m = 0 loop", WithMode(0, 0)},
                                 {"m = -1 helix", WithMode(-1, 5)},
                                 {"m = 2 Nagoya", WithMode(2, 3)},
                                 {"high field, scaled", HighFieldScaled()}};

// Largest |lhs - rhs| relative to the largest term of the same k column, over the given rows.
// residual(i, j, terms) returns lhs - rhs and adds the magnitude of every term to `terms`.
long double WorstResidual(int firstRow, int lastRow,
                          const std::function<Complex(int i, int j, long double& scale)>& residual) {
  const int nk = engine.p.nk;
  long double worst = 0;
  for (int j = 0; j <= nk; ++j) {
    long double column = 0, largest = 0;
    for (int i = firstRow; i <= lastRow; ++i) {
      long double scale = 0;
      const long double r = Abs(residual(i, j, scale));
      column = std::fmax(column, scale);
      largest = std::fmax(largest, r);
    }
    if (column > 0) worst = std::fmax(worst, largest / column);
  }
  return worst;
}

// The radial derivative of a total from the basis derivative profiles: V = 1 at every radius of a
// column unless its profiles are scaled, and then V b carries a constant factor, so AR times the
// profile derivative is the derivative of the total.
Complex RadialDerivative(const StageArray& d1, const StageArray& d2, int i, int j) {
  return d1[i][j] * engine.geometric.AR1[i][j] - d2[i][j] * engine.geometric.AR2[i][j];
}

struct Residuals {
  long double faradayR, faradayPhi, ampereR, amperePhi, faradayZ, ampereZ;
};

Residuals MaxwellResiduals() {
  const EngineParams& p = engine.p;
  const TotalFieldsState& f = engine.fields;
  const BasisState& b = engine.basis;
  const RealKArray& r_v = engine.grids.r_v;
  const RealKArray& k_v = engine.grids.k_v;
  const long double w = p.omega, wc2 = p.omega / (p.c_light * p.c_light), mu0 = p.mu0;
  const int n = static_cast<int>(p.N);
  auto track = [](long double& scale, std::initializer_list<Complex> terms) {
    for (const Complex& t : terms) scale = std::fmax(scale, Abs(t));
  };
  Residuals res{};
  res.faradayR = WorstResidual(0, n, [&](int i, int j, long double& s) {
    const Complex lhs = w * f.DBr[i][j], t1 = (p.m / r_v[i]) * f.DEz[i][j], t2 = k_v[j] * f.DEphi[i][j];
    track(s, {lhs, t1, t2});
    return lhs - (t1 - t2);
  });
  res.faradayPhi = WorstResidual(0, n, [&](int i, int j, long double& s) {
    const Complex lhs = w * f.DBphi[i][j], t1 = k_v[j] * f.DEr[i][j], t2 = RadialDerivative(b.e1zP, b.e2zP, i, j);
    track(s, {lhs, t1, t2});
    return lhs - (t1 - t2);
  });
  res.ampereR = WorstResidual(0, n, [&](int i, int j, long double& s) {
    const Complex lhs = mu0 * f.DJr[i][j], t1 = (p.m / r_v[i]) * f.DBz[i][j], t2 = k_v[j] * f.DBphi[i][j],
                  t3 = wc2 * f.DEr[i][j];
    track(s, {lhs, t1, t2, t3});
    return lhs - (t1 - t2 + t3);
  });
  res.amperePhi = WorstResidual(0, n, [&](int i, int j, long double& s) {
    const Complex lhs = mu0 * f.DJphi[i][j], t1 = k_v[j] * f.DBr[i][j], t2 = RadialDerivative(b.b1P, b.b2P, i, j),
                  t3 = wc2 * f.DEphi[i][j];
    track(s, {lhs, t1, t2, t3});
    return lhs - (-1.0L * t1 - t2 - t3);
  });
  // Central differences on the interior rows; the grid is uniform with step dr.
  auto curlZ = [&](const StageArray& phi, int i, int j) {
    return ((r_v[i + 1] * phi[i + 1][j]) - (r_v[i - 1] * phi[i - 1][j])) * (1 / (2 * p.dr * r_v[i]));
  };
  res.faradayZ = WorstResidual(1, n - 1, [&](int i, int j, long double& s) {
    const Complex lhs = w * f.DBz[i][j], t1 = curlZ(f.DEphi, i, j), t2 = (p.m / r_v[i]) * f.DEr[i][j];
    track(s, {lhs, t1, t2});
    return lhs - (t1 - t2);
  });
  res.ampereZ = WorstResidual(1, n - 1, [&](int i, int j, long double& s) {
    const Complex lhs = mu0 * f.DJz[i][j], t1 = curlZ(f.DBphi, i, j), t2 = (p.m / r_v[i]) * f.DBr[i][j],
                  t3 = wc2 * f.DEz[i][j];
    track(s, {lhs, t1, t2, t3});
    return lhs - (t1 + t2 - t3);
  });
  return res;
}

TEST(TotalFields, MaxwellAlgebraicComponentsHoldToRounding) {
  // The relations mix terms up to the column's largest, so rounding shows relative to that scale;
  // the roots T1, T2 come from double-precision square roots, which bounds how exactly the
  // profiles solve the dispersion relation.
  ForEachWaveRun(kFieldCases, [](const WaveCase&) {
    constexpr long double kTol = 1e-11;
    const Residuals r = MaxwellResiduals();
    EXPECT_LT(r.faradayR, kTol);
    EXPECT_LT(r.faradayPhi, kTol);
    EXPECT_LT(r.ampereR, kTol);
    EXPECT_LT(r.amperePhi, kTol);
  });
}

TEST(TotalFields, MaxwellAxialComponentsHoldToTheGridOrder) {
  for (const auto& c : kFieldCases) {
    SCOPED_TRACE(c.name);
    WaveInputs in = c.inputs;
    // Wave numbers up to 15 m^-1, where the grid resolves the Trivelpiece-Gould wave (T2 dr < 1).
    in.kmx = 15;
    Residuals coarse, fine;
    in.N = 99;
    {
      WaveRun run(in);
      ASSERT_EQ(run.errflags, 0u);
      coarse = MaxwellResiduals();
    }
    in.N = 399;  // a quarter of the step: a second-order difference is sixteen times better
    {
      WaveRun run(in);
      ASSERT_EQ(run.errflags, 0u);
      fine = MaxwellResiduals();
    }
    std::printf("  %-20s Faraday z %.3Le -> %.3Le, Ampere z %.3Le -> %.3Le\n", c.name, coarse.faradayZ,
                fine.faradayZ, coarse.ampereZ, fine.ampereZ);
    EXPECT_LT(fine.faradayZ, coarse.faradayZ / 8);
    EXPECT_LT(fine.ampereZ, coarse.ampereZ / 8);
  }
}

TEST(TotalFields, EdgeFieldsMatchTheAntennaDrivenVacuumFields) {
  // At r = a the plasma fields meet the vacuum solution between the plasma, the antenna sheet at b
  // and the wall at c. With the geometric stage's coefficients the two matching conditions read
  //   c2 DEz + c1 DBz + DBr = c5  and  c4 DEz + c3 DBz - k DBphi = -c7  (per unit antenna current).
  ForEachWaveRun(kFieldCases, [](const WaveCase&) {
    const EngineParams& p = engine.p;
    const GeometricState& g = engine.geometric;
    const TotalFieldsState& f = engine.fields;
    const int n = static_cast<int>(p.N);
    const long double kc = p.k0 / p.c_light;
    for (int j = 0; j <= p.nk; ++j) {
      SCOPED_TRACE(j);
      const long double k = engine.grids.k_v[j], T0 = g.T0[j];
      const long double c1 = k / T0 * g.pk[j], c2 = kc * p.m / (p.a * T0 * T0);
      const long double c3 = (p.k0 * p.k0 / (T0 * T0) + 1) * (p.m / p.a), c4 = kc * k / T0 * g.q[j];
      const long double c5 = k / T0 * g.pK[j], c7 = -p.m / p.a * p.k0 * p.k0 / (T0 * T0) * g.rho[j];
      const Complex first = c2 * f.DEz[n][j] + c1 * f.DBz[n][j] + f.DBr[n][j];
      const Complex second = c4 * f.DEz[n][j] + c3 * f.DBz[n][j] - k * f.DBphi[n][j];
      const long double scale = std::fabs(c5) + std::fabs(c7) + Abs(f.DBr[n][j]) + Abs(c1 * f.DBz[n][j]);
      EXPECT_NEAR(first.re, c5, 1e-12L * scale);
      EXPECT_NEAR(first.im, 0, 1e-12L * scale);
      EXPECT_NEAR(second.re, -c7, 1e-12L * scale);
      EXPECT_NEAR(second.im, 0, 1e-12L * scale);
    }
  });
}

TEST(TotalFields, ScalingThresholdDoesNotChangeTheResults) {
  // EB only chooses where the evanescent profiles carry the factor exp(i s r T) that V undoes; an
  // EB above every a |Im T| scales nothing. Away from overflow the fields are the same.
  WaveInputs in = HighFieldScaled();
  in.EB = 23;
  struct Snapshot {
    std::vector<Complex> DBz, DEr, DJphi;
    long double R, Rant;
  };
  auto take = [](const WaveInputs& inputs) {
    WaveRun run(inputs);
    EXPECT_EQ(run.errflags, 0u);
    Snapshot s;
    const int n = static_cast<int>(engine.p.N);
    for (int i = 0; i <= n; ++i)
      for (int j = 0; j <= engine.p.nk; ++j) {
        s.DBz.push_back(engine.fields.DBz[i][j]);
        s.DEr.push_back(engine.fields.DEr[i][j]);
        s.DJphi.push_back(engine.fields.DJphi[i][j]);
      }
    s.R = engine.couplings.R;
    s.Rant = engine.couplings.Rant;
    return s;
  };
  const Snapshot scaled = take(in);
  in.EB = 1e6L;
  const Snapshot plain = take(in);
  EXPECT_NEAR(scaled.R, plain.R, 1e-12L * plain.R);
  EXPECT_NEAR(scaled.Rant, plain.Rant, 1e-12L * plain.Rant);
  auto largest = [](const std::vector<Complex>& v) {
    long double m = 0;
    for (const Complex& z : v) m = std::fmax(m, Abs(z));
    return m;
  };
  using Field = std::vector<Complex> Snapshot::*;
  for (const Field field : {&Snapshot::DBz, &Snapshot::DEr, &Snapshot::DJphi}) {
    const auto& a = scaled.*field;
    const auto& b = plain.*field;
    const long double scale = largest(b);
    for (std::size_t x = 0; x < a.size(); ++x) ASSERT_LT(Abs(a[x] - b[x]), 1e-12L * scale) << x;
  }
}

}  // namespace
}  // namespace orbek::calc

namespace orbek::calc {
namespace {

using orbek::testing::Recorder;

TEST(TotalFieldsStage, LogsItsPartsAndStopsAtACancel) {
  WaveRun run(WaveInputs{});
  ASSERT_EQ(run.errflags, 0u);
  Recorder::Instance().Clear();
  ComputeTotalFieldsStage();
  const std::vector<std::string> lines = {".total fields",          "..part 1( DB )", "..part 2( DE )", "..part 3( DJ )",
                                          "..part 4( K, KM, AI )", "..part 9( DB3, DE3, DJ3 )"};
  EXPECT_EQ(Recorder::Instance().RunLog(), lines);
  EXPECT_EQ(Recorder::Instance().CountUps(), 6);
  for (void (*driver)() : {FreeTotalFields, AllocateTotalFields}) {
    Recorder::Instance().Clear();
    driver();
    const std::vector<std::string> parts = {".for total fields", "..part 1", "..part 2", "..part 3", "..part 4",
                                            "..part 9"};
    EXPECT_EQ(Recorder::Instance().RunLog(), parts);
    EXPECT_EQ(Recorder::Instance().CountUps(), 6);
  }
  // A cancel is seen between the parts: the part that runs finishes, the rest keep their values.
  Recorder::Instance().Clear();
  ConstThCancel = 1;
  ComputeTotalFieldsStage();
  ConstThCancel = 0;
  EXPECT_EQ(Recorder::Instance().RunLog(), (std::vector<std::string>{".total fields", "..part 1( DB )"}));
  EXPECT_EQ(engine.fields.DEr[3][4], Complex(0, 0));  // reallocated above, part 2 never ran
}

TEST(TotalFieldsStage, SecondFieldSetHasNoAxialElectricField) {
  WaveRun run(WaveInputs{});
  ASSERT_EQ(run.errflags, 0u);
  const TotalFieldsState& f = engine.fields;
  for (int i = 0; i <= static_cast<int>(engine.p.N); ++i)
    for (int j = 0; j <= engine.p.nk; ++j) ASSERT_EQ(f.DE3z[i][j], Complex(0, 0)) << i << ", " << j;
}

}  // namespace
}  // namespace orbek::calc
