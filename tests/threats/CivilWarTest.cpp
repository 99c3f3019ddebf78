// Staying to fight a revolution: the list of parties to ask, their terms and
// prices, the battle and the beaten chief's replacement.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "decisions/Effects.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "platform/SeqFile.h"
#include "support/TestGame.h"
#include "threats/CivilWar.h"
#include "threats/TermsFile.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// A terms file: the text, nine strength changes, nine opposition changes and
// the Americans' change, one per line.
std::string TermsText(const std::string& text, std::array<std::string, 9> strength = {},
                      std::array<std::string, 9> opposition = {}, const std::string& americans = "0") {
  // The text is quoted so that a comma inside it does not split the field; one of the tests uses
  // such a text.
  std::string out = "\"" + text + "\"\r\n";
  // An empty entry stands for 0, so a test spells out only the changes it needs. Counting from 1,
  // the text is field 1, the strengths are 2 to 10, the oppositions 11 to 19 and the Americans 20;
  // the reader's error messages use these numbers.
  for (const std::string& v : strength) out += (v.empty() ? "0" : v) + "\r\n";
  for (const std::string& v : opposition) out += (v.empty() ? "0" : v) + "\r\n";
  return out + americans + "\r\n";
}

// The draw that makes a die of `sides` show `face`.
double Face(int face, int sides) { return (face - 0.5) / sides; }

// A reign whose month brought a revolution, with terms that change nothing.
struct CivilWar {
  // Must be declared before `s`, which is bound to the state inside it.
  TestGame t;
  GameState& s = t.State();
  frmMain& main() { return t.game.Get<frmMain>(); }
  ZemKolvar& messages() { return t.game.Get<ZemKolvar>(); }

  CivilWar() {
    t.StartReign(Normal);
    // Total strength 200 with the personal army: shares in whole percents.
    const i16 strength[10] = {0, 40, 30, 20, 14, 26, 36, 18, 10, 1};
    // These nine add up to 195 and the personal army's 5 makes 200, so a strength of 40 shows as
    // 20%.
    for (int k = 1; k <= 9; ++k) s.PartyStrength[k] = strength[k];
    s.PersonalArmy = 5;
    s.PersonalArmyMembers = 500;
    // The file's number is the party's number. With zeros in all of them a deal moves no strength
    // or opposition, though the ally's price is still paid.
    for (int p = 1; p <= 7; ++p) t.WriteFile("\\Actions\\R" + std::to_string(p), TermsText("terms " + std::to_string(p)));
  }

  // A revolution of `parties` with the rebels' strength, as the outbreak
  // leaves it, answered with "Stay and fight!".
  void Fight(std::vector<int> parties, i16 rebels, u8 coupChief = 0) {
    main().Enabled = false;
    // Clears every flag first, because a test may stage several revolutions in one reign.
    for (int p = 0; p <= 7; ++p) s.InRevolution[p] = 0;
    for (int p : parties) s.InRevolution[p] = 1;
    s.RevStrength = rebels;
    s.CoupChief = coupChief;
    // The battle turns the message window black again, which the tests can see only if it was red
    // before.
    messages().SetRed(true);
    // Shows the list of parties to ask, or goes straight to the fight when there is nobody to ask.
    main().Choose();
  }

  std::vector<int> Listed() {
    std::vector<int> parties;
    for (int i = 1; i <= 6; ++i)
      if (t.Ctl("frmChoose", "Command1", i).Visible) parties.push_back(s.ButtonParty[i]);
    return parties;
  }

  // Asks the party on button i and makes the deal.
  void Deal(int button) {
    // Asking sets the ally and the strength to fight with; accepting in frmMes2 then applies the
    // terms and the price and starts the wait for the battle.
    ASSERT_TRUE(t.Click("frmChoose", "Command1", button));
    ASSERT_TRUE(t.Click("frmMes2", "Command2"));
  }
  // The battle's tick with the draws of the two dice and those after them.
  void Battle(std::initializer_list<double> draws) {
    // Pushed before the time step, as the tick takes them at once: the president's die first, the
    // rebels' second, then any for the dead.
    t.random.Push(draws);
    t.Advance(frmMain::kTimer3Ms);
  }
};

struct CivilWarTest : ::testing::Test, CivilWar {};

}  // namespace

