#pragma once
// Pictures of the running program for the end-to-end test: with the environment variable
// ORBEK_GRAB_PAGES naming a folder, the program grabs each page of the main window, the two info
// windows and the whole screen to PNG files there, writes what it saw into "report.txt", and ends.
// Without the variable nothing of this runs.

namespace orbek::gui {

struct OrbekWindows;

//! Schedules the snapshots when ORBEK_GRAB_PAGES is set; returns whether it did.
bool ScheduleSnapshotsIfAsked(OrbekWindows& windows);

}  // namespace orbek::gui
