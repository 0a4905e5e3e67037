#include "gui/calc_th.h"

#include <string>
#include <type_traits>

#include "gui/entry_argument.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/export_names.h"
#include "platform/exports.h"
#include "platform/fp_check.h"
#include "platform/gui_queue.h"
#include "platform/module.h"
#include "platform/program_folder.h"

std::int32_t CalcThCancel = 0;

namespace orbek::gui {

std::filesystem::path (*LibraryFolder)() = &platform::ProgramFolder;

namespace {

//! Converts an extended real that the library takes as a double, so that a value beyond the double
//! range raises its floating-point fault; every other member passes untouched.
template <typename T, typename Field>
void ConvertForRangeCheck(const Field& field) {
  if constexpr (std::is_same_v<T, double> && std::is_same_v<Field, long double>) {
    [[maybe_unused]] volatile double sink = static_cast<double>(field);
  }
}

}  // namespace

void CalcTh::CheckDoubleRange() const {
  platform::ClearFpFaults();
#define ORBEK_CHECK_FIELD(type, name) ConvertForRangeCheck<type>(run_.name);
  ORBEK_CLHDE_ARGUMENTS(ORBEK_CHECK_FIELD, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_CHECK_FIELD
  platform::ThrowOnFpFault();
}

void CalcTh::Execute() {
  const auto showError = [this](const std::string& text) {
    platform::Dialogs& dialogs = dialogs_;
    platform::GuiQueue::sync([&] { dialogs.message(text, "Error", platform::Icon::Warning); });
  };
  // The box names where the library was looked for; no engine is called, so no "Timer" box follows.
  const std::filesystem::path folder = LibraryFolder();
  const std::filesystem::path path = folder / kLibraryFile;
  const platform::Module library(path);
  if (!library) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec))  // a missing dependency, a file that is no library
      showError(std::string("A required file, ") + kLibraryFile + ", could not be loaded from " + folder.string() +
                ": " + library.error());
    else
      showError(std::string("A required file, ") + kLibraryFile + " is missing from " + folder.string() + "!");
    RsetBTN();
    return;
  }
  const auto entry = reinterpret_cast<decltype(&clhde)>(library.Symbol(platform::kClhdeName.mangled));
  if (!entry) {
    showError("A required function, clhde, is missing from " + path.string() + "!");
    RsetBTN();
    return;
  }
  errflags_ = CallLibrary(entry);
}

unsigned CalcTh::CallLibrary(decltype(&clhde) entry) {
#define ORBEK_PASS_FIELD(type, name) ArgumentOf<type>(run_.name)
  return entry(ORBEK_CLHDE_ARGUMENTS(ORBEK_PASS_FIELD, ORBEK_ARGUMENT_COMMA));
#undef ORBEK_PASS_FIELD
}

}  // namespace orbek::gui
