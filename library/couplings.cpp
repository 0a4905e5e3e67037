/*
 * Fills the antenna-couplings tables: for each k point it evaluates the cavity antenna spectrum at
 * +k and -k and stores their power weight. The tables are sized nk + 1 by AllocateCouplings, which
 * must run before CouplingsPart1 indexes them, and are released by FreeCouplings.
 */
#include "library/couplings.h"

#include <cmath>

#include "library/antenna.h"
#include "library/callbacks.h"
#include "library/library_state.h"

namespace orbek::library {

namespace {

// |z| = sqrt(re^2 + im^2), in that order.
double Modulus(const Complex& z) { return std::sqrt(z.re * z.re + z.im * z.im); }

}  // namespace

void AntennaCouplingsStage() {
  Log("antenna couplings");
  CouplingsPart1();
}

void AllocateCouplings() {
  Log(".for antenna couplings");
  const std::size_t size = static_cast<std::size_t>(lib.p.nk) + 1;
  CouplingsState& c = lib.couplings;
  c.K.Allocate(size);
  c.KM.Allocate(size);
  c.AI.Allocate(size);
}

void FreeCouplings() {
  Log(".for antenna couplings");
  CouplingsState& c = lib.couplings;
  c.K.Free();
  c.KM.Free();
  c.AI.Free();
}

void CouplingsPart1() {
  Log(".part 1/9( K, KM, AI )");
  const LibraryParams& p = lib.p;
  CouplingsState& c = lib.couplings;
  if (p.KphiOn != 0) OpenKpKmFile();
  // The divisor is at least 1, so it is never zero: ei = -2 gives 3.
  const double divisor = std::fabs(p.ei) + 1;
  // A cancel stops the loop and leaves the later entries as allocated.
  for (int j = 0; j <= p.nk && !CancelRequested(); ++j) {
    const double k = lib.grids.k_v[j];
    c.K[j] = CavityKphi(p.ant, k, p.LA, p.Nt, p.m);
    c.KM[j] = CavityKphi(p.ant, -k, p.LA, p.Nt, p.m);
    const double absK = Modulus(c.K[j]);
    const double absKM = Modulus(c.KM[j]);
    // For example, |K| = 3, |KM| = 4 and ei = 0 give (9 + 16)/1 = 25.
    c.AI[j] = (absK * absK + absKM * absKM) / divisor;
  }
}

}  // namespace orbek::library
