// One form on the screen: a child widget at the form's place, its colour,
// background picture and border, and a widget for every control.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>

#include "platform/Forms.h"
#include "platform/desktop/ModelInput.h"

namespace platform {

class ControlView;

class FormFrame : public QWidget {
 public:
  FormFrame(const FormKey& key, ModelInput& input, QWidget* screen);

  // Brings the frame and its controls in step with `form`, the loaded form
  // of this frame's key.
  void Apply(const Form& form, const Forms& forms);
  QWidget* WidgetOf(const Control& control) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowPicture();
  // A hidden form holds no pictures: they are taken again when it shows.
  void ReleasePictures();

  const FormKey key_;
  ModelInput& input_;
  std::map<const Control*, ControlView*> views_;  // the views live with their widgets
  QColor back_ = Qt::black;
  std::string picturePath_;
  QPixmap picture_;
  bool border_ = false;
  bool pressed_ = false;  // the left button went down on the free surface
  std::uint64_t focusRequests_ = 0;  // the form's focus requests carried out
};

}  // namespace platform
