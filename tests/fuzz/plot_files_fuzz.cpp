// Arbitrary bytes as a result file, plotted under settings taken from the first bytes: every plot
// either draws or reports, reads nothing outside the file, never loops beyond it, and leaves the
// chart as it was when it reports a file problem.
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
#include "tests/gui/fake_plot_window.h"

namespace {

// A plain stub, as the window's field holds: the plot page refuses one that is a path.
const char* const kStub = "fuzz-";
const char* const kNames[] = {"S-Pk.csv", "Pr.csv", "W(r,zp).csv", "W(rp,z).csv", "Pz.csv", "RnB.csv"};
const orbek::gui::PlotFile kFiles[] = {orbek::gui::PlotFile::RPk,    orbek::gui::PlotFile::RPr,
                                       orbek::gui::PlotFile::BEJrzp, orbek::gui::PlotFile::BEJrpz,
                                       orbek::gui::PlotFile::RPz,    orbek::gui::PlotFile::RnB};

std::string Plotted(const char* name) { return std::string(name) + " plotted"; }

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
  for (const char* name : kNames) aims.push_back(Plotted(name));
  return aims;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6 || size > 65536) return 0;
  using namespace orbek::gui;
  static const PlotFolder folder;
  const InFolder inside(folder);

  testing::FakePlotWindow w;
  w.edits["fileout"] = kStub;
  const int plot = data[0] % 6;
  w.file = kFiles[plot];
  w.uniform = data[1] & 1;
  w.isBounded = data[1] & 2;
  w.magnitude = data[1] & 4;
  w.edits["dno"] = data[1] & 8 ? "1e12" : "0";
  w.edits["nox"] = "3e12";
  w.whichline = data[2] % 4 - 1;
  w.domain = data[3] % 3 - 1;
  w.Rn = data[3] / 3 % 4 - 1;
  w.RnItems = data[3] / 12 % 5;
  w.RB = data[3] / 60 % 3 - 1;
  w.field = data[4] % 3;
  w.component = data[4] / 3 % 3;
  w.type = data[4] / 9 % 4;
  w.edits["N"] = std::to_string(data[5] % 64);
  w.edits["zx"] = std::to_string((data[5] / 64) * 0.05);
  w.pairs = {{200, 1e12}, {200, 2e12}};
  const std::string name = std::string(kStub) + kNames[plot];
  {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 6), static_cast<std::streamsize>(size - 6));
  }
  orbek::platform::ChartModel chart;
  chart.title = {"before"};
  const bool drawn = PlotSelected(w, chart);
  const auto boxes = w.boxes.messages();
  if (drawn != boxes.empty()) __builtin_trap();  // a plot draws or says why not
  if (!boxes.empty() && boxes.back().caption == "File IO Error" && chart.title != std::vector<std::string>{"before"})
    __builtin_trap();
  if (drawn) orbek::fuzz::MarkReached(Plotted(kNames[plot]));
  std::filesystem::remove(name);
  return 0;
}
