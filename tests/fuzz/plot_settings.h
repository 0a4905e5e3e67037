#pragma once
// The plot page's settings of a plot fuzz input, taken from its first PlotSettingsBytes() bytes (the
// rest is the result file). Each edit that the plots read gets one byte, which chooses its text
// among a few: the window's start value (byte 0), the values of the runs that wrote the seeds, and
// values that the plots refuse. The scan-point lists are then built from the settings as the plot
// selection page builds them when the focus enters it, and the bytes choose an item of each list, as
// the user does before "&Plot".

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "gui/logic/scan_lists.h"
#include "tests/gui/fake_plot_window.h"

namespace orbek::fuzz {

//! What each settings byte sets, in the order of the bytes.
enum PlotSettingsByte : std::size_t {
  PLOT_FILE,         //!< the plot-file button: PLOT_FILES, modulo their number
  PLOT_FLAGS,        //!< PLOT_UNIFORM | PLOT_BOUNDED | PLOT_MAGNITUDE | PLOT_DNO_LOG | PLOT_DBO_LOG
  PLOT_WHICH_LINE,   //!< the which-line item (ChosenItem)
  PLOT_RNB_DOMAIN,   //!< RadioGroup_RNB, modulo 3, less 1: none, R(B), R(n)
  PLOT_RN_ITEM,      //!< the density item of R(B) (ChosenItem)
  PLOT_RB_ITEM,      //!< the field item of R(n) (ChosenItem)
  PLOT_WAVE_FIELD,   //!< field, component and type of a W plot: modulo 3, then 3, then 4
  PLOT_RADIAL_STEPS, //!< N, modulo 64
  PLOT_FIRST_EDIT,   //!< one byte per entry of PlotEditChoices(), in its order
};

enum PlotFlag : std::uint8_t {
  PLOT_UNIFORM = 1,    //!< the "Uniform Density" tab: the built-in engine wrote the file
  PLOT_BOUNDED = 2,    //!< the "Bounded" cavity tab
  PLOT_MAGNITUDE = 4,  //!< Check_Magn
  PLOT_DNO_LOG = 8,    //!< logarithmic density steps
  PLOT_DBO_LOG = 16,   //!< logarithmic field steps
};

//! The plot-file buttons by their byte, with the name the plot reads after the stub.
struct PlotFileChoice {
  gui::PlotFile file;
  const char* name;
};
inline constexpr PlotFileChoice PLOT_FILES[] = {
    {gui::PlotFile::RPk, "S-Pk.csv"},       {gui::PlotFile::RPr, "Pr.csv"}, {gui::PlotFile::BEJrzp, "W(r,zp).csv"},
    {gui::PlotFile::BEJrpz, "W(rp,z).csv"}, {gui::PlotFile::RPz, "Pz.csv"}, {gui::PlotFile::RnB, "RnB.csv"}};

inline const char* PlotFileName(gui::PlotFile file) {
  for (const PlotFileChoice& c : PLOT_FILES)
    if (c.file == file) return c.name;
  return "";
}

struct PlotEditChoice {
  const char* key;
  std::vector<const char*> texts;  //!< the window's start value first
};

//! The edits the plots read besides N and fileout, with the texts a byte chooses among (modulo
//! their number). A step of 2 means two points per decade to the logarithmic stepping; linear, from
//! 1e12 to 1e13, it gives a scan that the page cannot list. The readers step such a scan to its
//! 100000th point before they refuse the file, at the cost of hundreds of plots, so the steps hold no
//! negative values: they would only add scans that do not end to those of a flipped stepping bit.
inline const std::vector<PlotEditChoice>& PlotEditChoices() {
  static const std::vector<PlotEditChoice> choices = {
      {"no0", {"1e12", "3e12", "0"}},
      {"dno", {"0", "1e12", "2"}},
      {"nox", {"1e12", "3e12", "1e13"}},
      {"Bo0", {"200", "100", "0"}},
      {"dBo", {"0", "50", "2"}},
      {"Box", {"100", "200", "1000"}},
      {"km0", {"5", "1", "50"}},
      {"dk", {"2", "0.5", "0", "-2"}},
      {"kmx", {"50", "10", "5"}},
      {"z0", {"-0.63", "-0.1", "0", "0.2"}},
      {"zx", {"0.63", "0.1", "0.05", "0.15", "0", "0.2"}},
      {"Lc", {"1.0", "0.5", "0.145", "0"}},
  };
  return choices;
}

inline std::size_t PlotSettingsBytes() { return PLOT_FIRST_EDIT + PlotEditChoices().size(); }

//! Item `byte` modulo (count + 1) of a list of `count` items, the last choice being none (-1):
//! byte 0 is the first item, which the page selects when it fills the list.
inline int ChosenItem(std::uint8_t byte, std::size_t count) {
  const std::size_t item = byte % (count + 1);
  return item == count ? -1 : static_cast<int>(item);
}

//! Sets the window from the settings bytes (PlotSettingsBytes() of them) and fills its lists.
inline void ApplyPlotSettings(const std::uint8_t* data, gui::testing::FakePlotWindow& w) {
  w.file = PLOT_FILES[data[PLOT_FILE] % std::size(PLOT_FILES)].file;
  const std::uint8_t flags = data[PLOT_FLAGS];
  w.uniform = flags & PLOT_UNIFORM;
  w.isBounded = flags & PLOT_BOUNDED;
  w.magnitude = flags & PLOT_MAGNITUDE;
  w.dnoIncrem = flags & PLOT_DNO_LOG ? 1 : 0;
  w.dBoIncrem = flags & PLOT_DBO_LOG ? 1 : 0;
  w.domain = data[PLOT_RNB_DOMAIN] % 3 - 1;
  const std::uint8_t wave = data[PLOT_WAVE_FIELD];
  w.field = wave % 3;
  w.component = wave / 3 % 3;
  w.type = wave / 9 % 4;
  w.edits["N"] = std::to_string(data[PLOT_RADIAL_STEPS] % 64);
  const std::vector<PlotEditChoice>& choices = PlotEditChoices();
  for (std::size_t i = 0; i < choices.size(); ++i)
    w.edits[choices[i].key] = choices[i].texts[data[PLOT_FIRST_EDIT + i] % choices[i].texts.size()];

  // A scan the page cannot list leaves its lists empty, nothing chosen.
  std::string problem;
  const auto lists = gui::BuildPlotSelectionLists(gui::ReadScanSettings(w), problem);
  const gui::PlotSelectionLists none;
  const gui::PlotSelectionLists& l = lists ? *lists : none;
  w.whichline = ChosenItem(data[PLOT_WHICH_LINE], l.whichline.size());
  w.Rn = ChosenItem(data[PLOT_RN_ITEM], l.Rn.size());
  w.RnItems = static_cast<int>(l.Rn.size());
  w.RB = ChosenItem(data[PLOT_RB_ITEM], l.RB.size());
  w.pairs = l.pairs;
}

}  // namespace orbek::fuzz
