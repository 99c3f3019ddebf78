// Coups and party revolutions: the chiefs' rolls, which party rises and who
// joins it, the revolution text, and the flight from the country.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "support/TestGame.h"

namespace zk::test {
namespace {

// The draw that makes a die of `sides` show `face`.
double Face(int face, int sides) { return (face - 0.5) / sides; }

// The roll of the month's random event that stands for "the opposition
// drops" on the Normal level: it shows that the chain went on to the events.
constexpr double kEventDraw = 5.5 / 9;
// kEventDraw is Face(6, 9), and the event's die has 9 sides on Normal, so EventRoll then reads 6.
constexpr int kEventSeen = 6;

const char kArmyBetrayal[] = "Mr.President, Army chief betrayed you and he is trying to seize power!";
const char kPoliceBetrayal[] = "Mr.President, Police chief betrayed you and he is trying to seize power!";

// What the revolution dialog showed while it waited.
struct Outbreak {
  bool shown = false;
  bool modal = false;
  bool mainEnabled = true;
  bool red = false;
  std::string text;
  std::vector<std::string> sounds;
  int drawsLeft = -1;
};

// A Normal reign in its fifth month where nothing stirs: oppositions of 20,
// chiefs without ambition, no party free to attempt an assassination.
struct RevGame {
  // StartReign() has to come first, since it sets up the reign whose values are then replaced. The
  // new values sit under the limits tested below: a start needs an opposition of 66 and a coup an
  // ambition of 6, while month 5 is past the third, in which no coup comes. EventRoll is zeroed so
  // that PassedOn() cannot take an old 6 for a new one.
  RevGame() {
    t.StartReign(Normal);
    for (int p = Workers; p <= Police; ++p) {
      s.PartyOpposition[p] = 20;
      s.AssasinCooldown[p] = 3;
    }
    s.MonthsInPower = 5;
    s.ArmyChiefs[0][Ambition] = 1;
    s.PoliceChiefs[0][Ambition] = 1;
    s.EventRoll = 0;
    t.game.Get<frmMain>().Enabled = false;  // as the month left it
  }
  frmMain& main() { return t.game.Get<frmMain>(); }

  void Push(const std::vector<std::pair<int, int>>& faces) {
    for (auto [face, sides] : faces) t.random.Push(Face(face, sides));
  }
  // The month went past the coup and revolution checks to its events.
  bool PassedOn() { return s.EventRoll == kEventSeen && t.random.Pending() == 0; }

  // Runs `step` with a step queued for the revolution dialog: its state is
  // noted, then `answer` is clicked.
  Outbreak Run(const std::function<void()>& step, const std::string& answer = "Command2") {
    // Shared and captured by value because the step can outlive this call: if no dialog comes up,
    // it stays in the loop's queue after Run() has returned.
    auto seen = std::make_shared<Outbreak>();
    t.loop.Queue("answer the revolution", [this, seen, answer] {
      seen->shown = t.IsVisible("frmRev");
      seen->modal = t.IsModal("frmRev");
      seen->mainEnabled = t.IsEnabled("frmMain");
      seen->red = t.Form("ZemKolvar").BackColor == platform::colors::Red;
      seen->text = t.Caption("frmRev", "Label2");
      seen->sounds = t.Sounds();
      seen->drawsLeft = static_cast<int>(t.random.Pending());
      // The click closes the modal dialog, which lets step() below return; everything noted above
      // has to be read before it.
      EXPECT_TRUE(t.Click("frmRev", answer));
    });
    t.ClearSounds();
    step();
    EXPECT_EQ(t.loop.Queued(), seen->shown ? 0u : 1u);
    return *seen;
  }

  // Slots are read in ascending order, so expected lists must be written in party order. Slot 0
  // belongs to no party and is read as well, so that a stray mark there shows up.
  std::vector<int> Rebels() {
    std::vector<int> in;
    for (int p = 0; p <= 9; ++p)
      if (s.InRevolution[p]) in.push_back(p);
    return in;
  }

