// Arbitrary bytes as a result file, plotted under settings taken from the first bytes
// (plot_settings.h): every plot either draws or reports, reads nothing outside the file, never loops
// beyond it, and leaves the chart as it was when it reports a file problem.
// fuzz-link: orbek_gui_logic

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gui/logic/plots.h"
#include "tests/fuzz/fuzz_aims.h"
#include "tests/fuzz/plot_settings.h"
#include "tests/gui/fake_plot_window.h"

namespace {

using orbek::gui::PlotFile;

// A plain stub, as the window's field holds: the plot page refuses one that is a path.
const char* const kStub = "fuzz-";

std::string Plotted(PlotFile file) { return std::string(orbek::fuzz::PlotFileName(file)) + " plotted"; }

// The plot page reads its files from the current directory, which a launch made the output folder.
// Each input is written and plotted in a temporary folder of the target's own, made current for the
// input alone: libFuzzer's corpus and artifact paths may be relative to the directory it started
// in. One folder serves the whole process (a folder made and removed for each input ran at a third
// of the rate) and goes when the process ends normally.
class PlotFolder {
 public:
  PlotFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbek-plot-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    fd_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) std::abort();
  }
  ~PlotFolder() {
    close(fd_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  PlotFolder(const PlotFolder&) = delete;
  PlotFolder& operator=(const PlotFolder&) = delete;

  int fd() const { return fd_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

class InFolder {
 public:
  explicit InFolder(const PlotFolder& folder) : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (previous_ < 0 || fchdir(folder.fd()) != 0) std::abort();
  }
  ~InFolder() {
    if (fchdir(previous_) != 0) std::abort();
    close(previous_);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  int previous_;
};

}  // namespace

std::vector<std::string> orbek::fuzz::FuzzAims() {
  std::vector<std::string> aims;
  for (const orbek::fuzz::PlotFileChoice& c : orbek::fuzz::PLOT_FILES) aims.push_back(Plotted(c.file));
  return aims;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t settings = orbek::fuzz::PlotSettingsBytes();
  if (size < settings || size > 65536) return 0;
  using namespace orbek::gui;
  static const PlotFolder folder;
  const InFolder inside(folder);

  testing::FakePlotWindow w;
  w.edits["fileout"] = kStub;
  orbek::fuzz::ApplyPlotSettings(data, w);
  const std::string name = std::string(kStub) + orbek::fuzz::PlotFileName(w.file);
  {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + settings), static_cast<std::streamsize>(size - settings));
  }
  orbek::platform::ChartModel chart;
  chart.title = {"before"};
  const bool drawn = PlotSelected(w, chart);
  const auto boxes = w.boxes.messages();
  if (drawn != boxes.empty()) __builtin_trap();  // a plot draws or says why not
  if (!boxes.empty() && boxes.back().caption == "File IO Error" && chart.title != std::vector<std::string>{"before"})
    __builtin_trap();
  if (drawn) orbek::fuzz::MarkReached(Plotted(w.file));
  std::filesystem::remove(name);
  return 0;
}
