// The army screen from the menu: its lines, the islands and bases on the
// map, the view of the army chiefs with its rebuild, and the intelligence
// report's bars and paragraph.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/ChiefList.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// A candidate who has been used up: the name "EMPTY" is the marker, and the rank is an empty text.
// A list that joins rank and name with a space therefore shows " EMPTY", with the space in front.
const ChiefRow kUsed{ChiefCell(""), ChiefCell("EMPTY"), ChiefCell(0), ChiefCell(0)};

// s is bound to the state inside t, so t has to be declared before it; tests change s and then
// open the screen to see the effect.
struct ArmyScreen : ::testing::Test {
  TestGame t;
  GameState& s = t.State();
  void SetUp() override { t.StartReign(Normal); }

  bool Open() { return t.Click("frmMain", "Label5", 3) && t.IsVisible("frmArmy"); }
  bool Shown(const char* control) { return t.Ctl("frmArmy", control).Visible; }
  std::string Line(const char* control) { return t.Caption("frmArmy", control); }
};

// Works for any chief row, so it also gives the expected line after the tables have been rebuilt.
std::string ChiefLine(const ChiefRow& r) {
  return "ARMY CHIEF IS " + r[Rank].Text() + " " + r[Name].Text() + " " + r[Ability].Text() + "/" + r[Ambition].Text();
}

}  // namespace

// The strengths are printed as they are held, a negative one with its sign. Those of the three
// neighbours are taken from the state, so the test does not depend on what a new reign gives them.
TEST_F(ArmyScreen, FreshReignLines) {
  s.PartyStrength[Army] = 1234;  // plain digits, no thousands mark
  s.PartyStrength[Guerrillas] = -5;
  t.ClearSounds();
  ASSERT_TRUE(Open());
  EXPECT_FALSE(t.IsModal("frmArmy"));
  EXPECT_EQ(t.Sounds(), std::vector<std::string>{"click.wav"});
  EXPECT_EQ(Line("Label1"), ChiefLine(s.ArmyChiefs[0]));
  EXPECT_EQ(Line("Label2"), "Our army's strength is 1234");
  EXPECT_EQ(Line("Label3"), "Guerrillas' strength is -5");
  EXPECT_EQ(Line("Label4"), "Hermosita's strength is " + std::to_string(s.HermositaStrength));
  EXPECT_EQ(Line("Label5"), "Feraz's strength is " + std::to_string(s.FerazStrength));
  EXPECT_EQ(Line("Label6"), "Descalza's strength is " + std::to_string(s.DescalzaStrength));
  EXPECT_EQ(Line("Label7"), "We are in peace with all of our neigbors");
  for (const char* c : {"Label10", "Label11", "Label12", "Image8", "Label8", "Image9", "Label9"})
    EXPECT_FALSE(Shown(c)) << c;
}

// WarState 1 has two readings: with AttackingGuerrillas set it is the attack on the guerrillas,
// without it the war with Hermosita. The screen has to look at the attack flag as well as the war
// number. Each pass opens it again from the menu, which must write the line anew.
TEST_F(ArmyScreen, WarLine) {
  struct Case {
    u8 attacking, war;
    const char* line;
  } cases[] = {
      {0, 0, "We are in peace with all of our neigbors"},   {1, 1, "We are currently attacking the Guerrillas!"},
      {0, 1, "We are in war with Hermosita!"},               {0, 2, "We are in war with Feraz!"},
      {0, 3, "We are in war with Descalza!"},
  };
  for (const Case& c : cases) {
    s.AttackingGuerrillas = c.attacking;
    s.WarState = c.war;
    ASSERT_TRUE(Open());
    EXPECT_EQ(Line("Label7"), c.line);
  }
}

