// The SDL wave player is built as a module of its own beside the executable
// and loaded only when sound starts, so that SDL and the sound system's
// libraries stay out of the program's start-up.
#pragma once

#include <memory>
#include <string>

#include "platform/WavePlayer.h"

namespace platform {

// The module's file name, in the executable's folder.
inline constexpr const char* kWaveModule = "libzk_waves.so";

// The player the module at `file` makes, opened on the default device
// (`appName` as in SdlWavePlayer); null, with a line on standard error,
// when the module does not load.
std::unique_ptr<WavePlayer> LoadWaveModule(const std::string& file, const std::string& appName);

// The same with the module beside the executable. Where the system cannot
// name the executable's folder no code is loaded from a guessed one: null,
// with a line on standard error.
std::unique_ptr<WavePlayer> LoadWaveModuleBesideExecutable(const std::string& appName);

}  // namespace platform
