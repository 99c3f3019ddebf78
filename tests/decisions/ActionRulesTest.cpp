// What carrying out an action does to the country.
#include "ActionFixture.h"

#include "frame/GameState.h"

namespace zk::test {
namespace {

using ActionRules = ActionGame;

// Fields 1 to 9 change the strengths, 10 to 18 the oppositions and 19 the American opposition,
// quoted or not. The expected values rest on the reign's starting ones: the Workers' opposition
// goes from 45 to 115, the Prisoners' from 1000 to 997 and the American one from 50 to 42.
TEST_F(ActionRules, FileChangesAreAddedAndTheOutcomeIsSaid) {
  WriteAction(22, EffectText({{1, "0.5"},       // 30.5 rounds to the even 30
                              {2, "1.5"},       // 29.5 rounds to 30
                              {3, "40000"},     // held at the top of a strength
                              {6, "-100"},      // the Army falls below 1: FixNum raises it
                              {10, "70"},       // an opposition may pass 100
                              {18, "-3"},
                              {19, "\"-8\""},
                              {22, "\"The Americans are pleased.\""}}));
  Carry(22);
  const GameState& s = t.State();
  EXPECT_EQ(s.PartyStrength[Workers], 30);
  EXPECT_EQ(s.PartyStrength[Peasants], 30);
  EXPECT_EQ(s.PartyStrength[Businessmen], 32767);
  EXPECT_EQ(s.PartyStrength[Army], 1);
  EXPECT_EQ(s.PartyOpposition[Workers], 115);
  EXPECT_EQ(s.PartyOpposition[Prisoners], 997);
  EXPECT_EQ(s.AmericanOpposition, 42);
  EXPECT_EQ(t.Message(), "The Americans are pleased.");
  EXPECT_EQ(s.ActionDone[22], 1);
  // The stored total has to be taken after the strengths were rounded, held and raised, otherwise
  // it would not agree with this fresh sum.
  EXPECT_EQ(s.TotalStrength, StrengthSum(s, true));
}

// An empty last line still counts as the 22nd value, so the action is carried out and not refused
// as too short.
TEST_F(ActionRules, EmptyOutcomeLeavesAnEmptyMessage) {
  WriteAction(22, EffectText({{22, ""}}));
  Carry(22);
  EXPECT_EQ(t.Message(), "");
}

// In the cases here an odd action cuts its line by a tenth and an even one raises it, rounded to a
// whole number: 3571748 * 0.9 = 3214573.2 gives 3214573, and 3571748 * 1.1 = 3928922.8 gives
// 3928923. The last case would pass the top of an i32 and is held at 2147483647. The action files
// are neutral, so the change comes from the rules alone.
TEST_F(ActionRules, BudgetLinesMoveByTenPercent) {
  struct Case {
    int action;
    ExpenseLine line;
    i32 before, after;
    int twin;
  } cases[] = {
      {1, Education, 3571748, 3214573, 2},  {2, Education, 3571748, 3928923, 1},
      {2, Education, 75, 82, 1},  // 82.5 rounds to the even neighbour
      {3, HealthCare, 3023649, 2721284, 4}, {6, Allowances, 5932999, 6526299, 5},
      {7, ArmyLine, 12334300, 11100870, 8}, {10, PoliceLine, 7667206, 8433927, 9},
      {11, Unemployment, 3700000, 3330000, 12}, {12, Unemployment, 2147483000, 2147483647, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    GameState& s = t.State();
    // Action 2 runs twice and shares its mark with action 1, so without this reset the second and
    // third cases would be refused.
    s.ActionDone = {};
    s.Expenses[c.line] = c.before;
    Carry(c.action);
    EXPECT_EQ(s.Expenses[c.line], c.after);
    EXPECT_EQ(s.ActionDone[c.action], 1);
    EXPECT_EQ(s.ActionDone[c.twin], 1);
  }
}

// Action 15 brings in 150,000,000, action 17 costs 5,000,000 and action 25 costs 10,000,000;
// action 22 stands for those that leave the money alone. A price above what is in the treasury
// does not stop the action, the balance simply goes below zero.
TEST_F(ActionRules, MoneyActions) {
  struct Case {
    int action;
    i32 before, after;
  } cases[] = {
      {15, 50000000, 200000000},
      {17, 2000000, -3000000},
      {25, 4000000, -6000000},
      {22, 4000000, 4000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    t.State().Treasury = c.before;
    Carry(c.action);
    EXPECT_EQ(t.State().Treasury, c.after);
  }
  EXPECT_EQ(t.State().IslandsSold, 1);
  EXPECT_EQ(t.State().ActionDone[25], 1);
}

TEST_F(ActionRules, ThirdIslandIsTheLast) {
  t.State().IslandsSold = 2;
  Carry(15);
  EXPECT_EQ(t.State().IslandsSold, 3);
  // With the month's mark gone, the number of islands sold is the one reason left for a refusal.
  t.State().ActionDone[15] = 0;
  EXPECT_FALSE(Preview(15));
  EXPECT_EQ(t.Message(), "Once we had three beautiful islands, but you sold them all!");
}

// 500 men at 7,000 each make the 3,500,000 on the expense line. They add a strength of 5, one for
// each hundred men, which the total counts on top of the sum of the others.
TEST_F(ActionRules, PersonalArmyPaysSevenThousandAMan) {
  Carry(16);
  const GameState& s = t.State();
  EXPECT_EQ(s.PersonalArmyMembers, 500);
  EXPECT_EQ(s.PersonalArmy, 5);
  EXPECT_EQ(s.Expenses[PersonalArmyLine], 3500000);
  EXPECT_EQ(s.TotalStrength, StrengthSum(s, false) + 5);
}

// The file's +2 is added before the fight is worked out, so the losses are those for strength 12
// and not 10. The dead of both sides count as victims: 172 + 956 = 1128. Afterwards WarState and
// AttackingGuerrillas are both 1, the pair that stands for an attack and not for a war with a
// neighbour.
TEST_F(ActionRules, AttackOnTheGuerrillas) {
  t.State().PartyStrength[Guerrillas] = 10;
  WriteAction(18, EffectText({{8, "2"}}));  // the attack meets a strength of 12
  t.State().Expenses[StateExpenses] = 3000000;
  const i32 victims = t.State().Victims;
  Carry(18);
  const GameState& s = t.State();
  EXPECT_EQ(s.PartyPopulation[Guerrillas], 1013 - 172);
  EXPECT_EQ(s.PartyPopulation[Army], 119554 - 956);
  EXPECT_EQ(s.Victims, victims + 1128);
  EXPECT_EQ(s.Expenses[StateExpenses], 4500000);
  EXPECT_EQ(s.WarState, 1);
  EXPECT_EQ(s.AttackingGuerrillas, 1);
}

TEST_F(ActionRules, ExecutingAndReleasingThePrisoners) {
  // s refers to the live state and shows each change as it happens, while before and victims are
  // copies taken ahead of the first action.
  const GameState& s = t.State();
  const auto before = s.PartyPopulation;
  const i32 victims = s.Victims;
  Carry(20);
  // The 59987 prisoners are shared out at 40, 40, 15 and 5 percent, each share rounded: 23995 +
  // 23995 + 8998 + 2999 = 59987, so nobody is lost or counted twice.
  EXPECT_EQ(s.PartyPopulation[Workers], before[Workers] + 23995);
  EXPECT_EQ(s.PartyPopulation[Peasants], before[Peasants] + 23995);
  EXPECT_EQ(s.PartyPopulation[Guerrillas], before[Guerrillas] + 8998);
  EXPECT_EQ(s.PartyPopulation[Army], before[Army] + 2999);
  EXPECT_EQ(s.Victims, victims);
  for (auto value : {s.PartyPopulation[Prisoners], s.Expenses[Prisons], i32{s.PartyStrength[Prisoners]},
                     i32{s.PartyOpposition[Prisoners]}})
    EXPECT_EQ(value, 0);

  // The release has emptied the prisons, so they are filled again by hand, with expenses of 40 for
  // each prisoner, before the executions are tried.
  t.State().PartyPopulation[Prisoners] = 59987;
  t.State().PartyStrength[Prisoners] = 3;
  t.State().PartyOpposition[Prisoners] = 50;
  t.State().Expenses[Prisons] = 59987 * 40;
  Carry(19);
  EXPECT_EQ(s.Victims, victims + 59987);
  for (auto value : {s.PartyPopulation[Prisoners], s.Expenses[Prisons], i32{s.PartyStrength[Prisoners]},
                     i32{s.PartyOpposition[Prisoners]}})
    EXPECT_EQ(value, 0);
}

// The arrests take 10211 + 9789 + 11 + 6 + 4 = 20021 people, giving 59987 + 20021 = 80008
// prisoners. Whether the file's +3 counts is decided by the prisoners held before the arrests:
// starting from none, the strength stays 0 although 20021 are held afterwards.
TEST_F(ActionRules, ArrestingEnemiesFillsThePrisons) {
  WriteAction(21, EffectText({{9, "3"}}));
  struct Case {
    i32 prisoners;
    i32 after;
    i16 strength;  // the file's +3 counts only while there are prisoners
  } cases[] = {{59987, 80008, 4}, {0, 20021, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prisoners);
    GameState& s = t.State();
    s.ActionDone[21] = 0;
    s.PartyPopulation[Prisoners] = c.prisoners;
    s.PartyStrength[Prisoners] = c.prisoners > 0 ? 1 : 0;
    const auto before = s.PartyPopulation;
    Carry(21);
    EXPECT_EQ(s.PartyPopulation[Prisoners], c.after);
    EXPECT_EQ(s.Expenses[Prisons], c.after * 40);
    EXPECT_EQ(s.PartyStrength[Prisoners], c.strength);
    // Slot 0 is a filler, so that a party's number can be used directly as the index.
    const i32 taken[] = {0, 10211, 9789, 11, 6, 4};
    for (int k = Workers; k <= Landowners; ++k) EXPECT_EQ(s.PartyPopulation[k], before[k] - taken[k]);
  }
}

// The file's change is added before the Americans decide, and they agree below 40: 38 + 2 = 40
// gets a no, 41 - 2 = 39 gets a yes. Their answer takes the place of the file's outcome text. Only
// a yes pays the 50,000,000 and starts the wait of 12 months, but both set AidAsked.
TEST_F(ActionRules, AmericanAidThreshold) {
  struct Case {
    i16 opposition;
    const char* change;
    const char* answer;
    i32 treasury;
    u8 wait;
  } cases[] = {
      {38, "2", "Americans say no to your request!", 50000000, 0},
      {41, "-2", "Americans will give you an aid of 50.000.000 dollars!", 100000000, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opposition);
    GameState& s = t.State();
    s.Treasury = 50000000;
    s.AidWait = 0;
    s.AidAsked = 0;
    s.AmericanOpposition = c.opposition;
    WriteAction(24, EffectText({{19, c.change}, {22, "\"We will see.\""}}));
    Carry(24);
    EXPECT_EQ(t.Message(), c.answer);
    EXPECT_EQ(s.Treasury, c.treasury);
    EXPECT_EQ(s.AidWait, c.wait);
    EXPECT_EQ(s.AidAsked, 1);
    // Asked again the same month: a no leaves the way open, a yes makes them wait.
    EXPECT_EQ(Preview(24), c.wait == 0);
    if (c.wait) {
      EXPECT_EQ(t.Message(), "Mr.President, it's too early to ask for another aid. Try again in 12 months.");
    }
  }
}

TEST_F(ActionRules, HelicopterIsBoughtOnce) {
  t.State().Treasury = 4000000;
  Carry(25);
  EXPECT_EQ(t.State().Treasury, -6000000);
  EXPECT_FALSE(Preview(25));
  EXPECT_EQ(t.Message(), "But Mr.President, you already have one!");
}

// Both chiefs go through the same steps, so a pointer to member picks the table. Row 3 of the list
// becomes row 0, the chief in office, and the announcement replaces the outcome text of the file.
// Field 7 changes the strength of the Police in both cases, while PoliceFailed is cleared only
// with a new police chief.
TEST_F(ActionRules, SackingAChiefAnnouncesTheNewOne) {
  struct Case {
    int action;
    const char* list;
    ChiefTable GameState::*table;
    const char* closing;
  } cases[] = {{13, "frmPolc", &GameState::PoliceChiefs, " IS THE NEW POLICE CHIEF!"},
               {14, "frmArmyC", &GameState::ArmyChiefs, " IS THE NEW ARMY CHIEF!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    WriteAction(c.action, EffectText({{7, "-4"}, {22, "\"The chief is gone.\""}}));
    GameState& s = t.State();
    s.PoliceFailed = 1;
    const ChiefRow chosen = (s.*c.table)[3];
    // Read anew in each pass, because the first pass has already taken 4 from it.
    const i16 police = s.PartyStrength[Police];
    // The choice is queued ahead of Carry because the list of chiefs opens and has to be answered
    // while Carry's click on "Proceed" is still being handled.
    t.QueueClick(c.list, "Label1", 3);
    Carry(c.action);
    EXPECT_EQ((s.*c.table)[0], chosen);
    EXPECT_EQ(t.Message(), chosen[Rank].Text() + " " + chosen[Name].Text() + c.closing);
    EXPECT_EQ(s.PartyStrength[Police], police - 4);
    EXPECT_EQ(s.ActionDone[c.action], 1);
    EXPECT_EQ(s.PoliceFailed, c.action == 13 ? 0 : 1);
    t.State().PoliceFailed = 0;
  }
}

}  // namespace
}  // namespace zk::test
