// The careful player's judgement: what an action, a tax step, a request or
// an offer would do, tried on a copy of the state, and how dangerous a
// state looks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "decisions/EffectFile.h"
#include "frame/GameState.h"

namespace zk::test {
class TestGame;
}

namespace zk::careful {

class Forecast {
 public:
  explicit Forecast(zk::test::TestGame& t);

  // The action's file and the money of its own rule; false when the action
  // cannot be taken now.
  bool Action(zk::GameState& s, int action) const;
  static bool Tax(zk::GameState& s, int party, int step);
  // An accepted request of the state's RequestType.
  void Request(zk::GameState& s) const;
  // An offer of the state's OfferKind, accepted or refused.
  static void Offer(zk::GameState& s, bool accept);

  // Higher is safer.
  double Value(const zk::GameState& s) const;

 private:
  std::array<std::optional<zk::EffectFile>, 26> actions_;
  std::array<std::optional<zk::EffectFile>, 8> requests_;
};

// The chance to win a civil war with `own` against `rebels`.
double BattleOdds(int own, int rebels);

// The balance that a state would settle at its next month.
std::int64_t BalanceOf(const zk::GameState& s);

}  // namespace zk::careful
