// The options menu with its six items, the History window and the About box.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ProgramFolder.h"
#include "scores/frmAbout.h"
#include "scores/frmHistory.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// Drives the options menu through TestGame, which clicks controls by form name, control name and
// index and lets the tests look at windows, sounds and state afterwards. The Item values are the
// indexes of frmOptions's Label5 array, not positions on screen: HistoryItem is 4, yet it stands
// first from the top. A reign must be started before the menu can be opened from item 5 of
// frmMain. Tests that need one clean run per setting build a TestGame inside their loop, and the
// others share the fixture's game.
enum Item { RestartItem = 0, AboutItem, QuitItem, HelpItem, HistoryItem, TopTenItem };

struct Options : ::testing::Test {
  TestGame t;
  // A failed ASSERT leaves only this helper, not the test that called it. Sounds are cleared last,
  // so a test that counts clicks starts from none and does not count the one that opened the menu.
  void Open(Difficulty level = Normal) {
    t.StartReign(level);
    ASSERT_TRUE(t.Click("frmMain", "Label5", 5));
    ASSERT_TRUE(t.IsVisible("frmOptions"));
    ASSERT_FALSE(t.IsModal("frmOptions"));
    t.ClearSounds();
  }
  std::vector<std::string> Clicks(std::size_t n) { return std::vector<std::string>(n, "click.wav"); }
};

}  // namespace

TEST_F(Options, FirstItemShowsThePresidentsNameOnceOneIsTyped) {
  for (const std::string name : {"", "El Jefe"}) {
    TestGame g;
    // The name is in the state before the menu is first shown, so the caption checked is the one
    // the window starts with. An empty name falls back to "History".
    g.State().PresidentName = name;
    g.StartReign(Normal);
    ASSERT_TRUE(g.Click("frmMain", "Label5", 5));
    EXPECT_EQ(g.Caption("frmOptions", "Label5", HistoryItem), name.empty() ? "History" : name);
    EXPECT_EQ(g.Ctl("frmOptions", "Label5", HistoryItem).Top, 360) << "the first item from the top";
  }
}

TEST_F(Options, HoverLeavesTheLastItemTouchedWhiteOnBlack) {
  Open();
  // The two checks together allow only two looks, white on black or black on yellow. A mixed pair,
  // such as white on yellow, fails here whatever the caller expects.
  auto lit = [&](int i) {
    const platform::Control& c = t.Ctl("frmOptions", "Label5", i);
    EXPECT_EQ(c.ForeColor == platform::colors::White, c.BackColor == platform::colors::Black) << i;
    EXPECT_EQ(c.ForeColor == platform::colors::Black, c.BackColor == platform::colors::Yellow) << i;
    return c.ForeColor == platform::colors::White;
  };
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(lit(i)) << "black on yellow at rest";
  // Two moves in a row show that touching Quit also puts Help back to yellow. A highlight that is
  // only ever added would leave items 2 and 3 both lit.
  ASSERT_TRUE(t.Move("frmOptions", "Label5", HelpItem));
  ASSERT_TRUE(t.Move("frmOptions", "Label5", QuitItem));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lit(i), i == QuitItem) << i;
  EXPECT_TRUE(t.Sounds().empty());

  // Hidden by the menu and shown again, the highlight is still there.
  ASSERT_TRUE(t.Click("frmMain", "Label5", 5));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lit(i), i == QuitItem) << i;
}

TEST_F(Options, HistoryShowsTheReignAndItsScore) {
  struct Case {
    Difficulty level;
    const char* word;
    const char* points;
  };
  // 10,000,000 + 12 months + 1 attempt = 39,000,000 before the level's multiplier.
  for (const Case& c : {Case{Easy, "Easy", "390"}, Case{Normal, "Normal", "468"}, Case{Hard, "Hard", "546"}}) {
    // The 39,000,000 is 10,000,000 + 12 x 2,000,000 + 5,000,000. Easy keeps it, Normal makes it
    // 46,800,000 and Hard 54,600,000; divided by 100,000 these are the 390, 468 and 546 points.
    TestGame g;
    g.StartReign(c.level);
    GameState& s = g.State();
    s.SwissBankAccount = 10000000;
    s.MonthsInPower = 12;
    s.AssassinationAttempts = 1;
    s.Revolutions = 0;
    s.Victims = 1234567;  // shown, never scored
    ASSERT_TRUE(g.Click("frmMain", "Label5", 5));
    g.ClearSounds();
    ASSERT_TRUE(g.Click("frmOptions", "Label5", HistoryItem));
    EXPECT_EQ(g.Sounds(), Clicks(1));
    EXPECT_FALSE(g.IsVisible("frmOptions"));
    ASSERT_TRUE(g.IsVisible("frmHistory"));
    EXPECT_FALSE(g.IsModal("frmHistory"));
    EXPECT_EQ(g.Caption("frmHistory", "Label1"), "Mr.President's History and Score");
    const std::pair<const char*, const char*> lines[] = {{"lblLevel", c.word},    {"lblSBank", "10,000,000"},
                                                         {"lblMonths", "12"},     {"lblAT", "1"},
                                                         {"lblRev", "0"},         {"lblVictims", "1,234,567"},
                                                         {"lblScore", c.points}};
    for (auto [label, text] : lines) EXPECT_EQ(g.Caption("frmHistory", label), text) << label << " on " << c.word;

    // The figures are those of the moment it was filled; the menu hides it.
    s.MonthsInPower = 13;
    EXPECT_EQ(g.Caption("frmHistory", "lblMonths"), "12");
    ASSERT_TRUE(g.Click("frmMain", "Label5", 0));
    EXPECT_FALSE(g.IsVisible("frmHistory"));
  }
}

