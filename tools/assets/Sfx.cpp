/*
 * Builds sound effects sample by sample: filtered noise and oscillators are weighted by envelopes
 * over the time t and summed into a Wave. Larger events are made of smaller ones, as Burst strings
 * together calls of Shot and Explosion scatters calls of Crack through MixInto. Random values come
 * from the caller's Rng, so adding or moving a draw changes what is generated after it. Nothing
 * here holds the sums within 1.
 */
#include "tools/assets/Sfx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {
constexpr double kDt = 1.0 / kSampleRate;
using K = Biquad::Kind;

// The whole wave duller and softer the farther away it is.
void Distance(Wave& w, double distance) {
  if (distance <= 0.0) return;
  // Two equal filters in a row give a steeper cut. The cut-off is about 2550 Hz at distance 0.5
  // and 720 Hz at 1, where the gain is down to 0.45.
  Biquad a(K::LowPass, 9000.0 * std::pow(0.08, distance));
  Biquad b(K::LowPass, 9000.0 * std::pow(0.08, distance));
  const float g = static_cast<float>(1.0 - 0.55 * distance);
  for (float& s : w) s = g * b.Process(a.Process(s));
}
}  // namespace

Wave Shot(Rng& rng, const ShotStyle& style) {
  Wave w = Silence(0.06 + style.tail * 1.6);
  Biquad crackBand(K::HighPass, 1400.0);
  Biquad body(K::LowPass, 2500.0);
  Biquad tail(K::LowPass, 900.0, 0.6);
  Oscillator thump(Oscillator::Shape::Sine);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = i * kDt;
    double s = style.crack * crackBand.Process(rng.Noise()) * ExpDecay(t, 0.0025) * 1.6;
    // Retuned for each sample, so the thump closes from 2500 Hz towards 300 while the filter keeps
    // its running state; at 0.02 s the cut-off is about 1110 Hz.
    body.Tune(300.0 + 2200.0 * ExpDecay(t, 0.02));
    s += style.body * body.Process(rng.Noise()) * ExpDecay(t, 0.028) * 2.2;
    s += style.body * 0.8 * thump.Next(45.0 + 120.0 * ExpDecay(t, 0.03)) * ExpDecay(t, 0.07);
    // The report swells in over 15 ms, behind the crack. With a third of the tail as time
    // constant, about 5 % of it is left at t = tail.
    const double roll = Smooth(0.0, 0.015, t) * ExpDecay(t, style.tail / 3.0);
    s += 0.9 * tail.Process(rng.Noise()) * roll;
    w[i] = static_cast<float>(s);
  }
  Distance(w, style.distance);
  return w;
}

Wave Burst(Rng& rng, int count, double rate, const ShotStyle& style) {
  Wave w;
  double at = 0.0;
  for (int k = 0; k < count; ++k) {
    ShotStyle s = style;
    s.body *= rng.Range(0.85, 1.1);
    s.crack *= rng.Range(0.7, 1.1);
    MixInto(w, Shot(rng, s), at, static_cast<float>(rng.Range(0.75, 1.0)));
    // At a rate of 10 the next shot comes 92 to 108 ms later. Tails longer than that overlap, as
    // MixInto adds.
    at += (1.0 / rate) * rng.Range(0.92, 1.08);
  }
  return w;
}

Wave Explosion(Rng& rng, double size, double distance) {
  const double length = 0.6 + 2.4 * size;
  Wave w = Silence(length);
  Biquad crack(K::HighPass, 800.0);
  Biquad boom(K::LowPass, 3000.0, 0.8);
  Biquad boom2(K::LowPass, 3000.0, 0.8);
  Biquad rumble(K::LowPass, 160.0);
  BrownNoise brown(rng);
  Oscillator sub(Oscillator::Shape::Sine);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = i * kDt;
    double s = 1.2 * crack.Process(rng.Noise()) * ExpDecay(t, 0.006);
    const double cut = 70.0 + 2600.0 * ExpDecay(t, 0.07 * size);
    boom.Tune(cut);
    boom2.Tune(cut);
    s += 3.0 * boom2.Process(boom.Process(rng.Noise())) * Smooth(0.0, 0.004, t) * ExpDecay(t, 0.32 * size);
    s += 0.9 * sub.Next(28.0 + 55.0 * ExpDecay(t, 0.15)) * Smooth(0.0, 0.01, t) * ExpDecay(t, 0.45 * size);
    s += 5.0 * rumble.Process(brown.Next()) * Envelope(t, 0.06, 0.1 * size, 1.9 * size);
    w[i] = static_cast<float>(s);
  }
  // Debris falling, thick at first and then thinning out.
  const int pieces = static_cast<int>(30 * size);
  for (int k = 0; k < pieces; ++k) {
    const double u = rng.Uniform();
    // Squaring u crowds the pieces towards the start. For size 1 and u = 0.5 one falls at 0.12 +
    // 0.25 * 2.2 = 0.67 s. They go in before Distance, so they are dulled along with the blast.
    const double at = 0.12 + u * u * (0.4 + 1.8 * size);
    MixInto(w, Crack(rng, rng.Range(0.01, 0.05)), at, static_cast<float>(0.35 * (1.0 - 0.7 * u)));
  }
  Distance(w, distance);
  return w;
}

