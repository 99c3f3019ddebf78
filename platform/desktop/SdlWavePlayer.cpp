/*
 * Plays sound by queueing bytes already in the audio device's format, with no callback. The
 * constructor opens the device and prepares a synthesized ding; Play then asks Impl for the file's
 * converted bytes, falls back on the ding, and replaces whatever is queued. Impl holds the device,
 * its format and the last file's bytes between calls. When the start fails the device stays 0:
 * Play then returns at once and the queries answer false or zero.
 */
#include "platform/desktop/SdlWavePlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/FileVersions.h"

namespace platform {

namespace {

using Bytes = std::vector<Uint8>;

// Converts sound data in `from` to the device's format; empty on failure.
Bytes Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 len, const SDL_AudioSpec& to) {
  if (from.format == to.format && from.channels == to.channels && from.freq == to.freq) return Bytes(data, data + len);
  SDL_AudioStream* stream = SDL_NewAudioStream(from.format, from.channels, from.freq, to.format, to.channels, to.freq);
  if (!stream) return {};
  Bytes out;
  // Without the flush the stream would hold back the last samples and Available would not count
  // them.
  if (SDL_AudioStreamPut(stream, data, static_cast<int>(len)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  SDL_FreeAudioStream(stream);
  return out;
}

// A soft two-tone ding, a quarter of a second, 16-bit mono.
Bytes Ding(SDL_AudioSpec& format) {
  constexpr int kRate = 22050;
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  const int n = kRate / 4;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    auto tone = [t](double start, double freq) {
      const double age = t - start;
      if (age < 0.0) return 0.0;
      const double attack = std::min(1.0, age / 0.006);
      return attack * std::exp(-age / 0.055) * (std::sin(kTwoPi * freq * age) + 0.2 * std::sin(kTwoPi * 2 * freq * age));
    };
    // The last 441 samples (0.02 x 22050) ramp down to exactly 0, so that the end does not click.
    const double fade = std::min(1.0, static_cast<double>(n - 1 - i) / (0.02 * kRate));
    // Each tone stays below 1.2 in size, so the sum stays below 0.22 x 2.4 = 0.528 and fits 16
    // bits without clipping.
    const double s = 0.22 * fade * (tone(0.0, 1318.5) + tone(0.09, 1046.5));
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(s * 32767.0));
  }
  SDL_zero(format);
  format.freq = kRate;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  const auto* bytes = reinterpret_cast<const Uint8*>(samples.data());
  return Bytes(bytes, bytes + samples.size() * sizeof(std::int16_t));
}

}  // namespace

struct SdlWavePlayer::Impl {
  // Kept apart from the device: SDL's audio can be up with no device opened, and must still be
  // shut down.
  bool audioUp = false;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec format{};
  Bytes ding;
  // The last file played, as the device takes it: a click repeated quickly
  // is not read again, and a reign's dozen sounds are not all held at once.
  std::string keptPath;
  std::uint64_t keptVersion = 0;
  Bytes kept;

  // The decoded file, or null when it cannot be read.
  const Bytes* Load(const std::string& path) {
    // Taken before the file is read, so that a change during the reading shows as a new version at
    // the next call.
    const std::uint64_t version = FileVersions::OfProcess().Of(path);
    if (path == keptPath && version == keptVersion) return &kept;
    SDL_AudioSpec from;
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &from, &data, &len)) return nullptr;
    Bytes converted = Convert(from, data, len, format);
    SDL_FreeWAV(data);
    // An empty result is a failure only when the file held sound data; a wave with none is kept
    // and plays as silence.
    if (converted.empty() && len > 0) return nullptr;
    keptPath = path;
    keptVersion = version;
    kept = std::move(converted);
    return &kept;
  }
};

SdlWavePlayer::SdlWavePlayer(const std::string& appName) : impl_(std::make_unique<Impl>()) {
  if (!appName.empty()) SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, appName.c_str());
  // The game ends through its own windows; SDL must not take over SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  impl_->audioUp = true;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = nullptr;  // queued
  // With no changes allowed SDL converts for the hardware itself, and the format comes back as
  // asked for.
  impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &impl_->format, 0);
  if (impl_->device == 0) return;
  SDL_AudioSpec dingSpec;
  const Bytes raw = Ding(dingSpec);
  impl_->ding = Convert(dingSpec, raw.data(), static_cast<Uint32>(raw.size()), impl_->format);
}

SdlWavePlayer::~SdlWavePlayer() {
  if (impl_->device != 0) SDL_CloseAudioDevice(impl_->device);
  if (impl_->audioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlWavePlayer::Play(const std::string& path) {
  if (impl_->device == 0) return;
  const Bytes* sound = impl_->Load(path);
  if (!sound) sound = &impl_->ding;
  SDL_ClearQueuedAudio(impl_->device);
  if (!sound->empty()) SDL_QueueAudio(impl_->device, sound->data(), static_cast<Uint32>(sound->size()));
  // SDL opens a device paused; without this nothing queued would be heard.
  SDL_PauseAudioDevice(impl_->device, 0);
}

bool SdlWavePlayer::HasDevice() const { return impl_->device != 0; }

std::size_t SdlWavePlayer::QueuedBytes() const {
  return impl_->device != 0 ? SDL_GetQueuedAudioSize(impl_->device) : 0;
}

std::size_t SdlWavePlayer::BytesPerSecond() const {
  if (impl_->device == 0) return 0;
  // At 22050 Hz, one channel and 16 bits this is 22050 x 1 x 2 = 44100.
  return static_cast<std::size_t>(impl_->format.freq) * impl_->format.channels * (SDL_AUDIO_BITSIZE(impl_->format.format) / 8);
}

}  // namespace platform
