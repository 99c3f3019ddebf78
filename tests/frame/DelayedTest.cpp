// The steps told in two beats: a flight's verdict, the C.I.A.'s blow, the
// blow of a party's attempt, and the game over that follows them.
#include <gtest/gtest.h>

#include <memory>

#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

const char kDead[] = " Y O U   A R E   D E A D ! ";

// Arms one of the main form's timers and moves the loop's clock by hand, stopping one millisecond
// before each step is due and then on it. DueIn gives -1 for a timer that is not armed.
struct DelayedTest : ::testing::Test {
  TestGame t;
  GameState& s = t.State();
  frmMain& main() { return t.game.Get<frmMain>(); }
  std::int64_t DueIn(platform::Timer& timer) { return t.loop.DueIn(timer); }
  void SetUp() override {
    t.StartReign(Normal);
    s.PresidentName = "El Jefe";
    main().Enabled = false;  // as through every episode
  }
  // True when the top-ten window is up with the reign in its last row.
  bool ReignInLastRow() {
    // rfind from position 0 that returns 0 is a test for "starts with". Row 9 is the last of the
    // ten.
    return t.Caption("frmTop102", "Label1", 9).rfind("President El Jefe made it alive", 0) == 0;
  }
};

}  // namespace

// Timer2 tells the verdict and arms Timer4, which ends the game 6000 ms later. Both fates take the
// same path; only the text and the entry in the table differ.
TEST(DelayedFlight, VerdictThenGameOver) {
  const struct {
    i16 dead;
    const char* text;
    bool entersTable;  // a Normal reign of one month beats the last shipped row, unless he died
  } cases[] = {
      {0, "Congratulations! You made it alive to the United States!", true},
      {1,
       "You were arrested and executed by the Revolutioners! The new goverment announced the day of your death "
       "national holiday!",
       false},
  };
  for (const auto& c : cases) {
    // A fresh game for each case, since the first one ends in the game over.
    TestGame g;
    g.StartReign(Normal);
    g.State().PresidentName = "El Jefe";
    g.State().PresidentDead = c.dead;
    frmMain& m = g.game.Get<frmMain>();
    m.Enabled = false;
    // The red background is set so that its return to black with the verdict can be seen.
    g.game.Get<ZemKolvar>().SetRed(true);
    g.game.Say("Flee!");
    m.Timer2.SetInterval(5000);

    g.Advance(4999);
    EXPECT_EQ(g.Message(), "Flee!");
    g.Advance(1);
    EXPECT_EQ(g.Message(), c.text);
    EXPECT_EQ(g.Form("ZemKolvar").BackColor, platform::colors::Black);
    EXPECT_EQ(g.loop.DueIn(m.Timer2), -1);
    EXPECT_EQ(g.loop.DueIn(m.Timer4), 6000);
    // The verdict must not clear the flag: it still decides, at the game over, whether the reign
    // enters the table.
    EXPECT_EQ(g.State().PresidentDead, c.dead) << "kept for the table";

    g.Advance(5999);
    EXPECT_FALSE(g.IsLoaded("frmTop102"));
    g.Advance(1);
    EXPECT_EQ(g.Message(), " ");
    ASSERT_TRUE(g.IsVisible("frmTop102"));
    EXPECT_EQ(g.Caption("frmTop102", "Label1", 9).rfind("President El Jefe made it alive", 0) == 0, c.entersTable)
        << c.dead;
    EXPECT_FALSE(g.loop.AnyTimerArmed());
  }
}

// Timer6 strikes after 5500 ms: it marks the president dead, brings the hidden main form back and
// arms Timer4 for 4000 ms, a shorter wait than after a flight.
TEST_F(DelayedTest, CiaBlowThenGameOver) {
  t.game.Say("Assasination attempt from C.I.A !");
  main().Hide();
  main().Timer6.SetInterval(5500);
  t.Advance(5499);
  EXPECT_EQ(s.PresidentDead, 0);
  t.Advance(1);
  EXPECT_EQ(t.Message(), kDead);
  EXPECT_EQ(std::string(kDead).size(), 27u);
  EXPECT_EQ(s.PresidentDead, 1);
  EXPECT_TRUE(t.IsVisible("frmMain"));
  // Visible again but still disabled, so the player cannot act between the blow and the game over.
  EXPECT_FALSE(t.IsEnabled("frmMain"));
  EXPECT_EQ(DueIn(main().Timer6), -1);
  EXPECT_EQ(DueIn(main().Timer4), 4000);

  t.Advance(3999);
  EXPECT_FALSE(t.IsLoaded("frmTop102"));
  t.Advance(1);
  EXPECT_EQ(t.Message(), " ");
  EXPECT_TRUE(t.IsVisible("frmTop102"));
  EXPECT_FALSE(ReignInLastRow()) << "a dead president does not beat the shipped rows";
  EXPECT_EQ(s.RestartArmed, 1);
  EXPECT_FALSE(t.loop.AnyTimerArmed());
  EXPECT_FALSE(t.IsEnabled("frmMain")) << "the top-ten window is the only one that reacts";
  // A click on a disabled form is not delivered, which Click reports as false.
  EXPECT_FALSE(t.Click("frmMain", "Label5", 4));
}

// When Timer5 fires, the announcement gives way to the main form. Until then the main form stays
// hidden, and afterwards the timer must be off so that the step does not repeat.
TEST_F(DelayedTest, AttemptAnnouncementStaysUntilTheBlow) {
  // A stand-in for the announcement window.
  t.game.forms.Adopt(std::make_unique<platform::Form>(t.game.forms, "frmMes", 6945, 2715)).Show();
  main().Hide();
  main().Timer5.SetInterval(5500);
  t.Advance(5499);
  EXPECT_TRUE(t.IsVisible("frmMes"));
  EXPECT_FALSE(t.IsVisible("frmMain"));
  t.Advance(1);
  EXPECT_FALSE(t.IsVisible("frmMes"));
  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_EQ(DueIn(main().Timer5), -1);
}
