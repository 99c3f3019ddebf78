// Random events and newspapers (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

// A month without event: the second half and a party's request.
void frmMain::RandomEvents() {
  EndOfTurn2();
  Request();
  game_.loop.DoEvents();
  EndEpisode();
}
}  // namespace zk
