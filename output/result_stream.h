#pragma once
// The result files' output stream: numbers with 20 significant digits in general notation
// ("%.20Lg": 1e12 is "1000000000000", 1e20 "1e+20"), every value of a comma-separated file followed
// by ",", rows ended by CR LF whatever the platform (the files are opened in binary mode).

#include <fstream>
#include <string>

namespace orbek::output {

class ResultStream {
 public:
  //! Creates or empties the file (access mode 0666 before the umask); false when it does not open.
  bool Open(const char* path);
  bool IsOpen() const { return file_.is_open(); }

  //! A value of a comma-separated file, followed by ",".
  void Value(long double x);
  //! A title literal, followed by ",".
  void Text(const char* literal);
  //! A value right-aligned in a field of 30 characters, followed by one blank ("S.prn").
  void Padded(long double x);
  //! The end of a row: CR LF.
  void EndRow();

  //! Closes the file. False when it was opened but something written did not reach it (a full
  //! disk); a stream that never opened writes nothing and closes true.
  bool Close();

 private:
  void Write(const std::string& text);
  std::ofstream file_;
};

}  // namespace orbek::output
