#pragma once
// The plot page's view of the main window: what the plots and the selection lists read at plot time
// (edits by quantity name, tabs, lists, selections) and the few things they change (page, focus,
// the wave-field lists). WindowPlots implements it over the window's pages (gui/window_plots.h); the
// tests use a plain fake, so that the plots are tested without a display.

#include <string>
#include <string_view>
#include <vector>

#include "gui/logic/field_numbers.h"
#include "gui/logic/page_indexes.h"

namespace orbek::platform {
class Dialogs;
}

namespace orbek::gui {

//! The plot-file radio buttons, in the order the dispatcher tests them.
enum class PlotFile { None, RPk, RPr, BEJrzp, BEJrpz, RPz, RnB };

//! A point of a two-variable scan, in the order of the which-line list.
struct ScanPair {
  long double Bo;  //!< [G]
  long double no;  //!< [cm^-3]
  bool operator==(const ScanPair&) const = default;
};

class PlotWindow {
 public:
  virtual ~PlotWindow() = default;

  //! The text of an edit by its quantity name: "fileout", "no0", "dno", "nox", "Bo0", "dBo", "Box",
  //! "N", "km0", "dk", "kmx", "fo", "Lc", "z0", "zx".
  virtual std::string editText(std::string_view key) const = 0;
  //! Scan stepping of "dno" or "dBo": 0 linear, 1 logarithmic (the radio group's item index).
  virtual int incrementIndex(std::string_view key) const = 0;
  //! The "Uniform Density" tab is the active density-profile tab.
  virtual bool uniformProfile() const = 0;
  //! The "Bounded" tab is the active cavity tab.
  virtual bool bounded() const = 0;
  //! End of the axial range [m] (Lc with "Bounded", else Zmax); conversion errors escape.
  virtual long double AxialRangeEnd() const = 0;

  virtual PlotFile selectedPlotFile() const = 0;
  virtual int whichLineIndex() const = 0;
  virtual const std::vector<ScanPair>& scanPairs() const = 0;
  virtual int rnbDomain() const = 0;  //!< RadioGroup_RNB: -1 none, 0 R(B), 1 R(n)
  virtual int RnIndex() const = 0;
  virtual int RnCount() const = 0;
  virtual int RBIndex() const = 0;
  virtual int fieldIndex() const = 0;
  virtual int componentIndex() const = 0;
  virtual int typeIndex() const = 0;
  virtual bool totalMagnitude() const = 0;  //!< Check_Magn
  //! Selects the first item of the field, component and type lists.
  virtual void selectFirstWaveFieldItems() = 0;

  virtual void showPage(int page) = 0;
  virtual void focusDomainGroup() = 0;
  virtual platform::Dialogs& dialogs() = 0;
};

//! An edit's number by its quantity name; a text that is no number raises the conversion error
//! that names it.
inline long double EditNumber(const PlotWindow& w, std::string_view key) { return FieldNumber(key, w.editText(key)); }

}  // namespace orbek::gui
