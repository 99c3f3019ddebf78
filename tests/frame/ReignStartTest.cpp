// The starting values of a reign, the bookkeeping rules and the chief tables.
#include <gtest/gtest.h>

#include <set>

#include "frame/frmMain.h"
#include "platform/SeqFile.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// Draws of a reign's start in the order they are taken: the name position,
// three neighbours, then per table 11 abilities, 11 ambitions, 11 ranks.
struct StartDraws {
  double nameIndex = 0.5;
  double policeAbility0 = 0.5;
  double armyAbility0 = 0.5;
  double ambition0 = 0.5;
};

// The draws must go in exactly the order the reign takes them: one more or fewer and each later
// value lands in the wrong field. The count is 4 + 2 * 33 = 70. Only the name position and row 0's
// ability and ambition can be varied; rows 1 to 10 stay at 0.5.
void Push(platform::ScriptedRandom& r, const StartDraws& d) {
  r.Push({d.nameIndex, 0.0, 0.5, 0.99});
  for (int table = 0; table < 2; ++table) {
    r.Push(table == 0 ? d.policeAbility0 : d.armyAbility0);
    for (int i = 1; i <= 10; ++i) r.Push(0.5);
    r.Push(d.ambition0);
    for (int i = 1; i <= 10; ++i) r.Push(0.5);
    for (int i = 0; i <= 10; ++i) r.Push(0.99);  // GENERAL
  }
}

std::string NamesFile(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Name" + std::to_string(i) + "\r\n";
  return text;
}

}  // namespace

TEST(ReignStart, StartingValuesByLevel) {
  struct Case {
    Difficulty level;
    i32 totalPopulation, totalExpenses, state;
    i16 totalStrength, guerrillas, personalArmy;
    i32 popularity;
  } cases[] = {
      {Easy, 5500500, 57880882, 16501500, 265, 9, 5, 66},
      {Normal, 5500000, 60629382, 22000000, 263, 12, 0, 49},
      {Hard, 5500000, 66129382, 27500000, 266, 15, 0, 54},
  };
  // State expenses come out at 3, 4 and 5 per head: 3 * 5500500 = 16501500 on Easy, 5 * 5500000 =
  // 27500000 on Hard. The strengths differ only by guerrillas and personal army: 265 - 9 - 5, 263
  // - 12 and 266 - 15 all leave 251.
  for (const Case& c : cases) {
    TestGame t;
    t.StartReign(c.level);
    const GameState& s = t.State();
    EXPECT_EQ(s.TotalPopulation, c.totalPopulation);
    EXPECT_EQ(s.TotalExpenses, c.totalExpenses);
    EXPECT_EQ(s.Expenses[StateExpenses], c.state);
    EXPECT_EQ(s.TotalStrength, c.totalStrength);
    EXPECT_EQ(s.PartyStrength[Guerrillas], c.guerrillas);
    EXPECT_EQ(s.PersonalArmy, c.personalArmy);
    EXPECT_EQ(s.Popularity, 0) << "no month has computed it yet";
    EXPECT_EQ(PopularityRule(s), c.popularity);
    EXPECT_EQ(s.TaxIncome[Workers], 6177192);
    EXPECT_EQ(s.TaxIncome[Industrialists], 11999964);
    EXPECT_EQ(s.TotalTaxIncome, 44998430);
    EXPECT_EQ(s.Treasury, 50000000);
    EXPECT_EQ(s.AmericanOpposition, 50);
    EXPECT_EQ(s.MonthsInPower, 1);
    EXPECT_EQ(s.Expenses[Prisons], 2399480);
    EXPECT_GE(s.HermositaStrength, 60);
    EXPECT_LE(s.DescalzaStrength, 85);
    EXPECT_EQ(t.Message(),
              "Mr.President welcome to your office. What you see is a computer program especially designed from our "
              "Secret Police department, to keep you informed at any time and help you tyrannize this country "
              "without having to see blood, deaths and other messy stuff. Good luck!  ");
  }
}

TEST(ReignStart, PopularityWithUnclampedOpposition) {
  TestGame t;
  t.StartReign(Normal);
  GameState& s = t.State();
  // With the same opposition in all nine parties no weighting can shift the average, so the
  // expected figure is simply 100 - 150 = -50, not held at zero.
  for (int k = 1; k <= 9; ++k) s.PartyOpposition[k] = 150;
  s.TotalPopulation = PopulationTotal(s);
  EXPECT_EQ(PopularityRule(s), -50);
}

