// Every window of the game, to build them all.
#pragma once

#include <functional>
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
#include "frame/Game.h"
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

namespace zk::test {

// A window of the game by name, and how to build it.
struct Entry {
  // Points at the form's own kName and owns nothing.
  const char* name;
  // Takes the game as an argument, so one table serves a new game in each test.
  std::function<platform::Form&(zk::Game&)> build;
};

// T needs a static kName and must derive from platform::Form. Nothing is built here, only when
// build is called. The lambda names its return type because a deduced one would drop the reference
// and try to return a copy.
template <class T>
inline Entry Make() {
  return {T::kName, [](zk::Game& g) -> platform::Form& { return g.Get<T>(); }};
}

// The list is a function's static: filled on the first call and, being in an inline function, one
// for all sources that include the header. It is kept by hand, so a new window needs both its
// include and a Make entry, or tests that walk the list pass it by.
inline const std::vector<Entry>& AllForms() {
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

}  // namespace zk::test