TEST_F(CivilWarTest, ListOffersThePartiesOutsideTheRevolution) {
  struct Case {
    std::vector<int> rebels;
    std::vector<int> listed;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {{Army},  // an army chief's coup
       {Workers, Peasants, Businessmen, Industrialists, Landowners, Police},
       {"Workers Strength at 20%", "Peasants Strength at 15%", "Businessmen Strength at 10%",
        "Industrialists Strength at 7%", "Landowners Strength at 13%", "Police Strength at 9%"}},
      {{Workers, Peasants},  // the prisoners' uprising
       {Businessmen, Industrialists, Landowners, Army, Police},
       {"Businessmen Strength at 10%", "Industrialists Strength at 7%", "Landowners Strength at 13%",
        "Army Strength at 18%", "Police Strength at 9%"}},
      {{Workers, Peasants, Businessmen, Industrialists, Landowners, Police}, {Army}, {"Army Strength at 18%"}},
  };
  for (const Case& c : cases) {
    // Staged again in the same reign, with ever shorter lists, so buttons left visible from the
    // case before would be caught.
    Fight(c.rebels, 100);
    SCOPED_TRACE(c.captions.front());
    EXPECT_EQ(Listed(), c.listed);
    for (std::size_t i = 0; i < c.captions.size(); ++i)
      EXPECT_EQ(t.Caption("frmChoose", "Command1", static_cast<int>(i) + 1), c.captions[i]);
    // The form grows by 830 for each listed party: 6600 for six, 2450 for one.
    EXPECT_EQ(t.Form("frmChoose").Height, 1620 + 830 * static_cast<int>(c.listed.size()));
    // 5 of 200 is 2.5: halves go to the even neighbour.
    EXPECT_EQ(t.Caption("frmChoose", "Label1"),
              "Mr.President, your personal army Strength is at 2% but you can ask help from one of the following "
              "parties");
    EXPECT_TRUE(t.IsVisible("frmChoose"));
    EXPECT_FALSE(t.IsModal("frmChoose"));
    EXPECT_FALSE(t.IsEnabled("frmMain"));
    // The total takes in the rebels, the guerrillas and the prisoners too, so the listed shares do
    // not add up to 100%.
    EXPECT_EQ(s.TotalStrength, 200);
  }
}

TEST_F(CivilWarTest, ListHoldsNoStrengthAtItsMinimum) {
  s.PartyStrength[Businessmen] = 0;
  // Takes over the 20 points removed from the Businessmen, which keeps the total at 200.
  s.PartyStrength[Police] = 38;
  Fight({Army}, 100);
  // Building the list must not lift a strength of 0.
  EXPECT_EQ(s.PartyStrength[Businessmen], 0);
  EXPECT_EQ(t.Caption("frmChoose", "Command1", 3), "Businessmen Strength at 0%");
  EXPECT_EQ(t.Caption("frmChoose", "Command1", 6), "Police Strength at 19%");  // 38 of 200
}

TEST_F(CivilWarTest, WithEveryPartyAgainstHimThePresidentFightsAlone) {
  Fight({1, 2, 3, 4, 5, 6, 7}, 180);
  EXPECT_FALSE(t.IsVisible("frmChoose"));
  EXPECT_EQ(s.OwnStrength, 5);
  EXPECT_EQ(t.Message(), "Your strength is 5! Revolutioneries' strength is 180! A small civil war starts.");
  EXPECT_EQ(t.loop.DueIn(main().Timer3), frmMain::kTimer3Ms);
  // His best roll against their worst: 5 + 10 = 15 still loses to 180 + 1 = 181.
  Battle({Face(10, 10), Face(1, 15)});
  EXPECT_EQ(s.PresidentDead, 1);
}

