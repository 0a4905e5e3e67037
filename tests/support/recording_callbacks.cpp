/*
 * Keeps every engine callback of platform/exports.h, in call order, in one process-wide Recorder
 * guarded by a mutex. Each callback at the bottom tags its call with a Call value and forwards it
 * to Recorder::Instance(). The views RunLog, DebugLines and CountUps each filter a copy taken by
 * Events().
 */
#include "tests/support/recording_callbacks.h"

#include <cstdio>

#include "platform/exports.h"

namespace orbek::testing {

Recorder& Recorder::Instance() {
  // Built on first use and shared by every callback, so events pile up across runs until Clear.
  static Recorder recorder;
  return recorder;
}

void Recorder::Record(Call call, std::string text) {
  std::lock_guard lock(mutex_);
  events_.push_back({call, std::move(text)});
}

void Recorder::Clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

std::vector<Event> Recorder::Events() const {
  std::lock_guard lock(mutex_);
  // A copy, so callers filter it without holding the lock while other threads record.
  return events_;
}

std::vector<std::string> Recorder::RunLog() const {
  std::vector<std::string> lines;
  for (const auto& e : Events())
    if (e.call == Call::ProgramFlow) lines.push_back(e.text);
  return lines;
}

std::vector<std::string> Recorder::DebugLines() const {
  std::vector<std::string> lines;
  for (const auto& e : Events())
    if (e.call == Call::DebugMessage || e.call == Call::RunDebugMessage) lines.push_back(e.text);
  return lines;
}

int Recorder::CountUps() const {
  int n = 0;
  // The comparison adds 1 for a CountUp and 0 for anything else.
  for (const auto& e : Events()) n += e.call == Call::CountUp;
  return n;
}

namespace {
std::string WithValue(const char* text, double value) {
  char digits[64];
  // Ten significant digits: "x=" with 0.1 gives "x=0.1", and with 1e12 gives "x=1e+12".
  std::snprintf(digits, sizeof digits, "%.10g", value);
  return std::string(text) + digits;
}
}  // namespace

}  // namespace orbek::testing

using orbek::testing::Call;
using orbek::testing::Recorder;

void countup() { Recorder::Instance().Record(Call::CountUp); }
void countmin() { Recorder::Instance().Record(Call::CountMin); }
void countmax() { Recorder::Instance().Record(Call::CountMax); }
void programflow(const char* text) { Recorder::Instance().Record(Call::ProgramFlow, text); }
void programflow(char* text, double value) {
  Recorder::Instance().Record(Call::ProgramFlow, orbek::testing::WithValue(text, value));
}
void debugmessage(char* text) { Recorder::Instance().Record(Call::DebugMessage, text); }
void debugmessage(char* text, double value) {
  Recorder::Instance().Record(Call::DebugMessage, orbek::testing::WithValue(text, value));
}
void RsetBTN() { Recorder::Instance().Record(Call::RsetBTN); }
void rundebugmessage_runstart() { Recorder::Instance().Record(Call::RunStart); }
void rundebugmessage(const char* text) { Recorder::Instance().Record(Call::RunDebugMessage, text); }
