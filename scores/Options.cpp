// The options menu (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::OpenOptions() {}
}  // namespace zk
