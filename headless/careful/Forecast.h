// The careful player's judgement: what an action, a tax step, a request or
// an offer would do, played by the game's own rules on a copy of the state,
// and how dangerous a state looks.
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

  // What taking the action through the list does to the state, the careful
  // choice of a new chief and the Americans' answer included; false when
  // the list refuses it, its file is lost, or a sack would draw new
  // candidates.
  bool Action(zk::GameState& s, int action) const;
  // One step of a class's tax rate on the budget screen; false at the limit.
  static bool Tax(zk::GameState& s, int party, int step);
  // An accepted request of the state's RequestType.
  void Request(zk::GameState& s) const;
  // The answer to an offer of the state's OfferKind, with the month's
  // second half that follows it.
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
