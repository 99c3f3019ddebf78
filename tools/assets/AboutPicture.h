// The About box's picture: the title screen made small.
#pragma once

#include <QImage>

namespace assets {

QImage MakeAboutPicture();  // 80 x 79

}  // namespace assets
