// Picture files as pixmaps, read once per version of the file.
#pragma once

#include <QPixmap>

#include <string>

namespace platform {

// The picture at `path`; a null pixmap when there is none or it does not read.
QPixmap LoadPicture(const std::string& path);

}  // namespace platform
