// The police report from the menu: its refusals, its figures and colours,
// the totals it stores, and the view of the police chiefs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ChiefList.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// A row with this name counts as a used candidate; the tests lay it over real rows to bring the
// list near its end.
const ChiefRow kUsed{ChiefCell(""), ChiefCell("EMPTY"), ChiefCell(0), ChiefCell(0)};

// s is bound to the state before SetUp starts the reign, so it must stay declared after t, and the
// tests rely on the reign being set up in that same object.
struct PoliceReport : ::testing::Test {
  TestGame t;
  GameState& s = t.State();
  void SetUp() override { t.StartReign(Normal); }

  // Opening the report is what recomputes the totals, so tests change the state and call this
  // again. It is false when the report is refused, even if the menu took the click.
  bool Open() { return t.Click("frmMain", "Label5", 2) && t.IsVisible("frmPolice"); }
  // For party k the share is in cell k, the strength in 9 + k, the population in 18 + k and the
  // opposition in 29 + k. Workers, party 1, thus have 1, 10, 19 and 30.
  std::string Cell(int index) { return t.Caption("frmPolice", "lblPER", index); }
  platform::Control& Ctl(int index) { return t.Ctl("frmPolice", "lblPER", index); }
};

}  // namespace

TEST_F(PoliceReport, RefusalsInOrder) {
  const char* failed =
      "Police chief : 'I am sorry Mr.President, but I didn't manage to collect any information this month!'";
  const char* hostile = "We refuse to give these information! You are not so popular to us!";
  const char* weak = "No data available. We are not strong enough to collect these information!";
  // Each case also meets the conditions of the later refusals or sits right at a limit. A failed
  // month wins over everything, then opposition of 55 or more, then strength below 20; 54 and 20
  // just pass.
  struct Case {
    u8 failedFlag;
    i16 opposition, strength;
    const char* message;  // nullptr: the report opens
  } cases[] = {
      {1, 80, 5, failed}, {0, 55, 5, hostile}, {0, 54, 19, weak}, {0, 54, 20, nullptr},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.StartReign(Normal);
    GameState& st = g.State();
    st.PoliceFailed = c.failedFlag;
    st.PartyOpposition[Police] = c.opposition;
    st.PartyStrength[Police] = c.strength;
    st.PersonalArmyMembers = 700;
    const GameState before = st;
    // Shown beforehand so that its disappearing proves the menu closes other windows even when the
    // report is then refused.
    g.game.Get<frmPolc>().Show();
    ASSERT_TRUE(g.Click("frmMain", "Label5", 2));
    EXPECT_FALSE(g.IsVisible("frmPolc")) << "the menu's own steps come first";
    // Packs both numbers into one label for a failure: opposition 54 with strength 19 reads 5419.
    SCOPED_TRACE(c.opposition * 100 + c.strength);
    if (c.message) {
      EXPECT_EQ(g.Message(), c.message);
      EXPECT_FALSE(g.IsVisible("frmPolice"));
      // A refused report may not recompute anything, so the stored totals keep their old values.
      EXPECT_EQ(st.Popularity, before.Popularity);
      EXPECT_EQ(st.TotalPopulation, before.TotalPopulation);
    } else {
      EXPECT_EQ(g.Message(), " ");
      EXPECT_TRUE(g.IsVisible("frmPolice"));
      EXPECT_FALSE(g.IsModal("frmPolice"));
    }
  }
}

