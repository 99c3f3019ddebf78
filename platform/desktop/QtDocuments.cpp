// Documents handed to the desktop's viewer.
#include "platform/desktop/QtDocuments.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/desktop/QtText.h"

namespace platform {

bool QtDocuments::Open(const std::string& path) {
  const QString file = ToQt(path);
  if (!QFileInfo(file).isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace platform
