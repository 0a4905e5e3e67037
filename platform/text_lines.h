#pragma once
// Line lists of multi-line texts, as the windows' memos count them.

#include <string>
#include <string_view>
#include <vector>

namespace orbek::platform {

//! The lines of a text split at "\n" (a CR before it is dropped); a trailing empty line is not a
//! line: "a\nb\n" and "a\nb" both hold two lines, "" none, "a\n\n" two ("a" and "").
std::vector<std::string> SplitLines(std::string_view text);

//! Every line followed by CR LF: ["a", "", "b"] gives "a\r\n\r\nb\r\n"; no lines give "".
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

//! The position after one StepIt of a progress bar: past `max` it wraps around to `min`.
int SteppedPosition(int position, int step, int min, int max);

}  // namespace orbek::platform