// The markers appear in the order of the sales, lower, upper and then middle, and stay on for the
// later ones. Each base depends on its own flag alone, whatever the number of islands.
TEST_F(ArmyScreen, IslandsAndBasesOnTheMap) {
  struct Case {
    u8 islands, naval, air;
    bool lower, upper, middle;
  } cases[] = {
      {0, 0, 0, false, false, false},
      {1, 0, 1, true, false, false},
      {2, 1, 0, true, true, false},
      {3, 1, 1, true, true, true},
  };
  for (const Case& c : cases) {
    // A game of its own for each case, since an island marker once shown stays on when the screen
    // is opened again.
    TestGame g;
    g.StartReign(Normal);
    g.State().IslandsSold = c.islands;
    g.State().UsaNavalBase = c.naval;
    g.State().UsaAirBase = c.air;
    ASSERT_TRUE(g.Click("frmMain", "Label5", 3));
    // The three values are packed into one number for the trace: 311 means three islands sold and
    // both bases present.
    SCOPED_TRACE(c.islands * 100 + c.naval * 10 + c.air);
    auto shown = [&](const char* control) { return g.Ctl("frmArmy", control).Visible; };
    EXPECT_EQ(shown("Label10"), c.lower);
    EXPECT_EQ(shown("Label11"), c.upper);
    EXPECT_EQ(shown("Label12"), c.middle);
    EXPECT_EQ(shown("Image8"), c.naval == 1);
    EXPECT_EQ(shown("Label8"), c.naval == 1);
    EXPECT_EQ(shown("Image9"), c.air == 1);
    EXPECT_EQ(shown("Label9"), c.air == 1);
  }
}

// Opening the screen again does not hide an island marker, even with IslandsSold back at 0, while
// the picture and the label of a base are set both ways each time.
TEST_F(ArmyScreen, SoldMarkersStayButBasesFollowTheState) {
  s.IslandsSold = 2;
  s.UsaNavalBase = 1;
  ASSERT_TRUE(Open());
  s.IslandsSold = 0;
  s.UsaNavalBase = 0;
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Shown("Label10"));
  EXPECT_TRUE(Shown("Label11"));
  EXPECT_FALSE(Shown("Image8"));
  EXPECT_FALSE(Shown("Label8"));
}

// Label1 holds three columns of eleven: 0 to 10 for rank and name, 11 to 21 for ability and 22 to
// 32 for ambition. Row 3 thus has its ability at 14 and its ambition at 25. Row 0 is the chief in
// office. One used candidate is not enough for a rebuild, so both tables must come out unchanged.
TEST_F(ArmyScreen, ViewArmyChiefs) {
  s.ArmyChiefs[4] = kUsed;
  ASSERT_TRUE(Open());
  const ChiefTable army = s.ArmyChiefs, police = s.PoliceChiefs;
  t.ClearSounds();
  ASSERT_TRUE(t.Click("frmArmy", "Command1"));
  EXPECT_EQ(t.Sounds(), std::vector<std::string>{"click.wav"});
  EXPECT_FALSE(t.IsVisible("frmArmy"));
  ASSERT_TRUE(t.IsVisible("frmArmyC"));
  EXPECT_FALSE(t.IsModal("frmArmyC"));
  EXPECT_EQ(t.Caption("frmArmyC", "Label5"), "ARMY CHIEFS");
  for (int r = 0; r <= 10; ++r) {
    EXPECT_EQ(t.Caption("frmArmyC", "Label1", r), army[r][Rank].Text() + " " + army[r][Name].Text());
    EXPECT_EQ(t.Caption("frmArmyC", "Label1", r + 11), army[r][Ability].Text());
    EXPECT_EQ(t.Caption("frmArmyC", "Label1", r + 22), army[r][Ambition].Text());
  }
  EXPECT_EQ(t.Caption("frmArmyC", "Label1", 4), " EMPTY");
  EXPECT_EQ(s.ArmyChiefs, army);
  EXPECT_EQ(s.PoliceChiefs, police);
}

