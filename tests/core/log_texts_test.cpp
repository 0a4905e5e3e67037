// The texts of the logs that the engines and the window form alike.

#include "core/run/log_texts.h"

#include <gtest/gtest.h>

namespace orbek::run {
namespace {

TEST(ConcatStrings, JoinsIntoANewText) {
  EXPECT_STREQ(ConcatStrings("no = ", "1e+12").get(), "no = 1e+12");
  EXPECT_STREQ(ConcatStrings("", "").get(), "");
  EXPECT_STREQ(ConcatStrings("R = ", "").get(), "R = ");
}

}  // namespace
}  // namespace orbek::run
