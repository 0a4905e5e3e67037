// The dielectric elements against Stix's cold-plasma sums over electrons and one ion species,
// written here from the plasma and cyclotron frequencies, with the electron collisions of the model
// as omega -> omega + i nu in the resonant denominators.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "core/physics/constants.h"
#include "library/stages/dielectric.h"
#include "library/stages/plasma_model.h"
#include "tests/library/library_fixture.h"

namespace orbek::testing {
namespace {

using cd = std::complex<double>;

struct Stix {
  cd S, D, P;
};

// R, L and P of electrons and ions: R = 1 - sum wp^2/(w (w + i nu + eps wc)), L with -eps wc,
// P = 1 - sum wp^2/(w (w + i nu)); eps = -1 for electrons, +1 for ions.
Stix StixElements(double omega, double wpe2, double wce, double nuElectron, double massRatio) {
  const double wpi2 = wpe2 / massRatio, wci = wce / massRatio;
  const cd we(omega, nuElectron);
  const cd R = 1.0 - wpe2 / (omega * (we - wce)) - wpi2 / (omega * (omega + wci));
  const cd L = 1.0 - wpe2 / (omega * (we + wce)) - wpi2 / (omega * (omega - wci));
  const cd P = 1.0 - wpe2 / (omega * we) - wpi2 / (omega * omega);
  return {(R + L) / 2.0, (R - L) / 2.0, P};
}

class Dielectric : public LibraryFixture {
 protected:
  void ExpectStix(double r) {
    library::ConstantsStage();
    library::DensityProfileStage();
    library::CollisionRatesStage();
    library::DielectricStage();
    // The model's scales: kpe = wpe/c per root density, the cyclotron frequency 2.8 MHz per gauss.
    const double omega = physics::TWO_PI * p.fo;
    const double wpe = library::LocalKpe(r) * physics::C_LIGHT;
    const double wce = physics::TWO_PI * 2.8e6 * p.Bo;
    const Stix want = StixElements(omega, wpe * wpe, wce, library::CollisionRate(r) * omega, 1836 * p.ionA);
    const library::DielectricElements got = library::Dielectric(r);
    // The model's k0 is omega times the rounded 1/c: the elements agree to a few 1e-16 of their size.
    const double scale = std::abs(want.S) + std::abs(want.D) + std::abs(want.P);
    EXPECT_NEAR(got.S.re, want.S.real(), 1e-13 * scale);
    EXPECT_NEAR(got.S.im, want.S.imag(), 1e-13 * scale);
    EXPECT_NEAR(got.D.re, want.D.real(), 1e-13 * scale);
    EXPECT_NEAR(got.D.im, want.D.imag(), 1e-13 * scale);
    EXPECT_NEAR(got.P.re, want.P.real(), 1e-13 * scale);
    EXPECT_NEAR(got.P.im, want.P.imag(), 1e-13 * scale);
  }
};

TEST_F(Dielectric, CollisionlessElementsAreStixsSums) {
  run.col = 0;
  for (const char* ion : {"Ar", "H2"})
    for (double Bo : {50.0, 200.0, 1000.0}) {
      SCOPED_TRACE(std::string(ion) + " " + std::to_string(Bo));
      run.ion = ion, run.Bo0 = Bo;
      Intake();
      for (double r : {0.001, 0.03, 0.05}) ExpectStix(r);
      EXPECT_EQ(library::DielectricS(0.03).im, 0);
      EXPECT_EQ(library::DielectricP(0.03), 1 - (p.kpe * p.kpe * library::DensityProfile(0.03) / (p.k0 * p.k0)) *
                                                   (1 / p.Mratio + 1));
    }
}

TEST_F(Dielectric, CollisionsEnterAsComplexElectronFrequency) {
  run.Tea = 2, run.Tec = 6, run.Pga = 5, run.Pgc = 30, run.col = 3;
  Intake();
  for (double r : {0.001, 0.025, 0.05}) ExpectStix(r);
}

TEST_F(Dielectric, VacuumWithoutDensity) {
  run.no0 = run.nox = 1e-30;
  Intake();
  library::ConstantsStage();
  library::DensityProfileStage();
  library::DielectricStage();
  const library::DielectricElements e = library::Dielectric(0.02);
  EXPECT_NEAR(e.S.re, 1, 1e-30);
  EXPECT_NEAR(e.P.re, 1, 1e-30);
  EXPECT_NEAR(e.D.re, 0, 1e-30);
}

}  // namespace
}  // namespace orbek::testing