TEST_F(PoliceReport, FreshNormalReign) {
  ASSERT_TRUE(Open());
  const ChiefRow& chief = s.PoliceChiefs[0];
  EXPECT_EQ(t.Caption("frmPolice", "Label10"), "POLICE CHIEF IS " + chief[Rank].Text() + " " + chief[Name].Text() +
                                                   " " + std::to_string(chief[Ability].Number()) + "/" +
                                                   std::to_string(chief[Ambition].Number()));

  // Population, strength, share and opposition of each row.
  struct Row {
    int population, strength, share, opposition;
    std::vector<std::string> text;
  } rows[] = {
      {19, 10, 1, 30, {"2,206,140", "30", "11.4%", "45%"}}, {20, 11, 2, 31, {"2,997,840", "28", "10.6%", "40%"}},
      {21, 12, 3, 32, {"50,020", "22", "8.4%", "15%"}},     {22, 13, 4, 33, {"4,813", "35", "13.3%", "10%"}},
      {23, 14, 5, 34, {"10,187", "40", "15.2%", "7%"}},     {24, 15, 6, 35, {"119,554", "70", "26.6%", "5%"}},
      {25, 16, 7, 36, {"50,446", "25", "9.5%", "3%"}},      {26, 17, 8, 37, {"1,013", "12", "4.6%", "100%"}},
      {27, 18, 9, 38, {"59,987", "1", "0.4%", "100%"}},     {48, 46, 49, 47, {"0", "0", "0%", "0%"}},
      {41, 43, 40, 42, {"5,500,000", "263", "100%", "51%"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text[0]);
    EXPECT_EQ(Cell(r.population), r.text[0]);
    EXPECT_EQ(Cell(r.strength), r.text[1]);
    EXPECT_EQ(Cell(r.share), r.text[2]);
    EXPECT_EQ(Cell(r.opposition), r.text[3]);
  }
  EXPECT_EQ(t.Caption("frmPolice", "lblAF"), "50%");

  EXPECT_EQ(s.Popularity, 49);
  EXPECT_EQ(s.TotalPopulation, 5500000);
  EXPECT_EQ(s.TotalStrength, 263);
  // The stored share keeps its full fraction; only the cell is rounded to one decimal.
  EXPECT_FLOAT_EQ(s.StrengthPercent[Workers], static_cast<float>(30.0 / 263.0 * 100.0));
  EXPECT_EQ(s.PersonalArmyPercent, 0);

  // Cells 30 to 36 are parties 1 to 7. Their highest opposition is 45, below the 55 where the
  // colour starts to change.
  for (int k = 30; k <= 36; ++k) EXPECT_EQ(Ctl(k).ForeColor, platform::colors::White) << k;
  EXPECT_EQ(Ctl(37).ForeColor, platform::colors::Red);
  EXPECT_EQ(Ctl(38).ForeColor, platform::colors::Red);
  EXPECT_EQ(Ctl(17).ForeColor, platform::colors::Magenta) << "the Normal guerrillas start at 12";
  EXPECT_EQ(Ctl(18).ForeColor, platform::colors::White);
  EXPECT_EQ(Ctl(42).ForeColor, platform::colors::White);
  EXPECT_EQ(t.Ctl("frmPolice", "lblAF").ForeColor, platform::colors::Green);
}

TEST_F(PoliceReport, StoresTotalsWithoutThePersonalArmysMen) {
  // The nine strengths make 185 and the personal army 15: 7.5% rounds to 8.
  s.PartyStrength = {0, 30, 28, 22, 20, 20, 20, 25, 20, 0};
  s.PersonalArmy = 15;
  s.PersonalArmyMembers = 5500000;  // would lift the popularity to 74 if counted
  // Set to a wrong total on purpose: the report must replace it with the sum of the nine groups.
  s.TotalPopulation = 11000000;
  ASSERT_TRUE(Open());
  EXPECT_EQ(s.TotalPopulation, 5500000);
  EXPECT_EQ(s.Popularity, 49);
  EXPECT_EQ(s.TotalStrength, 200);
  EXPECT_EQ(s.PersonalArmyPercent, 8);
  // The personal army's 15 belong to the total strength although its men are not in the
  // population: 30 / 200 = 15 %.
  EXPECT_FLOAT_EQ(s.StrengthPercent[Workers], 15.0f);
  EXPECT_EQ(Cell(48), "5500000") << "the personal army's men in plain digits";
  EXPECT_EQ(Cell(41), "5,500,000");
  EXPECT_EQ(Cell(49), "8%");
  EXPECT_EQ(Cell(1), "15.0%");
  EXPECT_EQ(Cell(9), "0%") << "no prisoners' share at all";
  // One prisoner's strength makes the nine 186 and the total 201, and 1 / 201 shows as 0.5%. From
  // here the cell has a decimal again.
  s.PartyStrength[Prisoners] = 1;  // 1 of 201
  ASSERT_TRUE(Open());
  EXPECT_EQ(Cell(9), "0.5%");
}

// The total strength is truly 10 x 30,000 = 300,000 but its field stops at 32,767. Shares must be
// taken from the true sum: 30,000 / 300,000 is 10 %, while the held value would give over 91 %.
TEST_F(PoliceReport, SumsBeyondTheirFieldsAreHeldAndSharesStayTrue) {
  s.PartyStrength.fill(30000);
  s.PersonalArmy = 30000;
  s.PartyPopulation.fill(2000000000);
  s.PartyOpposition.fill(20);
  s.PartyOpposition[Police] = 0;
  ASSERT_TRUE(Open());
  EXPECT_EQ(s.TotalStrength, 32767);
  EXPECT_EQ(s.PersonalArmyPercent, 10);
  EXPECT_EQ(Cell(1), "10.0%");
  EXPECT_EQ(s.TotalPopulation, 2147483647);
  EXPECT_EQ(Cell(41), "2,147,483,647");
  EXPECT_EQ(s.Popularity, 82) << "weighed over the full nine-group population";

  // Strengths that cancel out leave no total to divide by.
  s.PartyStrength.fill(0);
  // The police need at least 20 or the report would be refused, so the Workers' -20 is what brings
  // the total to zero.
  s.PartyStrength[Police] = 20;
  s.PartyStrength[Workers] = -20;
  s.PersonalArmy = 0;
  ASSERT_TRUE(Open());
  EXPECT_EQ(s.TotalStrength, 0);
  // With a total of zero the shares are shown as zero instead of being divided.
  EXPECT_EQ(Cell(7), "0.0%");
  EXPECT_EQ(s.PersonalArmyPercent, 0);
}

TEST_F(PoliceReport, GroupColoursAndClampedOppositions) {
  // Red starts at 65 and yellow at 55, except that guerrillas and prisoners are red even at 0. The
  // text is held within 0 to 100 %. No case touches the police, whose opposition could get the
  // report refused.
  struct Case {
    int party;
    i16 opposition;
    const char* text;
    platform::Color colour;
  } cases[] = {
      {Workers, 150, "100%", platform::colors::Red},   {Workers, 65, "65%", platform::colors::Red},
      {Workers, 64, "64%", platform::colors::Yellow},  {Army, 55, "55%", platform::colors::Yellow},
      {Army, 54, "54%", platform::colors::White},      {Army, -10, "0%", platform::colors::White},
      {Guerrillas, 0, "0%", platform::colors::Red},    {Prisoners, -3, "0%", platform::colors::Red},
  };
  for (const Case& c : cases) {
    s.PartyOpposition[c.party] = c.opposition;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Cell(29 + c.party), c.text) << c.opposition;
    EXPECT_EQ(Ctl(29 + c.party).ForeColor, c.colour) << c.opposition;
    EXPECT_EQ(s.PartyOpposition[c.party], c.opposition) << "the stored value stays";
  }

  // Magenta starts at strength 12, for guerrillas and prisoners alike.
  struct Strength {
    int party;
    i16 strength;
    platform::Color colour;
  } strengths[] = {{Guerrillas, 12, platform::colors::Magenta}, {Guerrillas, 11, platform::colors::White},
                   {Prisoners, 12, platform::colors::Magenta},  {Prisoners, 0, platform::colors::White}};
  for (const Strength& c : strengths) {
    s.PartyStrength[c.party] = c.strength;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Ctl(9 + c.party).ForeColor, c.colour) << c.party << " " << c.strength;
  }

  // Favour is 100 less the American opposition, green from 30 up. It is held at 100 but has no
  // floor, so 105 shows as -5%. For -32768 the difference is 32,868, beyond 16 bits, and must be
  // worked out in a wider type.
  struct Favour {
    i16 opposition;
    const char* text;
    platform::Color colour;
  } favours[] = {{70, "30%", platform::colors::Green},
                 {71, "29%", platform::colors::Red},
                 {-5, "100%", platform::colors::Green},
                 {105, "-5%", platform::colors::Red},
                 {-32768, "100%", platform::colors::Green}};
  for (const Favour& c : favours) {
    s.AmericanOpposition = c.opposition;
    ASSERT_TRUE(Open());
    EXPECT_EQ(t.Caption("frmPolice", "lblAF"), c.text) << c.opposition;
    EXPECT_EQ(t.Ctl("frmPolice", "lblAF").ForeColor, c.colour) << c.opposition;
  }
}

