/*
 * Builds the game's sounds from seeded noise, filters and oscillators, one function per effect. A
 * recipe creates its own generator from a fixed number, adds layers into a buffer, and finishes in
 * Master. Wanderers, brown noise and helper sounds draw from that generator by reference, so
 * adding or moving a draw changes what follows it in that wave and leaves waves with other
 * generators alone. Where reverb or late layers may lengthen the buffer, Trim sets the length
 * before Master, so that the fade-out lands on the real end. Crowd differs: it takes its seed and
 * leaves mastering to Croud and Rev.
 */
#include "tools/assets/Waves.h"

#include <cmath>
#include <numbers>

#include "tools/assets/Sfx.h"

namespace assets {

namespace {

constexpr double kDt = 1.0 / kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
using K = Biquad::Kind;

// Sets the length exactly: a longer wave is cut, a shorter one padded with silence.
void Trim(Wave& w, double seconds) { w.resize(static_cast<std::size_t>(SamplesFor(seconds)), 0.0f); }

// A dry button click: a tick on press and a softer one on release.
Wave Click() {
  Rng rng(101);
  Wave w = Silence(0.12);
  auto tick = [&](double at, double gain, double pitch) {
    Biquad band(K::BandPass, pitch * 1.5, 1.2);
    Oscillator ring(Oscillator::Shape::Sine), body(Oscillator::Shape::Sine);
    Wave t = Silence(0.03);
    for (std::size_t i = 0; i < t.size(); ++i) {
      const double age = i * kDt;
      // Three layers die at different speeds: the noise first, then the ring at the given pitch,
      // and last the body at a third of it, so the tick starts sharp and ends dull.
      const double s = 1.4 * band.Process(rng.Noise()) * ExpDecay(age, 0.0012) +
                       0.5 * ring.Next(pitch) * ExpDecay(age, 0.0035) +
                       0.4 * body.Next(pitch / 3.0) * ExpDecay(age, 0.006);
      // The 0.3 ms ramp spans about seven samples and starts from zero, so the tick has no step at
      // its start.
      t[i] = static_cast<float>(s * Smooth(0.0, 0.0003, age));
    }
    MixInto(w, t, at, static_cast<float>(gain));
  };
  tick(0.004, 1.0, 2100.0);
  // This tick ends at 0.052 + 0.03 = 0.082 s, inside the 0.12 s buffer, so the click needs no
  // Trim.
  tick(0.052, 0.4, 2600.0);
  Master(w, 1.0, 0.0005, 0.02);
  return w;
}

// The ground shaking: a deep rumble that swells, with cracks and rubble.
Wave Quake() {
  Rng rng(202);
  const double length = 4.6;
  Wave w = Silence(length);
  BrownNoise brown(rng);
  Biquad low(K::LowPass, 110.0), low2(K::LowPass, 110.0);
  Biquad growl(K::BandPass, 240.0, 1.1), grind(K::BandPass, 520.0, 1.5);
  Oscillator sub(Oscillator::Shape::Sine);
  Wander shake(rng, 7.0, 0.25, 1.0), swell(rng, 1.3, 0.55, 1.0), wobble(rng, 2.0);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = i * kDt;
    // Full at 0.9 s, held to 3.2 s and gone by 4.55 s, just inside the 4.6 s length.
    const double env = Envelope(t, 0.9, 2.3, 1.35);
    // Drawn once per sample and shared, so that the layers shake together. Higher layers use
    // higher powers of it: at 0.5 the sub is halved, the growl quartered and the grind cut to an
    // eighth, so grit comes through mainly on strong shakes.
    const double sh = shake.Next();
    double s = 7.0 * low2.Process(low.Process(brown.Next())) * sh * swell.Next();
    // The wobble runs from -1 to 1, which moves the sub between 27 and 39 Hz.
    s += 0.55 * sub.Next(33.0 + 6.0 * wobble.Next()) * sh;
    s += 1.4 * growl.Process(rng.Noise()) * sh * sh;
    s += 0.5 * grind.Process(rng.Noise()) * sh * sh * sh;
    w[i] = static_cast<float>(env * s);
  }
  // Pairs of start time in seconds and strength; the strength is halved when mixed. These cracks
  // go in after the envelope, so it does not scale them.
  const double cracks[][2] = {{0.65, 0.7}, {1.2, 1.0}, {1.55, 0.6}, {2.1, 0.9}, {2.3, 0.5}, {2.95, 0.8}, {3.5, 0.5}};
  for (const auto& c : cracks) MixInto(w, Crack(rng, rng.Range(0.05, 0.2)), c[0], static_cast<float>(0.5 * c[1]));
  for (int k = 0; k < 40; ++k) {
    const double at = rng.Range(0.9, 3.9);
    MixInto(w, Crack(rng, rng.Range(0.005, 0.03)), at, static_cast<float>(rng.Range(0.05, 0.15)));
  }
  // A late crack can grow the buffer, so the length is set again.
  Trim(w, length);
  Master(w, 1.6, 0.05, 0.4);
  return w;
}

// An angry crowd: a roar of many voices, some of them chanting together.
Wave Crowd(std::uint64_t seed, double length) {
  Rng rng(seed);
  Wave w = Silence(length);
  // The roar: noise in bands, each swelling on its own.
  const double bands[][2] = {{250, 1.0}, {500, 1.0}, {900, 0.8}, {1600, 0.45}, {2800, 0.2}};
  // Each band gets a fresh filter and a swell of its own, and runs over the whole wave before the
  // next begins.
  for (const auto& b : bands) {
    Biquad band(K::BandPass, b[0], 1.4);
    Wander swell(rng, 0.9, 0.3, 1.0);
    for (float& s : w) s += static_cast<float>(0.35 * b[1] * band.Process(rng.Noise()) * swell.Next());
  }
  // The voices: half chant "down-with" on a beat, the rest shout at will.
  struct Vowel {
    double f1, f2, f3;
  };
  // Picked by v % 4 while even v chant, so the chanting voices use the first and third rows and
  // the shouting ones the second and fourth.
  const Vowel vowels[] = {{800, 1200, 2500}, {580, 920, 2400}, {520, 1750, 2500}, {700, 1100, 2450}};
  const double beat = 1.15;
  for (int v = 0; v < 30; ++v) {
    const bool chants = v % 2 == 0;
    const double base = rng.Range(110.0, 290.0);
    const double vib = rng.Range(0.0, 1.0);
    std::vector<std::pair<double, double>> shouts;  // start, length
    if (chants) {
      // One lag per voice, used for both syllables on each beat: a voice stays early or late by
      // the same amount, and the chant sounds like many people yet keeps time.
      const double lag = rng.Range(-0.04, 0.06);
      // With a length of 4.5 s the beats fall at 0.3, 1.45, 2.6 and 3.75 s. The second syllable
      // follows 0.38 s after the first.
      for (double t0 = 0.3; t0 < length; t0 += beat) {
        shouts.emplace_back(t0 + lag, 0.26);
        shouts.emplace_back(t0 + 0.38 + lag, 0.32);
      }
    } else {
      // The gap can be shorter than a shout, such as 0.7 s against 0.9 s, so shouts of one voice
      // may overlap.
      for (double t0 = rng.Range(0.0, 0.8); t0 < length; t0 += rng.Range(0.7, 1.6))
        shouts.emplace_back(t0, rng.Range(0.35, 0.9));
    }
    VoicePlan plan;
    plan.level = [shouts](double t) {
      double l = 0.0;
      // Overlapping shouts add up, so the level can pass 1. A shout lasts its length plus the 0.05
      // s attack.
      for (const auto& [at, len] : shouts) l += Envelope(t - at, 0.05, len * 0.5, len * 0.5);
      return l;
    };
    plan.pitch = [base, vib, shouts, beat](double t) {
      double rise = 0.0;
      // The pitch arches up by as much as 12% in the middle of a shout. The value is assigned, not
      // added, so where two shouts overlap the later one sets it.
      for (const auto& [at, len] : shouts)
        if (t >= at && t < at + len) rise = 0.12 * std::sin(std::numbers::pi * (t - at) / len);
      // The vibrato runs at 5 to 6 Hz, and vib also shifts its phase so that voices do not waver
      // in step. The 6% drop follows the beat counted from zero, for chanting and shouting voices
      // alike.
      return base * (1.0 + rise + 0.03 * std::sin(kTwoPi * (5.0 + vib) * t + vib * 6.0)) *
             (std::fmod(t, beat) > 0.36 ? 0.94 : 1.0);
    };
    const Vowel& vw = vowels[v % 4];
    // Moving the first two formants by up to 8% keeps voices on the same vowel from sounding like
    // one person.
    plan.f1 = vw.f1 * rng.Range(0.92, 1.08);
    plan.f2 = vw.f2 * rng.Range(0.92, 1.08);
    plan.f3 = vw.f3;
    plan.breath = 0.35;
    MixInto(w, Voice(rng, length, plan), 0.0, static_cast<float>(rng.Range(0.25, 0.45)));
  }
  // Many voices far and near: nothing sharp left on top.
  Biquad top(K::LowPass, 4200.0), top2(K::LowPass, 4200.0);
  for (float& s : w) s = top2.Process(top.Process(s));
  return w;
}

Wave Croud() {
  Wave w = Crowd(303, 4.5);
  Wave wet = Reverb(w, 0.4, 0.5, 0.25);
  Trim(wet, 4.5);
  Master(wet, 1.4, 0.45, 0.8);
  return wet;
}

// Taking off: the rotor chop speeds up and rises, then fades into the sky.
Wave HeliOK() {
  Rng rng(404);
  const double length = 4.6;
  RotorPlan plan;
  // Scales rotor and turbine alike, from 1 down to 0.93 between 2.7 and 4.6 s, as the pitch of a
  // receding source drops. The rotor rate goes from 19.5 to about 18.1.
  auto away = [](double t) { return 1.0 - 0.07 * Smooth(2.7, 4.6, t); };
  plan.rate = [away](double t) { return (2.5 + 17.0 * Smooth(0.1, 2.5, t)) * away(t); };
  plan.turbine = [away](double t) { return (300.0 + 1150.0 * Smooth(0.0, 1.9, t)) * away(t); };
  // The first two factors bring the level up to 1 by 2.3 s; the last takes it to zero at 4.6 s,
  // the end of the wave.
  plan.level = [](double t) {
    return Smooth(0.0, 0.5, t) * (0.45 + 0.55 * Smooth(0.2, 2.3, t)) * std::pow(1.0 - Smooth(2.5, 4.6, t), 1.4);
  };
  plan.dull = [](double t) { return 0.75 * Smooth(2.5, 4.6, t); };
  Wave w = Rotor(rng, length, plan);
  Master(w, 1.3, 0.02, 0.3);
  return w;
}

// The helicopter spins up, is shot at, and dies.
Wave HeliNo() {
  Rng rng(505);
  const double length = 4.4;
  RotorPlan plan;
  plan.rate = [](double t) {
    // Both pieces give 9 at 1.9 s, so the rate has no jump where the spin-up turns into the
    // slowdown to zero at 3.9 s.
    return t < 1.9 ? 2.0 + 7.0 * Smooth(0.2, 1.9, t) : 9.0 * (1.0 - Smooth(1.9, 3.9, t));
  };
  plan.turbine = [](double t) {
    if (t > 4.0) return 0.0;
    // Holds 1150 from 1.9 to 2.0 s, then falls to 150 at 4.0 s, after which the line above gives
    // zero. By then the level is down to 0.05.
    return t < 2.0 ? 250.0 + 900.0 * Smooth(0.0, 1.9, t) : 1150.0 - 1000.0 * Smooth(2.0, 4.0, t);
  };
  plan.level = [](double t) { return Smooth(0.0, 0.4, t) * (1.0 - 0.95 * Smooth(2.0, 4.0, t)); };
  plan.dull = [](double) { return 0.0; };
  Wave w = Rotor(rng, length, plan);
  // Lowered before the gunfire is mixed in, so that the shots stand out over the rotor.
  Gain(w, 0.6);
  const ShotStyle gun{1.0, 1.0, 0.3, 0.15};
  MixInto(w, Burst(rng, 8, 11.0, gun), 1.7);
  MixInto(w, Tinkle(rng, 4, 0.6, 700.0, 1600.0), 1.8, 1.4);
  MixInto(w, Shot(rng, gun), 2.55, 0.9);
  MixInto(w, Shot(rng, gun), 2.8, 0.8);
  MixInto(w, Burst(rng, 6, 12.0, gun), 3.1);
  MixInto(w, Tinkle(rng, 3, 0.4, 600.0, 1400.0), 3.15, 1.2);
  w = Reverb(w, 0.3, 0.4, 0.2);
  Trim(w, length);
  Master(w, 1.8, 0.02, 0.35);
  return w;
}

// A howling wind: noise through resonances that sweep up and down, in gusts.
Wave Twister() {
  Rng rng(606);
  const double length = 5.0;
  Wave w = Silence(length);
  const double howls[][3] = {{330, 6, 1.0}, {640, 9, 0.7}, {1150, 12, 0.35}, {1900, 25, 0.2}};
  Wander gust(rng, 0.7, 0.3, 1.0);
  std::vector<float> gusts(w.size());
  // Worked out once and kept, so that the howls and the roar below swell in the same gusts while
  // each howl sweeps alone.
  for (float& g : gusts) g = static_cast<float>(gust.Next());
  for (const auto& h : howls) {
    Biquad band(K::BandPass, h[0], h[1]);
    Wander sweep(rng, rng.Range(0.45, 0.9));
    for (std::size_t i = 0; i < w.size(); ++i) {
      // The sweep runs from -1 to 1, about 1.1 octaves either way: the 330 Hz howl moves between
      // roughly 154 and 707 Hz. Tuning by frequency alone keeps the q given above.
      band.Tune(h[0] * std::pow(2.0, 1.1 * sweep.Next()));
      w[i] += static_cast<float>(h[2] * 3.0 * band.Process(rng.Noise()) * gusts[i]);
    }
  }
  BrownNoise brown(rng);
  Biquad roar(K::LowPass, 260.0);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] += static_cast<float>(3.5 * roar.Process(brown.Next()) * gusts[i]);
  // Applied after the layers are summed; 1.0 + 2.7 + 1.3 s ends exactly at the length.
  for (std::size_t i = 0; i < w.size(); ++i) w[i] *= static_cast<float>(Envelope(i * kDt, 1.0, 2.7, 1.3));
  Master(w, 1.3, 0.05, 0.3);
  return w;
}

