// Random legal inputs: a few random actions and tax steps each month, a
// random button of every dialog.
#pragma once

#include <random>

#include "Player.h"

namespace playtest {

class RandomPlayer : public Player {
 public:
  explicit RandomPlayer(unsigned seed) : rng_(seed) {}
  std::string Name() const override { return "random"; }
  bool Decide(Session& s, int refusals) override;
  void Answer(Session& s, platform::Form& dialog) override;

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
};

}  // namespace playtest
