// The program's window.
#include "platform/desktop/ScreenView.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>

#include <algorithm>
#include <cmath>

namespace platform {

ScreenView::ScreenView(EventLoop& loop) : loop_(loop) {
  setScene(&scene_);
  scene_.setSceneRect(0, 0, 800, 600);
  scene_.setBackgroundBrush(Qt::black);
  setBackgroundBrush(Qt::black);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignCenter);
  setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

ScreenView::~ScreenView() { setScene(nullptr); }

void ScreenView::Embed(QWidget* screen) {
  QGraphicsProxyWidget* proxy = scene_.addWidget(screen);
  proxy->setPos(0, 0);
  Fit();
}

void ScreenView::Fit() {
  // fitInView would leave a margin and blur the unscaled 800 x 600 window;
  // the scale is taken whole from the window's size instead.
  const QRectF area = sceneRect();
  const double scale = std::min(viewport()->width() / area.width(), viewport()->height() / area.height());
  if (scale <= 0) return;
  // At a whole scale only what changed is drawn again; at any other the
  // edges of a partial redraw would show, so the whole window is.
  setViewportUpdateMode(scale == std::floor(scale) ? QGraphicsView::MinimalViewportUpdate
                                                   : QGraphicsView::FullViewportUpdate);
  setTransform(QTransform::fromScale(scale, scale));
  centerOn(area.center());
}

void ScreenView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  Fit();
}

void ScreenView::closeEvent(QCloseEvent* event) {
  event->accept();
  loop_.Quit();
}

}  // namespace platform
