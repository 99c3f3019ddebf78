// Asynchronous wave playback: a new sound cuts off the one still playing.
#pragma once

#include <string>
#include <vector>

namespace platform {

class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  // Starts the wave file at `path` (an absolute path) and returns at once.
  // A missing or unreadable file is no error: a short default sound plays.
  virtual void Play(const std::string& path) = 0;
};

// Keeps what was asked for; used by tests.
class RecordingWavePlayer : public WavePlayer {
 public:
  void Play(const std::string& path) override { played.push_back(path); }
  std::vector<std::string> played;
};

}  // namespace platform
