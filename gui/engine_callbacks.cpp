// The operations through which the engines report to the main window's launcher: the nine exports
// that the calculation library binds by name (Ant_User is in formula/) and the built-in engine's two
// debug-log operations.
//
// They are called on a worker thread and the controls belong to the GUI thread: each call copies its
// text and posts its operation, and the GUI thread applies the operations one at a time in the order
// of the calls. The debug log's duplicate tests run there, at delivery, so they see every line sent
// before. The launcher is looked up at delivery: one gone meanwhile receives nothing.

#include <string>
#include <utility>

#include "core/run/log_texts.h"
#include "gui/launcher.h"
#include "gui/log_page.h"
#include "platform/controls.h"
#include "platform/exports.h"
#include "platform/gui_queue.h"

namespace orbek::gui {

namespace {

Launcher* reportTarget = nullptr;  // GUI thread only

template <class Apply>
void Deliver(Apply apply) {
  platform::GuiQueue::post([apply = std::move(apply)] {
    if (reportTarget) apply(*reportTarget);
  });
}

std::string WithValue(const char* text, double value) { return run::WithLogValue(text, value).get(); }

}  // namespace

void SetReportTarget(Launcher* launcher) { reportTarget = launcher; }

void ReleaseReportTarget(Launcher* launcher) {
  if (reportTarget == launcher) reportTarget = nullptr;
}

}  // namespace orbek::gui

using orbek::gui::Deliver;
using orbek::gui::Launcher;
using orbek::gui::WithValue;
using orbek::gui::DebugRule;

void countup() {
  Deliver([](Launcher& l) { l.progressBar().stepIt(); });
}

void countmin() {
  Deliver([](Launcher& l) { l.progressBar().setValue(l.progressBar().minimum()); });
}

void countmax() {
  Deliver([](Launcher& l) { l.progressBar().setValue(l.progressBar().maximum()); });
}

void programflow(const char* text) {
  Deliver([line = std::string(text)](Launcher& l) { l.AddRunLine(line); });
}

void programflow(char* text, double value) {
  Deliver([line = WithValue(text, value)](Launcher& l) { l.AddRunLine(line); });
}

void debugmessage(char* text) {
  Deliver([line = std::string(text)](Launcher& l) { l.logs().AddDebugLine(line, DebugRule::Always); });
}

void debugmessage(char* text, double value) {
  Deliver([line = WithValue(text, value)](Launcher& l) { l.logs().AddDebugLine(line, DebugRule::ValueLine); });
}

void RsetBTN() {
  Deliver([](Launcher& l) { l.ResetButtonsAfterRun(); });
}

void rundebugmessage_runstart() {
  Deliver([](Launcher& l) { l.logs().MarkDebugRunStart(); });
}

void rundebugmessage(const char* text) {
  Deliver([line = std::string(text)](Launcher& l) { l.logs().AddDebugLine(line, DebugRule::RunLine); });
}
