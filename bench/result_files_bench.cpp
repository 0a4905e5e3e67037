// What the output folder's other files cost the result files: the result stream's Open, a row and
// Close, and a whole run of the built-in engine at the main window's defaults (S-Pk.csv and S.prn),
// in an empty folder and in one that holds 200,000 unrelated files. The cost must not grow with
// them.
//   build/bench/orbek_bench --benchmark_filter='ResultStreamOpenClose|DefaultRunInFolder'

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/writers/result_stream.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/uniform_run_args.h"

namespace {

namespace fs = std::filesystem;

// A folder per count of unrelated files, made at its first use and removed at the program's end.
class Folders {
 public:
  ~Folders() {
    for (const auto& [count, folder] : made_) {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  }
  const fs::path& Holding(long files) {
    auto it = made_.find(files);
    if (it != made_.end()) return it->second;
    char pattern[] = "/tmp/orbek-bench-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    for (long i = 0; i < files; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "/data%06ld.csv", i);
      const int fd = open((folder.string() + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd >= 0) close(fd);
    }
    return made_.emplace(files, folder).first->second;
  }

 private:
  std::map<long, fs::path> made_;
};
Folders folders;

// The folder of the argument is the current directory while the benchmark runs.
class InFolder {
 public:
  explicit InFolder(long files) : previous_(fs::current_path()) { fs::current_path(folders.Holding(files)); }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

void ResultStreamOpenClose(benchmark::State& state) {
  const InFolder in(state.range(0));
  bool written = true;
  for (auto _ : state) {
    orbek::writers::ResultStream s;
    written = s.Open("tPr.csv") && written;
    s.Value(1.0);
    s.EndRow();
    written = s.Close() && written;
  }
  if (!written) state.SkipWithError("the file was not written");
}
BENCHMARK(ResultStreamOpenClose)->ArgName("files")->Arg(0)->Arg(200000)->Unit(benchmark::kMillisecond);

void DefaultRunInFolder(benchmark::State& state) {
  const InFolder in(state.range(0));
  const orbek::testing::UniformRunArgs args;
  unsigned errflags = 0;
  for (auto _ : state) {
    errflags |= orbek::testing::RunUniform(args);
    orbek::testing::Recorder::Instance().Clear();  // the recording callbacks keep every line
  }
  if (errflags != 0) state.SkipWithError("the run reported an error");
}
BENCHMARK(DefaultRunInFolder)->ArgName("files")->Arg(0)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
