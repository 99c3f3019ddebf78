/*
 * Provides the building blocks for generated sound: seeded noise, filters, oscillators, envelopes
 * and effects on whole waves. Generators and filters are stepped once per sample and keep their
 * phase or history between calls, so one object should serve one continuous signal. Lengths and
 * positions in seconds go through SamplesFor, which makes them round alike. Master belongs at the
 * end of a chain, since it fades the ends and sets the final level.
 */
#include "tools/assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

int SamplesFor(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate))); }

Wave Silence(double seconds) { return Wave(static_cast<std::size_t>(SamplesFor(seconds)), 0.0f); }

double Rng::Uniform() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits are as many as a double holds exactly; times 2^-53 they give a value from 0 up
  // to, but not including, 1.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

float Rng::Noise() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

Wander::Wander(Rng& rng, double rate, double lo, double hi)
    : rng_(rng), step_(rate / kSampleRate), lo_(lo), hi_(hi), from_(rng.Range(lo, hi)), to_(rng.Range(lo, hi)) {}

double Wander::Next() {
  pos_ += step_;
  if (pos_ >= 1.0) {
    pos_ -= 1.0;
    from_ = to_;
    to_ = rng_.Range(lo_, hi_);
  }
  // Half a cosine is flat at both ends, so the curve has no corner where a new target takes over.
  // At a rate of 9 a target lasts about 111 ms.
  const double k = 0.5 - 0.5 * std::cos(std::numbers::pi * pos_);
  return from_ + (to_ - from_) * k;
}

Biquad::Biquad(Kind kind, double freq, double q) : kind_(kind), q_(q) { Tune(freq, q); }

// Changes the coefficients only and leaves z1_ and z2_ alone, so a filter can be swept while it
// runs. The clamp keeps the frequency below half the sample rate; q must not be zero.
void Biquad::Tune(double freq, double q) {
  q_ = q;
  freq = std::clamp(freq, 10.0, 0.45 * kSampleRate);
  const double w0 = kTwoPi * freq / kSampleRate;
  const double c = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1.0 - c) / 2.0;
      b1_ = 1.0 - c;
      b2_ = b0_;
      break;
    case Kind::HighPass:
      b0_ = (1.0 + c) / 2.0;
      b1_ = -(1.0 + c);
      b2_ = b0_;
      break;
    case Kind::BandPass:
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * c / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
  const double y = b0_ * x + z1_;
  // Needs the old z2_, so it has to run before the next line.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

float BrownNoise::Next() {
  // The leak pulls the sum back towards zero: with noise within 1 it cannot pass 0.06 / 0.005 =
  // 12.
  y_ = 0.995 * y_ + 0.06 * rng_.Noise();
  return static_cast<float>(y_);
}

float Oscillator::Next(double freq) {
  phase_ += freq / kSampleRate;
  // Brings the phase back into one cycle, even after a negative step or one of several cycles. As
  // the phase is summed, freq may change at each sample without a break.
  phase_ -= std::floor(phase_);
  switch (shape_) {
    case Shape::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase_));
    case Shape::Saw:
      return static_cast<float>(2.0 * phase_ - 1.0);
    case Shape::Triangle:
      return static_cast<float>(phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_);
  }
  return 0.0f;
}

double ExpDecay(double t, double tau) { return t < 0.0 ? 0.0 : std::exp(-t / tau); }

double Envelope(double t, double attack, double hold, double release) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1.0;
  const double r = (t - attack - hold) / release;
  return r >= 1.0 ? 0.0 : 0.5 + 0.5 * std::cos(std::numbers::pi * r);
}

