#pragma once
// Desktop for the program: QProcess for a new program, Qt's window states and event loop for the
// application.

#include "platform/desktop.h"

namespace orbek::platform {

class QtDesktop : public Desktop {
 public:
  void startProgram(const std::string& path) override;
  void minimiseApplication() override;
  void endApplication() override;
};

}  // namespace orbek::platform
