// The result stream both engines write through: a file appears under its name only when it is
// complete, so a cancelled or failed file leaves the previous one as it was and nothing else behind.

#include "output/writers/result_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "tests/output/output_fixture.h"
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
    EXPECT_EQ(Entries(), (std::vector<std::string>{".tPr.csv.writing", "tPr.csv"}));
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

TEST(ResultStream, ASymbolicLinkKeepsPointingAtTheNewFile) {
  TemporaryCurrentFolder folder;
  fs::create_directory("kept");
  Put("kept/S-Pk.csv", "earlier");
  fs::create_symlink("kept/S-Pk.csv", "tS-Pk.csv");
  ResultStream s;
  ASSERT_TRUE(s.Open("tS-Pk.csv"));
  s.Value(3.0);
  ASSERT_TRUE(s.Close());
  EXPECT_TRUE(fs::is_symlink("tS-Pk.csv"));
  EXPECT_EQ(FileBytes("kept/S-Pk.csv"), "3,");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"kept", "tS-Pk.csv"}));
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