double Smooth(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Adds to what is there and lengthens dst with silence where needed; a negative time counts as 0.
// src must not be dst itself, since the resize would lengthen it too.
void MixInto(Wave& dst, const Wave& src, double atSeconds, float gain) {
  const std::size_t at = static_cast<std::size_t>(SamplesFor(atSeconds));
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

void Gain(Wave& w, float g) {
  for (float& s : w) s *= g;
}

Wave Reverb(const Wave& dry, double size, double damping, double wet) {
  // Eight damped combs in parallel, then four all-passes; lengths far from
  // one another's multiples, so the tail does not ring.
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kPasses[] = {556, 441, 341, 225};
  // A size of 0.5 gives a feedback of 0.83, a tail of 1.65 s and combs of exactly the listed
  // lengths.
  const double feedback = 0.70 + 0.26 * std::clamp(size, 0.0, 1.0);
  const std::size_t tail = static_cast<std::size_t>(SamplesFor(0.4 + 2.5 * size));
  Wave out(dry.size() + tail, 0.0f);
  Wave in = dry;
  in.resize(out.size(), 0.0f);
  for (int len : kCombs) {
    const std::size_t n = static_cast<std::size_t>(len * (0.5 + size));
    std::vector<float> buf(n, 0.0f);
    float low = 0.0f;
    std::size_t p = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
      const float y = buf[p];
      // A low-pass inside the loop: the nearer damping is to 1, the more treble is lost on each
      // round trip.
      low = static_cast<float>(y * (1.0 - damping) + low * damping);
      buf[p] = static_cast<float>(in[i] + low * feedback);
      out[i] += y * 0.125f;
      p = (p + 1) % n;
    }
  }
  for (int len : kPasses) {
    std::vector<float> buf(static_cast<std::size_t>(len), 0.0f);
    std::size_t p = 0;
    for (float& s : out) {
      const float b = buf[p];
      const float y = -0.5f * s + b;
      buf[p] = s + 0.5f * b;
      s = y;
      p = (p + 1) % buf.size();
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(in[i] + wet * out[i]);
  return out;
}

Wave Echoes(const Wave& dry, const std::vector<double>& delays, const std::vector<float>& gains) {
  Wave out = dry;
  Wave dull = dry;
  for (std::size_t k = 0; k < delays.size() && k < gains.size(); ++k) {
    Biquad cut(Biquad::Kind::LowPass, 2500.0 / (1.0 + k));
    // dull carries over from echo to echo, so the second one has been through the cuts at both
    // 2500 and 1250 Hz. The shorter of the two lists sets the number of echoes.
    for (float& s : dull) s = cut.Process(s);
    MixInto(out, dull, delays[k], gains[k]);
  }
  return out;
}

void Master(Wave& w, double drive, double fadeIn, double fadeOut) {
  if (w.empty()) return;
  // DC and sub-audible rumble out.
  Biquad dc(Biquad::Kind::HighPass, 25.0);
  for (float& s : w) s = dc.Process(s);
  float peak = 0.0f;
  for (float s : w) peak = std::max(peak, std::abs(s));
  if (peak <= 0.0f) return;
  if (drive > 1.0) {
    const double norm = std::tanh(drive);
    // Scaled so that the peak stays at 1 while quieter parts rise: with drive 2 a sample at half
    // the peak becomes tanh(1) / tanh(2), about 0.79.
    for (float& s : w) s = static_cast<float>(std::tanh(drive * s / peak) / norm);
  }
  // Half the wave at most goes to each fade, so the two cannot overlap in a short sound.
  const std::size_t in = std::min(w.size() / 2, static_cast<std::size_t>(SamplesFor(fadeIn)));
  const std::size_t out = std::min(w.size() / 2, static_cast<std::size_t>(SamplesFor(fadeOut)));
  for (std::size_t i = 0; i < in; ++i) w[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) {
    const double k = static_cast<double>(i) / static_cast<double>(out);
    w[w.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * k));
  }
  w.front() = 0.0f;
  w.back() = 0.0f;
  // Measured again because the drive and the fades have changed the level. The target of about
  // 0.89 is 1 dB below full scale.
  peak = 0.0f;
  for (float s : w) peak = std::max(peak, std::abs(s));
  if (peak <= 0.0f) return;
  const float target = static_cast<float>(std::pow(10.0, -1.0 / 20.0));
  Gain(w, target / peak);
}

}  // namespace assets
