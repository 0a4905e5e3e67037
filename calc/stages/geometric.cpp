#include "calc/stages/geometric.h"

#include <cstddef>
#include <initializer_list>

#include "calc/stages/bessel.h"
#include "calc/stages/double_elementary.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"
#include "core/numerics/modified_bessel.h"
#include "core/threads/stage_threads.h"
#include "platform/exports.h"

namespace orbek::calc {

using threads::ParallelFor;

using numerics::ModBesselI;
using numerics::ModBesselK;

long double ModBesselIPrime(int n, long double x) { return ModBesselI(n, x) * (n / x) + ModBesselI(n + 1, x); }

long double ModBesselKPrime(int n, long double x) { return ModBesselK(n, x) * (n / x) - ModBesselK(n + 1, x); }

namespace {

// Order of the vacuum solutions: |trunc(m)|.
int VacuumOrder() {
  const int M = static_cast<int>(engine.p.m);
  return M < 0 ? -M : M;
}

// Last radial row, r = a: the row at which the plasma profiles meet the vacuum.
std::size_t EdgeRow() { return static_cast<std::size_t>(engine.p.N); }

// exp(i s T (a - r)) where the profiles of the column carry the scaling factor exp(i s r T), so that
// V times the profile carries the constant exp(i s a T) instead and V = 1 at the edge.
Complex ScalingRatio(const Complex& T, long double r) {
  const long double a = engine.p.a;
  if (!ScalingApplies(a * T.im, engine.p.EB)) return Complex(1, 0);
  const int s = UpperHalfSign(T);
  const long double x = (a - r) * (-s * T.im);
  const long double y = (a - r) * (s * T.re);
  const long double ex = DExp(x);
  return {ex * DCos(y), ex * DSin(y)};
}

}  // namespace

EdgeCoefficients GeometricCoefficients(std::size_t j) {
  const EngineParams& p = engine.p;
  const GeometricState& g = engine.geometric;
  const long double k = engine.grids.k_v[j];
  const long double T0 = g.T0[j];
  EdgeCoefficients c;
  c.c1 = (k / T0) * g.pk[j];
  c.c2 = ((p.k0 / p.c_light) * p.m) / ((p.a * T0) * T0);
  c.c3 = ((p.k0 * p.k0) / (T0 * T0) + 1) * (p.m / p.a);
  c.c4 = (((p.k0 / p.c_light) * k) / T0) * g.q[j];
  c.c5 = (k / T0) * g.pK[j];
  c.c7 = (((((-p.m) / p.a) * p.k0) * p.k0) / T0) / T0 * g.rho[j];
  return c;
}

void ComputeGeometricStage() {
  Log(".geometric functions");
  GeometricPart1();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  GeometricPart2();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  GeometricPart3();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  GeometricPart4();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  GeometricPart5();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  GeometricPart6();
}

void GeometricPart1() {
  Log("..part 1( T0 )");
  const EngineParams& p = engine.p;
  GeometricState& g = engine.geometric;
  // k <= k0 has no real vacuum wave number: the double root of a negative raises the invalid-operation
  // fault, which ends the calculation of the point with error code 10.
  for (int j = 0; j <= p.nk; ++j) {
    const long double k = engine.grids.k_v[j];
    g.T0[j] = DSqrt(k * k - p.k0 * p.k0);
  }
}

void GeometricPart2() {
  Log("..part 2( pk, pK, q, rho )");
  const EngineParams& p = engine.p;
  GeometricState& g = engine.geometric;
  const int n = VacuumOrder();
  // Twelve modified Bessel functions per k point, by upward series or downward recurrence: the
  // k points are spread over the stage threads.
  ParallelFor(static_cast<std::size_t>(p.nk) + 1, [&](std::size_t j) {
    const long double xa = g.T0[j] * p.a, xb = g.T0[j] * p.b, xc = g.T0[j] * p.c;
    const long double Ia = ModBesselI(n, xa), Ib = ModBesselI(n, xb), Ic = ModBesselI(n, xc);
    const long double Ka = ModBesselK(n, xa), Kb = ModBesselK(n, xb), Kc = ModBesselK(n, xc);
    const long double IPa = ModBesselIPrime(n, xa), IPb = ModBesselIPrime(n, xb), IPc = ModBesselIPrime(n, xc);
    const long double KPa = ModBesselKPrime(n, xa), KPb = ModBesselKPrime(n, xb), KPc = ModBesselKPrime(n, xc);
    const long double Dp = Ka * IPc - KPc * Ia;
    g.pk[j] = (KPa * IPc - KPc * IPa) / Dp;
    g.pK[j] = ((KPb * IPc - KPc * IPb) * (p.b / p.a)) / Dp;
    const long double Dq = Ka * Ic - Kc * Ia;
    g.q[j] = (KPa * Ic - Kc * IPa) / Dq;
    g.rho[j] = (Kb * Ic - Kc * Ib) / Dq;
  });
}

void GeometricPart3() {
  Log("..part 3( F#, G#, H#, DEN )");
  const EngineParams& p = engine.p;
  GeometricState& g = engine.geometric;
  const BasisState& s = engine.basis;
  const std::size_t ia = EdgeRow();
  for (int j = 0; j <= p.nk; ++j) {
    const long double k = engine.grids.k_v[j];
    const EdgeCoefficients c = GeometricCoefficients(j);
    // The four coefficients enter as complex numbers c + 0i in full complex products: the zero
    // imaginary part takes part in both sums, which decides the sign of a zero part (lossless
    // columns have exactly real or imaginary profiles). k multiplies as a real.
    const Complex c1(c.c1, 0), c2(c.c2, 0), c3(c.c3, 0), c4(c.c4, 0);
    g.F1[j] = c2 * s.e1z[ia][j] + (c1 * s.b1[ia][j] + s.b1r[ia][j]);
    g.F2[j] = c2 * s.e2z[ia][j] + (c1 * s.b2[ia][j] + s.b2r[ia][j]);
    g.G1[j] = c4 * s.e1z[ia][j] + (c3 * s.b1[ia][j] - k * s.b1phi[ia][j]);
    g.G2[j] = c4 * s.e2z[ia][j] + (c3 * s.b2[ia][j] - k * s.b2phi[ia][j]);
  }
}

void GeometricPart4() {
  Log("..part 4( GAMMA, HR, RDEN )");
  const EngineParams& p = engine.p;
  GeometricState& g = engine.geometric;
  for (int j = 0; j <= p.nk; ++j) {
    const EdgeCoefficients c = GeometricCoefficients(j);
    g.GAMMA1[j] = g.F1[j] / g.G1[j];
    g.GAMMA2[j] = g.F2[j] / g.G2[j];
    g.HR1[j] = c.c5 + c.c7 * g.GAMMA1[j];
    g.HR2[j] = c.c5 + c.c7 * g.GAMMA2[j];
    g.RDEN[j] = g.GAMMA1[j] - g.GAMMA2[j];
  }
}

void GeometricPart5() {
  Log("..part 5( V, AR )");
  const EngineParams& p = engine.p;
  GeometricState& g = engine.geometric;
  const DielectricState& d = engine.dielectric;
  ParallelFor(EdgeRow() + 1, [&](std::size_t i) {
    const long double r = engine.grids.r_v[i];
    for (int j = 0; j <= p.nk; ++j) {
      // Each solution's amplitude is set by the other's antenna-side ratio: the pair solves the two
      // boundary conditions at r = a together.
      g.V1[i][j] = ScalingRatio(d.T1[j], r);
      g.AR1[i][j] = ((g.V1[i][j] * g.HR2[j]) / g.RDEN[j]) / g.G1[j];
      g.V2[i][j] = ScalingRatio(d.T2[j], r);
      g.AR2[i][j] = ((g.V2[i][j] * g.HR1[j]) / g.RDEN[j]) / g.G2[j];
    }
  });
}

void GeometricPart6() {
  Log("..part 6( F3, H3, A3 )");
  const EngineParams& p = engine.p;
  GeometricState& g = engine.geometric;
  const BasisState& s = engine.basis;
  const std::size_t ia = EdgeRow();
  for (int j = 0; j <= p.nk; ++j) {
    const EdgeCoefficients c = GeometricCoefficients(j);
    g.F3[j] = s.b3r[ia][j] + c.c1 * s.b3[ia][j];
    g.H3[j] = Complex(c.c5, 0);
    g.A3[j] = g.H3[j] / g.F3[j];
  }
}

void AllocateGeometric() {
  Log(".for geometric functions");
  GeometricState& g = engine.geometric;
  const auto columns = static_cast<std::size_t>(engine.p.nk) + 1;
  const auto rows = static_cast<std::size_t>(engine.p.N + 1);
  Log("..part 1");
  countup();
  g.T0.Allocate(columns);
  Log("..part 2");
  for (RealKArray* array : {&g.pk, &g.pK, &g.q, &g.rho}) array->Allocate(columns);
  Log("..part 3");
  for (KArray* array : {&g.F1, &g.F2, &g.G1, &g.G2}) array->Allocate(columns);
  Log("..part 4");
  for (KArray* array : {&g.GAMMA1, &g.HR1, &g.GAMMA2, &g.HR2, &g.RDEN}) array->Allocate(columns);
  Log("..part 5");
  for (StageArray* array : {&g.V1, &g.AR1, &g.V2, &g.AR2}) array->Allocate(rows, columns);
  Log("..part 6");
  for (KArray* array : {&g.F3, &g.H3, &g.A3}) array->Allocate(columns);
}

void FreeGeometric() {
  Log(".for geometric functions");
  GeometricState& g = engine.geometric;
  Log("..part 1");
  g.T0.Free();
  Log("..part 2");
  for (RealKArray* array : {&g.pk, &g.pK, &g.q, &g.rho}) array->Free();
  Log("..part 3");
  for (KArray* array : {&g.F1, &g.F2, &g.G1, &g.G2}) array->Free();
  Log("..part 4");
  for (KArray* array : {&g.GAMMA1, &g.HR1, &g.GAMMA2, &g.HR2, &g.RDEN}) array->Free();
  Log("..part 5");
  for (StageArray* array : {&g.V1, &g.AR1, &g.V2, &g.AR2}) array->Free();
  Log("..part 6");
  for (KArray* array : {&g.F3, &g.H3, &g.A3}) array->Free();
}

}  // namespace orbek::calc
