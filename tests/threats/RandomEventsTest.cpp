// The month's random event: chief newspapers, disasters, the Americans'
// demands, guerrilla damage, the opposition drop and the quiet month.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/frmMain.h"
#include "support/TestGame.h"
#include "threats/frmRandom2.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// A draw that throws `value` on a die of `sides`.
double Throw(int value, int sides) { return (value - 0.5) / sides; }
// A draw for the quiet month's party request that brings none.
constexpr double kNoRequest = 0.99;

// Marks and cooldowns carry over from one event to the next within a test. t has to stay declared
// before s, whose initializer calls it.
struct RandomEvents : ::testing::Test {
  TestGame t;
  GameState& s = t.State();
  frmMain& main() { return t.game.Get<frmMain>(); }
  int drawsAtStart = 0, reseedsAtStart = 0;

  void SetUp() override { t.StartReign(Normal); }

  // The month's event as the chain of threats reaches it: the main window
  // disabled by the first half.
  void Event(const std::vector<double>& draws) {
    main().Enabled = false;
    // A marker for SecondHalfRan(): the second half counts this cooldown down from 3 to 2. It is
    // set again for every event, so one test can run several.
    s.RevCooldown[1] = 3;
    t.game.Say("before");
    t.ClearSounds();
    drawsAtStart = t.random.draws;
    reseedsAtStart = t.random.reseeds;
    // The order matters: the event's roll takes the first draw, the die within that event the
    // next, and a quiet month's party request the last.
    for (double d : draws) t.random.Push(d);
    main().RandomEvents();
  }
  int Draws() const { return t.random.draws - drawsAtStart; }
  int Reseeds() const { return t.random.reseeds - reseedsAtStart; }
  bool SecondHalfRan() const { return s.RevCooldown[1] == 2; }

  // A newspaper alone: open, modeless, the month waiting for "Oh!".
  void ExpectNewspaper(const std::string& file) {
    ASSERT_TRUE(t.IsVisible("frmNewspaper"));
    EXPECT_FALSE(t.IsModal("frmNewspaper"));
    EXPECT_EQ(t.Form("frmNewspaper").Picture, t.Path("\\images\\" + file));
    EXPECT_FALSE(t.IsEnabled("frmMain"));
    EXPECT_EQ(t.Message(), "before");
  }
  // "Oh!" ends the month without its second half.
  void Oh() {
    ASSERT_TRUE(t.Click("frmNewspaper", "Command1"));
    EXPECT_FALSE(t.IsLoaded("frmNewspaper"));
    EXPECT_TRUE(t.IsEnabled("frmMain"));
    EXPECT_TRUE(t.IsVisible("frmMain"));
    EXPECT_FALSE(SecondHalfRan());
  }
  // The quiet ending: the second half, the request's draw, the main window back.
  void ExpectQuietMonth() {
    EXPECT_FALSE(t.IsLoaded("frmNewspaper"));
    EXPECT_FALSE(t.IsVisible("frmRandom2"));
    EXPECT_TRUE(SecondHalfRan());
    EXPECT_TRUE(t.IsEnabled("frmMain"));
    // Callers push kNoRequest last, so an empty queue shows that the request used it up and that
    // nothing is left over for the next event.
    EXPECT_EQ(t.random.Pending(), 0u) << "the request drew";
  }
};

}  // namespace

// A 5 on the die of 9 brings chief news, and a die of 6 picks the picture: 1 to 3 kill the army
// chief, 4 to 6 the police chief. Showing a picture blocks the one three places away, so 2 blocks
// 5 and 5 blocks 2.
TEST_F(RandomEvents, ChiefNewspaperBlocksItsPartnerAndAsksForASuccessor) {
  struct Case {
    int k;
    const char* file;
    int killed, blocked;
  };
  const Case cases[] = {{1, "newsa1.bmp", 1, 4}, {2, "newsa2.bmp", 1, 5}, {3, "newsa3.bmp", 1, 6},
                        {4, "newsp1.bmp", 2, 1}, {5, "newsp2.bmp", 2, 2}, {6, "newsp3.bmp", 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Without this the first case's block on picture 4 would turn the fourth case into a quiet
    // month.
    s.ChiefNewsDone = {};
    Event({Throw(5, 9), Throw(c.k, 6)});
    ExpectNewspaper(c.file);
    EXPECT_EQ(s.ChiefKilled, c.killed);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.ChiefNewsDone[i], i == c.blocked ? 1 : 0) << i;
    EXPECT_EQ(Reseeds(), 1) << "the picture is drawn without reseeding";
    EXPECT_EQ(Draws(), 2);

    const bool army = c.killed == ArmyChiefPost;
    ChiefTable& table = army ? s.ArmyChiefs : s.PoliceChiefs;
    const ChiefRow successor = table[c.k];
    // The click has to be queued before Oh(), because the successor is picked while the
    // newspaper's button is still being handled.
    t.QueueClick(army ? "frmArmyC" : "frmPolc", "Label1", c.k);
    Oh();
    EXPECT_EQ(table[0], successor);
    EXPECT_EQ(t.Message(), successor[Rank].Text() + " " + successor[Name].Text() +
                               (army ? " IS THE NEW ARMY CHIEF!" : " IS THE NEW POLICE CHIEF!"));
  }
}

