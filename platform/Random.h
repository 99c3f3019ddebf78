// The game's random generator: reseeded from the clock before draws, draws
// uniform in [0, 1). A scripted source stands in for it in tests.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace platform {

// A die of n sides: the integer part of (draw * n + 1).
int Die(double draw, int sides);
// A range from a to b: the integer part of (draw * (b - a + 1) + a).
int RangeRoll(double draw, int a, int b);

class Random {
 public:
  virtual ~Random() = default;
  virtual void Reseed() = 0;
  // Uniform in [0, 1); never 1.
  virtual double Draw() = 0;

  int Die(int sides) { return platform::Die(Draw(), sides); }
  int Range(int a, int b) { return platform::RangeRoll(Draw(), a, b); }
};

// Mixes the clock into the generator at every reseed, so that many reseeds
// within one clock tick still give fresh draws.
class ClockRandom : public Random {
 public:
  ClockRandom();
  void Reseed() override;
  double Draw() override;

 private:
  std::mt19937_64 gen_;
  std::uint64_t counter_ = 0;
};

// Gives the queued draws in order; once they run out, a fixed-seed stream.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  void Push(std::initializer_list<double> draws) { queue_.insert(queue_.end(), draws); }
  void Push(double draw) { queue_.push_back(draw); }
  void Seed(std::uint64_t seed) { fallback_.seed(seed); }
  void Reseed() override { ++reseeds; }
  double Draw() override;
  std::size_t Pending() const { return queue_.size(); }
  int reseeds = 0;
  int draws = 0;

 private:
  std::deque<double> queue_;
  std::mt19937_64 fallback_;
};

}  // namespace platform
