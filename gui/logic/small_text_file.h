#pragma once
// The files that the window reads whole on its own thread, the inputs file and the user formula
// file, are a few kB. A large file chosen by mistake ("All files" is offered) would freeze the
// window while it is read and shown, and a folder, a named pipe or a device is no such file at
// all: they are refused unread (platform/regular_file.h), with a box that names the file and says why.

#include <cstdint>
#include <string>

#include "platform/regular_file.h"

namespace orbek::gui {

//! The most such a file may hold [bytes]: a few hundred comment lines. The comments window wraps its
//! lines, and a long line without blanks costs a time that grows with its square (64 kB: 1.6 s).
inline constexpr std::uintmax_t SMALL_TEXT_FILE_MAX_BYTES = 16 * 1024;

//! The file read whole when it is a regular file within the limit; platform::ReadRefusal words the
//! box of one that is not.
platform::FileRead ReadSmallTextFile(const std::string& path);

}  // namespace orbek::gui
