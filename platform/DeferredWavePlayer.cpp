// A wave player made on a thread of its own.
#include "platform/DeferredWavePlayer.h"

namespace platform {

// Lets sounds be asked for while their player is still being made. One mutex guards the state the
// maker thread shares with callers; the destructor joins that thread, which uses this object until
// it ends.
DeferredWavePlayer::~DeferredWavePlayer() {
  if (maker_.joinable()) maker_.join();
}

void DeferredWavePlayer::Start(Factory make) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (started_) return;
  started_ = true;
  maker_ = std::thread([this, make = std::move(make)] {
    // Runs without the mutex, so Play can store its path and return meanwhile.
    std::unique_ptr<WavePlayer> made = make ? make() : nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    player_ = std::move(made);
    ready_ = true;
    if (player_ && pending_) player_->Play(*pending_);
    pending_.reset();
    readyChanged_.notify_all();
  });
}

void DeferredWavePlayer::Play(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ready_) {
    pending_ = path;
    return;
  }
  if (player_) player_->Play(path);
}

bool DeferredWavePlayer::WaitReady() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Without a Start, nothing would ever end the wait.
  if (!started_) return false;
  readyChanged_.wait(lock, [this] { return ready_; });
  return player_ != nullptr;
}

}  // namespace platform
