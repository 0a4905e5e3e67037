#include "calc/stages/couplings.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <limits>
#include <string>

#include "calc/stages/complex_functions.h"
#include "calc/stages/dielectric.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/real_abs.h"
#include "calc/stages/reporting.h"
#include "core/threads/stage_threads.h"
#include "platform/exports.h"

namespace orbek::calc {

using threads::ParallelFor;

namespace {

int LastRow() { return static_cast<int>(engine.p.N); }

// k sum of the couplings: every point at full weight but the last, which counts half, times dk.
// (Not the trapezoid rule - the first point is full - but the weight both engines use.)
template <typename T, typename Term>
T KSum(int nk, Term term) {
  T sum{};
  for (int j = 0; j < nk; ++j) sum += term(j);
  return sum;
}

// Result lines of the debug log. The fault flags are tested first, so that no line reports a
// faulted value; the line is formed on the stack, since the stage allocates nothing while it runs.
void DebugLineWithDigits(const char* label, long double value, int digits) {
  ThrowIfFault();
  char line[128];
  std::snprintf(line, sizeof line, "%s%.*g", label, digits, static_cast<double>(value));
  rundebugmessage(line);
}
void DebugLine(const char* label, long double value) { DebugLineWithDigits(label, value, 10); }
void DebugLine16(const char* label, long double value) { DebugLineWithDigits(label, value, 16); }

// Loading resistance from the fields at the plasma edge: the power that leaves the antenna through
// the vacuum gap, per k point from Im Bz(a) and Im Ez(a) with the vacuum ratios pK and rho, then
// summed over k with the couplings' weights.
long double EdgeResistance(const StageArray& Bz, const StageArray& Ez, RealKArray& Pant) {
  const EngineParams& p = engine.p;
  const RealKArray& k_v = engine.grids.k_v;
  const RealKArray& AI = engine.antenna.AI;
  const GeometricState& geo = engine.geometric;
  const long double P1 = p.mu0 * p.c_light * p.k0 * p.a * 0.5;
  const int n = LastRow();  // the plasma edge, r_v[n] = a
  for (int j = 0; j <= p.nk; ++j) {
    const long double g = AI[j] / geo.T0[j];
    const long double h = ((((p.m / p.a) / k_v[j]) * p.k0) / geo.T0[j]) * geo.rho[j] / p.c_light;
    Pant[j] = (P1 * g) * (Bz[n][j].im * geo.pK[j] + Ez[n][j].im * h);
  }
  const long double sum = KSum<long double>(p.nk, [&](int j) { return Pant[j]; });
  return (p.dk * 2) * (sum + Pant[p.nk] * 0.5);
}

// A number as the debug files write it: precision 20, general notation, one spelling of NaN.
std::string DebugFileNumber(long double v) {
  if (std::isnan(v)) return "nan";
  char text[64];
  std::snprintf(text, sizeof text, "%.20Lg", v);
  return text;
}

// Programmer's debug file of the last calculation, lines "label" + value right-aligned in 30.
void WriteDebugFile(const char* name, std::initializer_list<std::pair<const char*, long double>> lines) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  if (!out) return;
  for (const auto& [label, value] : lines) out << label << std::setw(30) << DebugFileNumber(value) << "\r\n";
}

}  // namespace

long double RelativeDifference(long double numerator, long double denominator) {
  if (denominator == 0) {
    return numerator == 0 ? std::numeric_limits<long double>::quiet_NaN()
                          : std::numeric_limits<long double>::infinity();
  }
  return Abs(numerator / denominator);
}

void ComputeCouplingStage() {
  Log(".antenna couplings");
  CouplingPart1();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  CouplingPart2();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  CouplingPart3();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  CouplingPart4();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  CouplingPart5();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  CouplingPart6();
}

void CouplingPart1() {
  Log("..part 1( SC, S, SC3 )");
  const EngineParams& p = engine.p;
  const TotalFieldsState& f = engine.fields;
  CouplingsState& c = engine.couplings;
  const long double P0 = p.omega * p.eps0 * p.mu0 * p.mu0 * 0.5;
  const Complex Sd = DielectricS(p.dr), Dd = DielectricD(p.dr), Pd = DielectricP(p.dr);
  const Complex Dd2 = 2 * Dd;
  ParallelFor(static_cast<std::size_t>(LastRow()) + 1, [&](std::size_t i) {
    const Complex* Er = f.DEr[i];
    const Complex* Ephi = f.DEphi[i];
    const Complex* Ez = f.DEz[i];
    Complex* SC = c.SC[i];
    long double* S = c.S[i];
    for (int j = 0; j <= p.nk; ++j) {
      const long double aR = Abs(Er[j]), aPhi = Abs(Ephi[j]),
                        aZ = Abs(Ez[j]);
      // E* . (epsilon E) with DEr = i E_r: the cross terms of D combine into 2 D Re(conj(DEr) DEphi).
      const Complex t1 = aR * (aR * Sd), t2 = aPhi * (aPhi * Sd), t3 = aZ * (aZ * Pd);
      const long double cross = (Conjugate(Er[j]) * Ephi[j]).re;
      const Complex t4 = cross * Dd2;
      const Complex T = ((t1 + t2) + t3) + t4;
      S[j] = P0 * T.im;
      SC[j] = Complex(P0 * T.im, -P0 * T.re);  // -i P0 T
    }
  });
  ThrowIfFault();
  countup();
}

