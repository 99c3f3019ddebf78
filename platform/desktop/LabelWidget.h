// A label: plain text on its colour or the form's, and a one-pixel border
// in the border's own colour, whatever the colour of the text.
#pragma once

#include <QLabel>

namespace platform {

class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(QWidget* parent);
  void SetBorder(bool border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool border_ = false;
};

}  // namespace platform
