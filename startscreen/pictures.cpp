/*
 * Paints every start-screen picture at run time with QPainter; nothing is cached, and each call
 * returns a new pixmap. PictureOf picks the painter from the control's Picture kind. Background
 * draws the night sky, the title, the plasma column and the labels. It places each label by
 * looking up a control's rectangle by name in kPictureControls, so the text lands under the
 * matching click area. Glyph paints the close and minimise boxes, and ProgramIcon reuses
 * PaintColumn at icon scale.
 */
#include "startscreen/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orbek::startscreen {

namespace {

const QColor kNight(16, 28, 64);
const QColor kDeepNight(6, 12, 32);
const QColor kInk(24, 40, 88);
const QColor kStrap(230, 160, 60);

QFont Face(int pixels, bool bold = false) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Names must match the table strings exactly; an unknown name gives a null QRect.
QRect Area(const char* name) {
  for (const auto& c : kPictureControls)
    if (QLatin1String(c.name) == QLatin1String(name)) return QRect(c.left, c.top, c.width, c.height);
  return {};
}

// A plasma column inside its antenna: the glowing cylinder and a helical strap wound twice round
// it, the far half of each turn dimmed behind the column.
void PaintColumn(QPainter& p, const QRectF& column) {
  // The strap is inset 12% at each end. For the background column (132,196,440,56) it runs from x
  // 184.8 to 519.2 around y 224, with a reach of 42, wider than the 28 px half-height.
  const double left = column.left() + 0.12 * column.width(), right = column.right() - 0.12 * column.width();
  const double middle = column.center().y(), reach = 0.75 * column.height();
  const double kTurns = 2, kPi = 3.14159265358979;
  auto strap = [&](bool front) {
    QPainterPath path;
    bool drawing = false;
    for (int i = 0; i <= 400; ++i) {
      // 401 samples cover two full turns, with phase running from 0 to 4 pi.
      const double phase = 2 * kPi * kTurns * i / 400.0;
      const QPointF point(left + (right - left) * i / 400.0, middle - reach * std::cos(phase));
      // Only points on the requested side are kept; each re-entry starts a new subpath with
      // moveTo, so the two halves never join.
      if ((std::sin(phase) >= 0) != front) {
        drawing = false;
        continue;
      }
      if (drawing) path.lineTo(point); else path.moveTo(point);
      drawing = true;
    }
    return path;
  };
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kStrap.darker(170), 4, Qt::SolidLine, Qt::RoundCap));
  // The order is back strap, glow, front strap, so the translucent column veils the far half and
  // the front half stays on top.
  p.drawPath(strap(false));

  // Brightest on the axis, where the density peaks, fading to the edge.
  QLinearGradient glow(column.topLeft(), column.bottomLeft());
  const QColor edge(90, 110, 255, 50), axis(185, 195, 255, 235);
  // Alpha rises from 50 at the edges to 235 on the axis.
  glow.setStops({{0, edge}, {0.5, axis}, {1, edge}});
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  // A corner radius of half the height gives fully round ends.
  p.drawRoundedRect(column, column.height() / 2, column.height() / 2);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kStrap, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(strap(true));
}

// A small square before a label, with an arrow that says "do this".
void PaintBullet(QPainter& p, const QRect& area) {
  // For Image4 (72,352,105,33), the area's centre y is 368, so the 16 px box sits at (76,360).
  const QRectF box(area.left() + 4, area.center().y() - 8, 16, 16);
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(QColor(232, 236, 248));
  p.drawRect(box);
  QPainterPath arrow;
  arrow.moveTo(box.left() + 5, box.top() + 4);
  arrow.lineTo(box.right() - 4, box.center().y());
  arrow.lineTo(box.left() + 5, box.bottom() - 4);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPath(arrow);
}

