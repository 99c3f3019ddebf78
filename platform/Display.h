// The screen's display mode: read, switched for the game, put back.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct DisplayMode {
  std::uint32_t fields = 0;
  std::uint32_t bitsPerPel = 0;
  std::uint32_t pelsWidth = 0;
  std::uint32_t pelsHeight = 0;
  std::uint32_t displayFrequency = 0;
  bool operator==(const DisplayMode&) const = default;
};

constexpr std::uint32_t kDmBitsPerPel = 0x40000;
constexpr std::uint32_t kDmPelsWidth = 0x80000;
constexpr std::uint32_t kDmPelsHeight = 0x100000;
constexpr std::uint32_t kDmDisplayFrequency = 0x400000;
constexpr std::uint32_t kCdsFullscreen = 4;

class Display {
 public:
  virtual ~Display() = default;
  virtual DisplayMode Current() = 0;
  // A mode with width and height switches to it; an all-zero mode or the
  // mode read before the switch puts the desktop back.
  virtual void Change(const DisplayMode& mode, std::uint32_t flags) = 0;
  virtual void BroadcastDisplayChange(std::uint32_t bitsPerPel, std::int32_t param) = 0;
};

class RecordingDisplay : public Display {
 public:
  struct Call {
    DisplayMode mode;
    std::uint32_t flags;
  };
  DisplayMode current{kDmBitsPerPel | kDmPelsWidth | kDmPelsHeight | kDmDisplayFrequency, 24, 1920, 1080, 60};
  std::vector<Call> changes;
  std::vector<std::int32_t> broadcasts;
  DisplayMode Current() override { return current; }
  void Change(const DisplayMode& mode, std::uint32_t flags) override { changes.push_back({mode, flags}); }
  void BroadcastDisplayChange(std::uint32_t, std::int32_t param) override { broadcasts.push_back(param); }
};

}  // namespace platform
