// An image control.
#include "platform/desktop/PictureWidget.h"

#include <QPainter>

namespace platform {

// With tracking on, mouse moves are reported even when no button is held.
PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void PictureWidget::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  // Without a picture nothing is painted and the form's surface stays visible.
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

}  // namespace platform
