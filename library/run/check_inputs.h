#pragma once
// The library's input checks: every value that would make it divide by zero before computing,
// index outside a table, loop without end or allocate without bound is refused here, before
// anything is derived or allocated. A value that is not a number fails every test.

namespace orbek::library {

//! Logs ".checking" (no progress step) and applies the tests in their order; the first that fails
//! sets errcode and bit 0x20 of errflags. \return 1 when a test failed, else 0.
int CheckInputs();

}  // namespace orbek::library
