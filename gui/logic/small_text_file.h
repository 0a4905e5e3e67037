#pragma once
// The files that the window reads whole on its own thread, the inputs file and the user formula
// file, are a few kB. A large file chosen by mistake ("All files" is offered) would freeze the
// window while it is read and shown: such a file is refused before it is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbek::gui {

//! The most such a file may hold [bytes]: a few hundred comment lines. The comments window wraps its
//! lines, and a long line without blanks costs a time that grows with its square (64 kB: 1.6 s).
inline constexpr std::uintmax_t SMALL_TEXT_FILE_MAX_BYTES = 16 * 1024;

//! The refusal of a file beyond the limit, naming it and the limit: "The <what> "<path>" is larger
//! than 16 kB and was not read: <holds>."; nullopt for a file within it (or one whose size cannot
//! be read, which its reader reports).
std::optional<std::string> OversizedFileProblem(const std::string& path, std::string_view what,
                                                std::string_view holds);

}  // namespace orbek::gui
