#pragma once
// A member of the run's parameter set as the argument of an engine's entry, so that each worker's call
// is generated from the entry's argument list (calc/run/uniform_arguments.h, platform/clhde_arguments.h)
// by the names of its arguments.

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace orbek::gui {

//! A group of file flags as the built-in engine takes it, 7 bytes of 0 or 1. The argument is a
//! temporary of the call's full expression: it lives until the engine returns.
struct FlagBytes {
  std::array<std::uint8_t, 7> bytes{};
  operator const std::uint8_t*() const { return bytes.data(); }
};

//! The member as an argument of type T: the texts and the library's flag groups as pointers into the
//! worker's parameter set, which outlives the call; the built-in engine's flag groups as bytes;
//! everything else converted (the library's extended reals to doubles).
template <typename T, typename Field>
auto ArgumentOf(Field& field) {
  if constexpr (std::is_same_v<Field, std::string>) {
    return static_cast<T>(field.c_str());
  } else if constexpr (std::is_same_v<T, const std::uint8_t*>) {
    FlagBytes flags;
    for (std::size_t i = 0; i < flags.bytes.size(); ++i) flags.bytes[i] = field[i] != 0 ? 1 : 0;
    return flags;
  } else if constexpr (requires { field.data(); }) {
    return static_cast<T>(field.data());
  } else {
    return static_cast<T>(field);
  }
}

}  // namespace orbek::gui