TEST_F(Options, HistoryCaptionsAndBigFigures) {
  GameState s;
  s.DifficultyLevel = Hard;
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int expression either.
  s.SwissBankAccount = -2147483647 - 1;
  s.MonthsInPower = 32767;
  s.AssassinationAttempts = 255;
  s.Revolutions = 255;
  s.Victims = 2147483647;
  // The figures come in the order of the window's lines: 1 is the bank account, 5 the victims and
  // 6 the score. The sum in the score is 67,211,516,352, far beyond 32 bits, so it has to be
  // worked out in a wider type than the fields have.
  const std::array<std::string, 7> figures = ReignFigures(s);
  EXPECT_EQ(figures[1], "-2,147,483,648");
  EXPECT_EQ(figures[5], "2,147,483,647");
  // 1.4 x (-2,147,483,648 + 65,534,000,000 + 1,275,000,000 + 2,550,000,000) / 100,000
  EXPECT_EQ(figures[6], "940,961");

  t.StartReign(Normal);
  frmHistory& history = t.game.Get<frmHistory>();
  const char* const captions[] = {"Difficulty Level:", "Swiss Bank Account:", "Months in Power:", "Assasination attempts:",
                                  "Revolutions:",      "Kolvar's Victims:",   "Total Score:"};
  // Label1 is the heading, so line i has its caption in Label(i + 2), from Label2 to Label8. Equal
  // Top values keep each caption level with its figure.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(history("Label" + std::to_string(i + 2)).Caption, captions[i]);
    EXPECT_EQ(history("Label" + std::to_string(i + 2)).Top, history.values[i]->Top);
  }
}

TEST_F(Options, TopTenOpensTheViewerAndLeavesTheTable) {
  Open();
  const std::string before = test::FileBytes(t.Path("\\Data\\Top"));
  // Without this check, two failed reads giving empty strings would pass the comparison at the
  // end.
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(t.Click("frmOptions", "Label5", TopTenItem));
  EXPECT_EQ(t.Sounds(), Clicks(1));
  EXPECT_FALSE(t.IsVisible("frmOptions"));
  ASSERT_TRUE(t.IsVisible("frmTop102"));
  // The same window restarts the game when RestartArmed is set. Opened from the menu it is only a
  // viewer, so the click is taken and the reign goes on.
  ASSERT_TRUE(t.ClickForm("frmTop102"));
  EXPECT_TRUE(t.IsVisible("frmTop102")) << "a click on the viewer restarts nothing";
  EXPECT_TRUE(t.IsLoaded("frmMain"));
  EXPECT_EQ(test::FileBytes(t.Path("\\Data\\Top")), before);
}

TEST_F(Options, HelpClicksThreeTimesAndStaysOpen) {
  Open();
  ASSERT_TRUE(t.Click("frmOptions", "Label5", HelpItem));
  EXPECT_EQ(t.Sounds(), Clicks(3));
  ASSERT_EQ(t.documents.opened.size(), 1u);
  EXPECT_EQ(t.documents.opened[0], t.Path("\\Data\\Manual.htm"));
  EXPECT_TRUE(t.IsVisible("frmOptions"));

  // The notice stands before the options window, which stays open.
  std::string seen;
  t.RemoveFile("\\Data\\Manual.htm");
  // Queued before the click because the notice comes up while the click is being handled, and its
  // text is compared right after.
  t.QueueReadNotice(seen);
  ASSERT_TRUE(t.Click("frmOptions", "Label5", HelpItem));
  // Still the one opening from the first click: with the manual gone, no document is handed over
  // at all.
  EXPECT_EQ(t.documents.opened.size(), 1u);
  EXPECT_EQ(seen, "Mr.President, the help manual (Data\\Manual.htm) is missing.");
  EXPECT_TRUE(t.IsVisible("frmOptions"));
  EXPECT_TRUE(t.Move("frmOptions", "Label5", HelpItem)) << "the options window takes input again";
}

