// The game's pictures: the title screen, the icon and the menu button faces.
#pragma once

#include <QImage>

namespace assets {

QImage MakeLogo();  // 800 x 600
QImage MakeIcon();  // 64 x 64

// The faces of main-menu button `index` (0 to 5).
QImage MakeBuiltInFace(int index);   // 186 x 57, shown centred and clipped to 133 x 45
QImage MakeRestFace(int index);      // 133 x 45
QImage MakeHighlightFace(int index); // 133 x 45, under the mouse

}  // namespace assets
