// A shape control.
#include "platform/desktop/ShapeWidget.h"

#include <QPainter>

namespace platform {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ShapeWidget::SetLook(std::optional<QColor> fill, std::optional<QColor> border) {
  fill_ = fill;
  border_ = border;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (fill_) p.fillRect(rect(), *fill_);
  if (border_) {
    p.setPen(*border_);
    // The outline's pen reaches one pixel past the rectangle's width and height; unshrunk, the
    // right and bottom edges would fall outside the widget and be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace platform
