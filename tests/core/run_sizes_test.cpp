// Pins of the sizes a run derives from its inputs. The built-in engine's inputs are long double
// literals, as the window's parser delivers them; widened doubles give other integers for several
// of these rows, and the library's double instance gives its own.

#include "core/run/run_sizes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbek::run {
namespace {

// Both engines count the axial steps by one rule, each in its own number type from its own inputs:
// the built-in engine from long doubles, the library from doubles. The ranges whose double product
// lies just below a whole number (-0.29 .. 0.29 gives 57.999999999999993; the window's "Bounded"
// tab gives +-0.29 for Lc = 0.58) count it whole in both.
TEST(RunSizes, AxialStepsAreCountedAlikeByBothEngines) {
  struct Case { long double z0, zx; int nz; };
  const Case cases[] = {
      {-0.29L, 0.29L, 58},   {-0.57L, 0.57L, 114},  {-0.58L, 0.58L, 116},  {-1.13L, 1.13L, 226},
      {-1.14L, 1.14L, 228},  {-1.15L, 1.15L, 230},  {-1.16L, 1.16L, 232},  {0, 0.29L, 29},
      {0, 0.57L, 57},        {0, 1.15L, 115},       {-0.145L, 0.145L, 29}, {-0.63L, 0.63L, 126},
      {0, 0.005L, 0},        {0, 0.0099999L, 0},    {0.63L, 0.63L, 0},     {0, 1000, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.z0 << " .. " << c.zx);
    EXPECT_EQ(AxialStepCount(c.z0, c.zx), c.nz) << "built-in engine";
    EXPECT_EQ(AxialStepCount<double>(static_cast<double>(c.z0), static_cast<double>(c.zx)), c.nz) << "library";
  }
}

TEST(RunSizes, KIntervalsCountAWholeNumberOfStepsOnce) {
  struct Case { const char* name; long double km0, dk, kmx; int nk; };
  // The bounded cavity: km0 = dk = u = pi/Lc and kmx = 2u*f give exactly 2f - 1 steps, but the
  // extended quotient for Lc = 0.3, f = 3 is 5.00000000000000000043, whose plain ceiling is 6.
  const long double u = 3.141592653589793 / 0.3L;
  const Case cases[] = {
      {"window defaults, a short last interval", 5, 2, 50, 23},
      {"kmx = km0", 5, 2, 5, 0},
      {"5 .. 5.9 by 0.3, quotient 3.0000000000000000002", 5, 0.3L, 5.9L, 3},
      {"bounded cavity Lc = 0.3, f = 3", u, u, (u * 2) * 3, 5},
      {"a last interval of 1e-6", 5, 2, 51.000001L, 24},
      {"kmx below km0 (the automatic range is set later)", 3, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KIntervalCount(c.km0, c.dk, c.kmx), c.nk);
  }
}

TEST(RunSizes, RadialRowIsTheFirstGridRadiusAboveRp) {
  // (0.02/0.05)*50 is 19.9999999999999999983 in extended precision and 20 once rounded to double.
  EXPECT_EQ(RadialRowOf(0.02L, 0.05L, 49), 20);
  EXPECT_EQ(RadialRowOf(0.0005L, 0.05L, 49), 0);  // below the first radius a/(N + 1)
  EXPECT_EQ(RadialRowOf(0.05L, 0.05L, 49), 50);   // rp = a lies beyond the last row
}

TEST(RunSizes, HeliconWaveNumberEstimate) {
  // fo = 13.56 MHz, no = 1e12 cm^-3, Bo = 200 G: 1.12e-7 * sqrt(6.78e16) = 29.163...
  EXPECT_NEAR(EstimatedHeliconK(1.356e7L, 1e12L, 200), 1.12e-7 * std::sqrt(6.78e16), 1e-12);
}

// The library computes in double.
TEST(RunSizes, DoubleInstanceIsTheLibrarysArithmetic) {
  EXPECT_EQ(KIntervalCount<double>(5, 0.3, 5.9), 3);
  EXPECT_EQ(RadialRowOf<double>(0.02, 0.05, 49), 20);
}

// Lc = 1 m, fo = 13.56 MHz, no = 1e12 cm^-3, Bo = 200 G: kh = 29.163, kh/u = 9.28 with u = pi/Lc,
// so 2u floor(9.28) = 18 pi, with each engine's pi; a low density keeps two modes, 2 pi/Lc.
TEST(RunSizes, AutomaticKMaximumKeepsAnEvenNumberOfCavityModes) {
  constexpr long double kEnginePi = 3.141592653589793;
  constexpr double kLibraryPi = 3.14159265358979;
  EXPECT_EQ(AutoKMaxOf(1.356e7L, 1, 1e12L, 200, kEnginePi), (kEnginePi * 2) * 9);
  EXPECT_EQ(AutoKMaxOf<double>(1.356e7, 1, 1e12, 200, kLibraryPi), (kLibraryPi * 2) * 9);
  EXPECT_NE(AutoKMaxOf<double>(1.356e7, 1, 1e12, 200, kLibraryPi), AutoKMaxOf<double>(1.356e7, 1, 1e12, 200, kEnginePi));
  EXPECT_EQ(AutoKMaxOf(1.356e7L, 1, 1e9L, 2000, kEnginePi), kEnginePi * 2);
}

}  // namespace
}  // namespace orbek::run
