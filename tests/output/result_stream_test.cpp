// The result stream both engines write through: a file appears under its name only when it is
// complete, so a cancelled or failed file leaves the previous one as it was and nothing else behind,
// and two runs that write one name at once never write into each other's file.

#include "core/writers/result_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "tests/output/output_fixture.h"
#include "tests/support/refusing_folder.h"
#include "tests/support/temporary_folder.h"

namespace orbek::testing {
namespace {

namespace fs = std::filesystem;
using writers::ResultStream;

void Put(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

std::vector<std::string> Entries() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The hidden temporary of a file while it is written: ".<name>.<slot>.writing", the slot a number.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string head = "." + name + ".", tail = ".writing";
  if (entry.size() <= head.size() + tail.size() || !entry.starts_with(head) || !entry.ends_with(tail)) return false;
  const std::string slot = entry.substr(head.size(), entry.size() - head.size() - tail.size());
  return std::all_of(slot.begin(), slot.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The permission bits of a file.
unsigned ModeOf(const char* name) {
  struct stat s {};
  stat(name, &s);
  return s.st_mode & 0777;
}

// A few rows that say which run wrote them.
void WriteRows(ResultStream& s, const char* run, int rows) {
  for (int i = 0; i < rows; ++i) {
    s.Text(run);
    s.Value(static_cast<double>(i));
    s.EndRow();
  }
}
std::string RowsOf(const char* run, int rows) {
  std::string bytes;
  for (int i = 0; i < rows; ++i) bytes += std::string(run) + "," + std::to_string(i) + ",\r\n";
  return bytes;
}

// One byte through a pipe, to hold two processes in step.
void Signal(int fd) { [[maybe_unused]] const ssize_t n = write(fd, "x", 1); }
void Await(int fd) {
  char c;
  [[maybe_unused]] const ssize_t n = read(fd, &c, 1);
}

TEST(ResultStream, AFileTakesItsNameOnlyWhenComplete) {
  TemporaryCurrentFolder folder;
  Put("tPr.csv", "earlier");
  {
    ResultStream s;
    ASSERT_TRUE(s.Open("tPr.csv"));
    s.Value(1e12L);
    s.Value(0.1);
    s.Text("r");
    s.EndRow();
    // While it is written, the earlier file is untouched and the new one is hidden beside it.
    EXPECT_EQ(FileBytes("tPr.csv"), "earlier");
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(IsTemporaryOf(entries[0], "tPr.csv")) << entries[0];
    EXPECT_EQ(entries[1], "tPr.csv");
    EXPECT_TRUE(s.Close());
  }
  EXPECT_EQ(FileBytes("tPr.csv"), "1000000000000,0.10000000000000000555,r,\r\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"tPr.csv"}));
}

TEST(ResultStream, ADiscardedOrAbandonedFileLeavesTheEarlierOne) {
  TemporaryCurrentFolder folder;
  Put("tRnB.csv", "earlier");
  {
    ResultStream s;
    ASSERT_TRUE(s.Open("tRnB.csv"));
    s.Value(1.0);
    s.Discard();
    EXPECT_TRUE(s.Close());  // nothing left to complete
  }
  {
    ResultStream s;  // a writer that never completes, as on an exception
    ASSERT_TRUE(s.Open("tRnB.csv"));
    s.Value(2.0);
  }
  {
    ResultStream s;  // a new file that is dropped leaves no file at all
    ASSERT_TRUE(s.Open("tS.prn"));
  }
  EXPECT_EQ(FileBytes("tRnB.csv"), "earlier");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"tRnB.csv"}));
}

TEST(ResultStream, OpenFailsWhereNoFileCanBeWritten) {
  TemporaryCurrentFolder folder;
  fs::create_directory("tW(r,zp).csv");
  ResultStream s;
  EXPECT_FALSE(s.Open("tW(r,zp).csv"));  // a folder of that name
  EXPECT_FALSE(s.Open("missing/tPz.csv"));  // a folder that does not exist
  EXPECT_FALSE(s.IsOpen());
  s.Value(1.0);  // lost, as the writers expect of a file that did not open
  EXPECT_TRUE(s.Close());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"tW(r,zp).csv"}));
  EXPECT_TRUE(fs::is_empty("tW(r,zp).csv"));
}

