// Assassination attempts and the C.I.A. (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::ShowCia() {
  EndOfTurn2();
  EndEpisode();
}
void frmMain::AssasinThink() { RandomEvents(); }
void frmMain::AssasinTry() {}
}  // namespace zk
