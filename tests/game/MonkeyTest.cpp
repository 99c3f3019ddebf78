// Many seeded games played by clicking, typing and waiting at random: no step
// may crash, and the game must never be stuck with nothing that takes input
// and no timer running.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/Monkey.h"

using zk::test::Monkey;
using zk::test::PlayOut;
using zk::test::TestGame;

TEST(Monkey, RandomPlayNeverCrashesOrSticks) {
  constexpr unsigned kGames = 30;
  int months = 0;
  for (unsigned seed = 1; seed <= kGames; ++seed) {
    TestGame t;
    t.random.Seed(seed);
    Monkey monkey(t, seed, 2000);
    PlayOut(t, monkey, seed);
    EXPECT_GT(monkey.steps, 0) << seed;
    months += t.State().MonthsInPower;
  }
  EXPECT_GT(months, 2 * static_cast<int>(kGames)) << "the games should get into their reigns";
  std::printf("monkey: %d months in power at the end of %u games\n", months, kGames);
}