TEST_F(RandomEvents, BlockedChiefPictureBringsAQuietMonth) {
  Event({Throw(5, 9), Throw(2, 6)});
  ExpectNewspaper("newsa2.bmp");
  t.QueueClick("frmArmyC", "Label1", 1);
  Oh();

  Event({Throw(5, 9), Throw(5, 6), kNoRequest});  // newsp2
  ExpectQuietMonth();
  EXPECT_EQ(s.ChiefKilled, 0);

  Event({Throw(5, 9), Throw(2, 6)});
  ExpectNewspaper("newsa2.bmp");
  EXPECT_EQ(s.ChiefKilled, 1) << "the shown picture itself may come again";
}

// A roll of 1 brings a disaster, picked by a die of 3. The expected incomes are rounded to the
// nearest whole number: 5% off 2985 is 2835.75 and gives 2836, 3% off is 2895.45 and gives 2895.
TEST_F(RandomEvents, DisastersCutIncomesAndPeople) {
  struct Case {
    int d;
    const char* file;
    const char* sound;
    i32 income[6], population[6];
  };
  const Case cases[] = {
      {1, "news1.bmp", nullptr, {0, 133, 900, 2895, 950, 900}, {0, 100000, 100000, 100000, 100000, 100000}},
      {2, "news2.bmp", "twister.wav", {0, 133, 950, 2836, 950, 950}, {0, 99000, 98000, 99900, 99900, 99800}},
      {3, "news3.bmp", "quake.wav", {0, 133, 980, 2895, 950, 980}, {0, 98000, 99200, 99500, 99500, 99800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Incomes and populations are put back for each case because the expected values are absolute.
    // EventDone is left to fill up, which does not matter as each case rolls a different disaster.
    s.IncomePerPerson = {0, 140, 1000, 2985, 1000, 1000};
    for (int k = Workers; k <= Landowners; ++k) s.PartyPopulation[k] = 100000;
    const int doEvents = t.loop.doEvents;
    Event({Throw(1, 9), Throw(c.d, 3)});
    ExpectNewspaper(c.file);
    EXPECT_EQ(s.EventDone[c.d], 1);
    EXPECT_EQ(Reseeds(), 2);
    for (int k = Workers; k <= Landowners; ++k) {
      EXPECT_EQ(s.IncomePerPerson[k], c.income[k]) << k;
      EXPECT_EQ(s.PartyPopulation[k], c.population[k]) << k;
    }
    EXPECT_EQ(t.Sounds(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    EXPECT_EQ(t.loop.doEvents - doEvents, c.d == 3 ? 1 : 0);
    Oh();
  }
}

// A die that lands on a marked disaster moves on to the next unmarked one and never back: with 1
// used up a 1 gives disaster 2, but with 3 used up a 3 passes over the free 1 and 2 and turns into
// a demand.
TEST_F(RandomEvents, UsedUpDisastersFallForwardIntoTheDemands) {
  struct Case {
    int die;
    std::array<u8, 4> done;  // marks of disasters 1 to 3 before the roll
    int happens;             // the disaster that comes, 0 for a U.S. demand
  };
  const Case cases[] = {{1, {0, 1, 0, 0}, 2}, {2, {0, 0, 1, 0}, 3}, {1, {0, 1, 1, 1}, 0}, {3, {0, 0, 0, 1}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("die " + std::to_string(c.die) + " expecting " + std::to_string(c.happens));
    for (int d = 1; d <= 3; ++d) s.EventDone[d] = c.done[d];
    // Face n on the demands' die of 5 is marked in EventDone[n + 3]. The marks are cleared because
    // both demand cases expect the naval base, mark 7, and the first of them uses it up.
    for (int n = 4; n <= 8; ++n) s.EventDone[n] = 0;
    std::vector<double> draws = {Throw(1, 9), Throw(c.die, 3)};
    // Pushed only where a demand is rolled; in a disaster case it would stay queued and become the
    // next case's event roll.
    if (c.happens == 0) draws.push_back(Throw(4, 5));
    Event(draws);
    if (c.happens != 0) {
      EXPECT_EQ(s.EventDone[c.happens], 1);
      EXPECT_TRUE(t.IsVisible("frmNewspaper"));
      EXPECT_EQ(Reseeds(), 2);
      Oh();
    } else {
      // The roll itself was 1: falling through rewrites EventRoll to the number of the event that
      // came in the end.
      EXPECT_EQ(s.EventRoll, 2);
      EXPECT_EQ(s.OfferKind, NavalBase);
      EXPECT_EQ(s.EventDone[7], 1);
      for (int d = 1; d <= 3; ++d) EXPECT_EQ(s.EventDone[d], c.done[d]) << "no disaster further back";
      EXPECT_TRUE(t.IsVisible("frmRandom2"));
      EXPECT_EQ(Reseeds(), 3);
      ASSERT_TRUE(t.Click("frmRandom2", "Command2"));
    }
  }
}

// A demand uses up its mark when it is made, not when it is accepted, so the second identical draw
// slides from mark 5 to mark 6, from Feraz to Descalza.
TEST_F(RandomEvents, DemandIsMadeOnceWhateverTheAnswer) {
  Event({Throw(2, 9), Throw(2, 5)});
  ASSERT_TRUE(t.IsVisible("frmRandom2"));
  EXPECT_FALSE(t.IsModal("frmRandom2"));
  EXPECT_FALSE(t.IsEnabled("frmMain"));
  EXPECT_EQ(t.Caption("frmRandom2", "Label1"),
            "Mr. President, we have a message from the ambassador of the United States. He wants us to declare war to "
            "Feraz!");
  EXPECT_EQ(s.OfferKind, WarOnFeraz);
  EXPECT_EQ(s.EventDone[5], 1);
  EXPECT_EQ(Draws(), 2) << "no party request in an offer month";
  ASSERT_TRUE(t.Click("frmRandom2", "Command2"));
  EXPECT_TRUE(SecondHalfRan());
  EXPECT_TRUE(t.IsEnabled("frmMain"));

  Event({Throw(2, 9), Throw(2, 5)});
  EXPECT_EQ(s.OfferKind, WarOnDescalza) << "Feraz never comes back";
  EXPECT_EQ(s.EventDone[6], 1);
}

// The die shows the last demand, which is used up, and the search does not wrap round to the four
// free ones. The event becomes guerrilla damage, whose die takes the third draw.
TEST_F(RandomEvents, UsedUpDemandsFallIntoGuerrillaDamage) {
  s.EventDone[8] = 1;  // the air base was asked for; the others never were
  s.PartyStrength[Guerrillas] = 12;
  const i32 treasury = s.Treasury;
  Event({Throw(2, 9), Throw(5, 5), Throw(3, 3)});
  ExpectNewspaper("newsg3.bmp");
  EXPECT_EQ(s.EventRoll, 3);
  EXPECT_EQ(s.Treasury, treasury - 15000000);
  // This is 1,500,000 for each point of guerrilla strength: 12 gives 18,000,000, and 20 gives the
  // 30,000,000 of the claim test below.
  EXPECT_EQ(s.CompensationAmount, 18000000);
  Oh();

  s.PartyStrength[Guerrillas] = 11;
  Event({Throw(2, 9), Throw(5, 5), kNoRequest});
  ExpectQuietMonth();
  EXPECT_EQ(s.Treasury, treasury - 15000000);
  EXPECT_EQ(Draws(), 3) << "no die for the damage";
}

TEST_F(RandomEvents, CompensationClaimWaitsInModalNewspaperThenModalOffer) {
  struct Case {
    int roll, g;
    i16 guerrillas;
    bool accept;
    const char* file;
    const char* claim;
  };
  const Case cases[] = {
      {3, 1, 12, true, "newsg1.bmp",
       "Mr. President, the Landowners wants us to compensate them for damages of 18,000,000 dollars!"},
      {4, 2, 20, false, "newsg2.bmp",
       "Mr. President, the Industrialists wants us to compensate them for damages of 30,000,000 dollars!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    s.PartyStrength[Guerrillas] = c.guerrillas;
    const GameState before = s;
    bool newspaperModal = false, offerModal = false;
    std::string shown, asked;
    // Both windows are modal, so main().RandomEvents() does not return until they are answered,
    // and the answers must be queued beforehand in the order the windows appear. What the steps
    // see is kept in locals whose defaults fail the checks below if a step never runs.
    t.loop.Queue("read the newspaper", [&] {
      newspaperModal = t.IsModal("frmNewspaper");
      shown = t.Form("frmNewspaper").Picture;
      EXPECT_TRUE(t.Click("frmNewspaper", "Command1"));
    });
    t.loop.Queue("answer the claim", [&] {
      offerModal = t.IsModal("frmRandom2");
      asked = t.Caption("frmRandom2", "Label1");
      EXPECT_TRUE(t.Click("frmRandom2", c.accept ? "Command1" : "Command2"));
    });
    Event({Throw(c.roll, 9), Throw(c.g, 3)});
    EXPECT_EQ(t.loop.Queued(), 0u);
    EXPECT_TRUE(newspaperModal);
    EXPECT_EQ(shown, t.Path(std::string("\\images\\") + c.file));
    EXPECT_TRUE(offerModal);
    EXPECT_EQ(asked, c.claim);
    EXPECT_FALSE(t.IsLoaded("frmNewspaper"));
    EXPECT_FALSE(t.IsVisible("frmRandom2"));
    EXPECT_TRUE(t.IsEnabled("frmMain"));
    EXPECT_TRUE(SecondHalfRan());
    EXPECT_EQ(Draws(), 2) << "no party request";
    if (c.accept) {
      EXPECT_EQ(s.Treasury, before.Treasury - 18000000);
      EXPECT_EQ(t.Message(), "18,000,000 dollars have been paid to the Landowners!");
    } else {
      EXPECT_EQ(s.Treasury, before.Treasury);
      EXPECT_EQ(s.PartyOpposition[Industrialists], before.PartyOpposition[Industrialists] + 30);
    }
  }
}

TEST_F(RandomEvents, OppositionDropComesOnceAndLeavesTheSecondHalfUndone) {
  const GameState before = s;
  s.AssasinCooldown[2] = 2;
  Event({Throw(6, 9)});
  // The third disaster uses the same picture, so it takes OppositionEventDone and the drops to
  // show that this was the other event.
  ExpectNewspaper("news3.bmp");
  const int drop[10] = {0, 7, 10, 6, 4, 5, 9, 8, 0, 0};
  for (int p = Workers; p <= Party::Prisoners; ++p)
    EXPECT_EQ(s.PartyOpposition[p], before.PartyOpposition[p] - drop[p]) << p;
  EXPECT_EQ(s.OppositionEventDone, 1);
  Oh();
  EXPECT_EQ(s.AssasinCooldown[2], 2);
  EXPECT_EQ(s.PartyStrength[Guerrillas], before.PartyStrength[Guerrillas]);
  EXPECT_EQ(s.PartyPopulation[Workers], before.PartyPopulation[Workers]);

  const auto opposition = s.PartyOpposition;
  Event({Throw(6, 9), kNoRequest});
  ExpectQuietMonth();
  EXPECT_EQ(s.PartyOpposition[Police], opposition[Police]);
}

TEST_F(RandomEvents, HighRollsBringNothingOnEveryLevel) {
  struct Case {
    Difficulty level;
    int roll;
  };
  // The event's die has 10 sides less the level, so these are its top faces, 10 on Easy, 9 on
  // Normal and 8 on Hard, and the face below the top on Hard.
  for (const Case& c : {Case{Easy, 10}, Case{Normal, 9}, Case{Hard, 8}, Case{Hard, 7}}) {
    SCOPED_TRACE(c.roll);
    s.DifficultyLevel = static_cast<u8>(c.level);
    const int doEvents = t.loop.doEvents;
    Event({Throw(c.roll, 10 - c.level), kNoRequest});
    EXPECT_EQ(s.EventRoll, c.roll);
    ExpectQuietMonth();
    EXPECT_EQ(t.loop.doEvents - doEvents, 1);
  }
}

TEST_F(RandomEvents, MissingPictureStillBringsTheNews) {
  namespace fs = std::filesystem;
  const fs::path images = fs::path(t.Folder()) / "images";
  fs::remove(images);  // the link to the built pictures, not the pictures
  fs::create_directory(images);
  s.IncomePerPerson[Workers] = 140;
  Event({Throw(1, 9), Throw(1, 3)});
  ASSERT_TRUE(t.IsVisible("frmNewspaper"));
  EXPECT_EQ(t.Form("frmNewspaper").Picture, "");
  // The notice replaces "before", which is why ExpectNewspaper() cannot be used here. The disaster
  // still marks itself and takes its 5%, 140 down to 133.
  EXPECT_EQ(t.Message(), "Mr.President, today's newspaper is missing (images\\news1.bmp cannot be read).");
  EXPECT_EQ(s.EventDone[1], 1);
  EXPECT_EQ(s.IncomePerPerson[Workers], 133);
  Oh();
}
