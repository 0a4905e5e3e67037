#pragma once
// The result files' output stream, shared by both engines: numbers with 20 significant digits in
// general notation in the writing engine's number type ("%.20Lg" or "%.20g": 1e12 is
// "1000000000000", 1e20 "1e+20", every NaN "nan"), every value of a comma-separated file followed by
// ",", rows ended by CR LF whatever the platform (the files are written in binary mode).
//
// A file is written under a temporary name of its own in its folder (".<name>.<slot>.writing", the
// first slot no other stream holds, created new, never through an existing name or link) and
// renamed over its name only when it is complete and on the disk (Close), so that a cancel, a
// fault, a crash or a power loss never leaves a cut-off result file, and two runs that write one
// name at once never write into each other's file: each file is whole and from one run. A file that
// is discarded, or whose writing fails, leaves the previous file of that name as it was and no
// temporary behind. A temporary that a crashed run left is removed by the next Open of its name,
// which looks at a few slot names only, never through the whole folder.

#include <concepts>
#include <cstdio>
#include <string>

#include "core/run/log_texts.h"
#include "core/writers/number_format.h"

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
  //! may not be written, or the folder takes no new file (failure() says why). A symbolic link at
  //! the name is replaced by the new file, as any other name is: the link is not followed, and its
  //! target, existing or not, is not touched. The new file takes the mode of the file it replaces.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  //! The path as Open was given it, while the file is open.
  const std::string& name() const { return name_; }

  //! A value of a comma-separated file, followed by ",".
  template <std::floating_point Real>
  void Value(Real x) {
    Write(writers::FormatNumber(x) + ",");
  }
  //! A title literal, followed by ",".
  void Text(const char* literal);
  //! A value right-aligned in a field of 30 characters, followed by one blank ("S.prn").
  template <std::floating_point Real>
  void Padded(Real x) {
    WritePadded(writers::FormatNumber(x));
  }
  //! The end of a row: CR LF.
  void EndRow();

  //! Completes the file: it replaces the previous file of its name. False when something written
  //! did not reach the disk or the file could not take its name (the previous file then stays;
  //! failure() says why). A stream that never opened writes nothing and closes true.
  bool Close();
  //! Drops the file: the previous file of its name stays as it was.
  void Discard();

  //! The system's reason why the last Open or Close failed, as the system words it ("No space left
  //! on device"); empty after one that succeeded.
  const std::string& failure() const { return failure_; }

 private:
  void Write(const std::string& text);
  void WritePadded(const std::string& number);
  void Forget();
  bool Fail(int error);

  std::FILE* file_ = nullptr;
  std::string name_;       //!< the path as Open was given it, which Close replaces
  std::string temporary_;  //!< the name it is written under until Close
  int writeError_ = 0;     //!< the errno of the first write that failed, 0 while none did
  std::string failure_;
};

//! The failure line of a file that could not be written, with the system's reason
//! (ResultStream::failure): "ERROR! writing tRnB.csv failed: No space left on device".
inline std::string FileFailureLine(const std::string& name, const std::string& reason) {
  return run::FailureLine("writing " + name, reason);
}

}  // namespace orbek::writers
