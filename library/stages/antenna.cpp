#include "library/stages/antenna.h"

#include <cmath>
#include <complex>
#include <locale>

#include "core/physics/constants.h"
#include "core/run/antennas_and_profiles.h"
#include "library/stages/complex_functions.h"
#include "library/stages/constants.h"

namespace orbek::library {

namespace {

// sin(x)/x and sin(x/2)/x with their limits at x = 0: a wave number on the removable singularity
// (the bounded cavity puts one there, e.g. Lc = 0.8, LA = 0.2, m = 1) is a valid point of the
// spectrum, not a 0/0.
double Sinc(double x) { return x == 0 ? 1 : std::sin(x) / x; }
double HalfSinc(double x) { return x == 0 ? 0.5 : std::sin(x / 2) / x; }

void RecordUserCurrent(double k, double LA, double m, const Complex& value) {
  const LibraryParams& p = lib.p;
  std::ofstream& f = lib.kpKmFile;
  f << k << ',' << LA << ',' << m << ',' << p.q1 << ',' << p.q2 << ',' << p.q3 << ',' << p.q4 << ','
    << std::complex<double>(value.re, value.im) << "\r\n";
}

}  // namespace

void OpenKpKmFile() {
  if (lib.kpKmOpened) return;
  lib.kpKmOpened = true;
  std::ofstream& f = lib.kpKmFile;
  f.open("KP_KM.csv", std::ios::out | std::ios::trunc | std::ios::binary);
  f.imbue(std::locale::classic());
  f << "k,LA,m,q1,q2,q3,q4,F_ant\r\n";
}

Complex HelixTurnSum(double Nt, double LA, double k, double m) {
  const double h = k * LA / 2;
  const double s = Sinc(h / Nt - m * physics::PI);
  Complex T;
  for (int t = 1; t <= static_cast<int>(Nt); ++t) {
    const double angle = (Nt + 1 - 2 * t) * h / Nt;
    T += Complex(std::cos(angle), std::sin(angle));
  }
  const Complex U = s * T;
  return {2 * (U.re + std::sin(h) / (m * physics::PI)), 2 * U.im};
}

Complex AntennaKphi(int type, double k, double LA, double Nt, double m) {
  const LibraryParams& p = lib.p;
  if (p.KphiOn != 0) {
    const AntUserValue v = lib.cb.Ant_User(k, p.q1, p.q2, p.q3, p.q4, m, LA);
    const Complex value(v.re, v.im);
    RecordUserCurrent(k, LA, m, value);
    return value;
  }
  const double h = k * LA / 2;
  switch (type) {
    case run::ONE_LOOP:
      return 1;
    case run::TWO_LOOPS_SAME:
      return 2 * std::cos(h);
    case run::TWO_LOOPS_OPPOSITE:
      return {0, -2 * std::sin(h)};
    case run::NAGOYA_III:
      return {0, -2 / (m * physics::PI) * std::sin(h) * std::sin(m * physics::PI / 2)};
    case run::BOSWELL:  // Nt is the angle one gap subtends [degrees]
      return {0, -2 / (m * physics::PI) * std::sin(h) * std::cos(m * Nt * physics::PI * 0.5 * DEGREE_OVER_HALF_PI)};
    case run::HALF_HELIX:
      return HalfSinc(k * LA - m * physics::PI) * (-2 * k * LA / (m * physics::PI));
    case run::T_TURN_HELIX:
      return HelixTurnSum(Nt, LA, k, m);
    default:
      return 0;
  }
}

Complex CavityKphi(int type, double k, double LA, double Nt, double m) {
  const LibraryParams& p = lib.p;
  if (p.Automatic == 0) return AntennaKphi(type, k, LA, Nt, m);
  // The two evaluations in this order: with the user formula they are two lines of KP_KM.csv.
  const Complex antenna = AntennaKphi(type, k, LA, Nt, m);
  const Complex image = AntennaKphi(type, -k, LA, Nt, m);
  return antenna * Exp({0, -k * p.ZA}) + p.ei * Exp({0, -k * p.Lc}) * Exp({0, k * p.ZA}) * image;
}

}  // namespace orbek::library
