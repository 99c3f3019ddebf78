// Assassination attempts by the parties and by the C.I.A.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "frame/frmMain.h"
#include "support/TestGame.h"
#include "threats/frmAFailed.h"

using namespace zk;
using zk::test::TestGame;
using Sounds = std::vector<std::string>;

namespace {

// Drives the game through scripted random draws and a stepped clock, and checks the road from an
// attempt on the president to its outcome. A test makes a party fit to attempt, pushes the draws
// in the order the game will take them, calls AssasinThink and clicks through the forms. The blow
// falls 5.5 s after "Ooops!" and leads either to death or to frmAFailed, whose answer closes the
// episode. Draws must be pushed before the click or the time step that uses them, as one queue
// serves the whole game.
const char kPartyDead[] = " Y O U    A R E   D E A D ! ";
// Differs from the party's line by one blank after "Y O U"; the texts are compared exactly, so
// they also tell which road killed the president.
const char kCiaDead[] = " Y O U   A R E   D E A D ! ";

// A Normal reign where no party would attempt unless a test makes it.
struct Reign {
  // Must stay above `s`: members are initialised in the order declared, and `s` refers into this
  // object.
  TestGame t;
  GameState& s = t.State();
  Reign() {
    t.StartReign(Normal);
    s.PoliceChiefs[0][Ability] = 10;  // no police roll in a month
    // Well below the 65 an attempt needs, so a test has to call Ready for a party before it can
    // strike.
    for (int p = Workers; p <= Police; ++p) s.PartyOpposition[p] = 20;
    // Gives 100 x 2.5 = 250 to survive on before attack and attempts are taken off, so a survival
    // draw of 0.99 is far above the fatal rolls.
    s.PersonalArmy = 100;
  }
  frmMain& main() { return t.game.Get<frmMain>(); }
  // A party able to attempt; the month's first half has disabled the strip.
  void Ready(int p, int strength = 20, int opposition = 100) {
    s.PartyStrength[p] = static_cast<i16>(strength);
    s.PartyOpposition[p] = static_cast<i16>(opposition);
    main().Enabled = false;
  }
  // The loaded check comes first and cuts the test short, so visibility is asked of a loaded form
  // only.
  bool Shown(const char* form) { return t.IsLoaded(form) && t.IsVisible(form); }
  // "Ooops!" and the blow 5.5 s later, with the survival draw.
  void Blow(double survival) {
    // The click takes the first draw for its sound and the timer takes the second for survival, so
    // the order matters.
    t.random.Push({0.0, survival});
    // A failed ASSERT leaves this helper only, not the test that called it; tests check the
    // resulting form themselves.
    ASSERT_TRUE(t.Click("frmMes", "Command1"));
    t.Advance(5500);
  }
  // The Police's attempt, survived: frmAFailed asks what to do.
  void PoliceSurvived() {
    Ready(Police, 20, 90);
    // The lowest draw makes a 6, below the 9 that an opposition of 90 gives, so the attempt is
    // certain.
    t.random.Push(0.0);
    main().AssasinThink();
    Blow(0.99);
  }
  std::array<i16, 8> Oppositions() {
    std::array<i16, 8> o{};
    // Slot 0 belongs to no party here and stays 0, which lets two snapshots be compared whole.
    for (int p = Workers; p <= Police; ++p) o[p] = s.PartyOpposition[p];
    return o;
  }
  int Marked() {
    int n = 0;
    // Column 1 of a row holds the attack's strength while an attempt is open and 0 otherwise, so
    // this counts open attempts.
    for (const auto& row : s.AttemptStrength) n += row[1] != 0;
    return n;
  }
};

// Inheriting from Reign gives each TEST_F a fresh reign and lets its body use the helpers
// directly.
struct AssassinationTest : ::testing::Test, Reign {};

}  // namespace

