// The game's random generator.
#include "platform/Random.h"

#include <chrono>

namespace platform {

namespace {
// Turns draws in [0, 1) into die and range rolls, and supplies them from a generator reseeded by
// the clock or from a queue backed by a seeded stream. Draws from outside are clamped first, with
// NaN taken as 0.
double Clamp01(double d) {
  if (!(d >= 0.0)) return 0.0;
  if (d >= 1.0) return 0.99999994039535522;  // 1 - 2^-24
  return d;
}
// The top 24 bits over 2^24 give at most 1 - 2^-24, the same ceiling as Clamp01.
double Bits24(std::uint64_t x) { return static_cast<double>(x >> 40) / 16777216.0; }
}  // namespace

int Die(double draw, int sides) {
  // A draw of 0.5 on 6 sides gives 3 + 1 = 4.
  int r = static_cast<int>(Clamp01(draw) * sides + 1.0);
  if (r > sides) r = sides;
  if (r < 1) r = 1;
  return r;
}

int RangeRoll(double draw, int a, int b) {
  int r = static_cast<int>(Clamp01(draw) * (static_cast<double>(b) - a + 1.0) + a);
  if (r > b) r = b;
  // Tested last, so a range with b below a gives a.
  if (r < a) r = a;
  return r;
}

ClockRandom::ClockRandom() { Reseed(); }

void ClockRandom::Reseed() {
  auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                    static_cast<std::uint32_t>(++counter_), static_cast<std::uint32_t>(gen_())};
  gen_.seed(seq);
}

double ClockRandom::Draw() { return Bits24(gen_()); }

double ScriptedRandom::Draw() {
  ++draws;
  if (!queue_.empty()) {
    double d = queue_.front();
    queue_.pop_front();
    return Clamp01(d);
  }
  return Bits24(fallback_());
}

}  // namespace platform
