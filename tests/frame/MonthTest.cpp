// The monthly turn: "Proceed", the month's second step and its second half.
#include <gtest/gtest.h>

#include "frame/frmMain.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

const char kRefusal[] =
    "Mr.President, we can't proceed to next month, because we can't cover our expenses! Please pay more attention "
    "to our finacial status.";

// The tests either click "Proceed" or call EndOfTurn and EndOfTurn2, the two halves of a month,
// directly. Direct calls leave out the steps between them, so a test can set exactly the values it
// checks.
struct MonthTest : ::testing::Test {
  TestGame t;
  GameState& s = t.State();
  frmMain& main() { return t.game.Get<frmMain>(); }
  void SetUp() override {
    t.StartReign(Normal);
    s.PoliceChiefs[0][Ability] = 10;  // no police roll unless a test wants one
  }
  platform::Timer& Timer1() { return main().Timer1; }
  // A month that proceeds draws for a party's request at its end: a high
  // draw brings none.
  bool Proceed() {
    t.random.Push(0.99);
    return t.Click("frmMain", "Label5", 4);
  }
};

}  // namespace

// The click pays for the month and disables the strip. Timer1 fires after 3000 ms, and only then
// do the guerrillas grow and the strip come back.
TEST_F(MonthTest, MonthProceedsAndComesBackAfterThreeSeconds) {
  ASSERT_TRUE(Proceed());
  EXPECT_EQ(t.Message(), "You are in power for 2 months");
  EXPECT_EQ(s.MonthsInPower, 2);
  // The first month of a Normal reign costs 15630952, which leaves 34369048.
  EXPECT_EQ(s.Treasury, 50000000 - 15630952);
  EXPECT_FALSE(t.IsEnabled("frmMain"));
  EXPECT_FALSE(Proceed()) << "the strip takes no click during the month";
  EXPECT_EQ(t.loop.DueIn(Timer1()), 3000);
  EXPECT_EQ(s.PartyOpposition[Workers], 47);
  EXPECT_EQ(s.PartyOpposition[Businessmen], 16);
  EXPECT_EQ(s.Popularity, 49);

  t.Advance(2999);
  EXPECT_FALSE(t.IsEnabled("frmMain"));
  t.Advance(1);
  EXPECT_TRUE(t.IsEnabled("frmMain"));
  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_FALSE(t.loop.AnyTimerArmed());
  // Workers and Peasants at 47 and 42 give the guerrillas 2 + 1.
  EXPECT_EQ(s.PartyStrength[Guerrillas], 15);
  EXPECT_EQ(s.PartyPopulation[Guerrillas], 1013 + 47 + 42);
  EXPECT_EQ(s.PartyStrength[Prisoners], 2);
}

// A refusal must change nothing: the month, the treasury and the actions already done stay, and no
// timer is armed.
TEST_F(MonthTest, RefusedWhenTreasuryIsOneDollarShort) {
  s.Treasury = 15630952 - 1;
  s.ActionDone[3] = 1;
  ASSERT_TRUE(Proceed());
  EXPECT_EQ(t.Message(), kRefusal);
  EXPECT_EQ(s.MonthsInPower, 1);
  EXPECT_EQ(s.Treasury, 15630951);
  EXPECT_EQ(s.ActionDone[3], 1);
  EXPECT_TRUE(t.IsEnabled("frmMain"));
  EXPECT_FALSE(t.loop.AnyTimerArmed());
  EXPECT_TRUE(Proceed()) << "the player may act again at once";
}

// The other side of the limit: a treasury that exactly covers the deficit is enough.
TEST_F(MonthTest, DeficitEqualToTreasuryProceedsToZero) {
  s.Treasury = 15630952;
  ASSERT_TRUE(Proceed());
  EXPECT_EQ(s.Treasury, 0);
  EXPECT_EQ(s.MonthsInPower, 2);
}

// With a high income the month has a surplus, so even a treasury below zero does not bring the
// refusal.
TEST_F(MonthTest, PositiveBalanceProceedsWithNegativeTreasury) {
  s.Treasury = -5;
  s.IncomePerPerson[Industrialists] = 200000;
  ASSERT_TRUE(Proceed());
  EXPECT_EQ(s.MonthsInPower, 2);
}

// The cases fit a roll from 1 to 9 that fails when it exceeds the ability. For ability 2, a draw
// of 2.0 / 9 gives 3 and fails; for ability 8, 7.5 / 9 gives 8 and holds, while 0.999 gives 9 and
// fails.
TEST_F(MonthTest, PoliceChiefRoll) {
  struct Case {
    int ability;
    double draw;
    int failed;
  } cases[] = {{2, 0.0, 0}, {2, 2.0 / 9, 1}, {8, 7.5 / 9, 0}, {8, 0.999, 1}, {9, 0.999, 0}, {10, 0.999, 0}};
  for (const Case& c : cases) {
    TestGame g;
    g.StartReign(Normal);
    g.State().PoliceChiefs[0][Ability] = c.ability;
    g.random.Push(c.draw);
    g.Click("frmMain", "Label5", 4);
    EXPECT_EQ(g.State().PoliceFailed, c.failed) << c.ability << " " << c.draw;
    // A draw still pending shows that the generator was not asked.
    EXPECT_EQ(g.random.Pending(), c.ability <= 8 ? 0u : 1u) << "no roll for a chief of 9 or 10";
  }
}

