// The operations through which the engines report to the main window: the nine exports that the
// calculation library binds by name (Ant_User is in formula/) and the built-in engine's two debug-log
// operations.
//
// They are called on a worker thread and the controls belong to the GUI thread: each call copies its
// text and posts its operation, and the GUI thread applies the operations one at a time in the order
// of the calls. The debug log's duplicate tests run there, at delivery, so they see every line sent
// before. The window is looked up at delivery: one closed meanwhile receives nothing.

#include <cstdio>
#include <string>
#include <utility>

#include "calc/reporting.h"
#include "gui/form_headquarter.h"
#include "platform/exports.h"
#include "platform/gui_queue.h"

namespace orbek::gui {

namespace {

TFormHeadquarter* reportWindow = nullptr;  // GUI thread only

template <class Apply>
void Deliver(Apply apply) {
  platform::GuiQueue::post([apply = std::move(apply)] {
    if (reportWindow) apply(*reportWindow);
  });
}

//! The text followed by the value with 10 significant digits in general notation ("R = 2.5",
//! "no = 1e+12"), joined without a separator: the caller's text ends in its own.
std::string WithValue(const char* text, double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.10g", value);
  return calc::ConcatStrings(text, digits).get();
}

}  // namespace

void SetReportWindow(TFormHeadquarter* window) { reportWindow = window; }

void ReleaseReportWindow(TFormHeadquarter* window) {
  if (reportWindow == window) reportWindow = nullptr;
}

}  // namespace orbek::gui

using orbek::gui::Deliver;
using orbek::gui::TFormHeadquarter;
using orbek::gui::WithValue;
using orbek::gui::DebugRule;

void countup() {
  Deliver([](TFormHeadquarter& w) { w.ProgressBar1->stepIt(); });
}

void countmin() {
  Deliver([](TFormHeadquarter& w) { w.ProgressBar1->setValue(w.ProgressBar1->minimum()); });
}

void countmax() {
  Deliver([](TFormHeadquarter& w) { w.ProgressBar1->setValue(w.ProgressBar1->maximum()); });
}

void programflow(const char* text) {
  Deliver([line = std::string(text)](TFormHeadquarter& w) { w.AddRunLine(line); });
}

void programflow(char* text, double value) {
  Deliver([line = WithValue(text, value)](TFormHeadquarter& w) { w.AddRunLine(line); });
}

void debugmessage(char* text) {
  Deliver([line = std::string(text)](TFormHeadquarter& w) { w.AddDebugLine(line, DebugRule::Always); });
}

void debugmessage(char* text, double value) {
  Deliver([line = WithValue(text, value)](TFormHeadquarter& w) { w.AddDebugLine(line, DebugRule::ValueLine); });
}

void RsetBTN() {
  Deliver([](TFormHeadquarter& w) { w.ResetButtonsAfterRun(); });
}

void rundebugmessage_runstart() {
  Deliver([](TFormHeadquarter& w) { w.MarkDebugRunStart(); });
}

void rundebugmessage(const char* text) {
  Deliver([line = std::string(text)](TFormHeadquarter& w) { w.AddDebugLine(line, DebugRule::RunLine); });
}
