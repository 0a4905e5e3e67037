#pragma once
// The start screen's window: a borderless white picture with nine picture controls that install
// ORBEK, start it, open its documents, minimise the application or end it.

#include <QWidget>

#include "platform/image.h"
#include "startscreen/start_screen_actions.h"

namespace orbek::startscreen {

class TForm1 : public QWidget {
 public:
  explicit TForm1(StartScreenActions& actions, QWidget* parent = nullptr);

  platform::Image* Image1 = nullptr;
  platform::Image* Image2 = nullptr;
  platform::Image* Image3 = nullptr;
  platform::Image* Image4 = nullptr;
  platform::Image* Image5 = nullptr;
  platform::Image* Image6 = nullptr;
  platform::Image* Image7 = nullptr;
  platform::Image* Image8 = nullptr;
  platform::Image* Image9 = nullptr;

  void Image1Click();
  void Image2Click();
  void Image3Click();
  void Image4Click();
  void Image5Click();
  void Image6Click();
  void Image7Click();
  void Image8Click();
  void Image9Click();

 private:
  void centreOnDesktop();

  StartScreenActions& actions_;
};

}  // namespace orbek::startscreen
