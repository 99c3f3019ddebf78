// Writes a mono wave as a 16-bit PCM WAV file.
#pragma once

#include <string>

#include "tools/assets/Synth.h"

namespace assets {

// Samples in [-1, 1]; anything beyond is clamped. False when the file
// cannot be written.
bool WriteWav(const std::string& path, const Wave& samples, int sampleRate = kSampleRate);

}  // namespace assets
