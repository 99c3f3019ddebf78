// Picture files the game loads at run time.
#pragma once

#include <string>

namespace platform {

// True when the file exists and starts like a picture the renderer reads
// (BMP, PNG or JPEG).
bool IsReadablePicture(const std::string& path);

}  // namespace platform