// The civil war: gunfire near and far, bursts, blasts and a distant crowd.
Wave Rev() {
  Rng rng(707);
  const double length = 7.2;
  Wave w = Silence(length);
  BrownNoise brown(rng);
  Biquad low(K::LowPass, 120.0);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>(2.0 * low.Process(brown.Next()));
  // The crowd has its own seed, so changes to its draws leave the gunfire as it is. The low-pass
  // and the small gain below push it into the distance.
  Wave crowd = Crowd(708, length);
  Biquad dull(K::LowPass, 1200.0);
  for (float& s : crowd) s = dull.Process(s);
  MixInto(w, crowd, 0.0, 0.12f);
  const double bursts[] = {0.3, 1.6, 2.9, 4.4, 5.8};
  for (double at : bursts) {
    const ShotStyle far{0.8, 1.0, 0.3, rng.Range(0.35, 0.75)};
    // The cast drops the fraction, so the count is 5 to 10, never 11.
    MixInto(w, Burst(rng, static_cast<int>(rng.Range(5, 11)), rng.Range(10.0, 13.0), far), at + rng.Range(0.0, 0.3),
            static_cast<float>(rng.Range(0.6, 0.9)));
  }
  for (int k = 0; k < 16; ++k) {
    const ShotStyle rifle{1.0, 1.0, 0.35, rng.Range(0.05, 0.9)};
    MixInto(w, Shot(rng, rifle), rng.Range(0.1, 6.6), static_cast<float>(rng.Range(0.5, 1.0)));
  }
  MixInto(w, Explosion(rng, 0.9, 0.35), 1.1, 0.9f);
  MixInto(w, Explosion(rng, 1.2, 0.1), 3.6, 1.0f);
  MixInto(w, Explosion(rng, 0.8, 0.6), 5.4, 0.8f);
  w = Reverb(w, 0.5, 0.45, 0.25);
  Trim(w, length);
  Master(w, 1.8, 0.25, 0.7);
  return w;
}

