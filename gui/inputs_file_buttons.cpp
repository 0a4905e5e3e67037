// The inputs-file buttons: "Write inputs", "Read inputs" and "Upload Plot Inputs".

#include <QLineEdit>
#include <filesystem>

#include "gui/form_headquarter.h"
#include "gui/logic/inputs_file.h"
#include "gui/window_inputs.h"
#include "platform/dialogs.h"

namespace orbek::gui {

void TFormHeadquarter::Button_writeinputsClick() {
  platform::FileDialogOptions options;
  options.filter = "Space Limited (*.csv)|*.csv|All Files (*.*)|*.*";
  options.defaultExt = "csv";
  options.fileName = "*.csv";
  if (const auto path = dialogs_.saveFile(options)) {
    WindowInputs inputs(*this);
    WriteInputsFile(*path, false, inputs, dialogs_);
  }
}

void TFormHeadquarter::Button_readinputsClick() {
  // The result files are read relative to the current directory: whatever the dialog or the
  // reading does, the directory of the last launch comes back.
  struct RestoreCurrentPath {
    std::filesystem::path saved;
    ~RestoreCurrentPath() {
      std::error_code ec;
      if (!saved.empty()) std::filesystem::current_path(saved, ec);
    }
  } restore;
  std::error_code ec;
  restore.saved = std::filesystem::current_path(ec);
  platform::FileDialogOptions options;
  options.filter = "Comma Delimited(*.csv)|*.csv|All files (*.*)|*.*";
  options.mustExist = true;
  if (const auto path = dialogs_.openFile(options)) {
    WindowInputs inputs(*this);
    ReadInputsFile(*path, inputs, dialogs_);
  }
}

void TFormHeadquarter::BPlot_InputClick() {
  WindowInputs inputs(*this);
  ReadInputsFile(OutputFolderText() + "/" + Edit_fileout->text().toStdString() + "Input.csv", inputs,
                 dialogs_);
  PreparePlotSelection();
}

}  // namespace orbek::gui
