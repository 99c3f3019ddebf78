/*
 * Lets one session play on from another's position: ClearEnd makes a finished session playable
 * again, then CopyReign overwrites its state and reseeds it.
 */
#include "ScratchGame.h"

#include <string>
#include <vector>

#include "frame/frmMain.h"
#include "platform/Forms.h"

namespace playtest {

using zk::frmMain;

void CopyReign(Session& from, Session& to, std::uint64_t draw) {
  to.S() = from.S();
  const frmMain& a = from.t.game.Get<frmMain>();
  frmMain& b = to.t.game.Get<frmMain>();
  b.WasAtWar = a.WasAtWar;
  b.SurvivalRange = a.SurvivalRange;
  b.SurvivalRoll = a.SurvivalRoll;
  b.OppLimit = a.OppLimit;
  b.StrLimit = a.StrLimit;
  to.t.random.Seed(draw);
}

void ClearEnd(Session& w) {
  auto& forms = w.t.game.forms;
  std::vector<std::string> names;
  // Names are gathered first, since unloading could change the order being walked.
  for (const platform::Form* f : forms.InZOrder())
    if (f->name != frmMain::kName && f->name != "ZemKolvar") names.push_back(f->name);
  for (const std::string& n : names) forms.Unload(n);
  frmMain& m = w.t.game.Get<frmMain>();
  for (platform::Timer* timer : {&m.Timer1, &m.Timer2, &m.Timer3, &m.Timer4, &m.Timer5, &m.Timer6}) timer->SetInterval(0);
  m.Enabled = true;
  m.Show();
  w.t.game.Say(" ");  // the end's message would end the next reign at once
  // Both are reset: Watch returns at once while ended is true.
  w.end = End::Alive;
  w.ended = false;
}

}  // namespace playtest
