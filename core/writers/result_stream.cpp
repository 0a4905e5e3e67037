#include "core/writers/result_stream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace orbek::writers {

namespace {

// A temporary is ".<name>.<slot>.writing": a stream takes the first free slot of its name, so that
// the temporaries of a name sit under a few names known in advance and the leftovers of crashed
// runs are found without reading the folder, whatever else it holds.
constexpr int kCheckedSlots = 8;  // the slots every Open clears of leftovers
constexpr int kSlots = 1024;      // the most streams that write one name at once
constexpr std::string_view kSuffix = ".writing";

// What a name holds when a file is opened there: whether the new file may replace it, and the
// permission bits the new file takes, those of the file it replaces. A new name or a symbolic link,
// which the new file replaces like any other name (its target is not touched), gives the usual
// bits; a folder, or an existing file without write permission, which stays protected as it was
// before, cannot be replaced.
struct Replaced {
  bool possible = true;
  std::optional<mode_t> mode;
};

// What the name holds decides whether the new file may replace it (with the reason in errno when
// not) and which permission bits it takes.
Replaced ReplacedAt(const std::string& path) {
  struct stat s;
  if (lstat(path.c_str(), &s) != 0 || S_ISLNK(s.st_mode)) return {};
  if (S_ISDIR(s.st_mode)) {
    errno = EISDIR;
    return {false, std::nullopt};
  }
  if (access(path.c_str(), W_OK) != 0) return {false, std::nullopt};
  return {true, s.st_mode & 0777};
}

// The folder of a path ("" for the current one, else ending in '/') and the file's own name.
struct Place {
  std::string folder, base;
};

Place PlaceOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string SlotName(const Place& place, int slot) {
  return place.folder + "." + place.base + "." + std::to_string(slot) + std::string(kSuffix);
}

// A stream holds an exclusive lock on its temporary for as long as it writes it, and the lock ends
// with its process: an unlocked temporary is one a crashed run left. Such a one is removed; one
// that another run is writing, or that cannot be locked on this file system, stays, and so does
// anything that is not a regular file (a link planted there is not followed).
void RemoveIfAbandoned(const std::string& name) {
  const int fd = open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened, named;
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(name.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
    unlink(name.c_str());
  close(fd);
}

// Locks a new temporary for the life of the stream. False when a run that clears leftovers took
// it between its creation and the lock (it is removing it).
bool Claim(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;  // a file system without locks
  struct stat s;
  return fstat(fd, &s) == 0 && s.st_nlink > 0;
}

// Clears the first slots of the name of leftovers and creates the temporary in the first free
// slot, new: an existing name or a symbolic link planted there is never opened. -1, with the reason
// in errno, when the folder takes no new file or every slot is taken.
int CreateTemporary(const Place& place, std::string& temporary) {
  int claimed = -1;
  for (int slot = 0; slot < kSlots && (claimed < 0 || slot < kCheckedSlots); ++slot) {
    const std::string name = SlotName(place, slot);
    RemoveIfAbandoned(name);
    if (claimed >= 0) continue;
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (Claim(fd)) {
      claimed = fd;
      temporary = name;
    } else {
      close(fd);
    }
  }
  return claimed;
}

// The rename reaches the disk only with its folder. False, with the reason in errno, when the
// folder could not be flushed.
bool FlushFolder(const std::string& path) {
  const std::string folder = PlaceOf(path).folder;
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;  // a folder we may not read: nothing more can be done for it
  const bool flushed = fsync(fd) == 0 || errno == EINVAL;  // EINVAL: a file system without it
  const int error = errno;
  close(fd);
  errno = error;
  return flushed;
}

}  // namespace

ResultStream::~ResultStream() { Discard(); }

bool ResultStream::Fail(int error) {
  failure_ = std::generic_category().message(error);
  return false;
}

bool ResultStream::Open(const std::string& path) {
  Discard();
  failure_.clear();
  const Replaced replaced = ReplacedAt(path);
  if (!replaced.possible) return Fail(errno);
  std::string temporary;
  const int fd = CreateTemporary(PlaceOf(path), temporary);
  if (fd < 0) return Fail(errno);
  if (replaced.mode) fchmod(fd, *replaced.mode);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    const int error = errno;
    unlink(temporary.c_str());
    close(fd);
    return Fail(error);
  }
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  name_ = path;
  temporary_ = temporary;
  return true;
}

void ResultStream::Write(const std::string& text) {
  // Writes to a file that did not open are lost, as the writers expect. The first write that fails
  // keeps its reason for Close, which reports it.
  if (file_ && std::fwrite(text.data(), 1, text.size(), file_) != text.size() && writeError_ == 0)
    writeError_ = errno != 0 ? errno : EIO;
}

void ResultStream::Text(const char* literal) { Write(std::string(literal) + ","); }

void ResultStream::WritePadded(const std::string& number) {
  char field[64];
  std::snprintf(field, sizeof field, "%30s ", number.c_str());
  Write(field);
}

void ResultStream::EndRow() { Write("\r\n"); }

bool ResultStream::Close() {
  failure_.clear();
  if (!file_) return true;
  // The contents reach the disk before the name does, and the temporary stays locked until it has
  // its name. The reason of the first step that fails is the one reported.
  int error = writeError_;
  const auto step = [&error](bool done) {
    if (!done && error == 0) error = errno != 0 ? errno : EIO;
    return done;
  };
  errno = 0;
  bool written = step(std::fflush(file_) == 0) && step(!std::ferror(file_)) && step(fsync(fileno(file_)) == 0) &&
                 step(std::rename(temporary_.c_str(), name_.c_str()) == 0);
  if (written) {
    written = step(FlushFolder(name_));
  } else {
    unlink(temporary_.c_str());
  }
  written = step(std::fclose(file_) == 0) && written;
  Forget();
  return written || Fail(error);
}

void ResultStream::Discard() {
  if (!file_) return;
  unlink(temporary_.c_str());
  std::fclose(file_);
  Forget();
}

void ResultStream::Forget() {
  file_ = nullptr;
  writeError_ = 0;
  name_.clear();
  temporary_.clear();
}

}  // namespace orbek::writers
