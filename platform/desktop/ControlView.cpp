// One control's widget.
#include "platform/desktop/ControlView.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include "platform/desktop/CommandButtonWidget.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/LabelWidget.h"
#include "platform/desktop/PictureWidget.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/QtText.h"
#include "platform/desktop/ShapeWidget.h"
#include "platform/desktop/Twips.h"

namespace platform {

namespace {

// Gives a control a Qt widget of the matching kind and keeps the two in step. Apply takes a
// snapshot of the control, returns early when it equals the last one drawn, and otherwise sets
// font and geometry before the helper for the kind does the rest. Input goes the other way: the
// event filter, the button's callback and the text box's signal report to input_ with the form and
// control as keys. Later questions, such as WantsFocus, are answered from the last snapshot, not
// from the control.
QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

const QColor kDisabledText(0x80, 0x80, 0x80);

// Left leaves the switch and shares the final return, so the function also has a result for a
// value outside the enum.
Qt::Alignment Horizontal(Align a) {
  switch (a) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

ControlView::ControlView(const Control& control, const FormKey& form, ModelInput& input, QWidget* frame)
    : kind_(control.kind), control_(&control), form_(form), input_(input) {
  switch (kind_) {
    case ControlKind::Label: {
      widget_ = new LabelWidget(frame);
      break;
    }
    case ControlKind::CommandButton: {
      auto* button = new CommandButtonWidget(frame);
      // The button decides itself what counts as a click, so eventFilter does not report one for
      // this kind.
      button->clicked = [this] { input_.Click(form_, control_); };
      widget_ = button;
      break;
    }
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(frame);
      // textEdited comes only from the player's edits, not from setText, so neither Apply nor the
      // restoring below reports typing again.
      QObject::connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
        // A refused keystroke puts back what the control holds.
        if (!input_.Type(form_, control_, text) && widget_) edit->setText(ToQt(last_.caption));
      });
      widget_ = edit;
      break;
    }
    case ControlKind::OptionButton: {
      auto* option = new QRadioButton(frame);
      // Qt would otherwise uncheck sibling radio buttons by itself; here the checked state comes
      // only from the control's Value.
      option->setAutoExclusive(false);
      option->setBackgroundRole(QPalette::Window);  // filled with the control's back colour
      option->setFocusPolicy(Qt::NoFocus);
      widget_ = option;
      break;
    }
    case ControlKind::Image:
      widget_ = new PictureWidget(frame);
      break;
    case ControlKind::Shape:
      widget_ = new ShapeWidget(frame);
      break;
  }
  // As a child of its widget, the view is deleted along with it, so nothing else should delete it.
  setParent(widget_);
  // Without tracking, Qt sends moves only while a button is held, and plain hovering would not
  // reach input_.MouseMove.
  widget_->setMouseTracking(true);
  widget_->installEventFilter(this);
  // Stays hidden until the first Apply has given it a place and contents.
  widget_->hide();
}

// Each property that affects drawing has to be copied here and be a member of Look; otherwise
// Apply sees no difference when only that property changes and skips the redraw.
ControlView::Look ControlView::LookOf(const Control& c, bool live) {
  Look l;
  l.left = c.Left;
  l.top = c.Top;
  l.width = c.Width;
  l.height = c.Height;
  l.visible = c.Visible;
  l.enabled = c.Enabled;
  l.live = live;
  l.caption = c.Caption;
  l.picture = c.Picture;
  l.fore = c.ForeColor;
  l.back = c.BackColor;
  l.fontName = c.font.name;
  l.fontSize = c.font.size;
  l.fontBold = c.font.bold;
  l.align = c.Alignment;
  l.wrap = c.WordWrap;
  l.autoSize = c.AutoSize;
  l.transparent = c.Transparent;
  l.value = c.Value;
  l.border = c.BorderStyle;
  return l;
}

void ControlView::Apply(const Control& control, bool live, QPoint origin) {
  if (!widget_) return;
  const Look look = LookOf(control, live);
  // A released picture forces the full pass even when the look is equal, since the widget no
  // longer shows what last_ describes.
  if (drawn_ && !released_ && look == last_) return;
  const bool pictureChanged = !drawn_ || released_ || look.picture != last_.picture;
  const bool fontChanged = !drawn_ || look.fontName != last_.fontName || look.fontSize != last_.fontSize ||
                           look.fontBold != last_.fontBold;
  // The font goes first because an auto-sized label measures its text with it in ApplyLabel.
  if (fontChanged) widget_->setFont(GameFont(control.font));
  // Sets the control's own size on each pass, so an auto-sized label starts again from that width
  // and not from its previous result.
  widget_->setGeometry(origin.x() + ToPixels(look.left), origin.y() + ToPixels(look.top), ToPixels(look.width), ToPixels(look.height));
  switch (kind_) {
    case ControlKind::Label:
      ApplyLabel(look);
      break;
    case ControlKind::CommandButton:
      ApplyButton(look, pictureChanged);
      break;
    case ControlKind::TextBox:
      ApplyTextBox(look);
      break;
    case ControlKind::OptionButton:
      ApplyOption(look);
      break;
    case ControlKind::Image:
      ApplyImage(look, pictureChanged);
      break;
    case ControlKind::Shape:
      ApplyShape(look);
      break;
  }
  widget_->setVisible(look.visible);
  last_ = look;
  drawn_ = true;
  released_ = false;
}

