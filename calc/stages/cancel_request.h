#pragma once
// The cancel request of a uniform-density run: the one flag the window and the engine share.

#include <atomic>
#include <cstdint>

//! Cancel request of a uniform-density run: set by the window's "&Cancel", read by the engine at its
//! test points. Atomic, because the GUI thread writes it while the worker reads.
extern std::atomic<std::uint8_t> ConstThCancel;

namespace orbek::calc {

//! The engine's cancel test: true once "&Cancel" was pressed. A relaxed load suffices, because the
//! flag carries no data with it; a set flag is seen at the next test point.
inline bool CancelRequested() { return ConstThCancel.load(std::memory_order_relaxed) != 0; }

}  // namespace orbek::calc
