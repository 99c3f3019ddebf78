// Appointing a chief from the candidate lists, and the lists in view mode.
#include <gtest/gtest.h>

#include "frame/ChiefList.h"
#include "frame/frmMain.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

namespace {

// `s` refers to the state inside `t`, so `t` has to be declared first.
struct ChiefListTest : ::testing::Test {
  TestGame t;
  GameState& s = t.State();
  void SetUp() override { t.StartReign(Normal); }
  frmMain& main() { return t.game.Get<frmMain>(); }
};

}  // namespace

// NewPoliceChief returns only when a chief is chosen, so the clicks and the check are queued
// before it and run while the list is open. Rows run from 0 to 10. The queued cells are the
// leaving chief's row (0 and 11), cells 14 and 25, which are 3 + 11 and 3 + 22, and the emptied
// row 4. Only cell 3 itself appoints.
TEST_F(ChiefListTest, SelectionIgnoresAllButAFreeCandidate) {
  // Copies, because the appointment overwrites row 0 and empties the chosen row.
  ChiefRow leaving = s.PoliceChiefs[0];
  s.PoliceChiefs[4] = ChiefRow{ChiefCell(""), ChiefCell("EMPTY"), ChiefCell(0), ChiefCell(0)};
  ChiefRow chosen = s.PoliceChiefs[3];
  bool stillOpen = true;
  for (int cell : {0, 11, 14, 25, 4}) t.QueueClick("frmPolc", "Label1", cell);
  t.loop.Queue("check", [&] {
    stillOpen = t.IsModal("frmPolc");
    EXPECT_EQ(t.Caption("frmPolc", "Label1", 0), "EMPTY");
    EXPECT_EQ(t.Caption("frmPolc", "Label1", 11), "0");
    // The leading space is what remains of "rank name" when the rank is empty.
    EXPECT_EQ(t.Caption("frmPolc", "Label1", 4), " EMPTY");
    EXPECT_EQ(t.Caption("frmPolc", "Label5"), "SELECT A NEW POLICE CHIEF");
    // The list already shows row 0 as EMPTY while the table still holds the leaving chief.
    EXPECT_EQ(s.PoliceChiefs[0], leaving);
    // All five clicks sound, although none of them selects.
    EXPECT_EQ(t.Sounds().size(), 5u);
  });
  t.QueueClick("frmPolc", "Label1", 3);
  s.PoliceFailed = 1;
  t.ClearSounds();
  main().NewPoliceChief();
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(t.IsVisible("frmPolc"));
  EXPECT_TRUE(t.IsLoaded("frmPolc")) << "hidden, not unloaded";
  EXPECT_EQ(s.PoliceChiefs[0], chosen);
  EXPECT_EQ(s.PoliceChiefs[3][Name].Text(), "EMPTY");
  EXPECT_EQ(s.PoliceChiefs[3][Rank].Text(), "");
  EXPECT_EQ(s.PoliceFailed, 0);
  EXPECT_EQ(t.Message(), chosen[Rank].Text() + " " + chosen[Name].Text() + " IS THE NEW POLICE CHIEF!");
}

// The counterpart of the police case above, where the appointment sets PoliceFailed back to 0.
TEST_F(ChiefListTest, ArmyAppointmentLeavesPoliceFlag) {
  s.PoliceFailed = 1;
  ChiefRow chosen = s.ArmyChiefs[10];
  t.QueueClick("frmArmyC", "Label1", 10);
  main().NewArmyChief();
  EXPECT_EQ(s.ArmyChiefs[0], chosen);
  EXPECT_EQ(s.PoliceFailed, 1);
  EXPECT_EQ(t.Message(), chosen[Rank].Text() + " " + chosen[Name].Text() + " IS THE NEW ARMY CHIEF!");
}

TEST_F(ChiefListTest, ViewModeDoesNothingNotEvenASound) {
  frmArmyC& list = t.game.Get<frmArmyC>();
  // Filled with false and opened by a plain Show, the list is for viewing and the test goes on at
  // once.
  list.Fill(false);
  list.Show();
  ChiefTable before = s.ArmyChiefs;
  t.ClearSounds();
  // Click reports true because the labels do take the click; the list just does nothing with it.
  for (int cell : {0, 3, 14}) EXPECT_TRUE(t.Click("frmArmyC", "Label1", cell));
  EXPECT_TRUE(t.Sounds().empty());
  EXPECT_EQ(s.ArmyChiefs, before);
  EXPECT_TRUE(t.IsVisible("frmArmyC"));
  EXPECT_EQ(t.Caption("frmArmyC", "Label5"), "ARMY CHIEFS");
}

// Ten rounds use up rows 1 to 10. In the eleventh every row is EMPTY before the call, so the
// queued click on row 1 can only succeed if NewPoliceChief refills the list before the click is
// handled.
TEST_F(ChiefListTest, ElevenAppointmentsStillOfferACandidate) {
  ChiefRow serving;
  for (int round = 1; round <= 11; ++round) {
    int row = round <= 10 ? round : 1;
    if (round == 11) {
      serving = s.PoliceChiefs[0];
      for (int r = 1; r <= 10; ++r) ASSERT_EQ(s.PoliceChiefs[r][Name].Text(), "EMPTY");
    }
    t.QueueClick("frmPolc", "Label1", row);
    main().NewPoliceChief();
  }
  EXPECT_NE(s.PoliceChiefs[0][Name].Text(), "EMPTY");
  EXPECT_NE(s.PoliceChiefs[0], serving);
  EXPECT_EQ(s.PoliceChiefs[1][Name].Text(), "EMPTY");
  // Row 1 was emptied by the choice just made; the other nine show that the whole list was
  // refilled.
  for (int r = 2; r <= 10; ++r) EXPECT_NE(s.PoliceChiefs[r][Name].Text(), "EMPTY");
}
