// Guerrilla and prisoner uprisings (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::Prisoners() {
  EndOfTurn2();
  EndEpisode();
}
void frmMain::Guerillas() {
  EndOfTurn2();
  EndEpisode();
}
}  // namespace zk