void PaintAction(QPainter& p, const char* name, const char* label) {
  const QRect area = Area(name);
  PaintBullet(p, area);
  p.setFont(Face(17, true));
  p.setPen(kInk);
  // The text starts 28 px in, clear of the bullet, which ends 20 px in.
  p.drawText(area.adjusted(28, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
}

void PaintDocumentBox(QPainter& p, const char* name, const char* label) {
  // A 73x33 area becomes a 65x25 box.
  const QRectF box = QRectF(Area(name)).adjusted(4, 4, -4, -4);
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(QColor(232, 236, 248));
  p.drawRoundedRect(box, 5, 5);
  p.setFont(Face(13, true));
  p.drawText(box, Qt::AlignCenter, label);
}

// A label that ends just before the boxes that belong to it.
void PaintDocumentLine(QPainter& p, const char* firstBox, const char* label) {
  const QRect first = Area(firstBox);
  p.setFont(Face(17, true));
  p.setPen(kInk);
  // The label's room ends 10 px before the first box. For Image6, at left 480, it spans x 250 to
  // 470, right-aligned.
  const QRect room(first.left() - 230, first.top(), 220, first.height());
  p.drawText(room, Qt::AlignVCenter | Qt::AlignRight, label);
}

QPixmap Background(const PictureControl& control) {
  // Sized to the control, 705x537, one pixel wider and two taller than the window shows.
  QPixmap picture(control.width, control.height);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const QRect sky(0, 0, control.width, 300);
  QLinearGradient night(0, sky.top(), 0, sky.bottom());
  night.setColorAt(0, kNight);
  night.setColorAt(1, kDeepNight);
  p.fillRect(sky, night);
  p.setFont(Face(64, true));
  p.setPen(Qt::white);
  // Centred on kClientWidth rather than the pixmap width, so the title is centred in the visible
  // window.
  p.drawText(QRect(0, 44, kClientWidth, 80), Qt::AlignCenter, "ORBEK");
  p.setFont(Face(16));
  p.setPen(QColor(200, 210, 240));
  p.drawText(QRect(0, 124, kClientWidth, 26), Qt::AlignCenter, "Version 1.0");
  PaintColumn(p, QRectF(132, 196, 440, 56));

  PaintAction(p, "Image4", "Install");
  PaintAction(p, "Image5", "Run from CD");
  PaintDocumentLine(p, "Image6", "View instructions");
  PaintDocumentLine(p, "Image8", "View equations");
  // Both boxes of a line open the document's one HTML form.
  for (const char* box : {"Image6", "Image7", "Image8", "Image9"}) PaintDocumentBox(p, box, "HTML");

  p.setPen(QPen(QColor(200, 206, 222), 1));
  p.drawLine(48, 470, kClientWidth - 48, 470);
  return picture;
}

// The glyphs sit on the dark sky at the top right: light strokes in a thin frame.
QPixmap Glyph(const PictureControl& control, bool close) {
  QPixmap picture(control.width, control.height);
  // Filled with the top colour of the sky gradient, since the glyphs sit near y 16 at the top of
  // the sky.
  picture.fill(kNight);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(150, 165, 205), 1));
  // The half-pixel offset puts the 1 px frame on pixel centres.
  p.drawRect(QRectF(0.5, 0.5, control.width - 1, control.height - 1));
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  if (close) {
    // On a 17x17 glyph the strokes run 5 px in from each corner, from (5,5) to (12,12).
    p.drawLine(QPointF(5, 5), QPointF(control.width - 5, control.height - 5));
    p.drawLine(QPointF(control.width - 5, 5), QPointF(5, control.height - 5));
  } else {
    p.drawLine(QPointF(5, control.height - 5), QPointF(control.width - 5, control.height - 5));
  }
  return picture;
}

}  // namespace

QPixmap PictureOf(const PictureControl& control) {
  switch (control.picture) {
    case Picture::Background: return Background(control);
    case Picture::CloseGlyph: return Glyph(control, true);
    case Picture::MinimiseGlyph: return Glyph(control, false);
    case Picture::None: break;
  }
  // Reached for Picture::None, and for any value without a case above.
  return {};
}

QIcon ProgramIcon() {
  QPixmap picture(64, 64);
  // A transparent fill lets the rounded corners show the background behind the icon.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kNight);
  p.drawRoundedRect(QRectF(0, 0, 64, 64), 12, 12);
  PaintColumn(p, QRectF(6, 24, 52, 16));
  return QIcon(picture);
}

}  // namespace orbek::startscreen
