#pragma once
// Files that the window reads whole: the inputs file, the Kphi file and the result files that the
// plots read. Only a regular file is read, and never more than the reader's limit. The file is
// judged on what was opened, never on its name beforehand (the name could be swapped in between),
// and opened without waiting: a folder, a named pipe (whose reading waits for a writer for good)
// or a device (/dev/zero never ends), also behind a symbolic link, is refused unread, and so is a
// file that grows past the limit while it is read.

#include <cstdint>
#include <string>
#include <string_view>

namespace orbek::platform {

enum class FileReadStatus {
  Read,        //!< the whole file is in `bytes`
  CannotOpen,  //!< open failed (no such file, no permission); `reason` says why
  NotRegular,  //!< a folder, pipe, device or socket; `reason` says which
  TooLarge,    //!< more than the limit
  ReadFailed,  //!< a read failed after the open; `reason` says why
};

struct FileRead {
  FileReadStatus status = FileReadStatus::CannotOpen;
  std::string bytes;
  std::string reason;  //!< "it is a folder", "No such file or directory", ...
};

//! Reads the regular file at `path` whole when it holds at most `maxBytes` bytes. Never blocks on
//! the open and reads at most `maxBytes` + 1 bytes.
FileRead ReadRegularFile(const std::string& path, std::uintmax_t maxBytes);

//! The refusal of a file that was opened but not read (NotRegular, TooLarge, ReadFailed): `named`
//! (`The file "<path>"`), then " is larger than 16 kB and was not read: <limitReason>." (the limit
//! `maxBytes` in kB or MB), " was not read: it is a folder, not a file." or " could not be read:
//! <reason>.".
std::string ReadRefusal(const FileRead& read, std::string_view named, std::uintmax_t maxBytes,
                        std::string_view limitReason);

}  // namespace orbek::platform