// A file that cannot be written says why, as the system words it, whether its open or its close
// fails: the run log names the file with this reason.
TEST(ResultStream, AFailureSaysTheSystemsReason) {
  TemporaryCurrentFolder folder;
  fs::create_directory("tW(r,zp).csv");
  ResultStream s;
  EXPECT_FALSE(s.Open("tW(r,zp).csv"));
  EXPECT_EQ(s.failure(), "Is a directory");
  EXPECT_FALSE(s.Open("missing/tPz.csv"));
  EXPECT_EQ(s.failure(), "No such file or directory");
  ASSERT_TRUE(s.Open("tPr.csv"));
  EXPECT_EQ(s.failure(), "");
  EXPECT_TRUE(s.Close());
  EXPECT_EQ(s.failure(), "");

  ForEachWriteRefusal([](WriteRefusal how, const RefusingFolder& refusing) {
    ResultStream r;
    if (how == WriteRefusal::RemovedFolder) {
      EXPECT_FALSE(r.Open("tS.prn"));
    } else {
      // The folder takes the new file; its contents do not reach the disk.
      ASSERT_TRUE(r.Open("tS.prn"));
      for (int i = 0; i < 1000; ++i) r.Value(1e12L);
      EXPECT_FALSE(r.Close());
    }
    EXPECT_EQ(r.failure(), refusing.reason());
    EXPECT_FALSE(fs::exists("tS.prn"));
  });
}

// A symbolic link at a result's name is replaced by the new file, as any other name: whatever it
// points to, a file elsewhere, a name that does not exist or a folder, stays as it was, and nothing
// is written outside the folder through it.
TEST(ResultStream, ASymbolicLinkAtTheNameIsReplacedItsTargetKept) {
  TemporaryCurrentFolder folder;
  fs::create_directory("elsewhere");
  Put("elsewhere/S-Pk.csv", "earlier");
  const struct {
    const char* name;
    const char* target;
  } cases[] = {{"tS-Pk.csv", "elsewhere/S-Pk.csv"}, {"tPr.csv", "elsewhere/Pr.csv"}, {"tPz.csv", "elsewhere"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    fs::create_symlink(c.target, c.name);
    ResultStream s;
    ASSERT_TRUE(s.Open(c.name));
    s.Value(3.0);
    ASSERT_TRUE(s.Close());
    EXPECT_FALSE(fs::is_symlink(c.name));
    EXPECT_EQ(FileBytes(c.name), "3,");
  }
  EXPECT_EQ(FileBytes("elsewhere/S-Pk.csv"), "earlier");
  EXPECT_FALSE(fs::exists("elsewhere/Pr.csv"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"elsewhere", "tPr.csv", "tPz.csv", "tS-Pk.csv"}));
  EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), {}), 1);
}

// Two runs write one folder with one prefix at the same moment (two windows, or a window and a
// script): the second opens its files while the first writes, and completes them after it. Each
// has a temporary of its own, so every file is whole and from one run (the one that completed it
// last), and neither run reports a failure it did not have.
TEST(ResultStream, TwoProcessesWritingOneNameAtOnceLeaveWholeFiles) {
  TemporaryCurrentFolder folder;
  const char* names[] = {"tPr.csv", "tPz.csv"};
  int toSecond[2], toFirst[2];
  ASSERT_EQ(pipe(toSecond), 0);
  ASSERT_EQ(pipe(toFirst), 0);
  const pid_t second = fork();
  ASSERT_GE(second, 0);
  if (second == 0) {
    Await(toSecond[0]);  // the first run has opened its files
    ResultStream s[2];
    bool ok = true;
    for (int f = 0; f < 2; ++f) ok = s[f].Open(names[f]) && ok;
    Signal(toFirst[1]);
    Await(toSecond[0]);  // the first run has completed its files
    for (int f = 0; f < 2; ++f) {
      WriteRows(s[f], "second", 3);
      ok = s[f].Close() && ok;
    }
    _exit(ok ? 0 : 1);
  }
  ResultStream s[2];
  for (int f = 0; f < 2; ++f) EXPECT_TRUE(s[f].Open(names[f]));
  Signal(toSecond[1]);
  Await(toFirst[0]);
  for (int f = 0; f < 2; ++f) {
    WriteRows(s[f], "first", 1000);
    EXPECT_TRUE(s[f].Close());
  }
  Signal(toSecond[1]);
  int status = 0;
  waitpid(second, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second run reported a failure";
  for (const char* name : names) EXPECT_EQ(FileBytes(name), RowsOf("second", 3)) << name;
  EXPECT_EQ(Entries(), (std::vector<std::string>{"tPr.csv", "tPz.csv"}));
  for (int fd : {toSecond[0], toSecond[1], toFirst[0], toFirst[1]}) close(fd);
}

// A symbolic link planted where a temporary could be (the fixed name and the random names of
// earlier versions, or a slot of this one) is never followed, nor removed: its target is not touched.
TEST(ResultStream, ALinkUnderTheTemporaryNameIsNotFollowed) {
  TemporaryCurrentFolder folder;
  Put("victim", "not yours");
  fs::create_symlink("victim", ".tPr.csv.writing");
  fs::create_symlink("victim", ".tPr.csv.AAAAAA.writing");
  fs::create_symlink("victim", ".tPr.csv.0.writing");
  ResultStream s;
  ASSERT_TRUE(s.Open("tPr.csv"));
  WriteRows(s, "run", 2);
  ASSERT_TRUE(s.Close());
  EXPECT_EQ(FileBytes("victim"), "not yours");
  EXPECT_EQ(FileBytes("tPr.csv"), RowsOf("run", 2));
  EXPECT_FALSE(fs::is_symlink("tPr.csv"));
  EXPECT_TRUE(fs::is_symlink(".tPr.csv.0.writing"));
}

// The new file takes the permissions of the file it replaces; a new name gets the usual ones.
TEST(ResultStream, TheReplacedFilesModeIsKept) {
  TemporaryCurrentFolder folder;
  const struct { const char* name; unsigned mode; } cases[] = {{"tPr.csv", 0600}, {"tPz.csv", 0640}, {"tS.prn", 0664}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.name, "earlier");
    fs::permissions(c.name, static_cast<fs::perms>(c.mode));
    ResultStream s;
    ASSERT_TRUE(s.Open(c.name));
    ASSERT_TRUE(s.Close());
    EXPECT_EQ(ModeOf(c.name), c.mode);
  }
  const mode_t umaskNow = umask(022);
  ResultStream s;
  ASSERT_TRUE(s.Open("tRnB.csv"));
  ASSERT_TRUE(s.Close());
  umask(umaskNow);
  EXPECT_EQ(ModeOf("tRnB.csv"), 0644u);
}

