#pragma once
// The inputs file's view of the main window: the edits by quantity name, the lists, the pages, the
// scan increments and the comment lines.

#include "gui/logic/inputs_file.h"

namespace orbek::gui {

class TFormHeadquarter;

class WindowInputs : public InputsWindow {
 public:
  explicit WindowInputs(TFormHeadquarter& window) : w_(window) {}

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
  TFormHeadquarter& w_;
};

}  // namespace orbek::gui
