// Wars with the neighbours, judged in the month after they are declared,
// and the answers to the offer dialog.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "support/TestGame.h"
#include "threats/frmRandom2.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// A draw that throws `value` on a die of `sides`.
double Throw(int value, int sides) { return (value - 0.5) / sides; }

struct Wars : ::testing::Test {
  TestGame t;
  GameState& s = t.State();
  frmMain& main() { return t.game.Get<frmMain>(); }

  // The draw counters are read last, so that whatever the start of the reign draws is not counted
  // as part of the month under test.
  void SetUp() override {
    t.StartReign(Normal);
    s.PoliceChiefs[0][Ability] = 10;  // no police roll in a month
    s.AmericanOpposition = 30;
    drawsAtStart = t.random.draws;
    reseedsAtStart = t.random.reseeds;
  }
  // Draws and reseeds since the reign began.
  int Draws() const { return t.random.draws - drawsAtStart; }
  int Reseeds() const { return t.random.reseeds - reseedsAtStart; }
  int drawsAtStart = 0, reseedsAtStart = 0;

  // A war on Feraz, the army led by a chief of `ability`.
  void AtWar(i16 army, int ability, i16 enemy) {
    // Sets every strength the verdict depends on, so one test can judge several wars in a row
    // although a lost war lowers the Army's strength. The other two neighbours are put at 0 to
    // show that only the one at war counts.
    s.WarState = Feraz;
    s.PartyStrength[Army] = army;
    s.ArmyChiefs[0][Ability] = ability;
    s.FerazStrength = enemy;
    s.HermositaStrength = s.DescalzaStrength = 0;
    s.PartyOpposition[Army] = 0;  // no angry Army growing in the second half
  }
  // The war judged with the two dice thrown.
  bool Judge(double armyDraw, double enemyDraw) {
    // The army's die is thrown first, so its draw is pushed first. The result is true only for the
    // text of victory; false means any other text, which is why the test of defeat compares that
    // caption as well.
    t.random.Push({armyDraw, enemyDraw});
    main().Enabled = false;
    main().CheckVictory();
    return t.Caption("frmWAR", "Label1") == "Mr.President, war is over. Our Army returns glorius from the battle!";
  }
};

}  // namespace

TEST_F(Wars, NextMonthJudgesTheWarAndEndsTheMonth) {
  AtWar(70, 7, 60);
  // An odd amount and a cooldown of 3 are planted so that the later values can only come from the
  // end of the month: the expenses are set afresh, and the cooldown loses exactly 1.
  s.Expenses[StateExpenses] = 123;
  s.RevCooldown[1] = 3;
  t.game.Get<ZemKolvar>().SetRed(true);
  // Each draw lies in the middle of its side of the die, so rounding cannot move it to a
  // neighbour. An ability of 7 leaves the strength at 70, the stronger army gets the 15 sides, and
  // 70 + 1 beats 60 + 1.
  t.random.Push({Throw(1, 15), Throw(1, 10)});
  ASSERT_TRUE(t.Click("frmMain", "Label5", 4));
  t.Advance(3000);

  EXPECT_TRUE(t.IsVisible("frmWAR"));
  EXPECT_FALSE(t.IsModal("frmWAR"));
  EXPECT_EQ(t.Caption("frmWAR", "Label1"), "Mr.President, war is over. Our Army returns glorius from the battle!");
  EXPECT_EQ(t.Form("ZemKolvar").BackColor, platform::colors::Black);
  EXPECT_EQ(s.WarState, 0);
  // On Normal the factor is 4, the level's number 1 plus 3, as the test of the expenses spells out
  // for the three levels.
  EXPECT_EQ(s.Expenses[StateExpenses], 4 * s.TotalPopulation);
  EXPECT_EQ(s.RevCooldown[1], 2) << "the second half ran once";
  EXPECT_EQ(Draws(), 2) << "two dice and no party request";
  EXPECT_EQ(Reseeds(), 2);
  EXPECT_TRUE(t.IsEnabled("frmMain"));

  // No button: the window stays until a menu click.
  ASSERT_TRUE(t.Click("frmMain", "Label5", 0));
  EXPECT_FALSE(t.IsVisible("frmWAR"));
}

