// Arbitrary bytes as a result file, plotted under settings taken from the first bytes: every plot
// either draws or reports, reads nothing outside the file, never loops beyond it, and leaves the
// chart as it was when it reports a file problem.
// fuzz-link: orbek_gui_logic

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gui/logic/plots.h"
#include "tests/gui/fake_plot_window.h"

namespace {

const char* const kNames[] = {"S-Pk.csv", "Pr.csv", "W(r,zp).csv", "W(rp,z).csv", "Pz.csv", "RnB.csv"};
const orbek::gui::PlotFile kFiles[] = {orbek::gui::PlotFile::RPk,    orbek::gui::PlotFile::RPr,
                                       orbek::gui::PlotFile::BEJrzp, orbek::gui::PlotFile::BEJrpz,
                                       orbek::gui::PlotFile::RPz,    orbek::gui::PlotFile::RnB};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6 || size > 65536) return 0;
  using namespace orbek::gui;
  // The files go into a folder of their own, named by the prefix: libFuzzer's corpus paths are
  // relative to the current directory, which stays as it is.
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbek-plot-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
  }();

  testing::FakePlotWindow w;
  w.edits["fileout"] = folder;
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
  {
    std::ofstream out(folder + kNames[plot], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 6), static_cast<std::streamsize>(size - 6));
  }
  orbek::platform::ChartModel chart;
  chart.title = {"before"};
  const bool drawn = PlotSelected(w, chart);
  const auto boxes = w.boxes.messages();
  if (drawn != boxes.empty()) __builtin_trap();  // a plot draws or says why not
  if (!boxes.empty() && boxes.back().caption == "File IO Error" && chart.title != std::vector<std::string>{"before"})
    __builtin_trap();
  std::filesystem::remove(folder + kNames[plot]);
  return 0;
}
