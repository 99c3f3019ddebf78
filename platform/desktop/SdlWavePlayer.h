// Plays wave files on the default audio device through SDL's audio queue.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/WavePlayer.h"

namespace platform {

class SdlWavePlayer : public WavePlayer {
 public:
  // Opens the default device; without one the player stays silent.
  // `appName` is what the sound system shows for the program's audio.
  explicit SdlWavePlayer(const std::string& appName = "");
  ~SdlWavePlayer() override;
  SdlWavePlayer(const SdlWavePlayer&) = delete;
  SdlWavePlayer& operator=(const SdlWavePlayer&) = delete;

  // Cuts off the sound playing and starts this one. The last file played is
  // kept decoded until it changes on disk; a missing or unreadable file
  // plays a short ding instead.
  void Play(const std::string& path) override;

  bool HasDevice() const;
  // Bytes still waiting to be played, and how many the device plays a second.
  std::size_t QueuedBytes() const;
  std::size_t BytesPerSecond() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
