// The options menu, opened by the main menu's sixth button.
#include "frame/Game.h"
#include "frame/frmMain.h"
#include "scores/frmOptions.h"

namespace zk {

void frmMain::OpenOptions() { game_.Get<frmOptions>().Show(); }

}  // namespace zk