TEST_F(PoliceReport, CountryOppositionColours) {
  using namespace platform::colors;
  constexpr platform::Color kAny = 0xFFFFFFFF;  // the background does not show
  // Only the workers count, so the country's opposition is theirs.
  s.PartyPopulation.fill(0);
  s.PartyPopulation[Workers] = 100000;
  // The text stops at 100% but the colours follow the unheld value: yellow from 80, red from 100,
  // a white background from 120, a yellow one from 140, and black on red from 160. High and low
  // cases are mixed, so a colour or background left over from the previous opening would show.
  struct Case {
    i16 opposition;
    const char* text;
    platform::Color fore;
    bool transparent;
    platform::Color back;
  } cases[] = {
      {160, "100%", Black, false, Red}, {51, "51%", White, true, kAny},       {80, "80%", Yellow, true, Black},
      {140, "100%", Red, false, Yellow}, {99, "99%", Yellow, true, Black}, {120, "100%", Red, false, White},
      {159, "100%", Red, false, Yellow}, {100, "100%", Red, true, Black},  {130, "100%", Red, false, White},
      {119, "100%", Red, true, Black},   {79, "79%", White, true, kAny},      {300, "100%", Black, false, Red},
      {-30, "0%", White, true, kAny},
  };
  for (const Case& c : cases) {
    s.PartyOpposition[Workers] = c.opposition;
    ASSERT_TRUE(Open());
    SCOPED_TRACE(c.opposition);
    // The stored popularity is not held either: opposition 300 leaves -200.
    EXPECT_EQ(s.Popularity, 100 - c.opposition);
    EXPECT_EQ(Cell(42), c.text);
    platform::Control& cell = Ctl(42);
    EXPECT_EQ(cell.ForeColor, c.fore);
    EXPECT_EQ(cell.Transparent, c.transparent);
    if (c.back != kAny) {
      EXPECT_EQ(cell.BackColor, c.back);
    }
  }
}

