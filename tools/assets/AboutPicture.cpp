#include "tools/assets/AboutPicture.h"

#include <QPainter>

#include "tools/assets/Pictures.h"

namespace assets {

QImage MakeAboutPicture() {
  QImage img(80, 79, QImage::Format_RGB888);
  img.fill(Qt::black);
  QPainter p(&img);
  // The whole title screen, its proportions kept, on black above and below.
  const QImage logo = MakeLogo().scaled(80, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  p.drawImage((img.width() - logo.width()) / 2, (img.height() - logo.height()) / 2, logo);
  return img;
}

}  // namespace assets
