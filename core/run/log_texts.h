#pragma once
// The texts of the run log and the debug log that the engines and the window form alike.

#include <cstdio>
#include <memory>
#include <string>

namespace orbek::run {

//! The mark of a refusal's run-log line, "<what> refused: <rule>", by which the window finds it.
inline constexpr const char* REFUSED_MARK = " refused: ";
//! The run-log line before the error message of a run that failed.
inline constexpr const char* ERROR_BANNER = "ERROR!";
//! The start of a run-log line that says what failed during a run and why, by which the window finds
//! it and shows it in the end-of-run box: a file not written ("ERROR! writing tRnB.csv failed: No space
//! left on device"), a fault of a calculation ("ERROR! basis functions at no = 1e+12, Bo = 200 failed:
//! overflow"), a solver refusal ("ERROR! solver at k = 27 failed: CVode CV_TOO_MUCH_ACC, r = 0.002"). It
//! begins as the banner does and differs from it by the blank: the banner is the line "ERROR!" alone.
inline constexpr const char* FAILURE_MARK = "ERROR! ";
//! What stands between the failure's subject and its reason.
inline constexpr const char* FAILED_MARK = " failed: ";

//! The failure line "ERROR! <what> failed: <reason>".
inline std::string FailureLine(const std::string& what, const std::string& reason) {
  return FAILURE_MARK + what + FAILED_MARK + reason;
}

//! Inside a handler: the message of the exception it handles, for a failure line.
std::string HandledExceptionMessage();

//! A new text holding first followed by second; the caller owns it.
std::unique_ptr<char[]> ConcatStrings(const char* first, const char* second);

//! The text followed by the value in the log number format, joined without a separator (the text
//! ends in its own): the value with 10 significant digits in general notation ("%.10g": "R = 2.5",
//! "no = 1e+12", "0.0001", "1e-05").
std::unique_ptr<char[]> WithLogValue(const char* text, double value);

//! A number of a refusal's line as the run log writes numbers: 10 significant digits of the value
//! as the checks hold it.
inline std::string LogNumber(long double x) {
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.10Lg", x);
  return digits;
}

//! "<what> at no = <no>, Bo = <Bo>": a step at a scan point, its values as the run log writes them.
inline std::string AtScanPoint(const std::string& what, long double no, long double Bo) {
  return what + " at no = " + LogNumber(no) + ", Bo = " + LogNumber(Bo);
}

}  // namespace orbek::run
