// Writes a picture as a 24-bit Windows bitmap.
#pragma once

#include <QImage>
#include <QString>

namespace assets {

bool WriteBmp24(const QString& path, const QImage& image);

}  // namespace assets
