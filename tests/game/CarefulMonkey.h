// A monkey that plays long reigns through the game's windows: mostly the moves
// and answers of a careful president (the choices of careful/), now and then
// a random input, a save or a load. A reign that can never pay for its next
// month is ended with the restart and counted as locked.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "careful/Forecast.h"
#include "game/Monkey.h"
#include "game/WidthWatch.h"
#include "support/Inputs.h"
#include "support/TestGame.h"

namespace zk::test {

// What a run of reigns came to.
struct ReignTally {
  int reigns = 0;
  int locked = 0;       // ended with the restart: no month could be paid any more
  int months = 0;       // months played, all reigns (a load may play months again)
  int reached = 0;      // the highest months in power of each reign, summed
  int longest = 0;      // months played in the longest reign
  int saves = 0, loads = 0;
  int nearCounterTop = 0;  // reigns with a byte counter at 230 or more
  int nearMoneyTop = 0;    // reigns with money beyond 90 % of the 32-bit range
  std::uint8_t topCounter = 0;
  std::int64_t topMoney = 0;

  std::vector<int> reignMonths;  // months played, by reign

  void Add(const ReignTally& o);
  double MeanMonths() const { return reigns ? static_cast<double>(months) / reigns : 0; }
  double MedianMonths() const;
  double MeanReached() const { return reigns ? static_cast<double>(reached) / reigns : 0; }
};

class CarefulMonkey {
 public:
  // `level`: the level every game is started at, or -1 for any.
  CarefulMonkey(TestGame& t, unsigned seed, int budget, int level);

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
  bool PlanMonth();
  // Tries an action not yet tried this month; false when it was.
  bool Once(int action);
  bool SaveOrLoad();
  bool Proceed();
  bool Restart();

  bool Click(const std::string& form, const std::string& control, int index = -1) {
    return inputs_.Click(form, control, index);
  }
  void AfterInput();
  void EndReign();

  TestGame& t_;
  Inputs inputs_;  // with the mouse over each control before its click
  careful::Forecast judge_;
  Monkey random_;
  std::mt19937 rng_;
  int budget_;
  int level_;
  WidthWatch watch_;

  // The reign in play.
  bool inReign_ = false;
  int reignMonths_ = 0;
  int reignTop_ = 0;
  int reignSteps_ = 0;
  int lastMonth_ = 0;
  bool nearCounter_ = false, nearMoney_ = false;
  std::string lastMessage_;
  const bool trace_;  // ZK_CAREFUL_TRACE set: each reign's end is printed

  // The month in play.
  int planMonth_ = -1;
  std::set<int> tried_;
  int movesThisMonth_ = 0;
  int bestMoves_ = 0;  // the careful moves taken this month
  int refusals_ = 0;
  bool savedSlots_[6] = {};
};

}  // namespace zk::test