// A rifle shot whose bullet whines off a wall, then a second shot.
Wave Assasin1() {
  Rng rng(811);
  // Starts empty: MixInto grows it as layers arrive, and Trim fixes the final length.
  Wave w;
  const ShotStyle rifle{1.2, 1.0, 0.4, 0.0};
  auto ricochet = [&](double from, double len) {
    Wave r = Silence(len);
    Oscillator o(Oscillator::Shape::Sine);
    Biquad hiss(K::BandPass, from, 6.0);
    for (std::size_t i = 0; i < r.size(); ++i) {
      const double t = i * kDt;
      // Starts at the given frequency and sinks towards 45% of it, so 3900 Hz heads for 1755 Hz,
      // with a 1% flutter at 31 Hz. The hiss filter is retuned to the same value, so whistle and
      // noise glide together.
      const double f = from * (0.45 + 0.55 * ExpDecay(t, len * 0.6)) * (1.0 + 0.01 * std::sin(kTwoPi * 31.0 * t));
      hiss.Tune(f);
      r[i] = static_cast<float>((0.5 * o.Next(f) + 0.8 * hiss.Process(rng.Noise())) * Smooth(0.0, 0.006, t) *
                                (1.0 - Smooth(0.0, len, t)));
    }
    return r;
  };
  MixInto(w, Shot(rng, rifle), 0.02);
  MixInto(w, ricochet(3900.0, 0.55), 0.08, 0.5f);
  MixInto(w, Shot(rng, rifle), 0.9, 0.95f);
  MixInto(w, ricochet(3100.0, 0.4), 0.95, 0.35f);
  w = Reverb(w, 0.35, 0.35, 0.35);
  Trim(w, 2.8);
  Master(w, 2.0, 0.003, 0.4);
  return w;
}

