// Wars with the neighbours and the offers (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::CheckVictory() {
  EndOfTurn2();
  EndEpisode();
}
void frmMain::Deal() {}
void frmMain::Never() {}
}  // namespace zk
