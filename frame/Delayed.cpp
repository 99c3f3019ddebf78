// Delayed steps and the game over (to be written).
#include "frame/Game.h"
#include "frame/frmMain.h"

namespace zk {

void frmMain::Timer2_Timer() { Timer2.SetInterval(0); }
void frmMain::Timer4_Timer() { Timer4.SetInterval(0); }
void frmMain::Timer5_Timer() { Timer5.SetInterval(0); }
void frmMain::Timer6_Timer() { Timer6.SetInterval(0); }
}  // namespace zk
