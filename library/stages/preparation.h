#pragma once
// "differential equation preparation": the radial and wave-number grids of the calculation, the
// radial integral of the asymptotic index, and from it the split between the k points solved with
// the exact fourth-order equations (j <= split) and those solved with the asymptotic second-order
// equations and their analytic correction (j > split).
//
// Equations: ORBEK Equations, section 8 'Non-uniform profiles' and the last paragraph of section 2
// 'Helicon and Trivelpiece-Gould roots' (EB, the threshold of the asymptotic form); the document
// gives no equation of the asymptotic index or of the split.

#include "library/stages/dielectric.h"
#include "library/stages/library_state.h"

namespace orbek::library {

//! The stage: grids, then (unless cancelled) IndexIntegral, then (unless cancelled) split. Reads
//! a, dr [m], N, km0, dk, kmx [m^-1], nk (nkAlloc on the shared k grid of a bounded-cavity spectrum
//! scan), EB, EBmode and the dielectric elements; writes r_v, k_v, IndexIntegral and split
//! (library/stages/preparation_state.h).
void PrepareDifferentialEquations();
//! ".for differential equation preparation": r_v with (int)(N + 1) entries, k_v with nk + 1.
void AllocatePreparation();
void FreePreparation();

//! The asymptotic index g(r) = sqrt((-P(r))/S(r)), -P with both parts negated (principal root);
//! or of the elements given.
Complex AsymptoticIndex(double r);
Complex AsymptoticIndex(const DielectricElements& e);

//! The trapezoid rule with N + 1 intervals for the integral of f from r to a:
//! h ((f(r) + f(a))/2 + sum over l = 1..N of f(r + l h)), h = (a - r)/(N + 1), summed in that order.
template <typename Integrand>
Complex TrapezoidToEdge(double r, Integrand f) {
  const LibraryParams& p = lib.p;
  const double h = (p.a - r) / (p.N + 1);
  Complex sum = (f(r) + f(p.a)) / 2;
  for (int l = 1; l <= p.N; ++l) sum += f(r + l * h);
  return h * sum;
}

//! The phase correction Phi(r), 0 outside [0, a]: F(a) - F(r) plus the trapezoid rule with N + 1
//! intervals for the integral of G from r to a, where
//! F(r) = (-m ln n(r)) D / (2 r sqrt((-P) S)) and
//! G(r) = (k0^2 (D^2 - S P) - (m ln n(r)/r^2) D) / (2 sqrt((-P) S)), the elements taken at r.
Complex PhaseCorrection(double r);

//! The split criterion at k [m^-1]: -k Im C, plus Im Phi(r0)/k when EBmode is 0.
double SplitCriterion(double k);

//! -1 when crit(k_0) >= EB; nk when crit(k_nk) does not exceed EB (also when it is not a number);
//! otherwise j - 1 for the first j whose criterion exceeds EB.
int FindSplit();

}  // namespace orbek::library
