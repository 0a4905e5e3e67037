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
#include "gui/logic/scan_lists.h"
#include "tests/fuzz/fuzz_aims.h"
#include "tests/fuzz/plot_settings.h"
#include "tests/gui/fake_plot_window.h"

namespace {

using orbek::gui::PlotFile;

// A plain stub, as the window's field holds: the plot page refuses one that is a path.
const char* const kStub = "fuzz-";

// The aims are the branches of the readers: the engine whose layout is read (the W columns, the
// number type of the counts and of the scan points), the layout of the scan files (one point, or a
// column per point of the variable the scan loops over, stepped linearly or logarithmically), the
// k range of the spectrum (the edits', or the cavity's of each point) and the cut through RnB.csv.
const char* const kEngines[] = {"calculation library", "built-in engine"};  // by "Uniform Density"
const char* const kSinglePoint = "a single point";
const char* const kLooped[] = {"a density scan", "a field scan", "a density and field scan"};
const char* const kSteppings[] = {"linear", "logarithmic"};
const char* const kCavities[] = {"unbounded", "bounded"};
const char* const kCuts[] = {"R(B)", "R(n)"};  // by RadioGroup_RNB
const PlotFile kScanFiles[] = {PlotFile::RPk, PlotFile::RPr, PlotFile::RPz, PlotFile::RnB};
const PlotFile kWaveFiles[] = {PlotFile::BEJrzp, PlotFile::BEJrpz};

std::string Aim(PlotFile file, const std::vector<std::string>& branch) {
  std::string aim = std::string(orbek::fuzz::PlotFileName(file)) + " plotted:";
  for (const std::string& part : branch) aim += " " + part + ",";
  aim.pop_back();
  return aim;
}

// The scan files' aims of one layout and engine: S-Pk.csv by its k range, RnB.csv by its cut.
void AddScanFileAims(std::vector<std::string>& aims, const std::string& layout, const std::string& engine) {
  for (const PlotFile file : kScanFiles) {
    if (file == PlotFile::RPk)
      for (const char* cavity : kCavities) aims.push_back(Aim(file, {layout, cavity, engine}));
    else if (file == PlotFile::RnB)
      for (const char* cut : kCuts) aims.push_back(Aim(file, {cut, layout, engine}));
    else
      aims.push_back(Aim(file, {layout, engine}));
  }
}

// The layout the readers take a scan file in: without a scan the single point's columns, with one
// the columns of the looping variable, headed by the points of its stepping.
std::string Layout(const orbek::gui::PlotWindow& w) {
  using namespace orbek::gui;
  if (NoScan(w)) return kSinglePoint;
  const ScanSettings s = ReadScanSettings(w);
  const int looping = LoopingVariable(s);
  const std::string looped = kLooped[looping - 1];
  switch (looping) {
    case 1: return looped + ", " + kSteppings[s.no.mode];
    case 2: return looped + ", " + kSteppings[s.Bo.mode];
    default: return looped + ", " + (s.no.mode == s.Bo.mode ? kSteppings[s.no.mode] : "mixed steppings");
  }
}

// The aim of a plot that drew, named by the branch it took.
std::string ReachedAim(const orbek::gui::testing::FakePlotWindow& w) {
  const std::string engine = kEngines[w.uniform];
  switch (w.file) {
    case PlotFile::BEJrzp:
    case PlotFile::BEJrpz: return Aim(w.file, {engine});
    case PlotFile::RPk: return Aim(w.file, {Layout(w), kCavities[w.isBounded], engine});
    case PlotFile::RnB: return Aim(w.file, {kCuts[w.domain], Layout(w), engine});
    default: return Aim(w.file, {Layout(w), engine});
  }
}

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
  for (const char* engine : kEngines) {
    AddScanFileAims(aims, kSinglePoint, engine);
    for (const char* looped : kLooped)
      for (const char* stepping : kSteppings) AddScanFileAims(aims, std::string(looped) + ", " + stepping, engine);
    for (const PlotFile file : kWaveFiles) aims.push_back(Aim(file, {engine}));
  }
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
  if (drawn) orbek::fuzz::MarkReached(ReachedAim(w));
  std::filesystem::remove(name);
  return 0;
}
