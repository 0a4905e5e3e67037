/*
 * Builds the about window, a fixed-size modal dialog whose only content is a label that shows a
 * picture painted once, when the dialog is constructed. The picture goes into a pixmap: a vertical
 * sky gradient, a glowing rounded column with an orange half-helix strap and two end rings, and
 * then the title and text lines, each centred in the part of the picture that the window shows.
 */
#include "gui/about_box.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <numbers>

namespace orbek::gui {

namespace {

// The picture is larger than the window and placed at (-16, -24), so only x 16..510 and y 24..407
// of it show: everything that matters is drawn inside that part.
QPixmap AboutPicture() {
  // The pixmap has the same size as the label's geometry, so the label shows it unscaled.
  QPixmap picture(537, 409);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 409);
  sky.setColorAt(0, QColor(16, 28, 64));
  sky.setColorAt(1, QColor(4, 8, 20));
  p.fillRect(picture.rect(), sky);

  // A plasma column in its antenna: the glowing cylinder and a half-helix strap around it.
  const QRectF column(60, 190, 420, 70);
  QLinearGradient glow(0, column.top(), 0, column.bottom());
  glow.setColorAt(0, QColor(120, 90, 255, 60));
  glow.setColorAt(0.5, QColor(200, 170, 255, 230));
  glow.setColorAt(1, QColor(120, 90, 255, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawRoundedRect(column, 35, 35);
  QPainterPath strap;
  // The strap is traced through 201 points: at t = 0 it is at (170, 225 - 48 = 177), and at t = 1
  // it is at (370, 225 + 48 = 273), so its ends meet the two vertical rings drawn below.
  for (int i = 0; i <= 200; ++i) {
    const double t = i / 200.0;
    const double x = 170 + 200 * t;
    const double y = 225 - 48 * std::cos(std::numbers::pi * t);
    if (i == 0) strap.moveTo(x, y); else strap.lineTo(x, y);
  }
  // The brush is cleared so that the strap's path is stroked and not filled with the column's
  // glow.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(230, 160, 60), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(strap);
  p.drawLine(QPointF(170, 177), QPointF(170, 273));
  p.drawLine(QPointF(370, 177), QPointF(370, 273));

  QFont title("DejaVu Sans");
  title.setPixelSize(54);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  // Every text box spans x 16..510, the visible width, so centring aligns each line with the
  // window and not with the whole pixmap.
  p.drawText(QRectF(16, 50, 494, 70), Qt::AlignCenter, "ORBEK");
  QFont line("DejaVu Sans");
  line.setPixelSize(15);
  p.setFont(line);
  p.setPen(QColor(200, 210, 240));
  p.drawText(QRectF(16, 118, 494, 24), Qt::AlignCenter, "RF power coupling into helicon plasmas");
  p.drawText(QRectF(16, 300, 494, 24), Qt::AlignCenter, "Helicon and Trivelpiece-Gould waves of a");
  p.drawText(QRectF(16, 322, 494, 24), Qt::AlignCenter, "magnetised cylindrical plasma");
  line.setPixelSize(12);
  p.setFont(line);
  p.drawText(QRectF(16, 370, 494, 20), Qt::AlignCenter, "Version 1.0");
  return picture;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle("About this program");
  setFixedSize(495, 384);
  setModal(true);
  Image1 = new QLabel(this);
  // The negative offset crops the picture, and the window's fixed size of 495 × 384 sets how much
  // of it shows.
  Image1->setGeometry(-16, -24, 537, 409);
  Image1->setPixmap(AboutPicture());
}

}  // namespace orbek::gui
