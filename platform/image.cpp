#include "platform/image.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/exception_boundary.h"

namespace orbek::platform {

// A child widget fills no background of its own: without a picture the parent and the siblings
// below show through.
Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void Image::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

void Image::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  // The control that took the press keeps the mouse; a release away from it is no click.
  if (rect().contains(event->position().toPoint()) && onClick) RunGuarded(onClick);
}

}  // namespace orbek::platform
