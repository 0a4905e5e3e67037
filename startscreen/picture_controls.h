#pragma once
// The start screen's nine picture controls: place, picture, cursor and what a click does. Each
// later control lies above the earlier ones; Image1 is the background under all of them.

#include <array>
#include <optional>

#include "startscreen/distribution.h"

namespace orbek::startscreen {

//! The window's client area; Image1 is a pixel wider and two taller, cut off by the window.
inline constexpr int kClientWidth = 704;
inline constexpr int kClientHeight = 535;

enum class Picture { Background, CloseGlyph, MinimiseGlyph, None };
enum class Cursor { Normal, Hand };
enum class Action { Minimise, End, Install, RunMainProgram, OpenDocument };

struct PictureControl {
  const char* name;
  int left, top, width, height;
  Picture picture;
  Cursor cursor;
  Action action;
  const char* document;  // OpenDocument: the file in the start screen's folder

  bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// The two boxes after "View instructions" (and after "View equations") stood for the printed and
// the word-processor form of one document; here both open its one HTML form.
inline constexpr std::array<PictureControl, 9> kPictureControls = {{
    {"Image1", 0, 0, 705, 537, Picture::Background, Cursor::Normal, Action::Minimise, nullptr},
    {"Image2", 656, 16, 17, 17, Picture::CloseGlyph, Cursor::Hand, Action::End, nullptr},
    {"Image3", 640, 16, 17, 17, Picture::MinimiseGlyph, Cursor::Hand, Action::Minimise, nullptr},
    {"Image4", 72, 352, 105, 33, Picture::None, Cursor::Hand, Action::Install, nullptr},
    {"Image5", 72, 384, 161, 33, Picture::None, Cursor::Hand, Action::RunMainProgram, nullptr},
    {"Image6", 480, 352, 73, 33, Picture::None, Cursor::Hand, Action::OpenDocument, kInstructions},
    {"Image7", 568, 352, 73, 33, Picture::None, Cursor::Hand, Action::OpenDocument, kInstructions},
    {"Image8", 480, 384, 73, 33, Picture::None, Cursor::Hand, Action::OpenDocument, kEquations},
    {"Image9", 568, 384, 73, 33, Picture::None, Cursor::Hand, Action::OpenDocument, kEquations},
}};

//! The index in kPictureControls of the topmost control under the client point (x, y), or nullopt
//! outside the client area.
std::optional<std::size_t> ControlAt(int x, int y);

}  // namespace orbek::startscreen
