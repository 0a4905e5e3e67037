#include "calc/stages/dielectric.h"

#include <cmath>

#include "calc/stages/collision_rates.h"
#include "calc/stages/complex_functions.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"
#include "core/physics/constants.h"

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

// The absorbing parts at a grid radius, each written out as its imaginary part: the rates and the
// density at r, and kpe and kwh formed anew from that density.
namespace {

long double RadialCollisionRate(long double r) {
  return ((DensityProfile(r) * ElectronIonRate(r)) + ElectronNeutralRate(r)) * engine.p.col;
}

Complex RadialW_wceC(long double r) {
  const long double w_wce = engine.p.w_wce;
  return {w_wce, RadialCollisionRate(r) * w_wce};
}

// The extended root of the argument rounded to double, as the plasma constants take kpe and kwh.
long double RootOfDouble(long double x) { return std::sqrt(static_cast<long double>(static_cast<double>(x))); }

long double RadialKpe(long double r) {
  return (RootOfDouble(engine.p.no) * physics::KPE_PER_ROOT_DENSITY) * RootOfDouble(DensityProfile(r));
}

long double RadialKwh(long double r) { return RootOfDouble(engine.p.w_wce) * RadialKpe(r); }

// (x^2 k0^2)/(k0^2 k0^2): the plasma wave number squared over k0^2, formed as the stages of this
// calculation form it.
long double OverK0Squared(long double x) {
  const long double k0 = engine.p.k0;
  return ((x * x) * (k0 * k0)) / ((k0 * k0) * (k0 * k0));
}

// c + id = 1 - delta^2 with delta = RadialW_wceC(r). The 1 is the complex (1, 0), as in the
// dielectric elements of the wave calculation: d = 0 - Im(delta^2), whose zero is +0 without collisions.
Complex OneMinusDeltaSquared(const Complex& delta) {
  const Complex square{delta.re * delta.re - delta.im * delta.im, delta.im * delta.re + delta.re * delta.im};
  return Complex(1) - square;
}

}  // namespace

long double RadialImS(long double r) {
  const Complex delta = RadialW_wceC(r);
  const Complex cd = OneMinusDeltaSquared(delta);
  const long double Im = (delta.im * cd.re - delta.re * cd.im) / (cd.re * cd.re + cd.im * cd.im);
  return OverK0Squared(RadialKwh(r)) * Im;
}

long double RadialImD(long double r) {
  const Complex cd = OneMinusDeltaSquared(RadialW_wceC(r));
  const long double Im = (-cd.im) / (cd.re * cd.re + cd.im * cd.im);
  return OverK0Squared(RadialKwh(r)) * Im;
}

long double RadialImP(long double r) {
  const EngineParams& p = engine.p;
  const long double nu = RadialCollisionRate(r);
  const long double ion = (-((1 / p.Mratio) * p.nui)) / (1 + p.nui * p.nui);
  const long double electron = (-nu) / (1 + nu * nu);
  return -OverK0Squared(RadialKpe(r)) * (ion + electron);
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

namespace {

// The stage's arrays in the order of allocation.
constexpr KArray DielectricState::*kArrays[] = {&DielectricState::RLTerm, &DielectricState::BTerm,
                                                &DielectricState::T1, &DielectricState::T2, &DielectricState::T3};

}  // namespace

void AllocateDielectric() {
  Log(".for dielectric functions");
  const auto size = static_cast<std::size_t>(engine.p.nk) + 1;
  for (const auto array : kArrays) (engine.dielectric.*array).Allocate(size);
}

void FreeDielectric() {
  Log(".for dielectric functions");
  for (const auto array : kArrays) (engine.dielectric.*array).Free();
}

}  // namespace orbek::calc