// The button rebuilds the army and the police table together, but only when all ten candidates of
// the army carry the marker. One row left with another name prevents it, and a different case or a
// trailing space is enough to make the name another one.
TEST_F(ArmyScreen, ChiefTablesRebuiltOnceEveryCandidateIsUsed) {
  struct Case {
    int used;               // candidate rows 1..used carry the marker
    const char* lastName;   // a different name in the next row, if any
    bool rebuilt;
  } cases[] = {
      {9, nullptr, false},
      {9, "Empty", false},   // the marker is compared exactly
      {9, "EMPTY ", false},
      {10, nullptr, true},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.StartReign(Normal);
    GameState& st = g.State();
    // Row 0 is left alone because it holds the chief in office and is not a candidate.
    for (int r = 1; r <= c.used; ++r) st.ArmyChiefs[r] = kUsed;
    // A last name is given only together with nine used rows, so it lands in row 10, the last one
    // of the table.
    if (c.lastName) st.ArmyChiefs[c.used + 1][Name] = ChiefCell(c.lastName);
    const ChiefTable army = st.ArmyChiefs, police = st.PoliceChiefs;
    SCOPED_TRACE(std::to_string(c.used) + (c.lastName ? c.lastName : ""));
    ASSERT_TRUE(g.Click("frmMain", "Label5", 3));
    ASSERT_TRUE(g.Click("frmArmy", "Command1"));
    // The list shows the table as it was when the button was pressed.
    EXPECT_EQ(g.Caption("frmArmyC", "Label1", 0), army[0][Rank].Text() + " " + army[0][Name].Text());
    EXPECT_EQ(g.Caption("frmArmyC", "Label1", 10), army[10][Rank].Text() + " " + army[10][Name].Text());
    if (!c.rebuilt) {
      EXPECT_EQ(st.ArmyChiefs, army);
      EXPECT_EQ(st.PoliceChiefs, police);
      continue;
    }
    EXPECT_NE(st.ArmyChiefs[0], army[0]) << "a new army chief serves";
    EXPECT_NE(st.PoliceChiefs[0], police[0]) << "a new police chief serves";
    for (int r = 1; r <= 10; ++r) EXPECT_NE(st.ArmyChiefs[r][Name].Text(), "EMPTY");
    // The list on show still has the old rows, so the new ones are seen only by going back through
    // the menu. That second look must also leave them as they are, since no candidate carries the
    // marker now.
    const ChiefTable rebuilt = st.ArmyChiefs;
    ASSERT_TRUE(g.Click("frmMain", "Label5", 3));
    EXPECT_EQ(g.Caption("frmArmy", "Label1"), ChiefLine(rebuilt[0]));
    ASSERT_TRUE(g.Click("frmArmy", "Command1"));
    EXPECT_EQ(st.ArmyChiefs, rebuilt) << "a full table is not rebuilt again";
    EXPECT_EQ(g.Caption("frmArmyC", "Label1", 3), rebuilt[3][Rank].Text() + " " + rebuilt[3][Name].Text());
  }
}

namespace {

// The report is one of these openings or a sentence naming parties, followed by one ending. The
// spaces at the joins are part of the texts, so "about it. " and " Also" meet with two spaces
// between them.
const char* const kNoRevolution =
    "There are no parties unhappy or strong enough to start a revolution so don't worry about it. ";
const char* const kNoAttempt = " Also notice that we will not have any assasination attempts next month!";
const char* const kWeak =
    " Nothing to worry about if you are prepared, but we could have a week assasination attempt next month.";
const char* const kStrong = " Watch out because we could have a strong assasination attempt next month!";
const char* const kDangerous =
    " Be carefull, we could have a strong and really dangerous assasination attempt next month!";

// A party's values for the report; the others stay calm (opposition 40,
// strength 40, no cooldowns).
struct PartyValues {
  // The cases fill these by position: {90, 50, 2, 0} is opposition 90, strength 50, a revolution
  // cooldown of 2 and no attempt cooldown.
  i16 opposition, strength;
  u8 revCooldown = 0, attemptCooldown = 0;
};

struct ReportCase {
  const char* what;
  std::map<int, PartyValues> parties;
  std::string text;
  // A bar grows by 300 for each point of opposition above 64: 65 gives 195 + 300 = 495 and 80
  // gives 195 + 16 * 300 = 4995. It does not stop at 100, as the last case shows with 150 and 101.
  std::map<int, int> red, yellow;  // bars other than 195 twips
};

}  // namespace

