#include "calc/stages/dielectric.h"

#include "calc/stages/collision_rates.h"
#include "calc/stages/complex_functions.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"

namespace orbek::calc {

// The constant 1 of the element formulas is the complex (1, 0): 1 - z is (1 - re, 0 - im), whose
// imaginary part is +0 where -im would give -0. With col = 0 the signs of those zeros decide on which
// side of the branch cut the later square roots fall, so the forms are kept as written.

namespace {

// The quantities that S and D share: A = kwh^2/k0^2, M = Mratio, delta = w_wceC(r), deltaI = w_wceI.
struct CyclotronTerms {
  long double A, M;
  Complex delta, deltaI;
};

CyclotronTerms CyclotronTermsAt(long double r) {
  const EngineParams& p = engine.p;
  return {(p.kwh * p.kwh) / (p.k0 * p.k0), p.Mratio, w_wceC(r), p.w_wceI};
}

}  // namespace

Complex DielectricS(long double r) {
  const auto [A, M, delta, deltaI] = CyclotronTermsAt(r);
  const Complex electron = delta / (Complex(1) - delta * delta);
  const Complex ion = (M * deltaI) / ((M * M) * (deltaI * deltaI) - Complex(1));
  return Complex(1) + A * (electron - ion);
}

Complex DielectricD(long double r) {
  const auto [A, M, delta, deltaI] = CyclotronTermsAt(r);
  const Complex electron = Complex(1) / (Complex(1) - delta * delta);
  const Complex ion = Complex(1) / ((M * M) * (deltaI * deltaI) - Complex(1));
  return A * (electron + ion);
}

Complex DielectricR(long double r) { return DielectricD(r) + DielectricS(r); }

Complex DielectricL(long double r) { return DielectricS(r) - DielectricD(r); }

Complex DielectricP(long double r) {
  const EngineParams& p = engine.p;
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
  TestFpFlagsAtStageEnd();
  DielectricPart2();
  TestFpFlagsAtStageEnd();
  DielectricPart3();
}

void DielectricPart1() { Log("..part 1"); }

namespace {

// Runs point(j, k_j^2, k0^2, e) over k points 0..nk of the current point. The elements do not
// depend on k: the tensor of the whole column is the one at r = dr.
template <typename PointFn>
void OverKPoints(PointFn&& point) {
  const EngineParams& p = engine.p;
  const DielectricElements e = DielectricAt(p.dr);
  const long double k0sq = p.k0 * p.k0;
  for (int j = 0; j <= p.nk; ++j) {
    const long double k = engine.grids.k_v[j];
    point(j, k * k, k0sq, e);
  }
}

}  // namespace

void DielectricPart2() {
  Log("..part 2");
  DielectricState& d = engine.dielectric;
  OverKPoints([&](int j, long double ksq, long double k0sq, const DielectricElements& e) {
    d.RLTerm[j] = (ksq - k0sq * e.R) * (ksq - k0sq * e.L);
  });
  OverKPoints([&](int j, long double ksq, long double k0sq, const DielectricElements& e) {
    d.BTerm[j] = k0sq * (e.R * e.L + e.S * e.P) - ksq * (e.P + e.S);
  });
  // T^2 = (BTerm/2S)(1 -+ sqrt(1 - 4 S P RLTerm/BTerm^2)): the minus sign is the helicon branch,
  // the plus sign the Trivelpiece-Gould branch.
  OverKPoints([&](int j, long double, long double, const DielectricElements& e) {
    const Complex discriminant = 1 - ((4 * e.S) * e.P * d.RLTerm[j]) / (d.BTerm[j] * d.BTerm[j]);
    const Complex halfB = d.BTerm[j] / (2 * e.S);
    const Complex root = Sqrt(discriminant);
    d.T1[j] = RightHalfRoot(Sqrt(halfB * (1 - root)));
    d.T2[j] = RightHalfRoot(Sqrt(halfB * (1 + root)));
  });
}

void DielectricPart3() {
  Log("..part 3");
  DielectricState& d = engine.dielectric;
  OverKPoints([&](int j, long double ksq, long double k0sq, const DielectricElements& e) {
    const Complex square = (k0sq * e.R - ksq) * (ksq - k0sq * e.L) / (ksq - k0sq * e.S);
    d.T3[j] = RightHalfRoot(Sqrt(square));
  });
}

void AllocateDielectric() {
  Log(".for dielectric functions");
  DielectricState& d = engine.dielectric;
  const auto size = static_cast<std::size_t>(engine.p.nk) + 1;
  d.RLTerm.Allocate(size);
  d.BTerm.Allocate(size);
  d.T1.Allocate(size);
  d.T2.Allocate(size);
  d.T3.Allocate(size);
}

void FreeDielectric() {
  Log(".for dielectric functions");
  DielectricState& d = engine.dielectric;
  d.RLTerm.Free();
  d.BTerm.Free();
  d.T1.Free();
  d.T2.Free();
  d.T3.Free();
}

}  // namespace orbek::calc
