// A label.
#include "platform/desktop/LabelWidget.h"

#include <QPainter>

namespace platform {

namespace {
const QColor kBorder(0xC0, 0xC0, 0xC0);
}

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
  // Left to detect the format, QLabel would render text that looks like markup as rich text.
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setMargin(0);
  setIndent(0);
}

void LabelWidget::SetBorder(bool border) {
  if (border == border_) return;
  border_ = border;
  // The text keeps clear of the line.
  setContentsMargins(border ? QMargins(3, 1, 3, 1) : QMargins());
  update();
}

void LabelWidget::paintEvent(QPaintEvent* event) {
  // The base class draws first, with its own painter finished on return, so the border lies over
  // the label's background.
  QLabel::paintEvent(event);
  if (!border_) return;
  QPainter p(this);
  p.setPen(kBorder);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace platform
