// One control's widget, kept in step with the control and passing the
// player's clicks, mouse moves and typing on to the forms.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <string>

#include "platform/Control.h"
#include "platform/desktop/ModelInput.h"

namespace platform {

class ControlView : public QObject {
 public:
  // The widget is made as a child of `frame`; this view lives as long as it.
  ControlView(const Control& control, const FormKey& form, ModelInput& input, QWidget* frame);

  // `live`: the control takes input now; `origin`: the frame's client area.
  void Apply(const Control& control, bool live, QPoint origin);
  QWidget* Widget() const { return widget_; }
  // A visible text box that takes input, to be given the keyboard.
  bool WantsFocus() const;
  // Lets go of the control's picture while its form is hidden; the next
  // Apply takes it again.
  void ReleasePicture();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What was last drawn, to skip the work when nothing changed.
  struct Look {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = false, enabled = false, live = false;
    std::string caption, picture;
    Color fore = 0, back = 0;
    std::string fontName;
    double fontSize = 0;
    bool fontBold = false;
    Align align = Align::Left;
    bool wrap = false, autoSize = false, transparent = false, value = false;
    int border = 0;
    bool operator==(const Look&) const = default;
  };
  static Look LookOf(const Control& c, bool live);
  void ApplyLabel(const Look& look);
  void ApplyButton(const Look& look, bool pictureChanged);
  void ApplyTextBox(const Look& look);
  void ApplyOption(const Look& look);
  void ApplyImage(const Look& look, bool pictureChanged);
  void ApplyShape(const Look& look);
  void ApplyColours(const Look& look);

  const ControlKind kind_;
  const Control* const control_;  // a key only; never read outside Apply
  const FormKey form_;
  ModelInput& input_;
  QPointer<QWidget> widget_;
  Look last_;
  bool drawn_ = false;
  bool released_ = false;  // the picture was let go of
  bool pressed_ = false;  // the left button went down on this control
};

}  // namespace platform
