/*
 * Reads a regular file whole, refusing one above SMALL_TEXT_FILE_MAX_BYTES.
 */
#include "gui/logic/small_text_file.h"

namespace orbek::gui {

platform::FileRead ReadSmallTextFile(const std::string& path) {
  return platform::ReadRegularFile(path, SMALL_TEXT_FILE_MAX_BYTES);
}

}  // namespace orbek::gui
