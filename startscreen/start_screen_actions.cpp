/*
 * Maps each control's Action to a desktop request or to one of its own actions. The program and
 * the documents are resolved against the distribution folder given at construction. Install asks
 * the dialogs for a folder, copies with the injected copier and reports the result. The dialogs
 * and the desktop are held by reference and must outlive this object.
 */
#include "startscreen/start_screen_actions.h"

#include <system_error>
#include <utility>

namespace orbek::startscreen {

StartScreenActions::StartScreenActions(platform::Dialogs& dialogs, platform::Desktop& desktop,
                                       std::filesystem::path distribution, std::string presetFolder, CopyFile copy)
    : dialogs_(dialogs),
      desktop_(desktop),
      distribution_(std::move(distribution)),
      presetFolder_(std::move(presetFolder)),
      copy_(std::move(copy)) {}

void StartScreenActions::Perform(const PictureControl& control) {
  switch (control.action) {
    case Action::Minimise: desktop_.minimiseApplication(); break;
    case Action::End: desktop_.endApplication(); break;
    case Action::Install: Install(); break;
    case Action::RunMainProgram: RunMainProgram(); break;
    // control.document is read only for this action; the other rows carry nullptr.
    case Action::OpenDocument: OpenDocument(control.document); break;
  }
}

void StartScreenActions::Install() {
  // The preset is only offered, never made: a folder that does not exist is not preselected.
  std::error_code ec;
  // The error-code form does not throw, and an error here counts as the folder being absent.
  const bool presetExists = !presetFolder_.empty() && std::filesystem::is_directory(presetFolder_, ec);
  const auto chosen = dialogs_.chooseFolder(kInstallDialogTitle, presetExists ? presetFolder_ : std::string());
  // An empty answer names no folder; the bare names would land in the current directory.
  if (!chosen || chosen->empty()) return;
  // The copy finishes before the report is built, and both use the same chosen folder.
  const InstallReport report = ReportInstallation(*chosen, InstallDistribution(distribution_, *chosen, copy_));
  // An incomplete installation is shown with the warning icon.
  dialogs_.message(report.text, "ORBEK", report.complete ? platform::Icon::Information : platform::Icon::Warning);
}

// The program is looked up in the distribution folder, not the current directory.
void StartScreenActions::RunMainProgram() { desktop_.startProgram((distribution_ / kMainProgram).string()); }

void StartScreenActions::OpenDocument(const char* name) { dialogs_.openDocument((distribution_ / name).string()); }

}  // namespace orbek::startscreen
