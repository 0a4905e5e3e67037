/*
 * Builds the start screen window as a fixed-size, frameless white widget and fills it with nine
 * image controls made from the kPictureControls table. Each control is wired to the ImageNClick
 * handler of the same index, which passes that table row to StartScreenActions::Perform. kImages
 * and kClicks run parallel to the table, so a row added there needs its member and handler added
 * at the same position. The window is centred once all controls exist.
 */
#include "startscreen/form1.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>

#include "startscreen/pictures.h"

namespace orbek::startscreen {

namespace {

// Member and handler of each row of kPictureControls, in the same order.
constexpr std::array<platform::Image* TForm1::*, kPictureControls.size()> kImages = {
    &TForm1::Image1, &TForm1::Image2, &TForm1::Image3, &TForm1::Image4, &TForm1::Image5,
    &TForm1::Image6, &TForm1::Image7, &TForm1::Image8, &TForm1::Image9};
// Pointers to member functions: the click lambda below calls through them on this window.
constexpr std::array<void (TForm1::*)(), kPictureControls.size()> kClicks = {
    &TForm1::Image1Click, &TForm1::Image2Click, &TForm1::Image3Click, &TForm1::Image4Click, &TForm1::Image5Click,
    &TForm1::Image6Click, &TForm1::Image7Click, &TForm1::Image8Click, &TForm1::Image9Click};

}  // namespace

TForm1::TForm1(StartScreenActions& actions, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), actions_(actions) {
  setObjectName("Form1");
  // The client area is 704x535, and Image1 is 705x537, so its last column and last two rows are
  // clipped.
  setFixedSize(kClientWidth, kClientHeight);
  setWindowIcon(ProgramIcon());
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  // Made in table order, so each control lies above the ones before it.
  for (std::size_t i = 0; i < kPictureControls.size(); ++i) {
    const PictureControl& c = kPictureControls[i];
    auto* image = new platform::Image(this);
    image->setObjectName(c.name);
    image->setGeometry(c.left, c.top, c.width, c.height);
    // Rows with Picture::None get a null pixmap; their labels are painted into Image1's background
    // underneath them.
    image->setPicture(PictureOf(c));
    image->setCursor(c.cursor == Cursor::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The member pointer is captured by value because the loop index is gone by the time a click
    // arrives.
    image->onClick = [this, click = kClicks[i]] { (this->*click)(); };
    // The window owns each image as its Qt parent; this only records the pointer in the named
    // member.
    this->*kImages[i] = image;
  }
  // Must follow setFixedSize, since the centring uses rect().
  centreOnDesktop();
}

void TForm1::centreOnDesktop() {
  // When there is no primary screen, the window keeps its position. Example: an available area of
  // 1920x1040 at the origin has its centre at (959,519), and the client rect's centre is
  // (351,267), so the window moves to (608,252).
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// Row 0 is the background, whose action is Minimise: a click anywhere off the other controls
// minimises.
void TForm1::Image1Click() { actions_.Perform(kPictureControls[0]); }
void TForm1::Image2Click() { actions_.Perform(kPictureControls[1]); }
void TForm1::Image3Click() { actions_.Perform(kPictureControls[2]); }
void TForm1::Image4Click() { actions_.Perform(kPictureControls[3]); }
void TForm1::Image5Click() { actions_.Perform(kPictureControls[4]); }
void TForm1::Image6Click() { actions_.Perform(kPictureControls[5]); }
void TForm1::Image7Click() { actions_.Perform(kPictureControls[6]); }
void TForm1::Image8Click() { actions_.Perform(kPictureControls[7]); }
void TForm1::Image9Click() { actions_.Perform(kPictureControls[8]); }

}  // namespace orbek::startscreen
