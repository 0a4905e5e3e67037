#pragma once
// A stand-in for the built-in engine's entry, put into the worker's seam: it records the 54
// arguments it gets and reports like a short run; with `waitForCancel` it keeps running until
// "&Cancel" sets its flag.

#include <atomic>
#include <chrono>
#include <thread>
#include <type_traits>

#include "calc/stages/engine_state.h"
#include "platform/exports.h"
#include "tests/support/uniform_run_args.h"

namespace orbek::gui::testing {

struct FakeUniformEngine {
  static inline orbek::testing::UniformRunArgs recorded;
  static inline std::atomic<int> calls{0};
  static inline std::atomic<bool> waitForCancel{false};
  static inline std::atomic<bool> sawCancel{false};

  // An argument into the record's own field: the texts and the flag arrays are copied.
  template <typename Field, typename Value>
  static void Record(Field& field, const Value& value) {
    if constexpr (std::is_array_v<Field>) {
      for (std::size_t i = 0; i < std::extent_v<Field>; ++i) field[i] = value[i];
    } else {
      field = value;
    }
  }

  static void Reset() {
    recorded = {};
    calls = 0;
    waitForCancel = false;
    sawCancel = false;
  }

  static unsigned Run(ORBEK_UNIFORM_ARGUMENTS(ORBEK_ARGUMENT_DECLARATION, ORBEK_ARGUMENT_COMMA)) {
    auto& r = recorded;
#define ORBEK_RECORD(type, name) Record(r.name, name);
    ORBEK_UNIFORM_ARGUMENTS(ORBEK_RECORD, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_RECORD
    ++calls;
    programflow("fake engine");
    if (waitForCancel) {
      for (int i = 0; i < 2000 && ConstThCancel.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      sawCancel = ConstThCancel.load() != 0;
      programflow("cancel seen");
    }
    RsetBTN();
    return 0;
  }
};

}  // namespace orbek::gui::testing