// last_ stays as it is; released_ alone makes the next Apply load the picture again. Kinds without
// a picture, and controls whose picture name is empty, are left untouched.
void ControlView::ReleasePicture() {
  if (!widget_ || !drawn_ || released_ || last_.picture.empty()) return;
  if (kind_ == ControlKind::Image)
    static_cast<PictureWidget*>(widget_.data())->SetPicture(QPixmap());
  else if (kind_ == ControlKind::CommandButton)
    static_cast<CommandButtonWidget*>(widget_.data())->SetPicture(QPixmap());
  else
    return;
  released_ = true;
}

void ControlView::ApplyColours(const Look& look) {
  QPalette pal = widget_->palette();
  // ToQColor reads red from the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue. A
  // disabled control shows grey whatever its own text colour is.
  const QColor text = look.enabled ? ToQColor(look.fore) : kDisabledText;
  pal.setColor(QPalette::WindowText, text);
  pal.setColor(QPalette::Text, text);
  pal.setColor(QPalette::Window, ToQColor(look.back));
  pal.setColor(QPalette::Base, ToQColor(look.back));
  widget_->setPalette(pal);
  // A text box is left out because a line edit paints its own background from the Base colour set
  // above.
  widget_->setAutoFillBackground(!look.transparent && kind_ != ControlKind::TextBox);
}

void ControlView::ApplyLabel(const Look& look) {
  auto* label = static_cast<LabelWidget*>(widget_.data());
  ApplyColours(look);
  label->setText(ToQt(look.caption));
  label->setWordWrap(look.wrap);
  label->setAlignment(Horizontal(look.align) | Qt::AlignTop);
  label->SetBorder(look.border != 0);
  if (look.autoSize) {
    // The label grows to its text: downwards only when it wraps.
    const int width = label->width();
    // With wrapping the width is kept and the height follows from it; without, both come from the
    // size hint.
    label->resize(look.wrap ? QSize(width, label->heightForWidth(width)) : label->sizeHint());
  }
}

void ControlView::ApplyButton(const Look& look, bool pictureChanged) {
  auto* button = static_cast<CommandButtonWidget*>(widget_.data());
  button->SetCaption(ToQt(look.caption));
  button->SetColors(ToQColor(look.back), ToQColor(look.fore));
  // Enabled only greys the caption, while live decides whether a press sinks the button, so the
  // button can look normal and still take no input.
  button->SetEnabledLook(look.enabled);
  button->SetLive(look.live);
  if (pictureChanged) button->SetPicture(LoadPicture(look.picture));
}

void ControlView::ApplyTextBox(const Look& look) {
  auto* edit = static_cast<QLineEdit*>(widget_.data());
  ApplyColours(look);
  const QString text = ToQt(look.caption);
  // setText moves the cursor to the end, so an unchanged text is left alone; otherwise any redraw
  // while the player types in the middle would make the cursor jump.
  if (edit->text() != text) edit->setText(text);
  edit->setAlignment(Horizontal(look.align) | Qt::AlignVCenter);
  // Read-only instead of disabled, so the text keeps the colours chosen in ApplyColours while the
  // box takes no typing.
  edit->setReadOnly(!look.live);
  edit->setFocusPolicy(look.live ? Qt::StrongFocus : Qt::NoFocus);
}

void ControlView::ApplyOption(const Look& look) {
  auto* option = static_cast<QRadioButton*>(widget_.data());
  ApplyColours(look);
  // A button text would read "&" as a shortcut mark; doubled, it shows as itself.
  option->setText(ToQt(look.caption).replace(QLatin1Char('&'), QLatin1String("&&")));
  option->setChecked(look.value);
}

void ControlView::ApplyImage(const Look& look, bool pictureChanged) {
  if (pictureChanged) static_cast<PictureWidget*>(widget_.data())->SetPicture(LoadPicture(look.picture));
}

void ControlView::ApplyShape(const Look& look) {
  std::optional<QColor> fill, border;
  // A transparent shape passes no fill and a border style of 0 passes no border, so a shape may
  // have either, both or neither.
  if (!look.transparent) fill = ToQColor(look.back);
  if (look.border != 0) border = ToQColor(look.fore);
  static_cast<ShapeWidget*>(widget_.data())->SetLook(fill, border);
}

bool ControlView::WantsFocus() const {
  return kind_ == ControlKind::TextBox && drawn_ && last_.visible && last_.live;
}

bool ControlView::eventFilter(QObject*, QEvent* event) {
  // Buttons sink and click by themselves; a text box places its cursor.
  const bool ownMouse = kind_ == ControlKind::CommandButton || kind_ == ControlKind::TextBox;
  switch (event->type()) {
    case QEvent::MouseMove:
      // Returns false so that the widget gets the move as well; the command button needs it to
      // follow a drag.
      input_.MouseMove(form_, control_);
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A double click counts as a press too, so two quick clicks are reported as two.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = true;
      // Swallowing the press also keeps a radio button from checking itself; its mark changes only
      // through Apply.
      return !ownMouse;  // the form under a control never sees the press
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        // A click needs both ends on the control: pressed_ tells that it began here, and the
        // rectangle test drops a release after dragging away.
        if (kind_ != ControlKind::CommandButton && widget_->rect().contains(mouse->position().toPoint()))
          input_.Click(form_, control_);
      }
      return !ownMouse;
    }
    default:
      return false;
  }
}

}  // namespace platform
