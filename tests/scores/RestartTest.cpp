// The restart: from a game over back through the logo and the start menu
// to a fresh reign, and what it resets, unloads and keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "frame/frmMain.h"
#include "scores/ReignScore.h"
#include "scores/frmTop102.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// Through the logo and the start menu's "Start Game", the name typed.
void StartGame(TestGame& t, const std::string& name) {
  // Typing and pressing the button are queued, in that order, before the click, because the name
  // window comes up while "Start Game" is being handled.
  t.QueueType("frmName", "Text1", name);
  t.QueueClick("frmName", "Command3");
  ASSERT_TRUE(t.Click("frmStart", "Command1"));
}

}  // namespace

TEST(Restart, FromGameOverToAFreshReign) {
  TestGame t;
  GameState& s = t.State();
  t.game.Start();
  ASSERT_TRUE(t.ClickForm("frmlogo"));
  ASSERT_TRUE(t.Click("frmStart", "Command2"));  // Hard
  StartGame(t, "El Jefe");
  // Shows that Hard was really in force; a Normal reign starts the guerrillas at 12, which is what
  // the second reign is checked against.
  ASSERT_EQ(s.PartyStrength[Guerrillas], 15);

  // A reign that leaves marks everywhere, then dies by the C.I.A.
  s.SwissBankAccount = 9000000;
  s.Victims = 4321;
  s.AssassinationAttempts = 1;
  s.Revolutions = 2;
  s.ActionDone[25] = 1;
  s.EventDone[2] = 1;
  s.RequestDone[4] = 1;
  s.UsaAirBase = 1;
  ASSERT_TRUE(t.Click("frmMain", "Label5", 0));  // the action list stays open
  frmMain& main = t.game.Get<frmMain>();
  main.Enabled = false;
  // Setting the timer by hand brings on the death without playing up to it: 5,500 ms until it
  // fires, then 4,000 more for the top-ten window to come up.
  main.Timer6.SetInterval(5500);
  t.Advance(5500 + 4000);
  ASSERT_TRUE(t.IsVisible("frmTop102"));
  EXPECT_EQ(s.RestartArmed, 1);

  t.ClearSounds();
  ASSERT_TRUE(t.Click("frmTop102", "Label2", 4));
  EXPECT_TRUE(t.Sounds().empty());
  EXPECT_TRUE(t.IsVisible("frmlogo"));
  for (const char* gone : {"frmMain", "frmActions", "frmTop102"}) EXPECT_FALSE(t.IsLoaded(gone)) << gone;
  EXPECT_TRUE(t.IsVisible("ZemKolvar")) << "the message window stays";
  EXPECT_EQ(t.Message(), " ");
  EXPECT_FALSE(t.IsVisible("frmStart"));
  EXPECT_EQ(t.Caption("frmStart", "Command2"), "Level Normal");
  EXPECT_EQ(s.DifficultyLevel, Normal);
  EXPECT_EQ(s.PresidentName, "Anonymous");
  EXPECT_EQ(s.RestartArmed, 0);
  EXPECT_EQ(s.DisplayModeSet, 1);
  // A timer still running from the old reign would fire over the logo or into the next reign.
  EXPECT_FALSE(t.loop.AnyTimerArmed());

  ASSERT_TRUE(t.ClickForm("frmlogo"));
  EXPECT_EQ(t.Sounds(), (std::vector<std::string>{"quake.wav", "click.wav"}));
  // DisplayModeSet outlives the reset, so passing the logo a second time adds no change to the
  // list.
  EXPECT_EQ(t.display.changes.size(), 1u) << "the display mode is switched once per run";
  ASSERT_TRUE(t.IsVisible("frmStart"));
  // The level goes round in a circle: one click from Normal gives Hard, and two more come back to
  // Normal.
  ASSERT_TRUE(t.Click("frmStart", "Command2"));
  EXPECT_EQ(s.DifficultyLevel, Hard) << "one click from Normal";
  ASSERT_TRUE(t.Click("frmStart", "Command2"));
  ASSERT_TRUE(t.Click("frmStart", "Command2"));  // back to Normal
  StartGame(t, "Segundo");

  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_TRUE(t.IsEnabled("frmMain"));
  EXPECT_EQ(s.PresidentName, "Segundo");
  EXPECT_EQ(s.PartyStrength[Guerrillas], 12) << "a Normal reign";
  EXPECT_EQ(s.MonthsInPower, 1);
  EXPECT_EQ(s.SwissBankAccount, 0);
  EXPECT_EQ(s.Victims, 0);
  EXPECT_EQ(s.AssassinationAttempts, 0);
  EXPECT_EQ(s.Revolutions, 0);
  EXPECT_EQ(s.PresidentDead, 0);
  // A value-initialised array is all zeros, so the comparison covers every action, not only the
  // one marked above.
  EXPECT_EQ(s.ActionDone, decltype(s.ActionDone){}) << "the helicopter went with the old reign";
  EXPECT_EQ(s.EventDone, decltype(s.EventDone){});
  EXPECT_EQ(s.RequestDone, decltype(s.RequestDone){});
  EXPECT_EQ(s.UsaAirBase, 0);
  // The reset leaves the number 0 in the chief cells; text here means that the new reign has
  // filled them again.
  EXPECT_EQ(s.ArmyChiefs[0][Name].IsText(), true) << "the chief tables are built anew";
  EXPECT_TRUE(t.Click("frmMain", "Label5", 0)) << "the new main window takes the menu";
}

