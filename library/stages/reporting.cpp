#include "library/stages/reporting.h"

#include "library/stages/library_state.h"

namespace orbek::library {

namespace {

// The window copies every text at once and never writes it: the non-const parameters of the value
// forms are the decorated signatures, not an intent to modify.
char* Text(const char* text) { return const_cast<char*>(text); }

}  // namespace

void Flow(const char* text) { lib.cb.programflow(text); }
void Flow(const char* text, double value) { lib.cb.programflowValue(Text(text), value); }
void Step() { lib.cb.countup(); }
void Log(const char* text) {
  Flow(text);
  Step();
}
void LogFailure(const std::string& line) { Flow(line.c_str()); }
void Debug(const char* text) { lib.cb.debugmessage(Text(text)); }
void Debug(const char* text, double value) { lib.cb.debugmessageValue(Text(text), value); }

}  // namespace orbek::library