  TestGame t;
  GameState& s = t.State();
};

// A chief is tested from the fourth month on, with an ambition of 6 or more and a strength of at
// least 40 for the Army or 25 for the Police. The die has 17 sides less ambition and level,
// counting Easy as 0, Normal as 1 and Hard as 2, and a 1 or 2 starts the coup: ambition 7 on
// Normal gives 17 - 7 - 1 = 9 sides, ambition 10 on Hard gives 5. The police chief is rolled for
// only if the army chief did not rise.
TEST(RevolutionCoup, ChiefsAreTestedInTurn) {
  struct Case {
    const char* what;
    int month;
    Difficulty level;
    int armyStrength, armyAmbition, policeStrength, policeAmbition;
    std::vector<std::pair<int, int>> faces;
    int coupChief;
  } cases[] = {
      {"third month: no coup", 3, Normal, 70, 10, 25, 10, {}, 0},
      {"army at 40 and ambition 6 rises on 2", 4, Normal, 40, 6, 25, 1, {{2, 10}}, ArmyChiefPost},
      {"army fails on 3", 4, Normal, 40, 6, 24, 10, {{3, 10}}, 0},
      {"army at 39 is not tested; police at 25 rise on 1", 4, Normal, 39, 10, 25, 6, {{1, 10}}, PoliceChiefPost},
      {"ambitions of 5 are not tested", 4, Normal, 70, 5, 40, 5, {}, 0},
      {"police at 24 are not tested", 4, Normal, 70, 1, 24, 10, {}, 0},
      {"a failed army roll is followed by the police roll", 4, Normal, 70, 6, 25, 6, {{3, 10}, {2, 10}},
       PoliceChiefPost},
      {"both fail", 4, Normal, 70, 6, 25, 7, {{3, 10}, {3, 9}}, 0},
      {"an army coup spares the police roll", 4, Normal, 70, 6, 25, 10, {{1, 10}}, ArmyChiefPost},
      {"ambition 10 on Hard: a die of 5", 4, Hard, 70, 10, 0, 0, {{2, 5}}, ArmyChiefPost},
      {"ambition 10 on Hard fails on 3", 4, Hard, 70, 10, 0, 0, {{3, 5}}, 0},
      {"ambition 6 on Easy: a die of 11", 4, Easy, 70, 6, 0, 0, {{3, 11}}, 0},
  };
  // Each face is drawn at its lower edge, its centre and its upper edge.
  for (const double at : {0.0, 0.5, 1.0 - 1e-9}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(at) + " of the face");
      RevGame g;
      GameState& s = g.s;
      s.DifficultyLevel = static_cast<u8>(c.level);
      s.MonthsInPower = static_cast<i16>(c.month);
      s.PartyStrength[Army] = static_cast<i16>(c.armyStrength);
      s.ArmyChiefs[0][Ambition] = c.armyAmbition;
      s.PartyStrength[Police] = static_cast<i16>(c.policeStrength);
      s.PoliceChiefs[0][Ambition] = c.policeAmbition;
      s.CoupChief = 2;  // left from an earlier month
      // For face 2 of 10 the draws are 0.1, 0.15 and just under 0.2; the last offset stays below 1
      // because 0.2 itself would already show a 3.
      for (auto [face, sides] : c.faces) g.t.random.Push((face - 1 + at) / sides);
      // Only a month without a coup reaches its events, and their die has 10 sides less the level,
      // so the centre of face 6 moves with the level.
      if (c.coupChief == 0) g.t.random.Push(Face(kEventSeen, 10 - c.level));  // the month's event
      const int drawsBefore = g.t.random.draws;

      g.main().Drakovis();

      EXPECT_EQ(s.CoupChief, c.coupChief);
      if (c.coupChief == 0) {
        // The extra draw is the event's roll. With oppositions of 20 the party scan throws no die
        // at all.
        EXPECT_EQ(g.t.random.draws - drawsBefore, static_cast<int>(c.faces.size()) + 1);
        EXPECT_TRUE(g.PassedOn());
        EXPECT_FALSE(g.t.IsVisible("frmMes3"));
        EXPECT_EQ(s.RevStarter, 0);
        continue;
      }
      const int party = c.coupChief == ArmyChiefPost ? Army : Police;
      EXPECT_EQ(g.t.random.draws - drawsBefore, static_cast<int>(c.faces.size()));
      EXPECT_TRUE(g.t.IsVisible("frmMes3"));
      // The message is not modal, so Drakovis() returns with it still open. The starter and the
      // rebels are marked by now, but the dialog and the count of revolutions wait for its button.
      EXPECT_FALSE(g.t.IsModal("frmMes3"));
      EXPECT_EQ(g.t.Caption("frmMes3", "Label1"), c.coupChief == ArmyChiefPost ? kArmyBetrayal : kPoliceBetrayal);
      EXPECT_EQ(s.RevStarter, party);
      EXPECT_EQ(g.Rebels(), std::vector<int>{party});
      EXPECT_FALSE(g.t.IsVisible("frmRev"));
      EXPECT_EQ(s.Revolutions, 0);
    }
  }
}

