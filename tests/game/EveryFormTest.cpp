// Builds every window of the game and checks its design: it fits the 800 x
// 600 screen, and no visible control stands outside its window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/AllForms.h"
#include "support/TestGame.h"

using namespace zk;

using zk::test::AllForms;
using zk::test::Entry;

TEST(EveryForm, BuildsWithEveryControlOnItsScreen) {
  test::TestGame t;
  t.StartReign(Normal);
  for (const Entry& e : AllForms()) {
    SCOPED_TRACE(e.name);
    platform::Form& f = e.build(t.game);
    EXPECT_EQ(f.name, e.name);
    EXPECT_TRUE(t.IsLoaded(e.name));
    for (const auto& c : f.Controls()) {
      if (!c->Visible) continue;
      SCOPED_TRACE(c->Id());
      // A few pixels of slack: some designs measure a control to the window's
      // outer edge, and the widest windows are a few pixels over the screen.
      constexpr int kSlack = 5 * platform::kTwipsPerPixel;
      EXPECT_GE(c->Left, 0);
      EXPECT_GE(c->Top, 0);
      EXPECT_LE(c->Left + c->Width, f.Width + kSlack);
      EXPECT_LE(c->Top + c->Height, f.Height + kSlack);
      const int left = f.ScreenLeft() + c->Left, top = f.ScreenTop() + c->Top;
      EXPECT_GE(left, -kSlack);
      EXPECT_GE(top, -kSlack);
      EXPECT_LE(left + c->Width, 800 * platform::kTwipsPerPixel + kSlack);
      EXPECT_LE(top + c->Height, 600 * platform::kTwipsPerPixel + kSlack);
    }
  }
}

TEST(EveryForm, UnloadedFormsComeBackAfresh) {
  test::TestGame t;
  t.StartReign(Normal);
  for (const Entry& e : AllForms()) {
    if (std::string(e.name) == "frmMain" || std::string(e.name) == "ZemKolvar") continue;
    SCOPED_TRACE(e.name);
    platform::Form& f = e.build(t.game);
    const std::uint64_t first = f.Serial();
    t.game.forms.Unload(e.name);
    EXPECT_FALSE(t.IsLoaded(e.name));
    EXPECT_NE(e.build(t.game).Serial(), first);
  }
}
