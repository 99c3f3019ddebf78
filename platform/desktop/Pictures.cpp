// Picture files as pixmaps.
#include "platform/desktop/Pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmapCache>

#include "platform/desktop/QtText.h"

namespace platform {

QPixmap LoadPicture(const std::string& path) {
  if (path.empty()) return {};
  const QString file = ToQt(path);
  const QFileInfo info(file);
  if (!info.isFile()) return {};
  // A file rewritten in place reads afresh.
  const QString key = file + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()) +
                      QLatin1Char('|') + QString::number(info.size());
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  if (pixmap.load(file)) QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace platform
