// The display as the game switches it: "800 x 600 full screen" puts the
// window over the whole screen (the game area scaled to fit, black round
// it); putting the old mode back makes it an 800 x 600 window again.
#pragma once

#include <QWidget>

#include "platform/Display.h"

namespace platform {

class QtDisplay : public Display {
 public:
  explicit QtDisplay(QWidget& window) : window_(window) {}

  DisplayMode Current() override;
  void Change(const DisplayMode& mode, std::uint32_t flags) override;
  void BroadcastDisplayChange(std::uint32_t, std::int32_t) override {}

  // An 800 x 600 window centred on the desktop.
  void ShowWindowed();
  void ShowFullScreen();

 private:
  QWidget& window_;
};

}  // namespace platform