// Each chief's war factor pinned by two wars: one against an enemy as
// strong as the army should be (won on dice 2 against 1) and one against an
// enemy one point stronger (lost).
TEST_F(Wars, ChiefAbilitySetsTheArmyStrength) {
  // The expected strengths follow a factor of 0.3 + 0.1 x ability for abilities from 1 to 10, and
  // 0 outside them. Halves go to the even number: with ability 2, 25 gives 12.5 and so 12, while
  // 35 gives 17.5 and so 18.
  struct Case {
    int ability;
    i16 strength, expected;
  };
  // 6 and 5 give 4.5, to the even 4: the factor is 0.9 itself, not 0.3 + 0.1 * 6.
  const Case cases[] = {{7, 33, 33}, {2, 25, 12}, {2, 35, 18}, {1, 50, 20}, {6, 5, 4},
                        {10, 50, 65}, {8, 40, 44}, {0, 50, 0},  {11, 50, 0}};
  for (const Case& c : cases) {
    for (int harder = 0; harder <= 1; ++harder) {
      SCOPED_TRACE("ability " + std::to_string(c.ability) + ", strength " + std::to_string(c.strength) +
                   (harder ? ", stronger enemy" : ""));
      AtWar(c.strength, c.ability, static_cast<i16>(c.expected + harder));
      // Against an equal enemy the army has expected + 2 to expected + 1 and wins. Against one a
      // point stronger both reach expected + 2, and a tie is lost. An army weaker by 1 than
      // expected would fail the first war, and one stronger by 1 the second.
      EXPECT_EQ(Judge(Throw(2, 10), Throw(1, 15)), harder == 0);
    }
  }
}

TEST_F(Wars, DiceFavourTheStrongerArmyAndTiesAreLost) {
  // As strong as the enemy: the army throws 10 sides, the enemy 15, and
  // equal totals lose.
  AtWar(70, 7, 70);
  // The draws also prove who throws which die: 0.95 of 10 sides is a 10 and 0.6 of 15 sides is a
  // 10. With the dice exchanged they would be 15 and 7, and the war would be won.
  EXPECT_FALSE(Judge(0.95, 0.6));  // 70 + 10 against 70 + 10
  EXPECT_EQ(s.Tmp, 10) << "the enemy's die is the last thrown";

  // One point stronger: 15 sides against 10.
  AtWar(71, 7, 70);
  EXPECT_TRUE(Judge(0.95, 0.95));  // 71 + 15 against 70 + 10
  // A draw of 0.95 on 15 sides would have left 15 here, so the 10 shows that the weaker enemy
  // threw the smaller die.
  EXPECT_EQ(s.Tmp, 10);
}

TEST_F(Wars, DefeatAndVictoryChangeTheCountry) {
  // Copied before the war is set up, which puts the Army's opposition at 0. That is why the Army
  // is checked below against a plain 15 and the others against this copy.
  const GameState before = s;
  AtWar(33, 7, 80);
  // The worst dice for the army: a draw of 0 is a 1, and 0.99 is the highest side of the enemy's
  // die. The same draws are used for the victory further down, where 40 + 1 still beats 10 + 10.
  ASSERT_FALSE(Judge(0, 0.99));
  EXPECT_TRUE(t.IsVisible("frmWAR"));
  EXPECT_EQ(t.Caption("frmWAR", "Label1"),
            "Mr.President, war is over. Unfortunately we have been defeated! Nobody is going to like this!");
  EXPECT_EQ(s.PartyStrength[Army], 26);  // 26.4
  EXPECT_EQ(s.PartyOpposition[Army], 15);
  for (Party p : {Workers, Peasants, Businessmen, Industrialists, Landowners, Police})
    EXPECT_EQ(s.PartyOpposition[p], before.PartyOpposition[p] + 5) << p;
  EXPECT_EQ(s.AmericanOpposition, 50);
  EXPECT_EQ(s.PartyPopulation[Army], 119554 - 3587);  // 3,586.62 dead
  EXPECT_EQ(s.Victims, before.Victims + 3587);

  // The smallest army: a defeat takes a fifth of the strength, but 0.8 rounds back to 1, so this
  // loss does not bring it to 0. Of the people 3% die, and the 4.5 here and the 1.5 in the last
  // war show that halves go to the even number.
  AtWar(1, 7, 80);
  s.PartyPopulation[Army] = 150;
  ASSERT_FALSE(Judge(0, 0.99));
  EXPECT_EQ(s.PartyStrength[Army], 1);     // 0.8
  EXPECT_EQ(s.PartyPopulation[Army], 146);  // 4.5 dead, to the even 4

  AtWar(40, 7, 10);
  // The population is put back because the wars before have changed it, and the victims are read
  // again for the same reason. A victory costs 1.5% of the soldiers, half of what a defeat does.
  s.PartyPopulation[Army] = 119554;
  s.PartyOpposition[Army] = 20;
  const i32 victims = s.Victims;
  const i16 americans = s.AmericanOpposition;
  ASSERT_TRUE(Judge(0, 0.99));
  EXPECT_EQ(s.PartyStrength[Army], 40);
  EXPECT_EQ(s.PartyOpposition[Army], 10);
  EXPECT_EQ(s.AmericanOpposition, americans - 10);
  EXPECT_EQ(s.PartyPopulation[Army], 119554 - 1793);  // 1,793.31 dead
  EXPECT_EQ(s.Victims, victims + 1793);

  AtWar(1, 7, 80);
  s.PartyPopulation[Army] = 50;
  ASSERT_FALSE(Judge(0, 0.99));
  EXPECT_EQ(s.PartyPopulation[Army], 48);  // 1.5 dead, to the even 2
}