TEST_F(CivilWarTest, TermsShownThenRefusedThenAnotherPartyAccepted) {
  t.WriteFile("\\Actions\\R1", TermsText("Mr.President, the Workers want schools, and bread!"));
  // The seventh strength is the Police's and the ninth the Prisoners'; the oppositions follow the
  // same order. So the Police gain 10, the Prisoners gain 2, and the Workers' opposition rises by
  // 3.
  t.WriteFile("\\Actions\\R7", TermsText("Police terms", {"", "", "", "", "", "", "10", "", "2"},
                                         {"3", "", "", "", "", "", "", "", "-1"}, "-4"));
  Fight({Army}, 70, ArmyChiefPost);
  t.ClearSounds();

  // Asking is enough to set the ally and the strength: 40 for the Workers and 5 for the personal
  // army. Nothing is paid yet.
  ASSERT_TRUE(t.Click("frmChoose", "Command1", 1));
  EXPECT_FALSE(t.IsVisible("frmChoose"));
  EXPECT_TRUE(t.IsVisible("frmMes2"));
  EXPECT_FALSE(t.IsModal("frmMes2"));
  EXPECT_EQ(t.Caption("frmMes2", "Label1"), "Mr.President, the Workers want schools, and bread!");
  EXPECT_EQ(s.AllyParty, Workers);
  EXPECT_EQ(s.OwnStrength, 45);

  ASSERT_TRUE(t.Click("frmMes2", "Command1"));  // "Never!"
  EXPECT_FALSE(t.IsVisible("frmMes2"));
  EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3, 4, 5, 7}));

  // The sixth button is the Police, as the Army is missing from the list.
  ASSERT_TRUE(t.Click("frmChoose", "Command1", 6));
  EXPECT_EQ(s.AllyParty, Police);
  EXPECT_EQ(s.OwnStrength, 18 + 5) << "set afresh, not summed over both choices";
  // Kept from before the deal, so that the changes can be worked out from the real starting sums.
  const i32 police = s.Expenses[PoliceLine], army = s.Expenses[ArmyLine];
  ASSERT_TRUE(t.Click("frmMes2", "Command2"));  // "Deal!"

  // The strength was fixed when the Police were asked, at 18 + 5; the terms then raise them to 28,
  // which would have made 33.
  EXPECT_EQ(s.OwnStrength, 23) << "the ally's own gain does not count in the battle";
  EXPECT_EQ(s.PartyStrength[Police], 28);
  EXPECT_EQ(s.PartyStrength[Prisoners], 3);
  EXPECT_EQ(s.PartyOpposition[Workers], 48);
  EXPECT_EQ(s.PartyOpposition[Prisoners], 999);
  EXPECT_EQ(s.AmericanOpposition, 46);
  EXPECT_EQ(s.Expenses[PoliceLine], RaisedBy(police, 40));
  EXPECT_EQ(s.Expenses[ArmyLine], LoweredBy(army, 40));
  // Both forms are unloaded, not merely hidden as they were while he was choosing.
  EXPECT_FALSE(t.IsLoaded("frmMes2"));
  EXPECT_FALSE(t.IsLoaded("frmChoose"));
  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_FALSE(t.IsEnabled("frmMain"));
  // Four clicks, for ask, refuse, ask and deal, and then the sound of the war starting.
  EXPECT_EQ(t.Sounds(), (std::vector<std::string>{"click.wav", "click.wav", "click.wav", "click.wav", "rev.wav"}));
  EXPECT_EQ(t.Message(), "Your strength is 23! Revolutioneries' strength is 70! A small civil war starts.");
  EXPECT_EQ(t.loop.DueIn(main().Timer3), 7500);
}

TEST_F(CivilWarTest, TermsApplyHalfEvenAndSpareAbsentPrisoners) {
  // With nobody in prison the strength change of 7 must be skipped, while the opposition change of
  // -3 still applies.
  s.PartyPopulation[Prisoners] = 0;
  s.PartyStrength[Prisoners] = 0;
  const TermsFile terms = *TermsFile::Parse(platform::SeqReader::FromText(
      TermsText("t", {"0.5", "", "1.5", "", "", "", "", "-0.5", "7"}, {"2.5", "", "", "", "", "", "", "", "-3"})));
  ApplyTerms(s, terms);
  // Halves go to the even neighbour, so 40.5 goes down to 40 while 21.5 goes up to 22. Ordinary
  // rounding would give 41 here.
  EXPECT_EQ(s.PartyStrength[Workers], 40);      // 40.5
  EXPECT_EQ(s.PartyStrength[Businessmen], 22);  // 21.5
  EXPECT_EQ(s.PartyStrength[Guerrillas], 10);   // 9.5
  EXPECT_EQ(s.PartyStrength[Prisoners], 0) << "read, but nobody is in prison";
  EXPECT_EQ(s.PartyOpposition[Workers], 48);  // 47.5
  EXPECT_EQ(s.PartyOpposition[Prisoners], 997);
}