// Compared with a quiet month, the workers end at 49 instead of 47 and the businessmen at 17
// instead of 16: drifts of 4 and 2 where they were 2 and 1. The 11000000 taken off the state
// expenses is still paid this month, leaving 23369048. Action 18 can be used again, while 25 stays
// done.
TEST_F(MonthTest, AttackOnGuerrillasEndsAndDoublesTheDrift) {
  s.WarState = 1;
  s.AttackingGuerrillas = 1;
  s.Expenses[StateExpenses] = 33000000;
  s.ActionDone[18] = 1;
  s.ActionDone[25] = 1;
  s.AidWait = 3;
  ASSERT_TRUE(Proceed());
  EXPECT_EQ(s.WarState, 0);
  EXPECT_EQ(s.AttackingGuerrillas, 0);
  EXPECT_EQ(s.Expenses[StateExpenses], 22000000);
  EXPECT_EQ(s.PartyOpposition[Workers], 49);
  EXPECT_EQ(s.PartyOpposition[Peasants], 44);
  EXPECT_EQ(s.PartyOpposition[Businessmen], 17);
  EXPECT_EQ(s.ActionDone[18], 0);
  EXPECT_EQ(s.ActionDone[25], 1);
  EXPECT_EQ(s.AidWait, 2);
  EXPECT_EQ(s.Treasury, 50000000 - 15630952 - 11000000) << "the war's cost is paid first";
}

// The strength is set back to 5 for each case, so the gains do not add up. The first two cases
// differ only in the prisoners: with none left, the gain is one higher.
TEST_F(MonthTest, GuerrillaGrowthRounding) {
  struct Case {
    i16 workers, peasants;
    i32 prisoners;
    int gain;
  } cases[] = {{45, 40, 1, 3}, {45, 40, 0, 4}, {40, 35, 1, 3}, {65, 60, 1, 3}, {10, 10, 1, 2}, {-50, -40, 1, 2}};
  for (const Case& c : cases) {
    s.PartyStrength[Guerrillas] = 5;
    s.PartyOpposition[Workers] = c.workers;
    s.PartyOpposition[Peasants] = c.peasants;
    s.PartyPopulation[Prisoners] = c.prisoners;
    main().EndOfTurn2();
    EXPECT_EQ(s.PartyStrength[Guerrillas], 5 + c.gain) << c.workers << "+" << c.peasants;
  }
}

// Growth starts above 50: at 50 the strength stays 30, at 51 it becomes 31. At 75 a strength of 30
// gains two, but 31 gains only one.
TEST_F(MonthTest, AngryPartiesGrow) {
  struct Case {
    i16 opposition, strength, after;
  } cases[] = {{75, 31, 32}, {75, 30, 32}, {50, 30, 30}, {51, 30, 31}};
  for (const Case& c : cases) {
    s.PartyOpposition[Army] = c.opposition;
    s.PartyStrength[Army] = c.strength;
    main().EndOfTurn2();
    EXPECT_EQ(s.PartyStrength[Army], c.after) << c.opposition << "/" << c.strength;
  }
}

// The steps add up: 80 gives 1, 100 adds 2, 120 adds 3 and 140 adds 4, which makes 10. Popularity
// reflects the opposition before this gain: at 80 it is 20, though the police end at 81. It may
// fall below zero, to -40 at 140.
TEST_F(MonthTest, OppositionFeedbackThresholds) {
  struct Case {
    i16 opposition;
    int gain;
  } cases[] = {{79, 0}, {80, 1}, {100, 3}, {120, 6}, {140, 10}};
  for (const Case& c : cases) {
    for (int k = 1; k <= 9; ++k) s.PartyOpposition[k] = c.opposition;
    main().EndOfTurn2();
    EXPECT_EQ(s.Popularity, 100 - c.opposition);
    EXPECT_EQ(s.PartyOpposition[Police], c.opposition + c.gain) << c.opposition;
    EXPECT_EQ(s.PartyOpposition[Guerrillas], c.opposition) << "guerrillas are not touched";
  }
}

// The second cooldown reaches 0 a month before the first and must stay there, not go to -1.
TEST_F(MonthTest, CooldownsRunDown) {
  s.AssasinCooldown[3] = 2;
  s.RevCooldown[7] = 1;
  main().EndOfTurn2();
  main().EndOfTurn2();
  EXPECT_EQ(s.AssasinCooldown[3], 0);
  EXPECT_EQ(s.RevCooldown[7], 0);
}

// 32767 is the largest signed 16-bit value. The first turn reaches it and the second must stay on
// it, not wrap to a negative count.
TEST_F(MonthTest, MonthsInPowerStopAtTheirWidth) {
  s.MonthsInPower = 32766;
  for (int month = 0; month < 2; ++month) {
    main().EndOfTurn();
    EXPECT_EQ(s.MonthsInPower, 32767);
    EXPECT_EQ(t.Message(), "You are in power for 32767 months");
    // An interval of 0 disarms the timer, so the second half of the month never runs; the strip it
    // would have enabled is enabled by hand.
    Timer1().SetInterval(0);
    main().Enabled = true;
  }
}

// At 15630952 a month, three months take 46892856 of the 50000000. The 3107144 left cannot cover a
// fourth.
TEST_F(MonthTest, FourthProceedOfANormalReignIsRefused) {
  // Only the budget counts here: each month's threats are skipped.
  for (int month = 0; month < 3; ++month) {
    main().EndOfTurn();
    ASSERT_EQ(s.MonthsInPower, month + 2);
    Timer1().SetInterval(0);
    main().Enabled = true;
  }
  main().EndOfTurn();
  EXPECT_EQ(t.Message(), kRefusal);
  EXPECT_EQ(s.MonthsInPower, 4);
}
