// The action list's refusals and the preview.
#include <chrono>
#include <filesystem>
#include <functional>

#include "ActionFixture.h"

namespace zk::test {
namespace {

using ActionList = ActionGame;
using ActionPreview = ActionGame;

const char kArmyBusy[] = "Mr.President, the Army is busy right now. We are in war in case you didn't notice! . . .";
const char kNoIslands[] = "Once we had three beautiful islands, but you sold them all!";
const char kDone[] = "Mr.President, you have already done that! You can try again next month.";
const char kHaveOne[] = "But Mr.President, you already have one!";

// Each case sets up enough to tell which check comes first. With a war on and action 18 also
// marked as done, the war refusal wins; with three islands sold and action 15 marked, the islands
// refusal wins. Those two leave ActionIndex as it was, while the later refusals come after it has
// been set.
TEST(ActionRefusals, ComeInTheirOrder) {
  struct Case {
    const char* what;
    // The month of an attack on the guerrillas also has WarState at 1, but with
    // AttackingGuerrillas set it does not count as a busy Army, so action 18 gets as far as the
    // "already done" refusal. A mark on action 24 does not block it, because only AidWait does; a
    // mark on 25 has its own words.
    std::function<void(GameState&)> setup;
    int action;
    std::string refusal;  // empty: the preview opens
    bool setsIndex;
  } cases[] = {
      {"war with Feraz", [](GameState& s) { s.WarState = Feraz; s.ActionDone[18] = 1; }, 18, kArmyBusy, false},
      {"attack month", [](GameState& s) { s.WarState = 1; s.AttackingGuerrillas = 1; s.ActionDone[18] = 1; }, 18, kDone, true},
      {"war, other action", [](GameState& s) { s.WarState = Feraz; }, 17, "", true},
      {"islands sold", [](GameState& s) { s.IslandsSold = 3; s.ActionDone[15] = 1; }, 15, kNoIslands, false},
      {"islands, attack", [](GameState& s) { s.IslandsSold = 3; }, 18, "", true},
      {"done", [](GameState& s) { s.ActionDone[22] = 1; }, 22, kDone, true},
      {"aid too early",
       [](GameState& s) { s.AidWait = 7; },
       24,
       "Mr.President, it's too early to ask for another aid. Try again in 7 months.",
       true},
      {"aid asked before", [](GameState& s) { s.ActionDone[24] = 1; }, 24, "", true},
      {"helicopter owned", [](GameState& s) { s.ActionDone[25] = 1; }, 25, kHaveOne, true},
  };
  // A new game for each case keeps marks, wars and sold islands from leaking into the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g;
    g.StartReign(Normal);
    WriteNeutralActions(g);
    // No case uses action 5, so finding 5 afterwards proves that the click left the index alone.
    g.State().ActionIndex = 5;
    c.setup(g.State());
    ASSERT_TRUE(g.Click("frmMain", "Label5", 0));
    // Opening the list makes its own sound; clearing here leaves just the one from the action
    // button to be compared.
    g.ClearSounds();
    ASSERT_TRUE(g.Click("frmActions", "Command1", c.action));
    EXPECT_EQ(g.Sounds(), std::vector<std::string>{"click.wav"});
    EXPECT_FALSE(g.IsVisible("frmActions"));
    EXPECT_EQ(g.IsVisible("frmShow"), c.refusal.empty());
    if (!c.refusal.empty()) {
      EXPECT_EQ(g.Message(), c.refusal);
    }
    EXPECT_EQ(g.State().ActionIndex, c.setsIndex ? c.action : 5);
  }
}

// Actions 1 and 2 move the same budget line in opposite directions, so carrying out one uses up
// both for the month. Action 3 belongs to another line and stays open.
TEST_F(ActionList, BudgetActionMarksItsTwin) {
  Carry(1);
  for (int a : {1, 2}) {
    EXPECT_FALSE(Preview(a));
    EXPECT_EQ(t.Message(), kDone);
  }
  EXPECT_TRUE(Preview(3));
}

// The preview shows the fields as text, without their quotes and without turning them into
// numbers: an empty field stays empty instead of becoming 0. Among the labels checked, field 1
// goes to lblPER 10, field 6 to 15, field 10 to 30, field 18 to 38 and field 19 to 1.
TEST_F(ActionPreview, ShowsTheFileAsWritten) {
  WriteAction(7, EffectText({{1, "-5"},
                             {3, ""},
                             {6, "\"-2\""},
                             {10, "12"},
                             {18, "\"\""},
                             {19, "7"},
                             {20, "\"army budget cuts\""},
                             {21, "\"Army expenses -10%, fewer tanks\""},
                             {22, "\"Never shown here\""}}));
  // The snapshot leaves out ActionIndex, which the preview does change, so the index is checked
  // separately below.
  auto before = Snapshot();
  ASSERT_TRUE(Preview(7));
  EXPECT_EQ(t.Caption("frmShow", "lblPER", 10), "-5");
  EXPECT_EQ(t.Caption("frmShow", "lblPER", 11), "0");
  EXPECT_EQ(t.Caption("frmShow", "lblPER", 12), "");
  EXPECT_EQ(t.Caption("frmShow", "lblPER", 15), "-2");
  EXPECT_EQ(t.Caption("frmShow", "lblPER", 30), "12");
  EXPECT_EQ(t.Caption("frmShow", "lblPER", 38), "");
  EXPECT_EQ(t.Caption("frmShow", "lblPER", 1), "7");
  EXPECT_EQ(t.Caption("frmShow", "lblPER", 2), "0");
  EXPECT_EQ(t.Caption("frmShow", "Label8"), "Police report for army budget cuts");
  EXPECT_EQ(t.Caption("frmShow", "Label13"), "Army expenses -10%, fewer tanks");
  EXPECT_NE(t.Message(), "Never shown here");
  EXPECT_EQ(t.State().ActionIndex, 7);
  EXPECT_EQ(Snapshot(), before);
}

// After Cancel the list is already open, so the second action is clicked there directly and not
// through Preview. Its own title must replace the one of action 7, and the cancelled action must
// stay unmarked.
TEST_F(ActionPreview, CancelGoesBackToTheList) {
  WriteAction(17, EffectText({{20, "\"the campaign\""}}));
  ASSERT_TRUE(Preview(7));
  ASSERT_TRUE(t.Click("frmShow", "Command1"));
  EXPECT_FALSE(t.IsVisible("frmShow"));
  EXPECT_TRUE(t.IsVisible("frmActions"));
  ASSERT_TRUE(t.Click("frmActions", "Command1", 17));
  EXPECT_TRUE(t.IsVisible("frmShow"));
  EXPECT_EQ(t.Caption("frmShow", "Label8"), "Police report for the campaign");
  EXPECT_EQ(t.State().ActionDone[7], 0);
}

// The game keeps what it read of a file, but an edit made while it runs is
// read, be it a moment after the last read or long after, of any size.
TEST_F(ActionPreview, FileEditedWhileTheGameRunsIsReadAsEdited) {
  namespace fs = std::filesystem;
  // "first" and "later" have the same length, so the file's size cannot reveal the first edit; "at
  // last" is longer and covers a change of size. The backdated pass puts an hour between the two
  // write times, the other pass only moments.
  for (bool longAgo : {false, true}) {
    SCOPED_TRACE(longAgo ? "written long ago" : "written just now");
    WriteAction(7, EffectText({{20, "\"first\""}}));
    if (longAgo) fs::last_write_time(t.Path("\\Actions\\7"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(Preview(7));
    EXPECT_EQ(t.Caption("frmShow", "Label8"), "Police report for first");
    ASSERT_TRUE(t.Click("frmShow", "Command1"));
    WriteAction(7, EffectText({{20, "\"later\""}}));  // the same size
    ASSERT_TRUE(t.Click("frmActions", "Command1", 7));
    EXPECT_EQ(t.Caption("frmShow", "Label8"), "Police report for later");
    ASSERT_TRUE(t.Click("frmShow", "Command1"));
    WriteAction(7, EffectText({{20, "\"at last\""}}));
    ASSERT_TRUE(t.Click("frmActions", "Command1", 7));
    EXPECT_EQ(t.Caption("frmShow", "Label8"), "Police report for at last");
    ASSERT_TRUE(t.Click("frmShow", "Command1"));
    // The next pass begins with Preview, which opens the list from the menu, so this pass has to
    // leave it first.
    ASSERT_TRUE(t.Click("frmMain", "Label5", 5));  // away from the list
  }
}

// Proceed reads the file again instead of relying on what the preview read. Each case therefore
// breaks the file twice, once before the preview and once between preview and Proceed, and expects
// the same message both times.
TEST_F(ActionPreview, BrokenFileRefusesAtPreviewAndAtProceed) {
  std::string shortFile = EffectText();
  // Cutting where the last value begins leaves 21 whole lines with their line ends, so the count
  // in the message is 21.
  shortFile.resize(shortFile.rfind("\"text 22\""));
  // The shipped file of action 1, cut at half its bytes: inside its outcome text.
  std::string cutFile = FileBytes(TestGame().Path("\\Actions\\1"));
  // The bytes come from a fresh TestGame because SetUp has already replaced the action files of t.
  // The size check stops the test early if that read gave next to nothing, as half of it would
  // then prove little.
  ASSERT_GT(cutFile.size(), 200u);
  cutFile.resize(cutFile.size() / 2);
  struct Case {
    const char* what;
    std::function<void()> breakFile;
    std::string message;
  } cases[] = {
      {"missing", [&] { t.RemoveFile("\\Actions\\22"); },
       "Mr.President, the papers for this action are lost (Actions\\22 cannot be read)."},
      {"short", [&] { WriteAction(22, shortFile); },
       "Mr.President, the papers for this action are lost (Actions\\22 holds only 21 of its 22 values)."},
      {"cut inside its last text", [&] { WriteAction(22, cutFile); },
       "Mr.President, the papers for this action are lost (Actions\\22 holds only 21 of its 22 values)."},
      {"no number", [&] { WriteAction(22, EffectText({{1, "5"}, {4, "many"}})); },
       "Mr.President, the papers for this action are lost (Actions\\22 has no number in field 4)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAction(22, EffectText({{1, "5"}}));
    auto before = Snapshot();
    c.breakFile();
    EXPECT_FALSE(Preview(22));
    EXPECT_EQ(t.Message(), c.message);

    // The refused preview must not have marked action 22 as done, or this second preview would be
    // refused although its file is whole again.
    WriteAction(22, EffectText({{1, "5"}}));
    ASSERT_TRUE(Preview(22));
    c.breakFile();
    ASSERT_TRUE(t.Click("frmShow", "Command3"));
    EXPECT_EQ(t.Message(), c.message);
    // Field 1 holds a valid 5 in the "no number" case, yet no strength may move: the file is
    // applied as a whole or not at all.
    EXPECT_EQ(Snapshot(), before);
  }
}

}  // namespace
}  // namespace zk::test
