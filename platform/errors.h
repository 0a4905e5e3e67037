#pragma once
// The kinds of failure that a window handler can raise. The launch sorts escaped exceptions by kind
// (a field that is not a number, a floating-point fault, an input it refuses, anything else), so each
// kind has a type of its own; the texts are the ones the user sees in the exception box.

#include <stdexcept>
#include <string>
#include <string_view>

namespace orbek::platform {

//! A field's text is not a number of the required form.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

//! A floating-point fault (invalid operation, division by zero, overflow) found by the flag test.
class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

//! An input that the launch refuses before any engine sees it; the text is the refusal's run-log
//! form, "<input> = <value> refused: <rule>".
class InputRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

//! A file could not be written or read.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

//! Throws FloatingPointError naming the fault when a fault flag is raised; the flags are cleared.
//! Call it right after the arithmetic of a checked region, before any Qt call, because an ordered
//! comparison with a NaN inside Qt would raise FE_INVALID too.
void ThrowOnFpFault();

}  // namespace orbek::platform
