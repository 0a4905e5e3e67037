#pragma once
// The functions through which the engines report to the main window.
//
// The main program defines them (the window side; the user antenna current in formula/) and exports
// them dynamically; the calculation library binds the nine exports from the program's global scope by
// their mangled names (platform/export_names.h). They keep C++ linkage and the constness of their
// decorated signatures, because the mangled names are the lookup keys. The built-in engine calls them
// directly, together with the two engine-only operations at the end of this file.
//
// The calculation library's own export, `clhde`, is declared here too, so that the program resolves
// it under the mangled name of this one declaration.
//
// Every call may come from a worker thread: the window side copies the texts before returning and
// applies the operations on the GUI thread in the order of the calls.

#include "platform/clhde_arguments.h"

// ---- The nine exports ----

//! Advances the progress bar by one step; past its maximum it starts again from the minimum.
void countup();
//! Sets the progress bar to its minimum.
void countmin();
//! Sets the progress bar to its maximum.
void countmax();
//! Appends the text as a new line of the run log.
void programflow(const char* text);
//! Appends the text followed by the value (10 significant digits, general notation) to the run log.
void programflow(char* text, double value);
//! Appends the text as a new line of the debug log.
void debugmessage(char* text);
//! Appends the text followed by the value to the debug log unless any line of it is equal.
void debugmessage(char* text, double value);
//! End of a run: disables "&Cancel", then enables "&Calculate".
void RsetBTN();

//! Value of the user antenna current: real part first.
struct AntUserValue {
  double re;
  double im;
};
//! The user antenna formula of the current run at wave number k [m^-1]. Never fails into the
//! caller: a formula that cannot be evaluated there gives a quiet NaN pair.
AntUserValue Ant_User(double k, double q1, double q2, double q3, double q4, double m, double LA) noexcept;

// ---- The calculation library's export ----

//! The calculation library's entry: one whole run of a non-uniform density profile on the calling
//! thread, reporting through the nine exports above. `profcoef` points at six profile coefficients,
//! `zpflags` and `rpflags` at seven file flags each, `cancelflag` at the run's cancel flag; all stay
//! valid for the whole call and are only read. \return errflags of the run (0 on success).
unsigned clhde(ORBEK_CLHDE_ARGUMENTS(ORBEK_ARGUMENT_DECLARATION, ORBEK_ARGUMENT_COMMA));

// ---- Engine-only operations of the built-in engine (not exported) ----

//! Marks the start of a run in the debug log: de-duplication of rundebugmessage looks only at the
//! lines appended after this mark.
void rundebugmessage_runstart();
//! Appends the text to the debug log unless the run-scoped de-duplication rule drops it.
void rundebugmessage(const char* text);
