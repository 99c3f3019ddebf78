// From the logo to the first month: the display mode, the start menu with
// its level, the name dialog and the help manual.
#include <gtest/gtest.h>

#include "frame/Game.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// Each test starts from the open start menu, with the logo clicked away. If an assertion in SetUp
// fails, gtest skips the test body, so no test runs on a half-started game.
struct StartUp : ::testing::Test {
  TestGame t;
  void SetUp() override {
    t.game.Start();
    ASSERT_TRUE(t.IsVisible("frmlogo"));
    ASSERT_TRUE(t.ClickForm("frmlogo"));
  }
};

}  // namespace

TEST_F(StartUp, LogoClickSwitchesTheDisplayAndOpensTheStartMenu) {
  EXPECT_EQ(t.Sounds(), (std::vector<std::string>{"quake.wav", "click.wav"}));
  EXPECT_FALSE(t.IsLoaded("frmlogo"));
  EXPECT_TRUE(t.IsVisible("frmStart"));
  EXPECT_EQ(t.State().DifficultyLevel, Normal);
  ASSERT_EQ(t.display.changes.size(), 1u);
  EXPECT_EQ(t.display.changes[0].mode.pelsWidth, 800u);
  EXPECT_EQ(t.display.changes[0].mode.pelsHeight, 600u);
  EXPECT_EQ(t.display.changes[0].mode.bitsPerPel, 32u);
  EXPECT_EQ(t.display.changes[0].mode.displayFrequency, 60u);
  EXPECT_EQ(t.display.changes[0].flags, platform::kCdsFullscreen);
  // The mode in use before the switch is kept, since quitting must put it back.
  EXPECT_EQ(t.State().SavedDisplayMode, t.display.current);
}

TEST_F(StartUp, LevelButtonCycles) {
  const std::pair<u8, const char*> cycle[] = {{Hard, "Level Hard"}, {Easy, "Level Easy"}, {Normal, "Level Normal"}};
  EXPECT_EQ(t.Caption("frmStart", "Command2"), "Level Normal");
  // The menu opens at Normal, so three clicks pass through Hard and Easy and end at the start
  // again.
  for (auto [level, caption] : cycle) {
    ASSERT_TRUE(t.Click("frmStart", "Command2"));
    EXPECT_EQ(t.State().DifficultyLevel, level);
    EXPECT_EQ(t.Caption("frmStart", "Command2"), caption);
  }
}

TEST_F(StartUp, StartGameBeginsAReignAndAsksTheName) {
  t.Click("frmStart", "Command2");  // Hard
  bool stripBlocked = false;
  // The name dialog is modal and the click on Command1 returns only once it is closed, so what
  // happens inside it must be queued beforehand. The flag starts false so that a step that never
  // runs fails the test.
  t.loop.Queue("try the strip", [&] { stripBlocked = !t.Click("frmMain", "Label5", 4); });
  t.QueueType("frmName", "Text1", "  El Jefe ");
  t.loop.Queue("check modal", [&] { EXPECT_TRUE(t.IsModal("frmName")); });
  t.QueueClick("frmName", "Command3");
  ASSERT_TRUE(t.Click("frmStart", "Command1"));
  EXPECT_TRUE(stripBlocked);
  EXPECT_EQ(t.State().PresidentName, "  El Jefe ");
  EXPECT_FALSE(t.IsLoaded("frmName")) << "unloaded, so it opens empty next time";
  EXPECT_FALSE(t.IsVisible("frmStart"));
  EXPECT_TRUE(t.IsVisible("ZemKolvar"));
  EXPECT_FALSE(t.IsEnabled("ZemKolvar"));
  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_TRUE(t.IsEnabled("frmMain"));
  EXPECT_EQ(t.State().PartyStrength[Guerrillas], 15) << "a Hard reign";
  EXPECT_EQ(t.State().MonthsInPower, 1);
  EXPECT_GE(t.loop.doEvents, 1);
}

TEST_F(StartUp, EmptyNameIsAccepted) {
  // An older name is set first, so the check can tell an overwritten name from one left alone.
  t.State().PresidentName = "Anonymous";
  t.QueueClick("frmName", "Command3");
  t.Click("frmStart", "Command1");
  EXPECT_EQ(t.State().PresidentName, "");
}

TEST_F(StartUp, QuitGamePutsTheDisplayBack) {
  ASSERT_TRUE(t.Click("frmStart", "Command3"));
  EXPECT_TRUE(t.loop.Quitting());
  // The first change is the switch made in SetUp; quitting adds two, a default mode and then the
  // saved one. The parameter packs the height in the upper 16 bits and the width in the lower:
  // 1080 * 65536 + 1920 = 70780800.
  ASSERT_EQ(t.display.changes.size(), 3u);
  EXPECT_EQ(t.display.changes[1].mode, platform::DisplayMode{});
  EXPECT_EQ(t.display.changes[2].mode, t.display.current);
  EXPECT_EQ(t.State().DisplayChangeParam, 1080 * 65536 + 1920);
  EXPECT_EQ(t.display.broadcasts, (std::vector<std::int32_t>{1080 * 65536 + 1920}));
}

TEST_F(StartUp, SwitchedOnlyOncePerRun) {
  t.State().DisplayModeSet = 1;  // as after a restart
  t.game.Start();
  t.ClickForm("frmlogo");
  // The one change is from SetUp; the second start must add none.
  EXPECT_EQ(t.display.changes.size(), 1u);
}

TEST_F(StartUp, HowToPlayOpensTheManualAndGoesOn) {
  t.ClearSounds();
  ASSERT_TRUE(t.Click("frmStart", "Command5"));
  EXPECT_EQ(t.Sounds(), (std::vector<std::string>{"click.wav", "click.wav"}));
  ASSERT_EQ(t.documents.opened.size(), 1u);
  EXPECT_EQ(t.documents.opened[0], t.Path("\\Data\\Manual.htm"));
  EXPECT_TRUE(t.IsVisible("frmStart"));
  EXPECT_TRUE(t.Click("frmStart", "Command2")) << "the start menu stays usable";

  // The attempt is still recorded, so the count goes to 2. With the file gone, further down, no
  // attempt is made and it stays at 2.
  t.documents.result = false;  // no viewer takes it
  ASSERT_TRUE(t.Click("frmStart", "Command5"));
  EXPECT_EQ(t.documents.opened.size(), 2u);
  EXPECT_EQ(t.Message(), "Mr.President, no program on this computer could open the help manual.");
  EXPECT_TRUE(t.IsVisible("frmStart"));

  t.RemoveFile("\\Data\\Manual.htm");
  t.Click("frmStart", "Command5");
  EXPECT_EQ(t.documents.opened.size(), 2u);
  EXPECT_NE(t.Message().find("manual"), std::string::npos);
}

TEST_F(StartUp, VersionLabelIsNoWayIn) {
  EXPECT_FALSE(t.IsLoaded("frmlogo"));  // the surface click of SetUp started the game
  // The fixture's logo is already gone, so a second game is needed to click its label.
  TestGame fresh;
  fresh.game.Start();
  fresh.Click("frmlogo", "Label3");
  EXPECT_TRUE(fresh.IsVisible("frmlogo"));
}