TEST_F(Wars, StateExpensesAfterTheWarFollowTheLevel) {
  for (Difficulty level : {Easy, Normal, Hard}) {
    AtWar(40, 7, 10);
    s.DifficultyLevel = static_cast<u8>(level);
    s.TotalPopulation = 1000;
    // A planted amount that none of the three levels gives, so an expense left untouched cannot
    // pass. On Normal the result is (1 + 3) x 1,000 = 4,000.
    s.Expenses[StateExpenses] = 999999;
    Judge(0, 0);
    EXPECT_EQ(s.Expenses[StateExpenses], (level + 3) * 1000) << level;
  }
}

namespace {

struct Offers : Wars {
  // The dialog as the month's random event leaves it.
  void Offer(int kind, i32 amount = 0) {
    // The kind and the amount are stored in the state as well as shown in the text, since the
    // answer buttons are clicked without any further argument. The cooldown of 3 and the message
    // "before" are marks for the checks that follow an answer.
    s.OfferKind = static_cast<u8>(kind);
    s.CompensationAmount = amount;
    main().Enabled = false;
    frmRandom2& dialog = t.game.Get<frmRandom2>();
    dialog.Label1.Caption = frmRandom2::OfferText(kind, amount);
    dialog.Show();
    s.RevCooldown[1] = 3;
    t.game.Say("before");
  }
  // The month ended: main window back, the second half run once, no request.
  void ExpectMonthEnded() {
    EXPECT_FALSE(t.IsVisible("frmRandom2"));
    EXPECT_TRUE(t.IsEnabled("frmMain"));
    EXPECT_TRUE(t.IsVisible("frmMain"));
    // Each offer starts from 3, so 2 means that the second half of the month ran once: 3 would
    // mean not at all, and 1 twice.
    EXPECT_EQ(s.RevCooldown[1], 2);
    // Counted from the start of the reign and not from the last offer, so in a loop over several
    // offers none of them may have drawn.
    EXPECT_EQ(Draws(), 0);
  }
};

}  // namespace

// The text is made by a static function from the kind and the amount alone, so no dialog is opened
// here. The amount appears only in the two claims for compensation, with its thousands separated.
TEST_F(Offers, DialogTexts) {
  const std::string ambassador = "Mr. President, we have a message from the ambassador of the United States. ";
  EXPECT_EQ(frmRandom2::OfferText(1, 0), ambassador + "He wants us to declare war to Hermosita!");
  EXPECT_EQ(frmRandom2::OfferText(3, 0), ambassador + "He wants us to declare war to Descalza!");
  EXPECT_EQ(frmRandom2::OfferText(4, 0),
            ambassador + "He asks to allow them to build a naval base to our country! Nobody is going to like this, "
                         "especially the Army(Strength -10%)!");
  EXPECT_EQ(frmRandom2::OfferText(5, 0),
            ambassador + "He asks to allow them to build an air base to our country! Nobody is going to like this, "
                         "especially the Army(Strength -10%)!");
  EXPECT_EQ(frmRandom2::OfferText(6, 18000000),
            "Mr. President, the Landowners wants us to compensate them for damages of 18,000,000 dollars!");
  EXPECT_EQ(frmRandom2::OfferText(7, 30000000),
            "Mr. President, the Industrialists wants us to compensate them for damages of 30,000,000 dollars!");
}

