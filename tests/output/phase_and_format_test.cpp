// The phase of the Full files and the number text of every result file.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "output/phase_deg.h"
#include "output/result_stream.h"
#include "platform/fp_check.h"

namespace orbek::output {
namespace {

struct PhaseCase {
  long double x, y;
  const char* want;  // 20 significant digits
};

TEST(PhaseDeg, PinsOnTheAxesAndDiagonals) {
  // The factor 57.29577951308238 lies about 1e-15 above 180/pi, which the last digits show.
  const PhaseCase cases[] = {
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
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.x)) + ", " + std::to_string(static_cast<double>(c.y)));
    platform::ClearFpFaults();
    const long double p = PhaseDeg(c.x, c.y);
    EXPECT_FALSE(platform::FpFaultRaised());
    EXPECT_EQ(FormatNumber(p), c.want);
  }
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

}  // namespace
}  // namespace orbek::output
