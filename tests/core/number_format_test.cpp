// The phase of the Full files and the number text of every result file, in the built-in engine's
// long double and the calculation library's double.

#include "core/writers/number_format.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace orbek::writers {
namespace {

template <typename Real>
struct PhaseCase {
  Real x, y;
  const char* want;  // 20 significant digits
};

template <typename Real>
void ExpectPhases(std::initializer_list<PhaseCase<Real>> cases) {
  for (const PhaseCase<Real>& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.x)) + ", " + std::to_string(static_cast<double>(c.y)));
    std::feclearexcept(FE_ALL_EXCEPT);
    const Real p = PhaseDeg(c.x, c.y);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
    EXPECT_EQ(FormatNumber(p), c.want);
  }
}

TEST(PhaseDeg, PinsOnTheAxesAndDiagonals) {
  // The factor 57.29577951308238 lies about 1e-15 above 180/pi, which the last digits show.
  ExpectPhases<long double>({
      {1, 0, "0"},
      {-1, 0, "180"},
      {0, 1, "90.000000000000092412"},
      {0, -1, "269.99999999999990757"},
      {-0.0L, 1, "90.000000000000092412"},  // a zero real part of either sign: the sign of y decides
      {-0.0L, -1, "269.99999999999990757"},
      {1, 1, "45.000000000000046206"},
      {-1, -1, "225.00000000000004621"},
      {1, -1, "314.99999999999995379"},
      {-1, 1, "134.99999999999995379"},
      {3, 3, "45.000000000000046206"},
      {1e-4000L, 1e4000L, "90.000000000000092412"},  // y/x beyond the double range: infinite
      {0, 0, "nan"},
  });
}

// The library's phases: the double pi/4 and pi/2 (the values of the double atan) times the factor.
TEST(PhaseDeg, DoubleInstanceGivesTheLibrarysValues) {
  ExpectPhases<double>({
      {1, -1, "314.99999999999994316"},
      {0, 1, "90.000000000000085265"},
      {-0.0, 1, "90.000000000000085265"},  // not 270: -0 counts as not negative
      {0, -1, "269.99999999999988631"},
      {1, 1, "45.000000000000042633"},
      {-1, 0, "180"},
      {1e-300, 1e300, "90.000000000000085265"},  // y/x beyond the double range: infinite
      {2, 1e308, "90.000000000000085265"},
      {0, 0, "nan"},
  });
}

TEST(PhaseDeg, AgreesWithAtan2AroundTheCircle) {
  const long double scale = 57.29577951308238 / (180 / 3.14159265358979323846264338327950288L);
  for (int degree = -179; degree < 180; degree += 7) {
    const long double a = degree * 3.14159265358979323846264338327950288L / 180;
    const long double x = std::cos(a), y = std::sin(a);
    long double want = std::atan2(y, x) * (180 / 3.14159265358979323846264338327950288L) * scale;
    if (want < 0) want += 360;
    SCOPED_TRACE(degree);
    EXPECT_NEAR(PhaseDeg(x, y), want, 1e-12L);
  }
}

struct NumberCase {
  long double x;
  const char* want;
};

TEST(ResultNumbers, TwentySignificantDigitsInGeneralNotation) {
  const NumberCase cases[] = {
      {1e12L, "1000000000000"},
      {1e20L, "1e+20"},
      {1e19L, "10000000000000000000"},
      {0.0001L, "0.0001"},
      {0x1p-20L, "9.5367431640625e-07"},  // below 1e-4: exponent form, trailing zeros dropped
      {static_cast<long double>(0.01), "0.010000000000000000208"},  // the axial step dz
      {200, "200"},
      {-2.5L, "-2.5"},
      {-0.0L, "-0"},
      {std::numeric_limits<long double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<long double>::quiet_NaN(), "nan"},
      {std::numeric_limits<long double>::infinity(), "inf"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(FormatNumber(c.x), c.want);
  }
}

TEST(ResultNumbers, DoubleInstanceWritesTheSameFormat) {
  struct DoubleCase {
    double x;
    const char* want;
  };
  const DoubleCase cases[] = {
      {1e12, "1000000000000"},
      {1e20, "1e+20"},
      {1.5e-5, "1.500000000000000038e-05"},
      {-0.0, "-0"},
      {std::sqrt(5.0), "2.2360679774997898051"},
      {-std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(FormatNumber(c.x), c.want);
  }
}

}  // namespace
}  // namespace orbek::writers
