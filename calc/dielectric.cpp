#include "calc/dielectric.h"

#include "calc/collision_rates.h"
#include "calc/complex_functions.h"
#include "calc/engine_state.h"
#include "calc/faults.h"
#include "calc/reporting.h"

namespace orbek::calc {

namespace {

// The dielectric stage reads its k points through these, for the current point's nk.
const EngineParams& P() { return engine.p; }
DielectricState& State() { return engine.dielectric; }

}  // namespace

// The constant 1 of the element formulas is the complex (1, 0): 1 - z is (1 - re, 0 - im), whose
// imaginary part is +0 where -im would give -0. With col = 0 the signs of those zeros decide on which
// side of the branch cut the later square roots fall, so the forms are kept as written.

Complex DielectricS(long double r) {
  const EngineParams& p = P();
  const long double A = (p.kwh * p.kwh) / (p.k0 * p.k0);
  const long double M = p.Mratio;
  const Complex delta = w_wceC(r);
  const Complex deltaI = p.w_wceI;
  const Complex electron = delta / (Complex(1) - delta * delta);
  const Complex ion = (M * deltaI) / ((M * M) * (deltaI * deltaI) - Complex(1));
  return Complex(1) + A * (electron - ion);
}

Complex DielectricD(long double r) {
  const EngineParams& p = P();
  const long double A = (p.kwh * p.kwh) / (p.k0 * p.k0);
  const long double M = p.Mratio;
  const Complex delta = w_wceC(r);
  const Complex deltaI = p.w_wceI;
  const Complex electron = Complex(1) / (Complex(1) - delta * delta);
  const Complex ion = Complex(1) / ((M * M) * (deltaI * deltaI) - Complex(1));
  return A * (electron + ion);
}

Complex DielectricR(long double r) { return DielectricD(r) + DielectricS(r); }

Complex DielectricL(long double r) { return DielectricS(r) - DielectricD(r); }

Complex DielectricP(long double r) {
  const EngineParams& p = P();
  const long double M = p.Mratio;
  const long double nu = CollisionRate(r);
  const Complex ion = Complex(1) / Complex(M, M * p.nui);
  const Complex electron = Complex(1) / Complex(1, nu);
  return Complex(1) - ((p.kpe * p.kpe) / (p.k0 * p.k0)) * (ion + electron);
}

DielectricElements DielectricAt(long double r) {
  return {DielectricS(r), DielectricD(r), DielectricP(r), DielectricR(r), DielectricL(r)};
}

Complex RightHalfRoot(const Complex& z) { return z.re < 0 ? -z : z; }

void ComputeDielectricStage() {
  Log(".dielectric functions");
  DielectricPart1();
  DielectricPart2();
  DielectricPart3();
  ThrowIfFault();
}

void DielectricPart1() { Log("..part 1"); }

void DielectricPart2() {
  Log("..part 2");
  const EngineParams& p = P();
  DielectricState& d = State();
  const RealKArray& k_v = engine.grids.k_v;
  // The elements do not depend on k: the tensor of the whole column is the one at r = dr.
  const DielectricElements e = DielectricAt(p.dr);
  const long double k0sq = p.k0 * p.k0;
  for (int j = 0; j <= p.nk; ++j) {
    const long double ksq = k_v[j] * k_v[j];
    d.RLTerm[j] = (ksq - k0sq * e.R) * (ksq - k0sq * e.L);
  }
  for (int j = 0; j <= p.nk; ++j) {
    const long double ksq = k_v[j] * k_v[j];
    d.BTerm[j] = k0sq * (e.R * e.L + e.S * e.P) - ksq * (e.P + e.S);
  }
  // T^2 = (BTerm/2S)(1 -+ sqrt(1 - 4 S P RLTerm/BTerm^2)): the minus sign is the helicon branch,
  // the plus sign the Trivelpiece-Gould branch.
  for (int j = 0; j <= p.nk; ++j) {
    const Complex discriminant = 1 - ((4 * e.S) * e.P * d.RLTerm[j]) / (d.BTerm[j] * d.BTerm[j]);
    const Complex halfB = d.BTerm[j] / (2 * e.S);
    const Complex root = Sqrt(discriminant);
    d.T1[j] = RightHalfRoot(Sqrt(halfB * (1 - root)));
    d.T2[j] = RightHalfRoot(Sqrt(halfB * (1 + root)));
  }
}

void DielectricPart3() {
  Log("..part 3");
  const EngineParams& p = P();
  DielectricState& d = State();
  const RealKArray& k_v = engine.grids.k_v;
  const DielectricElements e = DielectricAt(p.dr);
  const long double k0sq = p.k0 * p.k0;
  for (int j = 0; j <= p.nk; ++j) {
    const long double ksq = k_v[j] * k_v[j];
    const Complex square = (k0sq * e.R - ksq) * (ksq - k0sq * e.L) / (ksq - k0sq * e.S);
    d.T3[j] = RightHalfRoot(Sqrt(square));
  }
}

void AllocateDielectric() {
  Log(".for dielectric functions");
  DielectricState& d = State();
  const auto size = static_cast<std::size_t>(P().nk) + 1;
  d.RLTerm.Allocate(size);
  d.BTerm.Allocate(size);
  d.T1.Allocate(size);
  d.T2.Allocate(size);
  d.T3.Allocate(size);
}

void FreeDielectric() {
  Log(".for dielectric functions");
  DielectricState& d = State();
  d.RLTerm.Free();
  d.BTerm.Free();
  d.T1.Free();
  d.T2.Free();
  d.T3.Free();
}

}  // namespace orbek::calc
