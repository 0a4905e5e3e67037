// Reading a file whole within a limit, judged on the file that was opened.

#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temporary_folder.h"

namespace orbek::platform {
namespace {

TEST(RegularFile, ReadsNoMoreThanTheLimit) {
  orbek::testing::TemporaryCurrentFolder folder;
  std::ofstream("ten", std::ios::binary) << "0123456789";
  struct Case {
    const char* path;
    std::uintmax_t limit;
    FileReadStatus status;
  };
  const Case cases[] = {
      {"ten", 10, FileReadStatus::Read},
      {"ten", 9, FileReadStatus::TooLarge},
      {"missing", 10, FileReadStatus::CannotOpen},
      // A regular file whose size is not known before it is read (it says 0): the limit holds
      // while it is read, and a file within it is read whole.
      {"/proc/self/smaps", 1024, FileReadStatus::TooLarge},
      {"/proc/self/status", 1 << 20, FileReadStatus::Read},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
    const FileRead read = ReadRegularFile(c.path, c.limit);
    EXPECT_EQ(read.status, c.status);
    if (c.status != FileReadStatus::Read) {
      EXPECT_EQ(read.bytes, "");
    }
  }
  EXPECT_EQ(ReadRegularFile("ten", 10).bytes, "0123456789");
  EXPECT_NE(ReadRegularFile("/proc/self/status", 1 << 20).bytes.find("VmSize:"), std::string::npos);
  EXPECT_EQ(ReadRegularFile("missing", 10).reason, "No such file or directory");
}

// The limit in the words of the refusal; the readers' tests show the other refusals whole.
TEST(RegularFile, RefusalNamesTheLimitInKilobytesOrMegabytes) {
  FileRead read;
  read.status = FileReadStatus::TooLarge;
  EXPECT_EQ(ReadRefusal(read, "The file \"x\"", 16 * 1024, "it holds a few lines"),
            "The file \"x\" is larger than 16 kB and was not read: it holds a few lines.");
  EXPECT_EQ(ReadRefusal(read, "The file \"x\"", 256u << 20, "why"),
            "The file \"x\" is larger than 256 MB and was not read: why.");
}

}  // namespace
}  // namespace orbek::platform