TEST_F(AssassinationTest, CiaRoadEndsTheReign) {
  // Raised before the month is started, and no party is made ready, so the C.I.A.'s form is the
  // one to come up.
  s.AmericanOpposition = 71;
  ASSERT_TRUE(t.Click("frmMain", "Label5", 4));
  t.Advance(3000);
  ASSERT_TRUE(t.IsVisible("frmUSA"));
  EXPECT_FALSE(t.IsModal("frmUSA"));
  EXPECT_FALSE(t.IsEnabled("frmMain"));
  EXPECT_EQ(t.Caption("frmUSA", "Label1"), "Assasination attempt from C.I.A !");
  EXPECT_EQ(t.Caption("frmUSA", "Command1"), "Shit!");

  t.ClearSounds();
  ASSERT_TRUE(t.Click("frmUSA", "Command1"));
  EXPECT_EQ(t.Sounds(), (Sounds{"click.wav", "Assasin5.wav"}));
  EXPECT_FALSE(t.IsVisible("frmUSA"));
  EXPECT_EQ(s.AssassinationAttempts, 1);
  EXPECT_EQ(t.loop.DueIn(main().Timer6), 5500);

  // Stops 1 ms short, then takes the last one: the president must live through 5499 ms and be dead
  // at 5500.
  t.Advance(5499);
  EXPECT_EQ(s.PresidentDead, 0);
  t.Advance(1);
  EXPECT_EQ(t.Message(), kCiaDead);
  EXPECT_EQ(s.PresidentDead, 1);
  EXPECT_FALSE(t.IsEnabled("frmMain"));
  EXPECT_EQ(t.loop.DueIn(main().Timer4), 4000);
  EXPECT_EQ(s.MonthsInPower, 2) << "no second half in the C.I.A.'s month";
}

// Who may attempt: strength 29 or less, opposition 65 or more, no cooldown,
// and a draw of 6 to 15 below opposition / 10.
TEST_F(AssassinationTest, ThresholdsAndCooldown) {
  // The draw d becomes 6 + the whole part of 10 x d, so 0.05 gives 6 and 0.99 gives 15. It is set
  // against opposition / 10 with its fraction kept: 65 gives 6.5, which a 6 can still pass.
  struct Case {
    int strength, opposition, cooldown;
    double draw;  // -1: no draw is made
    bool attempts;
  } cases[] = {
      {29, 65, 0, 0.05, true},    // 6 < 6.5
      {29, 65, 0, 0.15, false},   // 7
      {30, 65, 0, -1, false},
      {29, 64, 0, -1, false},
      {29, 100, 0, 0.35, true},   // 9
      {29, 100, 0, 0.45, false},  // 10 is not below 10
      {-5, 160, 0, 0.99, true},   // 15 < 16
      {29, 200, 1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.strength << "/" << c.opposition << "/" << c.cooldown << "/" << c.draw);
    // A new reign for each case, since an attempt leaves a cooldown, a mark and a disabled frmMain
    // behind.
    Reign r;
    r.Ready(Landowners, c.strength, c.opposition);
    r.s.AssasinCooldown[Landowners] = static_cast<u8>(c.cooldown);
    if (c.draw >= 0) r.t.random.Push(c.draw);
    // Without an attempt the month runs on into its second half, which takes these two draws
    // itself. They come after the case's own draw because the scan goes first.
    if (!c.attempts) r.t.random.Push({0.99, 0.99});  // then neither an event nor a request
    r.main().AssasinThink();

    EXPECT_EQ(r.t.random.Pending(), 0u);
    EXPECT_EQ(r.Shown("frmMes"), c.attempts);
    if (c.attempts) {
      EXPECT_EQ(r.t.Caption("frmMes", "Label1"), " Assasination attempt by some of the Landowners!");
      EXPECT_EQ(r.s.AttemptStrength[Landowners][1], 8);
      EXPECT_EQ(r.s.Tmp, Landowners);
      EXPECT_EQ(r.s.AssasinCooldown[Landowners], 5);
      EXPECT_FALSE(r.t.IsEnabled("frmMain"));
    } else {
      EXPECT_EQ(r.s.AttemptStrength[Landowners][1], 0);
      EXPECT_EQ(r.s.EventRoll, 9) << "the random events take the month over";
      // A cooldown of 1 becomes 0, and a 0 stays 0 instead of wrapping round in its unsigned byte.
      EXPECT_EQ(r.s.AssasinCooldown[Landowners], c.cooldown ? c.cooldown - 1 : 0) << "counted down by its second half";
      EXPECT_TRUE(r.t.IsEnabled("frmMain"));
    }
  }
}

TEST_F(AssassinationTest, FirstAttemptingPartyInOrderEndsTheScan) {
  Ready(Workers);
  Ready(Peasants);
  Ready(Army);
  Ready(Police);
  s.AssasinCooldown[Workers] = 2;
  // With opposition at 100 the limit is 10: 0.99 makes 15 and fails, 0.0 makes 6 and passes. The
  // Workers take no draw, as their cooldown rules them out first.
  t.random.Push({0.99, 0.0});  // the Peasants' draw fails, the Army's succeeds
  const int draws = t.random.draws;
  main().AssasinThink();
  EXPECT_EQ(t.random.Pending(), 0u);
  EXPECT_EQ(t.random.draws - draws, 2) << "the Police are not drawn for";
  EXPECT_EQ(t.Caption("frmMes", "Label1"), " Assasination attempt by some of the Army!");
  EXPECT_EQ(Marked(), 1);
  EXPECT_EQ(s.Tmp, Army);
  // Still 2, because an attempt holds back the second half of the month, which does the counting
  // down.
  EXPECT_EQ(s.AssasinCooldown[Workers], 2);
  EXPECT_EQ(s.AssasinCooldown[Peasants], 0);
}

