#pragma once
// A worker's field as the argument of its engine's entry, so that each worker's call is generated from
// the entry's argument list (calc/run/uniform_arguments.h, platform/clhde_arguments.h).

#include <string>
#include <type_traits>

namespace orbek::gui {

//! The field as an argument of type T: the texts and flag arrays as pointers into the worker, which
//! outlives the call; everything else converted (the library's extended reals to doubles).
template <typename T, typename Field>
T ArgumentOf(Field& field) {
  if constexpr (std::is_same_v<Field, std::string>) {
    return field.c_str();
  } else if constexpr (requires { field.data(); }) {
    return field.data();
  } else {
    return static_cast<T>(field);
  }
}

}  // namespace orbek::gui
