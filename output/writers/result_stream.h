#pragma once
// The result files' output stream, shared by both engines: numbers with 20 significant digits in
// general notation in the writing engine's number type ("%.20Lg" or "%.20g": 1e12 is
// "1000000000000", 1e20 "1e+20", every NaN "nan"), every value of a comma-separated file followed by
// ",", rows ended by CR LF whatever the platform (the files are written in binary mode).
//
// A file is written under a temporary name in its own folder (".<name>.writing") and renamed over
// its name only when it is complete (Close), so that a cancel, a fault or a crash never leaves a
// cut-off result file: a file that is discarded, or whose writing fails, leaves the previous file
// of that name as it was and no temporary behind.

#include <concepts>
#include <fstream>
#include <string>

#include "calc/numerics/number_format.h"

namespace orbek::writers {

class ResultStream {
 public:
  ResultStream() = default;
  ResultStream(const ResultStream&) = delete;
  ResultStream& operator=(const ResultStream&) = delete;
  //! A file still open is discarded.
  ~ResultStream();

  //! Starts the file at path (relative to the current directory). False, with nothing changed on
  //! disk, when the file could not be written there: the name is a folder, an existing file that
  //! may not be written, or the folder takes no new file. A symbolic link is followed: its target
  //! is replaced.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_.is_open(); }

  //! A value of a comma-separated file, followed by ",".
  template <std::floating_point Real>
  void Value(Real x) {
    Write(numerics::FormatNumber(x) + ",");
  }
  //! A title literal, followed by ",".
  void Text(const char* literal);
  //! A value right-aligned in a field of 30 characters, followed by one blank ("S.prn").
  template <std::floating_point Real>
  void Padded(Real x) {
    WritePadded(numerics::FormatNumber(x));
  }
  //! The end of a row: CR LF.
  void EndRow();

  //! Completes the file: it replaces the previous file of its name. False when something written
  //! did not reach the disk or the file could not take its name (the previous file then stays).
  //! A stream that never opened writes nothing and closes true.
  bool Close();
  //! Drops the file: the previous file of its name stays as it was.
  void Discard();

 private:
  void Write(const std::string& text);
  void WritePadded(const std::string& number);

  std::ofstream file_;
  std::string path_;       //!< the file's own name
  std::string temporary_;  //!< the name it is written under until Close
};

}  // namespace orbek::writers
