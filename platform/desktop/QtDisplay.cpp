// The display as the game switches it.
#include "platform/desktop/QtDisplay.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {
QScreen* ScreenOf(const QWidget& window) {
  QScreen* s = window.screen();
  return s ? s : QGuiApplication::primaryScreen();
}
}  // namespace

DisplayMode QtDisplay::Current() {
  DisplayMode mode;
  mode.fields = kDmBitsPerPel | kDmPelsWidth | kDmPelsHeight | kDmDisplayFrequency;
  mode.bitsPerPel = 32;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    mode.pelsWidth = static_cast<std::uint32_t>(s->size().width());
    mode.pelsHeight = static_cast<std::uint32_t>(s->size().height());
    // Rates are often fractional: 59.94 Hz is reported as 60.
    mode.displayFrequency = static_cast<std::uint32_t>(std::lround(s->refreshRate()));
  }
  return mode;
}

// Only 800 x 600 with the full-screen flag covers the screen. Another size, or the same size
// without the flag, gives the window.
void QtDisplay::Change(const DisplayMode& mode, std::uint32_t flags) {
  if ((flags & kCdsFullscreen) && mode.pelsWidth == 800 && mode.pelsHeight == 600)
    ShowFullScreen();
  else
    ShowWindowed();
}

void QtDisplay::ShowFullScreen() {
  // Without a window manager the full-screen state alone does not size the window.
  const QRect area = ScreenOf(window_)->geometry();
  window_.setGeometry(area);
  window_.showFullScreen();
  window_.setGeometry(area);
  window_.raise();
  window_.activateWindow();
}

void QtDisplay::ShowWindowed() {
  // The full-screen state is left first, so that the size and place set below apply to the normal
  // window.
  window_.showNormal();
  window_.resize(800, 600);
  const QRect desk = ScreenOf(window_)->availableGeometry();
  // Half the window's size is taken from the centre: a free area of 1920 x 1040 at the origin has
  // its centre at (959, 519), which puts the corner at (559, 219).
  window_.move(desk.center() - QPoint(400, 300));
  window_.raise();
  window_.activateWindow();
}

}  // namespace platform
