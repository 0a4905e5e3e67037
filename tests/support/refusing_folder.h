#pragma once
// A current folder that refuses the result files, for the tests of what a run says about the files
// it could not write. The tests run as root in CI, where permission bits refuse nothing, so the
// refusals are ones that hold for root too:
// - a full disk: a 64 kB tmpfs filled to the last block (mounting needs root; where the machine
//   refuses the mount, the folder is not available and the test leaves that case out);
// - a file size limit: RLIMIT_FSIZE of the process with SIGXFSZ ignored, so that a write past it
//   fails with EFBIG ("File too large") instead of ending the process;
// - a folder removed before the run: nothing can be created in it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/run/errors.h"
#include "core/run/log_texts.h"

namespace orbek::testing {

enum class WriteRefusal { FullDisk, FileSizeLimit, RemovedFolder };

class RefusingFolder {
 public:
  //! The limit of WriteRefusal::FileSizeLimit [bytes]: small files of a run pass it, large ones not.
  static constexpr rlim_t kFileSizeLimit = 100;

  //! Makes a new folder inside the current one current, refusing as told.
  explicit RefusingFolder(WriteRefusal how) : how_(how), previous_(std::filesystem::current_path()) {
    char pattern[] = "refusing-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no folder for the test");
    folder_ = previous_ / pattern;
    switch (how_) {
      case WriteRefusal::FullDisk:
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (mounted_) Fill();
        break;
      case WriteRefusal::FileSizeLimit:
        getrlimit(RLIMIT_FSIZE, &limit_);
        {
          rlimit small = limit_;
          small.rlim_cur = kFileSizeLimit;
          setrlimit(RLIMIT_FSIZE, &small);
        }
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        break;
      case WriteRefusal::RemovedFolder:
        break;
    }
    std::filesystem::current_path(folder_);
    if (how_ == WriteRefusal::RemovedFolder) std::filesystem::remove(folder_);
  }
  ~RefusingFolder() {
    std::filesystem::current_path(previous_);
    if (how_ == WriteRefusal::FileSizeLimit) {
      setrlimit(RLIMIT_FSIZE, &limit_);
      std::signal(SIGXFSZ, previousSignal_);
    }
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  RefusingFolder(const RefusingFolder&) = delete;
  RefusingFolder& operator=(const RefusingFolder&) = delete;

  //! False when this machine cannot make the refusal (a tmpfs it may not mount).
  bool available() const { return how_ != WriteRefusal::FullDisk || mounted_; }
  //! The system's reason a refused write gives.
  std::string reason() const {
    const int error = how_ == WriteRefusal::FullDisk ? ENOSPC : how_ == WriteRefusal::FileSizeLimit ? EFBIG : ENOENT;
    return std::generic_category().message(error);
  }
  const char* name() const {
    return how_ == WriteRefusal::FullDisk ? "full disk" : how_ == WriteRefusal::FileSizeLimit ? "file size limit" : "removed folder";
  }

 private:
  // Takes every block of the file system.
  void Fill() const {
    const std::string filler = (folder_ / "filler").string();
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::vector<char> block(4096, 'x');
    while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0) close(fd);
  }

  WriteRefusal how_;
  std::filesystem::path previous_, folder_;
  bool mounted_ = false;
  rlimit limit_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

//! Runs body(how, folder) in each refusing folder in turn, traced by its name; a refusal that this
//! machine cannot make is left out, with a line that says so.
template <typename Body>
void ForEachWriteRefusal(Body body) {
  for (const WriteRefusal how : {WriteRefusal::FullDisk, WriteRefusal::FileSizeLimit, WriteRefusal::RemovedFolder}) {
    const RefusingFolder folder(how);
    SCOPED_TRACE(folder.name());
    if (folder.available()) {
      body(how, folder);
    } else {
      std::printf("no %s on this machine: not tested\n", folder.name());
    }
  }
}

//! The 19 result files of a run that asks for every output and every field map, prefix "t", in the
//! order the engines write them.
inline std::vector<std::string> EveryResultFile() {
  std::vector<std::string> names = {"tRnB.csv", "tPr.csv", "tPz.csv"};
  for (const char* group : {"(r,zp).csv", "(rp,z).csv"})
    for (const char* file : {"W", "MagB", "MagE", "MagJ", "FullB", "FullE", "FullJ"})
      names.push_back(std::string("t") + file + group);
  names.push_back("tS-Pk.csv");
  names.push_back("tS.prn");
  return names;
}

//! The run log of a run into a refusing folder names each file not written: every failure line
//! "ERROR! writing <file> failed: <reason>" names a file that is missing, with the system's reason, and the
//! line before the banner names every requested file that is missing, in the order of files, also
//! those the error gate dropped without a failure line of their own. Nothing half-written is left.
inline void ExpectEachFileNotWrittenNamed(const std::vector<std::string>& log, const std::vector<std::string>& files,
                                          const std::string& reason) {
  namespace fs = std::filesystem;
  std::vector<std::string> missing;
  for (const std::string& f : files)
    if (!fs::is_regular_file(f)) missing.push_back(f);
  ASSERT_FALSE(missing.empty());
  const std::string head = std::string(run::FAILURE_MARK) + "writing ", mark = run::FAILED_MARK;
  std::vector<std::string> failures;
  std::string unwritten;
  for (const std::string& line : log) {
    if (line.starts_with(run::NOT_WRITTEN_PREFIX)) unwritten = line;
    const std::size_t at = line.find(mark);
    if (!line.starts_with(head) || at == std::string::npos) continue;
    failures.push_back(line);
    const std::string file = line.substr(head.size(), at - head.size());
    EXPECT_NE(std::find(missing.begin(), missing.end(), file), missing.end()) << line;
    EXPECT_EQ(line.substr(at + mark.size()), reason) << line;
  }
  // The gate drops a file only after an earlier one failed: the first file missing has its line.
  ASSERT_FALSE(failures.empty());
  EXPECT_EQ(failures[0], head + missing[0] + mark + reason);
  std::string names;
  for (const std::string& f : missing) names += (names.empty() ? "" : ", ") + f;
  EXPECT_EQ(unwritten, run::NOT_WRITTEN_PREFIX + names);
  std::error_code gone;  // a removed folder lists nothing
  for (fs::directory_iterator it(".", gone), end; !gone && it != end; it.increment(gone))
    EXPECT_EQ(it->path().filename().string().find(".writing"), std::string::npos) << it->path();
}

}  // namespace orbek::testing
