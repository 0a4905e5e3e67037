// The inputs-file buttons, which act on the inputs of every page: "Write inputs" and "Read inputs" of
// the Inputs page and "Upload Plot Inputs" of the Outputs page.

#include <QLineEdit>
#include <filesystem>

#include "gui/form_headquarter.h"
#include "gui/logic/file_stub_problem.h"
#include "gui/logic/inputs_file.h"
#include "gui/outputs_page.h"
#include "gui/plot_selection_page.h"
#include "gui/window_inputs.h"
#include "platform/dialogs.h"

namespace orbek::gui {

void TFormHeadquarter::Button_writeinputsClick() {
  platform::FileDialogOptions options;
  options.filter = "Space Limited (*.csv)|*.csv|All Files (*.*)|*.*";
  options.defaultExt = "csv";
  options.fileName = "*.csv";
  if (const auto path = dialogs_.saveFile(options)) WriteInputsFile(*path, false, inputsFile(), dialogs_);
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
  if (const auto path = dialogs_.openFile(options)) ReadInputsFile(*path, inputsFile(), dialogs_);
}

void TFormHeadquarter::BPlot_InputClick() {
  const OutputsPage& outputs = *TabSheet_outputs;
  const std::string stub = outputs.Edit_fileout->text().toStdString();
  if (const auto problem = FileStubProblem(stub)) {
    dialogs_.message(*problem, "Invalid file path", platform::Icon::Warning);
    inputsFile().focusFileStub();
  } else {
    ReadInputsFile(outputs.OutputFolderText() + "/" + stub + "Input.csv", inputsFile(), dialogs_);
  }
  // Whatever was read, the plot lists follow the window's inputs, as after a file that is missing.
  TagSheet_PlotSelection->PreparePlotSelection();
}

}  // namespace orbek::gui
