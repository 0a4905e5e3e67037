#pragma once
// Positions of the main window's pages and of the Inputs page's tabs: the window builds them in
// this order, and every place that shows or reads a page or a tab names it here.

namespace orbek::gui {

//! The pages of the main page control: "&Inputs", "&Outputs", "Computation &Log", "&Plot Selection",
//! "Pl&ots", "&Help".
enum MainPage : int {
  PAGE_INPUTS = 0, PAGE_OUTPUTS = 1, PAGE_LOG = 2, PAGE_PLOT_SELECTION = 3, PAGE_PLOTS = 4, PAGE_HELP = 5
};

//! The cavity tabs of the Inputs page: "Unbounded", "Bounded".
enum CavityTab : int { CAVITY_UNBOUNDED = 0, CAVITY_BOUNDED = 1 };

//! The density-profile tabs of the Inputs page: "Uniform Density", "s, t, fa", "Polynomial".
enum ProfileTab : int { PROFILE_UNIFORM = 0, PROFILE_STFA = 1, PROFILE_POLYNOMIAL = 2 };

}  // namespace orbek::gui
