// Sound events the game's effects are built from: shots, blasts, rotors,
// voices, cracks.
#pragma once

#include <functional>

#include "tools/assets/Synth.h"

namespace assets {

struct ShotStyle {
  double crack = 1.0;    // how sharp the muzzle snap is
  double body = 1.0;     // how heavy the thump is
  double tail = 0.25;    // seconds of the rolling report
  double distance = 0.0; // 0 close, 1 far away: duller and softer
};
Wave Shot(Rng& rng, const ShotStyle& style);

// A burst of automatic fire: `count` shots, `rate` a second, slightly uneven.
Wave Burst(Rng& rng, int count, double rate, const ShotStyle& style);

// A blast of the given size (about 0.5 small to 1.5 huge), with debris.
Wave Explosion(Rng& rng, double size, double distance = 0.0);

// A sharp snap of stone or wood giving way.
Wave Crack(Rng& rng, double length);

// Short metallic or glassy rings between `lo` and `hi` Hz, crowded towards
// the start of `spread` seconds, each ringing for up to `ring` seconds.
Wave Tinkle(Rng& rng, int count, double spread, double lo, double hi, double ring = 0.1);

// A helicopter over `seconds`: `rate(t)` blade passes a second, `turbine(t)`
// the engine's whine in Hz (0 for none), `level(t)` its loudness, `dull(t)`
// in [0, 1] how far away it sounds.
struct RotorPlan {
  std::function<double(double)> rate, turbine, level, dull;
};
Wave Rotor(Rng& rng, double seconds, const RotorPlan& plan);

// One shouting or screaming voice: `pitch(t)` in Hz, through vowel formants
// (`f1`, `f2`), shaped by `level(t)`.
struct VoicePlan {
  std::function<double(double)> pitch, level;
  double f1 = 750.0, f2 = 1250.0, f3 = 2600.0;
  double breath = 0.15;
};
Wave Voice(Rng& rng, double seconds, const VoicePlan& plan);

}  // namespace assets
