#include "calc/bessel.h"
#include "calc/complex_functions.h"
#include "calc/numerics/special_functions.h"

namespace orbek::calc {

namespace {
constexpr int kSeriesTerms = 31;
}  // namespace

Complex BesselJSeries(int n, const Complex& z) {
  const Complex w = z / Complex(2, 0);
  Complex sum;
  for (int i = 0; i < kSeriesTerms; ++i) {
    Complex t = Pow(w, n + 2 * i);
    // (n + i)! as Gamma(n + i + 1) from the double Lanczos form, held as a double.
    const long double D = numerics::factorial(i) * static_cast<double>(numerics::gamma_fn(n + i + 1.0));
    if (i % 2 == 1) t = -t;
    sum += t / Complex(D, 0);
  }
  return sum;
}

}  // namespace orbek::calc