TEST(RevolutionCoup, OoopsBreaksOutTheChiefsRevolutionAlone) {
  RevGame g;
  GameState& s = g.s;
  s.ArmyChiefs[0][Ambition] = 8;
  s.PartyOpposition[Police] = 90;  // a party that would join a revolution, but not a coup
  s.Revolutions = 2;
  g.Push({{2, 8}});
  g.main().Drakovis();
  ASSERT_TRUE(g.t.IsVisible("frmMes3"));

  // The revolution dialog opens inside this click, so the click itself is the step that Run() has
  // to be given.
  const Outbreak seen = g.Run([&] { EXPECT_TRUE(g.t.Click("frmMes3", "Command1")); });
  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(seen.modal);
  EXPECT_FALSE(seen.mainEnabled);
  EXPECT_FALSE(g.t.IsVisible("frmMes3"));
  EXPECT_TRUE(seen.red);
  EXPECT_EQ(seen.sounds, (std::vector<std::string>{"click.wav", "croud.wav"}));
  EXPECT_EQ(seen.drawsLeft, 0);
  // The Army's 70 of a total strength of 263.
  EXPECT_EQ(seen.text,
            "Mr.President, the Army started a war against you! Their strength is at 27% what do you want to do?");
  EXPECT_EQ(s.Revolutions, 3);
  EXPECT_EQ(s.RevStrength, 70);
  EXPECT_EQ(s.TotalStrength, 263);
  EXPECT_EQ(s.RevPercent, 27);
  EXPECT_EQ(g.Rebels(), std::vector<int>{Army});

  // "Stay and fight!" leads to the list of parties with the chief still in his coup.
  EXPECT_FALSE(g.t.IsVisible("frmRev"));
  EXPECT_TRUE(g.t.IsVisible("frmChoose"));
  EXPECT_EQ(s.CoupChief, ArmyChiefPost);
  EXPECT_FALSE(g.t.IsEnabled("frmMain"));
}

// A start needs an opposition above 65, a strength of at least 30 and a throw on a die of 12,
// where 66 succeeds up to 6. Joining is thrown on a die of 10, where 60 succeeds up to 5; 55 is
// too little, and strength does not count. A party short of opposition or strength throws nothing,
// while a running cooldown stops a party only after its die is thrown, so that face must be listed
// too.
TEST(RevolutionParty, PartiesStartAndJoinAtTheirThresholds) {
  struct Party {
    // A strength of -1 keeps the one the reign began with, such as the Army's 70.
    int opposition, strength = -1, cooldown = 0;
  };
  struct Case {
    const char* what;
    std::map<int, Party> parties;
    // Start rolls come first, in party order and up to the first success, then the join rolls of
    // the others in party order. With Workers at 66 and Peasants at 70, {7, 12} fails the Workers,
    // {1, 12} starts the Peasants and {6, 10} lets the Workers join after all.
    std::vector<std::pair<int, int>> faces;
    int starter;
    std::vector<int> rebels;
  } cases[] = {
      {"opposition 65 never starts", {{Workers, {65}}}, {}, 0, {}},
      {"strength 29 never starts", {{Workers, {66, 29}}}, {}, 0, {}},
      {"66 and 30 start on 6", {{Workers, {66, 30}}}, {{6, 12}}, Workers, {Workers}},
      {"66 fails on 7", {{Workers, {66, 30}}}, {{7, 12}}, 0, {}},
      {"130 starts on 12", {{Army, {130}}}, {{12, 12}}, Army, {Army}},
      {"a running cooldown stops a certain start", {{Workers, {130, 30, 1}}}, {{1, 12}}, 0, {}},
      {"the scan goes on after a failed start, and the failed party may join",
       {{Workers, {66, 30}}, {Peasants, {70, 30}}},
       {{7, 12}, {1, 12}, {6, 10}},
       Peasants,
       {Workers, Peasants}},
      {"55 never joins; 60 joins on 5 but not on 6",
       {{Workers, {66, 30}}, {Peasants, {55}}, {Businessmen, {60}}, {Industrialists, {60}}},
       {{1, 12}, {5, 10}, {6, 10}},
       Workers,
       {Workers, Businessmen}},
      {"a cooldown stops a joiner; strength does not matter",
       {{Landowners, {100, 40}}, {Peasants, {100, 30, 2}}, {Police, {100, 1}}},
       {{1, 12}, {1, 10}, {1, 10}},
       Landowners,
       {Landowners, Police}},
      {"the first starter ends the scan", {{Workers, {100, 30}}, {Army, {100}}}, {{1, 12}, {9, 10}}, Workers,
       {Workers, Army}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RevGame g;
    GameState& s = g.s;
    for (const auto& [p, party] : c.parties) {
      s.PartyOpposition[p] = static_cast<i16>(party.opposition);
      if (party.strength >= 0) s.PartyStrength[p] = static_cast<i16>(party.strength);
      s.RevCooldown[p] = static_cast<u8>(party.cooldown);
    }
    g.Push(c.faces);
    if (c.starter == 0) g.t.random.Push(kEventDraw);
    std::int64_t strength = 0;
    // Added up before the run from the expected rebels, so it checks RevStrength independently of
    // the marks the game sets.
    for (int p : c.rebels) strength += s.PartyStrength[p];

    const Outbreak seen = g.Run([&] { g.main().Drakovis(); });

    EXPECT_EQ(s.RevStarter, c.starter);
    EXPECT_EQ(g.Rebels(), c.rebels);
    if (c.starter == 0) {
      EXPECT_FALSE(seen.shown);
      EXPECT_TRUE(g.PassedOn());
      continue;
    }
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.drawsLeft, 0);
    EXPECT_EQ(s.RevStrength, strength);
  }
}

