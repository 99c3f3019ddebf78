#include "platform/desktop/WaveModule.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/desktop/SdlWavePlayer.h"

namespace {

TEST(WaveModule, TheBuiltModuleMakesAPlayerThatPlaysAClick) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<platform::WavePlayer> player = platform::LoadWaveModule(ZK_WAVE_MODULE, "Zem Kolvar");
  ASSERT_TRUE(player);
  // The module's player is the SDL one, built from the same code.
  auto& sdl = static_cast<platform::SdlWavePlayer&>(*player);
  ASSERT_TRUE(sdl.HasDevice());
  player->Play(ZK_CLICK_WAVE);
  EXPECT_GT(sdl.QueuedBytes(), sdl.BytesPerSecond() / 100);
}

TEST(WaveModule, AMissingModuleLeavesTheGameSilent) {
  EXPECT_FALSE(platform::LoadWaveModule("/nonexistent/libzk_waves.so", "Zem Kolvar"));
  EXPECT_FALSE(platform::LoadWaveModule("/etc/hostname", "Zem Kolvar"));
}

}  // namespace