// The whole episode for each party: announcement, blow, executions.
TEST_F(AssassinationTest, KillThemAllPunishesTheAttacker) {
  struct Row {
    int party, strength;
    const char* announcement;
    int attack, strengthAfter, mostKilled;
    // The name as the execution line words it; the announcement has its own wording, so a row
    // holds both.
    const char* name;
  } rows[] = {
      {Workers, 27, " Assasination attempt by some of the Workers!", 6, 22, 100, "Workers"},
      {Peasants, 29, " Assasination attempt by some of the Peasants!", 5, 19, 100, "Peasants"},
      {Businessmen, 29, " Assasination attempt by some of the Bussinesmen!", 7, 19, 30, "Businessmen"},
      {Industrialists, 29, " Assasination attempt by some of the Industrialists!", 9, 19, 20, "Industrialist"},
      {Landowners, 29, " Assasination attempt by some of the Landowners!", 8, 19, 20, "Landowners"},
      {Army, 29, " Assasination attempt by some of the Army!", 9, 19, 40, "Army"},
      {Police, 29, " Assasination attempt by some of the Police!", 10, 19, 30, "Police"},
  };
  // Added to the oppositions after any executions, indexed by party and whoever attacked; the
  // attacker's own rises too.
  const int raised[8] = {0, 5, 5, 5, 3, 3, 3, 0};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Reign g;
    GameState& st = g.s;
    frmMain& m = g.main();
    g.Ready(r.party, r.strength);
    const i32 population = st.PartyPopulation[r.party];
    const i32 victims = st.Victims;

    g.t.random.Push(0.0);
    m.AssasinThink();
    EXPECT_EQ(g.t.Caption("frmMes", "Label1"), r.announcement);
    EXPECT_EQ(st.AttemptStrength[r.party][1], r.attack);

    g.Blow(0.99);
    // One attempt so far, this one: for the Workers 250 - (6 + 1) = 243.
    EXPECT_EQ(m.SurvivalRange, 250 - (r.attack + 1));
    ASSERT_TRUE(g.t.IsVisible("frmAFailed"));

    // Taken after the blow, so that only the effect of the executions is measured.
    const auto before = g.Oppositions();
    g.t.ClearSounds();
    // Near the top of the range, so the row's largest number of dead falls; the Workers lose 100.
    g.t.random.Push(0.999);
    ASSERT_TRUE(g.t.Click("frmAFailed", "Command1"));
    EXPECT_EQ(g.t.Sounds(), (Sounds{"click.wav"}));
    EXPECT_FALSE(g.t.IsVisible("frmAFailed"));
    EXPECT_EQ(st.PartyStrength[r.party], r.strengthAfter);
    EXPECT_EQ(st.Victims, victims + r.mostKilled);
    EXPECT_EQ(st.PartyPopulation[r.party], population - r.mostKilled);
    for (int p = Workers; p <= Police; ++p) EXPECT_EQ(st.PartyOpposition[p], before[p] + raised[p]) << p;
    // The mark goes with the answer, which is what keeps the same attempt from being answered
    // twice.
    for (const auto& row : st.AttemptStrength) EXPECT_EQ(row[1], 0);
    ASSERT_TRUE(g.t.IsVisible("frmMes1"));
    EXPECT_EQ(g.t.Caption("frmMes1", "Label1"),
              std::string("The opposition leaders of the ") + r.name + " have been executed!");
    EXPECT_FALSE(g.t.IsEnabled("frmMain")) << "disabled until Ok";
  }
}

