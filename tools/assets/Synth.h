// A small sound synthesiser: noise, filters, oscillators and envelopes on
// mono float buffers at the game's sample rate.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

constexpr int kSampleRate = 22050;
using Wave = std::vector<float>;

int SamplesFor(double seconds);
Wave Silence(double seconds);

// A seeded generator, so every build writes the same waves.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  double Uniform();                    // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)
  float Noise();                       // white, [-1, 1)

 private:
  std::uint64_t state_;
};

// A value that wanders smoothly between random points, `rate` points a second.
class Wander {
 public:
  Wander(Rng& rng, double rate, double lo = -1.0, double hi = 1.0);
  double Next();  // one sample on

 private:
  Rng& rng_;
  double step_, lo_, hi_;
  double from_, to_, pos_ = 0.0;
};

// A second-order filter whose frequency may change at every sample.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double freq, double q = 0.707);
  void Tune(double freq, double q);
  void Tune(double freq) { Tune(freq, q_); }
  float Process(float x);

 private:
  Kind kind_;
  double q_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// Brownish noise: integrated white noise with a leak, for rumbles.
class BrownNoise {
 public:
  explicit BrownNoise(Rng& rng) : rng_(rng) {}
  float Next();

 private:
  Rng& rng_;
  double y_ = 0.0;
};

// An oscillator whose frequency may change at every sample.
class Oscillator {
 public:
  enum class Shape { Sine, Saw, Triangle };
  explicit Oscillator(Shape shape, double phase = 0.0) : shape_(shape), phase_(phase) {}
  float Next(double freq);

 private:
  Shape shape_;
  double phase_;
};

double ExpDecay(double t, double tau);  // 1 at t = 0, falling
// Rises over `attack`, holds to `attack + hold`, then falls away over `release`.
double Envelope(double t, double attack, double hold, double release);
double Smooth(double edge0, double edge1, double x);  // smoothstep

// Adds `src` × gain into `dst` from `atSeconds` on, growing `dst` as needed.
void MixInto(Wave& dst, const Wave& src, double atSeconds, float gain = 1.0f);
void Gain(Wave& w, float g);
// Loosely spaced delays with a high cut: a room or a valley.
Wave Reverb(const Wave& dry, double size, double damping, double wet);
// Repeats of the whole wave, each later, softer and duller: distant echoes.
Wave Echoes(const Wave& dry, const std::vector<double>& delays, const std::vector<float>& gains);

// Ready for the file: no DC, a gentle saturation when `drive` > 1, the peak
// at -1 dBFS, and short fades so neither end clicks.
void Master(Wave& w, double drive = 1.0, double fadeIn = 0.003, double fadeOut = 0.06);

}  // namespace assets
