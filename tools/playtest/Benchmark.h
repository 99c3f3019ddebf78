// Reigns played by the scripted players, and the tables they make.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Player.h"
#include "Session.h"

namespace playtest {

struct Reign {
  int months = 0;
  End end = End::Alive;
  double score = 0;  // points
  std::array<int, 26> used{};
};

// A move forced on the careful player at a month, the draws after it reseeded.
struct FirstMove {
  int atMonth = 0;
  int action = 0;  // 0: none, the careful player's own month
  std::uint64_t reseed = 0;
};

struct Options {
  int reigns = 100;
  int cap = 240;  // months: a reign still going then is "alive at the cap"
  int states = 45;  // sampled states for the first moves
  int repeats = 3;  // reigns played on from each state and move
};

// Plays one reign; `taken` tells whether the forced move was taken.
// Before the forced move, `leadIn` plays (when given) instead of `player`.
Reign PlayReign(Player& player, zk::Difficulty level, std::uint64_t seed, int cap, const FirstMove* first = nullptr,
                bool* taken = nullptr, Player* leadIn = nullptr);

using PlayerMaker = std::function<std::unique_ptr<Player>(std::uint64_t seed)>;

// One line of the table per player: reigns, months, ends, score, actions.
std::string PlayerTable(const std::string& name, const PlayerMaker& make, zk::Difficulty level, const Options& o);
std::string TableHeading();
// Per action its value as a first move from sampled states: reached by
// careful play, by pressing only Proceed or by random play, in turn.
std::string FirstMoveTable(zk::Difficulty level, const Options& o);

}  // namespace playtest
