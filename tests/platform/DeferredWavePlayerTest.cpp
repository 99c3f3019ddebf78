/*
 * Checks a wave player whose real player is made by a function handed to Start: what becomes of
 * sounds asked for too early, and silence when no player comes.
 */
#include "platform/DeferredWavePlayer.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DeferredWavePlayer;
using platform::RecordingWavePlayer;
using platform::WavePlayer;
using Played = std::vector<std::string>;

TEST(DeferredWavePlayer, TheLastSoundAskedForEarlyPlaysOnceThePlayerIsMade) {
  DeferredWavePlayer waves;
  RecordingWavePlayer* made = nullptr;
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  waves.Play("before-start.wav");
  int makes = 0;
  waves.Start([&] {
    // Holds the maker back until open is set below, so both later sounds arrive before a player
    // exists. Start must not run the maker on the calling thread, or the test would hang here.
    opened.wait();
    ++makes;
    auto player = std::make_unique<RecordingWavePlayer>();
    made = player.get();
    return std::unique_ptr<WavePlayer>(std::move(player));
  });
  waves.Start([&] {
    ++makes;
    return std::unique_ptr<WavePlayer>();
  });
  waves.Play("click.wav");
  waves.Play("quake.wav");
  open.set_value();
  ASSERT_TRUE(waves.WaitReady());
  EXPECT_EQ(makes, 1);
  EXPECT_EQ(made->played, Played{"quake.wav"});
  waves.Play("click.wav");
  EXPECT_EQ(made->played, (Played{"quake.wav", "click.wav"}));
}

TEST(DeferredWavePlayer, WithoutAPlayerTheGameIsSilent) {
  DeferredWavePlayer never;
  never.Play("click.wav");
  // Start was not called, so WaitReady has to return false instead of waiting for ever.
  EXPECT_FALSE(never.WaitReady());

  DeferredWavePlayer none;
  none.Start([] { return std::unique_ptr<WavePlayer>(); });
  none.Play("click.wav");
  EXPECT_FALSE(none.WaitReady());
  none.Play("click.wav");
}

}  // namespace
