// Coups and party revolutions (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

// Each link of the chain passes on when it stages nothing.
void frmMain::Drakovis() { Revolution(); }
void frmMain::Revolution() { AssasinThink(); }
void frmMain::RevolutionStart() {}
}  // namespace zk