TEST_F(CivilWarTest, EachAllyHasItsPrice) {
  struct Case {
    int ally;
    std::function<void(GameState&)> expect;
    std::vector<int> locked;
  };
  const Case cases[] = {
      {Workers,
       [](GameState& e) {
         // The sum comes to 5,000,447.2 and is rounded to a whole amount.
         e.Expenses[Education] = 5000447;  // 3,571,748 + 40 %
         e.Expenses[HealthCare] = 4233109;
         e.Expenses[Unemployment] = 5180000;
       },
       {1, 2, 3, 4, 11, 12}},
      {Peasants,
       [](GameState& e) {
         e.IncomePerPerson[Peasants] = 99;
         // 37,428.3 before rounding.
         e.IncomePerPerson[Landowners] = 37428;  // 41,587 - 4,158.7
       },
       {}},
      {Businessmen,
       [](GameState& e) {
         e.Expenses[Allowances] = 8899498;
         // A cut of 20%: 7,667,206 becomes 6,133,764.8, rounded up. The Army's price holds the
         // same cut.
         e.Expenses[PoliceLine] = 6133765;
       },
       {5, 6, 9, 10}},
      {Industrialists, [](GameState& e) { e.Treasury = 0; }, {}},
      {Landowners,
       [](GameState& e) {
         // The price is 25,000,000. It leaves the treasury here and not the Swiss account, whose
         // balance is expected to stay as it was.
         e.Treasury = 25000000;
         // Up from the 30,000,000 that the test sets before the loop.
         e.Expenses[StateExpenses] = 45000000;
         // This ally also brings a war with the guerrillas, so two state fields change besides the
         // money.
         e.WarState = 1;
         e.AttackingGuerrillas = 1;
       },
       {18}},
      {Army,
       [](GameState& e) {
         // The army line grows by half, from 12,334,300; as the Police's ally he cuts the same
         // line by 40%, to 7,400,580.
         e.Expenses[ArmyLine] = 18501450;
         e.Expenses[PoliceLine] = 6133765;
       },
       {7, 8, 9, 10}},
      {Police,
       [](GameState& e) {
         e.Expenses[ArmyLine] = 7400580;
         e.Expenses[PoliceLine] = 10734088;  // 10,734,088.4
       },
       {7, 8, 9, 10}},
  };
  // Gives the Landowners' case a known sum to start from.
  s.Expenses[StateExpenses] = 30000000;
  for (const Case& c : cases) {
    SCOPED_TRACE(PartyName(c.ally));
    // Each ally is paid from a fresh copy, so prices do not pile up from case to case.
    GameState paid = s;
    PayPrice(paid, c.ally);
    GameState expected = s;
    c.expect(expected);
    // A deal marks these actions as done; the table is compared whole, so one marked beyond the
    // list fails as well.
    for (int a : c.locked) expected.ActionDone[a] = 1;
    // Whole tables are compared, which also catches a price that touches a line the case does not
    // name.
    EXPECT_EQ(paid.Expenses, expected.Expenses);
    EXPECT_EQ(paid.IncomePerPerson, expected.IncomePerPerson);
    EXPECT_EQ(paid.Treasury, expected.Treasury);
    EXPECT_EQ(paid.SwissBankAccount, expected.SwissBankAccount);
    EXPECT_EQ(paid.ActionDone, expected.ActionDone);
    EXPECT_EQ(paid.WarState, expected.WarState);
    EXPECT_EQ(paid.AttackingGuerrillas, expected.AttackingGuerrillas);
  }
}

TEST_F(CivilWarTest, MoneyComesFromTheSwissAccountOnlyWhenItHoldsTheWholeSum) {
  // One unit short of the sum is enough to leave the Swiss account alone. The treasury then pays
  // it all and may go below zero: 1000 - 50,000,000 = -49,999,000.
  struct Case {
    int ally;
    i32 swiss;
    i32 swissAfter, treasuryAfter;
  };
  const Case cases[] = {
      {Industrialists, 50000000, 0, 1000},
      {Industrialists, 49999999, 49999999, 1000 - 50000000},
      {Landowners, 25000000, 0, 1000},
      {Landowners, 24999999, 24999999, 1000 - 25000000},
  };
  for (const Case& c : cases) {
    GameState g = s;
    g.Treasury = 1000;
    g.SwissBankAccount = c.swiss;
    PayPrice(g, c.ally);
    EXPECT_EQ(g.SwissBankAccount, c.swissAfter) << c.ally << " " << c.swiss;
    EXPECT_EQ(g.Treasury, c.treasuryAfter) << c.ally << " " << c.swiss;
  }
}

