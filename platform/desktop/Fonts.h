// The game's fonts on this machine: the families the windows name, mapped
// to the Liberation faces, sized in pixels so no layout depends on the DPI.
#pragma once

#include <QFont>

#include "platform/Control.h"

namespace platform {

// Installs the family substitutions and the application's default font.
void InstallFonts();

// Starts reading the system's font configuration on a thread of its own, so
// that the first text drawn does not wait for all of it. May be called
// before Qt starts.
void ReadFontConfigAhead();
// Waits for that reading, if it was started; call before the first text.
void AwaitFontConfig();

// The Qt font for a control's font: mapped family, weight, pixel size.
QFont GameFont(const Font& font);

// Points at 96 dots per inch, rounded to whole pixels.
int PixelSize(double points);

}  // namespace platform
