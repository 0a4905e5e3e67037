#pragma once
// A picture control: it shows its picture at its place, or nothing (then the controls below it
// show through), and runs onClick when the left button goes down and comes up again over it.
// Controls made later lie above earlier siblings and take the clicks where they overlap.

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace orbek::platform {

class Image : public QWidget {
 public:
  explicit Image(QWidget* parent = nullptr);

  //! The picture, drawn at the control's top left corner and clipped to its size; a null pixmap
  //! draws nothing.
  void setPicture(const QPixmap& picture);

  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  bool pressed_ = false;
};

}  // namespace orbek::platform
