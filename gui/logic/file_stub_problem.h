#pragma once
// The window's refusal of a file-name stub that is not a name (run::IsFileStub): the launch, the
// inputs file of "Upload Plot Inputs" and the plot page all name their files by it in the output
// folder, and none of them follows a stub elsewhere.

#include <optional>
#include <string>
#include <string_view>

#include "core/run/file_stub.h"

namespace orbek::gui {

//! The box of a stub that is not a name, naming the field by its caption; nullopt for a name.
inline std::optional<std::string> FileStubProblem(std::string_view stub) {
  if (run::IsFileStub(stub)) return std::nullopt;
  return std::string("The File name stub ") + run::FILE_STUB_RULE + ".";
}

}  // namespace orbek::gui