Wave Crack(Rng& rng, double length) {
  Wave w = Silence(length + 0.12);
  Biquad band(K::BandPass, rng.Range(1800.0, 3800.0), 0.9);
  Biquad thudCut(K::LowPass, 220.0);
  double next = 0.0;
  double spark = 0.0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = i * kDt;
    // A quick run of small snaps after the first one.
    if (t >= next && t < length) {
      // next starts at 0, so the first snap falls on the first sample. The test against length
      // also keeps this division from running when length is 0.
      spark = rng.Range(0.3, 1.0) * (1.0 - t / length);
      next = t + rng.Range(0.002, 0.012);
    }
    spark *= 0.985;
    double s = band.Process(rng.Noise()) * (2.0 * ExpDecay(t, 0.004) + spark);
    s += 1.5 * thudCut.Process(rng.Noise()) * ExpDecay(t, 0.05);
    w[i] = static_cast<float>(s);
  }
  return w;
}

Wave Tinkle(Rng& rng, int count, double spread, double lo, double hi, double ring) {
  Wave w;
  for (int k = 0; k < count; ++k) {
    const double f = rng.Range(lo, hi);
    const double tau = rng.Range(0.2, 1.0) * ring;
    Wave ping = Silence(tau * 6.0);
    Oscillator a(Oscillator::Shape::Sine), b(Oscillator::Shape::Sine, 0.3), c(Oscillator::Shape::Sine, 0.6);
    for (std::size_t i = 0; i < ping.size(); ++i) {
      const double t = i * kDt;
      // The upper tones are not whole multiples of f, which makes the ring metallic. They carry a
      // decay of their own on top of the shared one, so the middle tone dies away three times as
      // fast as the lowest.
      const double s = a.Next(f) + 0.5 * b.Next(f * 2.76) * ExpDecay(t, tau * 0.5) +
                       0.3 * c.Next(f * 5.4) * ExpDecay(t, tau * 0.3);
      ping[i] = static_cast<float>(s * Smooth(0.0, 0.0006, t) * ExpDecay(t, tau));
    }
    const double u = rng.Uniform();
    MixInto(w, ping, u * u * spread, static_cast<float>(rng.Range(0.08, 0.25)));
  }
  return w;
}

// Calls all four functions of the plan for each sample, so each must be set: an empty
// std::function throws when called.
Wave Rotor(Rng& rng, double seconds, const RotorPlan& plan) {
  Wave w = Silence(seconds);
  Biquad whump(K::LowPass, 380.0, 0.9);
  Biquad swish(K::BandPass, 1100.0, 1.2);
  Biquad hiss(K::BandPass, 3200.0, 2.0);
  Biquad far1(K::LowPass, 6000.0), far2(K::LowPass, 6000.0);
  Oscillator thump(Oscillator::Shape::Sine);
  Oscillator whine(Oscillator::Shape::Sine), whine2(Oscillator::Shape::Sine);
  double phase = 0.0;
  // A large age keeps the slap near zero until the first blade pass.
  double age = 1.0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = i * kDt;
    const double rate = plan.rate(t);
    phase += rate * kDt;
    age += kDt;
    if (phase >= 1.0) {
      // Keeping the remainder stops the beat from drifting. One subtraction is enough as long as
      // the rate stays below kSampleRate.
      phase -= 1.0;
      age = 0.0;
    }
    const double slap = Smooth(0.0, 0.004, age) * ExpDecay(age, 0.028);
    double s = slap * (2.4 * whump.Process(rng.Noise()) + 0.55 * thump.Next(72.0));
    s += 0.35 * std::sqrt(slap) * swish.Process(rng.Noise());
    const double turbine = plan.turbine(t);
    if (turbine > 0.0) {
      s += 0.035 * whine.Next(turbine) + 0.018 * whine2.Next(turbine * 2.01);
      s += 0.12 * Smooth(200.0, 1200.0, turbine) * hiss.Process(rng.Noise());
    }
    const double cut = 6000.0 * std::pow(0.06, std::clamp(plan.dull(t), 0.0, 1.0));
    far1.Tune(cut);
    far2.Tune(cut);
    w[i] = static_cast<float>(plan.level(t) * far2.Process(far1.Process(static_cast<float>(s))));
  }
  return w;
}

Wave Voice(Rng& rng, double seconds, const VoicePlan& plan) {
  Wave w = Silence(seconds);
  Oscillator glottis(Oscillator::Shape::Saw, rng.Uniform());
  Wander jitter(rng, 9.0);
  Biquad f1(K::BandPass, plan.f1, 5.0), f2(K::BandPass, plan.f2, 7.0), f3(K::BandPass, plan.f3, 9.0);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = i * kDt;
    const double level = plan.level(t);
    if (level <= 0.0) {
      // Keep the filters settling into silence.
      f1.Process(0.0f);
      f2.Process(0.0f);
      f3.Process(0.0f);
      // The saw runs on through a pause, so the voice does not come back at the phase where it
      // stopped.
      glottis.Next(plan.pitch(t));
      continue;
    }
    const float src = static_cast<float>(glottis.Next(plan.pitch(t) * (1.0 + 0.012 * jitter.Next())) +
                                         plan.breath * rng.Noise());
    const double s = 1.0 * f1.Process(src) + 0.7 * f2.Process(src) + 0.35 * f3.Process(src);
    w[i] = static_cast<float>(level * s);
  }
  return w;
}

}  // namespace assets