// Runs that end without completing their files (a crash) leave their temporaries; the next open of
// that name removes them, but not the temporary of a run that is still writing the name, nor a
// file of the form that is not a temporary of this name.
TEST(ResultStream, ACrashedRunsTemporariesAreRemovedALiveOneKept) {
  TemporaryCurrentFolder folder;
  Put(".tPr.csv.AB12cd.writing", "not one of ours");
  Put(".tPz.csv.0.writing", "another name's");
  const pid_t crashed = fork();
  ASSERT_GE(crashed, 0);
  if (crashed == 0) {
    ResultStream s[3];  // three runs that wrote the name at once
    for (ResultStream& one : s) {
      one.Open("tPr.csv");
      WriteRows(one, "crashed", 2);
    }
    _exit(0);  // no destructor, no Close: as a crash
  }
  int status = 0;
  waitpid(crashed, &status, 0);
  std::vector<std::string> left;
  for (const std::string& e : Entries())
    if (IsTemporaryOf(e, "tPr.csv")) left.push_back(e);
  ASSERT_EQ(left.size(), 3u);
  // A name that keeps the crashed file's contents, so that a new temporary is seen to be another file.
  fs::create_hard_link(left[0], "crashed copy");

  ResultStream live;
  ASSERT_TRUE(live.Open("tPr.csv"));  // removes the crashed runs' temporaries
  EXPECT_EQ(fs::hard_link_count("crashed copy"), 1u) << "the crashed temporary is gone";
  std::vector<std::string> writing;
  for (const std::string& e : Entries())
    if (IsTemporaryOf(e, "tPr.csv")) writing.push_back(e);
  ASSERT_EQ(writing.size(), 1u);
  ResultStream next;
  ASSERT_TRUE(next.Open("tPr.csv"));  // keeps the live one
  WriteRows(live, "live", 1);
  EXPECT_TRUE(live.Close());
  EXPECT_EQ(FileBytes("tPr.csv"), RowsOf("live", 1));
  next.Discard();
  EXPECT_EQ(Entries(), (std::vector<std::string>{".tPr.csv.AB12cd.writing", ".tPz.csv.0.writing", "crashed copy",
                                                 "tPr.csv"}));
}

// More runs than the slots an open clears write one name at once: each has a temporary of its own
// and completes a whole file.
TEST(ResultStream, ManyStreamsOfOneNameEachWriteAWholeFile) {
  TemporaryCurrentFolder folder;
  std::vector<ResultStream> s(20);
  for (ResultStream& one : s) ASSERT_TRUE(one.Open("tS.prn"));
  EXPECT_EQ(Entries().size(), 20u);
  for (std::size_t i = 0; i < s.size(); ++i) {
    WriteRows(s[i], ("run" + std::to_string(i)).c_str(), 3);
    ASSERT_TRUE(s[i].Close());
    EXPECT_EQ(FileBytes("tS.prn"), RowsOf(("run" + std::to_string(i)).c_str(), 3));
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"tS.prn"}));
}

TEST(ResultStream, NumbersInEitherEnginesType) {
  TemporaryCurrentFolder folder;
  ResultStream s;
  ASSERT_TRUE(s.Open("t.csv"));
  s.Value(-std::numeric_limits<double>::quiet_NaN());
  s.Value(-std::numeric_limits<long double>::quiet_NaN());
  s.Value(std::sqrt(5.0));
  s.Value(std::sqrt(5.0L));
  s.Padded(0.25);
  s.EndRow();
  ASSERT_TRUE(s.Close());
  EXPECT_EQ(FileBytes("t.csv"), "nan,nan,2.2360679774997898051,2.2360679774997896964," +
                                    std::string(26, ' ') + "0.25 \r\n");
}

}  // namespace
}  // namespace orbek::testing