TEST_F(CivilWarTest, BrokenTermsKeepTheListUsable) {
  struct Case {
    // Run after the list is already on screen, so the loss comes to light only when the party is
    // asked.
    std::function<void()> breakIt;
    std::string why;
  };
  const Case cases[] = {
      {[&] { t.RemoveFile("\\Actions\\R1"); }, "cannot be read"},
      {[&] { t.WriteFile("\\Actions\\R1", "\"terms\"\r\n1\r\n2\r\n"); }, "holds only 3 of its 20 values"},
      {[&] { t.WriteFile("\\Actions\\R1", TermsText("t", {"", "", "", "x"})); }, "has no number in field 5"},
  };
  // Staged once for all the cases: the same button must still answer after each failure.
  Fight({Army}, 70);
  for (const Case& c : cases) {
    c.breakIt();
    // Zeroed so that the checks below show whether the failed question set either of them.
    s.AllyParty = 0;
    s.OwnStrength = 0;
    ASSERT_TRUE(t.Click("frmChoose", "Command1", 1));
    EXPECT_EQ(t.Message(), "Mr.President, the terms of the Workers are lost (Actions\\R1 " + c.why + ").");
    EXPECT_TRUE(t.IsVisible("frmChoose"));
    EXPECT_FALSE(t.IsVisible("frmMes2"));
    EXPECT_EQ(s.AllyParty, 0);
    EXPECT_EQ(s.OwnStrength, 0);
  }
  // Lost while shown: "Deal!" changes nothing and goes back to the list.
  ASSERT_TRUE(t.Click("frmChoose", "Command1", 2));
  // The terms are read again when the deal is made, so a file lost after it was shown still stops
  // the deal.
  t.RemoveFile("\\Actions\\R2");
  // The Peasants' price is a change of incomes, so untouched incomes show that nothing was paid.
  const auto income = s.IncomePerPerson;
  ASSERT_TRUE(t.Click("frmMes2", "Command2"));
  EXPECT_EQ(s.IncomePerPerson, income);
  EXPECT_TRUE(t.IsVisible("frmChoose"));
  // No timer means that no battle is on its way and the president is still choosing.
  EXPECT_FALSE(t.loop.AnyTimerArmed());
  // Another party with readable terms can still be asked, and its deal leads on to the battle.
  ASSERT_TRUE(t.Click("frmChoose", "Command1", 3));
  ASSERT_TRUE(t.Click("frmMes2", "Command2"));
  EXPECT_EQ(s.AllyParty, Businessmen);
  EXPECT_EQ(t.loop.DueIn(main().Timer3), frmMain::kTimer3Ms);
}

