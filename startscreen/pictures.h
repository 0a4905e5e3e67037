#pragma once
// The start screen's artwork, painted by the program itself: the background with the title, the
// version line and the labels under the click areas, the two glyphs and the window icon.

#include <QIcon>
#include <QPixmap>

#include "startscreen/picture_controls.h"

namespace orbek::startscreen {

//! The picture of a control, sized to it; a null pixmap for Picture::None.
QPixmap PictureOf(const PictureControl& control);

QIcon ProgramIcon();

}  // namespace orbek::startscreen
