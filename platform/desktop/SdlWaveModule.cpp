// The entry of the wave player's module (see WaveModule.h).
#include "platform/desktop/SdlWavePlayer.h"

extern "C" __attribute__((visibility("default"))) platform::WavePlayer* zk_make_wave_player(const char* appName) {
  return new platform::SdlWavePlayer(appName ? appName : "");
}
