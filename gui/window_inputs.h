#pragma once
// The inputs file's view of the main window: the edits of both input pages by quantity name, the
// lists, the pages and the scan increments of the Inputs page, and the comment lines.

#include "gui/logic/inputs_file.h"

class QLineEdit;

namespace orbek::gui {

class InputsPage;
class OutputsPage;
class PageHost;

class WindowInputs : public InputsWindow {
 public:
  WindowInputs(InputsPage& inputs, OutputsPage& outputs, PageHost& host)
      : inputs_(inputs), outputs_(outputs), host_(host) {}

  std::string editText(std::string_view key) const override;
  void setEditText(std::string_view key, const std::string& text) override;
  void setEditEnabled(std::string_view key, bool enabled) override;
  int antennaIndex() const override;
  void setAntennaIndex(int index) override;
  std::string ionText() const override;
  void selectIon(const std::string& text) override;
  int cavityPage() const override;
  void setCavityPage(int page) override;
  int profilePage() const override;
  void setProfilePage(int page) override;
  int incrementIndex(std::string_view key) const override;
  void setIncrementIndex(std::string_view key, int index) override;
  std::vector<std::string> comments() const override;
  void setComments(const std::vector<std::string>& lines) override;
  void focusFileStub() override;

 private:
  QLineEdit& edit(std::string_view key) const;

  InputsPage& inputs_;
  OutputsPage& outputs_;
  PageHost& host_;
};

}  // namespace orbek::gui