TEST(Bookkeeping, FixNumFloorsAndShares) {
  GameState s;
  for (int k = 1; k <= 9; ++k) s.PartyStrength[k] = -3;
  // Zero is tried beside the negative values: both are raised to 1. Prisoners alone may stand at
  // 0, so the total is 8 and each share 1 / 8 = 12.5 %.
  s.PartyStrength[Army] = 0;
  FixNum(s);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(s.PartyStrength[k], 1);
  EXPECT_EQ(s.PartyStrength[Prisoners], 0);
  EXPECT_EQ(s.TotalStrength, 8);
  EXPECT_FLOAT_EQ(s.StrengthPercent[Workers], 12.5f);

  // The personal army's share rounds halves to even.
  const std::pair<i16, i16> cases[] = {{5, 2}, {15, 8}};
  // 5 of 200 is 2.5 %, which goes down to 2, and 15 of 200 is 7.5 %, which goes up to 8. Rounding
  // halves up would give 3 for the first.
  for (auto [army, percent] : cases) {
    GameState g;
    for (int k = 1; k <= 9; ++k) g.PartyStrength[k] = 1;
    g.PartyStrength[Workers] = static_cast<i16>(200 - 7 - army);
    g.PartyStrength[Prisoners] = 0;
    g.PersonalArmy = army;
    FixNum(g);
    ASSERT_EQ(g.TotalStrength, 200);
    EXPECT_EQ(g.PersonalArmyPercent, percent) << army;
  }
}

TEST(Bookkeeping, SharesPastTheHeldTotalComeFromTheFullSum) {
  GameState s;
  // Nine parties and the personal army make 40000, more than the 32767 an i16 holds. Shares taken
  // from the held total would be about 12.2 % instead of 10 %. Slot 0 is filled too but must not
  // count: it would push the sum to 44000.
  s.PartyStrength.fill(4000);
  s.PersonalArmy = 4000;
  FixNum(s);
  EXPECT_EQ(s.TotalStrength, 32767) << "the total itself is held";
  double sum = s.PersonalArmyPercent;
  for (int k = 1; k <= 9; ++k) {
    EXPECT_FLOAT_EQ(s.StrengthPercent[k], 10.0f) << k;
    sum += s.StrengthPercent[k];
  }
  EXPECT_EQ(s.PersonalArmyPercent, 10);
  EXPECT_NEAR(sum, 100.0, 1e-3);
}

TEST(Bookkeeping, TaxIncomeProductThatDoesNotFitIsHeld) {
  GameState s;
  s.IncomePerPerson[Workers] = 1000;
  // 1000 * 2206140 = 2,206,140,000 is past the 32-bit limit. Without the hold the income would be
  // 44,122,800; with it 42,949,672.94 rounds to the expected figure.
  s.PartyPopulation[Workers] = 2206140;
  s.TaxRate[Workers] = 2;
  EXPECT_EQ(TaxIncomeRule(s, Workers), 42949673);  // 2,147,483,647 / 100 * 2
}

TEST(ReignStart, NameIndexPositionsAndWrapAround) {
  TestGame t;
  t.WriteFile("\\Data\\names", NamesFile(121));
  // The draw sits in the middle of the last of 87 steps, so rounding in the division cannot tip it
  // over the edge. It gives position 87, and reading starts one item further on.
  Push(t.random, {.nameIndex = 86.5 / 87});
  t.StartReign(Normal);
  GameState& s = t.State();
  EXPECT_EQ(s.PoliceChiefs[0][Name].Text(), "Name88");
  EXPECT_EQ(s.PoliceChiefs[10][Name].Text(), "Name98");
  EXPECT_EQ(s.ArmyChiefs[0][Name].Text(), "Name99");
  EXPECT_EQ(s.ArmyChiefs[10][Name].Text(), "Name109");
  // The index moves on by 11 between the two tables, from 87 to 98, and not again after the army.
  // The next call therefore begins at Name99 and gives the police the names the army had.
  EXPECT_EQ(s.NameIndex, 98);
  EXPECT_EQ(s.PoliceChiefs[0][Rank].Text(), "GENERAL");
  auto& main = t.game.Get<frmMain>();
  main.CreateChiefs();
  EXPECT_EQ(s.PoliceChiefs[1][Name].Text(), "Name100");
  EXPECT_EQ(s.ArmyChiefs[0][Name].Text(), "Name110");
  EXPECT_EQ(s.ArmyChiefs[10][Name].Text(), "Name120");
  EXPECT_EQ(s.NameIndex, 109);
  main.CreateChiefs();
  // After index 109 the next eleven names reach Name120, the last item, so the index goes back to
  // 1 and the army reads on from item 2.
  EXPECT_EQ(s.NameIndex, 1);
  EXPECT_EQ(s.ArmyChiefs[0][Name].Text(), "Name2");
  EXPECT_EQ(s.ArmyChiefs[10][Name].Text(), "Name12");
}

