#pragma once
// Click positions on the start screen (client coordinates) and what a click there must do. Shared by
// the test of the click areas without a window and by the test that clicks the real window.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/recording_desktop.h"
#include "platform/scripted_dialogs.h"

namespace orbek::startscreen::testing {

enum class Effect { Minimise, End, FolderDialog, Start, Open };

struct Click {
  int x, y;
  const char* control;  // the control under the point; nullptr outside the window
  std::vector<Effect> effects;
  const char* file;  // Start and Open: the file in the distribution folder
};

// Each hot area at its corners, the glyphs, the rows where a later control lies above an earlier one,
// the gaps between the areas and the edges of the window.
inline const std::vector<Click> kClicks = {
    {0, 0, "Image1", {Effect::Minimise}, nullptr},
    {352, 250, "Image1", {Effect::Minimise}, nullptr},
    {703, 534, "Image1", {Effect::Minimise}, nullptr},
    {704, 0, nullptr, {}, nullptr},
    {0, 535, nullptr, {}, nullptr},
    {-1, 100, nullptr, {}, nullptr},
    // Close and minimise glyphs; they share the column x = 656, where minimise lies above.
    {657, 16, "Image2", {Effect::End}, nullptr},
    {672, 32, "Image2", {Effect::End}, nullptr},
    {656, 24, "Image3", {Effect::Minimise}, nullptr},
    {640, 16, "Image3", {Effect::Minimise}, nullptr},
    {639, 24, "Image1", {Effect::Minimise}, nullptr},
    {673, 24, "Image1", {Effect::Minimise}, nullptr},
    {664, 33, "Image1", {Effect::Minimise}, nullptr},
    {664, 15, "Image1", {Effect::Minimise}, nullptr},
    // Install and Run from CD; they share the row y = 384, where Run from CD lies above.
    {72, 352, "Image4", {Effect::FolderDialog}, nullptr},
    {176, 383, "Image4", {Effect::FolderDialog}, nullptr},
    {100, 384, "Image5", {Effect::Start}, "Orbek10"},
    {232, 416, "Image5", {Effect::Start}, "Orbek10"},
    {200, 370, "Image1", {Effect::Minimise}, nullptr},
    {71, 360, "Image1", {Effect::Minimise}, nullptr},
    {100, 417, "Image1", {Effect::Minimise}, nullptr},
    // The document boxes: both boxes of a line open the line's one document; y = 384 belongs to
    // the equations line.
    {480, 352, "Image6", {Effect::Open}, "ORBEK Instructions.html"},
    {552, 383, "Image6", {Effect::Open}, "ORBEK Instructions.html"},
    {568, 352, "Image7", {Effect::Open}, "ORBEK Instructions.html"},
    {640, 383, "Image7", {Effect::Open}, "ORBEK Instructions.html"},
    {500, 384, "Image8", {Effect::Open}, "ORBEK Equations.html"},
    {552, 416, "Image8", {Effect::Open}, "ORBEK Equations.html"},
    {568, 384, "Image9", {Effect::Open}, "ORBEK Equations.html"},
    {640, 416, "Image9", {Effect::Open}, "ORBEK Equations.html"},
    {560, 370, "Image1", {Effect::Minimise}, nullptr},
    {479, 400, "Image1", {Effect::Minimise}, nullptr},
    {641, 400, "Image1", {Effect::Minimise}, nullptr},
    {600, 417, "Image1", {Effect::Minimise}, nullptr},
};

//! What the recorders saw, as effects; Start and Open must name a file of `distribution`.
inline std::vector<Effect> Effects(const platform::ScriptedDialogs& dialogs,
                                   const platform::RecordingDesktop& desktop,
                                   const std::filesystem::path& distribution, const char* file,
                                   std::vector<std::string>& problems) {
  using Kind = platform::ShownDialog::Kind;
  std::vector<Effect> effects;
  const std::string expected = file ? (distribution / file).string() : std::string();
  for (const auto& shown : dialogs.shown()) {
    if (shown.kind == Kind::Folder) effects.push_back(Effect::FolderDialog);
    if (shown.kind == Kind::Document) {
      effects.push_back(Effect::Open);
      if (shown.text != expected) problems.push_back("opened " + shown.text);
    }
    if (shown.kind == Kind::Message || shown.kind == Kind::Form) problems.push_back("showed " + shown.caption);
  }
  for (const auto& request : desktop.requests()) {
    using Request = platform::DesktopRequest::Kind;
    if (request.kind == Request::Minimise) effects.push_back(Effect::Minimise);
    if (request.kind == Request::End) effects.push_back(Effect::End);
    if (request.kind == Request::StartProgram) {
      effects.push_back(Effect::Start);
      if (request.path != expected) problems.push_back("started " + request.path);
    }
  }
  return effects;
}

}  // namespace orbek::startscreen::testing
