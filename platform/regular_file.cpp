/*
 * Reads a whole file through one descriptor. The steps are: open without blocking, fstat the
 * opened descriptor, refuse anything that is not a regular file or is over the limit, then read
 * into a growing buffer until end of file. ReadRefusal turns a result that is not Read into a
 * sentence for a message. Descriptor closes the file on every return path.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace orbek::platform {

namespace {

// The standard text for an errno value, for example "No such file or directory".
std::string ErrorText(int error) { return std::generic_category().message(error); }

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

// Owns one descriptor and closes it when it goes out of scope. It cannot be copied, so the
// descriptor is closed exactly once.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::uintmax_t maxBytes) {
  FileRead result;
  // O_NONBLOCK: the open of a named pipe would otherwise wait for a writer.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  // The result keeps its default status, CannotOpen, with the reason the open failed.
  if (fd.get() < 0) {
    result.reason = ErrorText(errno);
    return result;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    result.status = FileReadStatus::ReadFailed;
    result.reason = ErrorText(errno);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.status = FileReadStatus::NotRegular;
    result.reason = KindOf(st.st_mode);
    return result;
  }
  // This first check uses the size from fstat. The read loop below catches a file that grows after
  // this point.
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    result.status = FileReadStatus::TooLarge;
    return result;
  }
  // Room for the file and one byte more, which tells a file that grew past the limit.
  std::string& bytes = result.bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    // The buffer is full. If more than maxBytes bytes are already in, the file is too large.
    // Otherwise the buffer doubles, up to maxBytes + 1. Example: maxBytes 100 and a 10-byte file
    // that grows: the buffer goes 11, 22, 44, 88, then 101, and 101 bytes read gives TooLarge.
    if (got == bytes.size()) {
      if (got > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        bytes.clear();
        return result;
      }
      bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(2 * got, maxBytes + 1)));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      // A read interrupted by a signal is simply repeated.
      if (errno == EINTR) continue;
      result.status = FileReadStatus::ReadFailed;
      result.reason = ErrorText(errno);
      bytes.clear();
      return result;
    }
    got += static_cast<std::size_t>(n);
  }
  // The buffer is cut to the bytes actually read, which also covers a file that shrank after
  // fstat.
  bytes.resize(got);
  result.status = FileReadStatus::Read;
  return result;
}

std::string ReadRefusal(const FileRead& read, std::string_view named, std::uintmax_t maxBytes,
                        std::string_view limitReason) {
  std::string text(named);
  switch (read.status) {
    case FileReadStatus::TooLarge: {
      // The limit is shown in MB from 1 MiB on, otherwise in kB, both rounded down: 16384 gives
      // "16 kB", 1.5 MiB gives "1 MB".
      const bool mega = maxBytes >= (1u << 20);
      text += " is larger than " + std::to_string(mega ? maxBytes >> 20 : maxBytes >> 10) + (mega ? " MB" : " kB") +
              " and was not read: ";
      text += limitReason;
      return text + ".";
    }
    case FileReadStatus::NotRegular:
      return text + " was not read: " + read.reason + ".";
    // ReadFailed and CannotOpen both end up here; both carry a reason from errno.
    default:
      return text + " could not be read: " + read.reason + ".";
  }
}

}  // namespace orbek::platform