void CouplingPart2() {
  Log("..part 2( SCk, Sk, Pk )");
  const EngineParams& p = engine.p;
  const RealKArray& r_v = engine.grids.r_v;
  const RealKArray& AI = engine.antenna.AI;
  CouplingsState& c = engine.couplings;
  const int n = LastRow();
  const long double halfStep = p.dr * 0.5;
  // The k points are spread over the stage threads; each one's radial sum runs in row order.
  ParallelFor(static_cast<std::size_t>(p.nk) + 1, [&](std::size_t j) {
    // Radial trapezoid of r SC from r0 to the plasma radius a, which takes the place of r_v[n].
    Complex inner;
    for (int i = 1; i <= p.N - 1; ++i) inner += p.dr * (r_v[i] * c.SC[i][j]);
    const Complex ends = halfStep * (p.a * c.SC[n][j] + p.r0 * c.SC[0][j]);
    c.SCk[j] = inner + ends;
    c.Sk[j] = c.SCk[j].re;
    c.Pk[j] = c.Sk[j] * AI[j];
  });
}

void CouplingPart3() {
  Log("..part 3( Pr, Pr3 )");
  const EngineParams& p = engine.p;
  const RealKArray& AI = engine.antenna.AI;
  CouplingsState& c = engine.couplings;
  // The rows are spread over the stage threads; each one's k sum runs in k order.
  ParallelFor(static_cast<std::size_t>(LastRow()) + 1, [&](std::size_t i) {
    const Complex* SC = c.SC[i];
    const Complex sum = KSum<Complex>(p.nk, [&](int j) { return AI[j] * SC[j]; });
    c.Pr[i] = (sum + AI[p.nk] * SC[p.nk] / Complex(2, 0)).re * p.dk;
  });
}

void CouplingPart4() {
  Log("..part 4( Z, R, X, Rm )");
  const EngineParams& p = engine.p;
  const RealKArray& AI = engine.antenna.AI;
  CouplingsState& c = engine.couplings;
  const Complex sum = KSum<Complex>(p.nk, [&](int j) { return AI[j] * c.SCk[j]; });
  c.Z = (p.dk * 2) * (sum + AI[p.nk] * c.SCk[p.nk] / Complex(2, 0));
  c.R = c.Z.re;
  DebugLine("R = ", c.R);
}

void CouplingPart5() {
  Log("..part 5");
  CouplingsState& c = engine.couplings;
  c.Rant = EdgeResistance(engine.fields.DBz, engine.fields.DEz, c.Pantk);
  DebugLine("Rant = ", c.Rant);
  c.Err = RelativeDifference(c.R - c.Rant, c.R);
  DebugLine16("Err = ", c.Err);
  if (engine.p.debugMode != 0) {
    ThrowIfFault();
    WriteDebugFile("dbgfile.txt", {{"Res = ", c.R}, {"Rant = ", c.Rant}, {"Err = ", c.Err}});
  }
}

void CouplingPart6() {
  Log("..part 6");
  CouplingsState& c = engine.couplings;
  c.Rant3 = EdgeResistance(engine.fields.DB3z, engine.fields.DE3z, c.Pant3k);
  c.Err3 = RelativeDifference(c.Rant - c.Rant3, c.Rant);
  if (engine.p.debugMode != 0) {
    ThrowIfFault();
    WriteDebugFile("dbgfile2.txt", {{"Rant3 = ", c.Rant3}, {"Err3 = ", c.Err3}});
  }
}

void AllocateCoupling() {
  Log(".for antenna couplings");
  AllocateCouplingPart1();
  AllocateCouplingPart2();
  AllocateCouplingPart3();
  AllocateCouplingPart4();
  AllocateCouplingPart5();
  AllocateCouplingPart6();
}

void FreeCoupling() {
  Log(".for antenna couplings");
  FreeCouplingPart1();
  FreeCouplingPart2();
  FreeCouplingPart3();
  FreeCouplingPart4();
  FreeCouplingPart5();
  FreeCouplingPart6();
}

void AllocateCouplingPart1() {
  Log("..part 1");
  CouplingsState& c = engine.couplings;
  const std::size_t rows = LastRow() + 1, columns = engine.p.nk + 1;
  c.SC.Allocate(rows, columns);
  c.S.Allocate(rows, columns);
}

void AllocateCouplingPart2() {
  Log("..part 2");
  CouplingsState& c = engine.couplings;
  const std::size_t size = engine.p.nk + 1;
  c.SCk.Allocate(size);
  c.Sk.Allocate(size);
  c.Pk.Allocate(size);
}

void AllocateCouplingPart3() {
  Log("..part 3");
  engine.couplings.Pr.Allocate(LastRow() + 1);
}

void AllocateCouplingPart4() { Log("..part 4"); }

void AllocateCouplingPart5() {
  Log("..part 5");
  engine.couplings.Pantk.Allocate(engine.p.nk + 1);
}

void AllocateCouplingPart6() {
  Log("..part 6");
  engine.couplings.Pant3k.Allocate(engine.p.nk + 1);
}

void FreeCouplingPart1() {
  Log("..part 1");
  engine.couplings.SC.Free();
  engine.couplings.S.Free();
}

void FreeCouplingPart2() {
  Log("..part 2");
  CouplingsState& c = engine.couplings;
  c.SCk.Free();
  c.Sk.Free();
  c.Pk.Free();
}

void FreeCouplingPart3() {
  Log("..part 3");
  engine.couplings.Pr.Free();
}

void FreeCouplingPart4() { Log("..part 4"); }

void FreeCouplingPart5() {
  Log("..part 5");
  engine.couplings.Pantk.Free();
}

void FreeCouplingPart6() {
  Log("..part 6");
  engine.couplings.Pant3k.Free();
}

}  // namespace orbek::calc
