// Reign score and top ten (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::TopTen() {}
void frmMain::See() {}
}  // namespace zk
