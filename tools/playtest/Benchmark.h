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

// The numbers of the 24 actions (there is no 23).
inline constexpr int kActions[24] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25};

struct Reign {
  int months = 0;
  End end = End::Alive;
  double score = 0;  // points
  double placing = 0;  // points the top ten places it by: nothing for a president who did not survive
  std::array<int, 26> used{};
};

// A move forced on the careful player at a month, the draws after it reseeded.
// It is the month's only move (a refused month is still mended by the
// player); careful play goes on from the next month.
// With `when`, the first month from `atMonth` on whose state it accepts.
struct FirstMove {
  int atMonth = 0;
  int action = 0;  // 0: none, the month goes by without a move
  std::uint64_t reseed = 0;
  std::function<bool(const zk::GameState&)> when;
  int horizon = 0;  // months played after the move (0: to the cap)
};

struct Options {
  int reigns = 100;
  int cap = 240;  // months: a reign still going then is "alive at the cap"
  int states = 136;  // sampled states for the first moves: each situation four times
  bool threatsOnly = false;  // sample only the states where a threat is near
  int repeats = 20;  // reigns played on from each state and move, the same draws for every move
  int horizon = 12;  // months played on after a first move (0: to the cap)
  int stateJobs = 1;  // processes sharing a level's sampled states
  std::uint64_t seedOffset = 0;  // the players' reigns start from these seeds on (a fresh sample)
};

// From now on `player` answers the modal dialogs that wait inside a click.
void AnswerModals(Session& s, Player& player);

// Plays `s` on from a month's decisions: `player` decides each month and
// answers the dialogs, until `stop` holds at a month's decisions (true) or
// the reign ends (false; `s.end` tells how). With `decided`, the first
// month's decisions are taken already.
bool PlayOn(Session& s, Player& player, const std::function<bool(const zk::GameState&)>& stop, bool decided = false);

// Plays one reign; `taken` tells whether the forced move was taken.
// Before the forced move, `leadIn` plays (when given) instead of `player`.
Reign PlayReign(Player& player, zk::Difficulty level, std::uint64_t seed, int cap, const FirstMove* first = nullptr,
                bool* taken = nullptr, Player* leadIn = nullptr);

using PlayerMaker = std::function<std::unique_ptr<Player>(std::uint64_t seed)>;

// Plays the reigns first .. first + count - 1 of a player's sample, one line
// of text each, so that a worker can send them back.
std::string PlayReigns(const PlayerMaker& make, zk::Difficulty level, const Options& o, int first, int count);
std::vector<Reign> ReignsFrom(const std::string& text);

// One line of the table per player: reigns, months, ends, the reigns alive
// at month 120, score, actions, and the share of the months in which its
// most used action was taken.
std::string PlayerTable(const std::string& name, const std::vector<Reign>& reigns);
std::string TableHeading();
// Per action its value as a first move from sampled states: reached by
// careful, proceed-only or random play at a month, or at the first month a
// threat is near (low treasury, strong guerrillas, full prisons, an
// ambitious army or police chief who can rise, angry Americans, a strong
// party close to revolt, a weak one close to sending assassins, an angry
// Army, Workers or Peasants, an empty treasury with islands left).
std::string FirstMoveTable(zk::Difficulty level, const Options& o);

}  // namespace playtest
