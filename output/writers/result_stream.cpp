#include "output/writers/result_stream.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace orbek::writers {

namespace {

namespace fs = std::filesystem;

// The name a file is written under: beside it, hidden, with a suffix that tells what it is.
std::string TemporaryFor(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, base) + "." + path.substr(base) + ".writing";
}

// The file that Close replaces: the target of a symbolic link (as writing through the link would
// change it), else the name itself. Empty when the name cannot take a file we write: a folder, or
// an existing file without write permission, which stays protected as it was before.
std::string ReplaceableTarget(const std::string& path) {
  std::error_code error;
  fs::path target = path;
  if (fs::is_symlink(target, error)) {
    target = fs::weakly_canonical(target, error);
    if (error) return {};
  }
  const fs::file_status status = fs::status(target, error);
  if (fs::exists(status)) {
    if (fs::is_directory(status) || access(target.c_str(), W_OK) != 0) return {};
  }
  return target.string();
}

}  // namespace

ResultStream::~ResultStream() { Discard(); }

bool ResultStream::Open(const std::string& path) {
  Discard();
  const std::string target = ReplaceableTarget(path);
  if (target.empty()) return false;
  temporary_ = TemporaryFor(target);
  file_.open(temporary_, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file_.is_open()) {
    temporary_.clear();
    return false;
  }
  path_ = target;
  return true;
}

void ResultStream::Write(const std::string& text) {
  // Writes to a file that did not open are lost, as the writers expect.
  if (file_.is_open()) file_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void ResultStream::Text(const char* literal) { Write(std::string(literal) + ","); }

void ResultStream::WritePadded(const std::string& number) {
  char field[64];
  std::snprintf(field, sizeof field, "%30s ", number.c_str());
  Write(field);
}

void ResultStream::EndRow() { Write("\r\n"); }

bool ResultStream::Close() {
  if (!file_.is_open()) return true;
  file_.close();
  const bool written = !file_.fail() && std::rename(temporary_.c_str(), path_.c_str()) == 0;
  if (!written) std::remove(temporary_.c_str());
  temporary_.clear();
  path_.clear();
  return written;
}

void ResultStream::Discard() {
  if (!file_.is_open()) return;
  file_.close();
  std::remove(temporary_.c_str());
  temporary_.clear();
  path_.clear();
}

}  // namespace orbek::writers
