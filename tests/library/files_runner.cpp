// A run of either engine into the current directory, for the result-file checks of
// library_files.py: "files_runner library|engine key=value ...". The keys are the names of the
// arguments (no0, dno, outflags, zpflags=1111111, profcoef=0,0,0,0,0,0, ...); every other argument
// keeps the window's start value. The library is the real Trivane.so, loaded by its path; the
// built-in engine is linked in. Prints "errflags=<n>" and exits 0 when the arguments were understood;
// runlog=<file> writes the run log there, a line each.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>

#include "calc/run/uniform_arguments.h"
#include "platform/clhde_arguments.h"
#include "tests/library/library_host.h"
#include "tests/support/uniform_run_args.h"

namespace {

using orbek::testing::LibraryRunArgs;

std::string runLogPath;  // where the run log is written, one line each, when the key runlog names a file
using orbek::testing::UniformRunArgs;

// A number as the window reads it (extended precision), in the field's own type.
template <typename T>
void SetNumber(T& field, const std::string& text) {
  field = static_cast<T>(std::strtold(text.c_str(), nullptr));
}

template <typename Flag, std::size_t n>
void SetFlags(Flag (&flags)[n], const std::string& text) {
  for (std::size_t i = 0; i < n && i < text.size(); ++i) flags[i] = static_cast<Flag>(text[i] - '0');
}
template <typename Flag, std::size_t n>
void SetFlags(std::array<Flag, n>& flags, const std::string& text) {
  for (std::size_t i = 0; i < n && i < text.size(); ++i) flags[i] = static_cast<Flag>(text[i] - '0');
}

// Sets the argument named key; false when the run's arguments have no such name. The numbers are
// those of either engine's argument list that the run's arguments hold.
template <class Args>
bool Set(Args& a, const std::string& key, const std::string& value) {
#define ORBEK_RUNNER_SET(type, name)                           \
  if constexpr (requires { a.name; }) {                        \
    if constexpr (std::is_arithmetic_v<decltype(a.name)>) {    \
      if (key == #name) {                                      \
        SetNumber(a.name, value);                              \
        return true;                                           \
      }                                                        \
    }                                                          \
  }
  ORBEK_UNIFORM_ARGUMENTS(ORBEK_RUNNER_SET, ORBEK_ARGUMENT_NOTHING)
  ORBEK_CLHDE_ARGUMENTS(ORBEK_RUNNER_SET, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_RUNNER_SET
  if (key == "ion") return a.ion = value, true;
  if (key == "runlog") return runLogPath = value, true;
  if (key == "fileout") return a.fileout = value, true;
  if (key == "zpflags") return SetFlags(a.zpflags, value), true;
  if (key == "rpflags") return SetFlags(a.rpflags, value), true;
  if constexpr (requires { a.profcoef; }) {
    if (key == "profcoef") {
      std::istringstream in(value);
      for (double& x : a.profcoef) {
        std::string part;
        std::getline(in, part, ',');
        SetNumber(x, part);
      }
      return true;
    }
  }
  return false;
}

template <class Args>
bool Parse(Args& a, int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    const std::string item = argv[i];
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos || !Set(a, item.substr(0, eq), item.substr(eq + 1))) {
      std::fprintf(stderr, "unknown argument %s\n", argv[i]);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string engine = argc > 1 ? argv[1] : "";
  unsigned errflags = 0;
  if (engine == "library") {
    LibraryRunArgs a;
    if (!Parse(a, argc, argv)) return 2;
    orbek::testing::LibraryHost host;
    if (!host.loaded()) {
      std::fprintf(stderr, "Trivane.so could not be bound: %s\n", host.problem().c_str());
      return 3;
    }
    errflags = host.Run(a);
  } else if (engine == "engine") {
    UniformRunArgs a;
    if (!Parse(a, argc, argv)) return 2;
    errflags = orbek::testing::RunUniform(a);
  } else {
    std::fprintf(stderr, "usage: files_runner library|engine key=value ...\n");
    return 2;
  }
  if (!runLogPath.empty()) {
    std::ofstream log(runLogPath);
    for (const std::string& line : orbek::testing::Recorder::Instance().RunLog()) log << line << '\n';
  }
  std::printf("errflags=%u\n", errflags);
  return 0;
}