TEST(RevolutionParty, TextNamesTheStarterAndTheJoiners) {
  const std::string tail = "% what do you want to do?";
  struct Case {
    int starter;
    std::vector<int> joiners;
    std::string text;
  } cases[] = {
      {Industrialists, {}, "Mr.President, the Industrialists started a war against you! Their strength is at 10" + tail},
      {Workers,
       {Peasants, Landowners},
       "Revolution started by the Workers, but they were joined by  the Peasants and Landowners! Revolutioner's "
       "strength is at 30" + tail},
      {Police, {Workers}, "Revolution started by the Police, but they were joined by  the Workers! Revolutioner's "
                          "strength is at 20" + tail},
      {Landowners, {Army}, "Revolution started by the Landowners, but they were joined by  the Army! Revolutioner's "
                           "strength is at 20" + tail},
      {Workers,
       {Peasants, Businessmen, Industrialists},
       "Revolution started by the Workers, but they were joined by  the Peasants and Businessmen and Industrialists! "
       "Revolutioner's strength is at 40" + tail},
      // Every party after a joiner is in: the list reads as an enumeration.
      {Workers,
       {Landowners, Army, Police},
       "Revolution started by the Workers, but they were joined by  the Landowners, Army and Police! Revolutioner's "
       "strength is at 40" + tail},
      {Workers,
       {Peasants, Army, Police},
       "Revolution started by the Workers, but they were joined by  the Peasants, Army and Police! Revolutioner's "
       "strength is at 40" + tail},
      {Army, {Police}, "Revolution started by the Army, but they were joined by  the Police! Revolutioner's strength "
                       "is at 20" + tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RevGame g;
    GameState& s = g.s;
    // Nine parties and the personal army at 10 each make 100, so each rebel party adds 10% to the
    // share.
    for (int k = 1; k <= 9; ++k) s.PartyStrength[k] = 10;
    s.PersonalArmy = 10;  // a total of 100
    s.RevStarter = static_cast<u8>(c.starter);
    s.InRevolution[c.starter] = 1;
    for (int p : c.joiners) s.InRevolution[p] = 1;
    const Outbreak seen = g.Run([&] { g.main().RevolutionStart(); });
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(s.TotalStrength, 100);
  }
}

// One in 200 is half a percent: 0.5 goes to 0, 1.5 to 2, 2.5 to 2 and 3.5 to 4, where rounding
// halves up would give 1, 2, 3 and 4.
TEST(RevolutionParty, ShareRoundsHalvesToEven) {
  // Rebels of 1, 3, 5 and 7 in a total of 200.
  const std::pair<int, int> cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}};
  for (auto [rebels, percent] : cases) {
    SCOPED_TRACE(rebels);
    RevGame g;
    GameState& s = g.s;
    for (int k = 1; k <= 9; ++k) s.PartyStrength[k] = 10;
    s.PartyStrength[Workers] = static_cast<i16>(rebels);
    // The Army takes up what the Workers leave of 130, and the other seven parties add 70, so the
    // total stays at 200 in each case.
    s.PartyStrength[Army] = static_cast<i16>(130 - rebels);
    s.RevStarter = Workers;
    s.InRevolution[Workers] = 1;
    const Outbreak seen = g.Run([&] { g.main().RevolutionStart(); });
    EXPECT_EQ(s.TotalStrength, 200);
    EXPECT_EQ(s.RevPercent, percent);
    EXPECT_NE(seen.text.find(" " + std::to_string(percent) + "% "), std::string::npos) << seen.text;
  }
}

