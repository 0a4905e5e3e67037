#include "core/writers/result_stream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

namespace orbek::writers {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTagLength = 6;  // random characters that make a temporary's name its own
constexpr const char* kTagCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kSuffix = ".writing";

// A file Close replaces: its path (the target of a symbolic link, as writing through the link
// would change it) and, when it exists, its permissions, which the new file takes.
struct Target {
  std::string path;
  std::optional<mode_t> mode;
};

// Empty, with the reason in errno, when the name cannot take a file we write: a folder, or an
// existing file without write permission, which stays protected as it was before.
std::optional<Target> ReplaceableTarget(const std::string& path) {
  std::error_code error;
  fs::path target = path;
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error);
    if (error) {
      errno = error.value();
      return std::nullopt;
    }
  }
  Target t{target.string(), std::nullopt};
  struct stat s;
  if (stat(t.path.c_str(), &s) == 0) {
    if (S_ISDIR(s.st_mode)) {
      errno = EISDIR;
      return std::nullopt;
    }
    if (access(t.path.c_str(), W_OK) != 0) return std::nullopt;
    t.mode = s.st_mode & 0777;
  }
  return t;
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

std::string RandomTag() {
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, std::char_traits<char>::length(kTagCharacters) - 1);
  std::string tag(kTagLength, ' ');
  for (char& c : tag) c = kTagCharacters[pick(device)];
  return tag;
}

// ".<base>.XXXXXX.writing": a temporary of this program for the file base.
bool IsTemporaryOf(std::string_view entry, std::string_view base) {
  if (entry.size() != 1 + base.size() + 1 + kTagLength + kSuffix.size()) return false;
  if (entry[0] != '.' || entry.substr(1, base.size()) != base || entry[1 + base.size()] != '.') return false;
  if (!entry.ends_with(kSuffix)) return false;
  for (const char c : entry.substr(2 + base.size(), kTagLength))
    if (std::string_view(kTagCharacters).find(c) == std::string_view::npos) return false;
  return true;
}

// A stream holds an exclusive lock on its temporary for as long as it writes it, and the lock ends
// with its process: an unlocked temporary is one a crashed run left. Such a one is removed; one
// that another run is writing, or that cannot be locked on this file system, stays.
void RemoveIfAbandoned(const std::string& name) {
  const int fd = open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened, named;
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(name.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
    unlink(name.c_str());
  close(fd);
}

void RemoveLeftovers(const Place& place) {
  std::error_code error;
  const fs::path folder = place.folder.empty() ? fs::path(".") : fs::path(place.folder);
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (IsTemporaryOf(entry, place.base)) RemoveIfAbandoned(place.folder + entry);
  }
}

// Locks a new temporary for the life of the stream. False when a run that clears leftovers took
// it between its creation and the lock (it is removing it).
bool Claim(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;  // a file system without locks
  struct stat s;
  return fstat(fd, &s) == 0 && s.st_nlink > 0;
}

// A temporary of a name nobody else uses, created new: an existing name or a symbolic link planted
// there is never opened. -1, with the reason in errno, when the folder takes no new file.
int CreateTemporary(const Place& place, std::string& temporary) {
  errno = EEXIST;  // the reason when every attempt finds its name taken
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = place.folder + "." + place.base + "." + RandomTag() + std::string(kSuffix);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (Claim(fd)) return fd;
    close(fd);
    errno = EEXIST;
  }
  return -1;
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
  const std::optional<Target> target = ReplaceableTarget(path);
  if (!target) return Fail(errno);
  const Place place = PlaceOf(target->path);
  RemoveLeftovers(place);
  std::string temporary;
  const int fd = CreateTemporary(place, temporary);
  if (fd < 0) return Fail(errno);
  if (target->mode) fchmod(fd, *target->mode);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    const int error = errno;
    unlink(temporary.c_str());
    close(fd);
    return Fail(error);
  }
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  name_ = path;
  path_ = target->path;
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
                 step(std::rename(temporary_.c_str(), path_.c_str()) == 0);
  if (written) {
    written = step(FlushFolder(path_));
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
  path_.clear();
  temporary_.clear();
}

}  // namespace orbek::writers