TEST(Restart, ResetKeepsOnlyTheValuesOfTheRun) {
  TestGame t;
  GameState& s = t.State();
  t.StartReign(Easy);
  ASSERT_EQ(s.PersonalArmyMembers, 500);
  // The values from here on are nonzero marks, some in fields the reset must clear and some in
  // fields it must keep.
  s.PoliceChiefs[3][Rank] = "MAJOR";
  s.CoupChief = 22;
  s.OppositionEventDone = 1;
  s.UsaNavalBase = 1;
  s.SaveSlot = 4;
  s.Tmp = 7;
  s.AssasinCooldown[3] = 5;
  s.ChiefNewsDone[6] = 1;
  s.SavedDisplayMode.pelsWidth = 1920;
  s.DisplayChangeParam = 99;
  s.InRevolution[2] = 1;
  s.RevTable[1][1] = 40;
  s.ButtonParty[1] = 3;
  s.AttemptStrength[4][1] = 9;
  s.AssasinSoundPlayed[2] = 1;
  // Copied before the flag is set and the restart runs, to compare the kept arrays with.
  const GameState before = s;

  s.RestartArmed = 1;  // as the options menu's "Restart" does
  t.game.Get<frmTop102>().GRestart();

  EXPECT_EQ(s.PersonalArmyMembers, 0) << "a Normal reign does not set it";
  // The cell must hold a number, not an empty text, because IsText tells the two apart.
  EXPECT_EQ(s.PoliceChiefs[3][Rank], ChiefCell(0)) << "every cell the number 0";
  EXPECT_EQ(s.ArmyChiefs[0][Name], ChiefCell(0));
  // The fields have different integer types, and a braced list in a for loop needs a single one,
  // hence the int{} around each.
  for (auto v : {int{s.CoupChief}, int{s.OppositionEventDone}, int{s.UsaNavalBase}, int{s.SaveSlot}, int{s.Tmp},
                 int{s.AssasinCooldown[3]}, int{s.ChiefNewsDone[6]}, int{s.PartyStrength[Workers]},
                 int{s.NameIndex}, int{s.MonthsInPower}, int{s.ReignStarted}})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(s.Treasury, 0);
  EXPECT_EQ(s.PresidentName, "Anonymous");
  EXPECT_EQ(s.DifficultyLevel, Normal);

  EXPECT_EQ(s.SavedDisplayMode, before.SavedDisplayMode) << "still needed when the program quits";
  EXPECT_EQ(s.DisplayChangeParam, 99);
  EXPECT_EQ(s.InRevolution, before.InRevolution);
  EXPECT_EQ(s.RevTable, before.RevTable);
  EXPECT_EQ(s.ButtonParty, before.ButtonParty);
  EXPECT_EQ(s.AttemptStrength, before.AttemptStrength);
  EXPECT_EQ(s.AssasinSoundPlayed, before.AssasinSoundPlayed);
}

TEST(Restart, ClosesTheGamesWindowsWhetherOpenOrNot) {
  TestGame t;
  t.StartReign(Normal);
  const std::string top = test::FileBytes(t.Path("\\Data\\Top"));
  const char* const closed[] = {"frmTaxes",   "frmPolice", "frmOptions", "frmBank",       "frmActions", "frmShow",
                                "frmPolc",    "frmArmyC",  "frmArmy",    "frmSave",       "frmLoad",    "frmHistory",
                                "frmWAR",     "frmAIN",    "frmPrRev",   "frmGameLoaded"};
  const char* const kept[] = {"frmAbout", "frmNewspaper", "frmRev"};
  // Stand-ins for the windows, some open and some never opened.
  int n = 0;
  for (const char* name : closed)
    if (n++ % 2 == 0 && !t.IsLoaded(name))
      t.game.forms.Adopt(std::make_unique<platform::Form>(t.game.forms, name, 100, 100)).Show();
  // Loaded but never shown; the restart has to leave them in place.
  for (const char* name : kept) t.game.forms.Adopt(std::make_unique<platform::Form>(t.game.forms, name, 100, 100));
  // Set by hand, as no death has armed it; without it the click would leave everything open.
  t.State().RestartArmed = 1;
  t.game.Get<frmTop102>().Show();
  ASSERT_TRUE(t.ClickForm("frmTop102"));

  for (const char* name : closed) EXPECT_FALSE(t.IsLoaded(name)) << name;
  for (const char* name : {"frmMain", "frmTop102"}) EXPECT_FALSE(t.IsLoaded(name)) << name;
  for (const char* name : kept) EXPECT_TRUE(t.IsLoaded(name)) << name;
  EXPECT_TRUE(t.IsVisible("frmlogo"));
  EXPECT_EQ(test::FileBytes(t.Path("\\Data\\Top")), top) << "a reign ended from the options is not scored";
}

TEST(Restart, UnarmedDoesNothingButMarkTheDisplay) {
  TestGame t;
  t.StartReign(Hard);
  t.State().SwissBankAccount = 5;
  // RestartArmed is still 0 here, as after opening the table from the options menu.
  t.game.Get<frmTop102>().Show();
  ASSERT_TRUE(t.Click("frmTop102", "Label6"));
  // The mark is set before or apart from the test of the flag, so it is the one change an unarmed
  // click makes to the values checked here.
  EXPECT_EQ(t.State().DisplayModeSet, 1);
  EXPECT_EQ(t.State().SwissBankAccount, 5);
  EXPECT_EQ(t.State().DifficultyLevel, Hard);
  EXPECT_TRUE(t.IsVisible("frmMain"));
  EXPECT_TRUE(t.IsVisible("frmTop102"));
  EXPECT_FALSE(t.IsLoaded("frmlogo"));
}
