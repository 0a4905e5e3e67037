#include "gui/logic/small_text_file.h"

#include <filesystem>
#include <system_error>

namespace orbek::gui {

std::optional<std::string> OversizedFileProblem(const std::string& path, std::string_view what,
                                                std::string_view holds) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size <= SMALL_TEXT_FILE_MAX_BYTES) return std::nullopt;
  return "The " + std::string(what) + " \"" + path + "\" is larger than " +
         std::to_string(SMALL_TEXT_FILE_MAX_BYTES / 1024) + " kB and was not read: " + std::string(holds) + ".";
}

}  // namespace orbek::gui
