#include "tools/assets/BmpWriter.h"

namespace assets {

bool WriteBmp24(const QString& path, const QImage& image) {
  // Qt writes opaque 32-bit pictures as 24 bits per pixel.
  return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

}  // namespace assets
