// The program's window: the 800 x 600 screen scaled to fit the window with
// its proportions kept, on black. Closing the window quits the game.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

#include "platform/EventLoop.h"

namespace platform {

class ScreenView : public QGraphicsView {
 public:
  explicit ScreenView(EventLoop& loop);
  ~ScreenView() override;

  // Shows `screen` (800 x 600) in the window; the view takes it over.
  void Embed(QWidget* screen);
  // Screen pixels to window pixels.
  double Scale() const { return transform().m11(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Fit();

  EventLoop& loop_;
  QGraphicsScene scene_;
};

}  // namespace platform
