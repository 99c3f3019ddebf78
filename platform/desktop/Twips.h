// Twips to screen pixels, to the nearest pixel.
#pragma once

#include "platform/Control.h"

namespace platform {

constexpr int ToPixels(int twips) {
  return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace platform
