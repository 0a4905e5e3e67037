// The plot of a large result file that the reader admits: 64 MB of line ends, or one row of 64 MB
// of commas, as "S-Pk.csv" under the window's single-point settings. The file is read whole and
// refused by its first row, in time proportional to the file.
//   build/bench/orbek_bench --benchmark_filter=PlotLargeSpectrumFile

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "gui/logic/plots.h"
#include "tests/gui/fake_plot_window.h"
#include "tests/support/temporary_folder.h"

namespace {

void PlotLargeSpectrumFile(benchmark::State& state, char fill) {
  const orbek::testing::TemporaryCurrentFolder folder;
  const std::size_t megabytes = static_cast<std::size_t>(state.range(0));
  {
    std::ofstream out("S-Pk.csv", std::ios::binary);
    const std::string block(1 << 20, fill);
    for (std::size_t i = 0; i < megabytes; ++i) out << block;
  }
  orbek::gui::testing::FakePlotWindow w;
  w.file = orbek::gui::PlotFile::RPk;
  bool drawn = false;
  for (auto _ : state) {
    orbek::platform::ChartModel chart;
    drawn |= orbek::gui::PlotSelected(w, chart);
  }
  if (drawn || w.boxes.messages().empty()) state.SkipWithError("the file was not refused");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (megabytes << 20)));
}
BENCHMARK_CAPTURE(PlotLargeSpectrumFile, LineEnds, '\n')->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlotLargeSpectrumFile, Commas, ',')->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