// A car bomb: a huge blast, glass raining down, a long rumble.
Wave Assasin2() {
  Rng rng(822);
  Wave w;
  MixInto(w, Explosion(rng, 1.3, 0.0), 0.05);
  // Glass: a shower of short rings at once, then stragglers.
  MixInto(w, Tinkle(rng, 120, 0.9, 2500.0, 8000.0, 0.04), 0.12, 0.8f);
  // Sparser and lower than the shower above, and started 0.38 s after it, so the glass thins out
  // instead of stopping at once.
  MixInto(w, Tinkle(rng, 25, 1.8, 2000.0, 6000.0, 0.06), 0.5, 0.5f);
  w = Reverb(w, 0.6, 0.5, 0.3);
  Trim(w, 4.8);
  Master(w, 1.8, 0.003, 0.8);
  return w;
}

// Two bursts from a machine gun, casings ringing on the ground.
Wave Assasin3() {
  Rng rng(833);
  Wave w;
  const ShotStyle gun{1.0, 1.1, 0.3, 0.0};
  MixInto(w, Burst(rng, 9, 12.0, gun), 0.02);
  MixInto(w, Burst(rng, 12, 13.0, gun), 1.15);
  // Begins before the second burst at 1.15 s, so the casings ring between the bursts too.
  MixInto(w, Tinkle(rng, 16, 2.0, 3500.0, 6500.0), 0.3, 0.6f);
  w = Reverb(w, 0.4, 0.4, 0.3);
  Trim(w, 3.6);
  Master(w, 1.7, 0.003, 0.5);
  return w;
}

