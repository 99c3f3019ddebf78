// Help in a revolution and the civil-war battle (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::Choose() {}
void frmMain::Timer3_Timer() { Timer3.SetInterval(0); }
}  // namespace zk
