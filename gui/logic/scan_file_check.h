#pragma once
// Whether a scan result file is the file that the window's scan settings describe. The plots read a
// file by the layout of the settings (one point, or a column per scan point), and a file of another
// layout would be read without a fault: a single point's Sk drawn as Pk, a resistance as a scan
// value. The first row tells them apart, and every plot of a scan file checks it alike.

#include <cstddef>
#include <vector>

#include "gui/logic/plot_window.h"
#include "gui/logic/result_file.h"

namespace orbek::gui {

//! What heads the columns of a scan file (core/writers/scan_tables.h): the spectrum's columns are
//! headed by the field of their point, unless only the density is scanned; the profiles' (Pr, Pz) by
//! the density, unless only the field is scanned.
enum class ScanHeads { Spectrum, Profile };

//! Without a scan (dno and dBo 0) the first row must hold the single point's `singlePointFields`
//! values; with one, the title value and then, field after field, the heads of the scan points of
//! the settings, in the engines' order. Throws ResultFileProblem naming the first difference.
void CheckScanFileHeads(const PlotWindow& w, ResultFile& file, ScanHeads heads, std::size_t singlePointFields);

//! A single point's spectrum file: its second row begins with the first k of the settings (km0, or
//! pi/Lc with "Bounded"); a scan of three points has four columns as well, but Tea there. Throws
//! ResultFileProblem.
void CheckSpectrumStart(const PlotWindow& w, ResultFile& file);

//! "RnB.csv": its first row holds "0" and the field values of the settings' scan; each row read
//! (1 + density index) begins with the density of that index. Throws ResultFileProblem.
void CheckLoadingResistanceRows(const PlotWindow& w, ResultFile& file, const std::vector<std::size_t>& rows);

}  // namespace orbek::gui
