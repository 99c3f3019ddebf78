// The planner's scratch game: a reign copied into it plays on, with the same
// draws, exactly as the reign itself, also in a scratch game whose own reign
// ended.
#include "ScratchGame.h"

#include <gtest/gtest.h>

#include <string>

#include "Benchmark.h"
#include "ProceedOnlyPlayer.h"
#include "RecipePlayer.h"

namespace playtest {
namespace {

std::string Fingerprint(const Session& s) {
  const zk::GameState& st = const_cast<Session&>(s).S();
  std::string f = "month " + std::to_string(st.MonthsInPower) + " treasury " + std::to_string(st.Treasury) + " americans " +
                  std::to_string(st.AmericanOpposition) + " victims " + std::to_string(st.Victims) + " revolutions " +
                  std::to_string(st.Revolutions) + " end " + EndName(s.end) + " |";
  for (int k = 1; k <= 9; ++k)
    f += " " + std::to_string(st.PartyStrength[k]) + "/" + std::to_string(st.PartyOpposition[k]) + "/" +
         std::to_string(st.PartyPopulation[k]);
  return f;
}

// Plays on until the month or the end of the reign.
void PlayTo(Session& s, Player& p, int month) {
  PlayOn(s, p, [&](const zk::GameState& st) { return st.MonthsInPower >= month; });
}

struct Case {
  zk::Difficulty level;
  std::uint64_t seed;
};

class ScratchGame : public ::testing::TestWithParam<Case> {};

TEST_P(ScratchGame, ACopiedReignPlaysOnAsTheReign) {
  const Case c = GetParam();
  Session real(c.level, c.seed);
  RecipePlayer realPlayer, copyPlayer;
  PlayTo(real, realPlayer, 4);
  ASSERT_FALSE(real.ended);
  Session copy(zk::Easy, c.seed + 1000);  // another reign at another level
  CopyReign(real, copy, 77);
  real.t.random.Seed(77);
  PlayTo(real, realPlayer, 24);
  PlayTo(copy, copyPlayer, 24);
  EXPECT_GT(real.S().MonthsInPower, 4);
  EXPECT_EQ(Fingerprint(copy), Fingerprint(real));
}

TEST_P(ScratchGame, AClearedEndPlaysACopyAsAFreshGame) {
  const Case c = GetParam();
  // A reign ended by pressing "Proceed" alone.
  Session ended(zk::Hard, c.seed);
  ProceedOnlyPlayer proceed;
  PlayTo(ended, proceed, 1000);
  ASSERT_TRUE(ended.ended);
  ClearEnd(ended);
  Session real(c.level, c.seed), fresh(c.level, c.seed + 1000);
  RecipePlayer recipe;
  PlayTo(real, recipe, 3);
  CopyReign(real, ended, 77);
  CopyReign(real, fresh, 77);
  // The first month without a click: nothing clears an old message.
  PlayTo(ended, proceed, 6);
  PlayTo(fresh, proceed, 6);
  EXPECT_GT(fresh.S().MonthsInPower, 3);
  EXPECT_EQ(Fingerprint(ended), Fingerprint(fresh));
}

INSTANTIATE_TEST_SUITE_P(Reigns, ScratchGame,
                         ::testing::Values(Case{zk::Easy, 3}, Case{zk::Normal, 5}, Case{zk::Normal, 8}, Case{zk::Hard, 13}));

}  // namespace
}  // namespace playtest
