// A monkey that plays long reigns through the game's windows: mostly the moves
// of a careful president (a budget that pays, quiet guerrillas and prisoners,
// a content army and police, friendly Americans, sensible answers), now and
// then a random input, a save or a load. A reign that can never pay for its
// next month is ended with the restart and counted as locked.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "game/Monkey.h"
#include "game/WidthWatch.h"
#include "support/TestGame.h"

namespace zk::test {

// What a run of reigns came to.
struct ReignTally {
  int reigns = 0;
  int locked = 0;       // ended with the restart: no month could be paid any more
  int months = 0;       // months played, all reigns
  int longest = 0;      // months played in the longest reign
  int saves = 0, loads = 0;
  int nearCounterTop = 0;  // reigns with a byte counter at 230 or more
  int nearMoneyTop = 0;    // reigns with money beyond 90 % of the 32-bit range
  std::uint8_t topCounter = 0;
  std::int64_t topMoney = 0;

  void Add(const ReignTally& o);
  double MeanMonths() const { return reigns ? static_cast<double>(months) / reigns : 0; }
};

class CarefulMonkey {
 public:
  CarefulMonkey(TestGame& t, unsigned seed, int budget);

  // One input; false when nothing takes input and no timer runs.
  bool Step();
  // Counts the reign still running.
  void Finish();

  int steps = 0;
  ReignTally tally;

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  bool SoundMove();
  bool Answer(platform::Form& f);
  bool GrantRequest();
  bool ChooseChief(platform::Form& f);
  bool ChooseAlly(platform::Form& f);
  bool PlanMonth();
  bool MendBudget(std::int64_t balance);
  // Soothes the angriest party; false when nothing helps this month.
  bool Calm(std::int64_t balance);
  // Takes an action not yet tried this month.
  bool Once(int action);
  // A serving chief who may rise, with a calmer candidate to replace him.
  bool Ambitious(const ChiefTable& chiefs) const;
  bool SaveOrLoad();
  bool Act(int action);
  bool Tax(int party, bool raise);
  bool Transfer(std::int64_t amount);
  bool Proceed();
  bool Restart();

  bool Click(const std::string& form, const std::string& control, int index = -1);
  std::int64_t Balance() const;
  void AfterInput();
  void EndReign();

  TestGame& t_;
  Monkey random_;
  std::mt19937 rng_;
  int budget_;
  WidthWatch watch_;

  // The reign in play.
  bool inReign_ = false;
  int reignMonths_ = 0;
  int reignSteps_ = 0;
  int lastMonth_ = 0;
  bool nearCounter_ = false, nearMoney_ = false;
  std::string lastMessage_;
  const bool trace_;  // ZK_CAREFUL_TRACE set: each reign's end is printed

  // The month in play.
  int planMonth_ = -1;
  std::set<int> tried_;
  int movesThisMonth_ = 0;
  int refusals_ = 0;
  bool savedSlots_[6] = {};
};

}  // namespace zk::test
