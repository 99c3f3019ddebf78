// A wave player made on a thread of its own, so that opening the sound
// device delays nothing. A sound asked for before the player is ready waits
// for it; only the last one does, as a new sound cuts off the one before.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/WavePlayer.h"

namespace platform {

class DeferredWavePlayer : public WavePlayer {
 public:
  using Factory = std::function<std::unique_ptr<WavePlayer>()>;

  DeferredWavePlayer() = default;
  ~DeferredWavePlayer() override;
  DeferredWavePlayer(const DeferredWavePlayer&) = delete;
  DeferredWavePlayer& operator=(const DeferredWavePlayer&) = delete;

  // Makes the player with `make` on another thread; the first call only.
  // A null player leaves the game silent.
  void Start(Factory make);
  void Play(const std::string& path) override;
  // Waits until the player has been made; true when there is one.
  bool WaitReady();

 private:
  std::mutex mutex_;
  std::condition_variable readyChanged_;
  std::thread maker_;
  std::unique_ptr<WavePlayer> player_;
  std::optional<std::string> pending_;
  bool started_ = false;
  bool ready_ = false;
};

}  // namespace platform
