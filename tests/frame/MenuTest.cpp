// The main menu strip: the common steps of every button and the hover faces.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/ChiefList.h"
#include "frame/frmMain.h"
#include "support/TestGame.h"

using namespace zk;
using zk::test::TestGame;

// Index 4 is left out because it is "Proceed", which writes a message of its own. Each button gets
// a fresh game, so what one opens cannot affect the next.
TEST(Menu, EveryButtonClearsHidesAndClicks) {
  for (int index : {0, 1, 2, 3, 5}) {
    TestGame t;
    t.StartReign(Normal);
    t.game.Say("old message");
    t.game.Get<frmPolc>().Show();
    // Drops earlier sounds, so that the first one recorded belongs to the button.
    t.ClearSounds();
    ASSERT_TRUE(t.Click("frmMain", "Label5", index));
    EXPECT_EQ(t.Message(), " ") << index;
    EXPECT_FALSE(t.IsVisible("frmPolc")) << index;
    EXPECT_EQ(t.Sounds().front(), "click.wav");
  }
}

TEST(Menu, ActionsOpensTheListAndProceedHidesIt) {
  TestGame t;
  t.StartReign(Normal);
  // A chief with ability 10 is not rolled for, so the month cannot bring a police failure.
  t.State().PoliceChiefs[0][Ability] = 10;
  ASSERT_TRUE(t.Click("frmMain", "Label5", 0));
  EXPECT_TRUE(t.IsVisible("frmActions"));
  EXPECT_FALSE(t.IsModal("frmActions"));
  ASSERT_TRUE(t.Click("frmMain", "Label5", 4));
  EXPECT_FALSE(t.IsVisible("frmActions"));
  EXPECT_EQ(t.Message(), "You are in power for 2 months");
}

TEST(Menu, HoverFaces) {
  TestGame t;
  t.StartReign(Normal);
  // Compares file names only, since the folder depends on where the face was found.
  auto face = [&](int i) { return std::filesystem::path(t.Ctl("frmMain", "Label5", i).Picture).filename().string(); };
  EXPECT_EQ(face(2), "menu2.png") << "the built-in face until the mouse first moves";
  // Moving over a button gives it its "a" face and the others their "b" face, so 2 becomes 2a
  // while 3 becomes 3b.
  ASSERT_TRUE(t.Move("frmMain", "Label5", 2));
  EXPECT_EQ(face(2), "2a.bmp");
  EXPECT_EQ(face(3), "3b.bmp");
  ASSERT_TRUE(t.Move("frmMain", "Label5", 3));
  EXPECT_EQ(face(2), "2b.bmp");
  EXPECT_EQ(face(3), "3a.bmp");
  EXPECT_EQ(face(0), "0b.bmp");

  // The faces are looked up under the current directory first.
  t.game.currentDir = "/nonexistent";
  ASSERT_TRUE(t.Move("frmMain", "Label5", 1));
  EXPECT_EQ(face(1), "1a.bmp") << "found under the program's folder";

  // A face that will not load leaves the button as it was.
  std::filesystem::path images = t.Folder() + "/images";
  auto before = t.Ctl("frmMain", "Label5", 4).Picture;
  t.game.currentDir = t.Folder() + "/nowhere";
  // Removing a symbolic link leaves the folder it points to in place, so only this test's game
  // loses its pictures.
  std::filesystem::remove(images);  // the linked picture folder goes
  // The move is still delivered; only the change of picture fails.
  ASSERT_TRUE(t.Move("frmMain", "Label5", 4));
  EXPECT_EQ(t.Ctl("frmMain", "Label5", 4).Picture, before);
}

// The button keeps its built-in face, not a "b" one, which shows that no hover step ran at all.
TEST(Menu, DisabledStripTakesNoHover) {
  TestGame t;
  t.StartReign(Normal);
  t.Form("frmMain").Enabled = false;
  EXPECT_FALSE(t.Move("frmMain", "Label5", 1));
  EXPECT_EQ(std::filesystem::path(t.Ctl("frmMain", "Label5", 1).Picture).filename(), "menu1.png");
}
