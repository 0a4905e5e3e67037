#pragma once
// Distinct values in every number argument of either engine's call, for the tests that each argument
// reaches the member of its name: reals 1 + i/10 for the i-th argument (none of them a double, so
// that a member of the wrong precision shows), whole numbers 100 + i, true for a bool. Texts, flag
// arrays and pointers keep the values they have.

#include <type_traits>

#include "calc/run/uniform_arguments.h"
#include "platform/clhde_arguments.h"

namespace orbek::testing {

template <class T>
void SetDistinct(T& x, int i) {
  if constexpr (std::is_same_v<T, bool>) {
    x = true;
  } else if constexpr (std::is_floating_point_v<T>) {
    x = 1 + static_cast<T>(i) / 10;
  } else if constexpr (std::is_integral_v<T>) {
    x = static_cast<T>(100 + i);
  }
}

#define ORBEK_SET_DISTINCT(type, name) SetDistinct(a.name, ++i);

inline void SetDistinctNumbers(UniformArguments& a) {
  int i = 0;
  ORBEK_UNIFORM_ARGUMENTS(ORBEK_SET_DISTINCT, ORBEK_ARGUMENT_NOTHING)
}

inline void SetDistinctNumbers(ClhdeArguments& a) {
  int i = 0;
  ORBEK_CLHDE_ARGUMENTS(ORBEK_SET_DISTINCT, ORBEK_ARGUMENT_NOTHING)
}

#undef ORBEK_SET_DISTINCT

}  // namespace orbek::testing