TEST_F(PoliceReport, ViewPoliceChiefs) {
  // Row 0 is the serving chief and rows 1 to 10 are candidates, so this leaves row 10 as the only
  // one unused.
  for (int r = 1; r <= 9; ++r) s.PoliceChiefs[r] = kUsed;
  // Both tables are copied, as viewing the chiefs may rebuild them.
  const ChiefTable police = s.PoliceChiefs;
  const ChiefTable army = s.ArmyChiefs;
  ASSERT_TRUE(Open());
  t.ClearSounds();
  ASSERT_TRUE(t.Click("frmPolice", "Command3"));
  EXPECT_EQ(t.Sounds(), std::vector<std::string>{"click.wav"});
  EXPECT_FALSE(t.IsVisible("frmPolice"));
  ASSERT_TRUE(t.IsVisible("frmPolc"));
  EXPECT_FALSE(t.IsModal("frmPolc"));
  EXPECT_EQ(t.Caption("frmPolc", "Label5"), "POLICE CHIEFS");
  const ChiefRow& chief = police[0];
  EXPECT_EQ(t.Caption("frmPolc", "Label1", 0), chief[Rank].Text() + " " + chief[Name].Text());
  // Label1 is laid out in three runs of eleven: names from 0, abilities from 11, ambitions from
  // 22. Row 4 therefore has its ability in label 15.
  EXPECT_EQ(t.Caption("frmPolc", "Label1", 11), std::to_string(chief[Ability].Number()));
  EXPECT_EQ(t.Caption("frmPolc", "Label1", 22), std::to_string(chief[Ambition].Number()));
  // Rank and name are joined by a space, and the empty rank leaves that space in front.
  EXPECT_EQ(t.Caption("frmPolc", "Label1", 4), " EMPTY");
  EXPECT_EQ(t.Caption("frmPolc", "Label1", 15), "0");
  EXPECT_EQ(s.PoliceChiefs, police) << "one candidate is left: nothing is rebuilt";
  EXPECT_EQ(s.ArmyChiefs, army);

  // With the last candidate used, viewing rebuilds both tables; the list
  // still shows what it listed.
  s.PoliceChiefs[10] = kUsed;
  ASSERT_TRUE(Open());
  ASSERT_TRUE(t.Click("frmPolice", "Command3"));
  // The labels are filled before the rebuild, so row 10 still reads as used although the table
  // behind it is already new.
  EXPECT_EQ(t.Caption("frmPolc", "Label1", 10), " EMPTY");
  for (int r = 0; r <= 10; ++r) EXPECT_NE(s.PoliceChiefs[r][Name].Text(), "EMPTY") << r;
  EXPECT_NE(s.PoliceChiefs[0], police[0]) << "the serving chief is drawn anew too";
  EXPECT_NE(s.ArmyChiefs, army);
}