TEST(RevolutionParty, ShareIsTakenOfTheFullSumPastTheHeldTotal) {
  // Nine strengths of 4,000 and a personal army of 4,000: 40,000 in all,
  // while the stored total is held at 32,767.
  RevGame g;
  GameState& s = g.s;
  for (int k = 1; k <= 9; ++k) s.PartyStrength[k] = 4000;
  s.PersonalArmy = 4000;
  s.RevStarter = Workers;
  s.InRevolution[Workers] = 1;
  const Outbreak seen = g.Run([&] { g.main().RevolutionStart(); });
  EXPECT_EQ(s.TotalStrength, 32767);
  // 4,000 of 40,000 is 10%; taken of the held 32,767 it would come out as 12.
  EXPECT_EQ(s.RevPercent, 10);
  EXPECT_NE(seen.text.find(" 10% "), std::string::npos) << seen.text;
}

// By helicopter the die has 30 sides and the face needed grows with the rebels: 100 ask for a 10,
// and 310 are out of reach even of a 30 until one point of personal army tips it. On foot the die
// has 10 sides and a 2 escapes, while a 3 is caught even with 1 rebel against a personal army of
// 50.
TEST(RevolutionFlight, EscapeIsRolledAndTheVerdictFollows) {
  const char kByHelicopter[] = "You try to leave the country, using your escape helicopter.";
  const char kOnFoot[] = "You try to leave the country on foot!";
  const char kExecuted[] =
      "You were arrested and executed by the Revolutioners! The new goverment announced the day of your death "
      "national holiday!";
  const char kEscaped[] = "Congratulations! You made it alive to the United States!";
  struct Case {
    const char* what;
    bool helicopter;
    int rebels, personalArmy, face;
    int dead;
    std::vector<std::string> sounds;
  } cases[] = {
      {"helicopter against 100 escapes on 10", true, 100, 0, 10, 0, {"click.wav", "heliOK.wav"}},
      {"helicopter against 100 is caught on 9", true, 100, 0, 9, 1, {"click.wav", "heliNo.wav"}},
      {"helicopter against 310 is caught even on 30", true, 310, 0, 30, 1, {"click.wav", "heliNo.wav"}},
      {"the personal army makes up the difference", true, 310, 1, 30, 0, {"click.wav", "heliOK.wav"}},
      {"on foot escapes on 2", false, 5, 0, 2, 0, {"click.wav"}},
      {"on foot is caught on 1", false, 5, 0, 1, 1, {"click.wav"}},
      {"on foot is caught on 3 whatever the rebels", false, 1, 50, 3, 1, {"click.wav"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RevGame g;
    GameState& s = g.s;
    // Slot 25 decides between the helicopter and the way on foot.
    s.ActionDone[25] = c.helicopter ? 1 : 0;
    s.PersonalArmy = static_cast<i16>(c.personalArmy);
    s.PartyStrength[Workers] = static_cast<i16>(c.rebels);
    s.RevStarter = Workers;
    s.InRevolution[Workers] = 1;
    // Starts as the opposite of the expected verdict, so a flight that writes nothing fails the
    // check.
    s.PresidentDead = static_cast<i16>(1 - c.dead);
    g.t.random.Push(Face(c.face, c.helicopter ? 30 : 10));

    const Outbreak seen = g.Run(
        [&] {
          g.main().RevolutionStart();
          // Read as soon as the dialog is closed; the verdict's text replaces this one only when
          // Timer2 fires.
          EXPECT_EQ(g.t.Message(), c.helicopter ? kByHelicopter : kOnFoot);
        },
        "Command1");

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(s.RevStrength, c.rebels);
    EXPECT_EQ(s.PresidentDead, c.dead);
    std::vector<std::string> after = g.t.Sounds();
    // Run() cleared the list before its step, so the first entries are those noted at the dialog;
    // without them only the sounds of the flight remain.
    after.erase(after.begin(), after.begin() + static_cast<long>(seen.sounds.size()));
    EXPECT_EQ(after, c.sounds);
    EXPECT_FALSE(g.t.IsVisible("frmRev"));
    EXPECT_TRUE(g.t.IsVisible("frmMain"));
    EXPECT_FALSE(g.t.IsEnabled("frmMain"));
    EXPECT_EQ(g.t.loop.DueIn(g.main().Timer2), 5000);

    g.t.Advance(5000);
    EXPECT_EQ(g.t.Message(), c.dead ? kExecuted : kEscaped);
    EXPECT_EQ(g.t.Form("ZemKolvar").BackColor, platform::colors::Black);
  }
}

}  // namespace
}  // namespace zk::test
