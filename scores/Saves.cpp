// Saved games (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::ProSave() {}
void frmMain::ProLoad() {}
void frmMain::save() {}
void frmMain::Load() {}
}  // namespace zk
