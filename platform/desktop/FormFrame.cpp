// One form on the screen.
#include "platform/desktop/FormFrame.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/desktop/ControlView.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Twips.h"

namespace platform {

namespace {
// Red is in the lowest byte: 0x0080FF gives red 255, green 128, blue 0.
QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
const QColor kBorder(0xA0, 0xA0, 0xA0);
constexpr int kScreenWidth = 800, kScreenHeight = 600;
}  // namespace

FormFrame::FormFrame(const FormKey& key, ModelInput& input, QWidget* screen)
    : QWidget(screen), key_(key), input_(input) {
  hide();
}

void FormFrame::Apply(const Form& form, const Forms& forms) {
  // isHidden tells the frame's own state, even while the window around it is not on the screen
  // yet; isVisible would be false then.
  const bool wasShown = !isHidden();
  if (!form.Visible()) {
    hide();
    if (wasShown) ReleasePictures();
    return;
  }
  if (form.Maximized)
    setGeometry(0, 0, kScreenWidth, kScreenHeight);
  else
    setGeometry(ToPixels(form.ScreenLeft()), ToPixels(form.ScreenTop()), ToPixels(form.Width), ToPixels(form.Height));
  const QColor back = ToQColor(form.BackColor);
  const bool border = form.BorderStyle == Border::FixedSingle;
  // ReleasePictures empties picturePath_, so a form with a picture differs here when it shows
  // again and its picture is loaded anew.
  if (form.Picture != picturePath_) {
    picturePath_ = form.Picture;
    ShowPicture();
  }
  if (back != back_ || border != border_) {
    back_ = back;
    border_ = border;
    update();
  }
  // The controls stand in the client area, inside the border.
  const QPoint origin = border_ ? QPoint(1, 1) : QPoint(0, 0);
  for (const auto& c : form.Controls()) {
    // The reference is to the map's own slot, so a view made on the next line is stored by the
    // assignment. A control gets its view the first time it is seen.
    ControlView*& view = views_[c.get()];
    if (!view) view = new ControlView(*c, key_, input_, this);
    view->Apply(*c, forms.AcceptsInput(*c), origin);
  }
  show();
  // A form that takes no input leaves the focus where it is. Its focus requests are not marked as
  // carried out either, so they are met by a later Apply once it takes input.
  if (!forms.AcceptsInput(form)) return;
  if (!wasShown) {
    // The keyboard goes to the first text box of a form that opens.
    for (const auto& c : form.Controls()) {
      ControlView* view = views_[c.get()];
      if (view->WantsFocus()) {
        view->Widget()->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
  // Counts are compared, not controls, so a second request for the same control still moves the
  // focus. This comes after the opening choice above, so an explicit request wins over the first
  // text box.
  if (form.FocusRequests() != focusRequests_) {
    focusRequests_ = form.FocusRequests();
    auto it = views_.find(form.FocusRequest());
    if (it != views_.end() && it->second->WantsFocus()) it->second->Widget()->setFocus(Qt::OtherFocusReason);
  }
}

void FormFrame::ShowPicture() {
  // A picture still being decoded is drawn when it is ready: the form does
  // not wait for it.
  const std::string path = picturePath_;
  const bool later = WhenReadAhead(path, this, [this, path] {
    // The form may have changed its picture or been hidden during the decoding; the late picture
    // is then dropped.
    if (picturePath_ != path) return;
    picture_ = LoadPicture(path);
    update();
  });
  picture_ = later ? QPixmap() : LoadPicture(path);
  update();
}

void FormFrame::ReleasePictures() {
  picturePath_.clear();
  picture_ = QPixmap();
  for (auto& [control, view] : views_) view->ReleasePicture();
}

QWidget* FormFrame::WidgetOf(const Control& control) const {
  auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second->Widget();
}

void FormFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  const QPoint origin = border_ ? QPoint(1, 1) : QPoint(0, 0);
  if (!picture_.isNull()) p.drawPixmap(origin, picture_);
  if (border_) {
    p.setPen(kBorder);
    // An outline drawn with a one-pixel pen reaches one pixel past its rectangle's width and
    // height. For a 200 x 100 form the rectangle is 199 x 99, which keeps the right and bottom
    // lines inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void FormFrame::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

// Qt sends the second press of a double click as this event instead of a press. Without it the
// second release would find pressed_ false and one click would be lost.
void FormFrame::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void FormFrame::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (rect().contains(event->position().toPoint())) input_.ClickForm(key_);
}

}  // namespace platform