TEST_F(AssassinationTest, SurvivedAttemptEndsTheMonthOnOk) {
  Ready(Businessmen);
  t.random.Push(0.0);
  main().AssasinThink();
  ASSERT_TRUE(Shown("frmMes"));
  EXPECT_FALSE(t.IsModal("frmMes"));
  EXPECT_EQ(t.Caption("frmMes", "Command1"), "Ooops!");

  // Every "Ooops!" plays a sound and sets the blow 5.5 s off afresh.
  t.random.Push(0.0);
  ASSERT_TRUE(t.Click("frmMes", "Command1"));
  t.Advance(3000);
  t.random.Push({0.0, 0.99});
  ASSERT_TRUE(t.Click("frmMes", "Command1"));
  // By now 8499 ms have passed since the first click but 5499 since the second, so the form is
  // still up only if the second click restarted the wait.
  t.Advance(5499);
  EXPECT_TRUE(Shown("frmMes"));
  EXPECT_EQ(s.AssassinationAttempts, 0);
  // Puts a known text in place, so the blank message checked below must have been written by the
  // blow.
  t.game.Say("before the blow");
  t.Advance(1);
  EXPECT_FALSE(Shown("frmMes"));
  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_FALSE(t.IsEnabled("frmMain"));
  // Two clicks but one blow: attempts are counted when the blow falls.
  EXPECT_EQ(s.AssassinationAttempts, 1);
  EXPECT_EQ(s.PartyAttempts, 1);
  EXPECT_EQ(t.Message(), " ");
  ASSERT_TRUE(t.IsVisible("frmAFailed"));
  EXPECT_FALSE(t.IsModal("frmAFailed"));
  EXPECT_EQ(t.Caption("frmAFailed", "Label1"), "Assasination Failed!");
  EXPECT_EQ(t.Caption("frmAFailed", "Label2"), "Sir, do you want us to execute those involved? ");

  const i32 victims = s.Victims;
  t.random.Push(0.0);
  ASSERT_TRUE(t.Click("frmAFailed", "Command1"));
  EXPECT_EQ(s.Victims, victims + 8) << "the fewest Businessmen killed";
  EXPECT_EQ(s.AssasinCooldown[Businessmen], 5);
  t.ClearSounds();
  ASSERT_TRUE(t.Click("frmMes1", "Command1"));
  EXPECT_EQ(t.Sounds(), (Sounds{"click.wav"}));
  EXPECT_FALSE(t.IsVisible("frmMes1"));
  EXPECT_TRUE(t.IsEnabled("frmMain"));
  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_EQ(s.AssasinCooldown[Businessmen], 4) << "the second half has run";
  EXPECT_FALSE(t.loop.AnyTimerArmed());
}

TEST_F(AssassinationTest, LetThemLiveLowersOnlyTheAttackersOpposition) {
  PoliceSurvived();
  // Stops here if the helper's own ASSERT failed, as that one cannot end this test.
  ASSERT_TRUE(t.IsVisible("frmAFailed"));
  const auto before = Oppositions();
  // The count of times events were let run must grow, or the gracious message might not be painted
  // before the month goes on.
  const int doEvents = t.loop.doEvents;

  t.ClearSounds();
  ASSERT_TRUE(t.Click("frmAFailed", "Command2"));
  EXPECT_EQ(t.Sounds(), (Sounds{"click.wav"}));
  EXPECT_EQ(t.Message(), "Oh! Mr.President, you are so gracious!");
  EXPECT_GT(t.loop.doEvents, doEvents);
  // The second half leaves the oppositions alone at this popularity.
  auto expected = before;
  expected[Police] = static_cast<i16>(expected[Police] - 10);
  EXPECT_EQ(Oppositions(), expected);
  EXPECT_EQ(Marked(), 0);
  EXPECT_FALSE(t.IsVisible("frmAFailed"));
  EXPECT_TRUE(t.IsEnabled("frmMain"));
  // The attempt set 5 and the second half took one off; unlike executions, mercy needs no further
  // Ok before it.
  EXPECT_EQ(s.AssasinCooldown[Police], 4);
  const i16 strength = s.PartyStrength[Police];

  // A late second answer to the same attempt changes nothing.
  t.game.Get<frmAFailed>().Command1_Click();
  t.game.Get<frmAFailed>().Command2_Click();
  EXPECT_EQ(Oppositions(), expected);
  EXPECT_EQ(s.PartyStrength[Police], strength);
  EXPECT_EQ(s.AssasinCooldown[Police], 4);
  EXPECT_FALSE(Shown("frmMes1"));
}