TEST_F(Options, RestartEndsTheReignUnscored) {
  t.State().PresidentName = "Primero";
  Open();
  // Worth (90,000,000 + 40 x 2,000,000) x 1.2 = 204,000,000. The last shipped row scores 2,400,000
  // at most, so had this reign been scored it would have taken a place and changed the file.
  t.State().SwissBankAccount = 90000000;
  t.State().MonthsInPower = 40;
  const std::string before = test::FileBytes(t.Path("\\Data\\Top"));
  ASSERT_TRUE(t.Click("frmOptions", "Label5", RestartItem));
  EXPECT_EQ(t.Sounds(), Clicks(1));
  EXPECT_TRUE(t.IsVisible("frmlogo"));
  for (const char* gone : {"frmMain", "frmOptions", "frmTop102"}) EXPECT_FALSE(t.IsLoaded(gone)) << gone;
  EXPECT_EQ(test::FileBytes(t.Path("\\Data\\Top")), before);
  // The restart uses up its own flag; left at 1, a later click on the top-ten viewer would end the
  // next reign.
  EXPECT_EQ(t.State().RestartArmed, 0);
  EXPECT_EQ(t.State().SwissBankAccount, 0);
  EXPECT_EQ(t.State().PresidentName, "Anonymous");

  // The next reign's menu is built afresh and shows the new name.
  t.State().PresidentName = "Segundo";
  t.StartReign(Normal);
  ASSERT_TRUE(t.Click("frmMain", "Label5", 5));
  EXPECT_EQ(t.Caption("frmOptions", "Label5", HistoryItem), "Segundo");
}

TEST_F(Options, AboutIsModalAndAnyClickOnItClosesIt) {
  // The empty string stands for a click on the window itself, the others for the controls lying on
  // it.
  const char* const parts[] = {"", "Image1", "Label2", "Label3", "Label4", "Label5"};
  for (const std::string part : parts) {
    TestGame g;
    g.StartReign(Normal);
    ASSERT_TRUE(g.Click("frmMain", "Label5", 5));
    bool modal = false, menuBlocked = false;
    // The About box is modal, so the click that opens it comes back only after it has closed. What
    // has to be seen or done meanwhile is queued first, and the findings are kept in locals for
    // the checks below.
    g.loop.Queue("look", [&] {
      modal = g.IsModal("frmAbout") && g.IsVisible("frmAbout");
      menuBlocked = !g.Click("frmMain", "Label5", 0);
    });
    g.loop.Queue("click " + part, [&] {
      // Drops the sounds made on the way to the box, so the one click.wav left at the end belongs
      // to the click that closes it.
      g.ClearSounds();
      EXPECT_TRUE(part.empty() ? g.ClickForm("frmAbout") : g.Click("frmAbout", part)) << part;
    });
    ASSERT_TRUE(g.Click("frmOptions", "Label5", AboutItem));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(menuBlocked) << "nothing else takes input while it is up";
    EXPECT_FALSE(g.IsVisible("frmAbout")) << part;
    EXPECT_FALSE(g.IsVisible("frmOptions"));
    EXPECT_EQ(g.Sounds(), std::vector<std::string>{"click.wav"}) << part;
  }
  frmAbout& about = t.game.Get<frmAbout>();
  EXPECT_EQ(about("Image1").Picture, t.Path("\\res\\about.png"));
  EXPECT_TRUE(platform::FileExists(about("Image1").Picture)) << "the asset tool draws it";
  EXPECT_EQ(about("Label5").Caption, "Click to continue");
}

TEST_F(Options, QuitPutsTheDisplayBackAndEnds) {
  Open();
  // StartReign does not go through the logo, so the mode to go back to is set by hand.
  t.State().SavedDisplayMode = t.display.current;
  ASSERT_TRUE(t.Click("frmOptions", "Label5", QuitItem));
  EXPECT_EQ(t.Sounds(), Clicks(1));
  EXPECT_TRUE(t.loop.Quitting());
  ASSERT_FALSE(t.display.changes.empty());
  EXPECT_EQ(t.display.changes.back().mode, t.display.current) << "the saved mode is put back";
  EXPECT_EQ(t.display.broadcasts.size(), 1u);
}