// No listed party's terms can be used: as when every party rose, the
// president fights with his own men, whenever the last terms are found lost.
// The line that says which terms were lost stays above the fight's until the
// battle.
TEST(CivilWarAllies, WithNoTermsLeftThePresidentFightsAlone) {
  // An army chief's coup: every party but the Army is listed, the Police last.
  auto loseAllBut = [](CivilWar& w, int kept) {
    // The Army is in revolt and its file does not matter, so it is left in place. A `kept` of 0
    // matches no party and removes the other six.
    for (int p = Workers; p <= Police; ++p)
      if (p != kept && p != Army) w.t.RemoveFile("\\Actions\\R" + std::to_string(p));
  };
  const std::string workersLost = "Mr.President, the terms of the Workers are lost (Actions\\R1 cannot be read).";
  const std::string policeLost = "Mr.President, the terms of the Police are lost (Actions\\R7 cannot be read).";
  struct Case {
    const char* when;
    std::function<void(CivilWar&)> play;
    std::string lost;  // the line above the fight's
  };
  const Case cases[] = {
      {"lost before the list",
       [&](CivilWar& w) {
         // Nothing is left to list, so the fight begins at once, and the message names the first
         // party, the Workers.
         loseAllBut(w, 0);
         w.Fight({Army}, 80);
       },
       workersLost},
      {"the last lost before its click",
       [&](CivilWar& w) {
         // Six buttons are still shown, as the list does not leave out parties whose terms are
         // lost; asking one brings the loss out.
         loseAllBut(w, Police);
         w.Fight({Army}, 80);
         ASSERT_TRUE(w.t.IsVisible("frmChoose"));
         ASSERT_TRUE(w.t.Click("frmChoose", "Command1", 1));
         EXPECT_EQ(w.t.Message(), workersLost);
         ASSERT_TRUE(w.t.IsVisible("frmChoose")) << "the Police can still help";
         // Until now the Police's readable file kept the list open. With it gone, the next click
         // finds no terms left and starts the fight.
         w.t.RemoveFile("\\Actions\\R7");
         ASSERT_TRUE(w.t.Click("frmChoose", "Command1", 6));
       },
       policeLost},
      {"the last lost while shown",
       [&](CivilWar& w) {
         loseAllBut(w, Police);
         w.Fight({Army}, 80);
         ASSERT_TRUE(w.t.Click("frmChoose", "Command1", 6));
         // Removed between the showing and the deal, so the second reading is the one that fails.
         w.t.RemoveFile("\\Actions\\R7");
         ASSERT_TRUE(w.t.Click("frmMes2", "Command2"));
       },
       policeLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    // Each case needs a reign and files of its own, which is why this is a plain TEST and not one
    // on the shared fixture.
    CivilWar w;
    c.play(w);
    EXPECT_FALSE(w.t.IsLoaded("frmChoose"));
    EXPECT_FALSE(w.t.IsLoaded("frmMes2"));
    // In the last case the Police had been asked and had set 7 and 23; both must be taken back
    // before he fights alone.
    EXPECT_EQ(w.s.AllyParty, 0);
    EXPECT_EQ(w.s.OwnStrength, 5);
    const std::string fight =
        c.lost + "\nYour strength is 5! Revolutioneries' strength is 80! A small civil war starts.";
    EXPECT_EQ(w.t.Message(), fight);
    EXPECT_EQ(w.t.loop.DueIn(w.main().Timer3), frmMain::kTimer3Ms);
    // Stops 1 ms before the battle; the draws are pushed only then, for the tick that uses them.
    w.t.Advance(frmMain::kTimer3Ms - 1);
    EXPECT_EQ(w.t.Message(), fight) << "the lost terms can be read until the battle";
    w.t.random.Push({Face(10, 10), Face(1, 15)});
    w.t.Advance(1);
    EXPECT_EQ(w.s.PresidentDead, 1);
  }
}

TEST(CivilWarBattle, StrongerSideRollsFifteenAndATieIsAWin) {
  struct Case {
    i16 own, rebels;
    double ownDraw, rebelDraw;
    i16 ownAfter, rebelsAfter;
    bool won;
  };
  // The stronger side rolls a die of 15 and the other one of 10; with equal strengths the rebels
  // get the 15. For 51 against 50, draws of 0.99 make 51 + 15 = 66 and 50 + 10 = 60.
  const Case cases[] = {
      {51, 50, 0.99, 0.99, 66, 60, true},   // 15 against 10
      {50, 50, 0.99, 0.99, 60, 65, false},  // equal: the rebels roll 15
      {50, 50, Face(10, 10), Face(10, 15), 60, 60, true},
      {40, 60, 0.0, 0.0, 41, 61, false},
  };
  for (const Case& c : cases) {
    CivilWar w;
    w.s.PersonalArmy = 0;  // no dead of his own to draw
    // The battle is set up by hand, without the list and a deal, so that both strengths can be
    // chosen freely.
    w.s.InRevolution[Army] = 1;
    w.s.OwnStrength = c.own;
    w.s.RevStrength = c.rebels;
    w.messages().SetRed(true);
    // Arms the battle's timer directly, which the deal or the lonely fight would otherwise do.
    w.main().Timer3.SetInterval(frmMain::kTimer3Ms);
    // Counted from here, as setting up the reign may have reseeded already.
    const int reseeds = w.t.random.reseeds;
    w.Battle({c.ownDraw, c.rebelDraw});
    SCOPED_TRACE(std::to_string(c.own) + " against " + std::to_string(c.rebels));
    EXPECT_EQ(w.s.OwnStrength, c.ownAfter);
    EXPECT_EQ(w.s.RevStrength, c.rebelsAfter);
    EXPECT_EQ(w.s.PresidentDead, c.won ? 0 : 1);
    EXPECT_EQ(w.messages().BackColor, platform::colors::Black);
    EXPECT_EQ(w.t.random.reseeds - reseeds, 2) << "one fresh seed for each die";
  }
}

TEST_F(CivilWarTest, WonBattlePunishesTheRebelsAndClosesTheMonth) {
  // Small enough for the range of the dead to shrink with it, to between 2 and 11.
  s.PartyPopulation[Landowners] = 1000;
  Fight({Businessmen, Landowners, Army, Police}, 40);
  Deal(1);  // the Workers: 40 + 5
  // Taken after the deal, so the Workers' price does not show up among the battle's effects.
  const GameState before = s;
  t.ClearSounds();
  // Dice 15 and 1; then the Businessmen's dead (100 to 550 of 50,020), the
  // Landowners' (2 to 11 of 1,000) and the personal army's (100 to 150 of 500).
  Battle({0.99, 0.0, 0.0, 0.999, 0.5});

  EXPECT_EQ(t.Message(), "You win! Revolutioneries' leaders were arrested and executed!");
  EXPECT_EQ(messages().BackColor, platform::colors::Black);
  // The loss depends on the party: 5 for the Businessmen and the Police, 7 for the Landowners, 10
  // for the Army.
  EXPECT_EQ(s.PartyStrength[Businessmen], 15);
  EXPECT_EQ(s.PartyStrength[Landowners], 19);
  EXPECT_EQ(s.PartyStrength[Army], 26);
  EXPECT_EQ(s.PartyStrength[Police], 13);
  EXPECT_EQ(s.PartyStrength[Workers], before.PartyStrength[Workers]);
  for (int p : {Businessmen, Landowners, Army, Police}) {
    EXPECT_EQ(s.PartyOpposition[p], before.PartyOpposition[p] - 10) << p;
    EXPECT_EQ(s.RevCooldown[p], 4) << "5, counted down by the month's second half";
  }
  EXPECT_EQ(s.RevCooldown[Workers], 0);
  EXPECT_EQ(s.PartyPopulation[Businessmen], 50020 - 100);
  EXPECT_EQ(s.PartyPopulation[Landowners], 1000 - 11);
  // The Army and the Police lose strength but no people, and no draw is made for them.
  EXPECT_EQ(s.PartyPopulation[Army], before.PartyPopulation[Army]);
  EXPECT_EQ(s.PartyPopulation[Police], before.PartyPopulation[Police]);
  EXPECT_EQ(s.PersonalArmyMembers, 500 - 125);
  // 125 dead cost 1.25 points, and 3.75 is rounded to 4.
  EXPECT_EQ(s.PersonalArmy, 4);  // 5 - 1.25
  EXPECT_EQ(s.Victims, before.Victims + 100 + 11 + 125);
  EXPECT_EQ(s.PoliceFailed, 0);
  EXPECT_EQ(s.PartyPopulation[Guerrillas], before.PartyPopulation[Guerrillas] + 45 + 40) << "second half ran";
  EXPECT_TRUE(t.IsEnabled("frmMain"));
  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_FALSE(t.loop.AnyTimerArmed());
  EXPECT_TRUE(t.Sounds().empty());
}

TEST_F(CivilWarTest, WonUprisingSetsNoCooldown) {
  // Strength 0 with 800 members on the books: the strength decides whether the personal army has
  // dead.
  s.PersonalArmy = 0;
  s.PersonalArmyMembers = 800;
  // Marks the revolution as an uprising; the win must clear it.
  s.MassRevolution = 1;
  Fight({Workers, Peasants}, 20);
  // With the Workers and Peasants in revolt, the fourth button is the Army: 36 + 0 against 20.
  Deal(4);  // the Army
  Battle({0.99, 0.0});
  EXPECT_EQ(s.PresidentDead, 0);
  EXPECT_EQ(s.MassRevolution, 0);
  EXPECT_EQ(s.RevCooldown[Workers], 0);
  EXPECT_EQ(s.RevCooldown[Peasants], 0);
  EXPECT_EQ(s.PersonalArmyMembers, 800) << "no personal army in the field";
}

TEST(CivilWarBattle, LostBattleEndsTheReign) {
  // With and without a coup: a lost battle must end the same way, with no chief to replace.
  for (u8 coup : {u8{0}, u8{PoliceChiefPost}}) {
    SCOPED_TRACE(int(coup));
    CivilWar w;
    w.Fight({Police}, 200, coup);
    w.Deal(1);
    // The weaker side's best is 45 + 10 = 55, against 200 + 1.
    w.Battle({0.99, 0.0});
    EXPECT_EQ(w.t.Message(),
              "Your army lost the battle! Revolutioneries found you hiding in the basement of your mansion. You were "
              "executed immediately!");
    EXPECT_EQ(w.s.PresidentDead, 1);
    EXPECT_EQ(w.s.PartyStrength[Police], 18) << "nobody is punished";
    // A won coup would arm this timer again for the choice of a new chief; here only the end of
    // the reign is pending.
    EXPECT_EQ(w.t.loop.DueIn(w.main().Timer3), -1);
    EXPECT_EQ(w.t.loop.DueIn(w.main().Timer4), frmMain::kTimer4AfterVerdictMs);
    EXPECT_FALSE(w.t.IsEnabled("frmMain"));
  }
}

TEST(CivilWarBattle, BeatenChiefIsReplacedOnTheNextTick) {
  struct Case {
    u8 coup;
    int rebel;
    const char* list;
    // A pointer to the member, so one body can check either post's table.
    ChiefTable GameState::*table;
  };
  const Case cases[] = {{ArmyChiefPost, Army, "frmArmyC", &GameState::ArmyChiefs},
                        {PoliceChiefPost, Police, "frmPolc", &GameState::PoliceChiefs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    CivilWar w;
    TestGame& t = w.t;
    GameState& s = w.s;
    // Set beforehand to show that the win clears it.
    s.PoliceFailed = 1;
    w.Fight({c.rebel}, 10, c.coup);
    w.Deal(1);
    w.Battle({0.99, 0.0});

    EXPECT_EQ(t.Message(), "You win! Revolutioneries' leaders were arrested and executed!");
    // The post times 11 marks a chief who is beaten but not yet replaced. It stays until the next
    // tick of Timer3, which then opens the list instead of fighting again.
    EXPECT_EQ(s.CoupChief, c.coup * 11);
    EXPECT_EQ(s.PoliceFailed, 0);
    EXPECT_FALSE(t.IsEnabled("frmMain")) << "disabled until the new chief is chosen";
    EXPECT_EQ(t.loop.DueIn(w.main().Timer3), frmMain::kTimer3Ms);

    // Copied before the choice, to be compared with row 0, which holds the chief in office.
    const ChiefRow chosen = (s.*c.table)[5];
    bool listWasModal = false;
    // The list is modal, so the tick does not return until a chief is picked. The choice is queued
    // beforehand and runs while the list is open.
    t.loop.Queue("choose a chief", [&] {
      listWasModal = t.IsModal(c.list);
      EXPECT_FALSE(t.IsEnabled("frmMain"));
      EXPECT_TRUE(t.Click(c.list, "Label1", 5));
    });
    // A second battle would add a die to this, so an unchanged value shows that the tick did not
    // fight.
    const i16 own = s.OwnStrength;
    t.Advance(frmMain::kTimer3Ms - 1);
    EXPECT_EQ(s.CoupChief, c.coup * 11);
    t.Advance(1);
    EXPECT_TRUE(listWasModal);
    EXPECT_EQ((s.*c.table)[0], chosen);
    EXPECT_EQ(s.CoupChief, 0);
    EXPECT_TRUE(t.IsEnabled("frmMain"));
    EXPECT_TRUE(t.IsVisible("frmMain"));
    EXPECT_EQ(s.OwnStrength, own) << "no second battle";
    EXPECT_FALSE(t.loop.AnyTimerArmed());
  }
}

TEST(CivilWarData, TermsWithoutARealNumberAreRefused) {
  // Words such as "nan" and "inf" read as floating-point values, and 1e999 is beyond the range of
  // a double; all must be refused, as no whole strength can be made from them.
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {TermsText("t", {"nan"}), "has no number in field 2"},
      {TermsText("t", {"", "", "", "", "", "", "", "", "inf"}), "has no number in field 10"},
      {TermsText("t", {}, {"-Infinity"}), "has no number in field 11"},
      {TermsText("t", {}, {}, "NAN"), "has no number in field 20"},
      {TermsText("t", {}, {"", "", "1e999"}), "has no number in field 13"},
      {TermsText("t", {"much"}), "has no number in field 2"},
      {"\"t\"\r\n1\r\n", "holds only 2 of its 20 values"},
  };
  // The same helper without a bad value must parse, so each refusal below comes from the value its
  // case changes.
  ASSERT_TRUE(TermsFile::Parse(platform::SeqReader::FromText(TermsText("t"))));
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(TermsFile::Parse(platform::SeqReader::FromText(c.text), &why)) << c.why;
    EXPECT_EQ(why, c.why);
  }
}

TEST(CivilWarData, EveryPartyHasUsableTerms) {
  // A bare game and not the CivilWar helper, which would overwrite these files with its own
  // neutral terms.
  TestGame t;
  for (int p = 1; p <= 7; ++p) {
    std::string why;
    const auto terms = TermsFile::Read(t.Path("\\Actions\\R" + std::to_string(p)), &why);
    // Ends the test on a refused file, since the lines below look inside the result.
    ASSERT_TRUE(terms) << "R" << p << " " << why;
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins.
    EXPECT_EQ(terms->Text().rfind("Mr.President, the ", 0), 0u) << "R" << p;
    EXPECT_LT(terms->Opposition(p), 0) << "an ally is pleased with its deal";
  }
}
