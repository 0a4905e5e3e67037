#pragma once
// A Desktop for tests: records every request in order and carries none of them out.

#include <string>
#include <vector>

#include "platform/desktop.h"

namespace orbek::platform {

struct DesktopRequest {
  enum class Kind { StartProgram, Minimise, End };
  Kind kind;
  std::string path;  // the program, for StartProgram

  bool operator==(const DesktopRequest&) const = default;
};

class RecordingDesktop : public Desktop {
 public:
  const std::vector<DesktopRequest>& requests() const { return requests_; }
  void clear() { requests_.clear(); }

  void startProgram(const std::string& path) override;
  void minimiseApplication() override;
  void endApplication() override;

 private:
  std::vector<DesktopRequest> requests_;
};

}  // namespace orbek::platform