TEST_F(Offers, AcceptedWarIsDeclaredWithItsNewspaper) {
  const char* const names[] = {"", "Hermosita", "Feraz", "Descalza"};
  // For the three wars the kind of the offer is also the number stored in WarState, so one counter
  // serves for the click, the state and the name.
  for (int kind = 1; kind <= 3; ++kind) {
    SCOPED_TRACE(names[kind]);
    // The game is shared by the three rounds, so what the round before has changed is put back;
    // otherwise the doubled expenses and the 10 points of American opposition would add up.
    s.WarState = 0;
    s.Expenses[StateExpenses] = 1000;
    s.AmericanOpposition = 30;
    Offer(kind);
    t.ClearSounds();
    ASSERT_TRUE(t.Click("frmRandom2", "Command1"));
    ExpectMonthEnded();
    EXPECT_EQ(s.WarState, kind);
    EXPECT_EQ(s.Expenses[StateExpenses], 2000);
    EXPECT_EQ(s.AmericanOpposition, 20);
    EXPECT_EQ(t.Message(), std::string("We declared war to ") + names[kind] + "!");
    EXPECT_EQ(t.Sounds(), std::vector<std::string>{"click.wav"});
    ASSERT_TRUE(t.IsVisible("frmNewspaper"));
    EXPECT_FALSE(t.IsModal("frmNewspaper"));
    EXPECT_EQ(t.Form("frmNewspaper").Picture, t.Path("\\images\\newswar.bmp"));
    ASSERT_TRUE(t.Click("frmNewspaper", "Command1"));
    EXPECT_FALSE(t.IsLoaded("frmNewspaper"));
  }
}

TEST_F(Offers, AcceptedBasesAreCounted) {
  const GameState before = s;
  s.PartyStrength[Army] = 25;
  Offer(NavalBase);
  ASSERT_TRUE(t.Click("frmRandom2", "Command1"));
  ExpectMonthEnded();
  EXPECT_EQ(t.Message(), "We now have 1 USA bases in our country!");
  EXPECT_EQ(s.UsaBases, 1);
  EXPECT_EQ(s.UsaNavalBase, 1);
  EXPECT_EQ(s.UsaAirBase, 0);
  EXPECT_EQ(s.PartyStrength[Army], 22) << "a tenth off: 22.5 to the even 22";
  EXPECT_EQ(s.AmericanOpposition, 20);
  // Indexed by party, with 0 unused: the Army, at 6, is angered by 10 and the Police by 2.
  const int anger[8] = {0, 5, 4, 3, 2, 1, 10, 2};
  for (int p = Workers; p <= Police; ++p) EXPECT_EQ(s.PartyOpposition[p], before.PartyOpposition[p] + anger[p]) << p;
  EXPECT_FALSE(t.IsLoaded("frmNewspaper"));

  Offer(AirBase);
  ASSERT_TRUE(t.Click("frmRandom2", "Command1"));
  EXPECT_EQ(t.Message(), "We now have 2 USA bases in our country!");
  EXPECT_EQ(s.UsaAirBase, 1);
  // The second base must leave the mark of the first one standing.
  EXPECT_EQ(s.UsaNavalBase, 1);
}

TEST_F(Offers, PaidCompensationMayEmptyTheTreasury) {
  s.Treasury = 10000000;
  Offer(LandownersClaim, 18000000);
  ASSERT_TRUE(t.Click("frmRandom2", "Command1"));
  ExpectMonthEnded();
  EXPECT_EQ(s.Treasury, -8000000);
  EXPECT_EQ(t.Message(), "18,000,000 dollars have been paid to the Landowners!");

  // Paid although the treasury is already 8,000,000 below zero: the claim is taken in full, from
  // -8,000,000 to -38,000,000.
  Offer(IndustrialistsClaim, 30000000);
  ASSERT_TRUE(t.Click("frmRandom2", "Command1"));
  EXPECT_EQ(s.Treasury, -38000000);
  EXPECT_EQ(t.Message(), "30,000,000 dollars have been paid to the Industrialists!");
}

TEST_F(Offers, RefusalAngersWhoAsked) {
  for (int kind = 1; kind <= 7; ++kind) {
    SCOPED_TRACE(kind);
    // Copied anew in each round because the anger of the refusals adds up. After the five American
    // offers the opposition has gone from 30 to 180, so the exact comparison also shows that it is
    // not held at 100.
    const GameState before = s;
    Offer(kind, 18000000);
    t.ClearSounds();
    ASSERT_TRUE(t.Click("frmRandom2", "Command2"));
    ExpectMonthEnded();
    EXPECT_EQ(t.Message(), "before");
    EXPECT_EQ(t.Sounds(), std::vector<std::string>{"click.wav"});
    EXPECT_EQ(s.AmericanOpposition, before.AmericanOpposition + (kind <= 5 ? 30 : 0));
    EXPECT_EQ(s.PartyOpposition[Landowners] - before.PartyOpposition[Landowners], kind == 6 ? 30 : 0);
    EXPECT_EQ(s.PartyOpposition[Industrialists] - before.PartyOpposition[Industrialists], kind == 7 ? 30 : 0);
    EXPECT_EQ(s.Treasury, before.Treasury);
    EXPECT_EQ(s.WarState, 0);
    EXPECT_EQ(s.UsaBases, 0);
    EXPECT_FALSE(t.IsLoaded("frmNewspaper"));
  }
}
