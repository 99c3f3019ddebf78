// Loading the SDL wave player's module.
#include "platform/desktop/WaveModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <optional>

#include "platform/ProgramFolder.h"

namespace platform {

std::unique_ptr<WavePlayer> LoadWaveModule(const std::string& file, const std::string& appName) {
  // Never closed: the player's code lives in it for as long as the program runs.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "No sound: %s\n", dlerror());
    return nullptr;
  }
  using Make = WavePlayer* (*)(const char*);
  auto make = reinterpret_cast<Make>(dlsym(module, "zk_make_wave_player"));
  if (!make) {
    std::fprintf(stderr, "No sound: %s has no wave player\n", file.c_str());
    return nullptr;
  }
  return std::unique_ptr<WavePlayer>(make(appName.c_str()));
}

std::unique_ptr<WavePlayer> LoadWaveModuleBesideExecutable(const std::string& appName) {
  const std::optional<std::string> folder = ProgramFolder::OfExecutable();
  if (!folder) {
    std::fprintf(stderr, "No sound: the executable's folder cannot be read (/proc/self/exe)\n");
    return nullptr;
  }
  return LoadWaveModule(*folder + "/" + kWaveModule, appName);
}

}  // namespace platform