// Two pistol shots, a scream that breaks and falls, a body on the floor.
Wave Assasin4() {
  Rng rng(844);
  Wave w;
  const ShotStyle pistol{1.1, 0.6, 0.18, 0.0};
  MixInto(w, Shot(rng, pistol), 0.02);
  MixInto(w, Shot(rng, pistol), 0.33, 0.9f);
  VoicePlan scream;
  scream.pitch = [](double t) {
    // Climbs from 520 to 950 Hz in 0.15 s, holds to 0.7 s, then falls to 300 Hz at 1.6 s. The
    // pieces meet at 950.
    const double glide = t < 0.15 ? 520.0 + 430.0 * Smooth(0.0, 0.15, t) : 950.0 - 650.0 * Smooth(0.7, 1.6, t);
    return glide * (1.0 + 0.04 * std::sin(kTwoPi * 6.5 * t));
  };
  scream.level = [](double t) { return Envelope(t, 0.08, 0.65, 0.95); };
  scream.f1 = 950.0;
  scream.f2 = 1500.0;
  scream.f3 = 2900.0;
  scream.breath = 0.25;
  // The scream's envelope lasts 1.68 s, so from 0.5 s it is over at 2.18 s, before the body lands
  // at 2.35 s.
  MixInto(w, Voice(rng, 1.8, scream), 0.5, 0.7f);
  Wave thud = Silence(0.3);
  // Two filters in series cut the highs more steeply than one, leaving a thump with little hiss.
  Biquad low(K::LowPass, 180.0), low2(K::LowPass, 180.0);
  Oscillator o(Oscillator::Shape::Sine);
  for (std::size_t i = 0; i < thud.size(); ++i) {
    const double t = i * kDt;
    thud[i] = static_cast<float>((3.0 * low2.Process(low.Process(rng.Noise())) + 0.6 * o.Next(60.0)) * Smooth(0.0, 0.006, t) *
                                 ExpDecay(t, 0.06));
  }
  MixInto(w, thud, 2.35, 0.6f);
  w = Reverb(w, 0.35, 0.4, 0.25);
  Trim(w, 3.8);
  Master(w, 1.8, 0.003, 0.5);
  return w;
}