TEST(ReignStart, ServingChiefsAdjustedByLevel) {
  struct Case {
    Difficulty level;
    double policeDraw, armyDraw;  // abilities drawn for row 0
    int police, army, armyAmbition;
  } cases[] = {
      // police draw: int(d * 9 + 2); army draw: int(d * 10 + 1); ambition draw 0.5
      {Easy, 7.5 / 9, 0.85, 9, 10, 8},   // both drawn 9: police stays 9, army 10 with ambition - 1
      {Easy, 0.0, 0.05, 5, 4, 3},        // 2 -> 5, 1 -> 4
      {Normal, 6.5 / 9, 0.75, 9, 9, 8},  // 8 -> 9 on both
      {Normal, 8.5 / 9, 0.95, 10, 10, 9},
      {Hard, 0.0, 0.05, 3, 2, 3},
      {Hard, 8.5 / 9, 0.95, 10, 10, 9},
  };
  // On Hard the lowest draws go up by one, 2 to 3 and 1 to 2, where Easy adds three. A drawn 10
  // stays 10 on Normal and Hard.
  for (const Case& c : cases) {
    TestGame t;
    Push(t.random, {.policeAbility0 = c.policeDraw, .armyAbility0 = c.armyDraw});
    t.StartReign(c.level);
    EXPECT_EQ(t.State().PoliceChiefs[0][Ability].Number(), c.police) << c.level;
    EXPECT_EQ(t.State().ArmyChiefs[0][Ability].Number(), c.army) << c.level;
    EXPECT_EQ(t.State().ArmyChiefs[0][Ambition].Number(), c.armyAmbition) << c.level;
  }
}

TEST(ReignStart, NamesFileWithQuotedCommaAndShortFile) {
  TestGame t;
  std::string names = NamesFile(121);
  // Item 2 holds a comma inside quotes: it stays one name.
  names.replace(names.find("Name2\r\n"), 7, "\"Vega, Jr.\"\r\n");
  t.WriteFile("\\Data\\names", names);
  Push(t.random, {.nameIndex = 0.0});  // NameIndex 1: police names from item 2
  t.StartReign(Normal);
  EXPECT_EQ(t.State().PoliceChiefs[0][Name].Text(), "Vega, Jr.");
  // Had the comma split the item, row 1 would hold the rest of the quoted name and not Name3.
  EXPECT_EQ(t.State().PoliceChiefs[1][Name].Text(), "Name3");

  TestGame shortFile;
  // The two tables need 22 names, so 20 items cannot fill them from any position. The reign must
  // still start with a text in each army row and tell the player.
  shortFile.WriteFile("\\Data\\names", NamesFile(20));
  shortFile.StartReign(Normal);
  for (const auto& row : shortFile.State().ArmyChiefs) EXPECT_FALSE(row[Name].Text().empty());
  EXPECT_NE(shortFile.Message().find("names"), std::string::npos);

  TestGame missing;
  missing.RemoveFile("\\Data\\names");
  missing.StartReign(Normal);
  EXPECT_FALSE(missing.State().PoliceChiefs[0][Name].Text().empty());
  EXPECT_NE(missing.Message().find("could not be read"), std::string::npos);
}

TEST(ReignStart, BlankNamesLineCountsOnlyWhereAChiefNeedsIt) {
  const char kWelcome[] = "Mr.President welcome to your office.";
  const struct {
    int blank;    // the item left blank; NameIndex 1 reads items 2 to 12 and 13 to 23
    bool notice;
  } cases[] = {{0, false}, {1, false}, {2, true}, {23, true}, {24, false}, {120, false}};
  // Items 2 and 23 are the two ends of the span read, 1 and 24 their neighbours just outside, so
  // an off-by-one in either direction fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blank);
    TestGame t;
    std::string names = NamesFile(121);
    const std::string line = "Name" + std::to_string(c.blank) + "\r\n";
    names.replace(names.find(line), line.size(), "\r\n");
    t.WriteFile("\\Data\\names", names);
    Push(t.random, {.nameIndex = 0.0});
    t.StartReign(Normal);
    EXPECT_EQ(t.Message().find("could not be read") != std::string::npos, c.notice) << t.Message();
    EXPECT_EQ(t.Message().rfind(kWelcome, 0) == 0, !c.notice);
    for (const ChiefTable* table : {&t.State().PoliceChiefs, &t.State().ArmyChiefs})
      for (const auto& row : *table) EXPECT_FALSE(row[Name].Text().empty());
  }
}

TEST(ReignStart, ShippedNamesFileIsUsable) {
  TestGame t;
  auto file = platform::SeqReader::Open(t.Path("\\data\\names"));
  ASSERT_TRUE(file);
  std::set<std::string> seen;
  int count = 0;
  while (auto item = file->Next()) {
    // An empty item at the end of the file is only the last line end, not a name; an empty one
    // earlier is counted and fails below.
    if (item->text.empty() && file->AtEnd()) break;
    ++count;
    EXPECT_FALSE(item->text.empty());
    EXPECT_NE(item->text, "EMPTY");
    EXPECT_LE(item->text.size(), 11u) << item->text;
    EXPECT_TRUE(seen.insert(item->text).second) << "twice: " << item->text;
  }
  EXPECT_GE(count, 121);
}
