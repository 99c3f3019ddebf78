// The game's texts in Qt: UTF-8 when they are valid UTF-8, else the bytes
// of the Windows code page the data files were written in.
#pragma once

#include <QString>

#include <string>

namespace platform {

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

}  // namespace platform
