#pragma once
// The built-in engine's entry, as the window's worker calls it, and the run's cancel request.

#include "calc/stages/cancel_request.h"
#include "calc/run/uniform_arguments.h"

namespace orbek::calc {

//! The entry of a uniform-density run, called once per run by the worker thread, with the 54
//! arguments of calc/run/uniform_arguments.h in the units of the parameter set (m, cm^-3, G, Hz, eV,
//! mTorr). \return errflags of the run (0 on success).
unsigned RunUniformEngine(ORBEK_UNIFORM_ARGUMENTS(ORBEK_ARGUMENT_DECLARATION, ORBEK_ARGUMENT_COMMA));

}  // namespace orbek::calc
