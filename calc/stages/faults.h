#pragma once
// Floating-point faults of a calculation, detected by flag tests (traps are never enabled).

#include <stdexcept>

namespace orbek::calc {

//! A floating-point fault (invalid operation, division by zero, overflow) raised while computing.
class ComputeFault : public std::runtime_error {
 public:
  ComputeFault() : std::runtime_error("floating-point fault while computing") {}
};

//! Throws ComputeFault when a fault flag was raised since the flags were last cleared.
void ThrowIfFault();

}  // namespace orbek::calc