// In these cases an opposition of 65 is what makes a party dangerous, and its strength decides
// how: from 30 up it can lead a revolution and gets a red bar, below that it may try an attempt
// and gets a yellow one. So 65 with 30 leads, 65 with 29 attempts and 64 with 90 does neither. A
// party can attempt and also join in, as the Industrialists do. With several attempts only one
// closing sentence appears.
TEST_F(ArmyScreen, IntelligenceReport) {
  const ReportCase cases[] = {
      {"nobody unhappy enough", {{Businessmen, {60, 40}}, {Army, {64, 90}}}, std::string(kNoRevolution) + kNoAttempt, {}, {}},
      {"two leaders, two joiners, one attempt",
       {{Workers, {70, 35}}, {Police, {66, 40}}, {Peasants, {58, 40}}, {Industrialists, {80, 10}}},
       std::string("The Workers or the Police could start a revolution and if this happens Peasants and Industrialists "
                   "might join in!") +
           kStrong,
       {{Workers, 1995}, {Police, 795}},
       {{Industrialists, 4995}}},
      {"a leader alone",
       {{Army, {65, 30}}},
       std::string("The Army could start a revolution, but there are no other parties willing to support them!") +
           kNoAttempt,
       {{Army, 495}},
       {}},
      {"cooldowns",
       {{Workers, {90, 50, 2, 0}}, {Peasants, {70, 10, 0, 1}}, {Landowners, {65, 30}}, {Police, {99, 5, 1, 1}}},
       std::string("The Landowners could start a revolution and if this happens Peasants might join in!") + kNoAttempt,
       {{Landowners, 495}},
       {}},
      {"the last attempt decides", {{Workers, {65, 29}}, {Army, {70, 5}}}, std::string(kNoRevolution) + kDangerous, {},
       {{Workers, 495}, {Army, 1995}}},
      {"a weak attempt alone", {{Businessmen, {66, 1}}}, std::string(kNoRevolution) + kWeak, {}, {{Businessmen, 795}}},
      {"opposition beyond 100", {{Police, {150, 50}}, {Landowners, {101, 2}}},
       std::string("The Police could start a revolution and if this happens Landowners might join in!") + kStrong,
       {{Police, 195 + 86 * 300}},
       {{Landowners, 195 + 37 * 300}}},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All seven parties are written in each pass, so nothing is left over from the case before. A
    // revolution cooldown keeps a party from leading and from joining, an attempt cooldown only
    // from an attempt: the Peasants with 70, 10, 0, 1 still join in.
    for (int k = 1; k <= 7; ++k) {
      PartyValues v{40, 40};
      if (auto it = c.parties.find(k); it != c.parties.end()) v = it->second;
      s.PartyOpposition[k] = v.opposition;
      s.PartyStrength[k] = v.strength;
      s.RevCooldown[k] = v.revCooldown;
      s.AssasinCooldown[k] = v.attemptCooldown;
    }
    // A full copy, so the end of the pass can show that reading the report changes neither the
    // oppositions nor the chiefs.
    const GameState before = s;
    ASSERT_TRUE(Open());
    t.ClearSounds();
    ASSERT_TRUE(t.Click("frmArmy", "Command2"));
    EXPECT_EQ(t.Sounds(), std::vector<std::string>{"click.wav"});
    EXPECT_FALSE(t.IsVisible("frmArmy"));
    ASSERT_TRUE(t.IsVisible("frmAIN"));
    EXPECT_FALSE(t.IsModal("frmAIN"));
    EXPECT_EQ(t.Caption("frmAIN", "Label4"), c.text);
    // Bars without an entry are checked too and must be back at 195, which catches a width left
    // over from an earlier case.
    for (int k = 1; k <= 7; ++k) {
      auto width = [](const std::map<int, int>& m, int k) { return m.count(k) ? m.at(k) : 195; };
      EXPECT_EQ(t.Ctl("frmAIN", "Rpro", k).Width, width(c.red, k)) << "red bar of party " << k;
      EXPECT_EQ(t.Ctl("frmAIN", "APro", k).Width, width(c.yellow, k)) << "yellow bar of party " << k;
    }
    EXPECT_EQ(s.PartyOpposition, before.PartyOpposition);
    EXPECT_EQ(s.ArmyChiefs, before.ArmyChiefs);
  }
}
