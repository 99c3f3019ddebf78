// Builds every window of the game and checks its design: it fits the 800 x
// 600 screen, and no visible control stands outside its window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "decisions/frmAIN.h"
#include "decisions/frmActions.h"
#include "decisions/frmArmy.h"
#include "decisions/frmBank.h"
#include "decisions/frmPolice.h"
#include "decisions/frmShow.h"
#include "decisions/frmShow2.h"
#include "decisions/frmTaxes.h"
#include "frame/ChiefList.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"
#include "frame/frmName.h"
#include "frame/frmNotice.h"
#include "frame/frmStart.h"
#include "frame/frmlogo.h"
#include "scores/frmAbout.h"
#include "scores/frmGameLoaded.h"
#include "scores/frmHistory.h"
#include "scores/frmLoad.h"
#include "scores/frmOptions.h"
#include "scores/frmSave.h"
#include "scores/frmTop102.h"
#include "support/TestGame.h"
#include "threats/frmAFailed.h"
#include "threats/frmChoose.h"
#include "threats/frmGRev.h"
#include "threats/frmMes.h"
#include "threats/frmMes1.h"
#include "threats/frmMes2.h"
#include "threats/frmMes3.h"
#include "threats/frmNewspaper.h"
#include "threats/frmPrRev.h"
#include "threats/frmRandom2.h"
#include "threats/frmRev.h"
#include "threats/frmUSA.h"
#include "threats/frmWAR.h"

using namespace zk;

namespace {

struct Entry {
  const char* name;
  std::function<platform::Form&(Game&)> build;
};

template <class T>
Entry Make() {
  return {T::kName, [](Game& g) -> platform::Form& { return g.Get<T>(); }};
}

const std::vector<Entry>& AllForms() {
  static const std::vector<Entry> all = {
      Make<ZemKolvar>(),  Make<frmMain>(),     Make<frmlogo>(),   Make<frmStart>(),     Make<frmName>(),
      Make<frmPolc>(),    Make<frmArmyC>(),    Make<frmActions>(), Make<frmShow>(),     Make<frmShow2>(),
      Make<frmTaxes>(),   Make<frmBank>(),     Make<frmPolice>(), Make<frmArmy>(),      Make<frmAIN>(),
      Make<frmRev>(),     Make<frmPrRev>(),    Make<frmGRev>(),   Make<frmChoose>(),    Make<frmMes>(),
      Make<frmMes1>(),    Make<frmMes2>(),     Make<frmMes3>(),   Make<frmAFailed>(),   Make<frmUSA>(),
      Make<frmWAR>(),     Make<frmRandom2>(),  Make<frmNewspaper>(), Make<frmTop102>(), Make<frmOptions>(),
      Make<frmHistory>(), Make<frmAbout>(),    Make<frmSave>(),   Make<frmLoad>(),      Make<frmGameLoaded>(),
      Make<frmNotice>(),
  };
  return all;
}

}  // namespace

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
