// One reign on the simulated loop, played through the player's own inputs:
// the action list, the tax buttons, the bank and "Proceed".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/Inputs.h"
#include "support/TestGame.h"

namespace playtest {

enum class End { Fled, Executed, Killed, Cia, Locked, Alive };
inline constexpr int kEnds = 6;
const char* EndName(End end);

class Session {
 public:
  Session(zk::Difficulty level, std::uint64_t seed);

  zk::test::TestGame t;
  zk::GameState& S() { return t.State(); }

  // An action through the list and its preview; false when it was refused.
  bool Act(int action);
  // One step of a class's tax rate (+1 or -1); false at the limit.
  bool Tax(int party, int step);
  // Moves money from the treasury to the Swiss account.
  bool Transfer(std::int32_t amount);
  // "Proceed"; false when the month was refused.
  bool Proceed();

  // The month's balance as the next "Proceed" will settle it.
  std::int64_t Balance() const;

  // Reads the message window for the end of the reign.
  void Watch();
  bool Over() const;

  End end = End::Alive;
  bool ended = false;
  std::array<int, 26> used{};
  // ZK_PLAYTEST_TRACE set: a line per month on stderr.
  const bool trace;

 private:
  void Trace();
  zk::test::Inputs inputs_{t};
  std::array<int, 26> traced{};
  std::string tracedMessage_;
};

// Reigns from now on read the files of this folder instead of the shipped
// Actions/ (to compare two sets of numbers).
void PlayWithActions(const std::string& folder);

}  // namespace playtest
