// A command button drawn as the game's windows show it.
#include "platform/desktop/CommandButtonWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {
// Paints a push button by hand and turns left-button presses into calls of clicked. The setters
// store a value and ask for a repaint; paintEvent layers face, picture, caption and bevel from
// that state. Two flags carry a press: tracking_ lasts from press to release, while down_ follows
// whether the pointer is over the button meanwhile. The greyed look and the response to the mouse
// are separate settings, so a caller has to set both.
const QColor kHighlight(0xFF, 0xFF, 0xFF);
const QColor kLight(0xE0, 0xE0, 0xE0);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kDarkShadow(0x00, 0x00, 0x00);

// Two one-pixel rings: top and left in one colour, bottom and right in another.
void Bevel(QPainter& p, QRect r, const QColor& outerTopLeft, const QColor& outerBottomRight,
           const QColor& innerTopLeft, const QColor& innerBottomRight) {
  // The second colour is drawn last and so owns the two corners that both colours share, bottom
  // left and top right.
  auto ring = [&p](const QRect& q, const QColor& tl, const QColor& br) {
    p.setPen(tl);
    p.drawLine(q.topLeft(), q.topRight());
    p.drawLine(q.topLeft(), q.bottomLeft());
    p.setPen(br);
    p.drawLine(q.bottomLeft(), q.bottomRight());
    p.drawLine(q.topRight(), q.bottomRight());
  };
  ring(r, outerTopLeft, outerBottomRight);
  ring(r.adjusted(1, 1, -1, -1), innerTopLeft, innerBottomRight);
}
}  // namespace

CommandButtonWidget::CommandButtonWidget(QWidget* parent) : QWidget(parent) {
  // A click must not take the keyboard away from whatever has it.
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
}

void CommandButtonWidget::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void CommandButtonWidget::SetColors(const QColor& face, const QColor& text) {
  face_ = face;
  text_ = text;
  update();
}

void CommandButtonWidget::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void CommandButtonWidget::SetEnabledLook(bool enabled) {
  enabledLook_ = enabled;
  update();
}

void CommandButtonWidget::SetLive(bool live) {
  live_ = live;
  // Ends a press in progress, so the release that follows raises no click.
  if (!live) {
    tracking_ = false;
    SetDown(false);
  }
}

void CommandButtonWidget::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  update();
}

void CommandButtonWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, face_);
  const QPoint shift = down_ ? QPoint(1, 1) : QPoint(0, 0);
  const QRect inside = r.adjusted(2, 2, -2, -2);
  if (!picture_.isNull()) {
    p.save();
    p.setClipRect(inside);
    // A 40 pixel picture on a 100 pixel wide button starts at 30; one of 120 starts at -10 and
    // loses the same amount on both sides to the clip.
    const QPoint at((r.width() - picture_.width()) / 2, (r.height() - picture_.height()) / 2);
    p.drawPixmap(at + shift, picture_);
    p.restore();
  }
  if (!caption_.isEmpty()) {
    // No mnemonic flag: an "&" is drawn as itself.
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const QRect text = inside.adjusted(1, 1, -1, -1).translated(shift);
    p.setFont(font());
    p.save();
    p.setClipRect(inside);
    if (enabledLook_) {
      p.setPen(text_);
      p.drawText(text, flags, caption_);
    } else {
      // The greyed caption is a light copy one pixel down and right with the grey text over it,
      // which looks engraved; the order matters, as the grey must lie on top.
      p.setPen(kHighlight);
      p.drawText(text.translated(1, 1), flags, caption_);
      p.setPen(kShadow);
      p.drawText(text, flags, caption_);
    }
    p.restore();
  }
  const QRect edge = r.adjusted(0, 0, -1, -1);
  if (down_)
    Bevel(p, edge, kDarkShadow, kHighlight, kShadow, kLight);
  else
    Bevel(p, edge, kHighlight, kDarkShadow, kLight, kShadow);
}

void CommandButtonWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !live_) return;
  tracking_ = true;
  SetDown(true);
}

// Qt reports the second press of a fast pair as a double click; without this, every other quick
// click would be lost.
void CommandButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CommandButtonWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // Dragging off the button raises it and dragging back sinks it again, as long as the press
  // lasts.
  if (tracking_) SetDown(rect().contains(event->position().toPoint()));
}

void CommandButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !tracking_) return;
  tracking_ = false;
  const bool inside = rect().contains(event->position().toPoint());
  // The button is raised and tracking ended before clicked runs, so the handler finds no press
  // still in progress.
  SetDown(false);
  if (inside && live_ && clicked) clicked();
}

}  // namespace platform
