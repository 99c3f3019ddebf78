// An image control: its picture drawn from the top-left corner, unscaled
// and clipped; where the picture is transparent the form shows through.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent);
  void SetPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace platform