// Clicks that wait while "Let them live" lets events run are a second
// answer to the same attempt: they change nothing.
TEST_F(AssassinationTest, AnswersWaitingDuringLetThemLiveAreRefused) {
  PoliceSurvived();
  ASSERT_TRUE(t.IsVisible("frmAFailed"));
  const auto before = Oppositions();
  const i32 victims = s.Victims;
  // Queued before the real answer, so both are delivered from inside its handler, while it lets
  // events run.
  t.QueueWaitingClick("frmAFailed", "Command1");
  t.QueueWaitingClick("frmAFailed", "Command2");

  ASSERT_TRUE(t.Click("frmAFailed", "Command2"));
  EXPECT_EQ(t.loop.Waiting(), 0u) << "both clicks were delivered";
  auto expected = before;
  expected[Police] = static_cast<i16>(expected[Police] - 10);
  EXPECT_EQ(Oppositions(), expected) << "no executions";
  EXPECT_EQ(s.Victims, victims);
  EXPECT_FALSE(Shown("frmMes1"));
  EXPECT_EQ(t.Message(), "Oh! Mr.President, you are so gracious!");
  // A second run would have counted it down to 3.
  EXPECT_EQ(s.AssasinCooldown[Police], 4) << "the second half ran once";
  EXPECT_TRUE(t.IsEnabled("frmMain"));
}

// The survival range: personal army x 2.5 - (attack + attempts so far, this
// one included); a roll of 2 or less kills.
TEST_F(AssassinationTest, SurvivalRangeAndFatalBlow) {
  // Police with two earlier attempts: 25 - (10 + 3) = 12. A draw of 0.16 gives 1.92 and so a roll
  // of 2, fatal; 0.17 gives 2.04 and a roll of 3. Halves go to the even neighbour, so 2.5 - 7 =
  // -4.5 becomes -4.
  struct Case {
    int army, party, earlierAttempts;
    double draw;
    int range;
    bool dies;
  } cases[] = {
      {0, Workers, 0, 0.99, -7, true},  // no personal army: always dead
      {5, Workers, 0, 0.3, 6, true},    // 5.5 rounds to 6; roll 2
      {5, Workers, 0, 0.34, 6, false},  // roll 3
      {10, Police, 2, 0.16, 12, true},  // roll 2
      {10, Police, 2, 0.17, 12, false}, // roll 3
      {1, Workers, 0, 0.99, -4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.army << "/" << c.party << "/" << c.draw);
    Reign g;
    GameState& st = g.s;
    frmMain& m = g.main();
    g.Ready(c.party);
    st.PersonalArmy = static_cast<i16>(c.army);
    st.AssassinationAttempts = static_cast<u8>(c.earlierAttempts);
    g.t.random.Push(0.0);
    m.AssasinThink();
    g.Blow(c.draw);

    EXPECT_EQ(m.SurvivalRange, c.range);
    EXPECT_EQ(st.AssassinationAttempts, c.earlierAttempts + 1);
    EXPECT_EQ(g.Shown("frmAFailed"), !c.dies);
    EXPECT_EQ(st.PresidentDead, c.dies ? 1 : 0);
    if (c.dies) {
      EXPECT_EQ(g.t.Message(), kPartyDead);
      EXPECT_EQ(g.t.loop.DueIn(m.Timer4), 4000);
      EXPECT_FALSE(g.t.IsEnabled("frmMain"));
      for (const auto& row : st.AttemptStrength) EXPECT_EQ(row[1], 0) << "no attacker is left marked";
    } else {
      // -1 means the timer is not armed: no end of the reign is on its way.
      EXPECT_EQ(g.t.loop.DueIn(m.Timer4), -1);
      // The mark outlives the blow, because the answer in frmAFailed still has to find the
      // attacker.
      EXPECT_NE(st.AttemptStrength[c.party][1], 0);
    }
  }
}

// Each of the four sounds plays once in every round of four attempts.
TEST_F(AssassinationTest, AttemptSoundsRotate) {
  Ready(Workers);
  t.random.Push(0.0);
  main().AssasinThink();
  t.ClearSounds();
  // Dice of 1, 1, 4, 4 give 1, 2, 4, 3; the fifth, a 3, starts a new round.
  for (double d : {0.0, 0.0, 0.99, 0.99, 0.5}) {
    // No time passes between the clicks, so no blow falls and frmMes stays up for all five. A die
    // whose sound has played moves on to the next unplayed one, wrapping round: the second 4
    // passes 1 and 2 and lands on 3.
    t.random.Push(d);
    ASSERT_TRUE(t.Click("frmMes", "Command1"));
  }
  EXPECT_EQ(t.Sounds(), (Sounds{"click.wav", "assasin1.wav", "click.wav", "assasin2.wav", "click.wav", "assasin4.wav",
                                "click.wav", "assasin3.wav", "click.wav", "assasin3.wav"}));
  // Indexed by sound number: after the new round's first click only sound 3 is marked.
  EXPECT_EQ((std::array<u8, 6>{0, 0, 0, 1, 0, 0}), s.AssasinSoundPlayed);
}
