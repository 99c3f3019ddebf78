// Long reigns played by the careful monkey: no step may crash, the game must
// never be stuck, and no value may wrap round its width. ZK_CAREFUL_GAMES and
// ZK_CAREFUL_STEPS make the run longer, ZK_CAREFUL_LEVEL (easy, normal, hard
// or any) picks the level (see the README).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/CarefulMonkey.h"
#include "game/WidthWatch.h"

using zk::test::CarefulMonkey;
using zk::test::PlayOut;
using zk::test::ReignTally;
using zk::test::TestGame;

namespace {
int FromEnvironment(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Easy by default: the level where careful reigns last longest.
int LevelFromEnvironment() {
  const char* v = std::getenv("ZK_CAREFUL_LEVEL");
  const std::string level = v ? v : "easy";
  if (level == "normal") return zk::Normal;
  if (level == "hard") return zk::Hard;
  if (level == "any") return -1;
  return zk::Easy;
}
}  // namespace

TEST(CarefulMonkey, LongReignsNeverCrashStickOrWrap) {
  const int games = FromEnvironment("ZK_CAREFUL_GAMES", 4);
  const int budget = FromEnvironment("ZK_CAREFUL_STEPS", 3000);
  const int level = LevelFromEnvironment();
  ReignTally all;
  long steps = 0;
  for (int seed = 1; seed <= games; ++seed) {
    TestGame t;
    t.random.Seed(static_cast<unsigned>(seed));
    CarefulMonkey monkey(t, static_cast<unsigned>(seed), budget, level);
    PlayOut(t, monkey, static_cast<unsigned>(seed));
    monkey.Finish();
    all.Add(monkey.tally);
    steps += monkey.steps;
  }
  std::printf(
      "careful monkey: %d games, %ld steps, %d reigns (%d locked), months mean %.1f median %.1f longest %d (in power at most: "
      "mean %.1f); %d saves, %d loads; reigns near the top: byte counters %d (highest %d), money %d (highest %lld)\n",
      games, steps, all.reigns, all.locked, all.MeanMonths(), all.MedianMonths(), all.longest, all.MeanReached(), all.saves, all.loads,
      all.nearCounterTop,
      all.topCounter, all.nearMoneyTop, static_cast<long long>(all.topMoney));
  EXPECT_GT(all.reigns, 0);
  EXPECT_GE(all.longest, 20) << "careful play should outlast random play";
}

// The watch tells a wrap from a value that merely moves a long way.
TEST(CarefulMonkey, WidthWatchTellsAWrapFromAJump) {
  zk::GameState s;
  zk::test::WidthWatch watch;
  s.Treasury = 2000000000;
  s.AssassinationAttempts = 250;
  watch.Rebase(s);
  s.Treasury = 5;
  s.AssassinationAttempts = 251;
  EXPECT_TRUE(watch.Wrapped(s).empty()) << "a spent treasury is no wrap";
  s.Treasury = 2147483647;
  s.AssassinationAttempts = 255;
  EXPECT_TRUE(watch.Wrapped(s).empty()) << "values held at their top are no wrap";
  s.Treasury = -2147483647 - 1;
  s.AssassinationAttempts = 0;
  const std::vector<std::string> wrapped = watch.Wrapped(s);
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_EQ(wrapped[0], "Treasury 2147483647 -> -2147483648");
  EXPECT_EQ(wrapped[1], "AssassinationAttempts 255 -> 0");
}