// A sniper far off: the bullet's snap, the report arriving late, echoes
// rolling back from the hills.
Wave Assasin5() {
  Rng rng(855);
  Wave w;
  MixInto(w, Shot(rng, ShotStyle{1.5, 0.35, 0.06, 0.0}), 0.02);
  Wave report = Shot(rng, ShotStyle{0.3, 1.4, 0.7, 0.5});
  // The report starts 0.28 s after the snap. Its echoes, delayed from its own start, come at 0.85,
  // 1.45 and 2.2 s.
  MixInto(w, Echoes(report, {0.55, 1.15, 1.9}, {0.5f, 0.3f, 0.16f}), 0.3, 0.9f);
  Wave fall = Silence(0.4);
  Biquad low(K::LowPass, 150.0);
  for (std::size_t i = 0; i < fall.size(); ++i)
    fall[i] = static_cast<float>(3.0 * low.Process(rng.Noise()) * Smooth(0.0, 0.01, i * kDt) * ExpDecay(i * kDt, 0.08));
  MixInto(w, fall, 1.25, 0.5f);
  w = Reverb(w, 0.8, 0.6, 0.2);
  Trim(w, 4.6);
  Master(w, 2.2, 0.003, 0.7);
  return w;
}

}  // namespace

// The recipes share no state, so the order of this list does not affect the samples.
std::vector<NamedWave> MakeWaves() {
  return {
      {"click.wav", Click()},       {"Assasin5.wav", Assasin5()}, {"croud.wav", Croud()},
      {"heliNo.wav", HeliNo()},     {"heliOK.wav", HeliOK()},     {"twister.wav", Twister()},
      {"quake.wav", Quake()},       {"rev.wav", Rev()},           {"assasin1.wav", Assasin1()},
      {"assasin2.wav", Assasin2()}, {"assasin3.wav", Assasin3()}, {"assasin4.wav", Assasin4()},
  };
}

}  // namespace assets
